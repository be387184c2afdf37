// The project list window in its picker form, as the card editor opens it:
// the company's project names with "General Purpose" (and the employee's
// department) at the top; "Add" puts the chosen name on the card as a new
// entry record, "Replace" renames the shown record, "Close" changes nothing.
#pragma once

#include <string>

#include "store/card.h"
#include "store/program_folder.h"
#include "store/prompter.h"

class QWidget;

namespace qvl {

// What the picker did to the card.
struct ProjectPick {
    // True when "Add" or "Replace" changed the card buffer; the editor then
    // asks for its own "Save" (the card file itself is not written here).
    bool changed = false;
    // The record the editor shows next (an index into `Card::records`,
    // 0 = record 1): the new record after "Add", else the shown one.
    int shownRecord = 0;
};

class ProjectPicker {
public:
    // Opens the picker modally over `parent`. `department` is the card's
    // employee's department (blank: none). `shownRecord` is the record the
    // editor shows (an index into `card.records`). "Add" on a card with
    // ten records is refused through `prompter` (" Maximum Projects") and
    // the window stays open.
    static ProjectPick pick(QWidget* parent, const ProgramFolder& folder, const std::string& department, Card& card,
                            int shownRecord, Prompter& prompter);
};

}  // namespace qvl

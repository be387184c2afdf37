// The project list window in its picker form, as the card editor opens it:
// the company's project names with "General Purpose" (and the employee's
// department) at the top; "Add" puts the chosen name on the card as a new
// entry record, "Replace" renames the shown record, "Close" changes nothing.
#pragma once

#include <string>

#include "admin/project_list_rules.h"
#include "store/card.h"
#include "store/program_folder.h"
#include "store/prompter.h"

class QWidget;

namespace qvl {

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

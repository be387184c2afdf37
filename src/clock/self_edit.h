// An employee editing their own card open at the clock ("Edit" and
// "Comp." of the clock ribbon): the card editor on the session's card
// buffer with the "**" marker. "Finish" hides the editor and keeps the
// changes in the buffer; the ribbon's "Save" writes the card and the leave
// balances and closes the card; its "Undo" (after the question) returns the
// card and the automatic clock-out record to how they were at opening.
#pragma once

#include <memory>

#include "cards/card_edit_session.h"
#include "cards/card_editor.h"
#include "clock/clock_session.h"

namespace qvl {

enum class SelfEditRight { None, TimesAndCompensation, CompensationOnly };
// From the employee's `SelfEdit`: "Y" times and compensation, "C"
// compensation only, anything else none.
SelfEditRight selfEditRight(const EmployeeRecord& e);

class SelfEdit {
public:
    // Opens the editor on the session's open card in `mode`. Refused (with
    // a notice, nothing returned) in quick view, on a closed card, while all
    // projects are shown, and when the employee's right does not allow the
    // mode.
    static std::unique_ptr<SelfEdit> open(ClockSession& session, EmployeeStore& employees,
                                          const ProgramFolder& folder, const Settings& settings,
                                          Prompter& prompter, EditMode mode);

    CardEditor& editor() { return *editor_; }
    const CardEditor& editor() const { return *editor_; }

    // The caption of the editor's cancel command: "Finish", then "Done".
    const char* cancelCaption() const;
    // "Finish": the editor is done; the changes stay in the buffer.
    void finish() { finished_ = true; }
    bool finished() const { return finished_; }
    // True when the buffer holds changes to save or undo.
    bool changed() const { return editor_->changed(); }

    // The ribbon's "Save" (`SaveEditCard`): writes the card and the leave
    // balances, then saves and closes the card at the session. False when
    // the card could not be written (the session told the user; the card
    // stays open).
    [[nodiscard]] bool save();
    // The ribbon's "Undo": asks "Undo Time Card Changes"; on Yes the card
    // and the automatic clock-out record return to their state at opening
    // (the session writes them). True when undone.
    bool undoAll();

private:
    SelfEdit() = default;

    ClockSession* session_ = nullptr;
    EmployeeStore* employees_ = nullptr;
    ProgramFolder folder_{"", ""};
    Prompter* prompter_ = nullptr;
    int slot_ = 0;
    std::unique_ptr<CardEditor> editor_;
    bool finished_ = false;
};

}  // namespace qvl

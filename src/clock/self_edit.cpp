#include "clock/self_edit.h"

#include "cards/card_editor_text.h"

namespace qvl {

SelfEditRight selfEditRight(const EmployeeRecord& e) {
    if (e.SelfEdit == "Y") return SelfEditRight::TimesAndCompensation;
    if (e.SelfEdit == "C") return SelfEditRight::CompensationOnly;
    return SelfEditRight::None;
}

std::unique_ptr<SelfEdit> SelfEdit::open(ClockSession& session, EmployeeStore& employees, const ProgramFolder& folder,
                                         const Settings& settings, Prompter& prompter, EditMode mode) {
    const OpenCard* oc = session.open();
    if (!oc || oc->quickView || !oc->lock) return nullptr;  // nothing open to edit at this station
    if (oc->card.closed()) {
        prompter.notify({editor_text::NotAvailable, editor_text::NotAvailableTitle, Icon::Exclamation});
        return nullptr;
    }
    if (oc->project == kAllProjects) {
        prompter.notify({editor_text::NoProject, editor_text::NoProjectTitle, Icon::Exclamation});
        return nullptr;
    }
    const EmployeeRecord& who = employees.slots[static_cast<size_t>(oc->slot)];
    const SelfEditRight right = selfEditRight(who);
    if (right == SelfEditRight::None ||
        (right == SelfEditRight::CompensationOnly && mode == EditMode::TimeEntries)) {
        prompter.notify({editor_text::SelfEditNotAllowed, editor_text::SelfEditTitle, Icon::Exclamation});
        return nullptr;
    }

    std::unique_ptr<SelfEdit> s(new SelfEdit());
    s->session_ = &session;
    s->employees_ = &employees;
    s->folder_ = folder;
    s->prompter_ = &prompter;
    s->slot_ = oc->slot;
    s->editor_ = std::make_unique<CardEditor>(*session.card(), oc->project, Editor::Employee, who, settings.hrFormat,
                                              settings.twentyFourHour, settings.dates, prompter);
    if (right == SelfEditRight::CompensationOnly) s->editor_->setCompensationOnly(true);
    s->editor_->setMode(mode);
    return s;
}

const char* SelfEdit::cancelCaption() const { return finished_ ? editor_text::Done : editor_text::Finish; }

bool SelfEdit::save() {
    // The card first (the session keeps it in memory when the write fails
    // and says so), then the balances, then the session's own Save, which
    // files the status and closes the card.
    if (!session_->cardEdited()) return false;
    const BalanceCopy& before = editor_->balancesAtOpening();
    const BalanceCopy& now = editor_->balances();
    if (before.balance != now.balance || before.used != now.used) {
        if (const int err = saveBalanceChange(folder_, *employees_, slot_, before, now))
            prompter_->notify({std::string("Your leave balances could not be saved (") + std::to_string(err) +
                                   ").\n\nPlease contact management.",
                               editor_text::EmployeeNotSavedTitle, Icon::Critical});
    }
    return session_->save();
}

bool SelfEdit::undoAll() {
    // The session asks "Undo Time Card Changes" and returns the card and
    // the clock-out record to their state at opening.
    return session_->undo();
}

}  // namespace qvl

#include "cards/card_edit_session.h"

#include <algorithm>
#include <cstring>

#include "cards/card_editor_text.h"
#include "cards/punch_doubts.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/text.h"
#include "timecalc/totals.h"

namespace qvl {

namespace {

std::string notSaved(int error) {
    return std::string("The time card could not be saved (") + std::strerror(error) +
           ").\n\nThe changes are still in the card editor: try SAVE again or CANCEL.";
}

std::string balancesNotSaved(int error) {
    return std::string("The time card was saved, but the leave balances could not be written to the "
                       "employee file (") +
           std::strerror(error) + ").\n\nPlease check the employee's balances.";
}

void notAvailable(Prompter& prompter) {
    prompter.notify({editor_text::NotAvailable, editor_text::NotAvailableTitle, Icon::Exclamation});
}

// A card lock not taken: "not available" when a station holds it, the
// locks notice when no lock works in the folder.
void lockRefused(Prompter& prompter, CardLockError why) {
    if (why == CardLockError::NoLocks)
        prompter.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});
    else
        notAvailable(prompter);
}

// The folder part of a path ("" when it has none).
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool askUpdate(const EmployeeRecord* employee, Prompter& prompter) {
    if (!employee) {
        prompter.notify({editor_text::UpdateInactive, editor_text::UpdateTitle, Icon::Exclamation});
        return false;
    }
    return prompter.ask({editor_text::UpdateQuestion, editor_text::UpdateTitle, Icon::Question});
}

// Reads the card again, refreshes its header and writes it; the caller
// holds the card's lock. The card as written, or nothing after the notice.
std::optional<Card> refreshCardFile(const std::string& cardPath, const EmployeeRecord& employee, Prompter& prompter) {
    CardReadResult read = readCard(cardPath);
    if (!read.card) {
        notAvailable(prompter);
        return std::nullopt;
    }
    applyEmployeeInfo(read.card->header(), employee);
    if (const int err = writeCard(cardPath, *read.card)) {
        prompter.notify({notSaved(err), editor_text::NotSavedTitle, Icon::Critical});
        return std::nullopt;
    }
    return std::move(read.card);
}

std::optional<Card> updateUnderOwnLock(const std::string& cardPath, const EmployeeRecord& employee,
                                       Prompter& prompter);

}  // namespace

// ---- Opening ----------------------------------------------------------------

std::unique_ptr<ManagerCardEdit> ManagerCardEdit::open(const ProgramFolder& folder, EmployeeStore& employees,
                                                       const Settings& settings, Prompter& prompter,
                                                       const std::string& cardPath, int employeeSlot, int project) {
    if (project == kAllProjects) {
        prompter.notify({editor_text::NoProject, editor_text::NoProjectTitle, Icon::Exclamation});
        return nullptr;
    }
    CardLockError why = CardLockError::None;
    std::optional<CardLock> lock = CardLock::acquire(cardPath, &why);
    if (!lock) {
        lockRefused(prompter, why);
        return nullptr;
    }
    CardReadResult read = readCard(cardPath);
    if (!read.card) {
        notAvailable(prompter);
        return nullptr;
    }

    std::unique_ptr<ManagerCardEdit> s(new ManagerCardEdit());
    s->folder_ = folder;
    s->employees_ = &employees;
    s->prompter_ = &prompter;
    s->settings_ = settings;
    s->path_ = cardPath;
    s->card_ = std::move(*read.card);
    s->project_ = std::clamp(project, 0, s->card_.projectCount() - 1);
    s->lock_ = std::move(lock);
    EmployeeRecord none;
    const bool current = employeeSlot >= 1 && employeeSlot <= kEmployeeSlots &&
                         employees.slots[static_cast<size_t>(employeeSlot)].inUse();
    s->slot_ = current ? employeeSlot : 0;
    const EmployeeRecord& who = current ? employees.slots[static_cast<size_t>(employeeSlot)] : none;
    s->editor_ = std::make_unique<CardEditor>(s->card_, s->project_, Editor::Management, who, settings.hrFormat,
                                              settings.twentyFourHour, settings.dates, prompter);
    return s;
}

ManagerCardEdit::~ManagerCardEdit() = default;

// ---- Save and cancel -----------------------------------------------------------

bool ManagerCardEdit::save(const DateTime& now) {
    if (!lock_) return false;
    const std::vector<PunchDoubt> doubts = punchDoubts(card_, settings_, now);
    if (!doubts.empty() &&
        !prompter_->ask({saveAnywayText(doubts), punch_doubt_text::Title, Icon::Question}))
        return false;
    // The card is written while this station still holds the lock, so no
    // other station can open it between the write and the release.
    if (const int err = writeCard(path_, card_)) {
        prompter_->notify({notSaved(err), editor_text::NotSavedTitle, Icon::Critical});
        return false;
    }
    finish();
    if (slot_ > 0) {
        const BalanceCopy& before = editor_->balancesAtOpening();
        const BalanceCopy& now = editor_->balances();
        if (before.balance != now.balance || before.used != now.used) {
            if (const int err = saveBalanceChange(folder_, *employees_, slot_, before, now))
                prompter_->notify({balancesNotSaved(err), editor_text::EmployeeNotSavedTitle, Icon::Critical});
        }
    }
    return true;
}

void ManagerCardEdit::cancel() {
    if (lock_) finish();
}

void ManagerCardEdit::finish() {
    lock_.reset();  // releases the lock
    deleteStaleLocks(path_);
}

// ---- Other rules ---------------------------------------------------------------

bool ManagerCardEdit::chooseProject(int project) {
    if (lock_ && project == project_) return true;
    prompter_->notify({editor_text::SaveOrCancel, editor_text::SaveOrCancelTitle, Icon::Exclamation});
    return false;
}

void ManagerCardEdit::projectListChanged(int shownRecord) {
    prompter_->notify({editor_text::ProjectListChanged, editor_text::ProjectListChangedTitle, Icon::Information});
    if (shownRecord == project_ || shownRecord < 0 || shownRecord >= card_.projectCount()) return;
    project_ = shownRecord;
    editor_->showRecord(shownRecord);
}

bool ManagerCardEdit::updateInfo(const EmployeeRecord* employee) {
    if (!askUpdate(employee, *prompter_)) return false;
    if (!lock_) return updateUnderOwnLock(path_, *employee, *prompter_).has_value();  // closed already
    // Under this editor's lock: the file gets only the refreshed header,
    // and the buffer the same fields beside its unsaved edits.
    if (!refreshCardFile(path_, *employee, *prompter_)) return false;
    applyEmployeeInfo(card_.header(), *employee);
    return true;
}

// ---- Update Info -----------------------------------------------------------------

void applyEmployeeInfo(CardRecord& h, const EmployeeRecord& e) {
    h.EmployeeName = trim(e.LastName) + " , " + trim(e.FirstName) + " ";
    if (const std::string mi = trim(e.MiddleInitial); !mi.empty()) h.EmployeeName += mi + " ";
    h.EmployeeNumber = trim(e.EmployeeNumber);
    h.Exemptions = e.Exemptions;
    h.FilingStatus = e.FilingStatus;
    h.MileageRate = e.MileageRate;
    h.SSN = e.SSN;
    h.OvertimeAfterA = e.OvertimeAfterA;
    h.HourlyRate = e.HourlyRate;
    h.OvertimeRateA = e.OvertimeRateA;
    h.OvertimeRateB = e.OvertimeRateB;
    h.OvertimeAfterB = e.OvertimeAfterB;
    h.OvertimeAsComp = e.OvertimeAsComp;
    h.OvertimeCompA = e.OvertimeCompA;
    h.OvertimeCompB = e.OvertimeCompB;
}

std::optional<Card> UpdateCardInfo(const std::string& cardPath, const EmployeeRecord* employee, Prompter& prompter) {
    if (!askUpdate(employee, prompter)) return std::nullopt;
    return updateUnderOwnLock(cardPath, *employee, prompter);
}

namespace {

std::optional<Card> updateUnderOwnLock(const std::string& cardPath, const EmployeeRecord& employee,
                                       Prompter& prompter) {
    // The card is rewritten whole, so it must not be open on a station:
    // its punches would be lost, or would overwrite this update.
    CardLockError why = CardLockError::None;
    std::optional<CardLock> lock = CardLock::acquire(cardPath, &why);
    if (!lock) {
        lockRefused(prompter, why);
        return std::nullopt;
    }
    std::optional<Card> card = refreshCardFile(cardPath, employee, prompter);
    lock.reset();
    deleteStaleLocks(cardPath);
    return card;
}

}  // namespace

// ---- Employee file and lock files ---------------------------------------------------

int saveBalanceChange(const ProgramFolder& folder, EmployeeStore& employees, int slot, const BalanceCopy& before,
                      const BalanceCopy& now) {
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    EmployeeRecord& r = employees.slots[static_cast<size_t>(slot)];
    // The record as another station may have left it since this table was
    // loaded (a punch status, a PIN change): only the counters move.
    if (const auto bytes = readRecord(folder.path(names::EmployeeFile), kEmployeeRecordLength, slot)) {
        EmployeeRecord onDisk = EmployeeRecord::fromBytes(*bytes);
        if (onDisk.inUse()) {
            codeEmployeeRecord(onDisk, false);
            r = std::move(onDisk);
        }
    }
    applyBalanceChange(r, before, now);
    return employees.SaveEmployeeRecord(slot);
}

void deleteStaleLocks(const std::string& cardPath) {
    const std::string folder = folderOf(resolveCase(cardPath));
    for (const std::string& name : listMatching(folder, "*.bak"))
        (void)deleteStaleLock(folder + "/" + name);  // a lock still held stays; nothing to report
}

}  // namespace qvl

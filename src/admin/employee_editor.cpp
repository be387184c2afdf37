/*
 * Connects the employee store to the editor window. `open` reads the employee file, `reloadLists`
 * builds the current list from in-use slots, and `show` copies the selected slot's record into the
 * form the window draws. Edit and New snapshot the form and record, then each typed field passes
 * through `finishField`, which checks and reformats it before writing it into the form. Save runs
 * its checks in a fixed order (hours, PIN, number, card folder, overtime), and `writeNew` or
 * `writeExisting` puts the record into a slot, saves it and restores the slot's previous record if
 * saving fails.
 */
#include "admin/employee_editor.h"

#include <algorithm>
#include <cstdio>

#include "admin/employee_editor_text.h"
#include "admin/employee_rename.h"
#include "admin/employee_save.h"
#include "store/employee_rules.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

namespace et = employee_editor_text;

namespace {

// Keeps only ASCII digits, so a shown "03/15/24" becomes "031524" for the in-place editor; text
// without digits gives an empty string.
std::string digitsOf(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// "MM/DD/YY", as the employee file keeps it (two year digits), of a typed
// date (see parseTypedDate); nothing when it is no date.
std::optional<std::string> validDate(std::string_view typed) {
    const std::optional<Date> d = parseTypedDate(typed);
    if (!d) return std::nullopt;
    return formatDate(*d, "mm/dd/yy");
}

// Blank or whitespace-only text stays blank instead of becoming "0.00"; anything else is printed
// with two decimals, e.g. "12.5" gives "12.50".
std::string moneyShown(const std::string& typed) {
    if (trim(typed).empty()) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", val(typed));
    return buf;
}

// The fields treated as hours: both hours-per-day fields and the auto clock-out; `finishField` and
// `checkHoursOnSave` cap them at 24.
bool hoursField(int n) { return n == field::RateADay || n == field::RateBDay || n == field::AutoClockOut; }

// Parts are trimmed but always joined by single blanks, so an empty middle initial leaves two
// blanks between first and last name; this text names the other employee in the number and
// card-folder refusals.
std::string recordFullName(const EmployeeRecord& r) {
    return trim(r.FirstName) + " " + trim(r.MiddleInitial) + " " + trim(r.LastName);
}

// The counters and accrual texts the accrual panel computes.
void takeAccrual(const EmployeeRecord& from, EmployeeRecord& to) {
    // Only leave counters and accrual fields are copied; every other field of `to` keeps what the
    // form put there, and comp adjustment is not among them, so the writers add `pendingComp_` on
    // their own.
    to.SickEarned = from.SickEarned, to.SickUsed = from.SickUsed, to.SickBalance = from.SickBalance;
    to.VacationEarned = from.VacationEarned, to.VacationUsed = from.VacationUsed;
    to.VacationBalance = from.VacationBalance;
    to.PersonalEarned = from.PersonalEarned, to.PersonalUsed = from.PersonalUsed;
    to.PersonalBalance = from.PersonalBalance;
    to.CompEarned = from.CompEarned, to.CompUsed = from.CompUsed, to.CompBalance = from.CompBalance;
    to.SickUsedOther = from.SickUsedOther, to.SickBalanceUnpaid = from.SickBalanceUnpaid;
    to.VacationUsedOther = from.VacationUsedOther, to.VacationBalanceUnpaid = from.VacationBalanceUnpaid;
    to.PersonalUsedOther = from.PersonalUsedOther, to.PersonalBalanceUnpaid = from.PersonalBalanceUnpaid;
    to.AccrualFrom = from.AccrualFrom, to.AccrualTo = from.AccrualTo;
    to.AccrualUpdated = from.AccrualUpdated, to.AccrualRegularOnly = from.AccrualRegularOnly;
}

}  // namespace

// A null clock falls back to the editor's own `systemClock_`, so `clock_` is never null when
// `startNew` asks it for today.
EmployeeEditor::EmployeeEditor(const ProgramFolder& folder, EmployeeStore& store, const Settings& settings,
                               Prompter& prompter, const Clock* clock)
    : folder_(folder), store_(store), clock_(clock ? clock : &systemClock_), settings_(settings), prompter_(prompter) {}

void EmployeeEditor::open() {
    // The store is re-read first because both `ListPastEmployees` and `reloadLists` read from it.
    store_.ReadIndexed();
    past_ = store_.ListPastEmployees();
    selectedPast_ = past_.empty() ? -1 : 0;
    reloadLists();
    show(current_.empty() ? -1 : 0);
}

// ---- lists -----------------------------------------------------------------

void EmployeeEditor::reloadLists() {
    // Slots are scanned from 1, and 0 serves elsewhere as "no employee" (`selectedSlot`,
    // `lowestFreeSlot`, the past-employee moves). Each entry remembers its slot, so once a middle
    // slot is free, list index and slot number differ.
    current_.clear();
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = store_.slots[static_cast<size_t>(n)];
        if (r.inUse()) current_.push_back({editorListText(r), n});
    }
}

std::string EmployeeEditor::countCaption() const { return "(" + std::to_string(count()) + ")"; }

// A selection of -1 or past the end gives 0, which every caller treats as no employee.
int EmployeeEditor::selectedSlot() const {
    return selected_ >= 0 && selected_ < count() ? current_[static_cast<size_t>(selected_)].slot : 0;
}

// Points into the store's own table, so a later save into that slot shows through this pointer.
const EmployeeRecord* EmployeeEditor::shownRecord() const {
    const int slot = selectedSlot();
    return slot ? &store_.slots[static_cast<size_t>(slot)] : nullptr;
}

void EmployeeEditor::show(int index) {
    // An out-of-range index clears the selection. `show` replaces the whole form, which is why
    // `select` and `selectPast` refuse while editing.
    selected_ = index >= 0 && index < count() ? index : -1;
    const EmployeeRecord* r = shownRecord();
    form_ = r ? formFromRecord(*r) : EmployeeForm{};
    // With nothing selected the form is empty except the workstation, which shows "Any
    // Workstation" rather than a blank.
    if (!r) form_.workstation = et::AnyWorkstation;
}

void EmployeeEditor::selectSlot(int slot) {
    // Used after `reloadLists` rebuilt the list, to find where a saved or restored slot now sits;
    // a slot not in use selects nothing.
    const auto at = std::find_if(current_.begin(), current_.end(), [&](const auto& e) { return e.slot == slot; });
    show(at == current_.end() ? -1 : static_cast<int>(at - current_.begin()));
}

bool EmployeeEditor::select(int index) {
    if (editing()) return false;
    show(index);
    return true;
}

bool EmployeeEditor::selectPast(int index) {
    if (editing()) return false;
    // An out-of-range index sets -1 but still returns true.
    selectedPast_ = index >= 0 && index < static_cast<int>(past_.size()) ? index : -1;
    return true;
}

int EmployeeEditor::search(std::string_view typed) const {
    // Matches in list order and returns the first hit, ignoring case.
    for (size_t i = 0; i < current_.size(); ++i)
        if (icontains(current_[i].text, typed)) return static_cast<int>(i);
    return -1;
}

// ---- the panel -------------------------------------------------------------

void EmployeeEditor::departmentChanged() {
    // Only a blank department drops department card rights; typing a department back does not
    // restore them.
    if (trim(form_.text(field::Department)).empty()) dropDepartmentRights(form_.rights);
}

void EmployeeEditor::openField(int number) {
    // Unlike `click`, this does not finish the field already open.
    if (!editing() || number < 0 || number >= field::Count) return;
    cursor_ = number;
}

std::string EmployeeEditor::editText(int number) const {
    if (number < 0 || number >= field::Count) return {};
    const FieldKind kind = fieldInfo(number).kind;
    // Date fields open as bare digits ("03/15/24" edits as "031524"); every other kind opens as
    // shown.
    if (kind == FieldKind::Date) return digitsOf(form_.text(number));
    return form_.text(number);
}

bool EmployeeEditor::numberTaken(const std::string& number, std::string* owner) const {
    const std::string wanted = trim(number);
    if (wanted.empty()) return false;
    // While editing, the employee's own slot is skipped so keeping the same number is allowed; in
    // New mode `own` is 0, which no list entry has, so every current employee is compared. Trimmed
    // texts are compared, e.g. " 42" clashes with "42"; a blank number never clashes.
    const int own = mode_ == EditorMode::Editing ? selectedSlot() : 0;
    for (const EmployeeListEntry& e : current_) {
        if (e.slot == own) continue;
        const EmployeeRecord& r = store_.slots[static_cast<size_t>(e.slot)];
        if (trim(r.EmployeeNumber) == wanted) {
            if (owner) *owner = recordFullName(r);
            return true;
        }
    }
    return false;
}

bool EmployeeEditor::finishField(const std::string& typed) {
    const int n = cursor_;
    if (n == field::None) return true;
    // The kind depends on `form_.overtimeAsComp`, so the same field number can be checked
    // differently when that option changes.
    const FieldKind kind = fieldInfo(n, form_.overtimeAsComp).kind;
    std::string value = typed;
    if (kind == FieldKind::Date) {
        if (!trim(typed).empty()) {
            const auto shown = validDate(typed);
            if (!shown) {
                prompter_.notify({et::invalidDate(fieldInfo(n).caption), et::InvalidDateTitle, Icon::Exclamation});
                return false;
            }
            value = *shown;
        } else {
            value.clear();
        }
    } else if (hoursField(n)) {
        const double v = val(typed);
        // Rate A's hours per day below 1 (e.g. 0 or 0.5) puts "8" into the form, yet the editor
        // stays open on the field with the notice.
        if (n == field::RateADay && v < 1) {
            prompter_.notify({et::ZeroHoursOnField, et::InvalidEntryTitle, Icon::Exclamation});
            form_.text(n) = "8";
            return false;
        }
        // Values up to and including 24 pass; 0 passes for rate B's hours and the auto clock-out.
        if (v > 24) {
            prompter_.notify({et::MaxValueOnField, et::MaxValueTitle, Icon::Exclamation});
            return false;
        }
    } else if (n == field::Pin) {
        const size_t len = trim(typed).size();
        // Only 1 to 3 characters are refused here; an empty PIN passes so the user can move on,
        // and Save's own check then demands at least four.
        if (len >= 1 && len <= 3) {
            prompter_.notify({et::PinOnField, et::PinTitle, Icon::Exclamation});
            return false;
        }
    } else if (n == field::Number) {
        std::string owner;
        if (numberTaken(typed, &owner)) {
            prompter_.notify({et::numberInUse(owner, false), et::NumberInUseTitle, Icon::Exclamation});
            return false;
        }
    } else if (kind == FieldKind::Money) {
        value = moneyShown(typed);
    } else if (kind == FieldKind::FilingStatus) {
        value = upper(typed);
    }
    // Hours, PIN and number texts are stored as typed (untrimmed); dates, money and filing status
    // in their reformatted form.
    form_.text(n) = value;
    // Runs after the new text is in the form so the blank check sees it.
    if (n == field::Department) departmentChanged();
    return true;
}

FieldExit EmployeeEditor::next(const std::string& typed) {
    // On refusal the cursor stays put so the window keeps the editor on the same field; otherwise
    // `nextField` picks the next one, which may be `field::None`.
    if (!finishField(typed)) return FieldExit::Stayed;
    cursor_ = nextField(cursor_);
    return FieldExit::Moved;
}

FieldExit EmployeeEditor::previous(const std::string& typed) {
    if (!finishField(typed)) return FieldExit::Stayed;
    cursor_ = previousField(cursor_);
    return FieldExit::Moved;
}

FieldExit EmployeeEditor::click(int number, const std::string& typed) {
    if (!editing()) return FieldExit::Stayed;
    // With no field open there is nothing to finish, so the click only opens `number`.
    if (cursor_ != field::None && !finishField(typed)) return FieldExit::Stayed;
    cursor_ = number;
    return FieldExit::Moved;
}

void EmployeeEditor::finishLeave(const std::string& typed, LeaveUnit unit) {
    // Only a cursor on a leave field counts; the unit goes to the field's offset from
    // `FirstLeave`, e.g. the third leave field sets `leaveUnits[2]`. The text is stored without
    // `finishField`'s checks and the editor closes.
    if (cursor_ < field::FirstLeave || cursor_ > field::LastLeave) return;
    form_.leaveUnits[static_cast<size_t>(cursor_ - field::FirstLeave)] = unit;
    form_.text(cursor_) = typed;
    cursor_ = field::None;
}

void EmployeeEditor::toggleLeaveUnit(int leaveIndex) {
    // Indexes 0 to 11 address the twelve leave units; Hours becomes Minutes and any other unit
    // becomes Hours.
    if (!editing() || leaveIndex < 0 || leaveIndex >= 12) return;
    LeaveUnit& u = form_.leaveUnits[static_cast<size_t>(leaveIndex)];
    u = u == LeaveUnit::Hours ? LeaveUnit::Minutes : LeaveUnit::Hours;
}

// ---- toolbar ---------------------------------------------------------------

bool EmployeeEditor::startEdit() {
    if (editing() || selectedSlot() == 0) return false;
    mode_ = EditorMode::Editing;
    // Save needs three snapshots: the form (to tell what the user changed), the slot's record, and
    // the card folder name of that record with the form applied, compared later to detect a name
    // or number change that moves the folder.
    beforeEdit_ = selected_;
    editStart_ = form_;
    recordAtEditStart_ = *shownRecord();
    EmployeeRecord shown = recordAtEditStart_;
    formToRecord(form_, shown);
    cardFolderAtEditStart_ = cardFolderName(shown);
    cursor_ = field::None;
    // Accrual results and pending comp from an earlier edit are dropped so they cannot reach this
    // save.
    accrual_.reset();
    pendingComp_ = 0;
    return true;
}

bool EmployeeEditor::startNew() {
    if (editing()) return false;
    // At `kMaxCurrentEmployees` the limit notice is shown and nothing changes.
    if (count() >= kMaxCurrentEmployees) {
        prompter_.notify({et::Limit, et::LimitTitle, Icon::Exclamation});
        return false;
    }
    beforeEdit_ = selected_;
    mode_ = EditorMode::New;
    form_ = newEmployeeForm(formatDate(clock_->today(), settings_.dates.numeric));
    editStart_ = form_;
    recordAtEditStart_ = EmployeeRecord{};
    // An empty start folder means `writeExisting` never moves a folder for this record; the cursor
    // opens on the department.
    cardFolderAtEditStart_.clear();
    cursor_ = field::Department;
    accrual_.reset();
    pendingComp_ = 0;
    return true;
}

void EmployeeEditor::cancel() {
    if (!editing()) return;
    mode_ = EditorMode::Viewing;
    cursor_ = field::None;
    accrual_.reset();
    pendingComp_ = 0;
    // `show` re-reads the form from the store, discarding every panel change, and reselects the
    // index selected before Edit or New.
    show(beforeEdit_);
}

void EmployeeEditor::setAccrual(const EmployeeRecord& counters) { accrual_ = counters; }

// ---- save ------------------------------------------------------------------

bool EmployeeEditor::checkHoursOnSave(const std::string& typed) {
    // Only the field open at Save time is checked, before it is finished, so a refused value never
    // reaches the form; unlike `finishField`, rate A below 1 is not reset to 8 here.
    if (!hoursField(cursor_)) return true;
    const double v = val(typed);
    if (cursor_ == field::RateADay && v < 1) {
        prompter_.notify({et::ZeroHoursOnSave, et::InvalidEntryTitle, Icon::Exclamation});
        return false;
    }
    if (v > 24) {
        prompter_.notify({et::MaxValueOnSave, et::MaxValueTitle, Icon::Exclamation});
        return false;
    }
    return true;
}

bool EmployeeEditor::overtimeRefused() const {
    const double aDay = val(form_.text(field::RateADay));
    const double bDay = val(form_.text(field::RateBDay));
    const double rateA = val(form_.text(field::RateA));
    const double rateB = val(form_.text(field::RateB));
    // Refused when rate B's hours per day are positive and not above rate A's, or rate B's rate is
    // positive and not above rate A's. Rate A at 24 hours with rate B's hours from just above 0 to
    // 24 is exempt. Examples: aDay 8, bDay 8 refused; aDay 24, bDay 12 allowed; aDay 8, bDay 12,
    // rateA 1.5, rateB 2 allowed. A zero rate B value switches off its half of the test.
    const bool dayOnly = aDay == 24 && bDay > 0 && bDay <= aDay;
    if (dayOnly) return false;
    return (bDay > 0 && bDay <= aDay) || (rateB > 0 && rateB <= rateA);
}

bool EmployeeEditor::save(const std::string& typed) {
    if (!editing()) return false;
    // 1. The hours fields refuse before anything else.
    if (!checkHoursOnSave(typed)) return false;
    // The open field's text goes into the panel; the PIN and the number are
    // checked by the steps below.
    if (cursor_ == field::Pin || cursor_ == field::Number) {
        // PIN and number are only trimmed and stored, bypassing their field-level refusals, so
        // Save's own messages below report them instead.
        form_.text(cursor_) = trim(typed);
    } else if (cursor_ != field::None && !finishField(typed)) {
        // Any other open field must pass `finishField`; a refusal keeps the editor where it is.
        return false;
    }
    // 2. PIN.
    if (trim(form_.text(field::Pin)).size() < 4) {
        prompter_.notify({et::PinOnSave, et::PinTitle, Icon::Exclamation});
        cursor_ = field::Pin;
        return false;
    }
    // 3. Employee number.
    std::string owner;
    // `true` selects Save's variant of the message, with three blanks after "...".
    if (numberTaken(form_.text(field::Number), &owner)) {
        prompter_.notify({et::numberInUse(owner, true), et::NumberInUseTitle, Icon::Exclamation});
        return false;
    }
    // The card folder comes from the names and the number: another
    // employee's folder would mix both employees' cards.
    EmployeeRecord asTyped;
    // `asTyped` starts empty and is filled only to compute the card folder; the own slot is
    // excluded while editing, and 0 is passed in New mode.
    formToRecord(form_, asTyped);
    if (const int other = slotSharingCardFolder(store_, mode_ == EditorMode::Editing ? selectedSlot() : 0, asTyped)) {
        prompter_.notify({et::cardFolderInUse(recordFullName(store_.slots[static_cast<size_t>(other)])),
                          et::CardFolderInUseTitle, Icon::Exclamation});
        return false;
    }
    // 4. Overtime limits.
    if (overtimeRefused()) {
        prompter_.notify({et::Overtime, et::OvertimeTitle, Icon::Exclamation});
        // The cursor goes to rate B, the side the message asks the user to raise.
        cursor_ = field::RateB;
        return false;
    }
    // 5, 6.
    const bool saved = mode_ == EditorMode::New ? writeNew() : writeExisting(selectedSlot());
    if (!saved) return false;
    // 7.
    mode_ = EditorMode::Viewing;
    cursor_ = field::None;
    accrual_.reset();
    pendingComp_ = 0;
    return true;
}

bool EmployeeEditor::writeNew() {
    const int slot = store_.lowestFreeSlot();
    // Both 0 (no free slot) and a slot above `kMaxCurrentEmployees` give the limit notice.
    if (slot == 0 || slot > kMaxCurrentEmployees) {
        prompter_.notify({et::Limit, et::LimitTitle, Icon::Exclamation});
        return false;
    }
    EmployeeRecord r;
    formToRecord(form_, r);
    r.Hidden = " ";
    // A new record starts with a blank `Hidden` and dashes in `AccrualUpdated`; the accrual
    // panel's results, when set, replace them.
    r.AccrualUpdated = "------------";
    if (accrual_) takeAccrual(*accrual_, r);
    r.CompBalance += pendingComp_;
    r.CompAdjustment += pendingComp_;
    r.coded = false;
    // The slot's old contents are kept so a failed save leaves the table exactly as it was.
    const EmployeeRecord previous = store_.slots[static_cast<size_t>(slot)];
    store_.slots[static_cast<size_t>(slot)] = r;
    if (const int err = store_.SaveEmployeeSlot(slot); err != 0) {
        store_.slots[static_cast<size_t>(slot)] = previous;
        prompter_.notify({et::saveFailed(err), et::SaveFailedTitle, Icon::Critical});
        return false;
    }
    reloadLists();
    selectSlot(slot);
    return true;
}

bool EmployeeEditor::writeExisting(int slot) {
    if (slot == 0) return false;
    EmployeeRecord before = recordAtEditStart_;
    // `before` is the record at edit start with the form at edit start applied, `edited` the same
    // record with the current form and accrual results; `mergeEdited` combines them with the slot
    // as now stored on disk, or with the table's copy when the disk read gives nothing.
    formToRecord(editStart_, before);
    EmployeeRecord edited = recordAtEditStart_;
    formToRecord(form_, edited);
    if (accrual_) takeAccrual(*accrual_, edited);
    const EmployeeRecord onDisk = readSlotFromDisk(folder_, slot).value_or(store_.slots[static_cast<size_t>(slot)]);
    EmployeeRecord merged = mergeEdited(before, edited, onDisk);
    merged.InUse = -1;
    merged.RecordVersion = 6.01f;
    merged.CompBalance += pendingComp_;
    merged.CompAdjustment += pendingComp_;
    merged.coded = false;

    // A new name or number moves the card folder; every card of it is
    // locked first, so none is open at a station while it moves.
    const std::string newFolder = cardFolderName(merged);
    // A move needs a known start folder, a different new folder name and an old folder still
    // present; e.g. changing the employee number alters `cardFolderName`, so the folder moves if
    // it exists.
    const bool move = !cardFolderAtEditStart_.empty() && newFolder != cardFolderAtEditStart_ &&
                      folder_.folderExists(cardFolderAtEditStart_);
    std::optional<CardFolderLocks> locks;
    if (move) {
        std::string held;
        CardLockError why = CardLockError::None;
        locks = CardFolderLocks::acquire(folder_.path(cardFolderAtEditStart_), &held, &why);
        // Lock failure saves nothing: a missing lock facility gives a critical notice, otherwise
        // the card held at a station is named.
        if (!locks) {
            if (why == CardLockError::NoLocks)
                prompter_.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});
            else
                prompter_.notify({et::cardInUse(held), et::CardInUseTitle, Icon::Exclamation});
            return false;
        }
    }

    const EmployeeRecord previous = store_.slots[static_cast<size_t>(slot)];
    store_.slots[static_cast<size_t>(slot)] = merged;
    // The record is saved before the folder moves, so a failed move still leaves the new record
    // saved and only the rename notice shown.
    if (const int err = store_.SaveEmployeeRecord(slot); err != 0) {
        store_.slots[static_cast<size_t>(slot)] = previous;
        prompter_.notify({et::saveFailed(err), et::SaveFailedTitle, Icon::Critical});
        return false;
    }
    if (move) {
        const RenameResult moved = moveCardFolder(folder_, cardFolderAtEditStart_, newFolder, merged, slot);
        const std::vector<std::string> cards = locks->cards();
        locks->release();
        // Stale card locks are cleared where the cards ended up: the new folder when the move
        // succeeded or rewrote at least one card, otherwise the old one.
        const std::string dir = folder_.path(moved.err == 0 || moved.cardsRewritten > 0 ? newFolder
                                                                                        : cardFolderAtEditStart_);
        for (const std::string& card : cards) (void)deleteStaleLock(cardLockPath(dir + "/" + card));  // held ones stay
        if (moved.err != 0)
            prompter_.notify({et::renameFailed(moved.failedStep, moved.err), et::RenameFailedTitle, Icon::Exclamation});
    }
    // Shown after every successful save of an existing employee, moved folder or not.
    prompter_.notify({et::InformationUpdate, et::InformationUpdateTitle, Icon::Information});
    reloadLists();
    selectSlot(slot);
    return true;
}

// ---- delete, past employees, copy -------------------------------------------

bool EmployeeEditor::remove() {
    const int slot = selectedSlot();
    if (editing() || slot == 0) return false;
    if (!prompter_.ask({et::Delete, et::DeleteTitle, Icon::Question})) return false;
    EmployeeRecord& r = store_.slots[static_cast<size_t>(slot)];
    const EmployeeRecord previous = r;
    // The slot is freed by `InUse` 0 with its PIN cleared and `Hidden` blank; the old record
    // returns if saving fails.
    r.InUse = 0;
    r.PIN.clear();
    r.Hidden = " ";
    if (const int err = store_.SaveEmployeeRecord(slot); err != 0) {
        r = previous;
        prompter_.notify({et::saveFailed(err), et::SaveFailedTitle, Icon::Critical});
        return false;
    }
    // A flag left at 1 for a free slot is harmless: the indexed load reads
    // the slot and finds it free.
    (void)store_.SaveIndexFlag(slot);
    const int at = selected_;
    reloadLists();
    // The same index stays selected, or the new last entry; e.g. deleting index 4 of 5 selects
    // index 3, and emptying the list selects nothing.
    show(std::min(at, count() - 1));
    form_.secondAuth = false;
    return true;
}

bool EmployeeEditor::moveToPast() {
    const int slot = selectedSlot();
    if (editing() || slot == 0) return false;
    if (!prompter_.ask({et::MoveToPast, et::MoveTitle, Icon::Question})) return false;
    // The result is the past record's number, 0 meaning nothing moved; it is used below to select
    // the moved employee in the refreshed past list.
    const int record = store_.MoveToPastEmployees(slot);
    if (record == 0) return false;
    const int at = selected_;
    reloadLists();
    show(std::min(at, count() - 1));
    past_ = store_.ListPastEmployees();
    const auto p = std::find_if(past_.begin(), past_.end(), [&](const auto& e) { return e.record == record; });
    selectedPast_ = p == past_.end() ? -1 : static_cast<int>(p - past_.begin());
    return true;
}

bool EmployeeEditor::reactivate() {
    if (editing() || selectedPast_ < 0 || selectedPast_ >= static_cast<int>(past_.size())) return false;
    if (!prompter_.ask({et::Reactivate, et::MoveTitle, Icon::Question})) return false;
    // The result is the slot the employee now occupies, 0 meaning nothing was restored; the past
    // selection then returns to the first entry.
    const int slot = store_.RestoreFromPastEmployees(past_[static_cast<size_t>(selectedPast_)].record);
    if (slot == 0) return false;
    reloadLists();
    selectSlot(slot);
    past_ = store_.ListPastEmployees();
    selectedPast_ = past_.empty() ? -1 : 0;
    return true;
}

bool EmployeeEditor::copyNow(const Date& today) {
    // A "no" to either question returns false before anything is copied.
    if (!prompter_.ask({et::CopyFirst, et::CopyTitle, Icon::Question})) return false;
    if (!prompter_.ask({et::CopySecond, et::CopyTitle, Icon::Question})) return false;
    return store_.CopyEmployeeFilesNow(today);
}

}  // namespace qvl

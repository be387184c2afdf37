/*
 * Runs one station's clock session. fillRack builds the card places from the rack list and a
 * RackWatch of what was read, and openCard or quickView turns one place into the OpenCard; both
 * refuse while a card is open, so at most one card is open at a time. The punch, undo, miles and
 * note methods change that card and write it at once. persist writes the card, then the clock-in
 * stamp, then the employee status, and writeCardOrRevert puts back a copy taken before the change
 * when the card write fails. The open card's notification lines are filed when the session
 * finishes through Save or the idle close, and close drops the OpenCard and refills the rack.
 */
#include "clock/clock_session.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cards/card_view.h"
#include "store/file_lock.h"
#include "clock/notify_schedule.h"
#include "clock/punch_reconcile.h"
#include "store/text.h"
#include "timecalc/rounding.h"

namespace qvl {

namespace session_text {
const char* const NoCard =
    "This employee has no open time card for today.\n\n"
    "Management must create a card for the current pay period before times can be entered.";

// The error number is shown together with its strerror description, so the user and management can
// read the cause.
std::string notSaved(int error) {
    return "The time card could not be saved. Nothing was changed on the card.\n\nError Number : " +
           std::to_string(error) + " (" + std::strerror(error) + ")";
}

// `what` is spliced into the middle sentence, so callers pass a noun phrase such as "the automatic
// clock-out table".
std::string partlySaved(const std::string& what, int error) {
    return "Your time card has been saved, but " + what + " could not be written.\n\nError Number : " +
           std::to_string(error) + " (" + std::strerror(error) + ")\n\nPlease tell management.";
}
}  // namespace session_text

ClockSession::ClockSession(const ProgramFolder& folder, StationState& state, EmployeeStore& employees,
                           SettingsStore& store, const Clock& clock, Prompter& prompter, ClockQuestions& questions)
    : folder_(folder),
      state_(state),
      employees_(employees),
      store_(store),
      clock_(clock),
      prompter_(prompter),
      questions_(questions) {
    // A missing or unreadable settings file means nobody is watched.
    (void)LoadNotificationSettings(folder_, notify_);
}

// ---- The rack -----------------------------------------------------------------

RackRequest ClockSession::rackRequest() const {
    RackRequest request;
    request.computer = folder_.computer();
    // Management access is granted only when the security setting AllowManagement equals -1; any
    // other value leaves it off.
    request.managementAccess = state_.security.AllowManagement == -1;
    return request;
}

void ClockSession::fillRack(int position) {
    // A negative position is clamped to 0, and the clamped value is the one refillRack reuses.
    position_ = std::max(0, position);
    list_ = rackList(employees_);
    // The watch gathers what is stamped between begin and end: the personalised-rack file added
    // here and whatever EmpSlider adds through the pointer it is given. rackOutOfDate compares
    // against that set.
    watch_.begin();
    watch_.watch(folder_, folder_.computerFile("QVLPersonalized"));
    const PersonalRacks personal = readPersonalRacks(folder_);
    RackRequest request = rackRequest();
    request.position = position_;
    if (personal.inUse) {
        // With personalised racks in use and none chosen yet, the first rack of the shown page is
        // taken: page 2 gives rack 21.
        if (!personalRack_) personalRack_ = buttons_.page * 10 + 1;
        request.personalRack = personalRack_;
    }
    places_ = EmpSlider(folder_, employees_, list_, request, clock_.today(), state_.settings.dates, &watch_);
    watch_.end();
    // buttons_ mirrors the rack buttons; rack is 0 when no personal rack has been chosen.
    buttons_.personalInUse = personal.inUse;
    buttons_.rack = personalRack_.value_or(0);
}

void ClockSession::chooseRack(int rack) {
    personalRack_ = rack;
    refillRack();
}

bool ClockSession::followOtherStations() {
    if (!rackOutOfDate()) return false;
    // The employee list is reloaded only when its own file changed; a change to watched card files
    // alone just refills.
    if (employees_.changedOnDisk()) employees_.LoadEmployeeList(LoadMode::Indexed);
    refillRack();
    return true;
}

void ClockSession::choosePage(int page) {
    // Choosing the page already shown does nothing. A personal rack already chosen is kept; only a
    // rack not yet chosen follows the new page.
    if (page == buttons_.page) return;
    buttons_.page = page;
    refillRack();
}

std::optional<int> ClockSession::findYourCard(int employeeSlot) {
    const int before = position_;
    // The search uses a rack list and request built afresh, not list_, so it sees the employee
    // list as it is now.
    const auto found =
        findCardPlace(folder_, employees_, rackList(employees_), rackRequest(), employeeSlot, clock_.today(),
                      state_.settings.dates);
    if (found) {
        const std::optional<int> personalBefore = personalRack_;
        // Clearing the personal rack lets fillRack choose one anew at the found position. When
        // that place has no card path, the earlier choice is put back and the code below refills
        // at `before`.
        personalRack_.reset();
        fillRack(found->position);
        // The employee's name on the rack without a card for today is a
        // missing card all the same.
        if (!places_[static_cast<size_t>(found->place)].cardPath.empty()) return found->place;
        personalRack_ = personalBefore;
    }
    // Reached both when nothing is found and when the found place has no card; the rack returns to
    // the earlier position.
    fillRack(before);
    return std::nullopt;
}

// ---- Opening and closing ------------------------------------------------------

void ClockSession::showOpened(OpenCard card) {
    // An unreadable previous card is reported but does not stop the opening; the neighbours are
    // whatever LoadPrevCard returned.
    PrevCardResult prev = LoadPrevCard(card.path, card.card, state_.settings.dates);
    if (prev.error) prompter_.notify(*prev.error);
    card.neighbours = std::move(prev.cards);
    // atOpening, stampsAtOpening and statusAtOpening are the baselines that undo restores, so they
    // are taken here before any change. The stamps are this slot's row of the clock-in table read
    // from disk.
    card.atOpening = card.card;
    card.stamps = card.stampsAtOpening = readAutoClockTable(folder_)[static_cast<size_t>(card.slot)];
    const EmployeeRecord& r = employees_.slots[static_cast<size_t>(card.slot)];
    card.status = card.statusAtOpening = {r.StatusCode, r.StatusTime, r.StatusDate, r.StatusText};
    open_ = std::move(card);
}

bool ClockSession::openCard(int place) {
    // Refused while a card is already open or when the place index is outside the rack.
    if (open_ || place < 0 || place >= static_cast<int>(places_.size())) return false;
    const CardPlace p = places_[static_cast<size_t>(place)];
    // An employee with a blank PIN cannot open a card, and no notice is shown.
    if (trim(employees_.slots[static_cast<size_t>(p.slot)].PIN).empty()) return false;
    if (lockMethod() == LockMethod::None) {
        // Unprotected, a card could be changed by two stations at once.
        prompter_.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});
        return false;
    }
    // While the employee proves who they are, the employee table stays as it is.
    employees_.openingCard = true;
    const bool proven = questions_.provePin(p.slot);
    if (!proven) {
        // Every path that leaves after the flag was set clears it first, including the notices
        // further down.
        employees_.openingCard = false;
        return false;
    }
    // The PIN is asked before this check, so only a proven employee sees the missing-card notice.
    if (p.cardPath.empty()) {
        employees_.openingCard = false;
        prompter_.notify({session_text::NoCard, session_text::NoCardTitle, Icon::Exclamation});
        return false;
    }
    CardLockError why = CardLockError::None;
    std::optional<CardLock> lock = CardLock::acquire(p.cardPath, &why);
    // NoLocks from acquire gets the same critical notice as the lock-method check above. Any other
    // lock failure, or a closed or unreadable card, gets the not-available notice.
    const bool noLocks = why == CardLockError::NoLocks;
    std::optional<Card> card;
    if (lock) {
        CardReadResult read = readCard(p.cardPath);
        // A closed card is treated like an unreadable one and cannot be opened for punching.
        if (read.card && !read.card->closed()) card = std::move(read.card);
    }
    employees_.openingCard = false;
    if (noLocks) {
        prompter_.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});
        return false;
    }
    if (!lock || !card) {
        prompter_.notify({rack_text::NotAvailable, rack_text::NotAvailableTitle, Icon::Exclamation});
        return false;
    }
    // The safety copy is taken only after the lock is held and the card is read, and before any
    // punch can change the card.
    makeSafetyCopy(p.cardPath);
    OpenCard open;
    open.path = p.cardPath;
    open.card = std::move(*card);
    open.lock = std::move(lock);
    open.slot = p.slot;
    open.project = p.project;
    open.caption = p.caption;
    showOpened(std::move(open));
    return true;
}

bool ClockSession::quickView(int place) {
    if (open_ || place < 0 || place >= static_cast<int>(places_.size())) return false;
    // Quick view must be switched on in the station state; otherwise an information notice
    // explains why nothing opens.
    if (!state_.quickView) {
        prompter_.notify({rack_text::QuickViewOff, rack_text::QuickViewTitle, Icon::Information});
        return false;
    }
    const CardPlace p = places_[static_cast<size_t>(place)];
    if (p.cardPath.empty()) {
        prompter_.notify({session_text::NoCard, session_text::NoCardTitle, Icon::Exclamation});
        return false;
    }
    // A look without the lock: the files are not held.
    std::optional<Card> card;
    // A card in use elsewhere is not read at all and gets the not-available notice, as a closed
    // card does.
    if (!cardInUse(p.cardPath)) {
        CardReadResult read = readCard(p.cardPath);
        if (read.card && !read.card->closed()) card = std::move(read.card);
    }
    if (!card) {
        prompter_.notify({rack_text::NotAvailable, rack_text::NotAvailableTitle, Icon::Exclamation});
        return false;
    }
    OpenCard open;
    open.path = p.cardPath;
    open.card = std::move(*card);
    open.slot = p.slot;
    open.project = p.project;
    // No lock is stored and quickView is set, so canPunch is false and finishSession writes
    // nothing for this card.
    open.quickView = true;
    open.caption = p.caption;
    showOpened(std::move(open));
    return true;
}

bool ClockSession::idleCloseWanted() const {
    if (!open_) return false;
    if (open_->quickView) return true;
    // The program defaults are read from disk on every call; when they are missing, a punching
    // card gets no idle close.
    const auto defaults = readProgramDefaults(folder_);
    return defaults && defaults->aClose == '1';
}

void ClockSession::setProject(int project) {
    if (open_) open_->project = project;
}

void ClockSession::fileNotifyLines(const std::vector<std::string>& lines, int slot) {
    if (lines.empty()) return;
    (void)LoadNotificationSettings(folder_, notify_);  // unreadable: the last settings read stand
    // Lines for a slot that the settings do not watch are dropped.
    if (!notify_.watched(slot)) return;
    // A failed append is reported as a partial save, because the card itself is already on disk.
    if (const int err = appendNotifyLines(folder_, lines))
        prompter_.notify({session_text::partlySaved("the e-mail notification of your punches", err),
                          session_text::PartlySavedTitle, Icon::Exclamation});
}

bool ClockSession::finishSession() {
    // With nothing open, the session counts as finished.
    if (!open_) return true;
    if (!open_->quickView) {
        // Every change is on disk already; what could not be written then
        // is tried once more.
        if (open_->unwritten && !persist(nullptr)) return false;
        std::vector<std::string> lines;
        // Blank queue entries are skipped; unused places of the twelve-place queue are empty, and
        // undo empties all of them.
        for (const std::string& q : open_->queue)
            if (!trim(q).empty()) lines.push_back(q);
        fileNotifyLines(lines, open_->slot);
    }
    // Quick view reaches this point too, and only drops the card and refills the rack.
    close();
    return true;
}

bool ClockSession::save() { return finishSession(); }

void ClockSession::close() {
    open_.reset();  // releases the card's lock
    refillRack();
}

void ClockSession::idleClose() {
    if (!open_) return;
    // The name and the quick flag are copied first, because finishSession closes and destroys
    // open_.
    const std::string name = open_->card.header().EmployeeName;
    const bool quick = open_->quickView;
    if (!finishSession()) return;  // the card stays open; the user was told why
    // A quick view closes silently; only a punching card tells the user that it was closed.
    if (!quick) prompter_.notify({rack_text::idleClosed(name), rack_text::ClosedTitle, Icon::Information});
}

// ---- Writing ------------------------------------------------------------------

bool ClockSession::writeCardOrRevert(const Card* before) {
    // With a `before` copy, the in-memory card goes back to it, so the failed change disappears.
    // Without one, the change stays in memory and unwritten makes finishSession try the write
    // again.
    if (const int err = writeCard(open_->path, open_->card)) {
        if (before)
            open_->card = *before;
        else
            open_->unwritten = true;
        prompter_.notify({session_text::notSaved(err), session_text::NotSavedTitle, Icon::Critical});
        return false;
    }
    return true;
}

// The card first: it is what the employee sees and what everything else
// can be rebuilt from. Then the clock-in stamp (rebuilt from the card when
// lost), then the status (only a picture of the card). A failure of the
// last two keeps the card as written and says what is missing.
bool ClockSession::persist(const Card* before) {
    if (!writeCardOrRevert(before)) return false;
    // unwritten is cleared after the card write and set again by either later failure, so Save
    // retries all three writes.
    open_->unwritten = false;
    written(SessionWrite::Card);
    if (const int err = writeAutoClockRecord(folder_, open_->slot, open_->stamps)) {
        open_->unwritten = true;
        prompter_.notify({session_text::partlySaved("the automatic clock-out table", err),
                          session_text::PartlySavedTitle, Icon::Exclamation});
    } else {
        written(SessionWrite::Stamp);
    }
    const SavedStatus& st = open_->status;
    if (const int err = employees_.SaveEmployeeStatus(open_->slot, st.code, st.time, st.date, st.text)) {
        open_->unwritten = true;
        prompter_.notify({session_text::partlySaved("your status in the employee file", err),
                          session_text::PartlySavedTitle, Icon::Exclamation});
    } else {
        written(SessionWrite::Status);
    }
    // A stamp or status failure still returns true: the card is on disk and the punch stands.
    return true;
}

void ClockSession::written(SessionWrite what) {
    if (writeObserver_) writeObserver_(what);
}

// ---- Punches ----------------------------------------------------------------

bool ClockSession::yesterdayHasEntries(const CardRecord& rec, int day) const {
    if (day > 0) {
        // A ':' in any of the day's twelve entry positions counts as an entry; for example, day 3
        // checks the positions of day 2.
        for (int pos = 0; pos < 12; ++pos)
            if (rec.Entries[static_cast<size_t>(daySlot(day - 1, pos))].find(':') != std::string::npos) return true;
        return false;
    }
    // On the card's first day, yesterday is the last day of the previous card.
    return dayBeforeHasTimes(open_->card, open_->project, open_->neighbours);
}

bool ClockSession::punch(PunchKind kind, bool breakPunch) {
    if (!canPunch()) return false;
    // A punch needs one real project: All Projects or an index outside the card's records is
    // refused with a notice.
    if (open_->project == kAllProjects || open_->project < 0 || open_->project >= open_->card.projectCount()) {
        prompter_.notify({punch_text::AllProjects, punch_text::AllProjectsTitle, Icon::Exclamation});
        return false;
    }
    const DateTime now = clock_.now();
    const CardRecord& rec = open_->card.records[static_cast<size_t>(open_->project)];
    const int day = todayColumn(open_->card, now.date, state_.settings.dates);
    const int slot = chooseSlot(rec, day, kind);
    // A negative slot from chooseSlot ends the punch without a notice.
    if (slot < 0) return false;
    const CardRecord& header = open_->card.header();

    Punch p{kind, breakPunch, false};
    // The carry-over question is asked only when the card's CarryOverMode is 0, noCarryOver is
    // false for this caption, and carryCandidate agrees, given whether yesterday has entries.
    if (header.CarryOverMode == 0 && !noCarryOver(store_, open_->caption) &&
        carryCandidate(rec, day, slot, yesterdayHasEntries(rec, day))) {
        const int answer = questions_.askCarryOver({punch_text::Carry, punch_text::CarryTitle, Icon::Question});
        // Following ClockQuestions, 1 cancels the punch, 6 marks it as carried, and any other
        // answer punches without carrying.
        if (answer == 1) return false;
        p.carried = answer == 6;
    }
    if (sequenceWarningDue(rec, day, slot)) {
        // The warning text and title receive true for an even slot and false for an odd one.
        const bool inSlot = slot % 2 == 0;
        if (!prompter_.ask({punch_text::sequenceText(inSlot), punch_text::sequenceTitle(inSlot), Icon::Question}))
            return false;
    }
    const EmployeeRecord& emp = employees_.slots[static_cast<size_t>(open_->slot)];
    // The clock-in window check runs after the questions, against the employee record and the
    // current time.
    if (const auto refusal = clockInWindowRefusal(emp, now)) {
        prompter_.notify(*refusal);
        return false;
    }
    RoundingChoice choice = RoundingChoice::Round;
    if (roundingAsksFirst(header.ClockRounding, breakPunch)) {
        // Direction 0 is sent for IN and 1 for OUT; answer 0 cancels, 2 rounds, and 1 keeps the
        // exact time.
        const int answer = questions_.askRounding(kind == PunchKind::In ? 0 : 1, header.ClockRounding);
        if (answer == 0) return false;
        choice = answer == 2 ? RoundingChoice::Round : RoundingChoice::Exact;
    }
    const RoundingResult rounded = roundPunch(now, header.ClockRounding, kind, breakPunch, choice);
    if (rounded.outcome == RoundingResult::Outcome::Refused) {
        prompter_.notify(rounded.refusal);
        return false;
    }
    // Any outcome that is neither a success nor a refusal ends the punch without a notice.
    if (!rounded.ok()) return false;

    // Card, stamps, queue and status are copied before PrintTimeOnCard changes them. If the card
    // write fails, persist restores the card and the lines below put back the other three.
    const Card before = open_->card;
    const AutoClockRecord stampsBefore = open_->stamps;
    const NotifyQueue queueBefore = open_->queue;
    const PunchStatusText status =
        PrintTimeOnCard(open_->card.records[static_cast<size_t>(open_->project)], open_->path, open_->stamps,
                        open_->queue, emp, slot, p, rounded.time, now, state_.settings);
    const SavedStatus statusBefore = open_->status;
    open_->status = {status.code, status.time, status.date, status.project};
    if (!persist(&before)) {
        open_->stamps = stampsBefore;
        open_->queue = queueBefore;
        open_->status = statusBefore;
        return false;
    }
    // punched is what undoOffered reads, so Undo and Note become available after this first
    // successful punch.
    open_->punched = true;
    return true;
}

bool ClockSession::undo() {
    if (!canPunch()) return false;
    if (!prompter_.ask({punch_text::Undo, punch_text::UndoTitle, Icon::Question})) return false;
    // Card, stamps and status return to the opening baselines and are all written; on failure
    // persist restores the card and the other two are put back here.
    const Card before = open_->card;
    open_->card = open_->atOpening;
    const AutoClockRecord stampsBefore = open_->stamps;
    open_->stamps = open_->stampsAtOpening;
    const SavedStatus statusBefore = open_->status;
    open_->status = open_->statusAtOpening;
    if (!persist(&before)) {
        open_->stamps = stampsBefore;
        open_->status = statusBefore;
        return false;
    }
    // The queued notification lines are emptied only after the write succeeds, so undone punches
    // are not filed at finish.
    open_->queue.fill("");
    open_->punched = false;
    return true;
}

// ---- Miles and notes ----------------------------------------------------------

std::optional<int> ClockSession::milesToday() const {
    if (!canPunch()) return std::nullopt;
    // Miles need a punching card, a real project and today's column on the card; the stored text
    // is read as a number and clamped to 0..999.
    if (open_->project == kAllProjects || open_->project < 0 || open_->project >= open_->card.projectCount())
        return std::nullopt;
    const int day = todayColumn(open_->card, clock_.today(), state_.settings.dates);
    if (day < 0) return std::nullopt;
    const CardRecord& rec = open_->card.records[static_cast<size_t>(open_->project)];
    return std::clamp(static_cast<int>(val(rec.DayMiles[static_cast<size_t>(day)])), 0, 999);
}

bool ClockSession::setMiles(int miles) {
    // milesToday has already checked the card, the project and the day, so the column recomputed
    // next is valid.
    if (!milesToday()) return false;
    const int day = todayColumn(open_->card, clock_.today(), state_.settings.dates);
    const Card before = open_->card;
    char text[8];
    // Stored as three digits: 7 becomes "007" and 1500 is clamped to "999".
    std::snprintf(text, sizeof text, "%03d", std::clamp(miles, 0, 999));
    open_->card.records[static_cast<size_t>(open_->project)].DayMiles[static_cast<size_t>(day)] = text;
    // Miles write only the card, not the stamp or the status.
    return writeCardOrRevert(&before);
}

void ClockSession::setStatusMessage(const std::string& text) {
    if (open_) open_->statusMessage = text;
}

bool ClockSession::setCardNote(const std::string& text) {
    if (!canPunch()) return false;
    const Card before = open_->card;
    // The note is the card header's employee comment; as with miles, only the card is written.
    open_->card.header().EmployeeComment = text;
    return writeCardOrRevert(&before);
}

bool ClockSession::cardEdited() {
    if (!canPunch()) return false;
    if (!writeCardOrRevert(nullptr)) return false;  // kept in memory: Save tries again
    open_->unwritten = false;
    return true;
}

// ---- Automatic clock-out --------------------------------------------------------

bool ClockSession::autoOut() {
    const std::vector<AutoOutDone> done = Auto_Out(folder_, employees_, clock_.now(), state_.settings);
    // Each automatic clock-out's notification line is filed at once for its slot, under the same
    // watched check as a session's lines.
    for (const AutoOutDone& d : done) fileNotifyLines({d.notifyLine}, d.slot);
    // Statuses a station stopped inside a punch left behind the card; the
    // slots put right are only for tests.
    (void)reconcileStatuses(folder_, employees_, clock_.now(), state_.settings);
    // The caller is told to refill only when someone was clocked out and no card is open on this
    // station.
    return !done.empty() && !open_;
}

}  // namespace qvl

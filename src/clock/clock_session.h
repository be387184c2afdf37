// The clock station's session: the card rack, the one open card with its
// lock, and everything an employee does to it (punches, breaks, undo,
// miles, notes, save, the idle close), plus the automatic clock-out that
// the clock window's timer runs. The clock window only draws what this
// decides and passes on the employee's clicks.
//
// A punch the employee sees on the card is on disk: the card (staged and
// renamed, under the lock this station holds), then the clock-in stamp,
// then the employee's status are written after every punch, break, miles
// and note. Every prefix of those three writes is recoverable: a card with
// today's IN and no stamp gets its stamp back from the card
// (`reconcileClockInStamps`), and the status is only the rack's and the
// status board's picture of the card.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clock/auto_out.h"
#include "clock/punch.h"
#include "clock/rack.h"
#include "clock/rack_watch.h"
#include "clock/startup.h"
#include "messages/notify_settings.h"
#include "store/card.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/neighbour_cards.h"
#include "store/prompter.h"
#include "store/settings.h"
#include "timecalc/totals.h"

namespace qvl {

// The questions of opening a card and of a punch that need more than Yes
// or No; the window layer answers them with its windows, tests from a
// script. Yes/No questions and notices go through the `Prompter`.
class ClockQuestions {
public:
    virtual ~ClockQuestions() = default;
    // The employee in `slot` proves who they are (the PIN window).
    virtual bool provePin(int slot) = 0;
    // The carry-over question: 6 Yes, 1 Cancel, anything else No.
    virtual int askCarryOver(const Notice& question) = 0;
    // The clock rounding prompt (direction 0 clock-in, 1 clock-out; the
    // card's rounding): 0 cancel, 1 exact, 2 rounded.
    virtual int askRounding(int direction, int clockRounding) = 0;
};

// The employee's punch status fields.
struct SavedStatus {
    std::string code, time, date, text;
};

// The card open on this station.
struct OpenCard {
    std::string path;
    Card card;
    std::optional<CardLock> lock;  // none in quick view
    int slot = 0;                  // employee slot
    int project = 0;               // shown record (0-based) or kAllProjects
    bool quickView = false;
    std::string caption;
    NeighbourCards neighbours;
    std::string statusMessage;     // kept with the open card only
    bool punched = false;          // a punch since opening: Undo and Note are offered
    bool unwritten = false;        // a change not yet on disk (a write failed)

    // What Undo returns to.
    Card atOpening;
    AutoClockRecord stamps;
    AutoClockRecord stampsAtOpening;
    SavedStatus status;  // the employee's punch status as this opening left it
    SavedStatus statusAtOpening;
    std::array<std::string, 12> queue;  // notification lines of this opening
};

// The writes of a punch, in their order.
enum class SessionWrite { Card, Stamp, Status };

// The rack buttons: personalised racks in use, the page shown, the rack.
struct RackButtonsState {
    bool personalInUse = false;
    int page = 0;
    int rack = 0;
};

class ClockSession {
public:
    ClockSession(const ProgramFolder& folder, StationState& state, EmployeeStore& employees, SettingsStore& store,
                 const Clock& clock, Prompter& prompter, ClockQuestions& questions);

    // ---- The rack
    // Refills the ten card places from a rack position.
    void fillRack(int position);
    void refillRack() { fillRack(position_); }
    // Whether another station (or this one) has changed what the rack was
    // filled from: a punch, a new or closed card, a message, the employee
    // list. Reads no card; see RackWatch.
    bool rackOutOfDate() const { return employees_.changedOnDisk() || watch_.changed(); }
    // One round of the live rack: when it is out of date, reloads the
    // employee list if its file changed and refills the rack where it
    // stands. True when it refilled.
    bool followOtherStations();
    // How many files and folders a round stamps, the employee file included.
    size_t rackFilesWatched() const { return watch_.watched() + 1; }
    void chooseRack(int rack);
    void choosePage(int page);
    const std::vector<CardPlace>& places() const { return places_; }
    int rackPosition() const { return position_; }
    int rackListSize() const { return static_cast<int>(list_.size()); }
    RackButtonsState rackButtons() const { return buttons_; }
    // Find your card: the place to mark once the rack shows it; nothing
    // when the employee has no card for today on the rack (the rack returns
    // to where it was; the caller offers the missing-card panel).
    std::optional<int> findYourCard(int employeeSlot);

    // ---- Opening and closing
    // Opens a place's card for punching after the PIN; true when open.
    bool openCard(int place);
    // A look at a place's card without the PIN and without the lock.
    bool quickView(int place);
    // Whether the idle-card timer runs for the open card: always in quick
    // view, else when the program defaults ask for the automatic close.
    bool idleCloseWanted() const;
    // The ribbon's Save: every change is on disk already, so it writes again
    // only what could not be written before, files the notification lines
    // and closes. False when the card could not be written (it stays open;
    // the user was told).
    [[nodiscard]] bool save();
    // Closes without writing (quick view, or the rack is shown again).
    void close();
    // The idle close: saved like Save, then the notice that says so.
    void idleClose();

    const OpenCard* open() const { return open_ ? &*open_ : nullptr; }
    Card* card() { return open_ ? &open_->card : nullptr; }
    bool canPunch() const { return open_ && !open_->quickView; }
    bool undoOffered() const { return canPunch() && open_->punched; }
    void setProject(int project);

    // ---- What the employee does to the open card
    // An IN, OUT or break punch; true when it was written.
    bool punch(PunchKind kind, bool breakPunch);
    // Undo all changes since opening (after the question); true when done.
    bool undo();
    // Today's miles of the shown project, when they can be entered.
    std::optional<int> milesToday() const;
    bool setMiles(int miles);
    void setStatusMessage(const std::string& text);
    bool setCardNote(const std::string& text);
    // The card was changed in place by the card display (its note panel).
    bool cardEdited();

    // ---- Timers
    // The automatic clock-out; true when the rack should be refilled.
    bool autoOut();
    // The e-mail notification settings as last read (at start and whenever
    // lines are filed); the main tick's shift notifications use them too.
    NotificationSettings& notificationSettings() { return notify_; }

    // Told after each write of a punch, for the tests that stop a station
    // between two writes.
    void setWriteObserver(std::function<void(SessionWrite)> observer) { writeObserver_ = std::move(observer); }

private:
    bool persist(const Card* before);
    void written(SessionWrite what);
    bool writeCardOrRevert(const Card* before);
    void fileNotifyLines(const std::vector<std::string>& lines, int slot);
    bool finishSession();
    RackRequest rackRequest() const;
    bool yesterdayHasEntries(const CardRecord& rec, int day) const;
    void showOpened(OpenCard card);

    const ProgramFolder folder_;  // a copy: two paths, and no reference to outlive
    StationState& state_;
    EmployeeStore& employees_;
    SettingsStore& store_;
    const Clock& clock_;
    Prompter& prompter_;
    ClockQuestions& questions_;

    std::vector<RackEntry> list_;
    std::vector<CardPlace> places_;
    RackWatch watch_;  // what places_ were filled from
    int position_ = 0;
    std::optional<int> personalRack_;
    RackButtonsState buttons_;
    std::optional<OpenCard> open_;
    NotificationSettings notify_;
    std::function<void(SessionWrite)> writeObserver_;
};

namespace session_text {
inline constexpr const char* NoCardTitle = "Time Card Missing";
extern const char* const NoCard;
inline constexpr const char* NotFound = "Your time card could not be found on this rack.\n\nPlease contact management.";
inline constexpr const char* NotSavedTitle = "Time Card Not Saved";
// The card could not be written: nothing of the punch or change is kept.
std::string notSaved(int error);
inline constexpr const char* PartlySavedTitle = "Time Card Saved";
// The card was written but the employee file or the clock-in table, or
// the notification list, was not.
std::string partlySaved(const std::string& what, int error);
}  // namespace session_text

}  // namespace qvl

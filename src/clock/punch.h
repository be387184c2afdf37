// Punches on an open card: which slot an IN, OUT or break takes, the
// questions before it (carry-over, sequence, clock-in hours), and writing
// it with the employee's status, the clock-in stamp and the notification
// line. All of it works on the card in memory; the clock session writes it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "clock/auto_out.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/prompter.h"
#include "store/settings.h"
#include "timecalc/rounding.h"

namespace qvl {

// The card day (0..6) of `today`: the day whose date is today, else the day
// whose weekday is today's; -1 when none.
int todayColumn(const Card& card, const Date& today, const DateFormats& f);

// Position p (0..11) of a day's slots in their order: line p / 4, k p % 4.
constexpr int daySlot(int day, int position) { return (position / 4) * 28 + day * 4 + position % 4; }

// The slot an IN or OUT takes on `day`: the first empty slot of its kind
// after the last filled slot of the other kind; -1 when the day is full.
int chooseSlot(const CardRecord& rec, int day, PunchKind kind);

// Whether the carry-over question is due for a punch into `slot`: the
// previous slot of the day holds a carried entry, or it is empty (or the
// day's first) while yesterday has entries and the punch is an OUT or the
// day's first IN.
bool carryCandidate(const CardRecord& rec, int day, int slot, bool yesterdayHasEntries);
// The previous slot of the day's order holds no time.
bool sequenceWarningDue(const CardRecord& rec, int day, int slot);

// Clock-in hours of an employee ("9" in `AccessLimited`): nothing when the
// present time is allowed, else the refusal.
std::optional<Notice> clockInWindowRefusal(const EmployeeRecord& r, const DateTime& now);

struct PunchStatusText {
    std::string code, time, date, project;
};

// One punch to write.
struct Punch {
    PunchKind kind = PunchKind::In;
    bool breakPunch = false;
    bool carried = false;
};

using NotifyQueue = std::array<std::string, 12>;

// Writes the punch into slot `cardSlot` of `rec` (the record of the card
// at `cardPath`) at `time` (already rounded), stamps the clock-in table
// record with the present time `now`, queues the notification line in the
// first empty queue entry, and returns the employee's new punch status.
PunchStatusText PrintTimeOnCard(CardRecord& rec, const std::string& cardPath, AutoClockRecord& stamps,
                                NotifyQueue& queue, const EmployeeRecord& employee, int cardSlot, const Punch& p,
                                const DateTime& time, const DateTime& now, const Settings& settings);

// The notification line of a punch.
std::string notifyLine(const EmployeeRecord& r, const Punch& p, const DateTime& time, const std::string& project);

namespace punch_text {
inline constexpr const char* AllProjectsTitle = "Function Not Available";
inline constexpr const char* AllProjects =
    "You can not clock IN or OUT while viewing totals for all projects.      \n\n"
    "Please select the PROJECT you wish to Clock-In or Clock-Out on.";
inline constexpr const char* CarryTitle = "Carry Time Over To Yesterday";
extern const char* const Carry;
std::string sequenceTitle(bool inSlot);
std::string sequenceText(bool inSlot);
inline constexpr const char* AccessTitle = "Access Not Allowed";
inline constexpr const char* UndoTitle = "Undo Time Card Changes";
inline constexpr const char* Undo = "Are you sure you want to UNDO all changes made to this card ?";
inline constexpr const char* BreakStart = "Start Your Break";
inline constexpr const char* BreakEnd = "End Your Break";
}  // namespace punch_text

}  // namespace qvl

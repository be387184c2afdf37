// Shift notifications: the notification list "NotifyList.txt" that punches
// add to, and the day's schedule at which the sending station mails the
// list to management.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/role.h"
#include "messages/notify_settings.h"
#include "store/datetime.h"
#include "store/program_folder.h"

namespace qvl {

inline constexpr size_t kNotifyListRecordLength = 286;

// Appends one record for every line that is not blank to the notification
// list (and creates the folder "SNF" when it is missing). Returns 0 or an
// errno.
[[nodiscard]] int appendNotifyLines(const ProgramFolder& folder, const std::vector<std::string>& lines);
// The lines of the notification list that are not blank, in order.
std::vector<std::string> readNotifyLines(const ProgramFolder& folder);

// The interval of an interval text in minutes: its first two characters
// are the count, "Minutes" or "Hours" the unit; 0 when neither.
int notifyIntervalMinutes(std::string_view text);
// An hour text ("08 ", " 08") and "am"/"pm" as minutes after midnight.
std::optional<int> notifyHourMinutes(std::string_view hour, std::string_view ampm);

// The times still to come today: the start when not yet past, every
// interval after it while before the end and not yet past, then always the
// end. Blank hours are the settings screen's 08 am and 05 pm.
std::vector<DateTime> buildNotifySchedule(const NotificationSettings& s, const DateTime& now);

// True when this station sends: "Server" on the host/server, or this
// computer's name on a workstation (either without regard to case).
bool isSendingStation(const NotificationSettings& s, Role role, std::string_view computer);

// Today's schedule, kept by the clock window between ticks. It is built
// once a day, and again when the interval or the hours change.
struct NotifySchedule {
    std::optional<Date> day;
    std::string basis;  // the interval and hours it was built from
    std::vector<DateTime> times;
};

// Sends the collected lines (none when nothing happened); true when the
// message went out.
using NotificationSender = std::function<bool(const std::vector<std::string>& lines)>;

struct NotifyRun {
    bool due = false;        // a scheduled time was reached and taken off
    bool sendingStation = false;
    std::vector<std::string> lines;  // what was handed to the sender
    bool sent = false;
    bool consumed = false;   // the sent lines were taken off the list
};

// The first half of a run: takes a due scheduled time off `schedule` and
// says whether this station sends (`due`, `sendingStation`); nothing is
// read or sent. A clock window that sends off its own thread calls this on
// every tick and hands a due send to sendNotifyList.
NotifyRun takeDueNotification(const ProgramFolder& folder, const NotificationSettings& settings,
                              NotifySchedule& schedule, const DateTime& now, Role role);

// The second half: hands the list's lines to `send` and, only when they
// went out, takes them off the list (lines added meanwhile stay). Also
// used to send the list at once (qvl notify send-now).
NotifyRun sendNotifyList(const ProgramFolder& folder, const NotificationSender& send);

// One run of the shift notifications at `now`. When a scheduled time is
// due and this is the sending station, the list's lines go to `send`.
// Only lines that went out leave the list: when the sender fails the list
// stays as it was, and lines added while the message was being sent stay
// for the next time.
NotifyRun TimeToNotify(const ProgramFolder& folder, const NotificationSettings& settings, NotifySchedule& schedule,
                       const DateTime& now, Role role, const NotificationSender& send);

}  // namespace qvl

// Employee alerts to management ("AlertMessages.txt": 200 records of 147
// bytes, newest first) and this computer's alert switches.
//
// Every change of the list re-reads and rewrites it whole while holding a
// lock on "AlertMessages.lock" beside it, so stations sending at the same
// moment take turns and no alert is lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl {

inline constexpr size_t kAlertRecordLength = 147;
inline constexpr int kAlertRecords = 200;
inline constexpr size_t kAlertNameWidth = 35;
inline constexpr size_t kAlertTextWidth = 80;
inline constexpr size_t kAlertMessageMax = 50;  // characters an employee types

// Employee alerts waiting: records of "AlertMessages.txt" whose first field
// is not blank.
int countEmployeeAlerts(const ProgramFolder& folder);
std::string alertCaption(int count);  // "         (3) Employee Alerts"

// Puts an alert at the top of the alert list: the list moves down one
// record (the 200th is dropped) and record 1 takes the mailbox name and the
// text. Returns the number of alerts now waiting, or nothing when the file
// could not be written.
[[nodiscard]] std::optional<int> pushEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                                   const std::string& text);
// An employee's typed alert (stored bytes, see storedFromTyped): the date,
// the time and at most 50 characters of the message.
[[nodiscard]] std::optional<int> sendEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& message, const DateTime& now, const DateFormats& f);
inline constexpr const char* kAlertSentText = "An alert has been sent to management.";
inline constexpr const char* kAlertSentTitle = "Alert Sent";

// ---- The alert view ----------------------------------------------------------

struct Alert {
    std::string name;  // sender's mailbox name
    std::string text;  // date, time and message
    bool operator==(const Alert&) const = default;
};

// The alerts waiting, newest first (blank records left out).
std::vector<Alert> readEmployeeAlerts(const ProgramFolder& folder);
// A line of the view: tab, name, "  -", tab, text; and back.
std::string alertLine(const Alert& a);
Alert alertFromLine(std::string_view line);
// The lines a search selects: every line holding `typed` without regard to
// case; none for fewer than 3 characters.
std::vector<size_t> searchAlertLines(const std::vector<std::string>& lines, std::string_view typed);

// Removes these alerts from the list (each once, matched by name and text
// in the list as it is now, so an alert sent since the view was filled
// stays). Returns the number of alerts left, or nothing when the file
// could not be written.
[[nodiscard]] std::optional<int> deleteEmployeeAlerts(const ProgramFolder& folder, const std::vector<Alert>& alerts);

inline constexpr const char* kAlertViewNewestFirst = "Alerts are shown newest to oldest.";
inline constexpr const char* kAlertViewMaximum =
    "A maximum of 200 alerts can be stored. Once maximum is exceeded, older alerts are deleted to make room for new "
    "ones.";
inline constexpr const char* kAlertDeleteQuestion = "Are you sure you want to delete selected alerts ?";
inline constexpr const char* kAlertDeleteTitle = "Delete Selected Alerts";

// ---- Alert switches ---------------------------------------------------------

inline constexpr int kAlertSwitches = 6;
// "QVLAlert" + n + ".inf" in the computer folder: alert n switched off here.
std::string alertSwitchFile(const ProgramFolder& folder, int n);
bool alertSwitchedOff(const ProgramFolder& folder, int n);
// Switches alert n off (creates the flag file) or on (deletes it, errors
// ignored). Returns 0 or the errno of creating the flag file.
[[nodiscard]] int setAlertSwitchedOff(const ProgramFolder& folder, int n, bool off);

}  // namespace qvl

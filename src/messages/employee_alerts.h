// Employee alerts to management ("AlertMessages.txt").
#pragma once

#include <optional>
#include <string>

#include "store/datetime.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl {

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
// An employee's typed alert: the date, the time and the message.
[[nodiscard]] std::optional<int> sendEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& message, const DateTime& now, const DateFormats& f);

}  // namespace qvl

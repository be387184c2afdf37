#include "messages/employee_alerts.h"

#include <cerrno>

#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

int countEmployeeAlerts(const ProgramFolder& folder) {
    const auto bytes = readWholeFile(folder.path(names::Alerts), kMaxGrowingFileBytes);
    if (!bytes) return 0;
    int count = 0;
    for (size_t n = 0; n < 200 && (n + 1) * 147 <= bytes->size(); ++n)
        if (!trim(bytes->substr(n * 147, 35)).empty()) ++count;
    return count;
}

std::optional<int> pushEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& text) {
    constexpr size_t kRecord = 147;
    auto read = readWholeFile(folder.path(names::Alerts), kMaxGrowingFileBytes);
    // A list far larger than any list is damaged: left for a look, not replaced.
    if (!read && errno == EFBIG) return std::nullopt;
    std::string file = read.value_or("");
    file.resize(200 * kRecord, ' ');
    std::string first(kRecord, ' ');
    putText(first, 0, 35, mailboxName);
    putText(first, 35, 80, text);
    file = first + file.substr(0, 199 * kRecord);
    if (writeFileAtomic(folder.path(names::Alerts), file) != 0) return std::nullopt;
    return countEmployeeAlerts(folder);
}

std::optional<int> sendEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& message, const DateTime& now, const DateFormats& f) {
    return pushEmployeeAlert(
        folder, mailboxName,
        formatDate(now.date, f.numeric) + "   " + formatDateTime(now, "hh:mm am/pm") + "   " + message.substr(0, 50));
}

std::vector<Alert> readEmployeeAlerts(const ProgramFolder&) { return {}; }
std::string alertLine(const Alert& a) { return "\t" + a.name + "  -\t" + a.text; }
Alert alertFromLine(std::string_view) { return {}; }
std::vector<size_t> searchAlertLines(const std::vector<std::string>&, std::string_view) { return {}; }
std::optional<int> deleteEmployeeAlerts(const ProgramFolder&, const std::vector<Alert>&) { return std::nullopt; }
std::string alertSwitchFile(const ProgramFolder& folder, int n) {
    return folder.computerFile("QVLAlert" + std::to_string(n) + ".inf");
}
bool alertSwitchedOff(const ProgramFolder&, int) { return false; }
int setAlertSwitchedOff(const ProgramFolder&, int, bool) { return 0; }

std::string alertCaption(int count) { return "         (" + std::to_string(count) + ") Employee Alerts"; }

}  // namespace qvl

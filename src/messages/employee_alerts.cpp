/*
 * Keeps the employee alert list as one fixed block of 200 records, each a 35-byte name field, an
 * 80-byte text field and blank padding, and reads, counts, pushes and deletes records in it. Each
 * change takes a TurnLock on the lock file, re-reads the list through readList, builds the whole
 * new list in memory, writes it atomically and returns countIn of what was written. The view side
 * turns alerts into tab-separated lines and back, and selects lines by a typed search. Flag files
 * in the computer folder switch single alerts off on one computer.
 */
#include "messages/employee_alerts.h"

#include <algorithm>
#include <cerrno>

#include "store/files.h"
#include "store/format.h"
#include "store/text.h"
#include "store/turn_lock.h"

namespace qvl {

namespace {

// 200 records of 147 bytes make 29400 bytes, the size that every rewritten list is padded or cut
// to.
constexpr size_t kListBytes = kAlertRecords * kAlertRecordLength;

std::string lockPath(const ProgramFolder& folder) { return folder.path("AlertMessages.lock"); }

// The list as 200 records (missing ones blank); nothing when the file is
// damaged (far larger than any list), which is left for a look.
std::optional<std::string> readList(const ProgramFolder& folder) {
    auto read = readWholeFile(folder.path(names::Alerts), kMaxGrowingFileBytes);
    // Only a read that fails with EFBIG (a file over the size limit) refuses the change; a missing
    // or otherwise unreadable file counts as an empty list.
    if (!read && errno == EFBIG) return std::nullopt;
    std::string file = read.value_or("");
    // Pads a short or empty file with blank records and cuts a longer one to exactly 200 records,
    // so later substr calls always find whole records.
    file.resize(kListBytes, ' ');
    return file;
}

std::string record(const Alert& a) {
    // The 32 bytes after the name and text fields (147 - 35 - 80) stay blank.
    std::string r(kAlertRecordLength, ' ');
    putText(r, 0, kAlertNameWidth, a.name);
    putText(r, kAlertNameWidth, kAlertTextWidth, a.text);
    return r;
}

// The caller must make sure record n lies inside `list`. The name is trimmed on both sides and the
// text only on the right, so the text keeps its leading spaces.
Alert alertAt(std::string_view list, size_t n) {
    const std::string_view r = list.substr(n * kAlertRecordLength, kAlertRecordLength);
    return {trim(getText(r, 0, kAlertNameWidth)), trimRight(getText(r, kAlertNameWidth, kAlertTextWidth))};
}

// Counts only whole records whose name field is not blank, so a trailing partial record and blank
// gaps are not counted.
int countIn(std::string_view list) {
    int count = 0;
    for (size_t n = 0; n < kAlertRecords && (n + 1) * kAlertRecordLength <= list.size(); ++n)
        if (!trim(list.substr(n * kAlertRecordLength, kAlertNameWidth)).empty()) ++count;
    return count;
}

}  // namespace

int countEmployeeAlerts(const ProgramFolder& folder) {
    // Reads without the lock. A file that is missing or cannot be read counts as 0 alerts.
    const auto bytes = readWholeFile(folder.path(names::Alerts), kMaxGrowingFileBytes);
    return bytes ? countIn(*bytes) : 0;
}

std::optional<int> pushEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& text) {
    // The lock is held until the function returns, so it covers both the read and the write.
    const TurnLock turn(lockPath(folder));
    auto file = readList(folder);
    if (!file) return std::nullopt;
    // The new record comes first and is followed by the first 199 old records, so record 200 is
    // dropped and the list stays 29400 bytes.
    const std::string list = record({mailboxName, text}) + file->substr(0, (kAlertRecords - 1) * kAlertRecordLength);
    if (writeFileAtomic(folder.path(names::Alerts), list) != 0) return std::nullopt;
    return countIn(list);
}

std::optional<int> sendEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& message, const DateTime& now, const DateFormats& f) {
    // The text is built as date, three spaces, time, three spaces, then the first 50 characters of
    // the message; a shorter message is taken whole.
    return pushEmployeeAlert(folder, mailboxName,
                             formatDate(now.date, f.numeric) + "   " + formatDateTime(now, "hh:mm am/pm") + "   " +
                                 message.substr(0, kAlertMessageMax));
}

std::string alertCaption(int count) { return "         (" + std::to_string(count) + ") Employee Alerts"; }

// ---- The alert view ----------------------------------------------------------

std::vector<Alert> readEmployeeAlerts(const ProgramFolder& folder) {
    std::vector<Alert> alerts;
    const auto bytes = readWholeFile(folder.path(names::Alerts), kMaxGrowingFileBytes);
    // A missing or oversized file gives an empty view. Blank records are skipped, so gaps never
    // show.
    if (!bytes) return alerts;
    for (size_t n = 0; n < kAlertRecords && (n + 1) * kAlertRecordLength <= bytes->size(); ++n) {
        Alert a = alertAt(*bytes, n);
        if (!a.name.empty()) alerts.push_back(std::move(a));
    }
    return alerts;
}

// For example, name "Ann" with text "x" gives "\tAnn  -\tx".
std::string alertLine(const Alert& a) { return "\t" + a.name + "  -\t" + a.text; }

Alert alertFromLine(std::string_view line) {
    const size_t first = line.find('\t');
    // A line without a tab is taken as a bare name with no text.
    if (first == std::string_view::npos) return {trim(line), ""};
    const size_t dash = line.find("  -", first + 1);
    const size_t second = line.find('\t', first + 1);
    // The name ends at whichever comes first after the first tab, "  -" or the second tab. In
    // "\tAnn  -\tx" the first tab is at 0, the dash at 4 and the second tab at 7, so the name is
    // the 3 bytes "Ann" and the text is "x".
    const size_t nameEnd = std::min(dash, second);
    Alert a;
    a.name = trim(line.substr(first + 1, nameEnd == std::string_view::npos ? std::string_view::npos : nameEnd - first - 1));
    if (second != std::string_view::npos) a.text = std::string(line.substr(second + 1));
    return a;
}

std::vector<size_t> searchAlertLines(const std::vector<std::string>& lines, std::string_view typed) {
    std::vector<size_t> found;
    // Fewer than 3 typed characters, including none, select nothing.
    if (typed.size() < 3) return found;
    for (size_t i = 0; i < lines.size(); ++i)
        if (icontains(lines[i], typed)) found.push_back(i);
    return found;
}

std::optional<int> deleteEmployeeAlerts(const ProgramFolder& folder, const std::vector<Alert>& alerts) {
    const TurnLock turn(lockPath(folder));
    auto file = readList(folder);
    if (!file) return std::nullopt;
    // Works on a copy so that each selected alert removes one record only. When the list holds two
    // equal alerts and one is selected, the newer (earlier) record goes.
    std::vector<Alert> remove = alerts;
    std::string list;
    // The loop can cover all 200 records because readList padded the file. The kept records are
    // packed to the top in their old order, which removes blank gaps.
    for (size_t n = 0; n < kAlertRecords; ++n) {
        const Alert a = alertAt(*file, n);
        if (a.name.empty()) continue;
        const auto hit = std::find(remove.begin(), remove.end(), a);
        if (hit != remove.end()) {
            remove.erase(hit);
            continue;
        }
        list += record(a);
    }
    // Fills the freed space with blank records so the file keeps its fixed size.
    list.resize(kListBytes, ' ');
    if (writeFileAtomic(folder.path(names::Alerts), list) != 0) return std::nullopt;
    return countIn(list);
}

// ---- Alert switches ---------------------------------------------------------

std::string alertSwitchFile(const ProgramFolder& folder, int n) {
    // Alert 3, for example, uses "QVLAlert3.inf". The number is not range-checked here.
    return folder.computerFile("QVLAlert" + std::to_string(n) + ".inf");
}

// Only the existence of the file matters; its contents are never read.
bool alertSwitchedOff(const ProgramFolder& folder, int n) { return fileExists(alertSwitchFile(folder, n)); }

int setAlertSwitchedOff(const ProgramFolder& folder, int n, bool off) {
    const std::string path = alertSwitchFile(folder, n);
    if (!off) {
        (void)removeFile(path);  // errors while switching back on are ignored: the flag stays as found
        return 0;
    }
    // The result of creating the folder is not checked; if the folder is missing, the write below
    // fails and its errno is returned.
    folder.ensureComputerFolder();
    // A flag that already exists is left as it is and counts as success.
    if (fileExists(path)) return 0;
    return writeFileAtomic(path, "");
}

}  // namespace qvl

#include "cli/check.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "cards/card_check.h"
#include "cards/punch_doubts.h"
#include "cards/card_folder_check.h"
#include "cards/card_swap.h"
#include "clock/auto_out.h"
#include "clock/punch_reconcile.h"
#include "store/auto_clock_table.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/employee_rules.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/format.h"
#include "store/record_fields.h"
#include "store/stale_temp.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

// Record files of the program folder: name pattern, record length, and
// whether the file is exactly one record (else any whole number of them).
struct RecordFileRule {
    const char* pattern;
    size_t length;
    bool single;
};

const RecordFileRule kRecordFiles[] = {
    {names::EmployeeFile, kEmployeeRecordLength, false},
    {names::PastEmployeeFile, kEmployeeRecordLength, false},
    {names::EmployeeBackup, kEmployeeRecordLength, false},
    {"*  EDB.dat", kEmployeeRecordLength, false},
    {"*  IADB.dat", kEmployeeRecordLength, false},
    {names::EmployeeIndex, kEmployeeIndexLength, true},
    {names::AutoClockOut, 447, false},
    {names::NotifyList, 286, false},
    {names::Bulletins, 286, false},
    {names::Alerts, 147, false},
    {names::Labels, 2160, true},
    {names::ProgramDefaults, 123, true},
    {names::NtsBroadcast, 160, true},
    {names::NepaBroadcast, 160, true},
    {names::DateBroadcast, 160, true},
    {names::Projects, 3838, true},
    {names::CardCreation, 1142, true},
    {names::PayRateDefaults, 559, true},
    {names::MailSettings, 4375, true},
    {names::Security, 1938, true},
    {"UIHELP.HLP", 1938, true},
    {"SCREEN.BMP", 1938, true},
    {names::Workstations, 1938, false},
};

// A workstation's own copy of the security settings: "8LVQ/" + computer + ".bmp".
constexpr size_t kSecurityLength = 1938;

class Checker {
public:
    Checker(const ProgramFolder& folder, const Settings& settings, const DateTime& now)
        : folder_(folder), settings_(settings), f_(settings.dates), now_(now) {}

    CheckReport run() {
        checkRecordFiles();
        checkEmployees();
        checkStamps();
        checkPunches();
        checkCardTree(names::Cards);
        checkCardTree(names::CardArchive);
        checkMailboxes();
        checkTemporaries();
        checkLocks();
        return std::move(report_);
    }

private:
    const ProgramFolder& folder_;
    const Settings& settings_;
    const DateFormats& f_;
    DateTime now_;
    CheckReport report_;

    void problem(const std::string& file, const std::string& what) { report_.problems.push_back(file + ": " + what); }

    // A file this user may not read: what reads it would take it for missing
    // or empty.
    void checkReadable(const std::string& path, const std::string& rel) {
        if (::access(path.c_str(), R_OK) == 0 || errno != EACCES) return;
        problem(rel, "the current user cannot read it; give the stations' users one group that owns the program "
                     "folder (see README, \"Starting a real business folder\")");
    }

    // A data file another station's user replaced with modes that shut
    // this user out: every save of this user's stations would fail on it.
    void checkWritable(const std::string& path, const std::string& rel) {
        if (::access(path.c_str(), W_OK) == 0 || errno != EACCES) return;
        problem(rel, "the current user cannot write it, so this user's stations cannot save it; give the stations' "
                     "users one group that owns the program folder (see README, \"Starting a real business folder\")");
    }

    // Which file lock works in the folder; with none, the clock opens no
    // card here, which is a problem to mend in the way the folder is mounted.
    void checkLocks() {
        const LockProbe probe = probeLocks(folder_.root());
        if (probe.probeFileError != 0) {
            report_.locks = fmt::format("not tested ({})", std::strerror(probe.probeFileError));
            return;
        }
        report_.locks = lockMethodName(probe.method);
        if (probe.method == LockMethod::None)
            problem(".", "no file lock works in this folder, so the clock opens no card; mount a CIFS share without "
                         "\"nobrl\" and an NFS share with version 4 (see README, \"Locks on a shared folder\")");
    }

    // Checks the length of a record file; true when it is right. A link
    // or anything but a regular file is refused, as every read refuses it.
    bool checkLength(const std::string& rel, size_t length, bool single) {
        ++report_.filesChecked;
        if (const int refusal = refusedFileError(folder_.root() + rel)) {
            report_.problems.push_back(refusedFileText(escapedName(rel), refusal));
            return false;
        }
        const auto size = fileSize(folder_.root() + rel);
        if (!size) {
            problem(rel, "cannot be read");
            return false;
        }
        const auto n = static_cast<size_t>(*size);
        if (single && n != length) {
            problem(rel, fmt::format("is {} bytes long; it must be one record of {} bytes", n, length));
            return false;
        }
        if (!single && n % length != 0) {
            problem(rel, fmt::format("is {} bytes long, not a whole number of {}-byte records", n, length));
            return false;
        }
        return true;
    }

    void checkRecordFiles() {
        // Every entry as it stands: a link (even one leading nowhere), a
        // folder or a FIFO under a data file's name is a finding too.
        for (const FolderEntry& e : entriesOf(folder_.root()))
            for (const RecordFileRule& rule : kRecordFiles)
                if (wildcardMatch(rule.pattern, e.name)) {
                    if (checkLength(e.name, rule.length, rule.single) || e.kind == EntryKind::File) {
                        checkReadable(folder_.root() + e.name, e.name);
                        checkWritable(folder_.root() + e.name, e.name);
                    }
                    break;
                }
        const std::string computers = std::string(names::ComputerRoot) + "/";
        for (const FolderEntry& e : entriesOf(resolveCase(folder_.path(names::ComputerRoot))))
            if (endsWithNoCase(e.name, ".bmp")) checkLength(computers + e.name, kSecurityLength, true);
    }

    // Reported only: the next start of the clock removes them.
    void checkTemporaries() {
        for (const std::string& rel : findStaleTemporaries(folder_))
            problem(escapedName(rel), parseLockProbeName(rel)
                                          ? "lock probe file left by a start that did not finish; the next start removes it"
                                          : "temporary file left by a save that did not finish; the next start removes it");
    }

    void checkEmployees() {
        const std::string fileRel = names::EmployeeFile;
        std::set<int> inUse;
        const auto bytes = readWholeFile(folder_.path(fileRel), kEmployeeFileBytes);
        if (!bytes && isRefusedFileError(errno)) return;  // named with the record files
        if (!bytes && errno == EFBIG)
            problem(fileRel, fmt::format("damaged: larger than {} slots of {} bytes; rebuild it from a daily copy",
                                         kEmployeeSlots, kEmployeeRecordLength));
        if (bytes) {
            for (const std::string& what : employeeFileProblems(*bytes)) problem(fileRel, what);
            const size_t count = std::min<size_t>(bytes->size() / kEmployeeRecordLength, kEmployeeSlots);
            for (size_t i = 0; i < count; ++i)
                if (getI16(*bytes, i * kEmployeeRecordLength) == -1) inUse.insert(static_cast<int>(i + 1));
        }
        const std::string indexRel = names::EmployeeIndex;
        const auto index = readWholeFile(folder_.path(indexRel));
        if (!index || index->size() != kEmployeeIndexLength) return;  // missing is normal; a bad length is reported
        for (int n = 1; n <= kEmployeeSlots; ++n) {
            const int16_t flag = getI16(*index, static_cast<size_t>(n) * 2);
            if (flag != 0 && flag != 1)
                problem(indexRel, fmt::format("slot {}: flag is {}, neither 1 (in use) nor 0 (free)", n, flag));
            else if (flag == 1 && !inUse.count(n))
                problem(indexRel, fmt::format("slot {} is marked in use but is free in {}; qvl check --repair "
                                              "clears the flag",
                                              n, fileRel));
            else if (flag == 0 && inUse.count(n))
                problem(indexRel, fmt::format("slot {} is in use in {} but marked free; qvl check --repair sets the "
                                              "flag (every station's start does too)",
                                              n, fileRel));
        }
    }

    // Clock-in stamps whose card is gone: the automatic clock-out keeps such
    // a stamp (it never clears one without writing the card), so it waits
    // until someone restores the card or clears the stamp.
    void checkStamps() {
        const std::string rel = names::AutoClockOut;
        if (!fileExists(folder_.path(rel))) return;
        const AutoClockTable table = readAutoClockTable(folder_);
        for (int slot = 1; slot <= kEmployeeSlots; ++slot) {
            const AutoClockRecord& r = table[static_cast<size_t>(slot)];
            // Only an IN still open is the automatic clock-out's to close; a
            // record whose last stamp is an OUT (or that holds no IN) names
            // no card it needs.
            if (r.InStamp == 0 || (r.LaterStamp != 0 && r.LaterStamp / 100000000 == 8)) continue;
            const auto card = stampedCard(folder_, r);
            if (card && fileExists(*card)) continue;
            problem(rel, fmt::format("slot {}: its clock-in stamp names the card \"{}\", {}; the automatic clock-out "
                                     "cannot close it",
                                     slot, escapedName(trim(r.CardPath)), card ? "which is missing" : "which is no card of this folder"));
        }
    }

    // A punch stopped between its writes leaves the card ahead of the
    // employee's status and clock-in stamp; the card is the record of truth.
    void checkPunches() {
        SilentPrompter quiet;
        EmployeeStore employees(folder_, quiet);
        employees.LoadEmployeeList(LoadMode::Full);  // reads only
        const AutoClockTable stamps = readAutoClockTable(folder_);
        // A damaged table is named with the record files; its stamps say nothing.
        const auto stampsSize = fileSize(folder_.path(names::AutoClockOut));
        const bool stampsWhole = !stampsSize || *stampsSize % static_cast<int64_t>(kAutoClockRecordLength) == 0;
        for (int n = 1; n <= kEmployeeSlots; ++n) {
            const EmployeeRecord& emp = employees.slots[static_cast<size_t>(n)];
            if (!emp.inUse()) continue;
            const std::string cards = cardFolderName(emp);
            if (entryKindOf(folder_.path(cards)) != EntryKind::Folder) continue;
            const auto current = findCurrentCard(folder_.path(cards), now_.date, f_, false);
            if (!current) continue;
            const std::string card = cards + current->path.substr(current->path.find_last_of('/'));
            if (const auto status = statusBehindCard(emp, current->card, now_, settings_))
                problem(names::EmployeeFile,
                        fmt::format("slot {}: the status \"{} {} {}\" is behind the card {}, whose latest entry "
                                    "today makes it \"{} {}\"; qvl check --repair sets it from the card",
                                    n, trim(emp.StatusCode), trim(emp.StatusTime), trim(emp.StatusDate),
                                    escapedName(card), status->code, status->time));
            if (stampsWhole && clockInStampMissing(emp, current->card, stamps[static_cast<size_t>(n)], now_, settings_))
                problem(names::AutoClockOut,
                        fmt::format("slot {}: no clock-in stamp for the IN that ends today on {}, so the automatic "
                                    "clock-out would never close it; qvl check --repair stamps it",
                                    n, escapedName(card)));
        }
    }

    // Folders of the program folder are refused when they are links, as
    // data files are: what is written into them would leave the folder.
    bool checkFolderEntry(const std::string& rel, EntryKind kind) {
        if (kind == EntryKind::Link || kind == EntryKind::File || kind == EntryKind::Other) {
            report_.problems.push_back(refusedFolderText(escapedName(rel), kind == EntryKind::Link ? ELOOP : ENOTDIR));
            return false;
        }
        return kind == EntryKind::Folder;
    }

    // "Messages" and each mailbox: real folders this user can read.
    void checkMailboxes() {
        const std::string top = resolveCase(folder_.path(names::Messages));
        if (!checkFolderEntry(names::Messages, entryKindOf(top))) return;
        for (const FolderEntry& e : entriesOf(top)) {
            const std::string rel = std::string(names::Messages) + "/" + e.name;
            if (!checkFolderEntry(rel, e.kind)) continue;
            if (::access((top + "/" + e.name).c_str(), R_OK | X_OK) != 0 && errno == EACCES)
                problem(escapedName(rel), "the current user cannot read this mailbox");
        }
    }

    // The card folders are checked on two threads (reading and decoding
    // cards is most of a check's work); each folder's findings go into a
    // report of its own, and the reports are joined in folder order, so
    // the output is the same as one thread's.
    void checkCardTree(const char* top) {
        const std::string topPath = resolveCase(folder_.path(top));
        if (!checkFolderEntry(top, entryKindOf(topPath))) return;
        std::vector<std::string> folders;
        for (const FolderEntry& e : entriesOf(topPath))
            if (checkFolderEntry(std::string(top) + "/" + e.name, e.kind)) folders.push_back(e.name);
        std::vector<CheckReport> reports(folders.size());
        std::atomic<size_t> nextFolder{0};
        const auto work = [&] {
            for (size_t i = nextFolder++; i < folders.size(); i = nextFolder++) {
                Checker one(folder_, settings_, now_);
                one.checkCardFolder(top, topPath, folders[i]);
                reports[i] = std::move(one.report_);
            }
        };
        std::thread helper(work);
        work();
        helper.join();
        for (CheckReport& r : reports) {
            report_.filesChecked += r.filesChecked;
            for (std::string& p : r.problems) report_.problems.push_back(std::move(p));
        }
    }

    void checkCardFolder(const char* top, const std::string& topPath, const std::string& cardFolder) {
        const std::string dir = topPath + "/" + cardFolder;
        const std::string rel = std::string(top) + "/" + cardFolder + "/";
        // Every entry but sub-folders, links and FIFOs too, so that a card
        // that is not a regular file is named (a folder named as a card too).
        std::vector<std::string> files;
        for (const FolderEntry& e : entriesOf(dir))
            if (e.kind != EntryKind::Folder || endsWithNoCase(e.name, ".crd")) files.push_back(e.name);
        std::set<std::string> cards;  // lower-case names without the extension
        for (const std::string& name : files)
            if (name.size() > 4 && iequals(name.substr(name.size() - 4), ".crd"))
                cards.insert(lower(name.substr(0, name.size() - 4)));
        for (const CardFolderFinding& finding : cardFolderFindings(dir, f_))
            report_.problems.push_back(escapedName(rel) + cardFolderFindingText(finding));
        for (const std::string& swap : unfinishedCardSwaps(dir)) report_.problems.push_back(escapedName(rel + swap));
        for (const std::string& name : files) {
            const std::string ext = name.size() > 4 ? lower(name.substr(name.size() - 4)) : std::string();
            if (ext == ".crd") {
                checkCard(dir + "/" + name, rel + name, name);
                checkReadable(dir + "/" + name, rel + name);
                checkWritable(dir + "/" + name, rel + name);
            } else if (ext == ".bak") {
                ++report_.filesChecked;
                if (!cards.count(lower(name.substr(0, name.size() - 4))))
                    problem(rel + name, "lock file with no card");
            }
        }
    }

    void checkCard(const std::string& path, const std::string& rel, const std::string& name) {
        ++report_.filesChecked;
        const std::optional<std::string> bytes = readWholeFile(path, kMaxCardBytes);
        if (!bytes) {
            const int err = errno;
            if (!parseCardFileName(name, f_))
                problem(rel, fmt::format("the name does not parse as \"start - end.Crd\" with dates in the pattern {}",
                                         f_.card));
            if (isRefusedFileError(err))
                report_.problems.push_back(refusedFileText(rel, err));
            else
                problem(rel, err == EFBIG ? "damaged: far larger than a card" : "cannot be read");
            return;
        }
        for (const std::string& what : cardFileProblems(*bytes, name, f_)) problem(rel, what);
        // Pairs that overlap are paid twice: named for the manager to mend.
        if (const CardReadResult read = cardFromBytes(*bytes); read.card)
            for (const PunchDoubt& d : overlappingPairs(*read.card, settings_)) problem(rel, punchDoubtText(d));
    }
};

}  // namespace

CheckReport checkFolder(const ProgramFolder& folder, const Settings& settings, const DateTime& now) {
    return Checker(folder, settings, now).run();
}

}  // namespace qvl::cli

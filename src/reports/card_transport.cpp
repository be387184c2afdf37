/*
 * Moves time cards between the program's card folders and a "QVL Transport" folder on a drive.
 * transportOut copies each listed card into one "<name> TSP" folder, together with its employee
 * record once per card folder. transportIn takes each sub-folder of a chosen transport folder,
 * adds an unknown employee to a free slot, and copies its cards in under a card lock after the
 * store's file checks. A problem with one entry is added to the result's skipped or notAdded list
 * and the run goes on; only failures at the top set the result's error. The notice functions turn
 * a result into the messages shown.
 */
#include "reports/card_transport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "cards/card_check.h"
#include "reports/export_name.h"
#include "store/card.h"
#include "store/employee_rules.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/text.h"

namespace qvl {

namespace t = transport_text;

// ---- Names and places ------------------------------------------------------

std::string transportRoot(const std::string& driveRoot) { return driveRoot + "/QVL Transport"; }
// listTransportFolders finds these folders by the "TSP" ending: "Week 12" becomes "Week 12 TSP".
std::string transportFolderName(const std::string& name) { return name + " TSP"; }
std::string transportFolderPath(const std::string& driveRoot, const std::string& name) {
    return transportRoot(driveRoot) + "/" + transportFolderName(name);
}

bool singlePathComponent(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The set is built with length 3 so that it holds the NUL; a plain literal would end before
    // it. Any slash, backslash or NUL in the name fails.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool transportNameUsable(std::string_view name) {
    // The name must have text after trimming, come through filterExportName unchanged, and still
    // be one path component once " TSP" is added.
    return !trim(name).empty() && filterExportName(name) == name &&
           singlePathComponent(transportFolderName(std::string(name)));
}

const char* transportSkipText(TransportSkip why) {
    switch (why) {
    case TransportSkip::Link: return "symbolic link";
    case TransportSkip::NotAFile: return "not a plain file or folder";
    case TransportSkip::UnsafeName: return "name not usable as a file name";
    case TransportSkip::HeldOpen: return "open at a station";
    case TransportSkip::WriteFailed: return "cannot be written";
    case TransportSkip::ReadFailed: return "cannot be read";
    case TransportSkip::NoFreeSlot: return "all 200 employee slots are in use";
    case TransportSkip::BadRecord: return "no whole employee record";
    case TransportSkip::NoLocks: return lock_text::NoLocksLine;
    case TransportSkip::Damaged: return "damaged";
    case TransportSkip::SharedFolder: return "its card folder is another employee's";
    }
    return "";
}

// ---- Entries, links never followed -----------------------------------------

namespace {


TransportSkip skipOf(int err) {
    // Maps a folder or write error: ELOOP to Link, ENOTDIR and EINVAL to NotAFile, any other to
    // WriteFailed, with the number kept beside it.
    if (err == ELOOP) return TransportSkip::Link;
    if (err == ENOTDIR || err == EINVAL) return TransportSkip::NotAFile;
    return TransportSkip::WriteFailed;
}

// Every kind but Link, Missing too, is reported as NotAFile.
TransportSkip skipOf(EntryKind kind) { return kind == EntryKind::Link ? TransportSkip::Link : TransportSkip::NotAFile; }

EmployeeRecord plainCopy(const EmployeeRecord& r) {
    EmployeeRecord plain = r;
    // The stored slot is left as it is; comparisons and the written file use the copy.
    if (plain.coded) codeEmployeeRecord(plain, false);
    return plain;
}

// The past employee whose cards are in `cardFolder`.
std::optional<EmployeeRecord> pastEmployeeOf(const ProgramFolder& folder, const std::string& cardFolder) {
    const auto bytes = readWholeFile(folder.path(names::PastEmployeeFile), kMaxGrowingFileBytes);
    if (!bytes) return std::nullopt;
    const std::string wanted = std::string(names::Cards) + "/" + cardFolder;
    // Records are read in whole steps of kEmployeeRecordLength, so a trailing partial record is
    // ignored. The first record whose card folder equals "Cards/<folder>" in any case is taken. A
    // missing or unreadable file gives none.
    for (size_t at = 0; at + kEmployeeRecordLength <= bytes->size(); at += kEmployeeRecordLength) {
        EmployeeRecord r = EmployeeRecord::fromBytes(std::string_view(*bytes).substr(at, kEmployeeRecordLength));
        r.coded = false;  // past records are plain
        if (icontains(r.LastName, employee_text::EndOfFile)) continue;
        if (iequals(cardFolderName(r), wanted)) return r;
    }
    return std::nullopt;
}

// The record written into a sub-folder's "Employee Name.EMP".
std::optional<EmployeeRecord> employeeOf(const ProgramFolder& folder, const EmployeeStore& employees,
                                         const ListedCard& card, const std::string& cardFolder) {
    // A slot from 1 to kEmployeeSlots reads the current table, and a free slot gives no record;
    // any other slot, such as 0, is looked up among past employees.
    if (card.slot >= 1 && card.slot <= kEmployeeSlots) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(card.slot)];
        if (r.inUse()) return plainCopy(r);
        return std::nullopt;
    }
    return pastEmployeeOf(folder, cardFolder);
}

}  // namespace

// ---- Transport out ---------------------------------------------------------

namespace {

// Writes the employee's record into the sub-folder's "Employee Name.EMP".
void writeEmployeeRecord(const EmployeeRecord& employee, const std::string& sub, const std::string& cardFolder,
                         TransportOutResult& r) {
    const std::string emp = resolveCase(sub + "/" + kTransportEmployeeFile);
    ResetFileAttributes(emp);
    // On a failed write the folder is not added to r.employees, so the next card of the same
    // folder tries the record again.
    if (const int err = writeFileAtomic(emp, employee.toBytes())) {
        r.skipped.push_back({cardFolder + "/" + kTransportEmployeeFile, skipOf(err), err});
        return;
    }
    r.employees.push_back(cardFolder);
}

void carryCardOut(const ProgramFolder& folder, const EmployeeStore& employees, const ListedCard& card,
                  TransportOutResult& r) {
    const std::string& rel = card.relativePath;
    // The search starts at index 1, so a leading slash does not split: "Smith/0101.Crd" gives
    // folder "Smith" and file "0101.Crd". A card with no slash is left out without an issue.
    const size_t slash = rel.find('/', 1);
    if (slash == std::string::npos) return;  // not inside a card folder: nothing to carry
    const std::string cardFolder = rel.substr(0, slash);
    const std::string fileName = rel.substr(slash + 1);
    // A deeper path leaves a slash in the file name and is reported as UnsafeName.
    if (!singlePathComponent(cardFolder) || !singlePathComponent(fileName)) {
        r.skipped.push_back({rel, TransportSkip::UnsafeName, 0});
        return;
    }
    const std::string sub = resolveCase(r.folder + "/" + cardFolder);
    if (const int err = makeRealFolder(sub)) {
        r.skipped.push_back({rel, skipOf(err), err});
        return;
    }
    // One record per sub-folder and run: every card of a folder carries the
    // same employee.
    if (std::find(r.employees.begin(), r.employees.end(), cardFolder) == r.employees.end()) {
        if (const auto employee = employeeOf(folder, employees, card, cardFolder))
            writeEmployeeRecord(*employee, sub, cardFolder, r);
    }
    const std::string from = resolveCase(folder.path(names::Cards) + "/" + rel);
    const auto bytes = readWholeFile(from, kMaxCardBytes);
    if (!bytes) {
        // errno is taken at once, before other calls can change it; EINVAL is reported by the kind
        // the path has on disk.
        const int err = errno;
        r.skipped.push_back({rel, err == EINVAL ? skipOf(entryKindOf(from)) : TransportSkip::ReadFailed, err});
        return;
    }
    if (const int err = writeFileAtomic(resolveCase(sub + "/" + fileName), *bytes)) {
        r.skipped.push_back({rel, skipOf(err), err});
        return;
    }
    r.copied.push_back(rel);
}

}  // namespace

TransportOutResult transportOut(const ProgramFolder& folder, const EmployeeStore& employees,
                                const std::string& driveRoot, const std::string& name,
                                const std::vector<ListedCard>& cards) {
    TransportOutResult r;
    // An unusable name stops the run with EINVAL before any folder is made.
    if (!transportNameUsable(name)) {
        r.error = EINVAL;
        return r;
    }
    const std::string root = resolveCase(transportRoot(driveRoot));
    // The root and then the TSP folder are made; either failure stops the run with nothing copied.
    if ((r.error = makeRealFolder(root)) != 0) return r;
    r.folder = resolveCase(root + "/" + transportFolderName(name));
    if ((r.error = makeRealFolder(r.folder)) != 0) return r;
    for (const ListedCard& card : cards) carryCardOut(folder, employees, card, r);
    return r;
}

// ---- The transport folders of a drive --------------------------------------

std::vector<std::string> listTransportFolders(const std::string& driveRoot) {
    std::vector<std::string> out;
    const std::string root = resolveCase(transportRoot(driveRoot));
    // A missing root, or one that is not a folder, gives an empty list; entries must be folders,
    // end in "TSP" in any case and be one component.
    if (entryKindOf(root) != EntryKind::Folder) return out;
    for (const FolderEntry& e : entriesOf(root))
        if (e.kind == EntryKind::Folder && endsWithNoCase(e.name, "TSP") && singlePathComponent(e.name))
            out.push_back(e.name);
    return out;
}

// ---- Transport in ----------------------------------------------------------

namespace {

bool sameEmployee(const EmployeeRecord& a, const EmployeeRecord& b) {
    // Trimmed last name, first name, middle initial and PIN must all match without case; no other
    // field is compared.
    return iequals(trim(a.LastName), trim(b.LastName)) && iequals(trim(a.FirstName), trim(b.FirstName)) &&
           iequals(trim(a.MiddleInitial), trim(b.MiddleInitial)) && iequals(trim(a.PIN), trim(b.PIN));
}

bool knownEmployee(const EmployeeStore& employees, const EmployeeRecord& incoming) {
    // Slots are indexed by number from 1, so this loop never reads index 0.
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(n)];
        if (r.inUse() && sameEmployee(plainCopy(r), incoming)) return true;
    }
    return false;
}

// The employee record a sub-folder carries, if any. Problems with it are
// reported; its cards are copied all the same.
std::optional<EmployeeRecord> incomingEmployee(const std::string& sub, const std::string& label,
                                               const std::vector<FolderEntry>& entries, TransportInResult& r) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [](const FolderEntry& e) { return iequals(e.name, kTransportEmployeeFile); });
    if (it == entries.end()) return std::nullopt;
    const std::string name = label + "/" + it->name;
    if (it->kind != EntryKind::File) {
        r.skipped.push_back({name, skipOf(it->kind), 0});
        return std::nullopt;
    }
    // Record 1 is the employee; a file far beyond a whole employee file is
    // not one of ours.
    const auto bytes = readWholeFile(sub + "/" + it->name, kEmployeeFileBytes);
    if (!bytes) {
        r.skipped.push_back({name, TransportSkip::ReadFailed, errno});
        return std::nullopt;
    }
    // A file shorter than one record is BadRecord; only the first record is read from a longer
    // one.
    if (bytes->size() < kEmployeeRecordLength) {
        r.skipped.push_back({name, TransportSkip::BadRecord, 0});
        return std::nullopt;
    }
    EmployeeRecord e = EmployeeRecord::fromBytes(std::string_view(*bytes).substr(0, kEmployeeRecordLength));
    e.coded = false;  // the transported record is plain
    // InUse is set before employeeRecordProblem, so the record is checked as it will be stored.
    e.InUse = -1;     // what it becomes when it is added
    if (const auto problem = employeeRecordProblem(e)) {
        r.skipped.push_back({name, TransportSkip::Damaged, 0, problem->key + " " + problem->what});
        return std::nullopt;
    }
    return e;
}

// Puts an unknown employee into the lowest free slot, writing only that
// slot and its index flag, so that what other stations save meanwhile into
// other slots stays.
void addEmployee(EmployeeStore& employees, EmployeeRecord incoming, const std::string& folderName,
                 TransportInResult& r) {
    const std::string text = clockListText(incoming);
    const int slot = employees.lowestFreeSlot();
    // lowestFreeSlot gives 0 when every slot is in use.
    if (slot == 0) {
        r.notAdded.push_back({text, TransportSkip::NoFreeSlot, 0});
        return;
    }
    EmployeeRecord& target = employees.slots[static_cast<size_t>(slot)];
    const EmployeeRecord before = target;
    target = std::move(incoming);
    // The slot's flag and then the record: an interruption leaves at most a
    // flag on a free slot, which the next load mends.
    if (const int err = employees.SaveEmployeeSlot(slot)) {
        // The slot in memory is put back, so the table still matches the disk when the save fails.
        target = before;
        r.notAdded.push_back({text, TransportSkip::WriteFailed, err});
        return;
    }
    r.added.push_back({slot, text, folderName});
}

// Copies one card under its lock: a card open at a station stays as it is,
// and a card that fails the store's checks replaces nothing.
void copyCardIn(const std::string& from, const std::string& target, const std::string& label, const DateFormats& f,
                TransportInResult& r) {
    const auto bytes = readWholeFile(from, kMaxCardBytes);
    if (!bytes) {
        r.skipped.push_back({label, TransportSkip::ReadFailed, errno});
        return;
    }
    const size_t slash = target.find_last_of('/');
    // The checks see the target's file name and the date formats, and only the first problem is
    // reported.
    const std::vector<std::string> problems = cardFileProblems(*bytes, target.substr(slash + 1), f);
    if (!problems.empty()) {
        r.skipped.push_back({label, TransportSkip::Damaged, 0, problems.front()});
        return;
    }
    CardLockError why = CardLockError::None;
    auto lock = CardLock::acquire(target, &why);
    if (!lock) {
        // errno is read before any other call. NoLocks, then a lock held elsewhere or a card found
        // in use, then any other failure map to three different issues.
        const int err = errno;
        if (why == CardLockError::NoLocks)
            r.skipped.push_back({label, TransportSkip::NoLocks, 0});
        else if (why == CardLockError::InUse || cardInUse(target))
            r.skipped.push_back({label, TransportSkip::HeldOpen, 0});
        else
            r.skipped.push_back({label, TransportSkip::WriteFailed, err});
        return;
    }
    const int err = writeFileAtomic(target, *bytes);
    // The lock file made for the copy goes again, unless a station has
    // opened the card meanwhile.
    lock->release();
    deleteStaleLock(resolveCase(cardLockPath(target)));
    // The write's result is checked only after the lock is released and the stale lock cleared, so
    // these steps run even when the write failed.
    if (err != 0) {
        r.skipped.push_back({label, skipOf(err), err});
        return;
    }
    r.copied.push_back(label);
}

void transportEmployeeIn(const std::string& sub, const std::string& cards, const std::string& folderName,
                         EmployeeStore& employees, const DateFormats& f, TransportInResult& r) {
    int readError = 0;
    const std::vector<FolderEntry> entries = entriesOf(sub, &readError);
    // An unreadable sub-folder is one issue, and none of its entries is looked at.
    if (readError != 0) {
        r.skipped.push_back({folderName, TransportSkip::ReadFailed, readError});
        return;
    }
    auto incoming = incomingEmployee(sub, folderName, entries, r);
    // A known employee is not added again; only its cards are copied.
    if (incoming && knownEmployee(employees, *incoming)) incoming.reset();
    // An unknown employee whose card folder a current employee uses: its
    // cards would mix with that employee's, so neither comes in.
    const int sharing = incoming ? slotSharingCardFolder(employees, 0, *incoming) : 0;
    if (sharing != 0)
        r.notAdded.push_back({clockListText(*incoming), TransportSkip::SharedFolder, 0,
                              sharedCardFolderText(*incoming, sharing)});
    const std::string to = resolveCase(cards + "/" + folderName);
    // The card folder is made before the employee is added; if it cannot be made, no employee is
    // added and no card is looked at.
    if (sharing == 0) {
        if (const int err = makeRealFolder(to)) {
            r.skipped.push_back({folderName, TransportSkip::WriteFailed, err});
            return;
        }
        if (incoming) addEmployee(employees, std::move(*incoming), folderName, r);
    }
    for (const FolderEntry& e : entries) {
        // Only ".crd" names, in any case, are handled; other entries, the employee file among
        // them, are passed over without an issue.
        if (!endsWithNoCase(e.name, ".crd")) continue;
        const std::string label = folderName + "/" + e.name;
        // Under a shared folder each card is still listed, so the user sees what stayed behind.
        if (sharing != 0) {
            r.skipped.push_back({label, TransportSkip::SharedFolder, 0, {}});
        } else if (e.kind != EntryKind::File) {
            r.skipped.push_back({label, skipOf(e.kind), 0});
        } else if (!singlePathComponent(e.name)) {
            r.skipped.push_back({label, TransportSkip::UnsafeName, 0});
        } else {
            copyCardIn(sub + "/" + e.name, resolveCase(to + "/" + e.name), label, f, r);
        }
    }
}

}  // namespace

TransportInResult transportIn(const ProgramFolder& folder, EmployeeStore& employees, const std::string& source,
                              const DateFormats& f) {
    TransportInResult r;
    const std::string from = resolveCase(source);
    // Only a folder is read: a missing source gives ENOENT, a link ELOOP and any other kind
    // ENOTDIR.
    switch (entryKindOf(from)) {
    case EntryKind::Folder: break;
    case EntryKind::Missing: r.error = ENOENT; return r;
    case EntryKind::Link: r.error = ELOOP; return r;
    default: r.error = ENOTDIR; return r;
    }
    int readError = 0;
    const std::vector<FolderEntry> entries = entriesOf(from, &readError);
    if (readError != 0) {
        r.error = readError;
        return r;
    }
    // The table as it is on disk now, so that a slot another station filled
    // since this one loaded is not taken again.
    employees.LoadEmployeeList(LoadMode::Full);
    // The Cards folder is made before sub-folders are copied into it.
    folder.createFolder(names::Cards);
    const std::string cards = resolveCase(folder.path(names::Cards));
    for (const FolderEntry& e : entries) {
        // Every top-level entry that is not a folder with a one-component name is reported; each
        // folder is taken as one employee.
        if (e.kind != EntryKind::Folder) {
            r.skipped.push_back({e.name, skipOf(e.kind), 0});
        } else if (!singlePathComponent(e.name)) {
            r.skipped.push_back({e.name, TransportSkip::UnsafeName, 0});
        } else {
            transportEmployeeIn(from + "/" + e.name, cards, e.name, employees, f, r);
        }
    }
    // The employee list is rebuilt only when at least one employee was added.
    if (!r.added.empty()) employees.ListCurrentEmployees();
    return r;
}

// ---- Delete ----------------------------------------------------------------

int deleteTransportFolder(const std::string& driveRoot, const std::string& entry) {
    // The entry must be one component, the root a real folder and the entry itself a folder, so
    // nothing outside the transport root is removed.
    if (!singlePathComponent(entry)) return EINVAL;
    const std::string root = resolveCase(transportRoot(driveRoot));
    if (entryKindOf(root) != EntryKind::Folder) return ENOENT;  // missing, or a link to somewhere else
    const std::string path = resolveCase(root + "/" + entry);
    switch (entryKindOf(path)) {
    case EntryKind::Folder: break;
    case EntryKind::Missing: return ENOENT;
    default: return ENOTDIR;
    }
    std::error_code error;
    // The error_code form of remove_all returns failure as a value instead of throwing.
    std::filesystem::remove_all(path, error);  // removes links inside, never follows them
    return error ? error.value() : 0;
}

// ---- What the user is told -------------------------------------------------

namespace {

std::string issueLine(const TransportIssue& i) {
    // A line reads "name - reason", for example "Smith/0101.Crd - cannot be written (No space left
    // on device)". The errno text is added only to read and write failures with a non-zero error,
    // and any detail comes after it.
    std::string line = i.name + " - " + transportSkipText(i.why);
    if (i.error != 0 && (i.why == TransportSkip::WriteFailed || i.why == TransportSkip::ReadFailed))
        line += std::string(" (") + std::strerror(i.error) + ")";
    if (!i.detail.empty()) line += " (" + i.detail + ")";
    return line;
}

std::string listed(const char* head, const std::vector<TransportIssue>& issues) {
    // The heading, a blank line, then one line per issue.
    std::string text = head;
    text += "\n";
    for (const TransportIssue& i : issues) text += "\n" + issueLine(i);
    return text;
}

}  // namespace

std::vector<Notice> transportOutNotices(const TransportOutResult& r) {
    // A top-level failure gives a single critical notice with the system's error text.
    if (r.error != 0) {
        std::string text = "The QVL Transport folder could not be made on the selected storage device.";
        text += std::string("\n\n") + std::strerror(r.error);
        return {{text, t::OutFailedTitle, Icon::Critical}};
    }
    std::vector<Notice> out;
    // The skipped list, when there is one, comes before the closing notice with the folder's full
    // path.
    if (!r.skipped.empty()) out.push_back({listed(t::SkippedCards, r.skipped), t::SkippedTitle, Icon::Exclamation});
    // Where the folder is, in full: the device's own name is not always one
    // a person would know it by.
    out.push_back({std::string(t::OutDone) + "\n\n" + r.folder, t::OutDoneTitle, Icon::Information});
    return out;
}

std::vector<Notice> transportInNotices(const TransportInResult& r) {
    if (r.error != 0) {
        std::string text = "The transport file could not be read.";
        text += std::string("\n\n") + std::strerror(r.error);
        return {{text, t::SkippedTitle, Icon::Critical}};
    }
    std::vector<Notice> out;
    // Skipped cards, then employees not added, then the closing notice, which is always last even
    // when nothing was copied.
    if (!r.skipped.empty()) out.push_back({listed(t::SkippedCards, r.skipped), t::SkippedTitle, Icon::Exclamation});
    if (!r.notAdded.empty()) out.push_back({listed(t::NotAdded, r.notAdded), t::SkippedTitle, Icon::Exclamation});
    out.push_back({t::InDone, t::InDoneTitle, Icon::Information});
    return out;
}

Notice deleteTransportQuestion(const std::string& entry) {
    return {"Delete the transport file " + entry + " and all the time cards it holds from the storage device ?",
            t::DeleteTitle, Icon::Question};
}

}  // namespace qvl

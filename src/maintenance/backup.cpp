/*
 * Makes, lists, inspects and deletes backups kept in one backup folder on a chosen drive.
 * createBackup copies the card folders, the two employee files, or both into a hidden staging
 * folder, reading back and comparing each copy. It then flushes the device and renames the staging
 * folder to a time stamp without replacing an existing backup. restoreChoices and checkBackup
 * examine an existing backup: which kinds of data it holds, and which files fail the card and
 * employee checks. Errors travel as errno values, which backupNotice turns into messages.
 */
#include "maintenance/backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cards/card_check.h"
#include "maintenance/backup_text.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/employee_rules.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/text.h"

namespace qvl {

namespace t = backup_text;

// All, and any value outside the enumeration, take the all-data caption.
const char* backupDataCaption(BackupData data) {
    switch (data) {
        case BackupData::Cards: return t::CardData;
        case BackupData::Employees: return t::EmployeeData;
        case BackupData::All: break;
    }
    return t::AllData;
}
// All counts as both cards and employees.
bool includesCards(BackupData data) { return data != BackupData::Employees; }
bool includesEmployees(BackupData data) { return data != BackupData::Cards; }

// Trailing slashes are dropped, and a bare root is emptied so the result starts with one slash,
// not two. For example, "/media/usb/" gives "/media/usb/" + names::Backup.
std::string backupRoot(const std::string& driveRoot) {
    std::string base = driveRoot;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base == "/") base.clear();
    return base + "/" + names::Backup;
}

std::string backupStamp(const DateTime& t, const DateFormats& f) {
    return formatDateTime(t, f.dashed + "  hh.nn.ss AMPM");
}

// ---- Names in a backup ----------------------------------------------------

bool isBackupCardName(std::string_view name) { return endsWithNoCase(name, ".crd"); }
bool isBackupEmployeeFileName(std::string_view name) {
    return iequals(name, names::EmployeeFile) || iequals(name, names::PastEmployeeFile);
}
// This is a case-sensitive prefix test: "Archive2" matches, "archive2" does not.
bool isArchiveFolderName(std::string_view name) { return name.rfind("Archive", 0) == 0; }

namespace {

// Makes a real folder; a name already taken by anything else (a link to a
// folder included) is EEXIST. Returns 0 or an errno.
int makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    const int err = errno;
    // An existing real folder counts as made, so later runs reuse the backup root.
    return err == EEXIST && entryKindOf(path) == EntryKind::Folder ? 0 : err;
}

// Removes a folder tree; links inside are removed, never followed.
int removeTree(const std::string& path) {
    std::error_code error;
    // A path that does not exist removes nothing and reports no error.
    std::filesystem::remove_all(path, error);
    return error ? error.value() : 0;
}

void syncFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the data itself is flushed; this only hurries the names
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

// Reads the source whole, writes it atomically, then reads the copy back; the result is EBADMSG
// when the bytes differ.
int copyFileChecked(const std::string& from, const std::string& to) {
    const auto bytes = readWholeFile(from);
    if (!bytes) return errno ? errno : ENOENT;
    // Flushed all at once before the backup is published (see createBackup).
    if (const int err = writeFileAtomic(to, *bytes, Flush::Later)) return err;
    const auto copy = readWholeFile(to);
    if (!copy) return errno ? errno : EIO;
    return *copy == *bytes ? 0 : EBADMSG;
}

// ---- Backup ----------------------------------------------------------------

namespace {

// Copies the card files of every card folder into `into`. A card that
// vanishes while it is copied (deleted or archived meanwhile) is skipped.
int copyCards(const ProgramFolder& program, const std::string& into, const CopyFile& copy, BackupResult& r) {
    const std::string cards = resolveCase(program.path(names::Cards));
    // No card folder means a backup with zero cards, not an error.
    if (entryKindOf(cards) != EntryKind::Folder) return 0;
    for (const FolderEntry& folder : entriesOf(cards)) {
        // Only subfolders hold cards. Files lying directly in the card folder are not copied, and
        // neither are folders nested deeper.
        if (folder.kind != EntryKind::Folder) continue;
        const std::string to = into + "/" + folder.name;
        if (const int err = makeFolder(to)) return err;
        for (const FolderEntry& card : entriesOf(cards + "/" + folder.name)) {
            if (card.kind != EntryKind::File || !isBackupCardName(card.name)) continue;
            const int err = copy(cards + "/" + folder.name + "/" + card.name, to + "/" + card.name);
            // A card is skipped only when the copy failed with ENOENT and the source is now gone.
            // It is then recorded as folder/card and not counted in r.files.
            if (err == ENOENT && entryKindOf(cards + "/" + folder.name + "/" + card.name) == EntryKind::Missing) {
                r.skipped.push_back(folder.name + "/" + card.name);
                continue;
            }
            // Any other failure stops the whole backup.
            if (err != 0) return err;
            ++r.files;
        }
    }
    return 0;
}

int copyEmployees(const ProgramFolder& program, const std::string& into, const CopyFile& copy, BackupResult& r) {
    for (const char* name : {names::EmployeeFile, names::PastEmployeeFile}) {
        const std::string from = program.path(name);
        // A missing employee file is left out without an error.
        if (!fileExists(from)) continue;
        if (const int err = copy(from, into + "/" + name)) return err;
        ++r.files;
    }
    return 0;
}

// Renames the finished backup to the first free name of stamp, stamp
// + " (2)", ...; never over an existing backup.
int publish(const std::string& staged, const std::string& root, BackupResult& r) {
    // Tries the plain stamp, then " (2)" up to " (99)"; when all 99 are taken the result is
    // EEXIST.
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? r.stamp : r.stamp + " (" + std::to_string(n) + ")";
        const std::string target = root + "/" + name;
        // RENAME_NOREPLACE turns the free-name test and the rename into one step, which fails with
        // EEXIST when the target exists.
        if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            r.stamp = name;
            r.folder = target;
            return 0;
        }
        const int err = errno;
        if (err == EINVAL || err == ENOSYS) {
            // No such rename here: take the name only while it is free.
            if (entryKindOf(target) != EntryKind::Missing) continue;
            if (::rename(staged.c_str(), target.c_str()) != 0) return errno;
            r.stamp = name;
            r.folder = target;
            return 0;
        }
        // ENOTEMPTY is treated like EEXIST, as a taken name; any other error ends the attempt.
        if (err != EEXIST && err != ENOTEMPTY) return err;
    }
    return EEXIST;
}

}  // namespace

BackupResult createBackup(const ProgramFolder& program, const std::string& driveRoot, BackupData data,
                          const DateTime& now, const DateFormats& f, const CopyFile& copy) {
    BackupResult r;
    // The stamp is made first because both the staging name and the published name derive from it.
    r.stamp = backupStamp(now, f);
    // The drive itself may be reached through a link (a mount point).
    struct stat drive;
    // stat follows links, so a drive root reached through a link is accepted when its target is a
    // folder.
    if (::stat(driveRoot.c_str(), &drive) != 0) {
        r.error = errno;
        return r;
    }
    if (!S_ISDIR(drive.st_mode)) {
        r.error = ENOTDIR;
        return r;
    }
    const std::string root = backupRoot(driveRoot);
    if ((r.error = makeFolder(root)) != 0) return r;

    // Built under a hidden name, so that an unfinished backup is never listed.
    const std::string staged = root + "/." + safeComponent(r.stamp) + "." + std::to_string(::getpid()) + ".partial";
    (void)removeTree(staged);  // left by an earlier run of this process id that died
    // The process id in the staging name keeps two programs backing up at once from sharing one
    // staging folder.
    if ((r.error = makeFolder(staged)) != 0) return r;
    if (includesCards(data)) r.error = copyCards(program, staged, copy, r);
    // Employee files are copied only after the cards succeeded, so the first error is the one
    // reported.
    if (r.error == 0 && includesEmployees(data)) r.error = copyEmployees(program, staged, copy, r);
    // One flush of the device for all files, before the backup takes its name.
    if (r.error == 0) r.error = syncFileSystem(staged);
    if (r.error == 0) r.error = publish(staged, root, r);
    // On failure, r.files and r.skipped still hold what was copied before the error, although
    // nothing is published.
    if (r.error != 0) {
        (void)removeTree(staged);  // best effort: the error already reaches the user
        r.folder.clear();
        return r;
    }
    // Flushes the backup root after the rename so the new name itself lasts; a failure here is
    // ignored.
    syncFolder(root);
    return r;
}

// Every case returns a notice. Success names the backup root and the upper-cased published stamp,
// including any " (n)" suffix. Errors are grouped into no space, no permission, drive not
// responding and copy mismatch, and any other code shows its strerror text.
std::optional<Notice> backupNotice(const BackupResult& r, BackupData data, const std::string& driveRoot) {
    switch (r.error) {
        case 0:
            return Notice{std::string(t::SuccessA) + backupDataCaption(data) + t::SuccessB + "\n\n" +
                              t::SuccessLocated + backupRoot(driveRoot) + "\n\n" + t::SuccessName + upper(r.stamp) +
                              "    ",
                          t::SuccessTitle, Icon::Information};
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Notice{t::NoSpace, t::ErrorTitle, Icon::Critical};
        case EACCES:
        case EPERM:
        case EROFS: return Notice{t::NoPermission, t::ErrorTitle, Icon::Critical};
        case ENOENT:
        case ENOTDIR:
        case ENODEV:
        case ENXIO:
        case EIO:
        case ENAMETOOLONG:
        case EINVAL:
        case ENOMEDIUM:
        case ESTALE:
        case ENOTCONN: return Notice{t::NotResponding, t::ErrorTitle, Icon::Critical};
        case EBADMSG: return Notice{t::CopyMismatch, t::ErrorTitle, Icon::Critical};
        default:
            return Notice{std::string("Unable to copy the selected files.\n\n") + std::strerror(r.error),
                          t::ErrorTitle, Icon::Critical};
    }
}

// ---- Listing and choosing --------------------------------------------------

std::vector<std::string> listBackups(const std::string& driveRoot) {
    // Lists every subfolder of the backup root in the order entriesOf gives; files there are
    // ignored.
    std::vector<std::string> out;
    for (const FolderEntry& e : entriesOf(backupRoot(driveRoot)))
        if (e.kind == EntryKind::Folder) out.push_back(e.name);
    return out;
}

RestoreChoices restoreChoices(const std::string& backupFolder) {
    RestoreChoices c;
    // A missing path, or one that is not a folder, leaves every flag false.
    if (entryKindOf(backupFolder) != EntryKind::Folder) return c;
    // Subfolders whose names contain ".dat" are ignored. Those containing "Archive" anywhere make
    // the backup restorable without counting as cards. So a backup holding only "Archive1" gives
    // restore true and leaves chosen untouched.
    for (const FolderEntry& e : entriesOf(backupFolder)) {
        if (e.kind == EntryKind::File && isBackupEmployeeFileName(e.name)) {
            c.employees = true;
            c.restore = true;
        } else if (e.kind == EntryKind::Folder && e.name.find(".dat") == std::string::npos) {
            if (e.name.find("Archive") == std::string::npos) c.cards = true;
            c.restore = true;
        }
    }
    // The full restore is offered only when both kinds are present; otherwise the one kind found
    // is chosen.
    if (c.cards && c.employees) {
        c.all = true;
        c.chosen = BackupData::All;
    } else if (c.employees) {
        c.chosen = BackupData::Employees;
    } else if (c.cards) {
        c.chosen = BackupData::Cards;
    }
    return c;
}

// ---- Check -----------------------------------------------------------------

namespace {

// The first of a file's problems, with how many more there are.
std::string firstOf(const std::vector<std::string>& problems) {
    // Three problems give "first (and 2 more)"; none gives an empty string, which means the file
    // is sound.
    if (problems.size() < 2) return problems.empty() ? std::string() : problems.front();
    return problems.front() + " (and " + std::to_string(problems.size() - 1) + " more)";
}

std::string kindProblem(EntryKind kind) {
    return kind == EntryKind::Link ? "a symbolic link, not a regular file" : "not a regular file";
}

// What is wrong with an employee file of a backup; empty when it is sound.
std::string employeeFileProblem(const std::string& path, bool current) {
    // The current file is read up to kEmployeeFileBytes and the past file up to
    // kMaxGrowingFileBytes. EFBIG from the read is reported as too large, and any other failure as
    // unreadable.
    const auto bytes = readWholeFile(path, current ? kEmployeeFileBytes : kMaxGrowingFileBytes);
    if (!bytes) return errno == EFBIG ? "far larger than an employee file" : "cannot be read";
    const size_t size = bytes->size();
    // The size must be a whole number of records before the record checks run.
    if (size % kEmployeeRecordLength != 0)
        return std::to_string(size) + " bytes is not a whole number of " + std::to_string(kEmployeeRecordLength) +
               "-byte records";
    // The employee file always holds its 200 slots; the past employees
    // file any whole number of records.
    if (current && size == 0) return "empty";
    return firstOf(current ? employeeFileProblems(*bytes) : pastEmployeeFileProblems(*bytes));
}

std::string cardProblem(const std::string& path, const std::string& name, const DateFormats& f) {
    const auto bytes = readWholeFile(path, kMaxCardBytes);
    if (!bytes) return errno == EFBIG ? "far larger than a card" : "cannot be read";
    return firstOf(cardFileProblems(*bytes, name, f));
}

}  // namespace

std::vector<BackupProblem> checkBackup(const std::string& backupFolder, const DateFormats& f, BackupData data) {
    std::vector<BackupProblem> damaged;
    // The problem is reported against "." because no entry name applies.
    if (entryKindOf(backupFolder) != EntryKind::Folder) return {{".", "not a backup folder"}};
    for (const FolderEntry& e : entriesOf(backupFolder)) {
        // Employee file names match case-insensitively. An entry with one of those names that is
        // not a regular file is reported by its kind.
        if (isBackupEmployeeFileName(e.name)) {
            if (!includesEmployees(data)) continue;
            std::string why = e.kind == EntryKind::File
                                  ? employeeFileProblem(backupFolder + "/" + e.name, iequals(e.name, names::EmployeeFile))
                                  : kindProblem(e.kind);
            if (!why.empty()) damaged.push_back({e.name, std::move(why)});
            continue;
        }
        // Archive folders are not checked, and when only employees are wanted every other entry is
        // skipped.
        if (!includesCards(data) || isArchiveFolderName(e.name)) continue;
        // Top-level links and special entries count as damage. A plain top-level file other than
        // an employee file is ignored.
        if (e.kind == EntryKind::Other || e.kind == EntryKind::Link) {  // anything but a folder or a file
            damaged.push_back({e.name, kindProblem(e.kind)});
            continue;
        }
        if (e.kind != EntryKind::Folder) continue;
        const std::string folder = backupFolder + "/" + e.name;
        for (const FolderEntry& card : entriesOf(folder)) {
            // Within a card folder only names ending in .crd count, and subfolders are not
            // searched.
            if (!isBackupCardName(card.name)) continue;
            std::string why = card.kind == EntryKind::File ? cardProblem(folder + "/" + card.name, card.name, f)
                                                           : kindProblem(card.kind);
            if (!why.empty()) damaged.push_back({e.name + "/" + card.name, std::move(why)});
        }
    }
    return damaged;
}

// ---- Delete ----------------------------------------------------------------

int deleteBackup(const std::string& backupFolder) {
    // A link or any other non-folder gives ENOTDIR and is not followed, so only a real folder tree
    // is removed.
    switch (entryKindOf(backupFolder)) {
        case EntryKind::Folder: return removeTree(backupFolder);
        case EntryKind::Missing: return ENOENT;
        default: return ENOTDIR;
    }
}

}  // namespace qvl

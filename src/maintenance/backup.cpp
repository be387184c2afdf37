#include "maintenance/backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "maintenance/backup_text.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/text.h"

namespace qvl {

namespace t = backup_text;

const char* backupDataCaption(BackupData data) {
    switch (data) {
        case BackupData::Cards: return t::CardData;
        case BackupData::Employees: return t::EmployeeData;
        case BackupData::All: break;
    }
    return t::AllData;
}
bool includesCards(BackupData data) { return data != BackupData::Employees; }
bool includesEmployees(BackupData data) { return data != BackupData::Cards; }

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

namespace {

bool isCardName(std::string_view name) { return endsWithNoCase(name, ".crd"); }
bool isEmployeeFileName(std::string_view name) {
    return iequals(name, names::EmployeeFile) || iequals(name, names::PastEmployeeFile);
}
bool beginsWithArchive(std::string_view name) { return name.rfind("Archive", 0) == 0; }

// Makes a real folder; a name already taken by anything else (a link to a
// folder included) is EEXIST. Returns 0 or an errno.
int makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    const int err = errno;
    return err == EEXIST && entryKindOf(path) == EntryKind::Folder ? 0 : err;
}

// Removes a folder tree; links inside are removed, never followed.
int removeTree(const std::string& path) {
    std::error_code error;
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
    if (entryKindOf(cards) != EntryKind::Folder) return 0;
    for (const FolderEntry& folder : entriesOf(cards)) {
        if (folder.kind != EntryKind::Folder) continue;
        const std::string to = into + "/" + folder.name;
        if (const int err = makeFolder(to)) return err;
        for (const FolderEntry& card : entriesOf(cards + "/" + folder.name)) {
            if (card.kind != EntryKind::File || !isCardName(card.name)) continue;
            const int err = copy(cards + "/" + folder.name + "/" + card.name, to + "/" + card.name);
            if (err == ENOENT && entryKindOf(cards + "/" + folder.name + "/" + card.name) == EntryKind::Missing) {
                r.skipped.push_back(folder.name + "/" + card.name);
                continue;
            }
            if (err != 0) return err;
            ++r.files;
        }
    }
    return 0;
}

int copyEmployees(const ProgramFolder& program, const std::string& into, const CopyFile& copy, BackupResult& r) {
    for (const char* name : {names::EmployeeFile, names::PastEmployeeFile}) {
        const std::string from = program.path(name);
        if (!fileExists(from)) continue;
        if (const int err = copy(from, into + "/" + name)) return err;
        ++r.files;
    }
    return 0;
}

// Renames the finished backup to the first free name of stamp, stamp
// + " (2)", ...; never over an existing backup.
int publish(const std::string& staged, const std::string& root, BackupResult& r) {
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? r.stamp : r.stamp + " (" + std::to_string(n) + ")";
        const std::string target = root + "/" + name;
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
        if (err != EEXIST && err != ENOTEMPTY) return err;
    }
    return EEXIST;
}

}  // namespace

BackupResult createBackup(const ProgramFolder& program, const std::string& driveRoot, BackupData data,
                          const DateTime& now, const DateFormats& f, const CopyFile& copy) {
    BackupResult r;
    r.stamp = backupStamp(now, f);
    // The drive itself may be reached through a link (a mount point).
    struct stat drive;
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
    if ((r.error = makeFolder(staged)) != 0) return r;
    if (includesCards(data)) r.error = copyCards(program, staged, copy, r);
    if (r.error == 0 && includesEmployees(data)) r.error = copyEmployees(program, staged, copy, r);
    // One flush of the device for all files, before the backup takes its name.
    if (r.error == 0) r.error = syncFileSystem(staged);
    if (r.error == 0) r.error = publish(staged, root, r);
    if (r.error != 0) {
        (void)removeTree(staged);  // best effort: the error already reaches the user
        r.folder.clear();
        return r;
    }
    syncFolder(root);
    return r;
}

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
    std::vector<std::string> out;
    for (const FolderEntry& e : entriesOf(backupRoot(driveRoot)))
        if (e.kind == EntryKind::Folder) out.push_back(e.name);
    return out;
}

RestoreChoices restoreChoices(const std::string& backupFolder) {
    RestoreChoices c;
    if (entryKindOf(backupFolder) != EntryKind::Folder) return c;
    for (const FolderEntry& e : entriesOf(backupFolder)) {
        if (e.kind == EntryKind::File && isEmployeeFileName(e.name)) {
            c.employees = true;
            c.restore = true;
        } else if (e.kind == EntryKind::Folder && e.name.find(".dat") == std::string::npos) {
            if (e.name.find("Archive") == std::string::npos) c.cards = true;
            c.restore = true;
        }
    }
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

bool wholeRecords(const std::string& path, size_t length, bool mayBeEmpty) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto size = static_cast<size_t>(st.st_size);
    return size % length == 0 && (mayBeEmpty || size > 0);
}

}  // namespace

std::vector<std::string> checkBackup(const std::string& backupFolder, BackupData data) {
    std::vector<std::string> damaged;
    if (entryKindOf(backupFolder) != EntryKind::Folder) return {"."};
    for (const FolderEntry& e : entriesOf(backupFolder)) {
        if (isEmployeeFileName(e.name)) {
            if (!includesEmployees(data)) continue;
            // The employee file always holds its 200 slots; the past
            // employees file any whole number of records.
            const bool current = iequals(e.name, names::EmployeeFile);
            if (e.kind != EntryKind::File || !wholeRecords(backupFolder + "/" + e.name, kEmployeeRecordLength, !current))
                damaged.push_back(e.name);
            continue;
        }
        if (!includesCards(data) || beginsWithArchive(e.name)) continue;
        if (e.kind == EntryKind::Other || e.kind == EntryKind::Link) {  // anything but a folder or a file
            damaged.push_back(e.name);
            continue;
        }
        if (e.kind != EntryKind::Folder) continue;
        const std::string folder = backupFolder + "/" + e.name;
        for (const FolderEntry& card : entriesOf(folder)) {
            if (!isCardName(card.name)) continue;
            if (card.kind != EntryKind::File || !wholeRecords(folder + "/" + card.name, kCardRecordLength, false))
                damaged.push_back(e.name + "/" + card.name);
        }
    }
    return damaged;
}

// ---- Restore ---------------------------------------------------------------

namespace {

std::string failure(const std::string& name, int err) { return name + ": " + std::strerror(err); }

// The slot index must name the slots of the restored employee file, or
// stations that load by the index would miss or invent employees.
int rebuildEmployeeIndex(const ProgramFolder& program) {
    const auto file = readWholeFile(program.path(names::EmployeeFile));
    if (!file) return errno ? errno : ENOENT;
    std::string rec(kEmployeeIndexLength, '\0');
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const size_t at = static_cast<size_t>(n - 1) * kEmployeeRecordLength;
        const bool inUse = at + kEmployeeRecordLength <= file->size() && getI16(*file, at) == -1;
        putI16(rec, static_cast<size_t>(n) * 2, inUse ? 1 : 0);
    }
    return writeFileAtomic(program.path(names::EmployeeIndex), rec);
}

void restoreEmployees(const ProgramFolder& program, const std::string& backupFolder, RestoreResult& r) {
    for (const FolderEntry& e : entriesOf(backupFolder)) {
        if (e.kind != EntryKind::File || !isEmployeeFileName(e.name)) continue;
        // The program's own spelling of the name, whatever the device's.
        const char* name = iequals(e.name, names::EmployeeFile) ? names::EmployeeFile : names::PastEmployeeFile;
        if (const int err = copyFileAtomic(backupFolder + "/" + e.name, program.path(name))) {
            r.failed.push_back(failure(name, err));
            continue;
        }
        r.employeesRestored = true;
        ++r.files;
        if (name == names::EmployeeFile) {
            if (const int err = rebuildEmployeeIndex(program)) r.failed.push_back(failure(names::EmployeeIndex, err));
        }
    }
}

void restoreCardFolder(const std::string& from, const std::string& cards, const std::string& name,
                       RestoreResult& r) {
    const std::string to = resolveCase(cards + "/" + safeComponent(name));
    if (const int err = makeFolder(to)) {
        r.failed.push_back(failure(name, err));
        return;
    }
    for (const FolderEntry& card : entriesOf(from)) {
        if (card.kind != EntryKind::File || !isCardName(card.name)) continue;
        const std::string label = name + "/" + card.name;
        const std::string target = resolveCase(to + "/" + safeComponent(card.name));
        // The card's lock keeps a station from opening it while it is
        // replaced; a card open at a station is left as it is.
        CardLockError why = CardLockError::None;
        auto lock = CardLock::acquire(target, &why);
        if (!lock) {
            if (why == CardLockError::InUse) {
                r.held.push_back(label);
            } else if (why == CardLockError::NoLocks) {
                r.failed.push_back(label + ": " + lock_text::NoLocksLine);
            } else {
                r.failed.push_back(failure(label, errno != 0 ? errno : EACCES));
            }
            continue;
        }
        if (const int err = copyFileAtomic(from + "/" + card.name, target)) {
            r.failed.push_back(failure(label, err));
            continue;
        }
        ++r.files;
    }
}

}  // namespace

RestoreResult restoreBackup(const ProgramFolder& program, const std::string& backupFolder, BackupData data) {
    RestoreResult r;
    r.damaged = checkBackup(backupFolder, data);
    if (!r.damaged.empty()) return r;
    if (includesEmployees(data)) restoreEmployees(program, backupFolder, r);
    if (includesCards(data)) {
        program.createFolder(names::Cards);
        const std::string cards = resolveCase(program.path(names::Cards));
        for (const FolderEntry& e : entriesOf(backupFolder)) {
            if (e.kind != EntryKind::Folder || beginsWithArchive(e.name) || e.name.find(".dat") != std::string::npos)
                continue;
            restoreCardFolder(backupFolder + "/" + e.name, cards, e.name, r);
        }
    }
    return r;
}

std::vector<Notice> restoreNotices(const RestoreResult& r) {
    std::vector<Notice> out;
    auto listed = [](const char* head, const std::vector<std::string>& names) {
        std::string text = head;
        text += "\n";
        for (const std::string& n : names) text += "\n" + n;
        return text;
    };
    if (!r.damaged.empty()) {
        out.push_back({listed(t::Damaged, r.damaged), t::DamagedTitle, Icon::Critical});
        return out;
    }
    if (!r.held.empty()) out.push_back({listed(t::HeldCards, r.held), t::RestoreTitle, Icon::Exclamation});
    if (!r.failed.empty()) out.push_back({listed(t::FailedFiles, r.failed), t::RestoreTitle, Icon::Exclamation});
    out.push_back({t::Restored, t::RestoredTitle, Icon::Information});
    return out;
}

// ---- Delete ----------------------------------------------------------------

int deleteBackup(const std::string& backupFolder) {
    switch (entryKindOf(backupFolder)) {
        case EntryKind::Folder: return removeTree(backupFolder);
        case EntryKind::Missing: return ENOENT;
        default: return ENOTDIR;
    }
}

}  // namespace qvl

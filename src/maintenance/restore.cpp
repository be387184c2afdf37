#include "maintenance/restore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "maintenance/backup_text.h"
#include "store/card.h"
#include "store/crash_point.h"
#include "store/employee.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/text.h"

namespace qvl {

namespace t = backup_text;

namespace {

constexpr const char* kAddedList = "Added.txt";
constexpr size_t kMaxAddedList = size_t{4} << 20;

std::string failure(const std::string& name, int err) { return name + ": " + std::strerror(err); }


// Where a file of the program folder stands in a backup or an undo folder:
// a card "QVLCards/F/x.Crd" as "F/x.Crd", an employee file at the top.
std::string backupRelative(const std::string& rel) {
    const std::string cards = std::string(names::Cards) + "/";
    return iequals(std::string_view(rel).substr(0, std::min(rel.size(), cards.size())), cards) ? rel.substr(cards.size())
                                                                                                : rel;
}

bool isCardRelative(const std::string& rel) { return backupRelative(rel) != rel; }

// Whether a line of an undo folder's list names a file a restore may
// remove: an employee file, or a card of a card folder (one component each).
bool removableRelative(const std::string& rel) {
    if (isBackupEmployeeFileName(rel)) return true;
    const std::string inside = backupRelative(rel);
    const size_t slash = inside.find('/');
    if (inside == rel || slash == std::string::npos) return false;
    const std::string folder = inside.substr(0, slash), card = inside.substr(slash + 1);
    return safeComponent(folder) == folder && safeComponent(card) == card && isBackupCardName(card) &&
           !isArchiveFolderName(folder);
}

// One file of a restore: its new content comes from `from` (empty: the
// file is removed) and goes to `rel`, relative to the program folder.
struct Step {
    std::string from;
    std::string rel;
};

// The steps that put `data` of a backup (or undo) folder into the program.
std::vector<Step> stepsOf(const std::string& source, BackupData data) {
    std::vector<Step> steps;
    for (const FolderEntry& e : entriesOf(source)) {
        if (e.kind == EntryKind::File && isBackupEmployeeFileName(e.name)) {
            if (!includesEmployees(data)) continue;
            // The program's own spelling of the name, whatever the device's.
            steps.push_back({source + "/" + e.name,
                             iequals(e.name, names::EmployeeFile) ? names::EmployeeFile : names::PastEmployeeFile});
            continue;
        }
        if (!includesCards(data) || e.kind != EntryKind::Folder || isArchiveFolderName(e.name) ||
            e.name.find(".dat") != std::string::npos)
            continue;
        for (const FolderEntry& card : entriesOf(source + "/" + e.name))
            if (card.kind == EntryKind::File && isBackupCardName(card.name))
                steps.push_back({source + "/" + e.name + "/" + card.name,
                                 std::string(names::Cards) + "/" + safeComponent(e.name) + "/" + safeComponent(card.name)});
    }
    return steps;
}

// "2026-12-13 15.08.56": undo folders sort by the moment they were made.
std::string undoStamp(const DateTime& now) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d.%02d.%02d", now.date.year, now.date.month, now.date.day,
                  now.hour(), now.minute(), now.second());
    return text;
}

// The undo folder in the making: the file each step replaces, kept as it
// was, and the list of the files the steps add.
class UndoFolder {
public:
    explicit UndoFolder(const ProgramFolder& program) : program_(program) {}

    // Makes a new, empty undo folder. Returns 0 or an errno.
    [[nodiscard]] int make(const DateTime& now) {
        const std::string top = resolveCase(program_.path(kRestoreUndoFolder));
        if (const int err = makeRealFolder(top)) return err;
        const std::string stamp = undoStamp(now);
        for (int n = 1; n < 100; ++n) {
            name_ = n == 1 ? stamp : stamp + " (" + std::to_string(n) + ")";
            path_ = top + "/" + name_;
            if (::mkdir(path_.c_str(), 0777) == 0) return 0;
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }
    const std::string& name() const { return name_; }

    // Keeps `bytes`, the file at `rel` as it is now. Returns 0 or an errno.
    [[nodiscard]] int keep(const std::string& rel, const std::string& bytes) {
        const std::string inside = backupRelative(rel);
        if (const size_t slash = inside.find('/'); slash != std::string::npos)
            if (const int err = makeRealFolder(path_ + "/" + inside.substr(0, slash))) return err;
        return writeFileAtomic(path_ + "/" + inside, bytes);
    }

    // Notes that the file at `rel` is about to be made. Returns 0 or an errno.
    [[nodiscard]] int noteAdded(const std::string& rel) {
        added_ += rel + "\n";
        return writeFileAtomic(path_ + "/" + kAddedList, added_);
    }

private:
    const ProgramFolder& program_;
    std::string name_;
    std::string path_;
    std::string added_;
};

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


class Restorer {
public:
    Restorer(const ProgramFolder& program, RestoreResult& r) : program_(program), undo_(program), r_(r) {}

    bool makeUndo(const DateTime& now) {
        r_.undoError = undo_.make(now);
        if (r_.undoError == 0) r_.undo = undo_.name();
        return r_.undoError == 0;
    }

    void apply(const Step& step) {
        const std::string root = program_.root();
        const bool card = isCardRelative(step.rel);
        if (card) {
            const std::string folder = step.rel.substr(0, step.rel.find_last_of('/'));
            if (const int err = makeRealFolder(resolveCase(program_.path(folder)))) {
                r_.failed.push_back(failure(backupRelative(folder), err));
                return;
            }
        }
        const std::string target = resolveCase(program_.path(step.rel));
        const std::string rel = target.substr(root.size());
        const std::string label = backupRelative(rel);
        std::optional<CardChangeLock> lock;
        if (card) {
            // The card's lock keeps a station from opening it while it is
            // replaced; a card open at a station is left as it is.
            lock.emplace(target);
            if (!lock->held()) {
                if (lock->why() == CardLockError::InUse) r_.held.push_back(label);
                else if (lock->why() == CardLockError::NoLocks) r_.failed.push_back(label + ": " + lock_text::NoLocksLine);
                else r_.failed.push_back(failure(label, errno != 0 ? errno : EACCES));
                return;
            }
        }
        replace(step, target, rel, label);
    }

private:
    const ProgramFolder& program_;
    UndoFolder undo_;
    RestoreResult& r_;

    // Keeps the file at `target` in the undo folder (or notes that it is
    // new), then writes or removes it.
    void replace(const Step& step, const std::string& target, const std::string& rel, const std::string& label) {
        std::optional<std::string> bytes;
        if (!step.from.empty()) {
            bytes = readWholeFile(step.from, kMaxWholeFileBytes);
            if (!bytes) {
                r_.failed.push_back(failure(label, errno != 0 ? errno : EIO));
                return;
            }
        }
        const EntryKind kind = entryKindOf(target);
        if (kind == EntryKind::Missing) {
            if (!bytes) return;  // nothing to remove
            if (const int err = undo_.noteAdded(rel)) {
                r_.failed.push_back(failure(label, err));
                return;
            }
        } else {
            const auto existing = readWholeFile(target, kMaxWholeFileBytes);
            if (!existing) {
                r_.failed.push_back(failure(label, errno != 0 ? errno : EIO));
                return;
            }
            if (bytes && *existing == *bytes) {
                ++r_.files;  // already as the backup has it
                return;
            }
            if (const int err = undo_.keep(rel, *existing)) {
                // What could not be kept is not replaced.
                r_.failed.push_back(failure(label, err));
                return;
            }
        }
        crash_point::reach("restore.kept");
        ResetFileAttributes(target);
        const int err = bytes ? writeFileAtomic(target, *bytes) : removeFile(target);
        if (err != 0) {
            r_.failed.push_back(failure(label, err));
            return;
        }
        ++r_.files;
        if (isBackupEmployeeFileName(rel)) {
            r_.employeesRestored = true;
            if (iequals(rel, names::EmployeeFile))
                if (const int ierr = rebuildEmployeeIndex(program_))
                    r_.failed.push_back(failure(names::EmployeeIndex, ierr));
        }
    }
};

// Removes the oldest undo folders until `keep` are left; never `spare`
// (the undo folder being applied).
void pruneUndos(const ProgramFolder& program, size_t keep, const std::string& spare) {
    const std::vector<std::string> names = listRestoreUndos(program);
    const std::string top = resolveCase(program.path(kRestoreUndoFolder));
    size_t left = names.size();
    for (size_t i = 0; i < names.size() && left > keep; ++i) {
        if (names[i] == spare) continue;
        std::error_code error;
        std::filesystem::remove_all(top + "/" + names[i], error);  // best effort: the next restore tries again
        --left;
    }
}

RestoreResult runSteps(const ProgramFolder& program, const std::vector<Step>& steps, const DateTime& now,
                       const std::string& spare) {
    RestoreResult r;
    // Room for the new undo folder first, so that restores stopped before
    // their end never pile up undo folders.
    pruneUndos(program, kRestoreUndoKept - 1, spare);
    Restorer restorer(program, r);
    if (!restorer.makeUndo(now)) return r;
    program.createFolder(names::Cards);
    for (const Step& step : steps) restorer.apply(step);
    return r;
}

}  // namespace

RestoreResult restoreBackup(const ProgramFolder& program, const std::string& backupFolder, BackupData data,
                            const DateFormats& f, const DateTime& now) {
    RestoreResult r;
    r.damaged = checkBackup(backupFolder, f, data);
    if (!r.damaged.empty()) return r;
    return runSteps(program, stepsOf(backupFolder, data), now, {});
}

std::vector<std::string> listRestoreUndos(const ProgramFolder& program) {
    std::vector<std::string> out;
    for (const FolderEntry& e : entriesOf(resolveCase(program.path(kRestoreUndoFolder))))
        if (e.kind == EntryKind::Folder) out.push_back(e.name);
    return out;
}

RestoreResult undoRestore(const ProgramFolder& program, const std::string& given, const DateFormats& f,
                          const DateTime& now) {
    RestoreResult r;
    const std::vector<std::string> undos = listRestoreUndos(program);
    const std::string name = given.empty() ? (undos.empty() ? std::string() : undos.back()) : given;
    if (name.empty() || std::find(undos.begin(), undos.end(), name) == undos.end()) {
        r.damaged.push_back({name.empty() ? "." : name, "no such undo folder"});
        return r;
    }
    const std::string folder = resolveCase(program.path(kRestoreUndoFolder)) + "/" + name;
    r.damaged = checkBackup(folder, f, BackupData::All);
    if (!r.damaged.empty()) return r;
    std::vector<Step> steps = stepsOf(folder, BackupData::All);
    // The files the restore added go again; a line that names anything else
    // (the folder is shared: anyone may have written it) is refused.
    if (const auto added = readWholeFile(folder + "/" + kAddedList, kMaxAddedList)) {
        size_t at = 0;
        for (size_t end; (end = added->find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string rel = added->substr(at, end - at);
            if (!removableRelative(rel)) {
                r.damaged.push_back({kAddedList, "names \"" + rel + "\", not a card or an employee file"});
                return r;
            }
            steps.push_back({std::string(), rel});
        }
    }
    return runSteps(program, steps, now, name);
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
        std::vector<std::string> lines;
        for (const BackupProblem& p : r.damaged) lines.push_back(p.name + ": " + p.why);
        out.push_back({listed(t::Damaged, lines), t::DamagedTitle, Icon::Critical});
        return out;
    }
    if (r.undoError != 0) {
        out.push_back({std::string(t::NoUndo) + "\n\n" + std::strerror(r.undoError), t::RestoreTitle, Icon::Critical});
        return out;
    }
    if (!r.held.empty()) out.push_back({listed(t::HeldCards, r.held), t::RestoreTitle, Icon::Exclamation});
    if (!r.failed.empty()) out.push_back({listed(t::FailedFiles, r.failed), t::RestoreTitle, Icon::Exclamation});
    out.push_back({t::Restored, t::RestoredTitle, Icon::Information});
    return out;
}

}  // namespace qvl

/*
 * BackupSession and RestoreSession hold what the backup and restore windows show. Each keeps its
 * own copy of the drive list and a chosen index into it; RestoreSession also keeps the backups
 * listed for that drive, the selected one and its RestoreChoices. Choosing a drive or a backup
 * recomputes everything that depends on it, so a stale selection never names a folder on another
 * drive. Restore, undo and delete each ask through the Prompter first and return false when
 * refused. Restore and undo share report, which reloads employees when needed and passes on each
 * notice.
 */
#include "maintenance/backup_session.h"

#include <utility>

#include "maintenance/backup_text.h"
#include "store/files.h"

namespace qvl {

namespace t = backup_text;

BackupSession::BackupSession(const ProgramFolder& program, const Clock& clock, DateFormats formats,
                             Prompter& prompter, std::vector<StorageDrive> drives)
    : program_(program), clock_(clock), formats_(std::move(formats)), prompter_(prompter), drives_(std::move(drives)) {
    // With any drive present the first is chosen, so "Start" works without a click; with none,
    // drive_ stays -1.
    if (!drives_.empty()) drive_ = 0;
}

void BackupSession::chooseDrive(int index) {
    // Any index out of range leaves no drive chosen, including the -1 a list reports when its
    // selection is cleared.
    drive_ = (index >= 0 && index < static_cast<int>(drives_.size())) ? index : -1;
}

bool BackupSession::start() {
    if (drive_ < 0) return false;  // nothing to write to: the window beeps
    const std::string& root = drives_[static_cast<size_t>(drive_)].root;
    // The clock is read at each press, so each backup is stamped with the moment "Start" was
    // pressed.
    last_ = createBackup(program_, root, data_, clock_.now(), formats_);
    // When backupNotice gives nothing the failure is silent, but start still returns false.
    if (const auto notice = backupNotice(last_, data_, root)) prompter_.notify(*notice);
    return last_.error == 0;
}

RestoreSession::RestoreSession(const ProgramFolder& program, const Clock& clock, DateFormats formats,
                               Prompter& prompter, std::vector<StorageDrive> drives,
                               std::function<void()> reloadEmployees)
    : program_(program),
      clock_(clock),
      formats_(std::move(formats)),
      prompter_(prompter),
      drives_(std::move(drives)),
      reloadEmployees_(std::move(reloadEmployees)) {}

void RestoreSession::chooseDrive(int index) {
    drive_ = (index >= 0 && index < static_cast<int>(drives_.size())) ? index : -1;
    // The backups are listed again on each choice; an invalid drive gives an empty list.
    backups_ = drive_ < 0 ? std::vector<std::string>{} : listBackups(drives_[static_cast<size_t>(drive_)].root);
    // The old selection indexed the old list, so it and its choices are dropped.
    selected_ = -1;
    choices_ = {};
}

void RestoreSession::select(int index) {
    selected_ = (index >= 0 && index < static_cast<int>(backups_.size())) ? index : -1;
    choices_ = selected_ < 0 ? RestoreChoices{} : restoreChoices(selectedFolder());
}

// Precondition: drive_ and selected_ are both valid. Callers check selected_ >= 0, and chooseDrive
// resets selected_, so drive_ is then valid too.
std::string RestoreSession::selectedFolder() const {
    return backupRoot(drives_[static_cast<size_t>(drive_)].root) + "/" +
           safeComponent(backups_[static_cast<size_t>(selected_)]);
}

bool RestoreSession::restore() {
    // Nothing is restored unless a backup is selected and its choices enabled "Restore".
    if (selected_ < 0 || !choices_.restore) return false;
    if (!prompter_.ask({t::RestoreQuestion, t::RestoreTitle, Icon::Question})) return false;
    return report(restoreBackup(program_, selectedFolder(), choices_.chosen, formats_, clock_.now()));
}

bool RestoreSession::report(const RestoreResult& r) {
    if (r.employeesRestored && reloadEmployees_) reloadEmployees_();
    for (const Notice& n : restoreNotices(r)) prompter_.notify(n);
    // True only when no file was damaged, undoError is 0 and at least one file was restored.
    return r.damaged.empty() && r.undoError == 0 && r.files > 0;
}

bool RestoreSession::canUndo() const { return !listRestoreUndos(program_).empty(); }

bool RestoreSession::undoLast() {
    if (!canUndo()) return false;
    if (!prompter_.ask({t::UndoQuestion, t::UndoTitle, Icon::Question})) return false;
    return report(undoRestore(program_, {}, formats_, clock_.now()));
}

bool RestoreSession::remove() {
    if (selected_ < 0) return false;
    if (!prompter_.ask({t::DeleteQuestion, t::DeleteTitle, Icon::Question})) return false;
    const int error = deleteBackup(selectedFolder());
    // The choices are cleared whether or not the removal worked.
    choices_ = {};
    if (error != 0) {
        // The entry stays when its folder cannot be removed; the user sees it
        // still listed, as before.
        selected_ = -1;
        return false;
    }
    // selected_ is in range here by the check at the top; erasing the entry keeps the others in
    // their order without listing the drive again.
    backups_.erase(backups_.begin() + selected_);
    selected_ = -1;
    return true;
}

}  // namespace qvl

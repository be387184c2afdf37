// What the "Back-Up Data" and "Restore Data" windows ask: the drives,
// the data choices and their enabled states, the list of backups, and the
// start, restore and delete buttons with their questions and notices. The
// windows draw what these return and pass the user's choices back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "store/clock.h"
#include "store/drives.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// The backup window: a drive, a data choice (" All Data Files" at first),
// "Start".
class BackupSession {
public:
    BackupSession(const ProgramFolder& program, const Clock& clock, DateFormats formats, Prompter& prompter,
                  std::vector<StorageDrive> drives);

    const std::vector<StorageDrive>& drives() const { return drives_; }
    int drive() const { return drive_; }  // -1: none chosen
    void chooseDrive(int index);
    BackupData data() const { return data_; }
    void chooseData(BackupData data) { data_ = data; }

    // "Start": makes the backup and tells the user how it went. False
    // (after a notice, or silently when no drive is chosen) when no backup
    // was made.
    bool start();
    const BackupResult& last() const { return last_; }

private:
    const ProgramFolder& program_;
    const Clock& clock_;
    DateFormats formats_;
    Prompter& prompter_;
    std::vector<StorageDrive> drives_;
    int drive_ = -1;
    BackupData data_ = BackupData::All;
    BackupResult last_;
};

// The restore window: a drive, its backups, the selected backup's choices,
// "Restore", "Delete" and "Undo Last Restore".
class RestoreSession {
public:
    // `reloadEmployees` is called after employee files were restored.
    RestoreSession(const ProgramFolder& program, const Clock& clock, DateFormats formats, Prompter& prompter,
                   std::vector<StorageDrive> drives, std::function<void()> reloadEmployees);

    const std::vector<StorageDrive>& drives() const { return drives_; }
    int drive() const { return drive_; }
    // Lists the drive's backups; clears the selection and the choices.
    void chooseDrive(int index);
    const std::vector<std::string>& backups() const { return backups_; }

    int selected() const { return selected_; }  // -1: none
    // Selects a backup and works out its choices.
    void select(int index);
    const RestoreChoices& choices() const { return choices_; }
    bool canDelete() const { return selected_ >= 0; }
    void chooseData(BackupData data) { choices_.chosen = data; }

    // "Restore": asks, restores, tells. True when something was restored.
    bool restore();
    // "Delete": asks, removes the backup and its entry. True when removed.
    bool remove();
    // Whether a restore can be taken back: an undo folder is there.
    bool canUndo() const;
    // "Undo Last Restore": asks, puts back what the newest restore replaced
    // and removes what it added, tells. True when something was undone.
    bool undoLast();

private:
    std::string selectedFolder() const;
    // Tells how a restore or undo went; true when it restored something.
    bool report(const RestoreResult& r);

    const ProgramFolder& program_;
    const Clock& clock_;
    DateFormats formats_;
    Prompter& prompter_;
    std::vector<StorageDrive> drives_;
    std::function<void()> reloadEmployees_;
    int drive_ = -1;
    std::vector<std::string> backups_;
    int selected_ = -1;
    RestoreChoices choices_;
};

}  // namespace qvl

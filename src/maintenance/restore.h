// Putting a backup back into the program folder, and taking a restore back.
// A restore is refused whole when any file it would take fails the checks
// of the store. Before it replaces a file it keeps the file as it was in an
// undo folder of the program folder ("QVL Restore Undo/<moment>", laid out
// like a backup), and notes there each file it adds; undoing a restore puts
// the kept files back and removes the added ones, and is itself a restore
// that can be undone. The newest three undo folders are kept.
#pragma once

#include <string>
#include <vector>

#include "maintenance/backup.h"
#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// The folder of the program folder that holds the undo folders.
inline constexpr const char* kRestoreUndoFolder = "QVL Restore Undo";
// How many undo folders are kept.
inline constexpr size_t kRestoreUndoKept = 3;

struct RestoreResult {
    std::vector<BackupProblem> damaged;  // when not empty, nothing was restored
    int undoError = 0;                   // no undo folder could be made: nothing was restored
    std::string undo;                    // the undo folder's name (under kRestoreUndoFolder)
    std::vector<std::string> held;       // cards open at a station, left alone ("Folder/Card.Crd")
    std::vector<std::string> failed;     // files that could not be written ("name: reason")
    bool employeesRestored = false;      // the employee table must be reloaded
    int files = 0;                       // files restored (an equal file is left as it is and counted)
};

// Restores `data` of a backup into the program folder (card names read in
// the formats `f`): checks it first, keeps what it replaces, then replaces
// each file atomically under its card's lock. Card folders whose name
// begins with "Archive" are not restored; cards not in the backup stay.
RestoreResult restoreBackup(const ProgramFolder& program, const std::string& backupFolder, BackupData data,
                            const DateFormats& f, const DateTime& now);

// The undo folders, oldest first (names under kRestoreUndoFolder).
std::vector<std::string> listRestoreUndos(const ProgramFolder& program);
// Takes back the restore whose undo folder is `name` (the newest when
// empty): its kept files come back and the files it added go, as a restore
// of its own with an undo folder of its own. A missing undo folder is
// reported as damaged (".").
RestoreResult undoRestore(const ProgramFolder& program, const std::string& name, const DateFormats& f,
                          const DateTime& now);

// The notices after a restore: the damage, the held and failed files, or
// the restored notice.
std::vector<Notice> restoreNotices(const RestoreResult& r);

}  // namespace qvl

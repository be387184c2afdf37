// qvl backup create / list / check / restore / undo / delete: the backup
// and restore windows' work for scripts and cron, on the same core
// operations.
#pragma once

#include <string>
#include <vector>

#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl::cli {

struct BackupCommandResult {
    int status = 0;                     // kDone, kProblems or kUsage
    std::string out;                    // for stdout
    std::vector<std::string> problems;  // one line each for stderr
};

// Makes a backup in drive + "/QVL Backup" and prints the stamp folder's path.
BackupCommandResult backupCreateCommand(const ProgramFolder& folder, const std::string& drive, BackupData data,
                                        const DateTime& now, const DateFormats& formats);
// The backups of a drive, one name a line.
BackupCommandResult backupListCommand(const std::string& drive);
// The undo folders of the program folder's restores, one path a line,
// oldest first.
BackupCommandResult backupListUndoCommand(const ProgramFolder& folder);
// Names each damaged file of a backup with why; kProblems when there is one.
BackupCommandResult backupCheckCommand(const std::string& backup, const DateFormats& formats);
// Restores a backup: kUsage naming the damaged files when it is damaged,
// or when what it replaces cannot be kept (nothing written); kProblems
// naming the cards held at a station or the files that could not be
// written (the rest restored). Prints the files restored and the undo
// folder.
BackupCommandResult backupRestoreCommand(const ProgramFolder& folder, const std::string& backup, BackupData data,
                                         const DateFormats& formats, const DateTime& now);
// Takes back the restore of the undo folder `name` (the newest when empty),
// with the statuses of a restore.
BackupCommandResult backupUndoCommand(const ProgramFolder& folder, const std::string& name,
                                      const DateFormats& formats, const DateTime& now);
// Removes a backup folder.
BackupCommandResult backupDeleteCommand(const std::string& backup);

}  // namespace qvl::cli

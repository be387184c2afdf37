/*
 * Turns the results of the backup, restore, undo and delete operations into command-line results:
 * text for standard output, one line per problem and an exit status. Each command calls one
 * operation and reads its result fields; none of them prints, the caller does with out and
 * problems. kUsage marks outcomes where the work did not go ahead, kProblems those where it ran
 * but left something out.
 */
#include "cli/backup_cmd.h"

#include <cstring>

#include "cli/cli.h"

namespace qvl::cli {

namespace {

// The notice's text on one line for a terminal: its lines joined by blanks.
std::string oneLine(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == '\n') {
            blank = true;
            continue;
        }
        if (blank && !out.empty() && out.back() != ' ') out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace

BackupCommandResult backupCreateCommand(const ProgramFolder& folder, const std::string& drive, BackupData data,
                                        const DateTime& now, const DateFormats& formats) {
    BackupCommandResult r;
    const BackupResult b = createBackup(folder, drive, data, now, formats);
    // A failed backup reports its error, with the notice's text appended when backupNotice gives
    // one, and prints no folder.
    if (b.error != 0) {
        const auto notice = backupNotice(b, data, drive);
        r.problems.push_back(drive + ": " + std::strerror(b.error) + (notice ? " - " + oneLine(notice->text) : ""));
        r.status = kUsage;
        return r;
    }
    // Files that vanished during the backup are listed but leave the status unchanged.
    for (const std::string& s : b.skipped) r.problems.push_back(s + ": removed while the backup ran; not copied");
    r.out = b.folder + "\n";
    return r;
}

BackupCommandResult backupListCommand(const std::string& drive) {
    BackupCommandResult r;
    for (const std::string& name : listBackups(drive)) r.out += name + "\n";
    return r;
}

BackupCommandResult backupListUndoCommand(const ProgramFolder& folder) {
    BackupCommandResult r;
    for (const std::string& name : listRestoreUndos(folder))
        r.out += folder.path(kRestoreUndoFolder) + "/" + name + "\n";
    return r;
}

BackupCommandResult backupCheckCommand(const std::string& backup, const DateFormats& formats) {
    BackupCommandResult r;
    for (const BackupProblem& p : checkBackup(backup, formats))
        r.problems.push_back(backup + "/" + p.name + ": damaged: " + p.why);
    r.status = r.problems.empty() ? kDone : kProblems;
    return r;
}

namespace {

BackupCommandResult restoreReport(const ProgramFolder& folder, const std::string& shown, const RestoreResult& res) {
    BackupCommandResult r;
    // Damage is reported first and alone, since nothing was restored and a file count would
    // mislead.
    if (!res.damaged.empty()) {
        for (const BackupProblem& p : res.damaged)
            r.problems.push_back(shown + "/" + p.name + ": damaged: " + p.why + "; nothing was restored");
        r.status = kUsage;
        return r;
    }
    // Without somewhere to keep the files a restore replaces, the restore does not go ahead.
    if (res.undoError != 0) {
        r.problems.push_back(folder.path(kRestoreUndoFolder) + ": " + std::strerror(res.undoError) +
                             "; the files a restore replaces cannot be kept, so nothing was restored");
        r.status = kUsage;
        return r;
    }
    for (const std::string& name : res.held)
        r.problems.push_back(name + ": in use at a station; not restored");
    for (const std::string& line : res.failed) r.problems.push_back(line + "; not restored");
    // The undo name is printed even when some files were held or failed, so the partial restore
    // can still be undone.
    r.out = std::to_string(res.files) + " file(s) restored\n" + "undo: " + folder.path(kRestoreUndoFolder) + "/" +
            res.undo + "\n";
    r.status = r.problems.empty() ? kDone : kProblems;
    return r;
}

}  // namespace

BackupCommandResult backupRestoreCommand(const ProgramFolder& folder, const std::string& backup, BackupData data,
                                         const DateFormats& formats, const DateTime& now) {
    return restoreReport(folder, backup, restoreBackup(folder, backup, data, formats, now));
}

BackupCommandResult backupUndoCommand(const ProgramFolder& folder, const std::string& name, const DateFormats& formats,
                                      const DateTime& now) {
    // The undo folder is used as the prefix for damaged-file lines, since the files read come from
    // there.
    return restoreReport(folder, folder.path(kRestoreUndoFolder), undoRestore(folder, name, formats, now));
}

BackupCommandResult backupDeleteCommand(const std::string& backup) {
    BackupCommandResult r;
    // deleteBackup returns 0 on success; any other value is an error code shown through strerror.
    if (const int err = deleteBackup(backup)) {
        r.problems.push_back(backup + ": " + std::strerror(err));
        r.status = kUsage;
    }
    return r;
}

}  // namespace qvl::cli

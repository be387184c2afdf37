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
    if (b.error != 0) {
        const auto notice = backupNotice(b, data, drive);
        r.problems.push_back(drive + ": " + std::strerror(b.error) + (notice ? " - " + oneLine(notice->text) : ""));
        r.status = kUsage;
        return r;
    }
    for (const std::string& s : b.skipped) r.problems.push_back(s + ": removed while the backup ran; not copied");
    r.out = b.folder + "\n";
    return r;
}

BackupCommandResult backupListCommand(const std::string& drive) {
    BackupCommandResult r;
    for (const std::string& name : listBackups(drive)) r.out += name + "\n";
    return r;
}

BackupCommandResult backupCheckCommand(const std::string& backup) {
    BackupCommandResult r;
    for (const std::string& name : checkBackup(backup)) r.problems.push_back(backup + "/" + name + ": damaged");
    r.status = r.problems.empty() ? kDone : kProblems;
    return r;
}

BackupCommandResult backupRestoreCommand(const ProgramFolder& folder, const std::string& backup, BackupData data) {
    BackupCommandResult r;
    const RestoreResult res = restoreBackup(folder, backup, data);
    if (!res.damaged.empty()) {
        for (const std::string& name : res.damaged)
            r.problems.push_back(backup + "/" + name + ": damaged; nothing was restored");
        r.status = kUsage;
        return r;
    }
    for (const std::string& name : res.held)
        r.problems.push_back(name + ": in use at a station; not restored");
    for (const std::string& line : res.failed) r.problems.push_back(line + "; not restored");
    r.out = std::to_string(res.files) + " file(s) restored\n";
    r.status = r.problems.empty() ? kDone : kProblems;
    return r;
}

BackupCommandResult backupDeleteCommand(const std::string& backup) {
    BackupCommandResult r;
    if (const int err = deleteBackup(backup)) {
        r.problems.push_back(backup + ": " + std::strerror(err));
        r.status = kUsage;
    }
    return r;
}

}  // namespace qvl::cli

// Backups of the program's data on a storage device: the time card files
// of every card folder and the two employee files, each backup a folder
// named by its moment inside "QVL Backup" at the drive's root; the list of
// backups, what one offers, its check, its restore and its removal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// What a backup or restore takes: the cards, the employee files, or both.
enum class BackupData { Cards, Employees, All };
const char* backupDataCaption(BackupData data);  // " Time Card Data", ...
bool includesCards(BackupData data);
bool includesEmployees(BackupData data);

// driveRoot + "/QVL Backup".
std::string backupRoot(const std::string& driveRoot);
// The dashed date, two blanks, "hh.mm.ss" of the 12-hour clock, a blank
// and AM or PM: "03-07-25  09.05.03 PM".
std::string backupStamp(const DateTime& t, const DateFormats& f);

// How one file reaches the device: the seam through which tests give a
// full or failing device. Returns 0 or an errno.
using CopyFile = std::function<int(const std::string& from, const std::string& to)>;
// Copies `from` to `to` (staged beside it and renamed; flushed later with
// the whole backup), then reads the copy back and compares it with the source (EIO when they
// differ). Returns 0 or an errno.
[[nodiscard]] int copyFileChecked(const std::string& from, const std::string& to);

struct BackupResult {
    int error = 0;               // errno of the step that ended the backup; 0 when made
    std::string folder;          // the stamp folder made (full path)
    std::string stamp;           // its name
    std::vector<std::string> skipped;  // card files that vanished while copying
    int files = 0;               // files copied
};

// Writes a backup of `data` of the program folder into a new stamp folder
// of `driveRoot`'s backup root. The backup is built under a hidden
// temporary name and renamed into place only when every file is copied and
// checked; on failure nothing is left behind. A second backup within the
// same second gets " (2)", " (3)", ... after the stamp.
BackupResult createBackup(const ProgramFolder& program, const std::string& driveRoot, BackupData data,
                          const DateTime& now, const DateFormats& f, const CopyFile& copy = copyFileChecked);

// The notice of a finished backup: success, or the error of its errno.
// Nothing for an error the user is not told about.
std::optional<Notice> backupNotice(const BackupResult& r, BackupData data, const std::string& driveRoot);

// The backups of a drive (folder names in the backup root), sorted; empty
// when the drive or its backup root cannot be read.
std::vector<std::string> listBackups(const std::string& driveRoot);

// What a selected backup offers to restore.
struct RestoreChoices {
    bool cards = false;      // " Time Card Data" enabled
    bool employees = false;  // " Employee Information Data" enabled
    bool all = false;        // " All Data Files" enabled
    bool restore = false;    // "Restore" enabled
    BackupData chosen = BackupData::All;  // meaningful when restore is true
};
RestoreChoices restoreChoices(const std::string& backupFolder);

// What a backup holds: card files (".Crd" in any letter case) in card
// folders, the two employee files at its top, and card folders whose
// name begins with "Archive", which are never restored.
bool isBackupCardName(std::string_view name);
bool isBackupEmployeeFileName(std::string_view name);
bool isArchiveFolderName(std::string_view name);

// A file of a backup that may not be restored, and why.
struct BackupProblem {
    std::string name;  // relative to the backup folder
    std::string why;
    bool operator==(const BackupProblem&) const = default;
};
// Checks each file of `data` in a backup with the rules `qvl check`
// applies to the program folder's own (card names and dates in the
// folder's formats `f`): cards, the employee files, links and anything that
// is not a plain file or folder. Empty when it is sound.
std::vector<BackupProblem> checkBackup(const std::string& backupFolder, const DateFormats& f,
                                       BackupData data = BackupData::All);

// Removes a backup folder and all it holds (links are removed, never
// followed). Returns 0 or an errno.
[[nodiscard]] int deleteBackup(const std::string& backupFolder);

}  // namespace qvl

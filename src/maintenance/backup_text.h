// The texts of backup and restore: captions, questions and notices.
#pragma once

namespace qvl::backup_text {

inline constexpr const char* BackupCaption = "Back-Up Data";
inline constexpr const char* RestoreCaption = "Restore Data";
inline constexpr const char* SelectDrive = "Select storage device ...";
inline constexpr const char* SelectBackupData = "             Select data to backup ...";
inline constexpr const char* BrowseBackups = "Browse for backup files ....";
inline constexpr const char* SelectBackup = " Select a file to show data content ...";
inline constexpr const char* SelectRestoreData = "Select data to restore ...";

inline constexpr const char* CardData = " Time Card Data";
inline constexpr const char* EmployeeData = " Employee Information Data";
inline constexpr const char* AllData = " All Data Files";
inline constexpr const char* ArchivedCards = "Archived Time Cards";

inline constexpr const char* Start = "Start";
inline constexpr const char* Restore = "Restore";
inline constexpr const char* Delete = "Delete";
inline constexpr const char* Cancel = "Cancel";

inline constexpr const char* SuccessTitle = "Data Backup was Successful";
// "A backup of " + caption + " was successful.\n\nThe backup is located at  "
// + root + "\n\nThe file name for the backup is  " + STAMP + "    "
inline constexpr const char* SuccessA = "A backup of ";
inline constexpr const char* SuccessB = " was successful.";
inline constexpr const char* SuccessLocated = "The backup is located at  ";
inline constexpr const char* SuccessName = "The file name for the backup is  ";

inline constexpr const char* ErrorTitle = "Error Saving Backup";
inline constexpr const char* NoSpaceFloppy =
    "This disk does not have enough free disk space available.\n\nUnable to copy the selected files.\n\n"
    "Please insert another disk and try again.";
inline constexpr const char* NoSpace =
    "The selected drive does not have enough free disk space.\n\nUnable to copy the selected files.\n\n"
    "Change to another drive and try again.";
inline constexpr const char* NoPermission =
    "Unabled to write data to this disk.\n\nIf this is a floppy disk it may be write-protected.";
inline constexpr const char* NotResponding = "The selected disk drive is not responding.\n\nPlease Insert Disk and try again.";
// A copy that did not read back as its source.
inline constexpr const char* CopyMismatch =
    "A copied file did not match its original.\n\nUnable to copy the selected files.\n\n"
    "Change to another drive and try again.";

inline constexpr const char* RestoreTitle = "Restore Data";
inline constexpr const char* RestoreQuestion =
    "       Importing this data will replace any exisiting data\n       of the same name.\n\n"
    "       Do you want to continue?";
inline constexpr const char* RestoredTitle = "Backup Data Restored";
inline constexpr const char* Restored =
    "       Selected data has been restored.\n\n       You must restart QVL to load the restored data.";
// A backup that fails its check is not restored at all.
inline constexpr const char* DamagedTitle = "Backup Damaged";
inline constexpr const char* Damaged = "This backup is damaged and was not restored.\n\nDamaged files:";
// Cards a station holds open are left as they are.
inline constexpr const char* HeldCards = "These time cards are in use at a station and were not restored:";
inline constexpr const char* FailedFiles = "These files could not be restored:";
// The files a restore replaces are kept first; without that nothing is replaced.
inline constexpr const char* NoUndo =
    "The files this restore would replace could not be kept in the program folder's QVL Restore Undo folder, so "
    "nothing was restored.";
// Taking the newest restore back.
inline constexpr const char* Undo = "Undo Last Restore";
inline constexpr const char* UndoTitle = "Undo Restore";
inline constexpr const char* UndoQuestion =
    "       Undoing the last restore puts back the files it replaced\n       and removes the files it added.\n\n"
    "       Do you want to continue?";

inline constexpr const char* DeleteTitle = "Delete Backup Data";
inline constexpr const char* DeleteQuestion = "       Are you sure you want to delete this backup data file?";

}  // namespace qvl::backup_text

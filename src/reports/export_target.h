// Where the export dialog writes a time sheet: the "drives" a user can
// choose (the home folder and the mounted file systems this user may
// write), the file's path in the "QVL Timesheets" folder there, the
// checks of the typed name and the writing itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/prompter.h"

namespace qvl {

struct ExportDrive {
    std::string label;  // as listed: "Home (/home/ann)", "/media/ann/USB"
    std::string root;   // the folder "QVL Timesheets" is made in
};

// The home folder first, then each mount point of `mounts` (the text of
// /proc/self/mounts) that `writable` accepts, leaving out the system's own
// file systems (proc, sysfs, tmpfs, ...) and the root folder.
std::vector<ExportDrive> exportDrives(const std::string& home, std::string_view mounts,
                                      bool (*writable)(const std::string& path));
// The same for this process: $HOME and /proc/self/mounts, writable now.
std::vector<ExportDrive> exportDrives();

// The name as the dialog refuses it: blank, beginning with a digit, or one
// that would leave the "QVL Timesheets" folder ("/" in it, "." or "..").
bool validExportName(std::string_view name);
// root + "/QVL Timesheets/" + name + ".txt".
std::string exportPath(const std::string& root, const std::string& name);

// The dialog's start button: the name checked ("Invalid File Name"), an
// existing file's question ("File Name Already Exists", Yes overwrites),
// the folder made when missing, then the text written (staged and
// renamed, so a failed write leaves an old file as it was). True when the
// file was written; on failure the user was told why.
bool writeTimesheetExport(const ExportDrive& drive, const std::string& name, std::string_view text,
                          Prompter& prompter);

}  // namespace qvl

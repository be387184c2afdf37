// Where the export dialog writes a time sheet on a chosen drive: the
// file's path in the "QVL Timesheets" folder there, the checks of the
// typed name and the writing itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/drives.h"
#include "store/prompter.h"

namespace qvl {

// The name as the dialog refuses it: blank, beginning with a digit, or one
// that would leave the "QVL Timesheets" folder ("/" in it, "." or "..").
bool validExportName(std::string_view name);
// root + "/QVL Timesheets/" + name + ".txt".
std::string exportPath(const std::string& root, const std::string& name);

// The dialog's start button: the name checked ("Invalid File Name"), an
// existing file's question ("File Name Already Exists", Yes overwrites),
// the folder made when missing, then the text written (staged and
// renamed, so a failed write leaves an old file as it was), and where it
// went said. True when the file was written; on failure the user was told
// why.
bool writeTimesheetExport(const StorageDrive& drive, const std::string& name, std::string_view text,
                          Prompter& prompter);

}  // namespace qvl

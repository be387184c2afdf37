// Temporary files left behind by whole-file saves that never finished (a
// writer killed or a computer switched off mid-save): found in the program
// folder, this computer's folder and the card folders, and removed at start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/program_folder.h"

namespace qvl {

// How old a temporary file must be before it counts as left behind even
// when its writer cannot be looked up (another computer, an older name).
inline constexpr int64_t kStaleTemporarySeconds = 3600;

// Temporary files of our own naming whose save can no longer finish, and
// lock probe files (".lockprobe.HOST.PID") whose probe can no longer
// finish: older than an hour, or made on this computer by a process that is
// gone.
// Paths relative to the program folder, sorted.
std::vector<std::string> findStaleTemporaries(const ProgramFolder& folder);
// Removes what findStaleTemporaries finds; how many were removed (one that
// cannot be removed stays for the next start).
int removeStaleTemporaries(const ProgramFolder& folder);

// A file name fit to print on one line: control characters and backslashes
// as "\xNN".
std::string escapedName(std::string_view name);

}  // namespace qvl

// qvl projects list / add / delete: the project list "Tasks.rsc" with the
// same rules as the Project List window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/program_folder.h"

namespace qvl::cli {

struct ProjectsCommandResult {
    int status = 0;                     // kDone, kProblems or kUsage
    std::string out;                    // for stdout
    std::vector<std::string> problems;  // one line each for stderr
};

// The listed names as a JSON array of {"entry", "name"} in entry order.
ProjectsCommandResult projectsListCommand(const ProgramFolder& folder);
// Adds `typed` (UTF-8) in the first free entry and prints its number.
// Refused (kUsage) when blank, longer than 20 characters or not storable;
// kProblems when the list is full.
ProjectsCommandResult projectsAddCommand(const ProgramFolder& folder, const std::string& typed);
// Deletes one entry by number, or every entry holding a name (trimmed,
// letter case respected); prints each entry deleted. kProblems when none is
// listed that way.
ProjectsCommandResult projectsDeleteCommand(const ProgramFolder& folder, std::optional<int> entry,
                                            std::optional<std::string> typedName);

}  // namespace qvl::cli

// The daily copies of the employee file a rebuild can start from.
#pragma once

#include <string>
#include <vector>

#include "store/program_folder.h"

namespace qvl {

// The names of the program folder's "*EDB.dat" files without their last
// eight characters (the date and weekday part), newest first.
std::vector<std::string> employeeDatabaseCopies(const ProgramFolder& folder);

}  // namespace qvl

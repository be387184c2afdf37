// qvl status: who is in, out or on break, from the last punch each
// employee record holds, as the status board shows it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl::cli {

// `args[at..]` are the arguments after "status". Prints a JSON array, one
// object per current employee in the clock list's order. Returns kDone or
// kUsage.
int statusCommand(const std::vector<std::string>& args, size_t at, std::ostream& out, std::ostream& err,
                  const ProgramFolder& folder, const Date& today, const DateFormats& f);

}  // namespace qvl::cli

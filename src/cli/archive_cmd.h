// qvl archive / qvl archive restore: the archive panels' work for scripts
// and cron, on the same core operations.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl::cli {

// `args[at..]` are the arguments after "archive":
//   --before YYYY-MM-DD             archive the cards that start before the
//                                   date (at least 60 days before today)
//   restore --from D --to D         move back the cards that start within
// Prints what was moved and what was left as JSON; each card left where it
// was is also one line on `err`. Returns kDone, kProblems (cards left) or
// kUsage.
int archiveCommand(const std::vector<std::string>& args, size_t at, std::ostream& out, std::ostream& err,
                   const ProgramFolder& folder, const Date& today, const DateFormats& f);

}  // namespace qvl::cli

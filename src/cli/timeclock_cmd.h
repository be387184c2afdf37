// qvl export timeclock: the punches of the cards `qvl card list` selects,
// as a timeclock file for ledger or hledger.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

// `args[at..]` are the arguments after "export":
//   timeclock [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--employee SLOT] [--output FILE]
// Writes the file to `out`, or to FILE (inside the folder when relative).
// Starts left out (an IN with no OUT) are told on `err`; so are cards that
// cannot be read and pairs that do not count, which make the status
// kProblems. Returns kDone, kProblems or kUsage.
int exportCommand(const std::vector<std::string>& args, size_t at, std::ostream& out, std::ostream& err,
                  const ProgramFolder& folder, const Settings& settings, const Date& today);

}  // namespace qvl::cli

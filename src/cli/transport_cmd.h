// qvl transport out / list / in: carrying cards to another computer on a
// storage device, on the same core operations as the transport panel.
#pragma once

#include <string>
#include <vector>

#include "cli/card_status_cmd.h"
#include "store/datetime.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

// `args` are the arguments after "transport". Out copies the cards that
// `qvl card list` would list with the same options; in prints a JSON summary
// (cards copied, employees added, what was skipped and why).
CardCommandResult transportCommand(const std::vector<std::string>& args, const ProgramFolder& folder,
                                   const Settings& settings, const Date& today);

}  // namespace qvl::cli

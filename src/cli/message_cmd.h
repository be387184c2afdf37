// qvl message / bulletin / alert: the message store, the bulletin and the
// employee alerts from a script, with the same core as the clock's windows.
#pragma once

#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl::cli {

struct MessageCommandResult {
    int status = 0;                     // kDone, kProblems or kUsage
    std::string out;                    // for stdout
    std::vector<std::string> problems;  // one line each for stderr
};

extern const char* const kMessageHelp;

// `command` is "message", "bulletin" or "alert"; `args` what follows it.
MessageCommandResult messagingCommand(const ProgramFolder& folder, const std::string& command,
                                      const std::vector<std::string>& args, const DateTime& now,
                                      const DateFormats& dates);

}  // namespace qvl::cli

// The qvl administration command: argument handling and the commands, as a
// function the tests call with their own clock, settings and streams.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "store/clock.h"
#include "store/print_document.h"
#include "store/settings.h"

namespace qvl::cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kProblems = 1;
inline constexpr int kUsage = 2;  // usage, input or write error

struct Environment {
    const Clock& clock;
    const SettingsStore& settings;  // this station's settings (date order, hour format)
    char localeDateOrder = '1';     // the date order of the locale, used when the settings name none
    std::string computer = "QVL";
    // Draws printed pages into PDF files; null when the program is built
    // without its windows (and so without Qt's painting).
    PrintService* printers = nullptr;
    // Probe which file lock works in the program folder before the command,
    // as the clock does at start-up, so card commands lock the way the
    // stations do (off in tests that choose the method themselves).
    bool probeLocks = false;
};

// `args` are the arguments after the program name.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& env);

}  // namespace qvl::cli

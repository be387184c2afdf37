// qvl: administration of a program folder from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/ini_settings.h"
#include "store/clock.h"
#include "store/format.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const qvl::SystemClock clock;
    const qvl::cli::IniSettingsStore settings(qvl::cli::userSettingsPath());
    const qvl::cli::Environment env{clock, settings, qvl::dateOrderFromLocale(), qvl::computerName()};
    return qvl::cli::run(args, std::cout, std::cerr, env);
}

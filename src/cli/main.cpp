// qvl: administration of a program folder from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/ini_settings.h"
#include "store/clock.h"
#include "store/format.h"
#ifdef QVL_PRINTING
#include "cli/gui_print.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const qvl::SystemClock clock;
    const qvl::cli::IniSettingsStore settings(qvl::cli::userSettingsPath());
    qvl::cli::Environment env{clock, settings, qvl::dateOrderFromLocale(), qvl::computerName()};
#ifdef QVL_PRINTING
    const auto printers = qvl::cli::makeGuiPrintService();
    env.printers = printers.get();
#endif
    return qvl::cli::run(args, std::cout, std::cerr, env);
}

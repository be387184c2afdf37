// qvl: administration of a program folder from the command line.
#include <exception>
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

namespace {

int runCommand(const std::vector<std::string>& args) {
    const qvl::SystemClock clock;
    const qvl::cli::IniSettingsStore settings(qvl::cli::userSettingsPath());
    qvl::cli::Environment env{clock, settings, qvl::dateOrderFromLocale(), qvl::computerName()};
    env.probeLocks = true;
#ifdef QVL_PRINTING
    const auto printers = qvl::cli::makeGuiPrintService();
    env.printers = printers.get();
#endif
    return qvl::cli::run(args, std::cout, std::cerr, env);
}

}  // namespace

// Whatever escapes the command (its set-up included) ends it with one line
// and status 2, never an abort.
int main(int argc, char** argv) {
    try {
        return runCommand(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "qvl: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "qvl: the command stopped on an unexpected error\n";
    }
    return 2;
}

// A realistic program folder for trying the program out and for tests:
// security settings with management allowed, employees with PINs, rates,
// overtime rules, departments and leave formulas, and for each of them the
// weekly cards of the last weeks up to the current one, punched the way the
// clock punches (breaks, night shifts carried over midnight and into the
// next card, overtime, paid leave, holidays, tips and miles).
#pragma once

#include <cstdint>
#include <string>

#include "store/clock.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

struct DemoOptions {
    int employees = 8;   // 1..20
    int weeks = 4;       // cards per employee, the last one this week's
    uint64_t seed = 1;   // the same seed and date give the same folder
};

struct DemoResult {
    int error = 0;              // 0, or the errno of a failed write
    std::string failedPath;     // the file that could not be written
    std::string masterPassword; // as typed at the password prompt
    int employees = 0;
    int cards = 0;
};

// Fills `folder` (which should hold no employees or cards yet). Cards start
// on Mondays; the days of the current week after now stay blank.
DemoResult makeDemo(const ProgramFolder& folder, const DemoOptions& options, const Clock& clock,
                    const Settings& settings);

}  // namespace qvl::cli

// qvl employee accrue: the leave accrual update of the employee window for
// one employee or all, saved into the employee records, printed as JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/clock.h"
#include "store/program_folder.h"
#include "store/settings.h"
#include "timecalc/totals.h"

namespace qvl::cli {

struct AccrueRequest {
    std::optional<int> slot;  // nothing: every employee in use, in slot order
    DateRange period;
    bool overtime = false;    // include overtime hours in the hours worked
};

struct AccrueResult {
    int status = 0;                     // kDone, kProblems or kUsage
    std::string out;                    // for stdout
    std::vector<std::string> problems;  // one line each for stderr
};

// Updates and saves each employee, and prints a JSON array with, per
// employee, "slot", "name", "sick"/"vacation"/"personal" ({"earned",
// "used", "other", "balance", "paid"}) and "comp" ({"earned", "used",
// "balance", "adjustment"}), in minutes. A slot not in use is a usage
// error; a record that cannot be written is a problem (kUsage: a write
// error) and is left out of the array.
AccrueResult employeeAccrueCommand(const ProgramFolder& folder, const Settings& settings, const Clock& clock,
                                   const AccrueRequest& request);

}  // namespace qvl::cli

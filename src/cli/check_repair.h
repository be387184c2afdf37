// What `qvl check --repair` puts right without a person's choice, after an
// interruption or a stopped station: temporary and lock files nobody will
// finish or hold, index flags that disagree with the employee file,
// clock-in stamps and statuses behind their cards, a close or re-open left
// half done (the flag written, the file not renamed), a card creation that
// moved days between cards and was stopped (finished from its journal),
// and the closed copy of a card that an interrupted close of an earlier
// version left beside the open card. Everything else the check names needs a person.
#pragma once

#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

struct RepairReport {
    std::vector<std::string> done;    // one line a repair ("QVLCards/A/x.Crd: renamed to ...")
    std::vector<std::string> failed;  // repairs that were due but could not be made, with why
};

// Makes the repairs in the program folder (card names in the formats of
// `settings`; statuses and stamps against the cards of the day of `now`).
RepairReport repairFolder(const ProgramFolder& folder, const Settings& settings, const DateTime& now);

}  // namespace qvl::cli

// A punch is written in three steps: the card, the clock-in stamp, the
// employee's status. A station stopped between them leaves the card ahead
// of the other two. The card is the record of truth: an open IN the stamps
// do not know gets its stamp (`reconcileClockInStamps`), and a status older
// than the card's latest entry of today is set from the card. A status is
// never set from a card that holds nothing later than it: a shift begun
// yesterday and still open has no entry today and stays IN.
#pragma once

#include <optional>
#include <vector>

#include "clock/punch.h"
#include "store/card.h"
#include "store/datetime.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl {

// The status the card gives today, when the card holds an entry of today
// later than the status `r` keeps (or `r` keeps none that reads as a
// moment); nothing otherwise.
std::optional<PunchStatusText> statusBehindCard(const EmployeeRecord& r, const Card& card, const DateTime& now,
                                                const Settings& settings);

// Sets each status that is behind its current card from the card, for
// cards no station holds open (a station writes its own). Returns the
// slots set. Run at start-up and by the automatic clock-out's round, each
// after `reconcileClockInStamps`.
std::vector<int> reconcileStatuses(const ProgramFolder& folder, EmployeeStore& employees, const DateTime& now,
                                   const Settings& settings);

}  // namespace qvl

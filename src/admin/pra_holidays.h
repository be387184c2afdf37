// The holiday list of the pay rate adjustments: the paid holidays of the
// card creation settings, one line per holiday entry.
#pragma once

#include <array>
#include <string>

#include "admin/pay_rate_adjust.h"
#include "cards/card_settings.h"

namespace qvl {

// For each of the first 14 holiday entries: the name, a tab and the date "mmm dd";
// blank for an entry whose name is blank or "Edit" (unused).
std::array<std::string, kPraHolidays> praHolidayList(const CardCreationSettings& s, char dateOrder);
// The name of a list line: the text up to its tab.
std::string praHolidayName(const std::string& line);

}  // namespace qvl

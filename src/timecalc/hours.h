// Hour totals as the card, printing and the time sheet show them.
#pragma once

#include <cstdint>
#include <string>

namespace qvl {

// Minutes as hours, a separator and a part. With "HrFormat" 0 (`hrFormat`
// other than 1): hours, ":" and the minutes in two digits (510 gives "8:30").
// With "HrFormat" 1: hours, "." and the fraction of the hour in
// `fractionDigits` digits, minutes × 10^digits ÷ 60 rounded (8.50, 8.500).
// Negative minutes are shown with a leading "-".
std::string formatHours(int64_t minutes, int hrFormat, int fractionDigits);

// Period totals: two decimals with "HrFormat" 1 ("7.75").
inline std::string formatPeriodHours(int64_t minutes, int hrFormat) { return formatHours(minutes, hrFormat, 2); }
// Daily totals: three decimals with "HrFormat" 1 ("7.750").
inline std::string formatDayHours(int64_t minutes, int hrFormat) { return formatHours(minutes, hrFormat, 3); }

}  // namespace qvl

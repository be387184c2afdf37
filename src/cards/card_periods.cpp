#include "cards/card_periods.h"

namespace qvl {

// Placeholder until the cutting is written.
int maxSets(PayPeriodKind) { return 1; }
const char* kindCaption(PayPeriodKind) { return "1 Week"; }
std::string dayLabel(int day) { return std::to_string(day); }
std::vector<int> period2Days(int) { return {}; }
std::vector<CardRange> cutPeriods(const PeriodRequest&) { return {}; }
std::optional<Notice> startDayMismatch(const PeriodRequest&) { return std::nullopt; }

}  // namespace qvl

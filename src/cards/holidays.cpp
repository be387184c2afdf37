#include "cards/holidays.h"

namespace qvl {

// Placeholder until the holiday rules are written.
std::optional<HolidayText> parseHolidayText(std::string_view, char) { return std::nullopt; }
std::optional<std::pair<int, int>> holidayCredit(std::string_view) { return std::nullopt; }
int floatingDay(int, int, int, int) { return 1; }
void recomputeFloatingHolidays(CardCreationSettings&, int, char) {}
HolidayForm holidayFormFor(const HolidayEntry&, char) { return {}; }
void updateFloatingDay(HolidayForm&, int) {}
HolidayApplyResult applyHolidayForm(const HolidayForm&, int, char, HolidayEntry&) { return {}; }

}  // namespace qvl

/*
 * Turns the card creation holiday entries into the adjustment holiday list. Line i stays tied to
 * entry i, and skipped entries stay blank.
 */
#include "admin/pra_holidays.h"

#include "cards/holidays.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

std::array<std::string, kPraHolidays> praHolidayList(const CardCreationSettings& s, char dateOrder) {
    std::array<std::string, kPraHolidays> lines{};
    for (size_t i = 0; i < s.holidays.size() && i < lines.size(); ++i) {
        const HolidayEntry& h = s.holidays[i];
        const std::string name = trim(h.name);
        if (name.empty() || iequals(name, "Edit")) continue;
        std::string date;
        // 2000 is a leap year, so a 29 February holiday still gets a date. An unparsable text
        // leaves only the name and tab.
        if (const auto t = parseHolidayText(h.text, dateOrder); t && Date::valid(2000, t->month, t->day))
            date = formatDate(Date{2000, t->month, t->day}, "mmm dd");
        lines[i] = name + "\t" + date;
    }
    return lines;
}

std::string praHolidayName(const std::string& line) { return line.substr(0, line.find('\t')); }

}  // namespace qvl

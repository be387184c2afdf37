// Cards for the time computation tests: blank cards of a few days with
// entries put into a day's twelve positions.
#pragma once

#include <string>

#include "store/card.h"
#include "store/format.h"

namespace qvl::test {

inline const DateFormats& cardDates() {
    static const DateFormats f = DateFormats::forCode('1');
    return f;
}

// Sunday, March 1 2026: card day d of a card starting then is March 1 + d.
inline constexpr Date kSunday{2026, 3, 1};

inline std::string dateText(const Date& d) { return formatDate(d, cardDates().card); }

// A card of `days` days starting on `start`, with `projects` records
// ("General Purpose", "Warehouse", "Office", ...), thresholds "8/40" and
// unpaid breaks.
inline Card blankCard(int days = 7, int projects = 1, Date start = kSunday) {
    static const char* const names[] = {"General Purpose", "Warehouse", "Office", "Yard", "Shop",
                                        "Field",           "Sales",     "Repairs", "Store", "Night"};
    Card c;
    CardRecord& h = c.header();
    for (int d = 0; d < days; ++d) h.DayDates[static_cast<size_t>(d + 1)] = dateText(start.addDays(d));
    h.LastDayIndex = static_cast<int16_t>(days - 1);
    h.OvertimeAfterA = "8/40";
    h.OvertimeAfterB = "8/ ";
    h.OvertimeRateB = "0.00";
    h.PaidBreakMinutes = "0";
    h.ProjectCount = static_cast<int16_t>(projects);
    // The resize may move the records, and `h` with them: it is not used after.
    c.records.resize(static_cast<size_t>(projects));
    for (int p = 0; p < projects; ++p) c.records[static_cast<size_t>(p)].ProjectName = names[p % 10];
    return c;
}

// The date text of card day `day` of `card`.
inline std::string dayDate(const Card& card, int day) { return card.header().DayDates[static_cast<size_t>(day + 1)]; }

// Puts `entry` at position `pos` (0..11: line pos / 4, slot pos % 4; even
// positions are INs) of card day `day`, dated `date`.
inline void put(CardRecord& r, int day, int pos, const std::string& entry, const std::string& date) {
    const size_t slot = static_cast<size_t>(timeSlot(pos / 4, day, pos % 4));
    r.Entries[slot] = entry;
    r.EntryDates[slot] = date;
}

}  // namespace qvl::test

// The week record of a weekly basis: the days of one basis week taken from
// the employee's cards that cover them, put together as one card.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "store/card.h"
#include "store/datetime.h"
#include "store/format.h"

namespace qvl {

// The days of an employee's cards by date: which card holds a date, and
// as which of its days. The first card added that holds a date keeps it.
class CardDays {
public:
    struct Source {
        const Card* card = nullptr;
        int day = -1;
    };
    void add(const Card& card, const DateFormats& f);
    Source find(const Date& date) const;

private:
    std::unordered_map<int64_t, Source> days_;
};

// A card of `days` (consecutive dates, at most seven) whose day i holds
// the entries, compensation, miles and tips of the first of `cards` that
// covers days[i], for every project record (matched by name, letter case
// ignored; the records are the names of the covering cards in order of
// first appearance, at most ten). The header (rates, thresholds, names) is
// that of the card covering the first covered day. Nothing when no card
// covers any of the days.
std::optional<Card> buildWeekCard(const CardDays& cards, const std::vector<Date>& days, const DateFormats& f);

}  // namespace qvl

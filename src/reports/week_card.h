// The week record of a weekly basis: the days of one basis week taken from
// the employee's cards that cover them, put together as one card.
#pragma once

#include <vector>

#include "store/card.h"
#include "store/datetime.h"
#include "store/format.h"

namespace qvl {

// A card read for the sheet, with the dates of its days.
struct DatedCard {
    const Card* card = nullptr;
    std::vector<std::optional<Date>> days;  // card day d's date

    static DatedCard of(const Card& card, const DateFormats& f);
};

// A card of `days` (consecutive dates, at most seven) whose day i holds
// the entries, compensation, miles and tips of the first of `cards` that
// covers days[i], for every project record (matched by name, letter case
// ignored; the records are the names of the covering cards in order of
// first appearance, at most ten). The header (rates, thresholds, names) is
// that of the card covering the first covered day. Nothing when no card
// covers any of the days.
std::optional<Card> buildWeekCard(const std::vector<DatedCard>& cards, const std::vector<Date>& days,
                                  const DateFormats& f);

}  // namespace qvl

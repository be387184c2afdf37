// Money and tips as the card and the reports show them.
#pragma once

#include <cstdint>
#include <string>

#include "store/card.h"
#include "timecalc/totals.h"

namespace qvl {

// Whole cents of an amount, halves away from zero (as money is formatted).
int64_t toCents(double amount);

// A minute count priced at a rate: the hours cell (hours, separator, two
// digits: minutes, or hundredths with "HrFormat" 1) and the amount in cents
// (h × rate + minutes × rate ÷ 60, or hundredths × rate ÷ 100).
struct PricedTime {
    int64_t hours = 0;
    int part = 0;  // minutes, or hundredths with "HrFormat" 1
    std::string hoursText;
    int64_t cents = 0;
};
PricedTime priceMinutes(int64_t minutes, double rate, int hrFormat);

// Money as the back shows it: "0.00" (two decimals) and ".00" (no digit
// before the point below 1: one half is ".50").
std::string moneyText(int64_t cents);
std::string moneyTextNoLeadingZero(int64_t cents);

// The declared tips of a card: the seven days' `DayTips` with every "*" (the
// mark of tips entered at the clock) read as a blank, read as numbers and
// summed; "12.00*" and "3.50**" give 15.5.
double declaredTipsTotal(const Card& card);
// The tips declared on the card days that lie in `range`, in cents ("*"
// marks read as blanks): what a time sheet or totals over a range count.
int64_t tipsInRangeCents(const Card& card, const DateRange& range, const DateFormats& f);
// The same as the card shows it, "0.00" ("15.50").
std::string declaredTipsText(const Card& card);

}  // namespace qvl

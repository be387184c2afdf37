/*
 * Converts amounts to whole cents and formats cents as money text, prices a minute count at an
 * hourly rate in either hour format, and sums a card's declared day tips, either all seven days or
 * only those dated within a range, with "*" marks read as blanks.
 */
#include "timecalc/money.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "store/text.h"

namespace qvl {

int64_t toCents(double amount) {
    const double c = amount * 100.0;
    // The tiny nudge away from zero lets a product that lands a hair below a half, such as 1.005 ×
    // 100, still round away from zero.
    return static_cast<int64_t>(std::llround(c + (c >= 0 ? 1e-7 : -1e-7)));
}

std::string moneyText(int64_t cents) {
    const bool negative = cents < 0;
    const uint64_t c = negative ? static_cast<uint64_t>(-cents) : static_cast<uint64_t>(cents);
    return fmt::format("{}{}.{:02}", negative ? "-" : "", c / 100, c % 100);
}

std::string moneyTextNoLeadingZero(int64_t cents) {
    std::string s = moneyText(cents);
    const size_t digit = s[0] == '-' ? 1 : 0;
    // "0.50" becomes ".50" and "-0.50" becomes "-.50"; "10.50" is left as it is.
    if (s.compare(digit, 2, "0.") == 0) s.erase(digit, 1);
    return s;
}

PricedTime priceMinutes(int64_t minutes, double rate, int hrFormat) {
    PricedTime p;
    // Negative minute counts are priced as zero.
    const int64_t m = std::max<int64_t>(0, minutes);
    p.hours = m / 60;
    const int rest = static_cast<int>(m - 60 * p.hours);
    double amount;
    if (hrFormat == 1) {
        // 525 minutes at rate 20 with hrFormat 1: 8 hours, 45 minutes become part 75, the amount
        // is 160 + 15 = 175, giving "8.75" and 17500 cents.
        p.part = static_cast<int>(std::llround(rest * 100.0 / 60.0));
        amount = static_cast<double>(p.hours) * rate + p.part * rate / 100.0;
    } else {
        p.part = rest;
        amount = static_cast<double>(p.hours) * rate + rest * rate / 60.0;
    }
    p.hoursText = fmt::format("{}{}{:02}", p.hours, hrFormat == 1 ? '.' : ':', p.part);
    p.cents = toCents(amount);
    return p;
}

double declaredTipsTotal(const Card& card) {
    double sum = 0;
    for (int d = 1; d <= 7; ++d) {
        std::string t = card.header().DayTips[static_cast<size_t>(d)];
        std::replace(t.begin(), t.end(), '*', ' ');
        sum += val(trim(t));
    }
    return sum;
}

int64_t tipsInRangeCents(const Card& card, const DateRange& range, const DateFormats& f) {
    const CardRecord& h = card.header();
    double sum = 0;
    for (int d = 0; d < card.dayCount(); ++d) {
        // Day d's date and tips sit at index d + 1; a day whose date does not read adds nothing.
        const auto date = readCardDate(h.DayDates[static_cast<size_t>(d + 1)], f);
        if (!date || !range.contains(*date)) continue;
        std::string t = h.DayTips[static_cast<size_t>(d + 1)];
        std::replace(t.begin(), t.end(), '*', ' ');
        sum += val(trim(t));
    }
    return toCents(sum);
}

std::string declaredTipsText(const Card& card) { return moneyText(toCents(declaredTipsTotal(card))); }

}  // namespace qvl

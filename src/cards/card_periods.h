// Cutting the pay periods a manager asks for into time cards of one to
// seven days that follow one another without gaps or overlaps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card_settings.h"
#include "store/datetime.h"
#include "store/format.h"
#include "store/prompter.h"

namespace qvl {

// One card's days: first .. last, 1 to 7 of them.
struct CardRange {
    Date first;
    Date last;
    int days() const { return static_cast<int>(last.serial() - first.serial()) + 1; }
    bool operator==(const CardRange&) const = default;
};

struct PeriodRequest {
    PayPeriodKind kind = PayPeriodKind::OneWeek;
    Date start;
    int sets = 1;          // N: weeks, two-week periods, months or cards
    int period1Day = 1;    // "Period 1 Begins" (bi-monthly), day of month 1..26
    int period2Day = 16;   // "Period 2 Begins" (bi-monthly), one of period2Days(period1Day)
    int monthDay = 1;      // "Month Begins" (monthly), 1..31
};

// The days of a kind's card (7 for the weekly, bi-monthly and monthly
// kinds, which cut further), and the most sets one run may create.
int maxSets(PayPeriodKind kind);
const char* kindCaption(PayPeriodKind kind);  // "1 Week" .. "Monthly"

// "1st", "2nd", "3rd", "4th" .. "21st", "22nd", "23rd" .. "31st".
std::string dayLabel(int day);
// The choices of "Period 1 Begins": days 1..26.
inline constexpr int kLastPeriod1Day = 26;
// The choices of "Period 2 Begins" for a Period 1 day: the eleven days 13
// to 23 days after it in a 31-day month; a day not after Period 1 (the
// list wrapped past the 31st) lies in the following month.
std::vector<int> period2Days(int period1Day);

// The requested periods as cards, in date order.
//
// Monthly: month k runs from the begin day of month k to the day before
// the begin day of month k + 1; a begin day beyond a month's length is
// that month's last day, so later months do not drift. Bi-monthly: the
// same for Period 1, and Period 2 begins on its day of the same month (of
// the next month when it is not after Period 1). Each period or half is
// cut into cards of 7 days and a last card of the days left. A start date
// that is not on a begin day makes the first period end before the next
// begin day. `sets` is limited to 0 .. maxSets(kind).
std::vector<CardRange> cutPeriods(const PeriodRequest& request);

// The pay period that holds `day`, for choosing a time sheet's dates: for
// the monthly and bi-monthly kinds the month or half month from the
// settings' begin days; for the 1-week and 1- to 6-day kinds the days of
// `card`, a card that holds `day` (which weeks a run cut, only its cards
// remember). Nothing for the 2-week kind, whose two weeks no card tells
// apart, and for a kind that needs a card when there is none.
std::optional<CardRange> payPeriodHolding(const CardCreationSettings& settings, const Date& day,
                                          const std::optional<CardRange>& card);

// The days of the first card in `cardFolder` whose name dates it over `day`
// (open or closed, read from the names only); nothing when none does.
std::optional<CardRange> cardNamedOver(const std::string& cardFolder, const Date& day, const DateFormats& f);

// The "Invalid Date" message when a bi-monthly or monthly run's start date
// is not on its begin day (a begin day beyond the month's length is the
// month's last day); nothing when the run may start.
std::optional<Notice> startDayMismatch(const PeriodRequest& request);

}  // namespace qvl

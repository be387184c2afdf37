/*
 * Checks how card periods are cut from a PeriodRequest: the kind captions and set limits,
 * day-of-month labels, the Period 2 day choices, and fixed-length, monthly and bi-monthly cuts. A
 * sweep over thirteen months asserts that every cut for every setting gives contiguous cards of
 * one to seven days starting on the request's date. Two further tests check the start-date check
 * for monthly and bi-monthly kinds, and the pay period that payPeriodHolding finds around a day
 * from the creation settings. The helpers reduce CardRange lists to comparable strings and day
 * counts, and build requests with their other fields left at their defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_periods.h"

using namespace qvl;

namespace {

Date d(int y, int m, int day) { return Date{y, m, day}; }

// The cards as "first..last" lines, easy to compare in a table.
std::vector<std::string> spans(const std::vector<CardRange>& cards) {
    // Years are left out, so a table compares only month and day.
    std::vector<std::string> out;
    for (const auto& c : cards)
        out.push_back(std::to_string(c.first.month) + "/" + std::to_string(c.first.day) + ".." +
                      std::to_string(c.last.month) + "/" + std::to_string(c.last.day));
    return out;
}

// days() counts both ends, so a card from 3/2 to 3/8 gives 7.
std::vector<int> lengths(const std::vector<CardRange>& cards) {
    std::vector<int> out;
    for (const auto& c : cards) out.push_back(c.days());
    return out;
}

// The kind-specific begin days keep their defaults. The monthly and bi-monthly tests set them
// afterwards.
PeriodRequest request(PayPeriodKind kind, Date start, int sets) {
    PeriodRequest r;
    r.kind = kind;
    r.start = start;
    r.sets = sets;
    return r;
}

TEST(CardPeriods, KindsCaptionsAndMaximums) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"1 Week", 26}, {"2 Week", 13}, {"Bi-Monthly", 6}, {"1 Day", 180}, {"2 Day", 90},
        {"3 Day", 60},  {"4 Day", 45},  {"5 Day", 35},     {"6 Day", 30},  {"Monthly", 6}};
    // The expected table is indexed by the enum's value, so its order must follow PayPeriodKind.
    // Each limit covers about half a year: for example 26 × 7 = 182 days, 90 × 2 = 180 and 35 × 5
    // = 175.
    for (int k = 0; k < kPayPeriodKinds; ++k) {
        const auto kind = static_cast<PayPeriodKind>(k);
        EXPECT_EQ(kindCaption(kind), expected[k].first);
        EXPECT_EQ(maxSets(kind), expected[k].second) << expected[k].first;
    }
}

TEST(CardPeriods, DayLabels) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},  {4, "4th"},
                                                            {11, "11th"}, {12, "12th"}, {13, "13th"}, {15, "15th"},
                                                            {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}};
    // 11, 12 and 13 take "th" even though they end in 1, 2 and 3.
    for (const auto& [day, label] : cases) EXPECT_EQ(dayLabel(day), label);
}

TEST(CardPeriods, Period2ListFollowsPeriod1AndWrapsIntoTheNextMonth) {
    // The list holds eleven days, beginning 13 days after the Period 1 day and wrapping after 31.
    // For example, 26 + 13 = 39 wraps to 8, giving 8 to 18.
    EXPECT_EQ(period2Days(1), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(period2Days(8), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(period2Days(15), (std::vector<int>{28, 29, 30, 31, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(period2Days(26), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
}

TEST(CardPeriods, FixedLengthKinds) {
    // Monday 2 March 2026.
    const Date monday = d(2026, 3, 2);
    auto weeks = cutPeriods(request(PayPeriodKind::OneWeek, monday, 3));
    EXPECT_EQ(spans(weeks), (std::vector<std::string>{"3/2..3/8", "3/9..3/15", "3/16..3/22"}));
    EXPECT_EQ(weeks[1].first.weekday(), 2);  // the second starts on the next Monday

    // One two-week set yields two seven-day cards.
    EXPECT_EQ(spans(cutPeriods(request(PayPeriodKind::TwoWeek, monday, 1))),
              (std::vector<std::string>{"3/2..3/8", "3/9..3/15"}));
    // 2026 is not a leap year, so the day after Feb 28 is Mar 1.
    EXPECT_EQ(spans(cutPeriods(request(PayPeriodKind::OneDay, d(2026, 2, 27), 3))),
              (std::vector<std::string>{"2/27..2/27", "2/28..2/28", "3/1..3/1"}));
    EXPECT_EQ(lengths(cutPeriods(request(PayPeriodKind::FourDay, monday, 2))), (std::vector<int>{4, 4}));
    EXPECT_EQ(lengths(cutPeriods(request(PayPeriodKind::SixDay, monday, 1))), (std::vector<int>{6}));
}

TEST(CardPeriods, SetsAreLimitedToTheKindsMaximum) {
    EXPECT_TRUE(cutPeriods(request(PayPeriodKind::OneWeek, d(2026, 1, 5), 0)).empty());
    // 100000 sets are cut down to the 180 one-day maximum.
    EXPECT_EQ(cutPeriods(request(PayPeriodKind::OneDay, d(2026, 1, 5), 100000)).size(), 180u);
    // 14 sets exceed the 13-set limit. Thirteen sets of two cards give 26 cards.
    EXPECT_EQ(cutPeriods(request(PayPeriodKind::TwoWeek, d(2026, 1, 5), 14)).size(), 26u);
}

TEST(CardPeriods, MonthlyCutsEachMonthIntoWeeksAndARemainder) {
    const auto cards = cutPeriods(request(PayPeriodKind::Monthly, d(2026, 1, 1), 2));
    // January's 31 days give four weeks and a 3-day remainder. February's 28 give exactly four
    // weeks.
    EXPECT_EQ(spans(cards), (std::vector<std::string>{"1/1..1/7", "1/8..1/14", "1/15..1/21", "1/22..1/28",
                                                      "1/29..1/31", "2/1..2/7", "2/8..2/14", "2/15..2/21",
                                                      "2/22..2/28"}));
}

TEST(CardPeriods, MonthlyBeginDayBeyondAMonthsLengthDoesNotDrift) {
    PeriodRequest r = request(PayPeriodKind::Monthly, d(2026, 1, 31), 4);
    r.monthDay = 31;
    const auto cards = cutPeriods(r);
    // Months begin on Jan 31, Feb 28, Mar 31, Apr 30 and end before May 31.
    EXPECT_EQ(spans({cards.front()}), (std::vector<std::string>{"1/31..2/6"}));
    EXPECT_EQ(cards.back().last, d(2026, 5, 30));
    EXPECT_EQ(lengths(cards), (std::vector<int>{7, 7, 7, 7,     // Jan 31 .. Feb 27 (28 days)
                                                7, 7, 7, 7, 3,  // Feb 28 .. Mar 30 (31 days)
                                                7, 7, 7, 7, 2,  // Mar 31 .. Apr 29 (30 days)
                                                7, 7, 7, 7, 3}));  // Apr 30 .. May 30 (31 days)
}

TEST(CardPeriods, BiMonthlyHalves) {
    PeriodRequest r = request(PayPeriodKind::BiMonthly, d(2026, 1, 1), 2);
    r.period1Day = 1;
    r.period2Day = 15;
    // January (31 days): 1st-14th and 15th-31st; February (28 days): 1st-14th and 15th-28th.
    EXPECT_EQ(lengths(cutPeriods(r)), (std::vector<int>{7, 7, 7, 7, 3, 7, 7, 7, 7}));
    // The 1st to 14th fill two seven-day cards, so the third card opens the 15th.
    EXPECT_EQ(cutPeriods(r)[2].first, d(2026, 1, 15));
    EXPECT_EQ(cutPeriods(r).back().last, d(2026, 2, 28));
}

TEST(CardPeriods, BiMonthlyPeriod2NotAfterPeriod1LiesInTheNextMonth) {
    PeriodRequest r = request(PayPeriodKind::BiMonthly, d(2026, 1, 20), 2);
    r.period1Day = 20;
    r.period2Day = 5;  // from the 20th, the list wrapped: the 5th of the next month
    // Two sets give four halves. Each half is cut into weeks plus a remainder, for example 16 days
    // as 7 + 7 + 2 and 13 days as 7 + 6.
    EXPECT_EQ(spans(cutPeriods(r)),
              (std::vector<std::string>{"1/20..1/26", "1/27..2/2", "2/3..2/4",  // Jan 20 .. Feb 4 (16 days)
                                        "2/5..2/11", "2/12..2/18", "2/19..2/19",  // Feb 5 .. Feb 19 (15 days)
                                        "2/20..2/26", "2/27..3/4",               // Feb 20 .. Mar 4 (13 days)
                                        "3/5..3/11", "3/12..3/18", "3/19..3/19"}));
}

// Every kind, every begin day choice, start dates over a whole year: cards
// of 1 to 7 days, each starting the day after the one before.
TEST(CardPeriods, EveryCardHoldsOneToSevenDaysAndCardsAreContiguous) {
    // ASSERT failures leave only this lambda. The HasFailure test below is what ends the outer
    // loops.
    auto check = [](const PeriodRequest& r) {
        SCOPED_TRACE(std::string(kindCaption(r.kind)) + " from " + std::to_string(r.start.year) + "-" +
                     std::to_string(r.start.month) + "-" + std::to_string(r.start.day) + " P1 " +
                     std::to_string(r.period1Day) + " P2 " + std::to_string(r.period2Day) + " month " +
                     std::to_string(r.monthDay));
        const auto cards = cutPeriods(r);
        ASSERT_FALSE(cards.empty());
        ASSERT_EQ(cards.front().first, r.start);
        for (size_t i = 0; i < cards.size(); ++i) {
            ASSERT_GE(cards[i].days(), 1) << i;
            ASSERT_LE(cards[i].days(), 7) << i;
            if (i > 0) {
                ASSERT_EQ(cards[i].first, cards[i - 1].last.addDays(1)) << i;
            }
        }
    };
    // Runs every start day from Dec 1 2027 through Dec 31 2028, which includes February of the
    // leap year 2028.
    for (int64_t s = Date{2027, 12, 1}.serial(); s < Date{2029, 1, 1}.serial(); ++s) {
        const Date start = Date::fromSerial(s);
        for (int k = 0; k < kPayPeriodKinds; ++k) {
            PeriodRequest r = request(static_cast<PayPeriodKind>(k), start, 6);
            if (r.kind == PayPeriodKind::BiMonthly) {
                for (int p1 = 1; p1 <= kLastPeriod1Day; ++p1) {
                    // Every pair the Period 2 list offers for this Period 1 day is cut.
                    for (int p2 : period2Days(p1)) {
                        r.period1Day = p1;
                        r.period2Day = p2;
                        check(r);
                    }
                }
            } else if (r.kind == PayPeriodKind::Monthly) {
                // Every month-begin day is tried, even where it differs from the start date's day.
                for (r.monthDay = 1; r.monthDay <= 31; ++r.monthDay) check(r);
            } else {
                check(r);
            }
            if (HasFailure()) return;  // one failing request says enough
        }
    }
}

TEST(CardPeriods, BiMonthlyMakesTwoHalvesAMonth) {
    // From the Period 1 day, N months end the day before the Period 1 day N months on.
    for (int p1 = 1; p1 <= kLastPeriod1Day; ++p1) {
        for (int p2 : period2Days(p1)) {
            PeriodRequest r = request(PayPeriodKind::BiMonthly, d(2028, 1, p1), 3);
            r.period1Day = p1;
            r.period2Day = p2;
            // For example, p1 = 1 cut three months from Jan 1 must end on Mar 31.
            EXPECT_EQ(cutPeriods(r).back().last, d(2028, 4, p1).addDays(-1)) << p1 << " " << p2;
        }
    }
}

TEST(CardPeriods, StartDayMustMatchTheBeginDay) {
    PeriodRequest r = request(PayPeriodKind::BiMonthly, d(2026, 3, 2), 1);
    r.period1Day = 1;
    // A bi-monthly start on the 2nd against a Period 1 day of the 1st returns a message.
    const auto bi = startDayMismatch(r);
    ASSERT_TRUE(bi);
    EXPECT_EQ(bi->title, "Invalid Date");
    EXPECT_EQ(bi->icon, Icon::Information);
    EXPECT_EQ(bi->text,
              "You are creating Bi-Monthly time cards.\n\nPeriod 1 Begins is set to the 1st of the month.\n\n"
              "The START DATE must be set to match.");

    r.kind = PayPeriodKind::Monthly;
    r.monthDay = 15;
    // For Monthly, the month-begin day is compared, not the Period 1 day.
    const auto monthly = startDayMismatch(r);
    ASSERT_TRUE(monthly);
    EXPECT_EQ(monthly->text,
              "You are creating Monthly time cards.\n\nMonth Begins is set to the 15th of the month.\n\n"
              "The START DATE must be set to match.");

    r.start = d(2026, 3, 15);
    EXPECT_FALSE(startDayMismatch(r));
    // The 31st begins a 30-day month on its last day.
    r.monthDay = 31;
    r.start = d(2026, 4, 30);
    EXPECT_FALSE(startDayMismatch(r));
    // March has 31 days, so Mar 30 does not match a begin day of the 31st.
    r.start = d(2026, 3, 30);
    EXPECT_TRUE(startDayMismatch(r));
    // Other kinds start on any day.
    r.kind = PayPeriodKind::OneWeek;
    EXPECT_FALSE(startDayMismatch(r));
}

}  // namespace

namespace {

// The pay period of a time sheet's "This Pay Period": the month or half
// month from the settings' begin days, the card for the weekly and day
// kinds, nothing for two weeks or without a card.
TEST(PayPeriods, ThePeriodHoldingADay) {
    const CardRange week{Date{2026, 12, 7}, Date{2026, 12, 13}};
    struct Case {
        const char* what;
        PayPeriodKind kind;
        // These are list positions, not days. A Period 2 position of 2 in the list after the 1st
        // (14, 15, 16 ...) is the 16th, which is where the second half below begins.
        int monthBegins, period1, period2;  // list positions
        Date day;
        std::optional<CardRange> card;
        std::optional<CardRange> period;
    } cases[] = {
        {"monthly from the 1st", PayPeriodKind::Monthly, 0, 0, 0, Date{2026, 12, 13}, {},
         CardRange{Date{2026, 12, 1}, Date{2026, 12, 31}}},
        {"monthly from the 15th", PayPeriodKind::Monthly, 14, 0, 0, Date{2026, 12, 13}, {},
         CardRange{Date{2026, 11, 15}, Date{2026, 12, 14}}},
        {"monthly from the 31st in February", PayPeriodKind::Monthly, 30, 0, 0, Date{2027, 2, 10}, {},
         CardRange{Date{2027, 1, 31}, Date{2027, 2, 27}}},
        {"first half", PayPeriodKind::BiMonthly, 0, 0, 2, Date{2026, 12, 13}, {},
         CardRange{Date{2026, 12, 1}, Date{2026, 12, 15}}},
        {"second half", PayPeriodKind::BiMonthly, 0, 0, 2, Date{2026, 12, 20}, {},
         CardRange{Date{2026, 12, 16}, Date{2026, 12, 31}}},
        {"a week: its card", PayPeriodKind::OneWeek, 0, 0, 0, Date{2026, 12, 9}, week, week},
        {"a week without a card", PayPeriodKind::OneWeek, 0, 0, 0, Date{2026, 12, 9}, {}, {}},
        {"two weeks", PayPeriodKind::TwoWeek, 0, 0, 0, Date{2026, 12, 9}, week, {}},
    };
    for (const Case& c : cases) {
        CardCreationSettings s;
        // The settings store these fields as int16_t, hence the casts.
        s.kind = static_cast<int16_t>(c.kind);
        s.monthBegins = static_cast<int16_t>(c.monthBegins);
        s.period1Begins = static_cast<int16_t>(c.period1);
        s.period2Begins = static_cast<int16_t>(c.period2);
        // A missing card or period compares as nullopt, so the cases without a card and for two
        // weeks expect an empty result.
        EXPECT_EQ(payPeriodHolding(s, c.day, c.card), c.period) << c.what;
    }
}

}  // namespace

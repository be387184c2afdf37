/*
 * Checks how overtime thresholds are read from the "D/W" hours text, and how days of minutes are
 * split into regular and overtime time. The thresholds come from readOvertimeThresholds,
 * optionally with a time-sheet override and a minute offset. Each day is split by splitDay against
 * the daily threshold, then splitWeek moves regular minutes over the weekly limit into overtime.
 * Further tests cover resplitCombinedWeek for the all-projects view and overtimeBMinutes for a
 * second overtime band.
 */
#include <gtest/gtest.h>

#include <vector>

#include "timecalc/overtime.h"

using namespace qvl;

namespace {

// Hours may have fractions: 7.25 gives 435 and 37.5 gives 2250. Blanks around parts are ignored. A
// missing, non-numeric or negative day reads as 480, and such a week reads as 0. "40/" makes the
// day 2400 minutes. An override below 20 is ignored, and from 20 on it sets the week even when the
// text has none ("8" with 44 gives 2640).
TEST(OvertimeThresholds, DayAndWeekHoursFromOvertimeAfterA) {
    struct Case {
        const char* text;
        std::optional<int> override_;
        int daily, weekly;
    } cases[] = {
        {"8/40", std::nullopt, 480, 2400},
        {"8", std::nullopt, 480, 0},
        {"10", std::nullopt, 480, 0},  // without "/" the day is 8 hours
        {"40/", std::nullopt, 2400, 0},
        {"7.25/37.5", std::nullopt, 435, 2250},
        {" 9 / 45 ", std::nullopt, 540, 2700},
        {"8/0", std::nullopt, 480, 0},
        {"", std::nullopt, 480, 0},
        // Parts that are not numbers count as missing.
        {"abc/def", std::nullopt, 480, 0},
        {"/40", std::nullopt, 480, 2400},
        {"-5/-40", std::nullopt, 480, 0},
        // The time sheet's override replaces the week from 20 hours on.
        {"8/40", 19, 480, 2400},
        {"8/40", 20, 480, 1200},
        {"8", 44, 480, 2640},
    };
    for (const Case& c : cases) {
        const OvertimeThresholds t = readOvertimeThresholds(c.text, c.override_);
        EXPECT_EQ(t.daily, c.daily) << c.text;
        EXPECT_EQ(t.weekly, c.weekly) << c.text;
    }
    // The -600 offset, ten hours already worked, lowers the weekly limit from 2400 to 1800. "40/"
    // keeps weekly 0 yet still has a weekly limit of 2400.
    const OvertimeThresholds offset = readOvertimeThresholds("8/40", std::nullopt, -600);
    EXPECT_EQ(offset.weeklyLimit(), 1800);
    EXPECT_EQ(readOvertimeThresholds("40/").weeklyLimit(), 2400);
}

// Splits the days' minutes as a card walk does: each day by the daily rule,
// then the weekly rule over the days so far.
WeekSplit splitAsTheCardWalks(const std::vector<int>& hours, const OvertimeThresholds& t) {
    // Value-initialised, so days not walked stay at zero.
    WeekSplit s{};
    for (size_t d = 0; d < hours.size(); ++d) {
        s[d] = splitDay(hours[d] * 60, t.daily);
        // splitWeek runs after every day, so each call sees only the days split so far.
        splitWeek(s, t);
    }
    return s;
}

// In "8/30" with five 10-hour days, each day first splits 8 + 2. After three days 24 regular hours
// are used, so day four keeps 6 regular and gets 4 overtime, and day five is all 10 overtime. The
// offset case follows the same path, since 40 - 10 is also 30.
TEST(OvertimeSplit, DailyThenWeekly) {
    struct Case {
        const char* name;
        const char* afterA;
        int offset;
        std::vector<int> hours;
        std::vector<int> regular, overtime;  // hours per day
    } cases[] = {
        {"8/40, five days of 9", "8/40", 0, {9, 9, 9, 9, 9}, {8, 8, 8, 8, 8}, {1, 1, 1, 1, 1}},
        {"40 with nothing after the slash", "40/", 0, {9, 9, 9, 9, 9}, {9, 9, 9, 9, 4}, {0, 0, 0, 0, 5}},
        {"no slash: 8 a day, no week", "8", 0, {10, 10, 10, 10, 10, 10}, {8, 8, 8, 8, 8, 8}, {2, 2, 2, 2, 2, 2}},
        {"a day of exactly D hours", "8/40", 0, {8}, {8}, {0}},
        {"the week of exactly W hours", "8/40", 0, {8, 8, 8, 8, 8}, {8, 8, 8, 8, 8}, {0, 0, 0, 0, 0}},
        {"the sixth day is all overtime", "8/40", 0, {8, 8, 8, 8, 8, 6}, {8, 8, 8, 8, 8, 0}, {0, 0, 0, 0, 0, 6}},
        {"the limit reached in the middle of a day", "10/40", 0, {9, 9, 9, 9, 9}, {9, 9, 9, 9, 4},
         {0, 0, 0, 0, 5}},
        {"daily and weekly thresholds together", "8/30", 0, {10, 10, 10, 10, 10}, {8, 8, 8, 6, 0},
         {2, 2, 2, 4, 10}},
        {"ten hours worked before the week", "8/40", -600, {8, 8, 8, 8, 8}, {8, 8, 8, 6, 0}, {0, 0, 0, 2, 8}},
    };
    for (const Case& c : cases) {
        const WeekSplit s = splitAsTheCardWalks(c.hours, readOvertimeThresholds(c.afterA, std::nullopt, c.offset));
        for (size_t d = 0; d < c.hours.size(); ++d) {
            EXPECT_EQ(s[d].regular, c.regular[d] * 60) << c.name << ", day " << d;
            EXPECT_EQ(s[d].overtime, c.overtime[d] * 60) << c.name << ", day " << d;
        }
    }
}

// Combined project minutes are split again. One day of 720 becomes 480 + 240. With 10-hour days
// the first five keep 8 regular each, which reaches 40, so the sixth day's 600 is all overtime.
// Splits already within both limits stay as given.
TEST(OvertimeSplit, AllProjectsViewSplitsTheCombinedDaysAgain) {
    struct Case {
        const char* name;
        const char* afterA;
        std::vector<DaySplit> days;  // combined minutes
        std::vector<DaySplit> expected;
    } cases[] = {
        {"two projects of 6 hours on one day", "8", {{720, 0}}, {{480, 240}}},
        {"no daily re-split above 24 hours", "25/", {{1560, 0}}, {{1560, 0}}},
        {"a week over the limit",
         "8/40",
         {{600, 0}, {600, 0}, {600, 0}, {600, 0}, {600, 0}, {600, 0}},
         {{480, 120}, {480, 120}, {480, 120}, {480, 120}, {480, 120}, {0, 600}}},
        {"a weekly limit never reached", "8/40", {{480, 60}, {300, 0}}, {{480, 60}, {300, 0}}},
    };
    for (const Case& c : cases) {
        WeekSplit s{};
        // Days past those given stay zero.
        for (size_t d = 0; d < c.days.size(); ++d) s[d] = c.days[d];
        resplitCombinedWeek(s, readOvertimeThresholds(c.afterA));
        for (size_t d = 0; d < c.expected.size(); ++d) {
            EXPECT_EQ(s[d].regular, c.expected[d].regular) << c.name << ", day " << d;
            EXPECT_EQ(s[d].overtime, c.expected[d].overtime) << c.name << ", day " << d;
        }
    }
}

// Only minutes above B's daily hours count, summed over days. With B at 12, days of 13, 12 and 14
// hours give 1 + 0 + 2 hours, which is 180. B needs a "/" and must lie above A, and an A below one
// hour counts as 8. A rate of "0", an empty rate or a non-numeric B gives 0.
TEST(OvertimeSplit, OvertimeBAboveItsOwnDailyThreshold) {
    struct Case {
        const char* afterA;
        const char* afterB;
        const char* rateB;
        std::vector<int> dayMinutes;
        int expected;
    } cases[] = {
        {"8", "12/", "25.00", {13 * 60}, 60},
        {"8/40", "12/ ", "25", {13 * 60, 12 * 60, 14 * 60}, 180},
        {"8/40", "8", "25.00", {13 * 60}, 0},       // without "/" B is 8 hours, not above A
        {"10/40", "10/", "25.00", {13 * 60}, 0},    // B not above A
        {"0.5/40", "10/", "25.00", {11 * 60}, 60},  // A below 1 hour counts as 8
        {"8/40", "12/", "0", {13 * 60}, 0},
        {"8/40", "12/", "", {13 * 60}, 0},
        {"8/40", "abc/", "25.00", {13 * 60}, 0},
    };
    for (const Case& c : cases) {
        WeekSplit s{};
        // Every day is pre-split at a fixed 480 whatever afterA says. The thresholds reach
        // overtimeBMinutes only through its text arguments.
        for (size_t d = 0; d < c.dayMinutes.size(); ++d) s[d] = splitDay(c.dayMinutes[d], 480);
        EXPECT_EQ(overtimeBMinutes(s, c.afterA, c.afterB, c.rateB), c.expected) << c.afterA << " " << c.afterB;
    }
}

}  // namespace

/*
 * Checks roundPunch. With 15 or 30, a clock-in moves forward to the next full or half hour, and a
 * clock-out moves back to the previous one, but only within that many minutes. Beyond that the
 * punch is refused, with a title and text. With 150, 160, 170 and 180 the cases round either kind
 * to the nearest 15, 10, 6 and 5 minutes. The employee's Exact or Cancel choice and break punches
 * skip rounding. check() compares the outcome and then either the refusal texts or the written
 * time.
 */
#include <gtest/gtest.h>

#include "timecalc/rounding.h"

using namespace qvl;

namespace {

const Date kDay{2026, 3, 4};
constexpr auto In = PunchKind::In;
constexpr auto Out = PunchKind::Out;

// For a refused clock-in the wait is appended as "1 MINUTE." or "n MINUTES."; the clock-out texts
// are complete as they stand.
const char* const kEarlyTop = "You are to early to clock-in at the top of the hour.\n\nCLOCK-IN using EXACT TIME or try again in ";
const char* const kEarlyBottom =
    "You are to early to clock-in at the bottom of the hour.\n\nCLOCK-IN using EXACT TIME or try again in ";
const char* const kLateTop =
    "You are to late to clock-out at the top of the hour.\n\n\n\nYou will have to CLOCK-OUT using EXACT TIME.";
const char* const kEarlyBottomOut =
    "You are to early to clock-out at the bottom of the hour.\n\n\n\nYou will have to CLOCK-OUT using EXACT TIME.";

struct Expect {
    // A null title means a written time is expected. A set title means a refusal, and h is then
    // unused.
    int h = -1, m = 0;  // the time written, on kDay (h 24: 0:00 of the next day)
    const char* title = nullptr;
    std::string text;
};
Expect at(int h, int m) { return {h, m, nullptr, {}}; }
Expect refused(const char* title, std::string text) { return {-1, 0, title, std::move(text)}; }

void check(const RoundingResult& r, const Expect& e, const std::string& label) {
    if (e.title) {
        // ASSERT returns on a wrong outcome, so fields that belong to the other outcome are never
        // compared.
        ASSERT_EQ(r.outcome, RoundingResult::Outcome::Refused) << label;
        EXPECT_EQ(r.refusal.title, e.title) << label;
        EXPECT_EQ(r.refusal.text, e.text) << label;
        return;
    }
    ASSERT_EQ(r.outcome, RoundingResult::Outcome::Time) << label;
    // h 24 stands for 0:00 of the next day, since 23:50 rounds across midnight.
    const DateTime want = e.h == 24 ? DateTime::make(kDay.addDays(1), 0, e.m) : DateTime::make(kDay, e.h, e.m);
    EXPECT_EQ(r.time, want) << label;
}

// With 15, clock-in 7:45 is 15 minutes short of 8:00 and moves there. 7:44 is 16 short, so it is
// refused with a 1-minute wait, until 7:45. 7:31 waits 14 minutes. For clock-out, 17:15 moves back
// to 17:00 but 17:16 is refused, and a later clock-out never helps, so no wait is given.
TEST(Rounding, FifteenAndThirtyMinutesPrior) {
    struct Case {
        int rounding;
        PunchKind kind;
        int h, m;
        Expect expect;
    } cases[] = {
        // Clock-in moves up to the next full or half hour, at most R minutes.
        {15, In, 7, 45, at(8, 0)},
        {15, In, 7, 59, at(8, 0)},
        {15, In, 7, 44, refused("Early Clock-In", std::string(kEarlyTop) + "1 MINUTE.")},
        {15, In, 7, 43, refused("Early Clock-In", std::string(kEarlyTop) + "2 MINUTES.")},
        {15, In, 7, 31, refused("Early Clock-In", std::string(kEarlyTop) + "14 MINUTES.")},
        {15, In, 7, 15, at(7, 30)},
        {15, In, 7, 14, refused("Early Clock-In", std::string(kEarlyBottom) + "1 MINUTE.")},
        {15, In, 7, 5, refused("Early Clock-In", std::string(kEarlyBottom) + "10 MINUTES.")},
        {15, In, 7, 0, at(7, 0)},
        {15, In, 7, 30, at(7, 30)},
        {15, In, 23, 50, at(24, 0)},
        {30, In, 7, 1, at(7, 30)},
        {30, In, 7, 31, at(8, 0)},
        // Clock-out moves back to the full or half hour, at most R minutes.
        {15, Out, 17, 10, at(17, 0)},
        {15, Out, 17, 15, at(17, 0)},
        {15, Out, 17, 16, refused("Late Clock-Out", kLateTop)},
        {15, Out, 17, 29, refused("Late Clock-Out", kLateTop)},
        {15, Out, 17, 30, at(17, 30)},
        {15, Out, 17, 45, at(17, 30)},
        {15, Out, 17, 46, refused("Late Clock-Out", kEarlyBottomOut)},
        {30, Out, 17, 29, at(17, 0)},
        {30, Out, 17, 59, at(17, 30)},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.rounding) + (c.kind == In ? " in " : " out ") +
                                  std::to_string(c.h) + ":" + std::to_string(c.m);
        // The 37 seconds do not count: 7:44:37 is still refused with a 1-minute wait.
        check(roundPunch(DateTime::make(kDay, c.h, c.m, 37), c.rounding, c.kind, false), c.expect, label);
    }
}

// In the cases the employee is asked first only for 15 or 30 on a punch that is not a break. Exact
// writes the minute, dropping the 31 seconds, and Cancel gives the Cancelled outcome.
TEST(Rounding, TheEmployeesChoiceComesFirst) {
    const DateTime t = DateTime::make(kDay, 7, 44, 31);
    EXPECT_TRUE(roundingAsksFirst(15, false));
    EXPECT_TRUE(roundingAsksFirst(30, false));
    EXPECT_FALSE(roundingAsksFirst(15, true));
    EXPECT_FALSE(roundingAsksFirst(150, false));
    EXPECT_FALSE(roundingAsksFirst(0, false));

    const RoundingResult exact = roundPunch(t, 15, In, false, RoundingChoice::Exact);
    ASSERT_TRUE(exact.ok());
    EXPECT_EQ(exact.time, DateTime::make(kDay, 7, 44));
    EXPECT_EQ(roundPunch(t, 15, In, false, RoundingChoice::Cancel).outcome, RoundingResult::Outcome::Cancelled);
}

// A tie goes down and seconds are ignored. With 150, 8:07:59 gives 8:00 but 8:08 gives 8:15. With
// 160, 8:05 gives 8:00 and 8:06 gives 8:10. With 170, 8:03 gives 8:00 and 8:04 gives 8:06. 0 and
// 45 write the exact minute.
TEST(Rounding, NearestStep) {
    struct Case {
        int rounding;
        int h, m;
        Expect expect;
    } cases[] = {
        {150, 8, 0, at(8, 0)},   {150, 8, 7, at(8, 0)},   {150, 8, 8, at(8, 15)},  {150, 8, 15, at(8, 15)},
        {150, 8, 22, at(8, 15)}, {150, 8, 23, at(8, 30)}, {150, 8, 53, at(9, 0)},  {150, 23, 53, at(24, 0)},
        {160, 8, 5, at(8, 0)},   {160, 8, 6, at(8, 10)},  {160, 8, 10, at(8, 10)}, {160, 8, 55, at(8, 50)},
        {160, 8, 56, at(9, 0)},  {170, 8, 3, at(8, 0)},   {170, 8, 4, at(8, 6)},   {170, 8, 9, at(8, 6)},
        {170, 8, 10, at(8, 12)}, {170, 8, 57, at(8, 54)}, {170, 8, 58, at(9, 0)},  {180, 8, 2, at(8, 0)},
        {180, 8, 3, at(8, 5)},   {180, 8, 7, at(8, 5)},   {180, 8, 8, at(8, 10)},  {180, 8, 58, at(9, 0)},
        // No rounding, and values the card never holds: the exact time.
        {0, 8, 8, at(8, 8)},     {45, 8, 8, at(8, 8)},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.rounding) + " " + std::to_string(c.h) + ":" + std::to_string(c.m);
        // Nearest rounding does not depend on the punch kind, so both kinds are checked against
        // one expectation.
        for (PunchKind k : {In, Out}) check(roundPunch(DateTime::make(kDay, c.h, c.m, 59), c.rounding, k, false), c.expect, label);
    }
}

// For every rounding value the break punch keeps its minute, 7:44, with only the seconds dropped.
TEST(Rounding, BreakPunchesAreNeverRounded) {
    for (int rounding : {15, 30, 150, 180}) {
        const RoundingResult r = roundPunch(DateTime::make(kDay, 7, 44, 12), rounding, In, true);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.time, DateTime::make(kDay, 7, 44));
    }
}

}  // namespace

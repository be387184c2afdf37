/*
 * Exercises ComputeCardTotals on cards made by the test card builder. Each test fills entry and
 * date slots through put or putAll, then computes totals for one project, for kAllProjects or for
 * a date range. It checks per-day worked minutes, paid breaks, shift adjustments, the regular and
 * overtime split, compensation, miles and rate adjustments. Entries carry prefix marks such as c
 * for an OUT carried past midnight and b for a break. A next card can be passed so that a shift
 * left open on the card's last day is finished there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "timecalc/card_builder.h"
#include "timecalc/hours.h"
#include "timecalc/totals.h"

using namespace qvl;
using test::blankCard;
using test::dayDate;
using test::put;

namespace {

// Default settings, shared read-only by every computation in this file.
const Settings kSettings;  // date order "1": card dates "Mar 01 2026"

// One slot to fill. dateDay counts from test::kSunday, so the date text follows the card days,
// while rawDate lets a case type a malformed or far-off date instead.
struct Punch {
    int day;          // card day of the slot
    int pos;          // 0..11 within the day; even positions are INs
    const char* entry;
    int dateDay;      // the card day whose date the slot carries; 7 is the next card's first day
    const char* rawDate = nullptr;  // a date text of its own instead
};

// Fills every punch into one record of the card. Record 0 is used unless a test spreads work over
// several projects.
void putAll(Card& card, const std::vector<Punch>& punches, int record = 0) {
    for (const Punch& p : punches) {
        // For example, dateDay 2 gives kSunday plus two days, the card's third date, and dateDay 7
        // gives the Sunday that starts the next card.
        const std::string date = p.rawDate ? p.rawDate : test::dateText(test::kSunday.addDays(p.dateDay));
        put(card.records[static_cast<size_t>(record)], p.day, p.pos, p.entry, date);
    }
}

TEST(CardTotals, PairsOfTheDayAndShiftsCarriedOverMidnight) {
    // Worked numbers: in the noon case, 12:00 to 4:00 pm gives 240 and 11:00 pm to the carried
    // 12:30 am gives 90, both on day 1. In the carried-break case, 10 pm to 2 am and 2:30 to 6 am
    // give 240 + 210 on day 4. The last case pairs the 8 am IN with the 1 pm slot because slot 1
    // is blank, giving 300 and leaving the 5 pm OUT unmatched.
    struct Case {
        const char* name;
        std::vector<Punch> punches;
        std::array<int, 7> worked;  // minutes per card day
    } cases[] = {
        {"12-hour entries", {{0, 0, "08:00 am", 0}, {0, 1, "04:30 pm", 0}}, {510}},
        {"24-hour entries", {{0, 0, "08:00", 0}, {0, 1, "16:30", 0}}, {510}},
        {"noon and a shift over midnight",
         {{1, 0, "12:00 pm", 1}, {1, 1, "04:00 pm", 1}, {1, 2, "11:00 pm", 1}, {2, 1, "c12:30 am", 2}},
         {0, 240 + 90}},
        {"a carried OUT counts for the day before",
         {{2, 0, "10:00 pm", 2}, {3, 1, "c06:00 am", 3}},
         {0, 0, 480, 0}},
        {"an OUT on the next day without the carry mark is not this day's",
         {{2, 0, "10:00 pm", 2}, {3, 1, "06:00 am", 3}},
         {}},
        {"a carried break after midnight, then the next day's own shift",
         {{4, 0, "10:00 pm", 4},
          {5, 1, "cb02:00 am", 5},
          {5, 2, "cb02:30 am", 5},
          {5, 3, "c06:00 am", 5},
          {5, 4, "02:00 pm", 5},
          {5, 5, "06:00 pm", 5}},
         {0, 0, 0, 0, 240 + 210, 240}},
        {"carried pairs on the first day belong to the previous card",
         {{0, 2, "cb02:30 am", 0}, {0, 3, "c06:00 am", 0}, {0, 4, "09:00 am", 0}, {0, 5, "05:00 pm", 0}},
         {480}},
        {"an OUT before its IN counts nothing", {{1, 0, "04:00 pm", 1}, {1, 1, "08:00 am", 1}}, {}},
        {"an entry that does not read spoils only its own pair",
         {{1, 0, "25:99 pm", 1}, {1, 1, "04:00 pm", 1}, {1, 2, "05:00 pm", 1}, {1, 3, "06:00 pm", 1}},
         {0, 60}},
        {"stray text", {{1, 0, "lunch", 1}, {1, 1, "04:00 pm", 1}}, {}},
        {"a date slot that is not a date",
         {{1, 0, "08:00 am", 1, "someday"}, {1, 1, "04:00 pm", 1}},
         {}},
        {"an IN without OUT before the next day's shift",
         {{1, 0, "08:00 am", 1}, {2, 0, "08:00 am", 2}, {2, 1, "04:00 pm", 2}},
         {0, 0, 480}},
        // The "c" of "ac" is no carry mark: the forgotten OUT of the day before
        // is not paired with the next day's first IN.
        {"an automatic clock-out on the next day",
         {{1, 0, "08:00 am", 1},
          {1, 1, "12:00 pm", 1},
          {1, 2, "01:00 pm", 1},
          {2, 0, "08:00 am", 2},
          {2, 1, "ac06:00 pm", 2}},
         {0, 240, 600}},
        {"an IN pairs with the next slot that has a date",
         {{6, 0, "08:00 am", 6}, {6, 2, "01:00 pm", 6}, {6, 3, "05:00 pm", 6}},
         {0, 0, 0, 0, 0, 0, 300}},
    };
    for (const Case& c : cases) {
        Card card = blankCard();
        putAll(card, c.punches);
        // Project 0 with a null next card, so nothing here can be completed from a following card.
        const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
        for (size_t d = 0; d < 7; ++d) {
            EXPECT_EQ(t.days[d].worked, c.worked[d]) << c.name << ", day " << d;
            // No case sets paid breaks or a shift adjustment, so total() is expected to equal
            // worked on every day.
            EXPECT_EQ(t.days[d].total(), c.worked[d]) << c.name << ", day " << d;
        }
    }
}

TEST(CardTotals, ShiftCarriedIntoTheNextCard) {
    // The last day's IN at 10 pm; the OUT at 6 am on the next card's first day.
    Card card = blankCard();
    put(card.records[0], 6, 0, "10:00 pm", dayDate(card, 6));
    Card next = blankCard(7, 2, test::kSunday.addDays(7));
    next.records[0].ProjectName = "Office";
    // The carried OUT sits in record 1 of the next card, under a name padded with spaces, while
    // that card's record 0 has another name. The link is still expected, so the OUT is found by
    // project name rather than by record position.
    next.records[1].ProjectName = " general purpose ";
    put(next.records[1], 0, 1, "c06:00 am", dayDate(next, 0));

    const CardTotals linked = ComputeCardTotals(card, 0, &next, kSettings);
    EXPECT_EQ(linked.days[6].worked, 480);
    // '+' flags a day whose shift was completed from the next card; without the next card the mark
    // stays blank.
    EXPECT_EQ(linked.days[6].marker(), '+');
    EXPECT_EQ(linked.regular, 480);

    const CardTotals alone = ComputeCardTotals(card, 0, nullptr, kSettings);
    EXPECT_EQ(alone.days[6].worked, 0);
    EXPECT_EQ(alone.days[6].marker(), ' ');

    next.records[1].ProjectName = "Warehouse";  // no record of the same project
    EXPECT_EQ(ComputeCardTotals(card, 0, &next, kSettings).days[6].worked, 0);

    // A card of five days links its last day to the next card the same way.
    Card shortCard = blankCard(5);
    put(shortCard.records[0], 4, 2, "10:00 pm", dayDate(shortCard, 4));
    // The next card starts five days after kSunday, right after the short card's days 0 to 4, and
    // 10 pm to 6 am gives 480 on day 4.
    Card shortNext = blankCard(7, 1, test::kSunday.addDays(5));
    put(shortNext.records[0], 0, 1, "c06:00 am", dayDate(shortNext, 0));
    const CardTotals s = ComputeCardTotals(shortCard, 0, &shortNext, kSettings);
    EXPECT_EQ(s.dayCount, 5);
    EXPECT_EQ(s.days[4].worked, 480);
    EXPECT_EQ(s.days[4].marker(), '+');
}

TEST(CardTotals, PaidBreaksUpToTheAllowance) {
    // PaidBreakMinutes is text. By the cases, "3" pays up to 15 minutes, "6" pays the whole
    // 20-minute break, and "0" or a non-number pays nothing. The break needs the b mark on both
    // its start and its end.
    struct Case {
        const char* paidBreakMinutes;
        const char* breakOut;
        const char* breakIn;
        const char* dayOut;
        int paid;
    } cases[] = {
        {"3", "b12:00 pm", "b12:20 pm", "04:20 pm", 15},  // longer than the allowance
        {"3", "b12:00 pm", "b12:10 pm", "04:10 pm", 10},  // shorter
        {"3", "b12:00 pm", "b12:15 pm", "04:15 pm", 15},  // exactly
        {"6", "b12:00 pm", "b12:20 pm", "04:20 pm", 20},
        {"0", "b12:00 pm", "b12:20 pm", "04:20 pm", 0},   // unpaid breaks
        {"x", "b12:00 pm", "b12:20 pm", "04:20 pm", 0},   // not a number
        {"3", "12:00 pm", "12:20 pm", "04:20 pm", 0},     // no break marks
        {"3", "b12:00 pm", "12:20 pm", "04:20 pm", 0},    // only the start marked
    };
    for (const Case& c : cases) {
        Card card = blankCard();
        card.header().PaidBreakMinutes = c.paidBreakMinutes;
        // Work is always 8:00 to the break start plus the break end to the OUT, 240 + 240, so only
        // the paid part changes between cases.
        putAll(card, {{1, 0, "08:00 am", 1}, {1, 1, c.breakOut, 1}, {1, 2, c.breakIn, 1}, {1, 3, c.dayOut, 1}});
        const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
        EXPECT_EQ(t.days[1].worked, 480) << c.paidBreakMinutes << " " << c.breakOut;
        EXPECT_EQ(t.days[1].paidBreaks, c.paid) << c.paidBreakMinutes << " " << c.breakOut;
        // Eight hours worked: a paid break is overtime by the daily rule.
        EXPECT_EQ(t.days[1].regular, 480);
        // Worked time already fills the 480-minute day, so the paid break minutes land entirely in
        // overtime.
        EXPECT_EQ(t.days[1].overtime, c.paid);
    }
}

TEST(CardTotals, BreakOverMidnightBelongsToTheShiftsDay) {
    Card card = blankCard();
    card.header().PaidBreakMinutes = "3";
    putAll(card, {{2, 0, "08:00 pm", 2}, {2, 1, "b11:50 pm", 2}, {3, 0, "cb12:10 am", 3}, {3, 1, "c04:00 am", 3}});
    // 8:00 to 11:50 pm and the carried 12:10 to 4:00 am each give 230. The 20-minute break pays
    // 15, so day 2 holds 475, which is under 480 and all regular, and day 3 keeps nothing.
    const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
    EXPECT_EQ(t.days[2].worked, 230 + 230);
    EXPECT_EQ(t.days[2].paidBreaks, 15);
    EXPECT_EQ(t.days[2].regular, 475);
    EXPECT_EQ(t.days[3].total(), 0);
}

TEST(CardTotals, PaidBreaksDoNotUndoTheWeeklyLimit) {
    // Six days of 8 hours with a paid 15-minute break each, "8/40": the
    // sixth day lies beyond the weekly limit, break and all.
    Card card = blankCard();
    card.header().PaidBreakMinutes = "3";
    for (int d = 0; d < 6; ++d)
        putAll(card, {{d, 0, "08:00 am", d}, {d, 1, "b12:00 pm", d}, {d, 2, "b12:15 pm", d}, {d, 3, "04:15 pm", d}});
    const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
    for (int d = 0; d < 5; ++d) {
        EXPECT_EQ(t.days[static_cast<size_t>(d)].regular, 480) << d;
        EXPECT_EQ(t.days[static_cast<size_t>(d)].overtime, 15) << d;
    }
    // Days 0 to 4 each add 480 regular, reaching the 2400-minute week, so day 5's 480 worked plus
    // 15 paid, 495, is all overtime.
    EXPECT_EQ(t.days[5].regular, 0);
    EXPECT_EQ(t.days[5].overtime, 495);
    EXPECT_EQ(t.regular, 2400);
    // 5 * 15 from the daily rule on days 0 to 4, plus day 5's 495.
    EXPECT_EQ(t.overtime, 5 * 15 + 495);
}

TEST(CardTotals, ShiftAdjustment) {
    // minutes is the size of the adjustment, hours is the least work that triggers it, and add
    // picks the direction; the cases use 9 to add and 0 to subtract. "at a half hour": 8:00 to
    // 9:30 am is 90 minutes, meeting the -90 threshold, so 30 is added to give 120 regular. "never
    // below zero": 20 minutes less 30 leaves 0, with the change recorded as -20.
    struct Case {
        const char* name;
        int minutes, hours, add;
        const char* out;  // the OUT of a shift starting 8:00 am; blank for a day off
        bool adjusted;
        int change, regular, overtime;
    } cases[] = {
        {"added", 30, 0, 9, "04:00 pm", true, 30, 480, 30},
        {"subtracted", 30, 0, 0, "04:00 pm", true, -30, 450, 0},
        {"below the hours", 30, 8, 9, "03:59 pm", false, 0, 479, 0},
        {"at the hours", 30, 8, 9, "04:00 pm", true, 30, 480, 30},
        // A half-hour threshold is stored as minus its minutes: 1.5 hours.
        {"below a half hour", 30, -90, 9, "09:29 am", false, 0, 89, 0},
        {"at a half hour", 30, -90, 9, "09:30 am", true, 30, 120, 0},
        {"never below zero", 30, 0, 0, "08:20 am", true, -20, 0, 0},
        {"none", 0, 0, 9, "04:00 pm", false, 0, 480, 0},
        {"not on a day off", 30, 0, 9, nullptr, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Card card = blankCard();
        card.header().ShiftAdjustMinutes = c.minutes;
        card.header().ShiftAdjustHours = c.hours;
        card.header().ShiftAdjustAdd = c.add;
        // A null OUT leaves day 1 empty, which is the day-off case.
        if (c.out) putAll(card, {{1, 0, "08:00 am", 1}, {1, 1, c.out, 1}});
        const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
        EXPECT_EQ(t.days[1].shiftAdjusted, c.adjusted) << c.name;
        EXPECT_EQ(t.days[1].shiftAdjustment, c.change) << c.name;
        EXPECT_EQ(t.days[1].regular, c.regular) << c.name;
        EXPECT_EQ(t.days[1].overtime, c.overtime) << c.name;
        EXPECT_FALSE(t.days[0].shiftAdjusted) << c.name;  // no work on day 0
        EXPECT_EQ(t.days[0].total(), 0) << c.name;
    }
}

TEST(CardTotals, ShiftAdjustmentOfSeveralProjectsOnlyInTheCombinedView) {
    Card card = blankCard(7, 2);
    card.header().ShiftAdjustMinutes = 30;
    card.header().ShiftAdjustAdd = 0;
    putAll(card, {{1, 0, "08:00 am", 1}, {1, 1, "12:00 pm", 1}}, 0);
    putAll(card, {{1, 0, "01:00 pm", 1}, {1, 1, "06:00 pm", 1}}, 1);

    const CardTotals one = ComputeCardTotals(card, 0, nullptr, kSettings);
    // Viewed alone, project 0 gets no adjustment even though it has work on day 1.
    EXPECT_FALSE(one.days[1].shiftAdjusted);
    EXPECT_EQ(one.regular, 240);

    // Subtracted once for the day: from the first project with work.
    const CardTotals all = ComputeCardTotals(card, kAllProjects, nullptr, kSettings);
    ASSERT_EQ(all.projects.size(), 2u);
    EXPECT_EQ(all.projects[0].days[1].total(), 210);
    EXPECT_EQ(all.projects[1].days[1].total(), 300);
    EXPECT_TRUE(all.days[1].shiftAdjusted);
    EXPECT_EQ(all.days[1].shiftAdjustment, -30);
    // 240 + 300 - 30 = 510 minutes for the day, split into 480 regular and 30 overtime.
    EXPECT_EQ(all.days[1].regular, 480);
    EXPECT_EQ(all.days[1].overtime, 30);

    // Added: the first project has no work that day, so the second gets it.
    card.header().ShiftAdjustAdd = 9;
    // Blank entry and date texts clear both of project 0's slots on day 1.
    for (int pos = 0; pos < 2; ++pos) put(card.records[0], 1, pos, "", "");
    const CardTotals added = ComputeCardTotals(card, kAllProjects, nullptr, kSettings);
    EXPECT_EQ(added.projects[0].days[1].total(), 0);
    // 300 minutes of work plus the added 30.
    EXPECT_EQ(added.projects[1].days[1].total(), 330);
    EXPECT_EQ(added.days[1].shiftAdjustment, 30);
}

TEST(CardTotals, AllProjectsSplitTheCombinedDays) {
    // Two projects of 6 hours on one day, "8": 8 regular and 4 overtime.
    Card card = blankCard(7, 2);
    card.header().OvertimeAfterA = "8";
    putAll(card, {{1, 0, "06:00 am", 1}, {1, 1, "12:00 pm", 1}}, 0);
    putAll(card, {{1, 0, "01:00 pm", 1}, {1, 1, "07:00 pm", 1}}, 1);
    const CardTotals t = ComputeCardTotals(card, kAllProjects, nullptr, kSettings);
    EXPECT_EQ(t.projects[0].days[1].overtime, 0);
    // Each project alone holds 360 minutes, under the daily 480, so the split into overtime
    // happens only on the combined day.
    EXPECT_EQ(t.projects[1].days[1].overtime, 0);
    EXPECT_EQ(t.days[1].regular, 480);
    EXPECT_EQ(t.days[1].overtime, 240);
    EXPECT_EQ(t.regular, 480);
    EXPECT_EQ(t.overtime, 240);

    // "8/40": 5 and 4 hours a day on six days, 54 hours: each project alone
    // stays under the week; together the sixth day is all overtime.
    Card week = blankCard(7, 2);
    for (int d = 0; d < 6; ++d) {
        putAll(week, {{d, 0, "07:00 am", d}, {d, 1, "12:00 pm", d}}, 0);
        putAll(week, {{d, 0, "01:00 pm", d}, {d, 1, "05:00 pm", d}}, 1);
    }
    const CardTotals w = ComputeCardTotals(week, kAllProjects, nullptr, kSettings);
    EXPECT_EQ(w.projects[0].regular, 30 * 60);
    // 30 and 24 hours, so each project alone stays under both the daily and the weekly rule.
    EXPECT_EQ(w.projects[1].regular, 24 * 60);
    EXPECT_EQ(w.days[4].regular, 480);
    // Each combined day is 300 + 240 = 540, which is 60 over the daily 480. After days 0 to 4 the
    // week holds 2400 regular, so day 5's 540 is all overtime.
    EXPECT_EQ(w.days[4].overtime, 60);
    EXPECT_EQ(w.days[5].regular, 0);
    EXPECT_EQ(w.days[5].overtime, 540);
    EXPECT_EQ(w.regular, 2400);
    EXPECT_EQ(w.overtime, 5 * 60 + 540);
}

TEST(CardTotals, OvertimeAAndB) {
    // "8" with "12/" and a rate B: a day of 13 hours is 8 regular, 4 A, 1 B.
    Card card = blankCard();
    card.header().OvertimeAfterA = "8";
    card.header().OvertimeAfterB = "12/";
    card.header().OvertimeRateB = "25.00";
    putAll(card, {{2, 0, "06:00 am", 2}, {2, 1, "07:00 pm", 2}});
    const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
    EXPECT_EQ(t.regular, 480);
    // 6:00 am to 7:00 pm is 780 minutes. Overtime is the A and B parts together, 240 + 60.
    EXPECT_EQ(t.overtime, 300);
    EXPECT_EQ(t.overtimeA, 240);
    EXPECT_EQ(t.overtimeB, 60);
}

// The header's slots from 96 on hold a code and an amount. An amount with a colon reads as hours
// and minutes, and one with a dot as decimal hours, so "07.50" is 450 and "01.25" is 75.
TEST(CardTotals, CompensationOfRecordOneWithValidDates) {
    Card card = blankCard(7, 2);
    CardRecord& h = card.header();
    const auto comp = [&](int slot, const char* entry, std::string date) {
        h.Entries[static_cast<size_t>(slot)] = entry;
        h.EntryDates[static_cast<size_t>(slot)] = date;
    };
    comp(96, "PHT 08:00", dayDate(card, 0));
    comp(97, "PSL 07.50", dayDate(card, 0));
    comp(98, "PVT 04:00", "");            // blank date: not summed
    comp(99, "VT 02:00", "not a date");   // not summed
    comp(100, "PBT 08.00", dayDate(card, 2));
    comp(101, "XYZ 01:00", dayDate(card, 2));  // no such code
    comp(102, "SL 01.25", dayDate(card, 3));
    comp(103, "PCT 02:30", dayDate(card, 3));
    comp(104, "PPT 01:00", dayDate(card, 4));
    comp(105, "PT 00:45", dayDate(card, 4));
    card.records[1].Entries[96] = "PHT 08:00";  // other records hold no compensation
    card.records[1].EntryDates[96] = dayDate(card, 0);

    // Computed for project 1, yet the header's compensation is summed and record 1's PHT is not.
    const CardTotals t = ComputeCardTotals(card, 1, nullptr, kSettings);
    EXPECT_EQ(t.comp[CompCode::PHT], 480);
    EXPECT_EQ(t.comp[CompCode::PSL], 450);
    EXPECT_EQ(t.comp[CompCode::PVT], 0);
    EXPECT_EQ(t.comp[CompCode::VT], 0);
    EXPECT_EQ(t.comp[CompCode::PBT], 480);
    EXPECT_EQ(t.comp[CompCode::SL], 75);
    EXPECT_EQ(t.comp[CompCode::PCT], 150);
    EXPECT_EQ(t.comp[CompCode::PPT], 60);
    EXPECT_EQ(t.comp[CompCode::PT], 45);
    EXPECT_EQ(t.comp.total(), 480 + 450 + 480 + 75 + 150 + 60 + 45);

    TotalsOptions sheet;
    sheet.range = DateRange{test::kSunday.addDays(2), test::kSunday.addDays(3)};
    // Only dates on days 2 and 3 count: PBT 480 on day 2, plus SL 75 and PCT 150 on day 3. XYZ
    // adds nothing.
    EXPECT_EQ(ComputeCardTotals(card, 0, nullptr, kSettings, sheet).comp.total(), 480 + 75 + 150);
}

TEST(CardTotals, MilesOfEachDay) {
    Card five = blankCard(5);
    five.records[0].DayMiles = {"12", "", "", "", "7", "99", "99"};  // days 5 and 6 are not on the card
    // 12 + 7, with blank day texts counting as zero.
    EXPECT_EQ(ComputeCardTotals(five, 0, nullptr, kSettings).miles, 19);

    Card week = blankCard(7, 2);
    week.records[0].DayMiles = {"10", "10", "10", "10", "10", "10", "10"};
    week.records[1].DayMiles = {"", "5", "", "", "", "", "1"};
    EXPECT_EQ(ComputeCardTotals(week, 0, nullptr, kSettings).miles, 70);
    EXPECT_EQ(ComputeCardTotals(week, 1, nullptr, kSettings).miles, 6);
    // 70 from record 0 plus 6 from record 1.
    EXPECT_EQ(ComputeCardTotals(week, kAllProjects, nullptr, kSettings).miles, 76);

    TotalsOptions sheet;
    sheet.range = DateRange{test::kSunday.addDays(1), test::kSunday.addDays(2)};
    // Days 1 and 2 only: 10 + 10 from record 0 and 5 from record 1.
    EXPECT_EQ(ComputeCardTotals(week, kAllProjects, nullptr, kSettings, sheet).miles, 25);
}

TEST(CardTotals, RateAdjustmentOneOnEveryQualifyingWeekday) {
    Card card = blankCard();
    CardRecord& h = card.header();
    h.RateAdjust1Amount = 150;
    // The indices used here are weekday numbers, 1 for Sunday and 7 for Saturday, matching
    // firstInWeekday below.
    h.RateAdjust1Days[1] = "Sun";
    h.RateAdjust1Days[7] = "Sat";
    putAll(card, {{0, 0, "08:00 am", 0}, {0, 1, "06:00 pm", 0},    // Sunday, 10 hours
                  {1, 0, "08:00 am", 1}, {1, 1, "04:00 pm", 1},    // Monday
                  {6, 0, "10:00 am", 6}, {6, 1, "04:00 pm", 6}});  // Saturday, 6 hours
    const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
    EXPECT_EQ(t.days[0].firstInWeekday, 1);
    EXPECT_EQ(t.days[6].firstInWeekday, 7);
    // Sunday's 600 minutes contribute 480 and Saturday's 360 count in full. Monday's 480 is left
    // out because Monday is not a listed weekday.
    EXPECT_EQ(t.rateAdjust1Minutes, 480 + 360);

    h.RateAdjust1Amount = 0;
    // A zero amount turns the adjustment off even while the days are still listed.
    EXPECT_EQ(ComputeCardTotals(card, 0, nullptr, kSettings).rateAdjust1Minutes, 0);
}

TEST(CardTotals, TimeSheetRangeOverrideAndOffset) {
    Card card = blankCard();
    for (int d = 0; d < 6; ++d) putAll(card, {{d, 0, "08:00 am", d}, {d, 1, "04:00 pm", d}});
    // Saturday's shift crosses into the next card; it counts by its IN date.
    putAll(card, {{6, 0, "10:00 pm", 6}});
    Card next = blankCard(7, 1, test::kSunday.addDays(7));
    // Saturday 10 pm to the carried 2:00 am adds 240, so the card holds 6 × 480 + 240 = 3120
    // minutes, 52 hours.
    put(next.records[0], 0, 1, "c02:00 am", dayDate(next, 0));

    TotalsOptions sheet;
    sheet.range = DateRange{test::kSunday.addDays(1), test::kSunday.addDays(2)};
    const CardTotals two = ComputeCardTotals(card, 0, &next, kSettings, sheet);
    EXPECT_EQ(two.days[0].total(), 0);
    // Monday and Tuesday only, 480 each.
    EXPECT_EQ(two.regular, 960);

    sheet.range = DateRange{test::kSunday.addDays(6), test::kSunday.addDays(6)};
    // Saturday's range gets the whole 240, though the OUT falls on the next card's Sunday.
    EXPECT_EQ(ComputeCardTotals(card, 0, &next, kSettings, sheet).regular, 240);

    // Six days of 8 hours and the Saturday night: 52 hours.
    TotalsOptions week;
    week.weeklyOverrideHours = 44;
    const CardTotals o = ComputeCardTotals(card, 0, &next, kSettings, week);
    // 44 hours replace the weekly limit, giving 2640 regular and the remaining 480 as overtime.
    EXPECT_EQ(o.regular, 44 * 60);
    EXPECT_EQ(o.overtime, 8 * 60);
    week.weeklyOverrideHours = 19;  // "None": the card's 40 hours
    EXPECT_EQ(ComputeCardTotals(card, 0, &next, kSettings, week).regular, 40 * 60);
    week.weeklyOffsetMinutes = -10 * 60;
    const CardTotals before = ComputeCardTotals(card, 0, &next, kSettings, week);
    // The offset lowers the 40-hour week by 10 to 30 hours, leaving 22 of the 52 as overtime.
    EXPECT_EQ(before.regular, 30 * 60);
    EXPECT_EQ(before.overtime, 22 * 60);
}

TEST(CardTotals, ATimeSheetCountsAShiftOverMidnightWholeOnTheDayItBegan) {
    // Saturday 10 pm to Sunday 6 am on the next card, with a paid break
    // from 2:00 to 2:30 am: 8 hours on Saturday, whatever the range.
    Card card = blankCard();
    card.header().PaidBreakMinutes = "6";
    putAll(card, {{6, 0, "10:00 pm", 6}});
    Card next = blankCard(7, 1, test::kSunday.addDays(7));
    next.header().PaidBreakMinutes = "6";
    put(next.records[0], 0, 1, "cb02:00 am", dayDate(next, 0));
    put(next.records[0], 0, 2, "cb02:30 am", dayDate(next, 0));
    put(next.records[0], 0, 3, "c06:00 am", dayDate(next, 0));

    // 10 pm to 2 am is 240 and 2:30 to 6 am is 210. The 30-minute break is paid in full under "6",
    // making 480.
    EXPECT_EQ(ComputeCardTotals(card, 0, &next, kSettings).days[6].total(), 480);
    TotalsOptions sheet;
    sheet.range = DateRange{test::kSunday, test::kSunday.addDays(6)};
    EXPECT_EQ(ComputeCardTotals(card, 0, &next, kSettings, sheet).days[6].total(), 480);
    // The next card's sheet leaves the shift to the day it began on.
    sheet.range = DateRange{test::kSunday.addDays(7), test::kSunday.addDays(13)};
    // Neither the next card on its own nor the card linked to it gives the next card's week any of
    // the shift.
    EXPECT_EQ(ComputeCardTotals(next, 0, nullptr, kSettings, sheet).regular, 0);
    EXPECT_EQ(ComputeCardTotals(card, 0, &next, kSettings, sheet).regular, 0);
}

TEST(CardTotals, PairsAcrossYearsCountExactlyWithoutWrapping) {
    // OUTs typed with the year 9999: each pair is millions of days, more
    // minutes than 32 bits hold, and their sum more again.
    constexpr int64_t kPair = 2912383LL * 1440 + 540;
    Card card = blankCard();
    putAll(card, {{0, 0, "08:00 am", 0}, {0, 1, "05:00 pm", 0, "Dec 31 9999"},
                  {1, 0, "08:00 am", 1}, {1, 1, "05:00 pm", 1, "Jan 01 10000"},
                  {2, 0, "08:00 am", 2}, {2, 1, "05:00 pm", 2, "Mar 02 9999"}});
    const CardTotals t = ComputeCardTotals(card, 0, nullptr, kSettings);
    EXPECT_EQ(t.days[0].worked, kPair);
    EXPECT_EQ(t.days[1].worked, 0);  // a year past 9999 is no date
    constexpr int64_t kThird = 2912077LL * 1440 + 540;  // Mar 03 2026 to Mar 02 9999
    EXPECT_EQ(t.days[2].worked, kThird);
    // Days 0 and 2 each keep 480 regular under the daily rule. Everything else is overtime, held
    // exactly in 64 bits.
    EXPECT_EQ(t.regular, 960);
    EXPECT_EQ(t.overtime, kPair + kThird - 960);
    EXPECT_EQ(t.regular + t.overtime, kPair + kThird);
    // Printed in hours and minutes, the overtime keeps its exact value with no wrap.
    EXPECT_EQ(formatPeriodHours(t.overtime, 0), "139787042:00");
}

TEST(CardTotals, BadInputCountsNothingAndNeverThrows) {
    Card card = blankCard(7, 3);
    CardRecord& h = card.header();
    h.OvertimeAfterA = "abc/def";
    h.OvertimeAfterB = "x/";
    h.OvertimeRateB = "lots";
    h.PaidBreakMinutes = "zz";
    // A huge threshold and a negative adjustment size sit beside the unreadable texts, and none of
    // them may throw.
    h.ShiftAdjustHours = 2000000000;
    h.ShiftAdjustMinutes = -30;
    h.DayDates[3] = "garbage";
    for (CardRecord& r : card.records)
        for (size_t s = 0; s < r.Entries.size(); ++s) {
            // Every slot gets unreadable text: a bad time, a mark with no time, or a code with a
            // broken amount. The dates alternate between two forms that are not valid dates.
            r.Entries[s] = s % 3 == 0 ? "25:99 pm" : s % 3 == 1 ? "c**b:" : "PHT ::..";
            r.EntryDates[s] = s % 2 ? "Feb 30 2026" : "Mar 99";
        }
    CardTotals t;
    // All projects are computed, with the card passed as its own next card.
    EXPECT_NO_THROW(t = ComputeCardTotals(card, kAllProjects, &card, kSettings));
    EXPECT_EQ(t.regular + t.overtime, 0);
    EXPECT_EQ(t.comp.total(), 0);
    // An unreadable OvertimeAfterA falls back to the 480-minute day.
    EXPECT_EQ(t.thresholds.daily, 480);

    // The card has records 0 to 2, so index 3 and a negative index give no days.
    EXPECT_EQ(ComputeCardTotals(card, 3, nullptr, kSettings).dayCount, 0);  // no such record
    EXPECT_EQ(ComputeCardTotals(card, -2, nullptr, kSettings).dayCount, 0);

    // Good pairs beside bad ones still count, with D read as 8 hours and
    // unpaid breaks.
    Card mixed = blankCard();
    mixed.header().OvertimeAfterA = "abc/def";
    mixed.header().PaidBreakMinutes = "zz";
    putAll(mixed, {{1, 0, "08:00 am", 1},
                   {1, 1, "b12:00 pm", 1},
                   {1, 2, "b12:30 pm", 1},
                   {1, 3, "06:30 pm", 1},
                   {1, 4, "25:99 pm", 1},
                   {1, 5, "08:00 pm", 1},
                   {1, 6, "09:00 pm", 1, "Mar 99"},
                   {1, 7, "10:00 pm", 1}});
    const CardTotals one = ComputeCardTotals(mixed, 0, nullptr, kSettings);
    // 8:00 to 12:00 and 12:30 to 6:30 pm give 240 + 360. The pair with 25:99 and the pair whose IN
    // date is Mar 99 count nothing.
    EXPECT_EQ(one.days[1].worked, 600);
    EXPECT_EQ(one.days[1].paidBreaks, 0);
    EXPECT_EQ(one.days[1].regular, 480);
    EXPECT_EQ(one.days[1].overtime, 120);
}

}  // namespace

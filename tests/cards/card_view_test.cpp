/*
 * Checks that DisplayCardTimes turns a Card, a project index, optional neighbour cards, today's
 * date, the hour format and a DisplayRequest into a CardView of ready-made captions for the front,
 * the back, the results, the day before and after, and the project menu. Cards are built with
 * blankCard and filled through put, then passed through the local view helper, so each test sets
 * only the inputs it varies. The CardFolder fixture writes real card files to a temporary folder
 * and checks which earlier and next cards LoadPrevCard finds, then feeds those neighbours back
 * into the view. SetCardNote is checked for its record and weekday bounds and for the length it
 * keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_view.h"
#include "store/files.h"
#include "store/text.h"
#include "support/temp_folder.h"
#include "timecalc/card_builder.h"

using namespace qvl;
using test::blankCard;
using test::put;

namespace {

// Builds default Settings that differ only in hrFormat. The tests use 0 for hours:minutes captions
// and 1 for decimal hours, as the pricing cases show with 8:30 against 8.50.
Settings settingsWith(int hrFormat) {
    Settings s;
    s.hrFormat = hrFormat;
    return s;
}

// kWednesday starts the cards whose weekday labels and today column are checked. kAnyDay is passed
// as today wherever the marker does not matter.
const Date kWednesday{2026, 3, 4};
const Date kAnyDay{2026, 3, 1};

// Entry dates are written in the same text form the card stores, so a tool tip reads back as, for
// example, "Mar 01 2026".
std::string date(const Date& d) { return test::dateText(d); }

// A card whose day 0 holds one pair, with the given pay data.
Card pairCard(const char* in, const char* out) {
    // Seven days and one record. Slot 0 of day 0 is the IN and slot 1 the OUT. Both are dated
    // test::kSunday, which later tests read back as Mar 01 2026.
    Card c = blankCard(7, 1);
    put(c.header(), 0, 0, in, date(test::kSunday));
    put(c.header(), 0, 1, out, date(test::kSunday));
    return c;
}

// The defaults give the first project, no neighbours, kAnyDay as today and a Normal request. The
// Settings are rebuilt on each call from hrFormat alone.
CardView view(const Card& c, int hrFormat = 0, int project = 0, const NeighbourCards* n = nullptr,
              Date today = kAnyDay, DisplayRequest r = DisplayRequest::Normal) {
    return DisplayCardTimes(c, project, n, today, settingsWith(hrFormat), r);
}

// A card that starts on a Wednesday labels its rows from that weekday onward and wraps past
// Saturday. The weekday field of row 0 is 4 here, and the first and last dates are six days apart,
// Mar 04 to Mar 10.
TEST(CardView, RowsAreLabelledByWeekdayFromTheFirstDate) {
    const CardView v = view(blankCard(7, 1, kWednesday));
    const char* expected[] = {"WED", "THU", "FRI", "SAT", "SUN", "MON", "TUE"};
    for (int d = 0; d < 7; ++d) {
        EXPECT_TRUE(v.front.rows[d].shown);
        EXPECT_EQ(v.front.rows[d].weekdayCaption, expected[d]) << d;
    }
    EXPECT_EQ(v.front.rows[0].weekday, 4);
    EXPECT_EQ(v.front.rows[0].date, "Mar 04");
    EXPECT_EQ(v.front.rows[6].date, "Mar 10");
    EXPECT_EQ(v.front.firstDate, "Mar 04, 2026");
    EXPECT_EQ(v.front.lastDate, "Mar 10, 2026");

    // A five-day card leaves the last two rows without a day.
    const CardView five = view(blankCard(5, 1, kWednesday));
    // Row 4 is the fifth day, a Sunday, so the last date moves four days on to Mar 08.
    EXPECT_TRUE(five.front.rows[4].shown);
    EXPECT_EQ(five.front.rows[4].weekdayCaption, "SUN");
    EXPECT_FALSE(five.front.rows[5].shown);
    EXPECT_EQ(five.front.lastDate, "Mar 08, 2026");
}

// todayColumn is the row whose weekday matches today's, in whatever week today falls. Apr 17 is a
// Friday and maps to column 2 of a card that starts on Wednesday. Feb 24 is a Tuesday and maps to
// column 6. A five-day card from Wednesday has no Monday, so Apr 20 gives -1.
TEST(CardView, TodayMarkerSitsOnTheRowOfTodaysWeekday) {
    struct Case {
        const char* name;
        int days;
        Date today;
        int column;
    } cases[] = {
        {"this week's Wednesday", 7, kWednesday, 0},
        {"a Friday six weeks later", 7, Date{2026, 4, 17}, 2},
        {"a Tuesday before the card", 7, Date{2026, 2, 24}, 6},
        {"a weekday the card does not have", 5, Date{2026, 4, 20}, -1},
    };
    for (const Case& c : cases) {
        const CardView v = view(blankCard(c.days, 1, kWednesday), 0, 0, nullptr, c.today);
        EXPECT_EQ(v.front.todayColumn, c.column) << c.name;
        // The marker is shown exactly when a column was found.
        EXPECT_EQ(v.front.todayMarkerShown, c.column >= 0) << c.name;
    }
    // The all-projects view keeps the column for punches but hides the marker.
    const CardView all = view(blankCard(7, 2, kWednesday), 0, kAllProjects, nullptr, Date{2026, 4, 17});
    // Friday still maps to column 2 here. Only todayMarkerShown differs from the single-project
    // view.
    EXPECT_EQ(all.front.todayColumn, 2);
    EXPECT_FALSE(all.front.todayMarkerShown);
}

// Each time cell caption is the stored entry behind one leading space, with prefixes such as ** or
// b kept. Its tool tip is the entry's date. Slot 0 of a day is inked as an IN and slot 1 as an
// OUT.
TEST(CardView, TimeCellsShowTheEntryWithItsDateAsToolTip) {
    Card c = pairCard("08:00 am", "**04:30 pm");
    // Day 3, position 6, dated three days after kSunday.
    put(c.header(), 3, 6, "b12:00 pm", date(test::kSunday.addDays(3)));
    const CardView v = view(c);
    EXPECT_EQ(v.front.timeCells[0].caption, " 08:00 am");
    EXPECT_EQ(v.front.timeCells[0].toolTip, "Mar 01 2026");
    EXPECT_EQ(v.front.timeCells[0].ink, kInInk);
    EXPECT_EQ(v.front.timeCells[1].caption, " **04:30 pm");
    EXPECT_EQ(v.front.timeCells[1].ink, kOutInk);
    // Position 6 of day 3 is line 1, k 2: slot 28 + 12 + 2.
    EXPECT_EQ(v.front.timeCells[42].caption, " b12:00 pm");
    EXPECT_EQ(v.front.timeCells[42].toolTip, "Mar 04 2026");
    // An empty slot still gets the single leading space.
    EXPECT_EQ(v.front.timeCells[5].caption, " ");
    // timeCellsDrawn is true for a Normal request. KeepCells and TotalsOnly both report false.
    EXPECT_TRUE(v.front.timeCellsDrawn);

    EXPECT_FALSE(view(c, 0, 0, nullptr, kAnyDay, DisplayRequest::KeepCells).front.timeCellsDrawn);
    EXPECT_FALSE(view(c, 0, 0, nullptr, kAnyDay, DisplayRequest::TotalsOnly).front.timeCellsDrawn);
}

// compCellCaption converts in either direction between hh:mm and decimal hours, with two places
// and a trailing space. For example, 04:30 becomes 04.50, 07.50 becomes 07:30, and 02:20 rounds to
// 02.33. An empty entry and one with no time both give an empty caption.
TEST(CardView, CompensationCellsFollowTheHourFormat) {
    struct Case {
        const char* entry;
        int hrFormat;
        const char* caption;
    } cases[] = {
        {"PHT 08:00", 0, "PHT 08:00 "}, {"PHT 08:00", 1, "PHT 08.00 "}, {"PSL 04:30", 1, "PSL 04.50 "},
        {"PSL 07.50", 0, "PSL 07:30 "}, {"PSL 07.50", 1, "PSL 07.50 "}, {"PVT 02:20", 1, "PVT 02.33 "},
        {"", 0, ""},                    {"SL", 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(compCellCaption(c.entry, c.hrFormat), c.caption) << c.entry;

    // Comp slot 3 is set directly rather than through put. At hrFormat 1 its 8 hours appear in the
    // cell, in the front's totalOther and on the back's holiday line.
    Card card = blankCard();
    card.header().Entries[kFirstCompSlot + 3] = "PHT 08:00";
    card.header().EntryDates[kFirstCompSlot + 3] = date(test::kSunday.addDays(1));
    const CardView v = view(card, 1);
    EXPECT_EQ(v.front.compCells[3], "PHT 08.00 ");
    EXPECT_EQ(v.front.totalOther, "8.00");
    EXPECT_EQ(v.back.holiday.hours, "8.00");
}

TEST(CardView, DeclaredTipsIgnoreTheirMarks) {
    Card c = blankCard();
    for (int d = 1; d <= 7; ++d) c.header().DayTips[d] = "0.00";
    c.header().DayTips[1] = "12.00*";
    c.header().DayTips[3] = "3.50**";
    const CardView v = view(c);
    EXPECT_EQ(v.front.rows[0].tip, "12.00*");
    EXPECT_EQ(v.front.rows[2].tip, "3.50**");
    EXPECT_EQ(v.front.tipsTotal, "15.50");
    EXPECT_EQ(v.back.tips, "15.50");
}

TEST(CardView, PricingInBothHourFormats) {
    struct Case {
        const char* name;
        const char* out;  // the day's IN is 08:00 am
        const char* rate;
        int hrFormat;
        const char* hours;
        const char* amount;
    } cases[] = {
        {"8:30 at 10.00", "04:30 pm", "10.00", 0, "8:30", "85.00"},
        {"8:30 at 10.00 in fractions", "04:30 pm", "10.00", 1, "8.50", "85.00"},
        {"20 minutes at 9.00", "08:20 am", "9.00", 0, "0:20", "3.00"},
        {"20 minutes at 9.00 in fractions", "08:20 am", "9.00", 1, "0.33", "2.97"},
        {"one half", "08:03 am", "10.00", 0, "0:03", ".50"},
        {"nothing", "08:00 am", "10.00", 0, "0:00", ".00"},
    };
    for (const Case& c : cases) {
        Card card = pairCard("08:00 am", c.out);
        card.header().HourlyRate = c.rate;
        // None of these single days go past OvertimeAfterA 10/40. Earnings and total hours
        // therefore equal the regular line.
        card.header().OvertimeAfterA = "10/40";
        const CardView v = view(card, c.hrFormat);
        EXPECT_EQ(v.back.regular.hours, c.hours) << c.name;
        EXPECT_EQ(v.back.regular.rate, c.rate) << c.name;
        EXPECT_EQ(v.back.regular.amount, c.amount) << c.name;
        EXPECT_EQ(v.back.earnings, c.amount) << c.name;
        EXPECT_EQ(v.back.totalHours, c.hours) << c.name;
    }
    // The front's period total with fractions sums the day captions.
    Card card = pairCard("08:00 am", "04:30 pm");
    card.header().OvertimeAfterA = "10/40";
    // A day's regular caption in decimal has three places (8.500), while the period total has two
    // (8.50).
    EXPECT_EQ(view(card, 1).front.rows[0].regular, "8.500");
    EXPECT_EQ(view(card, 1).front.totalRegular, "8.50");
    EXPECT_EQ(view(card, 0).front.totalRegular, "8:30");
}

// One day of 13 hours with daily overtime after 8 hours.
Card thirteenHours(const char* afterA, const char* afterB, const char* rateB) {
    // 06:00 am to 07:00 pm is 13 hours. The rates are 10.00 for regular, 15.00 for overtime A and
    // rateB for overtime B, so the callers vary only the thresholds and rate B.
    Card c = pairCard("06:00 am", "07:00 pm");
    CardRecord& h = c.header();
    h.HourlyRate = "10.00";
    h.OvertimeRateA = "15.00";
    h.OvertimeRateB = rateB;
    h.OvertimeAfterA = afterA;
    h.OvertimeAfterB = afterB;
    return c;
}

// With A after 8 and B after 12, the 13 hours split into 8 regular, 4 at A (60.00) and 1 at B
// (20.00), earning 80 + 60 + 20 = 160.00. The front folds A and B into one 5:00 overtime total.
// results keeps them apart in minutes, 240 and 60.
TEST(CardView, OvertimeBTakesTheHoursAboveItsOwnThreshold) {
    const CardView v = view(thirteenHours("8", "12/", "20.00"));
    EXPECT_EQ(v.back.regular.hours, "8:00");
    EXPECT_EQ(v.back.overtimeA.hours, "4:00");
    EXPECT_EQ(v.back.overtimeA.amount, "60.00");
    EXPECT_EQ(v.back.overtimeB.hours, "1:00");
    EXPECT_EQ(v.back.overtimeB.amount, "20.00");
    EXPECT_EQ(v.back.earnings, "160.00");
    EXPECT_EQ(v.back.totalHours, "13:00");
    EXPECT_EQ(v.front.totalRegular, "8:00");
    EXPECT_EQ(v.front.totalOvertime, "5:00");
    EXPECT_EQ(v.results.overtimeA, 240);
    EXPECT_EQ(v.results.overtimeB, 60);

    // In decimal hours only the captions change, not the split.
    const CardView f = view(thirteenHours("8", "12/", "20.00"), 1);
    EXPECT_EQ(f.back.overtimeA.hours, "4.00");
    EXPECT_EQ(f.back.overtimeB.hours, "1.00");
    EXPECT_EQ(f.back.totalHours, "13.00");
}

// The OUT is dated Dec 31 9999, so the pair spans the whole gap from the first day.
// results.overtime is that span in minutes less the 480 regular minutes. The hour captions must
// hold the full count: 69897193 overtime hours plus 8 regular hours gives 69897201. The regular
// amount is still 8 hours at 1.00.
TEST(CardView, APairIntoTheYear9999ShowsItsWholeHours) {
    Card c = blankCard(7, 1);
    c.header().HourlyRate = "1.00";
    put(c.header(), 0, 0, "08:00 am", date(test::kSunday));
    put(c.header(), 0, 1, "05:00 pm", "Dec 31 9999");
    const CardView v = view(c);
    EXPECT_EQ(v.results.regular, 480);
    EXPECT_EQ(v.results.overtime, 4193832060 - 480);
    EXPECT_EQ(v.front.totalOvertime, "69897193:00");
    EXPECT_EQ(v.back.totalHours, "69897201:00");
    EXPECT_EQ(v.back.regular.amount, "8.00");
}

// Every case must leave all 5 hours above 8 in overtime A and none in B. The case names give the
// reason for each case.
TEST(CardView, NoOvertimeBUnlessItsThresholdIsAboveA) {
    struct Case {
        const char* name;
        const char* afterA;
        const char* afterB;
        const char* rateB;
    } cases[] = {
        {"B without a slash means 8 hours", "8", "12", "20.00"},
        {"B below A", "8/40", "6/", "20.00"},
        {"B equal to A", "8/40", "8/", "20.00"},
        {"no rate B", "8", "12/", "0.00"},
    };
    for (const Case& c : cases) {
        // The 13-hour card is rebuilt for each case with only the thresholds and rate B changed.
        const CardView v = view(thirteenHours(c.afterA, c.afterB, c.rateB));
        EXPECT_EQ(v.back.overtimeA.hours, "5:00") << c.name;
        EXPECT_EQ(v.back.overtimeB.hours, "0:00") << c.name;
        EXPECT_EQ(v.back.overtimeB.amount, ".00") << c.name;
        EXPECT_EQ(v.results.overtimeB, 0) << c.name;
    }
}

// With OvertimeAsComp set, overtime hours move from the wage lines to the comp-earned lines,
// multiplied by their factors: 4:00 at 1.5 earns 6:00, and 1:00 at 2 earns 2:00. Only the 8
// regular hours are paid and counted, as 80.00 and 8:00.
TEST(CardView, OvertimeTakenAsCompTimeIsNotPaidAsWages) {
    Card c = thirteenHours("8", "12/", "20.00");
    c.header().OvertimeAsComp = "1";
    c.header().OvertimeCompA = "1.5";
    c.header().OvertimeCompB = "2";
    const CardView v = view(c);
    EXPECT_EQ(v.back.overtimeA.hours, "0:00");
    EXPECT_EQ(v.back.overtimeA.amount, ".00");
    EXPECT_EQ(v.back.overtimeB.amount, ".00");
    EXPECT_EQ(v.back.compEarnedA.hours, "4:00");
    EXPECT_EQ(v.back.compEarnedA.rate, "1.5");
    EXPECT_EQ(v.back.compEarnedA.amount, "6:00");
    EXPECT_EQ(v.back.compEarnedB.hours, "1:00");
    EXPECT_EQ(v.back.compEarnedB.amount, "2:00");
    EXPECT_EQ(v.back.earnings, "80.00");
    EXPECT_EQ(v.back.totalHours, "8:00");
    EXPECT_EQ(v.results.compEarnedA, 240);  // outside totals only: the overtime minutes

    // Under TotalsOnly, results hold the multiplied comp minutes, 360 and 120, rather than the 240
    // overtime minutes. Without OvertimeAsComp, nothing is earned as comp.
    const CardView t = view(c, 0, 0, nullptr, kAnyDay, DisplayRequest::TotalsOnly);
    EXPECT_EQ(t.results.compEarnedA, 360);
    EXPECT_EQ(t.results.compEarnedB, 120);
    EXPECT_EQ(view(thirteenHours("8", "12/", "20.00"), 0, 0, nullptr, kAnyDay, DisplayRequest::TotalsOnly)
                  .results.compEarnedA,
              0);
}

// One card uses every extra line of the back. The miles of days 0 and 2 sum to 20 at 0.55. A rate
// adjustment amount of 150 shows as a rate of 1.50 on the 4 worked hours. There is a paid and an
// unpaid sick entry, plus the filing status, the ID line and the comment.
TEST(CardView, TheBackPricesLeaveMileageAndRateAdjustment) {
    Card c = pairCard("08:00 am", "12:00 pm");
    CardRecord& h = c.header();
    h.HourlyRate = "10.00";
    h.MileageRate = "0.55";
    h.DayMiles[0] = "12";
    h.DayMiles[2] = "8";
    h.RateAdjust1Amount = 150;
    h.RateAdjust1Days[1] = "Sun";
    h.Entries[kFirstCompSlot] = "PSL 04:00";
    h.EntryDates[kFirstCompSlot] = date(test::kSunday);
    h.Entries[kFirstCompSlot + 1] = "SL 02:00";
    h.EntryDates[kFirstCompSlot + 1] = date(test::kSunday);
    h.FilingStatus = "M";
    h.SSN = "123-45-6789";
    h.EmployeeComment = "Left EARLY";
    const CardView v = view(c);
    const CardBackView& b = v.back;
    EXPECT_EQ(b.mileage.hours, "20");
    EXPECT_EQ(b.mileage.rate, "0.55");
    EXPECT_EQ(b.mileage.amount, "11.00");
    // The front pads the miles total to four digits, while each row shows its value as typed.
    EXPECT_EQ(v.front.totalMiles, "0020");
    EXPECT_EQ(v.front.rows[0].miles, "12");
    EXPECT_EQ(b.rateAdjust1.hours, "4:00");
    EXPECT_EQ(b.rateAdjust1.rate, "1.50");
    EXPECT_EQ(b.rateAdjust1.amount, "6.00");
    EXPECT_EQ(b.sick.hours, "4:00");
    EXPECT_EQ(b.sick.amount, "40.00");
    EXPECT_EQ(b.unpaidSick.hours, "2:00");
    // Regular 40.00 + rate adjustment 6.00 + sick 40.00; the hours leave
    // out the rate adjustment; mileage comes on top.
    EXPECT_EQ(b.earnings, "86.00");
    // The 4 worked hours plus 4 paid sick hours; the 2 unpaid sick hours are not counted.
    EXPECT_EQ(b.totalHours, "8:00");
    EXPECT_EQ(b.earningsWithMileage, "97.00");
    // Filing status M ticks the second of the four boxes.
    EXPECT_EQ(b.filingTicked, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(b.idCaption, "Soc. Sec. #");
    EXPECT_EQ(b.idValue, "123-45-6789");
    // The comment is shown in lower case.
    EXPECT_EQ(b.comment, "left early");
    EXPECT_EQ(b.firstDate, "Mar 01, 2026");
    EXPECT_EQ(b.through, "thru");
}

// Project 0 shows only its own record's 6 hours and 5 miles. The all-projects view adds both
// records' 6 and 4 hours into one day shown as 8 regular and 2 overtime, and sums the miles to 12.
// It blanks the time cells, whose entries sit in separate records.
TEST(CardView, AllProjectsViewSplitsTheCombinedDaysAgain) {
    Card c = blankCard(7, 2);
    put(c.records[0], 0, 0, "08:00 am", date(test::kSunday));
    put(c.records[0], 0, 1, "02:00 pm", date(test::kSunday));
    put(c.records[1], 0, 0, "03:00 pm", date(test::kSunday));
    put(c.records[1], 0, 1, "07:00 pm", date(test::kSunday));
    c.records[0].DayMiles[0] = "5";
    c.records[1].DayMiles[0] = "7";

    const CardView one = view(c, 0, 0);
    EXPECT_EQ(one.front.projectCaption, "General Purpose");
    EXPECT_EQ(one.front.rows[0].regular, "6:00");
    EXPECT_EQ(one.front.rows[0].miles, "5");
    EXPECT_FALSE(one.front.allProjects);

    const CardView all = view(c, 0, kAllProjects);
    EXPECT_EQ(all.front.projectCaption, "Total All Projects");
    EXPECT_TRUE(all.front.allProjects);
    EXPECT_EQ(all.front.rows[0].regular, "8:00");
    EXPECT_EQ(all.front.rows[0].overtime, "2:00");
    EXPECT_EQ(all.front.totalOvertime, "2:00");
    EXPECT_EQ(all.front.rows[0].miles, "12");
    EXPECT_EQ(all.front.totalMiles, "0012");
    EXPECT_EQ(all.front.timeCells[0].caption, "");
    EXPECT_EQ(all.front.timeCells[0].toolTip, "");

    // The menu lists each project and then the all-projects entry, three entries here. All
    // projects is not offered for a single-record card or when the second project has no name. A
    // record with an empty ProjectName also makes its menu entry invisible.
    ASSERT_EQ(all.projectMenu.size(), 3u);
    EXPECT_EQ(all.projectMenu[1].caption, "Warehouse");
    EXPECT_EQ(all.projectMenu[2].project, kAllProjects);
    EXPECT_TRUE(all.allProjectsOffered);
    EXPECT_FALSE(view(blankCard(7, 1)).allProjectsOffered);
    c.records[1].ProjectName = "";
    EXPECT_FALSE(view(c).allProjectsOffered);
    EXPECT_FALSE(view(c).projectMenu[1].visible);
}

TEST(CardView, ShiftAdjustmentLineAndDayMarkers) {
    // A ShiftAdjustAdd of 9 shows a plus sign and 0 a minus sign, in both the back's line and the
    // day's marker. Only row 1, the day with the pair, is marked. Its regular time reads 8:00 when
    // adding and 7:30 when subtracting.
    for (const int add : {9, 0}) {
        Card c = blankCard();
        put(c.header(), 1, 0, "08:00 am", date(test::kSunday.addDays(1)));
        put(c.header(), 1, 1, "04:00 pm", date(test::kSunday.addDays(1)));
        c.header().ShiftAdjustMinutes = 30;
        c.header().ShiftAdjustAdd = add;
        const CardView v = view(c);
        const std::string sign = add == 9 ? "+" : "-";
        EXPECT_EQ(v.back.shiftAdjustLine, "Shift Adjustment =  " + sign + " 30 Mins.");
        EXPECT_TRUE(v.back.shiftAdjustShown);
        EXPECT_TRUE(v.front.rows[1].shiftAdjusted);
        EXPECT_EQ(v.front.rows[1].shiftMarker, "SA " + sign + " 30");
        EXPECT_FALSE(v.front.rows[0].shiftAdjusted);
        EXPECT_TRUE(v.front.shiftLegendShown);
        EXPECT_EQ(v.front.rows[1].regular, add == 9 ? "8:00" : "7:30");
    }
    // A card without adjustment minutes gets a line of five spaces and no legend.
    const CardView none = view(pairCard("08:00 am", "04:00 pm"));
    EXPECT_EQ(none.back.shiftAdjustLine, "     ");
    EXPECT_FALSE(none.back.shiftAdjustShown);
    EXPECT_FALSE(none.front.shiftLegendShown);
}

// Neighbours held in memory: the previous card (the week before) and the
// next card (the week after) of a card starting Sunday, March 8.
struct Neighbours {
    // The shown card has two records, while each neighbour has only one, so the second project is
    // found on neither.
    Card card = blankCard(7, 2, Date{2026, 3, 8});
    NeighbourCards n;

    Neighbours() {
        Card prev = blankCard(7, 1, Date{2026, 3, 1});
        // The previous card's last day holds a 10:00 pm IN dated Mar 07.
        put(prev.header(), 6, 0, "10:00 pm", date(Date{2026, 3, 7}));
        n.earlier.push_back({"prev.Crd", prev});
        Card next = blankCard(7, 1, Date{2026, 3, 15});
        // The next card's first day holds an OUT in slot 1 dated Mar 15.
        put(next.header(), 0, 1, "c06:00 am", date(Date{2026, 3, 15}));
        n.next = LoadedCard{"next.Crd", next};
    }
};

// dayBefore comes from the previous card's last day and dayAfter from the next card's first day.
// Their cells are captioned, dated and inked like the main grid.
TEST(CardView, DayBeforeAndAfterShowTheNeighboursDays) {
    Neighbours x;
    const CardView v = view(x.card, 0, 0, &x.n);
    ASSERT_TRUE(v.dayBefore.available);
    EXPECT_EQ(v.dayBefore.weekday, "SAT");
    EXPECT_EQ(v.dayBefore.date, "Mar 07");
    EXPECT_EQ(v.dayBefore.cells[0].caption, " 10:00 pm");
    EXPECT_EQ(v.dayBefore.cells[0].toolTip, "Mar 07 2026");
    ASSERT_TRUE(v.dayAfter.available);
    EXPECT_EQ(v.dayAfter.weekday, "SUN");
    EXPECT_EQ(v.dayAfter.date, "Mar 15");
    EXPECT_EQ(v.dayAfter.cells[1].caption, " c06:00 am");
    EXPECT_EQ(v.dayAfter.cells[1].ink, kOutInk);
}

TEST(CardView, DayButtonsExplainWhatIsMissing) {
    Neighbours x;
    // The second project is on neither neighbour.
    const CardView other = view(x.card, 0, 1, &x.n);
    EXPECT_FALSE(other.dayBefore.available);
    EXPECT_EQ(other.dayBefore.message.title, "Project Not Found On Previous Card");
    EXPECT_EQ(other.dayBefore.message.text,
              "Your previous time card does not contain the PROJECT you are currently viewing.        \n\n"
              "If you believe this is in error, please contact management");
    EXPECT_FALSE(other.dayAfter.available);
    EXPECT_EQ(other.dayAfter.message.text,
              "Your previous time card with Mar 15 on it could not be found.\n\n"
              "If you believe this is in error, please contact management.");

    // With no neighbours at all, the day-after message names the date it looked for, and the
    // day-before message says yesterday.
    const CardView alone = view(x.card, 0, 0, nullptr);
    EXPECT_FALSE(alone.dayAfter.available);
    EXPECT_EQ(alone.dayAfter.message.title, "No Data Found");
    EXPECT_EQ(alone.dayAfter.message.text,
              "A time card with Mar 15 on it could not be found.\n\n"
              "If you believe this is in error, please contact management.");
    EXPECT_EQ(alone.dayBefore.message.title, "Project Not Found On Previous Card");
    EXPECT_EQ(alone.dayBefore.message.text,
              "A time card with yesterday on it could not be found.       \n\n"
              "If you believe this is in error, please contact management");
}

// Notes are indexed by weekday, so CardNotes[4] on a Wednesday card marks row 0. The row icons
// read records[0] even while project 1 is shown. The note texts come from record 1: CardNotes2 as
// managementNotes and CardNotes as employeeNotes.
TEST(CardView, NotesComeFromTheShownProjectAndIconsFromRecordOne) {
    Card c = blankCard(7, 2, kWednesday);
    c.records[0].CardNotes[4] = "dentist at 3";  // Wednesday
    c.records[1].CardNotes2[5] = "see the office";
    const CardView v = view(c, 0, 1);
    EXPECT_TRUE(v.front.rows[0].noteWritten);
    EXPECT_FALSE(v.front.rows[1].noteWritten);
    EXPECT_EQ(v.noteRecord, 1);
    EXPECT_EQ(v.managementNotes[5], "see the office");
    EXPECT_EQ(v.employeeNotes[4], "");

    // Called with false, SetCardNote writes CardNotes and keeps at most 70 characters. A record or
    // weekday out of range changes nothing, so record 0's note stays as it was.
    SetCardNote(c, 1, 4, false, std::string(80, 'x'));
    EXPECT_EQ(c.records[1].CardNotes[4], std::string(70, 'x'));
    SetCardNote(c, 5, 4, false, "no such record");
    SetCardNote(c, 0, 8, false, "no such weekday");
    EXPECT_EQ(c.records[0].CardNotes[4], "dentist at 3");
}

// ---------------------------------------------------------------------------
// The cards beside a card on disk.

class CardFolder : public ::testing::Test {
protected:
    test::TempFolder t;
    // Cards are written under a subfolder of the temporary folder, which SetUp creates before any
    // test writes.
    std::string dir = t.file("QVLCards/AnnBSmith7");

    void SetUp() override { createFolder(dir); }

    // Writes a card of `days` days from `start`; returns its path.
    std::string write(Date start, int days = 7) {
        Card c = blankCard(days, 1, start);
        // The name is built from the first and last day through cardFileName, because the search
        // reads dates from the names.
        const std::string path = dir + "/" + cardFileName(start, start.addDays(days - 1), test::cardDates());
        // writeCard returns 0 on success.
        EXPECT_EQ(writeCard(path, c), 0);
        return path;
    }
    // Reads the card back and asks LoadPrevCard for its neighbours. The path must name a card that
    // reads, because *r.card is used directly.
    PrevCardResult load(const std::string& path) {
        const CardReadResult r = readCard(path);
        return LoadPrevCard(path, *r.card, test::cardDates());
    }
};

// The card from the week before is found first. Once that card is removed, the card from Feb 27 to
// Mar 05 is found, ten days before Mar 15. DayDates[1] holds its first date.
TEST_F(CardFolder, PreviousCardInTheFirstAndInTheSecondRound) {
    const std::string shown = write(Date{2026, 3, 15});
    const std::string weekBefore = write(Date{2026, 3, 8});
    PrevCardResult r = load(shown);
    ASSERT_NE(r.cards.previous(), nullptr);
    EXPECT_EQ(r.cards.previous()->path, weekBefore);
    EXPECT_FALSE(r.error);

    // A card that ends ten days before the shown card's first day.
    EXPECT_EQ(removeFile(weekBefore), 0);
    const std::string tenDays = write(Date{2026, 2, 27});
    r = load(shown);
    ASSERT_NE(r.cards.previous(), nullptr);
    EXPECT_EQ(r.cards.previous()->path, tenDays);
    EXPECT_EQ(trim(r.cards.previous()->card.header().DayDates[1]), "Feb 27 2026");
}

// The search stops once no name holds a date as early as the one it looks
// for, but never before a card that a longer search would have found.
TEST_F(CardFolder, TheSearchEndsBeforeTheOldestNameAndNotSooner) {
    // Jan 4, Feb 15 and Feb 22 come back newest first, despite the five-week gap and the
    // lower-case name. The oldest card itself has no earlier card.
    const std::string oldest = write(Date{2026, 1, 4});
    const std::string gapped = write(Date{2026, 2, 15});  // five weeks later
    // A name in lower case and with other text still counts.
    const std::string odd = dir + "/copy of feb 22 2026.crd";
    {
        Card c = blankCard(7, 1, Date{2026, 2, 22});
        EXPECT_EQ(writeCard(odd, c), 0);
    }
    const std::string shown = write(Date{2026, 3, 1});
    PrevCardResult r = load(shown);
    ASSERT_EQ(r.cards.earlier.size(), 3u);
    EXPECT_EQ(r.cards.earlier[0].path, odd);
    EXPECT_EQ(r.cards.earlier[1].path, gapped);
    EXPECT_EQ(r.cards.earlier[2].path, oldest);
    EXPECT_TRUE(load(oldest).cards.earlier.empty());
}

TEST_F(CardFolder, SixEarlierCardsNewestFirstAndTheNextCard) {
    std::vector<std::string> paths;
    // Nine weekly cards from Jan 4, each seven days apart.
    for (int w = 0; w < 9; ++w) paths.push_back(write(Date{2026, 1, 4}.addDays(7 * w)));
    // A lock file sorts before its card and is never read as the next card.
    test::writeBytes(cardLockPath(paths[8]), "not a card");

    // The newest card gets the six cards before it, newest first, and no next card, since the lock
    // file beside it is skipped.
    PrevCardResult newest = load(paths[8]);
    ASSERT_EQ(newest.cards.earlier.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(newest.cards.earlier[i].path, paths[7 - i]) << i;
    EXPECT_FALSE(newest.cards.next);

    // A middle card gets the following card as next and the card a week before as previous().
    const PrevCardResult middle = load(paths[7]);
    ASSERT_TRUE(middle.cards.next);
    EXPECT_EQ(middle.cards.next->path, paths[8]);
    EXPECT_EQ(middle.cards.previous()->path, paths[6]);

    // Cards further back than the first card are looked for until the
    // misses run out; the search ends.
    const PrevCardResult oldest = load(paths[0]);
    // The first card has nothing earlier, but it still finds the second card as next.
    EXPECT_TRUE(oldest.cards.earlier.empty());
    EXPECT_EQ(oldest.cards.next->path, paths[1]);
}

// A card alone in the folder has no next card. The day-after message names the day after its last
// day, Mar 22.
TEST_F(CardFolder, NoNextCardGivesTheDayAfterItsMessage) {
    const std::string shown = write(Date{2026, 3, 15});
    const PrevCardResult r = load(shown);
    EXPECT_FALSE(r.cards.next);
    // Neighbours loaded from disk feed the view the same way as the in-memory ones.
    const CardView v = view(*readCard(shown).card, 0, 0, &r.cards);
    EXPECT_FALSE(v.dayAfter.available);
    EXPECT_EQ(v.dayAfter.message.text,
              "A time card with Mar 22 on it could not be found.\n\n"
              "If you believe this is in error, please contact management.");
}

}  // namespace

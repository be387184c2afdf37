// The time sheet's computation card by card: the re-split over projects,
// the weekly cap and override, overtime B, pay, comp time, leave, tips,
// miles, the choice of cards and a card that cannot be read.
#include <gtest/gtest.h>

#include "reports/sheet_fixture.h"
#include "reports/timesheet_listing.h"
#include "store/text.h"

namespace qvl::test {
namespace {

constexpr Date kSaturday{2026, 3, 7};
constexpr int kMonday = 1;  // card day of Monday March 2 on a card starting Sunday

// The fixture joins gtest with SheetFolder, which provides write, run, settings and the employees
// kAnn and kBob.
class Timesheet : public ::testing::Test, public SheetFolder {};

// Six hours on each project on Monday make 720 minutes. The daily threshold leaves 480 regular and
// 240 overtime A. Pay is 8000 cents for 8 hours and 6000 cents for 4 hours, i.e. $15.00 an hour of
// overtime.
TEST_F(Timesheet, TwoProjectsOfSixHoursOnOneDayGiveEightRegularAndFourOvertime) {
    Card c = employeeCard("Adams , Ann", "101", kSunday, 7, 2);
    work(c, 0, kMonday, 8 * 60, 14 * 60);
    work(c, 1, kMonday, 14 * 60, 20 * 60);
    write(kAnn.cardFolder, c);

    const TimesheetResult r = run(sheetOver(kSunday, kSaturday), {kAnn});
    ASSERT_EQ(r.sections.size(), 1u);
    const SheetFigures& f = r.sections[0].figures;
    EXPECT_EQ(f.regular, 480);
    EXPECT_EQ(f.overtimeA, 240);
    EXPECT_EQ(f.overtimeB, 0);
    EXPECT_EQ(f.regularCents, 8000);
    EXPECT_EQ(f.overtimeACents, 6000);
    // Each project keeps its own worked time.
    ASSERT_EQ(r.sections[0].projects.entries().size(), 2u);
    EXPECT_EQ(r.sections[0].projects.entries()[0].minutes, 360);
    EXPECT_EQ(r.sections[0].projects.entries()[1].minutes, 360);
}

// The cards earn comp time with their own factors: 60 × 1.5 = 90 plus 30 × 2 = 60, 150 in all.
// Because overtime is taken as comp, overtime pay is 0.
TEST_F(Timesheet, TwoCardsOfOneEmployeeMakeOneSectionWithEachCardsCompEarnings) {
    Card first = employeeCard("Adams , Ann", "101", kSunday);
    first.header().OvertimeAsComp = "1";
    first.header().OvertimeCompA = "1.5";
    work(first, 0, kMonday, 8 * 60, 17 * 60);  // 1 hour overtime, earns 1:30
    Card second = employeeCard("Adams , Ann", "101", kSunday.addDays(7));
    second.header().OvertimeAsComp = "1";
    second.header().OvertimeCompA = "2";
    work(second, 0, kMonday, 8 * 60, 16 * 60 + 30);  // 30 minutes, earns 1:00
    write(kAnn.cardFolder, first);
    write(kAnn.cardFolder, second);

    const TimesheetResult r = run(sheetOver(kSunday, kSunday.addDays(13)), {kAnn});
    ASSERT_EQ(r.sections.size(), 1u);
    const SheetFigures& f = r.sections[0].figures;
    EXPECT_EQ(f.regular, 960);
    EXPECT_EQ(f.overtimeA, 90);
    EXPECT_EQ(f.compA, 150);  // not 90 × either factor
    EXPECT_EQ(f.overtimeACents, 0);
    EXPECT_EQ(r.navigation, std::vector<std::string>{"Adams , Ann"});
}

// Twelve hours fall on Monday. Overtime B needs a rate above zero and a daily threshold above A's
// 8 hours. With "10/", hours 8–10 are A (120 minutes, 3000 cents) and hours 10–12 are B at $20
// (4000 cents); otherwise all 240 minutes are A.
TEST_F(Timesheet, OvertimeBOnlyWithARateAndAThresholdAboveA) {
    struct Case {
        const char* rateB;
        const char* afterB;
        int a, b;
        int64_t aCents, bCents;
    };
    const Case cases[] = {
        {"0.00", "10/", 240, 0, 6000, 0},     // no rate: none
        {"20.00", "8/", 240, 0, 6000, 0},     // B equal to A: none
        {"20.00", "6/", 240, 0, 6000, 0},     // B below A: none
        {"20.00", "10/", 120, 120, 3000, 4000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.rateB) + " " + k.afterB);
        SheetFolder sheet;
        Card c = employeeCard("Adams , Ann", "101", kSunday);
        c.header().OvertimeRateB = k.rateB;
        c.header().OvertimeAfterB = k.afterB;
        work(c, 0, kMonday, 7 * 60, 19 * 60);  // 12 hours
        sheet.write(kAnn.cardFolder, c);
        const SheetFigures f = sheet.run(sheetOver(kSunday, kSaturday), {kAnn}).sections.at(0).figures;
        EXPECT_EQ(f.regular, 480);
        EXPECT_EQ(f.overtimeA, k.a);
        EXPECT_EQ(f.overtimeB, k.b);
        EXPECT_EQ(f.overtimeACents, k.aCents);
        EXPECT_EQ(f.overtimeBCents, k.bCents);
    }
}

// Five 9-hour days stay under the 10-hour daily threshold. With no override, all 45 hours are
// regular. An override of 40 moves 5 hours to overtime A, paid 7500 cents.
TEST_F(Timesheet, WeeklyOverrideReplacesTheCardsWeeklyThreshold) {
    Card c = employeeCard("Adams , Ann", "101", kSunday);
    c.header().OvertimeAfterA = "10/";  // no weekly threshold of its own
    for (int d = 1; d <= 5; ++d) work(c, 0, d, 8 * 60, 17 * 60);  // 45 hours
    write(kAnn.cardFolder, c);

    TimesheetOptions o = sheetOver(kSunday, kSaturday);
    o.overrideHours = kOverrideNone;
    SheetFigures f = run(o, {kAnn}).sections.at(0).figures;
    EXPECT_EQ(f.regular, 45 * 60);
    EXPECT_EQ(f.overtimeA, 0);
    o.overrideHours = 40;
    f = run(o, {kAnn}).sections.at(0).figures;
    EXPECT_EQ(f.regular, 40 * 60);
    EXPECT_EQ(f.overtimeA, 5 * 60);
    EXPECT_EQ(f.overtimeACents, 7500);
}

// The 8-hour paid holiday adds 480 minutes and 8000 cents, so the total is 40:00 + 8:00 = 48:00
// and $400 + $80 = $480.00.
TEST_F(Timesheet, FortyHoursAndAPaidHolidayTotalFortyEightHoursAndTheirPay) {
    Card c = employeeCard("Adams , Ann", "101", kSunday);
    for (int d = 1; d <= 5; ++d) work(c, 0, d, 8 * 60, 16 * 60);
    leave(c, 6, "PHT 08:00");
    write(kAnn.cardFolder, c);

    const TimesheetOptions o = sheetOver(kSunday, kSaturday);
    const TimesheetResult r = run(o, {kAnn});
    const SheetFigures& f = r.sections.at(0).figures;
    EXPECT_EQ(f.leave[CompCode::PHT], 480);
    EXPECT_EQ(f.leaveCentsOf(CompCode::PHT), 8000);
    const TimesheetListing l = listTimesheet(r, o, settings);
    bool found = false;
    for (const ListingLine& line : l.full)
        if (line.text.find("\tTotal :\t") != std::string::npos) {
            EXPECT_EQ(line.text, "\tTips : $ 0.00\tTotal :\t48:00\t$ 480.00\t ");
            found = true;
        }
    EXPECT_TRUE(found);
}

// The unpaid vacation shows 0:00 and $0.00 with its 8:00 in the last column. It is the only leave
// line even without details.
TEST_F(Timesheet, UnpaidVacationAloneIsListedWithoutDetails) {
    Card c = employeeCard("Adams , Ann", "101", kSunday);
    leave(c, 2, "VT 08:00");
    write(kAnn.cardFolder, c);

    const TimesheetOptions o = sheetOver(kSunday, kSaturday);
    const TimesheetListing l = listTimesheet(run(o, {kAnn}), o, settings);
    std::vector<std::string> leaveLines;
    for (const ListingLine& line : l.full)
        for (const char* label : {"Holiday :", "Birthday :", "Vacation :", "Sick :", "Comp.:", "Personal :"})
            if (line.text.find(std::string("\t") + label + "\t") != std::string::npos) leaveLines.push_back(line.text);
    EXPECT_EQ(leaveLines, std::vector<std::string>{"\t \tVacation :\t0:00\t$ 0.00\t8:00"});
}

TEST_F(Timesheet, AProjectNoCardCarriesGivesNoData) {
    Card c = employeeCard("Adams , Ann", "101", kSunday);
    work(c, 0, kMonday, 8 * 60, 16 * 60);
    write(kAnn.cardFolder, c);
    TimesheetOptions o = sheetOver(kSunday, kSaturday);
    o.project = "Warehouse";
    const TimesheetResult r = run(o, {kAnn});
    // A project on no card leaves the result, its navigation and its listing all empty.
    EXPECT_TRUE(r.empty());
    EXPECT_TRUE(r.navigation.empty());
    EXPECT_TRUE(listTimesheet(r, o, settings).empty());
}

TEST_F(Timesheet, AChosenProjectCountsOnlyItsRecordAndNoLeaveOfRecordOne) {
    Card c = employeeCard("Adams , Ann", "101", kSunday, 7, 2);
    work(c, 0, kMonday, 8 * 60, 14 * 60);
    work(c, 1, kMonday, 14 * 60, 20 * 60);
    leave(c, 3, "PSL 08:00");
    write(kAnn.cardFolder, c);
    TimesheetOptions o = sheetOver(kSunday, kSaturday);
    // Only that project's record counts: 360 minutes, below the daily threshold, so there is no
    // overtime. The PSL leave on record one is not counted.
    o.project = "warehouse";
    const SheetFigures f = run(o, {kAnn}).sections.at(0).figures;
    EXPECT_EQ(f.regular, 360);
    EXPECT_EQ(f.overtimeA, 0);
    EXPECT_EQ(f.paidLeave(), 0);
}

TEST_F(Timesheet, EmptyCardsOffLeavesOutEmployeesWithoutHoursButNamesThem) {
    Card ann = employeeCard("Adams , Ann", "101", kSunday);
    work(ann, 0, kMonday, 8 * 60, 16 * 60);
    write(kAnn.cardFolder, ann);
    write(kBob.cardFolder, employeeCard("Brown , Bob", "102", kSunday));
    const SheetEmployee noFolder{"Clark, Cy  103", "CyClark103", 3, 0};

    TimesheetOptions o = sheetOver(kSunday, kSaturday);
    // By default, Bob's card without hours still gives a section. Cy, without a card folder, gives
    // none.
    EXPECT_EQ(run(o, {kBob, noFolder, kAnn}).sections.size(), 2u);
    o.emptyCards = false;
    const TimesheetResult r = run(o, {kBob, noFolder, kAnn});
    ASSERT_EQ(r.sections.size(), 1u);
    EXPECT_EQ(r.sections[0].name, "Adams , Ann");
    // With empty cards off, Bob loses his section but keeps his navigation name, listed after Ann
    // though he was passed first.
    EXPECT_EQ(r.navigation, (std::vector<std::string>{"Adams , Ann", "Brown , Bob"}));
}

TEST_F(Timesheet, AnUnreadableCardIsSkippedAndNamedAndTheRestStaysWhole) {
    std::vector<std::string> paths;
    for (int w = 0; w < 3; ++w) {
        Card c = employeeCard("Adams , Ann", "101", kSunday.addDays(7 * w));
        work(c, 0, kMonday, 8 * 60, 17 * 60);
        paths.push_back(write(kAnn.cardFolder, c));
    }
    Card bob = employeeCard("Brown , Bob", "102", kSunday.addDays(7));
    work(bob, 0, kMonday, 8 * 60, 16 * 60);
    write(kBob.cardFolder, bob);
    // Overwriting the middle card with 100 'x' bytes makes it unreadable.
    writeBytes(paths[1], std::string(100, 'x'));

    const TimesheetResult r = run(sheetOver(kSunday, kSunday.addDays(20)), {kAnn, kBob});
    ASSERT_EQ(r.unreadable.size(), 1u);
    EXPECT_EQ(r.unreadable[0].path, paths[1]);
    ASSERT_EQ(r.sections.size(), 2u);
    // Ann's two remaining 9-hour Mondays give 960 regular and 120 overtime minutes. With Bob's
    // 480, the totals reach 1440 regular minutes and 3000 cents of overtime.
    EXPECT_EQ(r.sections[0].figures.regular, 960);
    EXPECT_EQ(r.sections[0].figures.overtimeA, 120);
    EXPECT_EQ(r.sections[1].figures.regular, 480);
    EXPECT_EQ(r.totals.regular, 1440);
    EXPECT_EQ(r.totals.overtimeACents, 3000);
}

TEST_F(Timesheet, OnlyTheDaysInTheRangeCountTheirHoursLeaveAndTips) {
    Card c = employeeCard("Adams , Ann", "101", kSunday);
    work(c, 0, kMonday, 8 * 60, 16 * 60);
    work(c, 0, 5, 8 * 60, 16 * 60);  // Friday
    leave(c, 5, "PSL 04:00");
    c.header().DayTips[2] = "12.50*";
    c.header().DayTips[6] = "3.00";
    write(kAnn.cardFolder, c);

    // The range runs Sunday through Thursday, so Friday's work and leave and Saturday's tips drop
    // out. Tuesday's "12.50*" counts as 1250 cents despite the trailing star.
    const SheetFigures f = run(sheetOver(kSunday, kSunday.addDays(4)), {kAnn}).sections.at(0).figures;
    EXPECT_EQ(f.regular, 480);
    EXPECT_EQ(f.leave[CompCode::PSL], 0);
    EXPECT_EQ(f.tipsCents, 1250);
}

TEST_F(Timesheet, MileageSheetListsOnlyEmployeesWithMilesAndTalliesProjects) {
    Card ann = employeeCard("Adams , Ann", "101", kSunday, 7, 2);
    ann.records[0].DayMiles[1] = "12";
    ann.records[1].DayMiles[2] = "9";
    write(kAnn.cardFolder, ann);
    Card bob = employeeCard("Brown , Bob", "102", kSunday);
    work(bob, 0, kMonday, 8 * 60, 16 * 60);
    write(kBob.cardFolder, bob);

    TimesheetOptions o = sheetOver(kSunday, kSaturday);
    o.kind = SheetKind::Mileage;
    const TimesheetResult r = run(o, {kAnn, kBob});
    ASSERT_EQ(r.sections.size(), 1u);
    // Ann's 12 + 9 miles make 21, and 1050 cents is 50 cents a mile. Bob has hours but no miles,
    // so he gets no section.
    EXPECT_DOUBLE_EQ(r.sections[0].figures.miles, 21);
    EXPECT_EQ(r.sections[0].figures.mileageCents, 1050);
    ASSERT_EQ(r.projects.entries().size(), 2u);
    EXPECT_EQ(r.projects.entries()[0].name, "General Purpose");
    EXPECT_DOUBLE_EQ(r.projects.entries()[0].miles, 12);
    // Each project keeps its own miles: 12 on the first record, and 9 miles (450 cents) on the
    // second.
    EXPECT_EQ(r.projects.entries()[1].feeCents, 450);
}

}  // namespace
}  // namespace qvl::test

// The weekly basis: its days and weeks, its refusal, and overtime over
// weeks that need not match the cards, with the hours worked before the
// start date counting toward the first week.
#include <gtest/gtest.h>

#include "reports/sheet_fixture.h"

namespace qvl::test {
namespace {

constexpr Date kWednesday{2026, 3, 4};
constexpr int kMon = 2, kWed = 4, kFri = 6;

TEST(WeeklyBasisDays, PriorDaysThenAPartialFirstWeekThenWholeWeeks) {
    const BasisWeeks b = WeeklyBasisFindDates(kWednesday, kWednesday.addDays(12), kMon);
    EXPECT_EQ(b.weeks, 3);
    EXPECT_EQ(b.priorDays(), (std::vector<Date>{{2026, 3, 2}, {2026, 3, 3}}));
    EXPECT_EQ(b.daysOfWeek(1).size(), 5u);  // Wednesday to Sunday
    EXPECT_EQ(b.daysOfWeek(2).front(), (Date{2026, 3, 9}));
    EXPECT_EQ(b.daysOfWeek(2).size(), 7u);
    EXPECT_EQ(b.daysOfWeek(3), (std::vector<Date>{{2026, 3, 16}}));

    const BasisWeeks same = WeeklyBasisFindDates(kWednesday, kWednesday.addDays(7), kWed);
    EXPECT_TRUE(same.priorDays().empty());
    EXPECT_EQ(same.daysOfWeek(1).size(), 7u);
    EXPECT_EQ(same.weeks, 2);
}

TEST(WeeklyBasisCheck, ABasisDayAfterTheStartDayIsRefusedWithItsText) {
    TimesheetOptions o;
    o.start = kWednesday;
    o.end = kWednesday.addDays(6);
    o.basisDay = kFri;
    const DateFormats f = DateFormats::forCode('1');
    const auto refusal = weeklyBasisRefusal(o, f.longDate);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal,
              "The Weekly Basis setting is invalid. \n\n"
              "The WEEKLY BASIS is set to FRIDAY which is greater than the\n"
              "timesheet STARTING DAY of WEDNESDAY (March 04, 2026)          \n\n"
              "The WEEKLY BASIS setting must begin prior or equal to WEDNESDAY or you must     \n"
              "advance the timesheet STARTING DATE to a day equal or greater than\n"
              "the day you wish to set WEEKLY BASIS to.   ");
    for (int day : {0, 1, kMon, kWed}) {
        o.basisDay = day;
        EXPECT_FALSE(weeklyBasisRefusal(o, f.longDate)) << day;
    }
    o.basisDay = kWed;
    EXPECT_FALSE(o.weeklyBasis());  // the start's own weekday: card by card
    EXPECT_EQ(basisDayText(kMon), " Monday - Sunday");
    EXPECT_EQ(basisDayText(1), " Sunday - Saturday");
    EXPECT_EQ(overrideText(kOverrideNone), "None");
    EXPECT_EQ(overrideText(40), "40 hrs.");
}

class WeeklyBasis : public ::testing::Test, public SheetFolder {
protected:
    // Ann's cards run Sunday to Saturday; "10/40": ten hours a day, forty a
    // week. Monday and Tuesday before the sheet 10 hours each, Wednesday
    // to Friday 8 hours (Wednesday on a second project), then on the next
    // card Sunday 2 hours and Monday 10.
    void SetUp() override {
        Card first = employeeCard("Adams , Ann", "101", kSunday, 7, 2);
        first.header().OvertimeAfterA = "10/40";
        work(first, 0, 1, 7 * 60, 17 * 60);
        work(first, 0, 2, 7 * 60, 17 * 60);
        work(first, 1, 3, 8 * 60, 16 * 60);
        work(first, 0, 4, 8 * 60, 16 * 60);
        work(first, 0, 5, 8 * 60, 16 * 60);
        write(kAnn.cardFolder, first);
        Card second = employeeCard("Adams , Ann", "101", kSunday.addDays(7), 7, 2);
        second.header().OvertimeAfterA = "10/40";
        work(second, 0, 0, 9 * 60, 11 * 60);
        work(second, 0, 1, 7 * 60, 17 * 60);
        write(kAnn.cardFolder, second);
    }

    TimesheetOptions sheet(int basisDay) const {
        TimesheetOptions o = sheetOver(kWednesday, Date{2026, 3, 10});
        o.basisDay = basisDay;
        return o;
    }
};

TEST_F(WeeklyBasis, HoursBeforeTheStartPushTheFirstWeekIntoOvertimeAndAreNotListed) {
    const TimesheetResult r = run(sheet(kMon), {kAnn});
    ASSERT_EQ(r.sections.size(), 1u);
    EXPECT_TRUE(r.weeklyBasis);
    const SheetFigures& f = r.sections[0].figures;
    // Week 1 (Wed..Sun): 26 hours on top of 20 before the start: 6 over 40.
    // Week 2 (Mon, Tue): 10 hours, the earlier hours no longer count.
    EXPECT_EQ(f.regular, 30 * 60);
    EXPECT_EQ(f.overtimeA, 6 * 60);
    EXPECT_EQ(f.regularCents, 30000);
    EXPECT_EQ(f.overtimeACents, 9000);
    EXPECT_EQ(r.sections[0].projects.entries().size(), 2u);
}

TEST_F(WeeklyBasis, TheOverrideSetsEveryBasisWeeksThreshold) {
    TimesheetOptions o = sheet(kMon);
    o.overrideHours = 30;  // 20 before + 26: 16 over
    const SheetFigures f = run(o, {kAnn}).sections.at(0).figures;
    EXPECT_EQ(f.regular, 10 * 60 + 10 * 60);
    EXPECT_EQ(f.overtimeA, 16 * 60);
}

TEST_F(WeeklyBasis, TheStartsOwnWeekdayComputesCardByCard) {
    const SheetFigures byCard = run(sheet(0), {kAnn}).sections.at(0).figures;
    EXPECT_EQ(byCard.regular, 36 * 60);
    EXPECT_EQ(byCard.overtimeA, 0);
    const TimesheetResult same = run(sheet(kWed), {kAnn});
    EXPECT_FALSE(same.weeklyBasis);
    EXPECT_EQ(same.sections.at(0).figures.regular, byCard.regular);
    EXPECT_EQ(same.sections.at(0).figures.overtimeA, byCard.overtimeA);
}

}  // namespace
}  // namespace qvl::test

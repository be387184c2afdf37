// The rules behind the card creation window: kinds and their sets, the day
// lists, the captions of the scrolls, the assignment and employee lists,
// the question before a run, the request it builds and "Finished".
#include <gtest/gtest.h>

#include "admin/password_check.h"
#include "cards/creation_form.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

// Passed as today, so the start and weekday labels do not depend on the clock.
const Date kToday{2026, 12, 11};  // a Friday

// Each test gets its own temporary program folder, with an employee store over it that uses a
// SilentPrompter.
class CreationFormTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    ProgramFolder folder = dir.folder();
    SilentPrompter silent;
    EmployeeStore employees{folder, silent};

    // Builds a form for the given department filter, with date format code '1', which labels dates
    // as 12/11/2026, and loads it. The tests always call load before any other member.
    CreationForm loaded(const std::string& department = kNoDepartmentRestriction) {
        CreationForm f(folder, employees, department, kToday, DateFormats::forCode('1'));
        f.load();
        return f;
    }
};

// Choosing a kind resets sets to 1 and applies that kind's maximum. setSets clamps to the range 1
// to that maximum, so 1000 becomes the maximum and 0 becomes 1.
TEST_F(CreationFormTest, AKindSetsItsMaximumAndResetsTheSets) {
    const std::pair<PayPeriodKind, int> kinds[] = {
        {PayPeriodKind::OneWeek, 26}, {PayPeriodKind::TwoWeek, 13}, {PayPeriodKind::BiMonthly, 6},
        {PayPeriodKind::OneDay, 180}, {PayPeriodKind::TwoDay, 90},  {PayPeriodKind::ThreeDay, 60},
        {PayPeriodKind::FourDay, 45}, {PayPeriodKind::FiveDay, 35}, {PayPeriodKind::SixDay, 30},
        {PayPeriodKind::Monthly, 6},
    };
    CreationForm f = loaded();
    for (const auto& [kind, max] : kinds) {
        f.setSets(5);
        f.chooseKind(kind);
        EXPECT_EQ(f.sets(), 1) << kindCaption(kind);
        EXPECT_EQ(f.maxSets(), max) << kindCaption(kind);
        f.setSets(1000);
        EXPECT_EQ(f.sets(), max);
        f.setSets(0);
        EXPECT_EQ(f.sets(), 1);
    }
}

// The first list holds 1st to 26th for BiMonthly and 1st to 31st for Monthly. chooseFirstDay takes
// a zero-based index, so 14 selects the 15th. A Period 1 day refills Period 2 from period2Days and
// selects its first entry, dropping the earlier choice of 3.
TEST_F(CreationFormTest, TheDayListsFollowTheKind) {
    CreationForm f = loaded();
    // Weekly: both lists are shown but not offered.
    EXPECT_FALSE(f.firstDayList().enabled);
    EXPECT_FALSE(f.secondDayList().enabled);

    f.chooseKind(PayPeriodKind::BiMonthly);
    DayList first = f.firstDayList();
    EXPECT_TRUE(first.enabled);
    EXPECT_EQ(first.caption, "Period 1 Begins");
    ASSERT_EQ(first.entries.size(), 26u);
    EXPECT_EQ(first.entries.front(), "1st");
    EXPECT_EQ(first.entries.back(), "26th");
    f.chooseSecondDay(3);
    // A Period 1 day refills Period 2 and selects its first entry.
    f.chooseFirstDay(14);
    first = f.firstDayList();
    EXPECT_EQ(first.chosen, "15th");
    const DayList second = f.secondDayList();
    EXPECT_TRUE(second.enabled);
    EXPECT_EQ(second.caption, "Period 2 Begins");
    EXPECT_EQ(second.selected, 0);
    std::vector<std::string> expected;
    for (int day : period2Days(15)) expected.push_back(dayLabel(day));
    EXPECT_EQ(second.entries, expected);
    EXPECT_EQ(second.chosen, expected.front());
    f.chooseSecondDay(2);
    // The index given to chooseSecondDay maps through period2Days to the day the request carries.
    EXPECT_EQ(f.periodRequest().period2Day, period2Days(15)[2]);
    EXPECT_EQ(f.periodRequest().period1Day, 15);

    f.chooseKind(PayPeriodKind::Monthly);
    first = f.firstDayList();
    EXPECT_EQ(first.caption, "Month Begins");
    ASSERT_EQ(first.entries.size(), 31u);
    EXPECT_EQ(first.entries.back(), "31st");
    EXPECT_FALSE(f.secondDayList().enabled);
    // Index 30 is the 31st and sets monthDay, apart from period1Day.
    f.chooseFirstDay(30);
    EXPECT_EQ(f.periodRequest().monthDay, 31);
    // The month's day is its own setting: Period 1 keeps its choice.
    EXPECT_EQ(f.periodRequest().period1Day, 15);
}

// A value beyond a scroll's range is shown as its nearest end. Fraction 9 shows as 1/12, allowance
// 40 as 90 minutes and 0 as 5 minutes, threshold 13 as 6.5 hours, and amount 25 as 120 minutes.
// Thresholds go up by half hours from 1, so 12 is 1 + 11 × 0.5 = 6.5.
TEST_F(CreationFormTest, TheScrollsShowTheirValuesInTheirOwnWords) {
    CreationForm f = loaded();
    const std::pair<int, const char*> fractions[] = {
        {0, " Nearest 1/4 Hr."}, {1, " Nearest 1/6 Hr."}, {2, " Nearest 1/10 Hr."}, {3, " Nearest 1/12 Hr."}, {9, " Nearest 1/12 Hr."}};
    for (const auto& [v, caption] : fractions) {
        f.setFraction(v);
        EXPECT_EQ(f.fractionCaption(), caption);
    }
    const std::pair<int, const char*> allowances[] = {{1, "5 Minutes"}, {3, "15 Minutes"}, {18, "90 Minutes"}, {40, "90 Minutes"}, {0, "5 Minutes"}};
    for (const auto& [v, label] : allowances) {
        f.setAllowance(v);
        EXPECT_EQ(f.allowanceLabel(), label);
    }
    const std::pair<int, const char*> thresholds[] = {{1, "1 Hr."}, {2, "1.5 Hrs."}, {3, "2 Hrs."}, {12, "6.5 Hrs."}, {13, "6.5 Hrs."}};
    for (const auto& [v, label] : thresholds) {
        f.setThreshold(v);
        EXPECT_EQ(f.thresholdLabel(), label);
    }
    const std::pair<int, const char*> amounts[] = {{1, "5 Mins."}, {6, "30 Mins."}, {24, "120 Mins."}, {25, "120 Mins."}};
    for (const auto& [v, label] : amounts) {
        f.setAmount(v);
        EXPECT_EQ(f.amountLabel(), label);
    }
    // The fraction scroll starts disabled and is enabled by chooseRounding(3).
    EXPECT_FALSE(f.fractionEnabled());
    f.chooseRounding(3);
    EXPECT_TRUE(f.fractionEnabled());
}

// Unchecking carry over beeps and explains the box, while checking it is silent. Checking
// auto-create shows its notice and stores 5 in autoCreateMissing. Unchecking stores 0 with no
// notice.
TEST_F(CreationFormTest, CarryOverAndAutoCreateExplainThemselves) {
    CreationForm f = loaded();
    FormReply r = f.setCarryOver(true);
    EXPECT_FALSE(r.beep);
    EXPECT_FALSE(r.notice);
    r = f.setCarryOver(false);
    EXPECT_TRUE(r.beep);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "Allow Carry Over Times");
    EXPECT_EQ(r.notice->text,
              "This box should be checked if employees begin their shift\non one day and end the same shift on the next day.");

    r = f.setAutoCreate(true);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "Create 1 Day Time Card");
    EXPECT_EQ(f.settings().autoCreateMissing, 5);
    EXPECT_FALSE(f.setAutoCreate(false).notice);
    EXPECT_EQ(f.settings().autoCreateMissing, 0);
}

// The form starts with only General Purpose selected. The last selected assignment cannot be
// cleared, and an eleventh selection is refused with a beep.
TEST_F(CreationFormTest, AssignmentsStayBetweenOneAndTenAndShiftAdjustmentNeedsASingleOne) {
    CreationForm f = loaded();
    ASSERT_EQ(f.assignments(), std::vector<std::string>{"General Purpose"});
    EXPECT_TRUE(f.assigned(0));
    // The one entry cannot be unselected.
    FormReply r = f.setAssigned(0, false);
    EXPECT_TRUE(r.beep);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "1 Assignment Required");
    EXPECT_EQ(r.notice->icon, Icon::Critical);
    EXPECT_TRUE(f.assigned(0));

    std::vector<std::string> projects{"General Purpose"};
    for (int i = 1; i <= 11; ++i) projects.push_back("Job " + std::to_string(i));
    f.setAssignmentList(projects);
    // Shift adjustment with one project, then a second project turns it off.
    EXPECT_FALSE(f.setShiftAdjust(true).notice);
    f.setSubtract(true);
    EXPECT_FALSE(f.setShiftAdjust(true).notice);
    EXPECT_FALSE(f.subtract());  // checking selects "Add"
    // Selecting a second assignment keeps the new selection, clears shift adjustment and explains
    // why. The two shift-adjustment notices differ by a leading space in the title.
    r = f.setAssigned(1, true);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, " Shift Adjustment");
    EXPECT_FALSE(f.shiftAdjust());
    EXPECT_TRUE(f.assigned(1));
    // ...and cannot be checked again while two are selected.
    r = f.setShiftAdjust(true);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "Shift Adjustment");
    EXPECT_FALSE(f.shiftAdjust());

    // Indexes 0 to 9 make ten selections, so index 10 is refused.
    for (int i = 2; i < 10; ++i) EXPECT_FALSE(f.setAssigned(i, true).notice);
    r = f.setAssigned(10, true);
    EXPECT_TRUE(r.beep);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "10 Assignment Limit");
    EXPECT_FALSE(f.assigned(10));
    EXPECT_EQ(f.request().projects.size(), 10u);

    // Unselecting the first leaves the others; the last one left brings the first back.
    EXPECT_FALSE(f.setAssigned(0, false).notice);
    // clearAssignments leaves only General Purpose.
    f.clearAssignments();
    EXPECT_EQ(f.request().projects, std::vector<std::string>{"General Purpose"});
    f.setAssignmentList(projects);
    f.setAssigned(3, true);
    f.setAssigned(0, false);
    // Clearing the last remaining selection brings General Purpose back, with a notice.
    r = f.setAssigned(3, false);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(f.request().projects, std::vector<std::string>{"General Purpose"});
}

// Slots 2, 4 and 6 are listed, while slot 5 with Hidden set to "N" is left out. The Kitchen
// employee still appears without a department filter.
TEST_F(CreationFormTest, MarkedEmployeesChooseSelectedOnlyAndTheQuestionSaysSo) {
    employees.slots[2] = test::person("Baker", "Ann", "2");
    employees.slots[4] = test::person("Adams", "Bob", "4");
    employees.slots[5] = test::person("Hidden", "Hal", "5");
    employees.slots[5].Hidden = "N";
    employees.slots[6] = test::person("Other", "Oli", "6");
    employees.slots[6].Department = "Kitchen";
    CreationForm all = loaded();
    std::vector<int> listed;
    for (const EmployeeListEntry& e : all.employeeList()) listed.push_back(e.slot);
    EXPECT_EQ(listed, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(all.request().slots, (std::vector<int>{2, 4, 6}));
    EXPECT_FALSE(all.selectedOnly());
    all.chooseSelectedOnly(true);  // nothing marked: not offered
    EXPECT_FALSE(all.selectedOnly());
    // With nothing marked, the question begins with the singular "1 set" and "each employee in the
    // list".
    EXPECT_EQ(all.confirmation().text.rfind("1 set of time cards for each employee in the list will be created.      \n", 0), 0u);

    // List entry 1 is slot 4. Marking it turns on selectedOnly and narrows the request to that
    // slot.
    all.setMarked(1, true);
    EXPECT_TRUE(all.selectedOnly());
    EXPECT_EQ(all.request().slots, std::vector<int>{4});
    // With three sets, the question uses the plural and "check marked".
    all.setSets(3);
    const Notice q = all.confirmation();
    EXPECT_EQ(q.title, "Create Cards");
    EXPECT_EQ(q.text,
              "3 sets of time cards for each check marked employee in the list will be created.      \n\n"
              "Use the arrow buttons next to PAY PERIODS TO CREATE to select how many sets of cards to create. "
              "You can create cards up to 6 months in advance.\n\n"
              "Cards created in advance will automatically be displayed in the card slots upon the appropriate "
              "date.\n\nCreate Time Cards Now ?");
    // The menu's "All" choice creates for every listed employee again.
    all.chooseSelectedOnly(false);
    EXPECT_EQ(all.request().slots, (std::vector<int>{2, 4, 6}));
    all.clearMarks();
    EXPECT_FALSE(all.anyMarked());

    // A manager limited to a department sees only its employees.
    CreationForm sales = loaded("SALES");
    ASSERT_EQ(sales.employeeList().size(), 2u);
}

TEST_F(CreationFormTest, TheStartDateStepsADayAtATime) {
    CreationForm f = loaded();
    EXPECT_EQ(f.startLabel(), "12/11/2026");
    EXPECT_EQ(f.weekdayLabel(), "Friday");
    // stepStartDate moves by whole days, so 3 steps from Friday give Monday Dec 14 in the labels,
    // the tool tip and the request.
    f.stepStartDate(3);
    EXPECT_EQ(f.startLabel(), "12/14/2026");
    EXPECT_EQ(f.weekdayLabel(), "Monday");
    EXPECT_EQ(f.listCardsToolTip(), " List time cards available 12/14/2026 or later.");
    EXPECT_EQ(f.periodRequest().start, (Date{2026, 12, 14}));

    // A monthly run must start on its month day.
    f.chooseKind(PayPeriodKind::Monthly);
    // The Dec 14 start does not match the month day the Monthly kind starts with. Choosing index
    // 13, the 14th, clears the refusal.
    const auto refused = f.startDayMismatch();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Invalid Date");
    f.chooseFirstDay(13);
    EXPECT_FALSE(f.startDayMismatch());
}

// A named holiday shows its date and hours in the tool tip and is edited by right click. An unused
// slot is named Edit and opens the editor on a left click.
TEST_F(CreationFormTest, HolidaysShowTheirTextAndOpenTheEditorWhenUnused) {
    CreationForm f = loaded();
    EXPECT_EQ(f.holiday(0).name, "New Years");
    EXPECT_EQ(f.holidayToolTip(0), " 01/01  -  8 Hrs.  Right Click To Edit  ");
    EXPECT_FALSE(f.editsOnLeftClick(0));
    EXPECT_EQ(f.holiday(5).name, "Edit");
    EXPECT_TRUE(f.editsOnLeftClick(5));
    f.setHolidayChecked(1, true);
    // A checked holiday is stored as 1 in the settings.
    EXPECT_EQ(f.settings().holidays[1].checked, 1);
}

TEST_F(CreationFormTest, FinishedWritesTheSettingsOrSaysWhichFileFailed) {
    {
        CreationForm f = loaded();
        f.chooseKind(PayPeriodKind::TwoWeek);
        f.setHolidayChecked(2, true);
        f.setAllowance(4);
        f.choosePaidBreaks(true);
        // finish returns no notice on success and saves the choices, which
        // readCardCreationSettings then returns. TwoWeek is stored as kind 1.
        EXPECT_FALSE(f.finish());
    }
    const CardCreationSettings saved = readCardCreationSettings(folder);
    EXPECT_EQ(saved.kind, 1);
    EXPECT_EQ(saved.holidays[2].checked, 1);
    EXPECT_EQ(saved.breakAllowance, 4);
    EXPECT_EQ(saved.paidBreaks, 1);
    // The window opens again as it was left.
    EXPECT_EQ(loaded().kind(), PayPeriodKind::TwoWeek);

    // A folder where the file should be: the settings cannot be written.
    ASSERT_EQ(removeFile(folder.path("NCards.TXT")), 0);
    // With a folder where NCards.TXT should be, the write fails, and the notice ends with the
    // file's full path.
    createFolder(folder.path("NCards.TXT"));
    CreationForm f = loaded();
    const auto error = f.finish();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->title, "Error Occured");
    EXPECT_EQ(error->text, "An error occurred while saving the settings for creating new time cards.    \n\n"
                           "Unable to create the following file...\n\n" +
                               folder.path("NCards.TXT"));
}

TEST_F(CreationFormTest, TheEndOfARunSaysWhatHappened) {
    CreationForm f = loaded();
    struct Case {
        const char* name;
        CreationReport report;
        std::vector<std::string> titles;
    };
    // Each report is built positionally: the first member lists written cards, the sixth lists
    // failed cards and the seventh marks a cancel. No notice is given when nothing was written or
    // when the run was cancelled. A failure adds "Time Cards Not Written" after "Time Cards
    // Created".
    const Case cases[] = {
        {"nothing written", {}, {}},
        {"written", {{"a.Crd"}}, {"Time Cards Created"}},
        {"cancelled after one", {{"a.Crd"}, {}, {}, {}, {}, {}, true}, {}},
        {"one failed", {{"a.Crd"}, {}, {}, {}, {}, {"b.Crd"}}, {"Time Cards Created", "Time Cards Not Written"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> titles;
        for (const Notice& n : f.endNotices(c.report)) titles.push_back(n.title);
        EXPECT_EQ(titles, c.titles) << c.name;
    }
    // The failure notice names the file that was not written.
    EXPECT_NE(f.endNotices(cases[3].report).back().text.find("b.Crd"), std::string::npos);
}

}  // namespace

// The leave balances on the back of the card: each kind's balance in the
// group its setting makes paid, both hour formats, negative balances, the
// labels from the program folder and the slots that have no balances.
#include <gtest/gtest.h>

#include "clock/leave_balances.h"
#include "store/employee_fixture.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

// Sick paid and overdrawn, vacation unpaid, personal paid and untouched,
// comp time with an adjustment taken off.
EmployeeRecord withBalances() {
    EmployeeRecord e = test::person("Adams", "Ann", "1");
    e.SickPaid = -1;
    e.SickBalance = -75;
    e.SickBalanceUnpaid = 600;  // left from when sick was unpaid: not this setting's group
    e.VacationPaid = 0;
    e.VacationBalance = 999;
    e.VacationBalanceUnpaid = 500;
    e.PersonalPaid = -1;
    e.PersonalBalance = 0;
    e.CompEarned = 200;
    e.CompAdjustment = -20;
    e.CompBalance = 130;
    e.AccrualRegularOnly = "no";
    e.AccrualUpdated = "03/12/2026";
    return e;
}

Settings settings(int hrFormat) {
    Settings s;
    s.hrFormat = hrFormat;
    return s;
}

}  // namespace

TEST(LeaveBalances, EachKindShowsItsBalanceInTheGroupItsSettingMakesPaid) {
    struct Case {
        int hrFormat;
        std::array<LeaveBalanceLine, 4> lines;
    };
    const Case cases[] = {
        {0,
         {{{"Sick Time", "- 1:15", "-------"},
           {"Vacation ", "-------", "8:20"},
           {"Personal ", "0:00", "-------"},
           {"Comp. Time", "2:10", "-------"}}}},
        {1,
         {{{"Sick Time", "- 1.25", "-------"},
           {"Vacation ", "-------", "8.33"},
           {"Personal ", "0.00", "-------"},
           {"Comp. Time", "2.16", "-------"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hrFormat);
        const LeaveBalances b = leaveBalances(withBalances(), Labels{}, settings(c.hrFormat));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(b.lines[i].label, c.lines[i].label) << i;
            EXPECT_EQ(b.lines[i].paid, c.lines[i].paid) << i;
            EXPECT_EQ(b.lines[i].unpaid, c.lines[i].unpaid) << i;
        }
        EXPECT_EQ(b.updated, "Results Based on Regular Hours Only    Updated : 03/12/2026");
    }
}

TEST(LeaveBalances, SwitchingAKindToUnpaidMovesItsBalanceAcross) {
    EmployeeRecord e = withBalances();
    e.SickPaid = 0;
    e.VacationPaid = -1;
    e.AccrualRegularOnly = "";
    e.AccrualUpdated = "------------";
    const LeaveBalances b = leaveBalances(e, Labels{}, settings(0));
    EXPECT_EQ(b.lines[0].paid, "-------");
    EXPECT_EQ(b.lines[0].unpaid, "10:00");
    EXPECT_EQ(b.lines[1].paid, "16:39");
    EXPECT_EQ(b.lines[1].unpaid, "-------");
    EXPECT_EQ(b.updated, "Results Based on Regular + O.T. Hours    Updated : Never");
}

TEST(LeaveBalances, ASlotShowsItsBalancesUnderTheLabelsOfTheFolder) {
    test::TempFolder t;
    const ProgramFolder folder = t.folder();
    Labels labels;
    labels.setLeaveName(1, "Illness Leave");
    labels.setLeaveName(3, "Floating Holidays");
    ASSERT_EQ(writeLabels(folder, labels), 0);
    ScriptedPrompter prompter;
    EmployeeStore employees(folder, prompter);
    employees.slots[3] = withBalances();

    const auto shown = leaveBalancesOfSlot(employees, 3, folder, settings(0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->lines[0].label, "Illness L");
    EXPECT_EQ(shown->lines[2].label, "Floating ");
    EXPECT_EQ(shown->lines[0].paid, "- 1:15");

    // A free slot and slots outside the table have no balances to show.
    for (int slot : {0, 2, -1, kEmployeeSlots + 1}) EXPECT_FALSE(leaveBalancesOfSlot(employees, slot, folder, settings(0))) << slot;
}

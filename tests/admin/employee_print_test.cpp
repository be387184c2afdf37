// What "Print" puts on paper for an employee, and which employees an
// answer of the print choice prints.
#include <gtest/gtest.h>

#include "admin/employee_print.h"
#include "store/employee_fixture.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

// Two employees fill slots 1 and 2, and the four answers show a pattern: 8 prints every listed
// slot, adding 2 keeps only the selected one, and adding 8 includes the leave table.
TEST(EmployeePrint, AnswersChooseTheEmployeesAndTheLeaveTable) {
    TempFolder t;
    SilentPrompter p;
    EmployeeStore store(t.folder(), p);
    store.slots[1] = person("Smith", "Ann", "7");
    store.slots[2] = person("Jones", "Bob", "8");
    Settings settings;
    const struct {
        int answer;
        std::vector<int> slots;
        bool leave;
    } cases[] = {{8, {1, 2}, false}, {10, {2}, false}, {16, {1, 2}, true}, {18, {2}, true}};
    for (const auto& c : cases) {
        const auto choice = printChoiceOf(c.answer);
        ASSERT_TRUE(choice) << c.answer;
        // Slot 2 is passed as the selected one, so answers 10 and 18 yield only Jones.
        const auto blocks = printBlocks(store, {1, 2}, 2, *choice, settings);
        std::vector<int> slots;
        for (const auto& b : blocks) {
            slots.push_back(b.slot);
            EXPECT_EQ(b.leave.empty(), !c.leave) << c.answer;
        }
        EXPECT_EQ(slots, c.slots) << c.answer;
    }
    // Zero matches no answer, so no choice comes back.
    EXPECT_FALSE(printChoiceOf(0));
}

TEST(EmployeePrint, ABlockShowsTheRecordAsTheWindowDoes) {
    EmployeeRecord r = person("Smith", "Ann", "7", "98765");
    r.OvertimeAfterA = "8.25/40";
    r.OvertimeAfterB = "10/ ";
    r.SelfEdit = "C";
    r.HolidayPayEligible = 1;
    r.CardWorkstation = "~FRONTDESK";
    r.SickEarned = 150;
    Settings settings;
    settings.empIdLabel = "I.D. #";
    const EmployeePrintBlock b = printBlock(r, 1, settings, true);
    // Lines are numbered from 1 here but stored from index 0.
    const auto line = [&](int n) { return b.lines[size_t(n - 1)]; };
    EXPECT_EQ(line(3).value1, "Ann Q");
    EXPECT_EQ(line(3).value2, "  8.25");
    EXPECT_EQ(line(3).note, "Hours Per Day");
    EXPECT_EQ(line(4).caption1, "I.D. #");
    EXPECT_EQ(line(4).value2, "  40");
    // The five-digit PIN prints as five asterisks.
    EXPECT_EQ(line(6).value1, "*****");
    EXPECT_EQ(line(6).value2, "  10");
    EXPECT_EQ(line(8).value2, "  Yes");
    EXPECT_EQ(line(9).value2, "Other Hours");
    EXPECT_EQ(line(10).value2, ".00  Hours");
    EXPECT_EQ(line(11).value2, "08:00 am - 05:30 pm");
    EXPECT_EQ(line(12).value2, "FRONTDESK");
    EXPECT_TRUE(line(12).value2RightAligned);
    EXPECT_TRUE(line(7).caption2.empty());
    ASSERT_EQ(b.leave.size(), 4u);
    // SickEarned of 150 shows as 2.50, which is 150 divided by 60.
    EXPECT_EQ(b.leave[0], (std::array<std::string, 4>{"Sick Time", "2.50", "0.00", "0.00"}));
}

}  // namespace
}  // namespace qvl::test

// The rack organiser: racks of at most ten names over at most twenty
// racks, the refusals, the lock flag, and the personalised list file as
// the clock's rack reads it back.
#include <gtest/gtest.h>

#include "clock/rack.h"
#include "clock/rack_organizer.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/text.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

class RackOrganizerTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    ProgramFolder folder = dir.folder("FRONTDESK");
    SilentPrompter quiet;
    EmployeeStore employees{folder, quiet};

    void hire(int count) {
        for (int n = 1; n <= count; ++n) {
            const std::string last = "Last" + std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
            employees.slots[static_cast<size_t>(n)] = test::person(last.c_str(), "Ann", std::to_string(n).c_str());
        }
        employees.ListCurrentEmployees();
    }
};

TEST_F(RackOrganizerTest, NamesFillTheLowestRackWithRoom) {
    hire(12);
    RackOrganizer o(folder, employees);
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(o.copy(i));
    EXPECT_EQ(o.personal()[9].rack, 1);
    EXPECT_EQ(o.personal()[10].rack, 2);  // the eleventh name
    EXPECT_FALSE(o.copy(3));              // already there
    EXPECT_EQ(o.personal().size(), 11u);

    // Rack 1 is full, also for a name already in it; rack 2 has room.
    const auto full = o.assign(0, 1);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->text, "There are already 10 names assigned to Rack Number : 1   ");
    EXPECT_EQ(full->title, " Rack Full");
    EXPECT_TRUE(o.assign(10, 1));
    EXPECT_EQ(o.personal()[10].rack, 2);
    EXPECT_FALSE(o.assign(0, 2));
    EXPECT_EQ(o.personal()[0].rack, 2);
    EXPECT_EQ(o.personal()[0].text(), o.personal()[0].name + "\t2");
    // A freed place in rack 1 takes the next name.
    EXPECT_TRUE(o.copy(11));
    EXPECT_EQ(o.personal().back().rack, 1);
}

TEST_F(RackOrganizerTest, TwentyRacksOfTenAtMost) {
    hire(kEmployeeSlots);
    RackOrganizer o(folder, employees);
    for (int i = 0; i < kEmployeeSlots; ++i) ASSERT_TRUE(o.copy(i)) << i;
    const auto counts = o.rackCounts();
    for (int rack = 1; rack <= kPersonalRacks; ++rack) EXPECT_EQ(counts[static_cast<size_t>(rack)], 10) << rack;
    o.remove(0);
    o.remove(0);
    EXPECT_TRUE(o.copy(0));
    EXPECT_TRUE(o.copy(1));
    EXPECT_FALSE(o.copy(1));
    EXPECT_FALSE(o.assign(5, 21));  // no rack 21: nothing changes
    EXPECT_EQ(o.rackCounts(), counts);
}

TEST_F(RackOrganizerTest, ApplyWritesWhatTheRackReadsAndStaleNamesDrop) {
    hire(3);
    {
        RackOrganizer o(folder, employees);
        EXPECT_FALSE(o.personalDefaultEnabled());
        ASSERT_TRUE(o.copy(2));
        ASSERT_TRUE(o.copy(0));
        ASSERT_FALSE(o.assign(1, 20));
        o.choosePersonalDefault(true);
        ASSERT_EQ(o.apply(), 0);
    }
    const auto bytes = test::readBytes(folder.computerFile("QVLPersonalized"));
    ASSERT_EQ(bytes.size(), 4 * kPersonalRecordLength);
    EXPECT_EQ(trim(bytes.substr(0, 80)), "2");
    EXPECT_EQ(trim(bytes.substr(80, 80)), "yes");
    const PersonalRacks racks = readPersonalRacks(folder);
    EXPECT_TRUE(racks.inUse);
    ASSERT_EQ(racks.entries.size(), 2u);
    EXPECT_EQ(racks.entries[0], (std::pair<std::string, int>{trim(clockListText(employees.slots[3])), 1}));
    EXPECT_EQ(racks.entries[1], (std::pair<std::string, int>{trim(clockListText(employees.slots[1])), 20}));

    // An employee who left is dropped when the organiser opens.
    employees.slots[3] = EmployeeRecord();
    employees.ListCurrentEmployees();
    RackOrganizer again(folder, employees);
    ASSERT_EQ(again.personal().size(), 1u);
    EXPECT_EQ(again.personal()[0].rack, 20);
    EXPECT_TRUE(again.personalDefault());
    again.remove(0);
    EXPECT_FALSE(again.personalDefault());
    EXPECT_FALSE(again.personalDefaultEnabled());
}

TEST_F(RackOrganizerTest, TheLockIsAFlagOfThisComputer) {
    hire(1);
    RackOrganizer o(folder, employees);
    EXPECT_FALSE(o.locked());
    o.setLocked(true);
    EXPECT_TRUE(fileExists(folder.computerFile("screen3.img")));
    EXPECT_TRUE(RackOrganizer(folder, employees).locked());
    EXPECT_FALSE(RackOrganizer(dir.folder("BACKOFFICE"), employees).locked());
    o.setLocked(false);
    EXPECT_FALSE(RackOrganizer(folder, employees).locked());
    o.setLocked(false);  // deleting a missing flag is no error
    EXPECT_FALSE(o.locked());
}

}  // namespace

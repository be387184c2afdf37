// Two stations on one program folder: punches of different employees at
// the same moment, and whole-file saves read by another station.
#include <gtest/gtest.h>

#include "store/employee.h"
#include "store/employee_fixture.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

// Neither station's last status text may be lost to the other's write. Slot 3, which neither
// station touches, must keep an empty status and its PIN.
TEST(EmployeeStations, PunchesOfTwoStationsAtOnceBothSurvive) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    SilentPrompter p;
    EmployeeStore store(folder, p);
    // Slots are indexed from 1, and each employee number is the slot's own digit.
    for (int n = 1; n <= 3; ++n) store.slots[static_cast<size_t>(n)] = test::person("W", "A", std::to_string(n).c_str());
    ASSERT_EQ(store.SaveEmployeeFile(), 0);

    Station a("FRONTDESK", "punch|" + t.path() + "|1|300|front");
    Station b("BACKOFFICE", "punch|" + t.path() + "|2|300|back");
    // readLine blocks until the station reports, so both runs finish before the file is reloaded.
    EXPECT_EQ(a.readLine(), "DONE");
    EXPECT_EQ(b.readLine(), "DONE");
    a.wait();
    b.wait();

    EmployeeStore after(folder, p);
    after.LoadEmployeeList(LoadMode::Full);
    EXPECT_EQ(after.slots[1].StatusText, "front299");
    EXPECT_EQ(after.slots[2].StatusText, "back299");
    EXPECT_EQ(after.slots[3].StatusText, "");
    EXPECT_EQ(after.slots[3].PIN, "1234");
}

// The 20 saved employees give the file content that both stations work on at once. The reader must
// answer "OK" while the writer saves.
TEST(EmployeeStations, WholeFileSavesAreNeverSeenHalfWritten) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    SilentPrompter p;
    EmployeeStore store(folder, p);
    for (int n = 1; n <= 20; ++n) store.slots[static_cast<size_t>(n)] = test::person("W", "A", std::to_string(n).c_str());
    ASSERT_EQ(store.SaveEmployeeFile(), 0);

    Station writer("FRONTDESK", "save-file|" + t.path() + "|300");
    Station reader("BACKOFFICE", "read-file|" + t.path() + "|600");
    EXPECT_EQ(reader.readLine(), "OK");
    EXPECT_EQ(writer.readLine(), "DONE");
}

}  // namespace

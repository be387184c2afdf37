// Access rights of the employee editor's "Access" menu, the access
// window's spinners and time numbers, and the workstation list.
#include <gtest/gtest.h>

#include "admin/employee_access.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl {
namespace {

// Finds the entry for one item by a linear search over accessMenu's result.
const AccessMenuEntry& entry(const std::vector<AccessMenuEntry>& m, AccessItem item) {
    return *std::find_if(m.begin(), m.end(), [&](const auto& e) { return e.item == item; });
}

// The last argument of clickAccess and accessMenu says whether the employee has a department.
// Without one, department-only items cannot be clicked and show disabled.
TEST(EmployeeAccess, DepartmentCardsOnlyNeedsADepartment) {
    AccessRights r;
    EXPECT_FALSE(clickAccess(r, AccessItem::CreationDepartmentOnly, false));
    EXPECT_EQ(r.cardCreation, CardRight::None);
    r.cardManagement = CardRight::Department;  // as stored before the department was cleared
    const auto menu = accessMenu(r, false);
    EXPECT_FALSE(entry(menu, AccessItem::CreationDepartmentOnly).enabled);
    EXPECT_FALSE(entry(menu, AccessItem::ManagementDepartmentOnly).enabled);
    // The stored Department right shows unchecked while there is no department, until
    // dropDepartmentRights resets it to None.
    EXPECT_FALSE(entry(menu, AccessItem::ManagementDepartmentOnly).checked);
    EXPECT_TRUE(entry(menu, AccessItem::ManagementAnyCards).enabled);
    dropDepartmentRights(r);
    EXPECT_EQ(r.cardManagement, CardRight::None);

    EXPECT_TRUE(clickAccess(r, AccessItem::CreationDepartmentOnly, true));
    EXPECT_EQ(r.cardCreation, CardRight::Department);
    EXPECT_TRUE(entry(accessMenu(r, true), AccessItem::CreationDepartmentOnly).checked);
}

// Any and DepartmentOnly act as one exclusive pair inside Management. Clicking the checked one
// clears the pair to None, and Creation is left alone. Plain items flip a bool, and a heading such
// as CardCreation returns false.
TEST(EmployeeAccess, PairsAreExclusiveAndPlainEntriesToggle) {
    AccessRights r;
    ASSERT_TRUE(clickAccess(r, AccessItem::ManagementAnyCards, true));
    EXPECT_EQ(r.cardManagement, CardRight::Any);
    ASSERT_TRUE(clickAccess(r, AccessItem::ManagementDepartmentOnly, true));
    EXPECT_EQ(r.cardManagement, CardRight::Department);
    ASSERT_TRUE(clickAccess(r, AccessItem::ManagementDepartmentOnly, true));
    EXPECT_EQ(r.cardManagement, CardRight::None);  // both unchecked is "N"
    EXPECT_EQ(r.cardCreation, CardRight::None);

    ASSERT_TRUE(clickAccess(r, AccessItem::QuickCardView, true));
    EXPECT_TRUE(r.quickView);
    ASSERT_TRUE(clickAccess(r, AccessItem::QuickCardView, true));
    EXPECT_FALSE(r.quickView);
    EXPECT_FALSE(clickAccess(r, AccessItem::CardCreation, true));  // a heading
}

// The spinners wrap on a 12-hour face, hour 12 to 1 and minute 59 to 0, and back. A minute wrap
// never carries into the hour: the text still shows 12 afterwards.
TEST(EmployeeAccess, SpinnersWrapAndTimesRoundTrip) {
    AccessTime t{12, 59, false};
    spinHour(t, +1);
    EXPECT_EQ(t.hour, 1);
    spinHour(t, -1);
    EXPECT_EQ(t.hour, 12);
    spinMinute(t, +1);
    EXPECT_EQ(t.minute, 0);
    spinMinute(t, -1);
    EXPECT_EQ(t.minute, 59);
    toggleAmPm(t);
    EXPECT_EQ(t.text(), "12:59 pm");

    const struct {
        AccessTime t;
        int16_t number;
    } cases[] = {{{11, 0, false}, -1100}, {{5, 30, true}, -1730}, {{12, 0, true}, -1200}, {{12, 0, false}, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(timeNumberOf(c.t), c.number) << c.t.text();
        EXPECT_EQ(accessTimeOf(c.number), c.t) << c.t.text();
    }
    // A positive number decodes to no time.
    EXPECT_EQ(accessTimeOf(500), std::nullopt);
}

// Stations come from .bmp files in the 8LVQ folder that are larger than 1000 bytes: FRONTDESK at
// 1001 bytes is listed and SMALL at 1000 is not. "Any Workstation" always leads the list.
TEST(EmployeeAccess, WorkstationsAreTheRegisteredStationsAndThisComputer) {
    test::TempFolder t;
    const ProgramFolder folder = t.folder("HOST");
    createFolder(t.file("8LVQ"));
    test::writeBytes(t.file("8LVQ/FRONTDESK.bmp"), std::string(1001, 'x'));
    test::writeBytes(t.file("8LVQ/SMALL.bmp"), std::string(1000, 'x'));
    test::writeBytes(t.file("8LVQ/HOST.bmp"), std::string(2000, 'x'));
    EXPECT_EQ(workstationList(folder, "HOST"), (std::vector<std::string>{"Any Workstation", "FRONTDESK", "HOST"}));
    // A stored value starts with "~" and may be padded with blanks, and both are removed. Text
    // without the "~" shows as "Any Workstation".
    EXPECT_EQ(shownWorkstation("~FRONTDESK      "), "FRONTDESK");
    EXPECT_EQ(shownWorkstation("~Any Workstation"), "Any Workstation");
    EXPECT_EQ(shownWorkstation("FRONTDESK"), "Any Workstation");
}

TEST(EmployeeAccess, SecondAuthenticationQuestionNamesBothCaptions) {
    // The two captions are placed into fixed question text, the first caption in the first
    // sentence and the second in the next.
    const Notice q = secondAuthQuestion("Personal ID #", "S.S.N.");
    EXPECT_EQ(q.title, "Secondary Authentication");
    EXPECT_EQ(q.text,
              "By default this employee is required to enter their Personal ID # to access their time card.\n"
              "As an additional precaution you can require that they also enter their S.S.N.\n"
              "Do you want to require this Secondary Authentication ?");
}

}  // namespace
}  // namespace qvl

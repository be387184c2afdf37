#include <gtest/gtest.h>

#include "messages/employee_alerts.h"
#include "store/format.h"
#include "store/text.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

TEST(StationStart, AnAlertGoesOnTopOfTheListAndTheOldestFallsOff) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    const DateFormats fmt = DateFormats::forCode('1');
    const DateTime now = DateTime::make(Date{2026, 12, 11}, 18, 5);
    EXPECT_EQ(sendEmployeeAlert(f, "Smith , Ann B", "Printer jammed", now, fmt), 1);
    EXPECT_EQ(sendEmployeeAlert(f, "Jones , Bob", std::string(70, 'x'), now, fmt), 2);
    const std::string file = test::readBytes(t.file("AlertMessages.txt"));
    ASSERT_EQ(file.size(), 200u * 147u);
    EXPECT_EQ(file.substr(0, 11), "Jones , Bob");
    EXPECT_EQ(file.substr(147, 35), padRight("Smith , Ann B", 35));
    EXPECT_EQ(file.substr(147 + 35, 39), "12/11/2026   06:05 pm   Printer jammed ");
    EXPECT_EQ(file.substr(35 + 24, 51), std::string(50, 'x') + " ");  // at most 50 characters
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(sendEmployeeAlert(f, "W" + std::to_string(i), "m", now, fmt));
    EXPECT_EQ(countEmployeeAlerts(f), 200);
    EXPECT_EQ(test::readBytes(t.file("AlertMessages.txt")).substr(0, 4), "W199");
}

TEST(StationStart, AlertsAreCountedFromTheAlertFile) {
    TempFolder t;
    EXPECT_EQ(countEmployeeAlerts(t.folder()), 0);
    std::string file(5 * 147, ' ');
    file.replace(0, 4, "Help");
    file.replace(3 * 147 + 30, 3, "Now");
    file.replace(2 * 147 + 40, 5, "later");  // outside the first field
    test::writeBytes(t.file("AlertMessages.txt"), file);
    EXPECT_EQ(countEmployeeAlerts(t.folder()), 2);
    EXPECT_EQ(alertCaption(2), "         (2) Employee Alerts");
}

}  // namespace

/*
 * Tests the employee alert store in AlertMessages.txt, a file of 200 records of 147 bytes with the
 * newest at offset 0; each record is a 35-character name field followed by the text.
 * sendEmployeeAlert adds the date and time before the text, and pushEmployeeAlert stores the text
 * as given. Reading, counting and deleting all work on that same file. Per-station flag files
 * switch single alerts off, and the last test has two stations pushing at once.
 */
#include <gtest/gtest.h>

#include "messages/employee_alerts.h"
#include "store/files.h"
#include "store/format.h"
#include "store/text.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

// The return value is the alert count after the push, 1 then 2. The second push moves the first
// record down to offset 147.
TEST(StationStart, AnAlertGoesOnTopOfTheListAndTheOldestFallsOff) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    const DateFormats fmt = DateFormats::forCode('1');
    const DateTime now = DateTime::make(Date{2026, 12, 11}, 18, 5);
    EXPECT_EQ(sendEmployeeAlert(f, "Smith , Ann B", "Printer jammed", now, fmt), 1);
    EXPECT_EQ(sendEmployeeAlert(f, "Jones , Bob", std::string(70, 'x'), now, fmt), 2);
    const std::string file = test::readBytes(t.file("AlertMessages.txt"));
    // The file always holds all 200 slots, however few alerts it contains.
    ASSERT_EQ(file.size(), 200u * 147u);
    EXPECT_EQ(file.substr(0, 11), "Jones , Bob");
    EXPECT_EQ(file.substr(147, 35), padRight("Smith , Ann B", 35));
    // 18:05 under format code '1' becomes "12/11/2026   06:05 pm   ", 24 characters, and the text
    // follows, padded with spaces.
    EXPECT_EQ(file.substr(147 + 35, 39), "12/11/2026   06:05 pm   Printer jammed ");
    // At offset 35 + 24 the newest record's 70 x's have been cut to 50, and the next byte is
    // padding.
    EXPECT_EQ(file.substr(35 + 24, 51), std::string(50, 'x') + " ");  // at most 50 characters
    // With 202 alerts the count stops at 200 and the oldest fall off, leaving W199 at offset 0.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(sendEmployeeAlert(f, "W" + std::to_string(i), "m", now, fmt));
    EXPECT_EQ(countEmployeeAlerts(f), 200);
    EXPECT_EQ(test::readBytes(t.file("AlertMessages.txt")).substr(0, 4), "W199");
}

TEST(StationStart, AlertsAreCountedFromTheAlertFile) {
    TempFolder t;
    EXPECT_EQ(countEmployeeAlerts(t.folder()), 0);
    // A record counts only when its name field, the first 35 bytes, is not blank. Record 0 ("Help"
    // at 0) and record 3 ("Now" at 30) count; record 2 ("later" at 40) does not.
    std::string file(5 * 147, ' ');
    file.replace(0, 4, "Help");
    file.replace(3 * 147 + 30, 3, "Now");
    file.replace(2 * 147 + 40, 5, "later");  // outside the first field
    test::writeBytes(t.file("AlertMessages.txt"), file);
    EXPECT_EQ(countEmployeeAlerts(t.folder()), 2);
    EXPECT_EQ(alertCaption(2), "         (2) Employee Alerts");
}

TEST(AlertView, LinesReadBackIntoTheAlertsTheyShow) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    ASSERT_TRUE(pushEmployeeAlert(f, "Smith , Ann B", "12/11/2026   06:05 pm   Printer jammed"));
    ASSERT_TRUE(pushEmployeeAlert(f, "Jones , Bob", "12/11/2026   06:07 pm   Out of paper  -  again"));
    const std::vector<Alert> alerts = readEmployeeAlerts(f);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].name, "Jones , Bob");  // newest first
    // A view line is a tab, the name, two spaces and a dash, a tab, then the text. alertFromLine
    // turns each line back into its alert.
    EXPECT_EQ(alertLine(alerts[1]), "\tSmith , Ann B  -\t12/11/2026   06:05 pm   Printer jammed");
    for (const Alert& a : alerts) EXPECT_EQ(alertFromLine(alertLine(a)), a);

    const std::vector<std::string> lines = {alertLine(alerts[0]), alertLine(alerts[1])};
    // The search ignores case and returns indices into the given lines.
    EXPECT_EQ(searchAlertLines(lines, "PAPER"), std::vector<size_t>{0});
    EXPECT_EQ(searchAlertLines(lines, "12/11"), (std::vector<size_t>{0, 1}));
    EXPECT_TRUE(searchAlertLines(lines, "pm").empty());  // fewer than 3 characters select nothing
}

TEST(AlertView, DeletingKeepsEveryOtherAlertAlsoOneSentSinceTheViewWasFilled) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    for (const char* who : {"A", "B", "A", "C"}) ASSERT_TRUE(pushEmployeeAlert(f, who, "same text"));
    const std::vector<Alert> shown = readEmployeeAlerts(f);  // C, A, B, A
    ASSERT_TRUE(pushEmployeeAlert(f, "D", "arrived meanwhile"));
    // Deletion matches the shown alerts by value: one of the two identical A alerts and the B
    // alert go. D, pushed after the read, survives, and 3 is the number left.
    EXPECT_EQ(deleteEmployeeAlerts(f, {shown[1], shown[2]}), 3);  // one "A" and the "B"
    EXPECT_EQ(readEmployeeAlerts(f), (std::vector<Alert>{{"D", "arrived meanwhile"}, {"C", "same text"}, {"A", "same text"}}));
    EXPECT_EQ(test::readBytes(t.file("AlertMessages.txt")).size(), 200u * 147u);
    EXPECT_EQ(deleteEmployeeAlerts(f, readEmployeeAlerts(f)), 0);
    EXPECT_EQ(countEmployeeAlerts(f), 0);
}

TEST(AlertSwitches, AnAlertIsOffWhileItsFlagFileExistsOnThisComputer) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    // The flag lies under 8LVQ, named by the station, then QVLAlert, then the alert number.
    EXPECT_EQ(alertSwitchFile(f, 4), t.file("8LVQ/FRONTDESKQVLAlert4.inf"));
    EXPECT_FALSE(alertSwitchedOff(f, 4));
    // 0 means success, and switching an alert off also creates the station's folder.
    ASSERT_EQ(setAlertSwitchedOff(f, 4, true), 0);
    EXPECT_TRUE(alertSwitchedOff(f, 4));
    EXPECT_TRUE(folderExists(t.file("8LVQ/FRONTDESK")));
    // Another station sees no flag, so each switch belongs to one station only.
    EXPECT_FALSE(alertSwitchedOff(t.folder("BACKOFFICE"), 4));
    EXPECT_FALSE(alertSwitchedOff(f, 0));
    ASSERT_EQ(setAlertSwitchedOff(f, 4, false), 0);
    EXPECT_FALSE(alertSwitchedOff(f, 4));
    EXPECT_EQ(setAlertSwitchedOff(f, 4, false), 0);  // already on
}

TEST(AlertStations, TwoStationsSendingAtOnceLoseNoAlert) {
    constexpr int kEach = 90;
    // Several fresh trials, because a lost alert depends on how the two writers happen to
    // interleave.
    for (int trial = 0; trial < 4; ++trial) {
        TempFolder t;
        Station a("FRONTDESK", "push-alerts|" + t.path() + "|" + std::to_string(kEach) + "|front");
        Station b("BACKOFFICE", "push-alerts|" + t.path() + "|" + std::to_string(kEach) + "|back");
        EXPECT_EQ(a.readLine(), "DONE");
        EXPECT_EQ(b.readLine(), "DONE");
        EXPECT_EQ(a.wait(), 0);
        EXPECT_EQ(b.wait(), 0);
        const std::vector<Alert> alerts = readEmployeeAlerts(t.folder());
        // 180 alerts fit within the 200 slots, so none may fall off.
        ASSERT_EQ(alerts.size(), 2u * kEach) << "trial " << trial;
        // Each station's alerts are all there, newest first.
        for (const char* tag : {"front", "back"}) {
            // Each station pushed tag0 to tag89, so its texts must count down from 89 as the list
            // is read newest first. The counter ends at -1 only if all 90 were seen in order.
            int expected = kEach - 1;
            for (const Alert& al : alerts)
                if (al.name == tag) {
                    EXPECT_EQ(al.text, tag + std::to_string(expected--));
                }
            EXPECT_EQ(expected, -1) << tag;
        }
    }
}

}  // namespace

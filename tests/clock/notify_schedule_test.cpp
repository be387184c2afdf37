/*
 * These tests cover how the day's notification times are built from the settings, how interval and
 * hour texts are read, which station may send, and how TimeToNotify runs over the notify list
 * file. weekdaySettings supplies a Monday-to-Friday, 8 am to 5 pm setup. The TimeToNotifyTest
 * fixture keeps one NotifySchedule across its run calls, so times already handled stay handled and
 * a new day or new hours rebuild it. Its sender records every batch of lines and reports
 * senderWorks. The list is checked on disk: fixed-length records on append, removal after a good
 * send, and untouched bytes otherwise.
 */
#include <gtest/gtest.h>

#include "clock/notify_schedule.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// A fixed weekday, so the weekday flags set in weekdaySettings apply to every at() time.
const Date kMonday{2026, 3, 2};
// Builds a time of day on kMonday, seconds optional.
DateTime at(int h, int m, int s = 0) { return DateTime::make(kMonday, h, m, s); }

NotificationSettings weekdaySettings(std::string interval = "30 Minutes") {
    NotificationSettings s;
    // Turns notifications on; a later test sets 0 and nothing is due.
    s.NotificationsEnabled() = -1;
    s.NotifyInterval = std::move(interval);
    // Hour texts are stored padded, as the settings screen keeps them; "08 " am to "05 " pm means
    // 8:00 to 17:00.
    s.FromHour = "08 ";
    s.FromAmPm = "am";
    s.ToHour = "05 ";
    s.ToAmPm = "pm";
    // Day slots 2 through 6 are marked, and a Sunday run below is never due.
    for (int d = 2; d <= 6; ++d) s.NotifyDays[static_cast<size_t>(d)] = 1;
    // "Server" lets only the host send, as TheSendingStation checks.
    s.SendFrom = "Server";
    return s;
}

// Formats as hour without a leading zero and two-digit minutes, e.g. 8:00 or 16:30.
std::vector<std::string> clockTimes(const std::vector<DateTime>& times) {
    std::vector<std::string> out;
    for (const DateTime& t : times)
        out.push_back(std::to_string(t.hour()) + ":" + (t.minute() < 10 ? "0" : "") + std::to_string(t.minute()));
    return out;
}

TEST(NotifySchedule, HalfHoursFromEightToFiveLeaveOutWhatIsPast) {
    const NotificationSettings s = weekdaySettings();
    std::vector<std::string> all;
    // Builds 8:00, 8:30 … 16:30 (18 times), then the end 17:00 is appended, 19 in all.
    for (int m = 8 * 60; m < 17 * 60; m += 30)
        all.push_back(std::to_string(m / 60) + ":" + (m % 60 ? "30" : "00"));
    all.push_back("17:00");
    EXPECT_EQ(clockTimes(buildNotifySchedule(s, at(7, 0))), all);
    EXPECT_EQ(clockTimes(buildNotifySchedule(s, at(8, 0))), all);  // the start itself is not yet past
    // One second past 8:00 already counts as past, so the list starts at 8:30.
    EXPECT_EQ(clockTimes(buildNotifySchedule(s, at(8, 0, 1))).front(), "8:30");
    // At 16:10 only 16:30 and the end time remain.
    EXPECT_EQ(clockTimes(buildNotifySchedule(s, at(16, 10))), (std::vector<std::string>{"16:30", "17:00"}));
    // The end is always there, even when past.
    EXPECT_EQ(clockTimes(buildNotifySchedule(s, at(18, 0))), std::vector<std::string>{"17:00"});
}

TEST(NotifySchedule, IntervalsAndHourTexts) {
    // A leading zero is optional, hours count as 60 minutes each, and an empty text gives 0.
    const std::pair<const char*, int> intervals[] = {
        {"10 Minutes", 10}, {"60 Minutes", 60}, {"02 Hours", 120}, {"2 Hours", 120}, {"08 Hours", 480}, {"", 0}};
    for (const auto& [text, minutes] : intervals) EXPECT_EQ(notifyIntervalMinutes(text), minutes) << text;

    // The am/pm text is matched in either case and blanks on either side of the hour are ignored;
    // 12 am is midnight (0) and 12 pm is noon (720).
    EXPECT_EQ(notifyHourMinutes("08 ", "am"), 8 * 60);
    EXPECT_EQ(notifyHourMinutes(" 05", "PM"), 17 * 60);
    EXPECT_EQ(notifyHourMinutes("12 ", "am"), 0);
    EXPECT_EQ(notifyHourMinutes("12 ", "pm"), 12 * 60);
    // An hour past 12 gives no value at all.
    EXPECT_FALSE(notifyHourMinutes("13", "pm"));

    NotificationSettings s = weekdaySettings("04 Hours");
    s.FromHour = " 06";
    s.ToHour = " 06";  // 6 am to 6 pm
    s.ToAmPm = "pm";
    // From 6:00 every 4 hours reaches 18:00 exactly, so the end appears once rather than twice.
    EXPECT_EQ(clockTimes(buildNotifySchedule(s, at(0, 0))), (std::vector<std::string>{"6:00", "10:00", "14:00", "18:00"}));
    // Blank hours are what the settings screen shows for them.
    s.FromHour = s.ToHour = "";
    s.NotifyInterval = "08 Hours";
    // Blank hours fall back to 8 am and 5 pm; at 8-hour steps that is 8:00 and 16:00, and 17:00 is
    // still added as the end.
    EXPECT_EQ(clockTimes(buildNotifySchedule(s, at(0, 0))), (std::vector<std::string>{"8:00", "16:00", "17:00"}));
}

// "Server" (any case, trailing blank ignored) means only the host sends; any other text is a
// computer name, matched without case, that sends only as a workstation; an empty text never
// sends.
TEST(NotifySchedule, TheSendingStation) {
    NotificationSettings s;
    struct Case {
        const char* sendFrom;
        Role role;
        const char* computer;
        bool sends;
    } cases[] = {
        {"Server", Role::Host, "FRONTDESK", true},     {"server ", Role::Host, "FRONTDESK", true},
        {"Server", Role::Workstation, "BACKROOM", false}, {"BACKROOM", Role::Workstation, "BACKROOM", true},
        {"BACKROOM", Role::Workstation, "backroom", true}, {"BACKROOM", Role::Host, "BACKROOM", false},
        {"BACKROOM", Role::Workstation, "OFFICE", false},  {"", Role::Workstation, "", false},
    };
    for (const Case& c : cases) {
        s.SendFrom = c.sendFrom;
        EXPECT_EQ(isSendingStation(s, c.role, c.computer), c.sends) << c.sendFrom << " on " << c.computer;
    }
}

// schedule is a member so consecutive run calls share it, which is how handled times and day
// changes are tested.
class TimeToNotifyTest : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    NotificationSettings settings = weekdaySettings();
    NotifySchedule schedule;
    std::vector<std::vector<std::string>> sent;
    bool senderWorks = true;

    // Every call is recorded, including those that then report failure through senderWorks.
    NotificationSender sender() {
        return [this](const std::vector<std::string>& lines) {
            sent.push_back(lines);
            return senderWorks;
        };
    }
    NotifyRun run(const DateTime& now, Role role = Role::Host) {
        return TimeToNotify(folder, settings, schedule, now, role, sender());
    }
    // The raw bytes of the notify list file, so record layout can be checked directly.
    std::string list() { return test::readBytes(t.file(names::NotifyList)); }
};

TEST_F(TimeToNotifyTest, ListRecordsAndAppending) {
    // Four lines go in but only two records come out: empty and all-blank lines are dropped.
    // Appending also creates the ShiftNotifications folder.
    ASSERT_EQ(appendNotifyLines(folder, {"Smith Ann 7   03/02 08:01:00 am~  IN   Main", "", "   ", "second"}), 0);
    EXPECT_TRUE(folder.folderExists(names::ShiftNotifications));
    const std::string bytes = list();
    ASSERT_EQ(bytes.size(), 2 * kNotifyListRecordLength);
    // Each record is kNotifyListRecordLength bytes; its first 25 bytes are blank and the line text
    // is read from offset 31, up to 255 characters.
    EXPECT_EQ(bytes.substr(0, 25), std::string(25, ' '));
    EXPECT_EQ(getText(bytes, 31, 255), "Smith Ann 7   03/02 08:01:00 am~  IN   Main");
    EXPECT_EQ(getText(bytes, kNotifyListRecordLength + 31, 255), "second");

    ASSERT_EQ(appendNotifyLines(folder, {"third"}), 0);
    EXPECT_EQ(readNotifyLines(folder),
              (std::vector<std::string>{"Smith Ann 7   03/02 08:01:00 am~  IN   Main", "second", "third"}));
    // Blank records of an older list are passed over.
    test::writeBytes(t.file(names::NotifyList), list() + std::string(kNotifyListRecordLength, ' '));
    EXPECT_EQ(readNotifyLines(folder).size(), 3u);
}

TEST_F(TimeToNotifyTest, DueTimesSendTheListOnceAndTakeItOff) {
    ASSERT_EQ(appendNotifyLines(folder, {"one", "two"}), 0);
    // The first run only builds the day's schedule; 7:59 is before 8:00, so nothing is due or
    // sent.
    EXPECT_FALSE(run(at(7, 59)).due);  // builds 8:00 .. 17:00
    EXPECT_TRUE(sent.empty());

    // 8:00:05 has passed the 8:00 time: the list is sent, taken off, and its file removed.
    NotifyRun r = run(at(8, 0, 5));
    EXPECT_TRUE(r.due && r.sendingStation && r.sent && r.consumed);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(fileExists(t.file(names::NotifyList)));

    // At 8:10 the next time, 8:30, has not come; at 8:30 it is due and the sender is still called,
    // with an empty list, and nothing is consumed.
    EXPECT_FALSE(run(at(8, 10)).due);  // 8:30 still to come
    r = run(at(8, 30));
    EXPECT_TRUE(r.due);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[1].empty());  // nothing happened: the sender says so
    EXPECT_FALSE(r.consumed);
}

// A failed send leaves the file byte for byte as it was; the next good send carries both the old
// and the new line.
TEST_F(TimeToNotifyTest, AFailedSendKeepsTheList) {
    ASSERT_EQ(appendNotifyLines(folder, {"one"}), 0);
    const std::string before = list();
    senderWorks = false;
    NotifyRun r = run(at(8, 0));
    EXPECT_TRUE(r.due && r.sendingStation);
    EXPECT_FALSE(r.sent || r.consumed);
    EXPECT_EQ(list(), before);

    ASSERT_EQ(appendNotifyLines(folder, {"two"}), 0);
    senderWorks = true;
    r = run(at(8, 30));
    EXPECT_TRUE(r.consumed);
    EXPECT_EQ(sent.back(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TimeToNotifyTest, LinesAddedWhileSendingStayForNextTime) {
    ASSERT_EQ(appendNotifyLines(folder, {"one"}), 0);
    // The sender appends while sending; only the lines that were read are taken off, so the new
    // one is left for the next due time.
    NotifyRun r = TimeToNotify(folder, settings, schedule, at(8, 0), Role::Host, [&](const auto& lines) {
        sent.push_back(lines);
        EXPECT_EQ(appendNotifyLines(folder, {"punched meanwhile"}), 0);
        return true;
    });
    EXPECT_TRUE(r.consumed);
    EXPECT_EQ(sent.at(0), std::vector<std::string>{"one"});
    EXPECT_EQ(readNotifyLines(folder), std::vector<std::string>{"punched meanwhile"});
}

TEST_F(TimeToNotifyTest, OtherStationsAndOffDaysLeaveTheListAlone) {
    ASSERT_EQ(appendNotifyLines(folder, {"one"}), 0);
    const std::string before = list();

    // A workstation is not the "Server" sender: the time is still due, but nothing is sent and the
    // list stays.
    NotifyRun r = run(at(8, 0), Role::Workstation);  // "Server" sends, not this workstation
    EXPECT_TRUE(r.due);
    EXPECT_FALSE(r.sendingStation);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(list(), before);

    // A fresh schedule for a Sunday finds no due time, and with notifications turned off 9:00 is
    // not due either.
    NotifySchedule sunday;
    EXPECT_FALSE(TimeToNotify(folder, settings, sunday, DateTime::make(Date{2026, 3, 1}, 9, 0), Role::Host, sender()).due);
    settings.NotificationsEnabled() = 0;
    EXPECT_FALSE(run(at(9, 0)).due);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(list(), before);
}

TEST_F(TimeToNotifyTest, AfterTheEndNothingMoreIsSentThatDay) {
    // Started at 18:00 the schedule holds only the past end time, which goes out once; the runs
    // after it in the same hour are not due.
    EXPECT_TRUE(run(at(18, 0)).due);  // started late: the end time goes out once
    for (int m = 1; m < 60; m += 7) EXPECT_FALSE(run(at(18, m)).due);
    EXPECT_EQ(sent.size(), 1u);
    // The next day starts a new schedule.
    EXPECT_TRUE(TimeToNotify(folder, settings, schedule, DateTime::make(kMonday.addDays(1), 8, 0), Role::Host,
                             sender())
                    .due);
    // New hours take effect at once.
    settings.FromHour = "09 ";
    // Changing FromHour rebuilds the schedule at once: 8:05 is no longer due and the first time is
    // 9:00.
    EXPECT_FALSE(TimeToNotify(folder, settings, schedule, DateTime::make(kMonday.addDays(1), 8, 5), Role::Host,
                              sender())
                     .due);
    EXPECT_EQ(schedule.times.front(), DateTime::make(kMonday.addDays(1), 9, 0));
}

}  // namespace

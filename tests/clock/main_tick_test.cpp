/*
 * Drives MainTick against a fixed clock in a temporary program folder and checks the jobs each
 * tick returns and the files it leaves. The clock starts twenty seconds before midnight on a
 * Friday, so 7-second ticks cross into Saturday. The tests cover the daily copy and rack refill,
 * the host's broadcast files, a workstation following the 24-hour flag, and alarms by time and
 * weekday.
 */
#include <gtest/gtest.h>

#include "clock/main_tick.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/text.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Members initialise in declaration order: folder needs t, and employees needs folder and
// prompter, so this order must be kept.
class MainTickTest : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    // The third 7-second tick lands at 00:00:01 on Saturday.
    FixedClock clock{DateTime::make(Date{2026, 12, 11}, 23, 59, 40)};  // a Friday
    Settings settings;
    SilentPrompter prompter;
    EmployeeStore employees{folder, prompter};
    AlarmTable alarms;

    void SetUp() override {
        employees.slots[1] = test::person("Smith", "Ann", "7");
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);
    }
};

TEST_F(MainTickTest, MidnightRefillsTheRackAndMakesTheNewDaysCopy) {
    test::writeBytes(t.file("2026-12-05    SATURDAY  EDB.dat"), "last week");
    MainTick tick(folder, clock, Role::Host, settings, employees, alarms);
    TickJobs j = tick.tick(false, true);
    EXPECT_TRUE(j.firstTick);
    EXPECT_FALSE(j.refillRack);
    EXPECT_TRUE(fileExists(t.file("2026-12-11    FRIDAY  EDB.dat")));
    clock.advance(7);
    EXPECT_FALSE(tick.tick(false, true).refillRack);
    // 23:59:47 plus 14 seconds is 00:00:01 on Saturday, December 12.
    clock.advance(14);  // past midnight
    j = tick.tick(false, true);
    EXPECT_TRUE(j.refillRack);
    EXPECT_FALSE(j.firstTick);
    EXPECT_TRUE(fileExists(t.file("2026-12-12    SATURDAY  EDB.dat")));
    EXPECT_FALSE(fileExists(t.file("2026-12-05    SATURDAY  EDB.dat")));
    clock.advance(7);
    EXPECT_FALSE(tick.tick(false, true).refillRack);
    EXPECT_EQ(tick.intervalMs(), 7000);
}

TEST_F(MainTickTest, TheHostPublishesItsFlagsAndClockEverySoOften) {
    settings.nepa = "1000";
    settings.security = "hash";
    MainTick tick(folder, clock, Role::Host, settings, employees, alarms);
    std::vector<int> written;
    std::optional<BroadcastRecord> d;
    // Twenty ticks 7 seconds apart. Because counter 9 restarts at 0, the cycle is nine ticks long,
    // so after ticks 0, 6 and 9 the next writes come at 9 + 6 = 15 and 9 + 9 = 18.
    for (int i = 0; i < 20; ++i) {
        (void)removeFile(t.file("DFile.rsc"));  // not there before the first write
        tick.tick(false, true);
        if (fileExists(t.file("DFile.rsc"))) written.push_back(i);
        // Read right after the first tick, while the broadcast still holds the starting time
        // 11:59:40 pm.
        if (i == 0) d = readBroadcast(folder, names::DateBroadcast);
        clock.advance(7);
    }
    // The counter runs 0..9; at 9 it starts again from 0 within the same
    // tick, so the files are written at counters 0, 6 and 9.
    EXPECT_EQ(written, (std::vector<int>{0, 6, 9, 15, 18}));
    const auto nepa = readBroadcast(folder, names::NepaBroadcast);
    ASSERT_TRUE(nepa);
    // Fields 1 and 3 of the flag broadcast carry settings.nepa and settings.security.
    EXPECT_EQ((*nepa)[1], "1000");
    EXPECT_EQ((*nepa)[3], "hash");
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)[0], "11:59:40 pm");
    EXPECT_EQ((*d)[1], "Dec 11 2026");
    EXPECT_EQ((*d)[2], "1");

    // A workstation never writes them.
    TempFolder other;
    // A folder of its own, so a file left by the host run above cannot count as the workstation's.
    const ProgramFolder wsFolder = other.folder("WS");
    MainTick ws(wsFolder, clock, Role::Workstation, settings, employees, alarms);
    ws.tick(false, true);
    EXPECT_FALSE(fileExists(other.file("DFile.rsc")));
}

TEST_F(MainTickTest, WorkstationsFollowTheTwentyFourHourFlag) {
    MainTick tick(folder, clock, Role::Workstation, settings, employees, alarms);
    EXPECT_FALSE(tick.tick(false, true).twentyFourHourChanged);
    setTwentyFourHourFlag(folder, true);
    // The tick takes the flag from the folder and writes it into the settings object the fixture
    // owns, which the next check reads.
    EXPECT_TRUE(tick.tick(false, true).twentyFourHourChanged);
    EXPECT_TRUE(settings.twentyFourHour);
    setTwentyFourHourFlag(folder, false);
    EXPECT_TRUE(tick.tick(false, true).twentyFourHourChanged);
    EXPECT_FALSE(settings.twentyFourHour);
}

TEST_F(MainTickTest, AnAlarmSoundsRepeatCountTimesWithinItsMinute) {
    alarms.alarms[2] = {"rooster.wav", "07:00 am", 1};
    alarms.alarms[3] = {"bell.wav", "07:01 am", 1};
    alarms.repeatCount = 3;
    alarms.weekdays = {0, 1, 1, 1, 1, 1, 0};  // Monday to Friday
    alarms.visual = 1;
    clock.set(DateTime::make(Date{2026, 12, 11}, 7, 0, 3));
    MainTick tick(folder, clock, Role::Host, settings, employees, alarms);
    // At 07:00:03 on a Friday the 07:00 am alarm is due.
    EXPECT_TRUE(tick.tick(false, true).startAlarm);
    EXPECT_FALSE(tick.tick(false, false).startAlarm);  // already running

    AlarmTimer timer(alarms);
    std::vector<std::string> played;
    bool stopped = false;
    // Three timer steps 5 seconds apart, from 07:00:03 to 07:00:13, all fall within 07:00, so only
    // the rooster plays and the 07:01 bell never does. The third step, matching repeatCount 3,
    // says stop.
    for (int i = 0; i < 3 && !stopped; ++i) {
        const AlarmTimer::Step s = timer.tick(clock.now());
        played.insert(played.end(), s.sounds.begin(), s.sounds.end());
        EXPECT_TRUE(s.showVisual);
        stopped = s.stop;
        clock.advance(5);
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(played, (std::vector<std::string>{"rooster.wav", "rooster.wav", "rooster.wav"}));

    clock.set(DateTime::make(Date{2026, 12, 12}, 7, 0, 3));  // Saturday: no alarms
    MainTick weekend(folder, clock, Role::Host, settings, employees, alarms);
    EXPECT_FALSE(weekend.tick(false, true).startAlarm);
}

}  // namespace

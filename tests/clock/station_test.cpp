/*
 * Google Test checks of station behaviour: the role taken from the program name, the single
 * instance per computer, the security files, the scrambled start setting that names a security
 * level, the fixed-size alert file, and MainTick. The MainTick fixture gives every test a
 * FRONTDESK folder, a fixed clock set 20 seconds before midnight on a Friday and one saved
 * employee, and each test builds MainTick over these shared objects. A tick returns TickJobs flags
 * that say what the caller should do, such as refilling the rack or starting an alarm, while
 * AlarmTimer plays the alarm in steps.
 */
#include <gtest/gtest.h>

#include "admin/security_level.h"
#include "clock/instance_lock.h"
#include "clock/main_tick.h"
#include "clock/security_choice.h"
#include "messages/employee_alerts.h"
#include "store/role.h"
#include "store/files.h"
#include "store/record_layout.h"
#include "store/text.h"
#include "store/employee_fixture.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

TEST(StationRole, TheProgramNameDecides) {
    // Only the base name counts, compared without case and with .exe removed; QVLBWS2 is not the
    // workstation name, so it runs as host.
    EXPECT_EQ(roleFromProgramName("/opt/qvl/QVLBWS"), Role::Workstation);
    EXPECT_EQ(roleFromProgramName("qvlbws"), Role::Workstation);
    EXPECT_EQ(roleFromProgramName("QVLBWS.exe"), Role::Workstation);
    EXPECT_EQ(roleFromProgramName("./QVLBasic"), Role::Host);
    EXPECT_EQ(roleFromProgramName("/x/QVLBWS2"), Role::Host);
}

TEST(StationStart, OneProgramPerComputerButAnyNumberOfComputers) {
    TempFolder t;
    // A second FRONTDESK start is refused while the first holds it, a BACKOFFICE start is not, and
    // the name is free again once the first is killed and reaped.
    Station first("FRONTDESK", "hold-instance|" + t.path());
    ASSERT_EQ(first.readLine(), "RUNNING");
    Station second("FRONTDESK", "hold-instance|" + t.path());
    EXPECT_EQ(second.readLine(), "ALREADY");
    EXPECT_EQ(second.wait(), 0);
    Station other("BACKOFFICE", "hold-instance|" + t.path());
    EXPECT_EQ(other.readLine(), "RUNNING");
    first.kill();
    first.wait();
    Station again("FRONTDESK", "hold-instance|" + t.path());
    EXPECT_EQ(again.readLine(), "RUNNING");
}

TEST(StationStart, SecurityFilesOfHostAndWorkstation) {
    TempFolder t;
    const ProgramFolder host = t.folder("FRONTDESK");
    const ProgramFolder ws = t.folder("BACKOFFICE");
    // Without a host security file a host is on its first run and a workstation cannot start, and
    // nothing is copied for it.
    EXPECT_TRUE(chooseSecurity(host, Role::Host).firstRun);
    EXPECT_TRUE(chooseSecurity(ws, Role::Workstation).cannotStartHere);
    EXPECT_FALSE(fileExists(workstationSecurityPath(ws)));

    SecurityRecord r;
    r.AllowManagement = -1;
    r.RequireMgmtPassword = -1;
    r.PasswordAtStart = -1;
    r.PasswordAtClose = -1;
    r.ServerName = "FRONTDESK";
    r.MasterPassword = "stored-hash";
    ASSERT_EQ(writeHostSecurity(host, r), 0);
    const SecurityChoice h = chooseSecurity(host, Role::Host);
    ASSERT_TRUE(h.record);
    EXPECT_FALSE(h.firstRun);
    EXPECT_EQ(h.record->AllowManagement, -1);

    const SecurityChoice w = chooseSecurity(ws, Role::Workstation);
    ASSERT_TRUE(w.record);
    // The copy lives at 8LVQ/BACKOFFICE.bmp with management and the start password cleared,
    // SyncTime -1, a backslash after the server name and the master password kept.
    EXPECT_EQ(w.path, t.file("8LVQ/BACKOFFICE.bmp"));
    EXPECT_EQ(w.record->AllowManagement, 0);
    EXPECT_EQ(w.record->PasswordAtStart, 0);
    EXPECT_EQ(w.record->SyncTime, -1);
    EXPECT_EQ(w.record->ServerName, "FRONTDESK\\");
    EXPECT_EQ(w.record->MasterPassword, "stored-hash");
    // The copy is the workstation's own from now on.
    const auto copy = readSecurityFile(t.file("8LVQ/BACKOFFICE.bmp"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->AllowManagement, 0);
}

TEST(StationStart, TheStartSettingNamesTheSecurityLevel) {
    // Scrambling round-trips plain text, the low-security text and a string with a byte above 127,
    // and changes the text it scrambles.
    for (const char* s : {"abc", "qvllowsecurityst", "x\xE9y"}) EXPECT_EQ(unscrambleSetting(scrambleSetting(s)), s);
    EXPECT_NE(scrambleSetting("qvllowsecurityst"), "qvllowsecurityst");
    EXPECT_EQ(securityLevelFromStart(startSettingFor(SecurityLevel::Low)), SecurityLevel::Low);
    EXPECT_EQ(securityLevelFromStart(startSettingFor(SecurityLevel::High)), SecurityLevel::High);
    // A scrambled value with HIGHSECURITY among other letters still reads as High; an empty or
    // unreadable value gives None.
    EXPECT_EQ(securityLevelFromStart(scrambleSetting("abcHIGHSECURITYcl")), SecurityLevel::High);
    EXPECT_EQ(securityLevelFromStart(""), SecurityLevel::None);
    EXPECT_EQ(securityLevelFromStart("garbage"), SecurityLevel::None);
}

TEST(StationStart, AnAlertGoesOnTopOfTheListAndTheOldestFallsOff) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    const DateFormats fmt = DateFormats::forCode('1');
    const DateTime now = DateTime::make(Date{2026, 12, 11}, 18, 5);
    // Each send returns the number of alerts now in the file.
    EXPECT_EQ(sendEmployeeAlert(f, "Smith , Ann B", "Printer jammed", now, fmt), 1);
    EXPECT_EQ(sendEmployeeAlert(f, "Jones , Bob", std::string(70, 'x'), now, fmt), 2);
    const std::string file = test::readBytes(t.file("AlertMessages.txt"));
    // The file holds 200 records of 147 bytes even with only two alerts in it.
    ASSERT_EQ(file.size(), 200u * 147u);
    EXPECT_EQ(file.substr(0, 11), "Jones , Bob");
    // Each record is a 35-character name, 24 characters of date and time, then the message from
    // offset 59; the newest alert, Jones, is record 0 and Smith has moved down to offset 147.
    EXPECT_EQ(file.substr(147, 35), padRight("Smith , Ann B", 35));
    EXPECT_EQ(file.substr(147 + 35, 39), "12/11/2026   06:05 pm   Printer jammed ");
    // The 70 x's of Jones's message are cut to 50 and followed by a space.
    EXPECT_EQ(file.substr(35 + 24, 51), std::string(50, 'x') + " ");  // at most 50 characters
    // After 200 more sends the count stays at 200 and the latest, W199, is on top.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(sendEmployeeAlert(f, "W" + std::to_string(i), "m", now, fmt));
    EXPECT_EQ(countEmployeeAlerts(f), 200);
    EXPECT_EQ(test::readBytes(t.file("AlertMessages.txt")).substr(0, 4), "W199");
}

TEST(StationStart, AlertsAreCountedFromTheAlertFile) {
    TempFolder t;
    EXPECT_EQ(countEmployeeAlerts(t.folder()), 0);
    // Five blank records; text at offset 30 of record 3 lies within the 35-character name field
    // and counts, text at offset 40 of record 2 does not, which gives 2.
    std::string file(5 * 147, ' ');
    file.replace(0, 4, "Help");
    file.replace(3 * 147 + 30, 3, "Now");
    file.replace(2 * 147 + 40, 5, "later");  // outside the first field
    test::writeBytes(t.file("AlertMessages.txt"), file);
    EXPECT_EQ(countEmployeeAlerts(t.folder()), 2);
    // The caption puts the count in brackets after nine spaces.
    EXPECT_EQ(alertCaption(2), "         (2) Employee Alerts");
}

// Each test gets fresh copies of these members, so settings, employees and alarms changed in one
// test do not reach another.
class MainTickTest : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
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
    // A copy from the previous Saturday exists so the test can see it replaced.
    test::writeBytes(t.file("2026-12-05    SATURDAY  EDB.dat"), "last week");
    MainTick tick(folder, clock, Role::Host, settings, employees, alarms);
    // The first tick makes today's Friday copy but does not refill the rack.
    TickJobs j = tick.tick(false, true);
    EXPECT_TRUE(j.firstTick);
    EXPECT_FALSE(j.refillRack);
    EXPECT_TRUE(fileExists(t.file("2026-12-11    FRIDAY  EDB.dat")));
    clock.advance(7);
    EXPECT_FALSE(tick.tick(false, true).refillRack);
    // 23:59:47 plus 14 seconds is 00:00:01 on Saturday, so this tick refills the rack, writes the
    // Saturday copy and removes the one from the previous Saturday.
    clock.advance(14);  // past midnight
    j = tick.tick(false, true);
    EXPECT_TRUE(j.refillRack);
    EXPECT_FALSE(j.firstTick);
    EXPECT_TRUE(fileExists(t.file("2026-12-12    SATURDAY  EDB.dat")));
    EXPECT_FALSE(fileExists(t.file("2026-12-05    SATURDAY  EDB.dat")));
    clock.advance(7);
    EXPECT_FALSE(tick.tick(false, true).refillRack);
    // The tick interval is 7000 ms, the same 7 seconds the clock is advanced each time.
    EXPECT_EQ(tick.intervalMs(), 7000);
}

TEST_F(MainTickTest, TheHostPublishesItsFlagsAndClockEverySoOften) {
    settings.nepa = "1000";
    settings.security = "hash";
    MainTick tick(folder, clock, Role::Host, settings, employees, alarms);
    std::vector<int> written;
    std::optional<BroadcastRecord> d;
    for (int i = 0; i < 20; ++i) {
        (void)removeFile(t.file("DFile.rsc"));  // not there before the first write
        tick.tick(false, true);
        // Because the file is removed before each tick, its presence means this tick wrote it.
        if (fileExists(t.file("DFile.rsc"))) written.push_back(i);
        // The date broadcast from the first tick is kept to check the clock it published.
        if (i == 0) d = readBroadcast(folder, names::DateBroadcast);
        clock.advance(7);
    }
    // The counter runs 0..9; at 9 it starts again from 0 within the same
    // tick, so the files are written at counters 0, 6 and 9.
    EXPECT_EQ(written, (std::vector<int>{0, 6, 9, 15, 18}));
    const auto nepa = readBroadcast(folder, names::NepaBroadcast);
    ASSERT_TRUE(nepa);
    // NEPA broadcast field 1 carries settings.nepa and field 3 settings.security.
    EXPECT_EQ((*nepa)[1], "1000");
    EXPECT_EQ((*nepa)[3], "hash");
    ASSERT_TRUE(d);
    // Field 0 is the fixed clock time in twelve-hour form and field 1 the date.
    EXPECT_EQ((*d)[0], "11:59:40 pm");
    EXPECT_EQ((*d)[1], "Dec 11 2026");
    EXPECT_EQ((*d)[2], "1");

    // A workstation never writes them.
    TempFolder other;
    const ProgramFolder wsFolder = other.folder("WS");
    // The workstation gets a folder of its own, so a file in it can only come from the
    // workstation.
    MainTick ws(wsFolder, clock, Role::Workstation, settings, employees, alarms);
    ws.tick(false, true);
    EXPECT_FALSE(fileExists(other.file("DFile.rsc")));
}

TEST_F(MainTickTest, WorkstationsFollowTheTwentyFourHourFlag) {
    MainTick tick(folder, clock, Role::Workstation, settings, employees, alarms);
    EXPECT_FALSE(tick.tick(false, true).twentyFourHourChanged);
    // Setting the flag file makes the next tick report a change and copy the value into settings.
    setTwentyFourHourFlag(folder, true);
    EXPECT_TRUE(tick.tick(false, true).twentyFourHourChanged);
    EXPECT_TRUE(settings.twentyFourHour);
    setTwentyFourHourFlag(folder, false);
    EXPECT_TRUE(tick.tick(false, true).twentyFourHourChanged);
    EXPECT_FALSE(settings.twentyFourHour);
}

TEST_F(MainTickTest, AnAlarmSoundsRepeatCountTimesWithinItsMinute) {
    // Two alarms one minute apart; only the 07:00 one falls in the current minute.
    alarms.alarms[2] = {"rooster.wav", "07:00 am", 1};
    alarms.alarms[3] = {"bell.wav", "07:01 am", 1};
    alarms.repeatCount = 3;
    // Index 0 is Sunday, so Friday is on and Saturday, index 6, is off.
    alarms.weekdays = {0, 1, 1, 1, 1, 1, 0};  // Monday to Friday
    alarms.visual = 1;
    clock.set(DateTime::make(Date{2026, 12, 11}, 7, 0, 3));
    MainTick tick(folder, clock, Role::Host, settings, employees, alarms);
    EXPECT_TRUE(tick.tick(false, true).startAlarm);
    EXPECT_FALSE(tick.tick(false, false).startAlarm);  // already running

    AlarmTimer timer(alarms);
    std::vector<std::string> played;
    bool stopped = false;
    // Timer ticks at 07:00:03, 07:00:08 and 07:00:13 each play the rooster once and show the
    // visual alarm; the third stops the timer after three plays, the repeat count.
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

#include "clock/startup.h"

namespace {

TEST(WorkstationProgram, TheHostKeepsTheWorkstationCopyCurrent) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    const std::string program = t.file("running-program");
    // The bytes carry a QVL-VERSION marker of 6.2.0, the version then read back from the copy.
    test::writeBytes(program, std::string("\x7f" "ELF...QVL-VERSION:6.2.0\0...", 28));
    ScriptedPrompter p;
    keepWorkstationProgramCurrent(f, program, p);  // missing: copied without a question
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.2.0");

    keepWorkstationProgramCurrent(f, program, p);  // same version: nothing
    EXPECT_TRUE(p.shown.empty());

    test::writeBytes(t.file("QVLBWS"), std::string("old QVL-VERSION:6.1.0\0", 22));
    // The first answer declines the update, so the 6.1.0 copy is left in place.
    p.answers = {false, true};
    keepWorkstationProgramCurrent(f, program, p);
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0].title, "Update Program");
    EXPECT_EQ(p.shown[1].title, "Update Aborted by User");
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.1.0");  // refusing keeps the old program

    keepWorkstationProgramCurrent(f, program, p);
    EXPECT_EQ(p.shown.back().title, "Update Successful");
    EXPECT_EQ(p.shown.back().text, "Program update was successfully installed.");
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.2.0");
}

}  // namespace

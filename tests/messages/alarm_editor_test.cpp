/*
 * Exercises AlarmEditor, which edits a copy of the clock's alarm table: time steps wrap within
 * their field and sounds are found in the Alarm Sounds folder. apply() copies the edits into the
 * live table and writes Alarms.txt. The last case runs startup on the same folder and feeds the
 * table it reads to AlarmTimer, following an edit from stored value to the sound played.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "clock/main_tick.h"
#include "clock/startup.h"
#include "messages/alarm_editor.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

TEST(AlarmEditor, TimeStepsWrapRound) {
    // Each case sets alarm 1 to a time, calls an hour or minute step through a member pointer and
    // checks the result. Hours wrap 12 to 01 without changing am/pm, and minutes wrap within the
    // hour without carrying. An unreadable time is taken as 07:00 am, and a zero step rewrites
    // 24-hour "19:30" as 07:30 pm.
    const struct {
        const char* from;
        void (AlarmEditor::*step)(int, int);
        int delta;
        const char* to;
    } cases[] = {
        {"12:59 pm", &AlarmEditor::stepHour, 1, "01:59 pm"},
        {"01:00 am", &AlarmEditor::stepHour, -1, "12:00 am"},
        {"07:59 am", &AlarmEditor::stepMinute, 1, "07:00 am"},
        {"07:00 am", &AlarmEditor::stepMinute, -1, "07:59 am"},
        {"garbled", &AlarmEditor::stepMinute, 1, "07:01 am"},
        {"19:30", &AlarmEditor::stepHour, 0, "07:30 pm"},
    };
    TempFolder t;
    const ProgramFolder f = t.folder();
    for (const auto& c : cases) {
        AlarmTable live;
        live.alarms[0].time = c.from;
        AlarmEditor e(f, live);
        (e.*c.step)(0, c.delta);
        EXPECT_EQ(e.table().alarms[0].time, c.to) << c.from;
    }
    AlarmTable live;
    AlarmEditor e(f, live);
    // A fresh table's alarms start at 07:00 am, so flipping gives 07:00 pm in the editor only.
    e.flipAmPm(0);
    EXPECT_EQ(e.table().alarms[0].time, "07:00 pm");
    EXPECT_EQ(live.alarms[0].time, "07:00 am");  // the clock's table waits for Apply
}

TEST(AlarmEditor, SoundsComeFromTheAlarmSoundsFolder) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    AlarmTable live;
    AlarmEditor e(f, live);
    EXPECT_TRUE(e.soundNames().empty());  // no folder
    createFolder(t.file("Alarm Sounds"));
    // Only .wav files count, in either case, and names lose their extension; notes.txt is left
    // out.
    for (const char* n : {"Rooster.wav", "bell.WAV", "notes.txt"}) test::writeBytes(t.file(std::string("Alarm Sounds/") + n), "x");
    EXPECT_EQ(e.soundNames(), (std::vector<std::string>{"Rooster", "bell"}));  // as listed
    EXPECT_EQ(e.soundToPlay("Rooster"), t.file("Alarm Sounds/Rooster.wav"));
    EXPECT_EQ(e.table().alarms[9].sound, "Rooster.wav");  // alarm 10 keeps the name played
}

// Apply writes all ten alarms, and the next start reads back what was set,
// the last value being whether users may silence an alarm.
TEST(AlarmEditor, ApplyWritesTheFileTheNextStartReads) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    AlarmTable live;
    live.alarms[9] = {"Hidden.wav", "11:11 pm", 1};
    AlarmEditor e(f, live);
    e.alarm(0) = {"Rooster", "06:45 am", 1};
    e.alarm(8) = {"Bell", "05:00 pm", 1};
    // 99 is beyond the repeat range and is read back as 12, so the value is capped there.
    e.setRepeatCount(4);
    e.setRepeatCount(99);  // the scroll bar's end
    e.setWeekday(1, true);
    e.setWeekday(5, true);
    e.setAllowSilence(true);
    ASSERT_EQ(e.apply(), 0);
    EXPECT_EQ(live.alarms[0].sound, "Rooster");  // the clock's table at once

    const std::string text = test::readBytes(t.file("Alarms.txt"));
    // Ten alarms take 30 lines (sound, time and on flag), then come the repeat count, seven
    // weekday flags and the silence flag: 39 lines. Alarm 10 is written last, followed by 12, the
    // weekdays 0 1 0 0 0 1 0 and 1.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 30 + 1 + 7 + 1);
    EXPECT_TRUE(text.starts_with("Rooster\n06:45 am\n1\n"));
    EXPECT_NE(text.find("Hidden.wav\n11:11 pm\n1\n12\n0\n1\n0\n0\n0\n1\n0\n1\n"), std::string::npos);

    ASSERT_EQ(writeHostSecurity(f, SecurityRecord{}), 0);
    MemorySettingsStore store;
    ScriptedPrompter p;
    EmployeeStore employees(f, p);
    StartupHooks hooks;
    // Startup runs as host on the same folder and must proceed so its alarm table can be compared.
    const StartupResult started = runStartup(f, Role::Host, store, employees, p, hooks, '1', "");
    ASSERT_TRUE(started.proceed);
    const AlarmTable& back = started.state.alarms;
    EXPECT_EQ(back.alarms[0].sound, "Rooster");
    EXPECT_EQ(back.alarms[8].time, "05:00 pm");
    EXPECT_EQ(back.alarms[9].sound, "Hidden.wav");
    EXPECT_EQ(back.repeatCount, 12);
    EXPECT_EQ(back.weekdays, (std::array<int, 7>{0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(back.visual, 1);

    // The alarm timer plays the chosen sound's file, its name as the panel
    // stores it.
    FixedClock clock(DateTime::make(Date{2026, 12, 14}, 6, 45, 1));
    AlarmTimer timer(back);
    const AlarmTimer::Step step = timer.tick(clock.now());
    EXPECT_EQ(step.sounds, (std::vector<std::string>{"Rooster.wav"}));
    EXPECT_TRUE(step.showVisual);  // users may silence it
}

}  // namespace

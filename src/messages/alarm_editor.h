// The alarm panel's rules ("Set Alarms"): a working copy of the alarm
// table that the panel edits, the time steps, the sound list, and "Apply",
// which puts the copy into the clock's table and rewrites "Alarms.txt".
#pragma once

#include <string>
#include <vector>

#include "store/alarms.h"

namespace qvl {

class AlarmEditor {
public:
    // The panel shows alarms 1 to 9; alarm 10 is kept as it is.
    static constexpr int kShown = 9;
    static constexpr int kMaxRepeat = 12;  // 5 s apart: a minute at most

    AlarmEditor(const ProgramFolder& folder, AlarmTable& live);

    const AlarmTable& table() const { return copy_; }
    Alarm& alarm(int i) { return copy_.alarms[static_cast<size_t>(i)]; }
    void setRepeatCount(int n);
    void setWeekday(int day, bool on) { copy_.weekdays[static_cast<size_t>(day)] = on ? 1 : 0; }
    void setAllowSilence(bool on) { copy_.visual = on ? 1 : 0; }

    // The time text of alarm i stepped: hours 1 to 12 and minutes 00 to
    // 59 wrap round, am/pm flips.
    void stepHour(int i, int delta);
    void stepMinute(int i, int delta);
    void flipAmPm(int i);

    // The sounds: "Alarm Sounds/*.wav" less ".wav", sorted; none when the
    // folder is missing.
    std::vector<std::string> soundNames() const;
    // The file a right click plays; its name with ".wav" is kept as alarm
    // 10's sound name.
    std::string soundToPlay(const std::string& name);

    // "Apply": the panel's values into the clock's table, then the file.
    // Returns 0 or an errno (the table is taken either way).
    [[nodiscard]] int apply();

private:
    const ProgramFolder& folder_;
    AlarmTable& live_;
    AlarmTable copy_;
};

// "07:00 am" style: hours, minutes and whether it is pm.
struct AlarmTime {
    int hour = 7;  // 1 to 12
    int minute = 0;
    bool pm = false;
};
AlarmTime parseAlarmTime(const std::string& text);
std::string alarmTimeText(const AlarmTime& t);

namespace alarm_text {
inline constexpr const char* Caption = "Set Alarms";
inline constexpr const char* Time = "Time :";
inline constexpr const char* Sound = "Sound :";
inline constexpr const char* None = "None";
inline constexpr const char* Enable = "Click to Enable / Disable Alarms";
inline constexpr const char* Repeat = "Number of Times to Sound Alarm ";
inline constexpr const char* Days = "Sound Alarms on Selected Days";
inline constexpr const char* Silence = "  Allow Users to Silence Alarm";
inline constexpr const char* ChangeHint = "Click on Time and Sound captions to change settings";
inline constexpr const char* PlayHint = "Right Click to Play";
inline constexpr const char* Apply = "Apply";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* WeekdayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}  // namespace alarm_text

}  // namespace qvl

/*
 * Parses and formats the 12-hour alarm time texts, and edits a copy of the live alarm table for
 * the alarm panel; the copy reaches the live table and the file only through apply.
 */
#include "messages/alarm_editor.h"

#include <algorithm>
#include <cstdio>

#include "store/files.h"
#include "store/text.h"

namespace qvl {

AlarmTime parseAlarmTime(const std::string& text) {
    AlarmTime t;
    int h = 0, m = 0;
    char ampm[3] = {};
    // Two numbers are needed, hours 0 to 23 and minutes 0 to 59, or the 07:00 am default stays:
    // "13:05" gives 1:05 pm and "07:30 PM" gives 7:30 pm.
    if (std::sscanf(text.c_str(), "%d:%d %2s", &h, &m, ampm) >= 2 && h >= 0 && h <= 23 && m >= 0 && m <= 59) {
        t.pm = h >= 12 || iequals(ampm, "pm");
        t.hour = h % 12 == 0 ? 12 : h % 12;
        t.minute = m;
    }
    return t;
}

std::string alarmTimeText(const AlarmTime& t) {
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d %s", t.hour, t.minute, t.pm ? "pm" : "am");
    return out;
}

AlarmEditor::AlarmEditor(const ProgramFolder& folder, AlarmTable& live) : folder_(folder), live_(live), copy_(live) {
    copy_.repeatCount = std::clamp(copy_.repeatCount, 1, kMaxRepeat);
}

void AlarmEditor::setRepeatCount(int n) { copy_.repeatCount = std::clamp(n, 1, kMaxRepeat); }

namespace {
// Maps v into lo..hi round the ends; adding span before the second modulo keeps negative steps in
// range: wrap(0, 1, 12) is 12 and wrap(60, 0, 59) is 0.
int wrap(int v, int lo, int hi) {
    const int span = hi - lo + 1;
    return lo + ((v - lo) % span + span) % span;
}
}  // namespace

void AlarmEditor::stepHour(int i, int delta) {
    // A time text that does not parse is stepped from the 07:00 am default.
    AlarmTime t = parseAlarmTime(alarm(i).time);
    t.hour = wrap(t.hour + delta, 1, 12);
    alarm(i).time = alarmTimeText(t);
}

void AlarmEditor::stepMinute(int i, int delta) {
    AlarmTime t = parseAlarmTime(alarm(i).time);
    t.minute = wrap(t.minute + delta, 0, 59);
    alarm(i).time = alarmTimeText(t);
}

void AlarmEditor::flipAmPm(int i) {
    AlarmTime t = parseAlarmTime(alarm(i).time);
    t.pm = !t.pm;
    alarm(i).time = alarmTimeText(t);
}

std::vector<std::string> AlarmEditor::soundNames() const {
    std::vector<std::string> out;
    for (const std::string& f : listMatching(folder_.path(names::AlarmSounds), "*.wav"))
        out.push_back(f.substr(0, f.size() - 4));
    return out;
}

std::string AlarmEditor::soundToPlay(const std::string& name) {
    copy_.alarms[9].sound = name + ".wav";
    return folder_.path(std::string(names::AlarmSounds) + "/" + safeComponent(name + ".wav"));
}

int AlarmEditor::apply() {
    // The live table takes the copy before the save, so a failed write still changes this run's
    // alarms.
    live_ = copy_;
    return SaveAlarms(folder_, live_);
}

}  // namespace qvl

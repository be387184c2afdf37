// The alarm table of "Alarms.txt": ten alarms, the repeat count, the
// weekdays on which alarms sound and the last flag, "Allow Users to Silence
// Alarm": while an alarm sounds, the clock window shows the alarm button,
// and a click on it silences the alarm.
#pragma once

#include <array>
#include <string>

#include "store/program_folder.h"

namespace qvl {

struct Alarm {
    std::string sound = "None";   // file name in "Alarm Sounds/"
    std::string time = "07:00 am";
    int on = 0;
};

struct AlarmTable {
    std::array<Alarm, 10> alarms;
    int repeatCount = 1;
    std::array<int, 7> weekdays{};  // Sunday first; 1 = alarms sound that day
    // 1: users may silence a sounding alarm (the alarm button shows);
    // 0: it sounds its repeat count through.
    int visual = 0;
};

// Reads "Alarms.txt": values separated by commas or line ends, in table
// order. Missing or unreadable values keep their defaults.
AlarmTable LoadAlarms(const ProgramFolder& folder);
// Writes the table one value per line. Returns 0 or an errno.
[[nodiscard]] int SaveAlarms(const ProgramFolder& folder, const AlarmTable& t);

}  // namespace qvl

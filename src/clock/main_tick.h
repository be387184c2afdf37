// The periodic jobs of the clock window's main timer and alarm timer,
// without any window: the window carries out what these decide.
#pragma once

#include <string>
#include <vector>

#include "store/alarms.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/role.h"
#include "store/settings.h"

namespace qvl {

// The jobs of one main-timer tick that the window carries out.
struct TickJobs {
    bool firstTick = false;       // set the icon, fill the rack, automatic clock-out, mail check, reload settings
    bool refillRack = false;      // the day changed at midnight
    bool startAlarm = false;      // enable the alarm timer
    bool timeToNotify = false;    // run the shift notifications
    bool alertsCounted = false;   // `alertCount` is fresh
    bool twentyFourHourChanged = false;
};

// The main timer's state and the jobs core can do by itself (daily copies,
// the broadcast files, the alert count, the 24-hour flag of workstations).
class MainTick {
public:
    MainTick(const ProgramFolder& folder, const Clock& clock, Role role, Settings& settings,
             EmployeeStore& employees, const AlarmTable& alarms);

    TickJobs tick(bool shiftNotificationsOn, bool alarmTimerIdle);
    // At the first tick: the settings another window may have changed
    // since start-up (company, labels, currency, automatic close, hour
    // format, and on the host/server the 24-hour flag).
    void reloadSettings(const SettingsStore& store);

    int counter() const { return counter_; }
    int alertCount() const { return alertCount_; }
    // First interval 1200 ms, then 7000 ms.
    int intervalMs() const { return first_ ? 1200 : 7000; }

private:
    const ProgramFolder folder_;  // a copy: two paths, and no reference to outlive
    const Clock& clock_;
    Role role_;
    Settings& settings_;
    EmployeeStore& employees_;
    const AlarmTable& alarms_;
    bool first_ = true;
    bool amFlag_ = false;
    int counter_ = 0;
    int alertCount_ = 0;
};

// The alarm timer: every 5 s while enabled, the alarms due this minute
// sound; after `repeatCount` ticks the timer stops.
class AlarmTimer {
public:
    struct Step {
        std::vector<std::string> sounds;  // file names in "Alarm Sounds/"
        bool showVisual = false;
        bool stop = false;                // disable the timer, hide the icon
    };
    explicit AlarmTimer(const AlarmTable& alarms) : alarms_(alarms) {}
    Step tick(const DateTime& now);
    void reset() { count_ = 0; }

private:
    const AlarmTable& alarms_;
    int count_ = 0;
};

}  // namespace qvl

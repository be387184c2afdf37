/*
 * Decides, on each tick of the clock window's main timer, which jobs the window must run, and
 * returns them as TickJobs flags. It also does some jobs itself: the daily employee copies, the
 * alert count, the host's broadcast files and the workstation's 24-hour flag. State kept across
 * calls: a counter that runs 0 on the first tick and then cycles 1 to 9, the first-tick flag, and
 * a morning flag used to spot midnight. AlarmTimer::tick matches the enabled alarms against the
 * current "hh:mm ampm" time, and asks for its timer to stop after repeatCount ticks.
 */
#include "clock/main_tick.h"

#include <algorithm>

#include "messages/employee_alerts.h"
#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

MainTick::MainTick(const ProgramFolder& folder, const Clock& clock, Role role, Settings& settings,
                   EmployeeStore& employees, const AlarmTable& alarms)
    : folder_(folder), clock_(clock), role_(role), settings_(settings), employees_(employees), alarms_(alarms) {
    // Taken from the start-up hour, so a start in the morning does not look like a midnight
    // crossing on the first tick.
    amFlag_ = clock_.now().hour() < 12;
}

TickJobs MainTick::tick(bool shiftNotificationsOn, bool alarmTimerIdle) {
    TickJobs jobs;
    const DateTime now = clock_.now();
    jobs.firstTick = first_;

    // Alarms start in the first seconds of a minute on an alarm weekday.
    const bool anyOn = std::any_of(alarms_.alarms.begin(), alarms_.alarms.end(), [](const Alarm& a) { return a.on == 1; });
    // With a 7000 ms interval, one tick falls in seconds 0 to 6 of each minute, so an alarm starts
    // once per minute. The weekday table is indexed from weekday 1 at slot 0. alarmTimerIdle keeps
    // a sounding alarm from being started again.
    if (now.second() < 7 && alarmTimerIdle && anyOn && alarms_.weekdays[static_cast<size_t>(now.date.weekday() - 1)] == 1)
        jobs.startAlarm = true;

    // Midnight: the rack is filled anew for the new day.
    const bool am = now.hour() < 12;
    // Only the change from afternoon to morning refills the rack. For example, at 23:59:55 am is
    // false; at 00:00:02 am is true while amFlag_ is still false, so refillRack is set once.
    if (am && !amFlag_) {
        amFlag_ = true;
        jobs.refillRack = true;
    } else if (!am && amFlag_) {
        amFlag_ = false;
    }

    if (role_ == Role::Workstation) {
        // Read from the program folder on every tick; the window is told only when the value
        // differs from the one in settings.
        const bool flag = twentyFourHourFlag(folder_);
        if (flag != settings_.twentyFourHour) {
            settings_.twentyFourHour = flag;
            jobs.twentyFourHourChanged = true;
        }
    }

    if (shiftNotificationsOn && (counter_ == 5 || counter_ == 10 || counter_ == 15 || counter_ == 20))
        jobs.timeToNotify = true;

    employees_.MakeDailyCopies(now.date);

    const int before = counter_;
    // The alert count is taken on the first tick and then each time the counter reaches 9. At 7000
    // ms per tick that is about every 63 s.
    if (counter_ >= 9 || first_) {
        alertCount_ = countEmployeeAlerts(folder_);
        jobs.alertsCounted = true;
        if (counter_ >= 9) counter_ = 0;
    }
    if (role_ == Role::Host && (before == 0 || before == 6 || before == 9 || before == 12))
        writeBroadcastFiles(folder_, settings_, now);
    ++counter_;
    first_ = false;
    return jobs;
}

void MainTick::reloadSettings(const SettingsStore& store) {
    // Only the listed fields are copied. The rest of settings_, such as the date settings whose
    // code is passed in, stay as they are.
    const Settings fresh = loadSettings(store, folder_, role_ == Role::Host, settings_.dates.code);
    settings_.companyName = fresh.companyName;
    settings_.empIdLabel = fresh.empIdLabel;
    settings_.currency = fresh.currency;
    settings_.aClose = fresh.aClose;
    settings_.hrFormat = fresh.hrFormat;
    if (role_ == Role::Host) settings_.twentyFourHour = fresh.twentyFourHour;
}

AlarmTimer::Step AlarmTimer::tick(const DateTime& now) {
    Step s;
    // Formatted in lower case and compared without case against the trimmed alarm time, so a
    // stored "07:30 AM" matches.
    const std::string time = lower(formatDateTime(now, "hh:mm ampm"));
    for (const Alarm& a : alarms_.alarms) {
        if (a.on != 1 || !iequals(trim(a.time), time)) continue;
        // The alarm panel stores sound names without ".wav"; the file has it.
        const std::string name = trim(a.sound);
        // "Bell" becomes "Bell.wav", while "bell.WAV" is kept as it is.
        const bool hasExtension = name.size() >= 4 && iequals(name.substr(name.size() - 4), ".wav");
        s.sounds.push_back(safeComponent(hasExtension ? name : name + ".wav"));
        // Set only when at least one alarm matched on this tick.
        s.showVisual = alarms_.visual == 1;
    }
    // A repeatCount of 0 or less still stops the timer after one tick. With repeatCount 3, the
    // timer stops on the third tick. count_ goes back to 0 so the next start counts afresh.
    if (++count_ >= std::max(1, alarms_.repeatCount)) {
        count_ = 0;
        s.stop = true;
    }
    return s;
}

}  // namespace qvl

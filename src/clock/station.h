// The station's start-up decisions and the periodic jobs of the clock
// window's timers, without any window: the window shows what these decide.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/security_file.h"
#include "store/alarms.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl {

enum class Role { Host, Workstation };

// "QVLBWS" (any case, any folder) is a workstation; every other name is the
// host/server.
Role roleFromProgramName(std::string_view argv0);

// One program per computer: a lock held in the computer folder for the life
// of the process (dropped with it, also when it dies).
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(InstanceLock&& o) noexcept;
    InstanceLock& operator=(InstanceLock&& o) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // Nothing when another copy of the program runs on this computer.
    static std::optional<InstanceLock> acquire(const ProgramFolder& folder);

private:
    int fd_ = -1;
};

// Which security settings file this station uses.
struct SecurityChoice {
    std::optional<SecurityRecord> record;
    std::string path;
    bool firstRun = false;           // host/server: no security file yet
    bool cannotStartHere = false;    // workstation before the host/server ever ran
};

inline constexpr const char* kCannotStartTitle = "Cannot Start on a Workstation";
inline constexpr const char* kCannotStartText =
    "You must run QVL on the host/server BEFORE attempting to run QVL on a workstation.";
inline constexpr const char* kAlreadyRunningTitle = "Program Already Running";
inline constexpr const char* kAlreadyRunningText = "Quorvel Basic is already running on this computer.";
inline constexpr const char* kRequiredInformationTitle = "Required Information";
extern const char* const kRequiredInformationText;

// The host/server uses "BFS.DAT", "UIHELP.HLP" or "SCREEN.BMP" (the last
// that exists). A workstation needs one of them to exist, then uses its own
// copy, made from the host/server's the first time: management access and
// the password questions off, clock synchronisation on.
SecurityChoice chooseSecurity(const ProgramFolder& folder, Role role);
bool hostSecurityExists(const ProgramFolder& folder);

// The "Start" and "Security" settings are stored scrambled: the character
// at position i of n moves by n + K - i.
std::string scrambleSetting(std::string_view plain);
std::string unscrambleSetting(std::string_view stored);
enum class SecurityLevel { None, Low, High };
// Reads the "Start" setting: three characters, the mode word, then "cl" or "st".
SecurityLevel securityLevelFromStart(std::string_view stored);
std::string startSettingFor(SecurityLevel level);

// Employee alerts waiting: records of "AlertMessages.txt" whose first field
// is not blank.
int countEmployeeAlerts(const ProgramFolder& folder);
std::string alertCaption(int count);  // "         (3) Employee Alerts"

// Sends an employee's alert to management: the alert list moves down one
// record (the 200th is dropped) and record 1 takes the mailbox name and the
// date, the time and the message. Returns the number of alerts now waiting,
// or nothing when the file could not be written.
std::optional<int> sendEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& message, const DateTime& now, const DateFormats& f);

// The version string embedded in a program file, or blank.
std::string programFileVersion(const std::string& path);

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

/*
 * Gathers a station's lower-level pieces: telling host from workstation by the program name,
 * holding one running instance per computer with an open-file-description lock, choosing and
 * reading the security settings file, scrambling the stored start setting that gives the security
 * level, keeping the fixed-record employee alert file, and two timers. Each MainTick::tick call
 * returns TickJobs for the caller to carry out and keeps only its counter, first-tick and morning
 * flags between calls. AlarmTimer::tick matches alarm times and counts its own calls up to the
 * repeat count.
 */
#include "clock/station.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

const char* const kRequiredInformationText =
    "To run Quorvel Basic you must intialize the following settings....\n\n"
    "Share the program folder on the host/server if workstations will access the software.       \n\n"
    "Select whether or not a computer will have access to Management Functions.\n\n"
    "Enter a Master Password. Management will use this password to access sensitive information.\n\n"
    "Select whether the Master Password is required to access Management Functions.\n\n"
    "Enter the name of the server on the network.\n\n"
    "Select whether the computer will synchronize its date and time to match the servers date and time.\n\n"
    "These settings can be applied to this computer or to any computer running Quorvel Basic on the network.";

namespace {
// Constant of the settings scrambler.
constexpr int kSettingConstant = 11;
// The host/server's settings may be under any of these names; chooseSecurity keeps the last one
// present in this order.
const char* const kHostSecurityNames[] = {names::Security, "UIHELP.HLP", "SCREEN.BMP"};
}  // namespace

// Strips the directory and a ".exe" of any case, then compares ignoring case: "/opt/q/qvlbws.EXE"
// gives Workstation, while "QVLBWS2" gives Host.
Role roleFromProgramName(std::string_view argv0) {
    const size_t slash = argv0.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1);
    if (base.size() > 4 && iequals(base.substr(base.size() - 4), ".exe")) base.remove_suffix(4);
    return iequals(base, "QVLBWS") ? Role::Workstation : Role::Host;
}

// ---- One program per computer ---------------------------------------------

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

// Moving hands over the descriptor and leaves the source at -1, so only one object closes it and
// ends the lock.
InstanceLock::InstanceLock(InstanceLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }

InstanceLock& InstanceLock::operator=(InstanceLock&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

// Opens or creates running.lck in this computer's folder and takes a non-blocking write lock on
// the whole file (zeroed start and length). The lock belongs to this open file description, so a
// second acquire fails even inside the same process; it ends when the descriptor closes, while the
// file stays.
std::optional<InstanceLock> InstanceLock::acquire(const ProgramFolder& folder) {
    folder.ensureComputerFolder();
    const std::string path = folder.computerFolder() + "/running.lck";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    InstanceLock lock;
    lock.fd_ = fd;
    return lock;
}

// ---- Security settings file ------------------------------------------------

bool hostSecurityExists(const ProgramFolder& folder) {
    return std::any_of(std::begin(kHostSecurityNames), std::end(kHostSecurityNames),
                       [&](const char* n) { return folder.exists(n); });
}

// Host: a first run when none of the host names exists, with path set for the file to be written.
// Workstation: a host file must exist; its own file is read, or on first start made from the
// host's copy and written.
SecurityChoice chooseSecurity(const ProgramFolder& folder, Role role) {
    SecurityChoice c;
    std::string hostPath;
    for (const char* n : kHostSecurityNames)
        if (folder.exists(n)) hostPath = folder.path(n);
    if (role == Role::Host) {
        c.firstRun = hostPath.empty();
        c.path = hostPath.empty() ? folder.path(names::Security) : hostPath;
        if (!hostPath.empty()) c.record = readSecurityFile(hostPath);
        return c;
    }
    if (hostPath.empty()) {
        c.cannotStartHere = true;
        return c;
    }
    c.path = workstationSecurityPath(folder);
    c.record = readSecurityFile(c.path);
    if (!c.record) {
        // The copy comes from names::Security even when hostPath was found under one of the other
        // names.
        auto host = readSecurityFile(folder.path(names::Security));
        if (!host) {
            c.cannotStartHere = true;
            return c;
        }
        // A new workstation starts without management access and without
        // password questions, and follows the host/server's clock.
        host->AllowManagement = 0;
        host->RequireMgmtPassword = 0;
        host->PasswordAtStart = 0;
        host->PasswordAtClose = 0;
        host->SyncTime = -1;
        writeWorkstationSecurity(folder, *host);
        c.record = host;
    }
    // ServerName is right-trimmed and ends in a backslash unless blank, e.g. "srv  " becomes
    // "srv\".
    if (c.record) {
        std::string server = trimRight(c.record->ServerName);
        if (!server.empty() && server.back() != '\\') server += '\\';
        c.record->ServerName = server;
    }
    return c;
}

// ---- Settings scrambler ----------------------------------------------------

std::string scrambleSetting(std::string_view plain) {
    std::string t = trimRight(plain);
    const int n = static_cast<int>(t.size());
    // Each byte of the right-trimmed text rises by its length plus 11 minus its 1-based position,
    // wrapping at 256: for "ab", 'a' rises by 12 and 'b' by 11.
    for (int i = 1; i <= n; ++i) {
        auto& ch = t[static_cast<size_t>(i - 1)];
        ch = static_cast<char>(static_cast<uint8_t>(static_cast<uint8_t>(ch) + n + kSettingConstant - i));
    }
    return t;
}

std::string unscrambleSetting(std::string_view stored) {
    std::string t = trimRight(stored);
    const int n = static_cast<int>(t.size());
    // Reverses scrambleSetting, which works only when stored trims to the same length the
    // scrambled text had.
    for (int i = 1; i <= n; ++i) {
        auto& ch = t[static_cast<size_t>(i - 1)];
        ch = static_cast<char>(static_cast<uint8_t>(static_cast<uint8_t>(ch) - n - kSettingConstant + i));
    }
    return t;
}

// The plain text is expected in the form startSettingFor builds: three leading and two trailing
// characters are dropped, so "qvllowsecurityst" leaves "lowsecurity". Fewer than five characters,
// or any other word, gives None.
SecurityLevel securityLevelFromStart(std::string_view stored) {
    const std::string plain = unscrambleSetting(stored);
    if (plain.size() < 5) return SecurityLevel::None;
    const std::string word = lower(plain.substr(3, plain.size() - 5));
    if (word == "lowsecurity") return SecurityLevel::Low;
    if (word == "highsecurity") return SecurityLevel::High;
    return SecurityLevel::None;
}

std::string startSettingFor(SecurityLevel level) {
    const char* word = level == SecurityLevel::Low ? "lowsecurity" : level == SecurityLevel::High ? "highsecurity" : "nosecurity";
    return scrambleSetting(std::string("qvl") + word + "st");
}

// ---- Alerts and versions -----------------------------------------------------

int countEmployeeAlerts(const ProgramFolder& folder) {
    const auto bytes = readWholeFile(folder.path(names::Alerts));
    if (!bytes) return 0;
    int count = 0;
    // The file holds up to 200 records of 147 bytes; a record counts when its first 35 bytes are
    // not blank, and a short record at the end is ignored.
    for (size_t n = 0; n < 200 && (n + 1) * 147 <= bytes->size(); ++n)
        if (!trim(bytes->substr(n * 147, 35)).empty()) ++count;
    return count;
}

std::optional<int> sendEmployeeAlert(const ProgramFolder& folder, const std::string& mailboxName,
                                     const std::string& message, const DateTime& now, const DateFormats& f) {
    constexpr size_t kRecord = 147;
    std::string file = readWholeFile(folder.path(names::Alerts)).value_or("");
    // The new alert goes first and the oldest drops off: the file is padded or cut to 200 records,
    // and the first 199 follow the new one. Date, time and at most 50 message characters fill the
    // field at offset 35; nullopt when the write fails, otherwise the new count.
    file.resize(200 * kRecord, ' ');
    std::string first(kRecord, ' ');
    putText(first, 0, 35, mailboxName);
    putText(first, 35, 80,
            formatDate(now.date, f.numeric) + "   " + formatDateTime(now, "hh:mm am/pm") + "   " + message.substr(0, 50));
    file = first + file.substr(0, 199 * kRecord);
    if (writeFileAtomic(folder.path(names::Alerts), file) != 0) return std::nullopt;
    return countEmployeeAlerts(folder);
}

std::string alertCaption(int count) { return "         (" + std::to_string(count) + ") Employee Alerts"; }

// Scans the whole file for the mark, taking the text after it up to a NUL byte or 32 bytes; blank
// when unreadable or unmarked.
std::string programFileVersion(const std::string& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes) return {};
    static const std::string mark = "QVL-VERSION:";
    const size_t at = bytes->find(mark);
    if (at == std::string::npos) return {};
    const size_t start = at + mark.size();
    const size_t end = bytes->find('\0', start);
    return bytes->substr(start, std::min<size_t>(end, start + 32) - start);
}

// ---- Main timer ------------------------------------------------------------------

MainTick::MainTick(const ProgramFolder& folder, const Clock& clock, Role role, Settings& settings,
                   EmployeeStore& employees, const AlarmTable& alarms)
    : folder_(folder), clock_(clock), role_(role), settings_(settings), employees_(employees), alarms_(alarms) {
    // Starting in the afternoon sets the flag false, so the first tick after midnight refills the
    // rack; starting in the morning waits for the next midnight.
    amFlag_ = clock_.now().hour() < 12;
}

TickJobs MainTick::tick(bool shiftNotificationsOn, bool alarmTimerIdle) {
    TickJobs jobs;
    const DateTime now = clock_.now();
    jobs.firstTick = first_;

    // Alarms start in the first seconds of a minute on an alarm weekday.
    const bool anyOn = std::any_of(alarms_.alarms.begin(), alarms_.alarms.end(), [](const Alarm& a) { return a.on == 1; });
    // weekday() is taken as counting from 1 and weekdays from 0; the start needs an idle alarm
    // timer and at least one alarm switched on.
    if (now.second() < 7 && alarmTimerIdle && anyOn && alarms_.weekdays[static_cast<size_t>(now.date.weekday() - 1)] == 1)
        jobs.startAlarm = true;

    // Midnight: the rack is filled anew for the new day.
    const bool am = now.hour() < 12;
    // E.g. a tick at 23:59 leaves the flag false and one at 00:00 sets it with refillRack; the
    // afternoon branch only clears it again for the next midnight.
    if (am && !amFlag_) {
        amFlag_ = true;
        jobs.refillRack = true;
    } else if (!am && amFlag_) {
        amFlag_ = false;
    }

    if (role_ == Role::Workstation) {
        // Workstations reread the host's 24-hour flag on every tick and report a change once.
        const bool flag = twentyFourHourFlag(folder_);
        if (flag != settings_.twentyFourHour) {
            settings_.twentyFourHour = flag;
            jobs.twentyFourHourChanged = true;
        }
    }

    // The notification check reads counter_ before any reset below.
    if (shiftNotificationsOn && (counter_ == 5 || counter_ == 10 || counter_ == 15 || counter_ == 20))
        jobs.timeToNotify = true;

    employees_.MakeDailyCopies(now.date);

    const int before = counter_;
    // Alerts are counted on the first tick and whenever counter_ has reached 9; the reset to 0 and
    // the increment below start the next tick at 1, so afterwards they are counted every ninth
    // tick.
    if (counter_ >= 9 || first_) {
        alertCount_ = countEmployeeAlerts(folder_);
        jobs.alertsCounted = true;
        if (counter_ >= 9) counter_ = 0;
    }
    // The host writes broadcast files by before, the counter as this tick began.
    if (role_ == Role::Host && (before == 0 || before == 6 || before == 9 || before == 12))
        writeBroadcastFiles(folder_, settings_, now);
    ++counter_;
    first_ = false;
    return jobs;
}

// An alarm matches when its trimmed time equals now formatted as "hh:mm ampm", ignoring case;
// every match adds its sound and shows the visual when visual is 1. The step stops after max(1,
// repeatCount) calls, so 0 or a negative count stops on the first, and counting restarts at 0.
AlarmTimer::Step AlarmTimer::tick(const DateTime& now) {
    Step s;
    const std::string time = lower(formatDateTime(now, "hh:mm ampm"));
    for (const Alarm& a : alarms_.alarms) {
        if (a.on != 1 || !iequals(trim(a.time), time)) continue;
        s.sounds.push_back(a.sound);
        s.showVisual = alarms_.visual == 1;
    }
    if (++count_ >= std::max(1, alarms_.repeatCount)) {
        count_ = 0;
        s.stop = true;
    }
    return s;
}

}  // namespace qvl

#include "clock/notify_schedule.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "messages/mail_password.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr size_t kLineOffset = 31;
constexpr size_t kLineWidth = 255;

// Stations adding to the list and the station taking sent lines off it
// take turns through a lock on a companion file in "SNF", held only while
// the list file is read or written (never while a message is sent).
class ListLock {
public:
    explicit ListLock(const ProgramFolder& folder) {
        folder.createFolder(names::ShiftNotifications);
        const std::string path = folder.path(std::string(names::ShiftNotifications) + "/NotifyList.lock");
        // Without the lock the list is still used, only without taking turns.
        lock_ = FileLock::acquire(path, O_RDWR | O_CREAT, FileLock::Wait::Yes);
    }

private:
    std::optional<FileLock> lock_;  // dropped with this object
};

std::string listPath(const ProgramFolder& folder) { return folder.path(names::NotifyList); }

std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    for (size_t at = 0; at + kNotifyListRecordLength <= bytes.size(); at += kNotifyListRecordLength) {
        std::string line = getText(bytes.substr(at, kNotifyListRecordLength), kLineOffset, kLineWidth);
        if (!trim(line).empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::string record(std::string_view line) {
    std::string r(kNotifyListRecordLength, '\0');
    putText(r, 0, 25, "");
    putText(r, kLineOffset, kLineWidth, line);
    return r;
}

int writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : EIO;
        done += static_cast<size_t>(w);
    }
    return 0;
}

std::string scheduleBasis(const NotificationSettings& s) {
    return s.NotifyInterval + "|" + s.FromHour + s.FromAmPm + "|" + s.ToHour + s.ToAmPm;
}

}  // namespace

int appendNotifyLines(const ProgramFolder& folder, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        if (!trim(line).empty()) bytes += record(line);
    ListLock lock(folder);
    if (bytes.empty()) return 0;
    const std::string path = listPath(folder);
    ResetFileAttributes(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int err = writeAll(fd, bytes);
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

std::vector<std::string> readNotifyLines(const ProgramFolder& folder) {
    ListLock lock(folder);
    const auto bytes = readWholeFile(listPath(folder), kMaxGrowingFileBytes);
    return bytes ? linesOf(*bytes) : std::vector<std::string>{};
}

int notifyIntervalMinutes(std::string_view text) {
    const int count = static_cast<int>(val(text.substr(0, 2)));
    if (icontains(text, "Minutes")) return count;
    if (icontains(text, "Hours")) return count * 60;
    return 0;
}

std::optional<int> notifyHourMinutes(std::string_view hour, std::string_view ampm) {
    const auto h = parseInt(trim(hour));
    if (!h || *h < 1 || *h > 12) return std::nullopt;
    const std::string half = lower(trim(ampm));
    if (half != "am" && half != "pm") return std::nullopt;
    return static_cast<int>(*h % 12 + (half == "pm" ? 12 : 0)) * 60;
}

std::vector<DateTime> buildNotifySchedule(const NotificationSettings& s, const DateTime& now) {
    const bool blankFrom = trim(s.FromHour).empty(), blankTo = trim(s.ToHour).empty();
    const auto start = blankFrom ? std::optional<int>(8 * 60) : notifyHourMinutes(s.FromHour, s.FromAmPm);
    const auto end = blankTo ? std::optional<int>(17 * 60) : notifyHourMinutes(s.ToHour, s.ToAmPm);
    std::vector<DateTime> times;
    if (!start || !end) return times;
    const auto at = [&](int minutes) { return DateTime::make(now.date, 0, minutes); };
    if (at(*start) >= now) times.push_back(at(*start));
    if (const int step = notifyIntervalMinutes(s.NotifyInterval); step > 0)
        for (int t = *start + step; t < *end; t += step)
            if (at(t) >= now) times.push_back(at(t));
    times.push_back(at(*end));
    return times;
}

bool isSendingStation(const NotificationSettings& s, Role role, std::string_view computer) {
    return sendsNotifications(s, role, computer);
}

NotifyRun takeDueNotification(const ProgramFolder& folder, const NotificationSettings& settings,
                              NotifySchedule& schedule, const DateTime& now, Role role) {
    NotifyRun run;
    if (!settings.enabled() || !settings.sendsOn(now.date.weekday())) return run;

    // Built once a day: the end time is always scheduled, so building again
    // whenever the schedule runs empty would send after the end on every
    // tick for the rest of the day.
    const std::string basis = scheduleBasis(settings);
    if (schedule.day != now.date || schedule.basis != basis) {
        schedule.times = buildNotifySchedule(settings, now);
        schedule.day = now.date;
        schedule.basis = basis;
    }
    if (schedule.times.empty() || schedule.times.front() > now) return run;
    schedule.times.erase(schedule.times.begin());
    run.due = true;
    run.sendingStation = isSendingStation(settings, role, folder.computer());
    return run;
}

NotifyRun sendNotifyList(const ProgramFolder& folder, const NotificationSender& send) {
    NotifyRun run;
    run.due = run.sendingStation = true;
    std::string taken;
    {
        ListLock lock(folder);
        taken = readWholeFile(listPath(folder), kMaxGrowingFileBytes).value_or(std::string());
    }
    run.lines = linesOf(taken);
    run.sent = send && send(run.lines);
    // A list that did not go out stays, to go with the next notification.
    if (!run.sent || taken.empty()) return run;

    // Take off what was sent. Lines added meanwhile stay; when the list was
    // replaced meanwhile (erased on the settings screen), it is left alone.
    ListLock lock(folder);
    const std::string path = listPath(folder);
    const std::string current = readWholeFile(path, kMaxGrowingFileBytes).value_or(std::string());
    if (current.compare(0, taken.size(), taken) != 0) return run;
    const std::string rest = current.substr(taken.size());
    ResetFileAttributes(path);
    run.consumed = rest.empty() ? removeFile(path) == 0 : writeFileAtomic(path, rest) == 0;
    return run;
}

NotifyRun TimeToNotify(const ProgramFolder& folder, const NotificationSettings& settings, NotifySchedule& schedule,
                       const DateTime& now, Role role, const NotificationSender& send) {
    const NotifyRun due = takeDueNotification(folder, settings, schedule, now, role);
    if (!due.due || !due.sendingStation) return due;
    return sendNotifyList(folder, send);
}

}  // namespace qvl

#include "clock/auto_out.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "clock/rack.h"
#include "store/card.h"
#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

namespace {

int leadingDigit(int32_t stamp) {
    if (stamp <= 0) return 0;
    while (stamp >= 10) stamp /= 10;
    return stamp;
}

}  // namespace

int32_t punchStamp(bool in, const DateTime& t) {
    return (in ? 9 : 8) * 100000000 + t.hour() * 1000000 + t.minute() * 10000 + t.date.month * 100 + t.date.day;
}

void stampPunch(AutoClockRecord& r, bool in, const DateTime& now, int slot, const std::string& cardPath) {
    const int32_t stamp = punchStamp(in, now);
    if (!in) {
        r.LaterStamp = stamp;
        return;
    }
    const bool today = leadingDigit(r.InStamp) == 9 && r.InStamp % 10000 == now.date.month * 100 + now.date.day;
    if (!today) {
        r.InStamp = stamp;
        r.LaterStamp = 0;
        r.InSlot = static_cast<int16_t>(slot);
        r.CardPath = stampCardPath(cardPath);
    } else {
        r.LaterStamp = stamp;
        r.InSlot = static_cast<int16_t>(slot);
    }
}

std::optional<DateTime> stampMoment(int32_t stamp, const DateTime& now) {
    if (stamp < 100000000 || stamp > 999999999) return std::nullopt;
    const int rest = stamp % 100000000;  // hhmmMMDD
    const int h = rest / 1000000, m = rest / 10000 % 100, month = rest / 100 % 100, day = rest % 100;
    if (h > 23 || m > 59) return std::nullopt;
    for (int year : {now.date.year, now.date.year - 1}) {
        if (!Date::valid(year, month, day)) continue;
        const DateTime t = DateTime::make(Date{year, month, day}, h, m);
        if (t <= now) return t;
    }
    return std::nullopt;
}

std::optional<int> autoClockOutMinutes(std::string_view hoursText) {
    const std::string t = trim(hoursText);
    if (t.empty()) return std::nullopt;
    bool dot = false, digit = false;
    for (char c : t) {
        if (c == '.' && !dot) {
            dot = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    const double hours = std::strtod(t.c_str(), nullptr);
    if (hours <= 0) return std::nullopt;
    return static_cast<int>(std::lround(hours * 60.0));
}

namespace {

// Whether the stamps already know an IN at `in` today.
bool stampsKnow(const AutoClockRecord& r, const DateTime& in, const DateTime& now) {
    const int32_t last = r.LaterStamp != 0 ? r.LaterStamp : r.InStamp;
    const auto moment = stampMoment(last, now);
    if (!moment || moment->date != now.date) return false;
    return leadingDigit(last) == 9 || *moment >= in;
}

// The IN of today the card ends with, when the stamps do not know it and
// the employee is clocked out automatically.
std::optional<std::pair<DateTime, int>> unstampedIn(const EmployeeRecord& emp, const Card& card,
                                                    const AutoClockRecord& stamps, const DateTime& now,
                                                    const Settings& settings) {
    if (!emp.inUse() || !autoClockOutMinutes(emp.AutoClockOutHours)) return std::nullopt;
    const StatusOnCard status = EmployeeStatus(card, now.date, settings.dates);
    if (status.status != PunchStatus::In || status.cardSlot < 0) return std::nullopt;
    const DateTime in = DateTime::make(now.date, status.seconds / 3600, status.seconds / 60 % 60);
    if (in > now || stampsKnow(stamps, in, now)) return std::nullopt;
    return std::pair{in, status.cardSlot};
}

}  // namespace

bool clockInStampMissing(const EmployeeRecord& emp, const Card& card, const AutoClockRecord& stamps,
                         const DateTime& now, const Settings& settings) {
    return unstampedIn(emp, card, stamps, now, settings).has_value();
}

std::vector<int> reconcileClockInStamps(const ProgramFolder& folder, const EmployeeStore& employees,
                                        const DateTime& now, const Settings& settings) {
    std::vector<int> restored;
    const AutoClockTable table = readAutoClockTable(folder);
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& emp = employees.slots[static_cast<size_t>(n)];
        if (!emp.inUse() || !autoClockOutMinutes(emp.AutoClockOutHours)) continue;
        const auto current = findCurrentCard(folder.path(cardFolderName(emp)), now.date, settings.dates);
        if (!current) continue;
        const auto missing = unstampedIn(emp, current->card, table[static_cast<size_t>(n)], now, settings);
        if (!missing) continue;
        // A station that holds the card writes its own stamps.
        const CardChangeLock lock(current->path);
        if (!lock.held()) continue;
        AutoClockRecord fresh = readAutoClockTable(folder)[static_cast<size_t>(n)];
        if (stampsKnow(fresh, missing->first, now)) continue;
        stampPunch(fresh, true, missing->first, missing->second, current->path);
        // Not written now: the next run tries again.
        if (writeAutoClockRecord(folder, n, fresh) == 0) restored.push_back(n);
    }
    return restored;
}

std::vector<AutoOutDone> Auto_Out(const ProgramFolder& folder, EmployeeStore& employees, const DateTime& now,
                                  const Settings& settings) {
    std::vector<AutoOutDone> done;
    (void)reconcileClockInStamps(folder, employees, now, settings);  // the slots restored are only for tests
    const AutoClockTable table = readAutoClockTable(folder);
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const AutoClockRecord& seen = table[static_cast<size_t>(n)];
        EmployeeRecord& emp = employees.slots[static_cast<size_t>(n)];
        if (!emp.inUse() || seen.InStamp <= 0) continue;
        const auto limit = autoClockOutMinutes(emp.AutoClockOutHours);
        if (!limit) continue;
        if (seen.LaterStamp != 0 && leadingDigit(seen.LaterStamp) != 9) continue;  // clocked out already
        const auto in = stampMoment(seen.InStamp, now);
        if (!in) continue;
        // Elapsed hours with two decimals against the limit with two decimals.
        const int64_t elapsed = (now.stamp() - in->stamp()) / 60;
        if (std::lround(elapsed * 100.0 / 60.0) < std::lround(*limit * 100.0 / 60.0)) continue;

        // The OUT goes onto the card first; a card that cannot be found,
        // read or written keeps the stamp and the status for a later run.
        const std::optional<std::string> found = stampedCard(folder, seen);
        if (!found || !fileExists(*found)) continue;
        const std::string& cardPath = *found;
        const auto lock = CardLock::acquire(cardPath);
        if (!lock) continue;  // open on a station: try again at the next run
        // Another station may have done it while we waited for the lock.
        const AutoClockTable fresh = readAutoClockTable(folder);
        const AutoClockRecord& now_ = fresh[static_cast<size_t>(n)];
        if (now_.InStamp != seen.InStamp || now_.LaterStamp != seen.LaterStamp) continue;

        const int slot = seen.InSlot + 1;
        if (seen.InSlot < 0 || slot >= kCardTimeSlots) continue;
        CardReadResult read = readCard(cardPath);
        if (!read.card) continue;
        const DateTime out = in->addSeconds(static_cast<int64_t>(*limit) * 60);
        const std::string outTime = lower(formatDateTime(out, "hh:mm ampm"));
        CardRecord& rec = read.card->header();
        const std::string entryDate = rec.EntryDates[static_cast<size_t>(seen.InSlot)];
        rec.Entries[static_cast<size_t>(slot)] = "ac" + outTime;
        rec.EntryDates[static_cast<size_t>(slot)] = entryDate;
        if (writeCard(cardPath, *read.card) != 0) continue;
        // A stamp that stays behind is found again at the next run, under the
        // card's lock, and writes the same OUT into the same slot.
        (void)writeAutoClockRecord(folder, n, AutoClockRecord{});

        // The employee's status: an OUT at that time. The status is the
        // rack's picture of the card, which holds the OUT; the employee's
        // next punch writes it again.
        (void)employees.SaveEmployeeStatus(n, "OUT", lower(formatDateTime(out, settings.timeDisplayFormat())),
                                           entryDate.empty() ? formatDate(out.date, settings.dates.card) : entryDate,
                                           emp.StatusText);

        AutoOutDone d;
        d.slot = n;
        d.out = out;
        d.cardPath = cardPath;
        d.notifyLine = trim(emp.LastName) + " , " + trim(emp.FirstName) + " " + trim(emp.MiddleInitial) + " " +
                       trim(emp.EmployeeNumber) + " " + formatDate(out.date, "mm/dd") + " " +
                       formatDateTime(out, "h:mmampm") + " OUT Auto-Clock Out ";
        done.push_back(std::move(d));
    }
    return done;
}

}  // namespace qvl

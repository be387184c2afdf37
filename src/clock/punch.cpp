/*
 * Works out where a punch lands on a card record and writes it in memory. A day's twelve slots are
 * visited through daySlot positions 0..11, with even positions for IN and odd for OUT. chooseSlot,
 * carryCandidate and sequenceWarningDue all walk those positions for one day, todayColumn picks
 * the day, and clockInWindowRefusal checks the employee's allowed hours. PrintTimeOnCard then
 * fills the slot and its date, stamps the clock-in record, queues the notification line and
 * returns the new status text.
 */
#include "clock/punch.h"

#include "store/format.h"
#include "store/text.h"
#include "timecalc/entry.h"

namespace qvl {

namespace punch_text {
const char* const Carry =
    "Do you want carry this time over to yesterday's shift ?\n\n"
    "Selecting YES...\n"
    "The time entered will be included as part of yesterday's shift and the hours worked will be credited to "
    "yesterday's total.\n\n"
    "Carry-Over times are noted with the letter 'C'. Example c10:12 am\n\n\n"
    "Selecting NO... \n"
    "The time will be entered as the start of a NEW SHIFT and no further times can be carried over to "
    "yesterday.\n\n"
    "NOTE : Once a new shift begins, this message box is by-passed for the remainder of the day.\n\n\n"
    "FYI : You can toggle this function on/off by clicking on the IN , OUT or BREAK icon with the right mouse "
    "button.";

std::string sequenceTitle(bool inSlot) { return std::string(inSlot ? "IN" : "OUT") + " ERROR"; }

std::string sequenceText(bool inSlot) {
    const std::string k = inSlot ? "IN" : "OUT", o = inSlot ? "OUT" : "IN";
    return "You are attempting to CLOCK-" + k + " while no corrseponding time is shown in the previous " + o +
           " time slot.\n\nIf you proceed with this action an error may occur while calculating your hours.\n\n"
           "Do still want to CLOCK-" + k + " ?";
}
}  // namespace punch_text

namespace {

// A slot counts as used when either its time text or its date text is non-blank.
bool filled(const CardRecord& rec, int slot) {
    return !trim(rec.Entries[static_cast<size_t>(slot)]).empty() || !trim(rec.EntryDates[static_cast<size_t>(slot)]).empty();
}

// Inverse of daySlot by search. Day 2, position 5 maps to slot 28 + 8 + 1 = 37, so positionOf(2,
// 37) is 5. A slot of another day gives -1.
int positionOf(int day, int slot) {
    for (int p = 0; p < 12; ++p)
        if (daySlot(day, p) == slot) return p;
    return -1;
}

}  // namespace

// Day d's date is kept at DayDates[d + 1]. An exact text match wins; otherwise the first day whose
// parsed date falls on today's weekday is used.
int todayColumn(const Card& card, const Date& today, const DateFormats& f) {
    const std::string text = formatDate(today, f.card);
    for (int d = 0; d < card.dayCount(); ++d)
        if (trim(card.header().DayDates[static_cast<size_t>(d + 1)]) == text) return d;
    for (int d = 0; d < card.dayCount(); ++d) {
        const auto date = parseDate(trim(card.header().DayDates[static_cast<size_t>(d + 1)]), f.card);
        if (date && date->weekday() == today.weekday()) return d;
    }
    return -1;
}

int chooseSlot(const CardRecord& rec, int day, PunchKind kind) {
    if (day < 0 || day > 6) return -1;
    // IN owns even positions and OUT owns odd ones.
    const int own = kind == PunchKind::In ? 0 : 1;
    int start = 0;
    // `start` ends one past the last filled position of the other kind. With positions 0, 1 and 2
    // filled, an OUT gets start 3 and takes position 3, and an IN gets start 2 and takes position
    // 4.
    for (int p = 0; p < 12; ++p)
        if (p % 2 != own && filled(rec, daySlot(day, p))) start = p + 1;
    for (int p = start; p < 12; ++p)
        if (p % 2 == own && !filled(rec, daySlot(day, p))) return daySlot(day, p);
    return -1;
}

bool carryCandidate(const CardRecord& rec, int day, int slot, bool yesterdayHasEntries) {
    const int pos = positionOf(day, slot);
    if (pos < 0) return false;
    // When the previous position holds something, only whether that entry is marked carried
    // decides.
    if (pos > 0 && filled(rec, daySlot(day, pos - 1)))
        return entryIsCarried(rec.Entries[static_cast<size_t>(daySlot(day, pos - 1))]);
    const bool out = pos % 2 == 1;
    // Previous position empty, or none: due only when yesterday has entries and this is an OUT or
    // position 0. An IN at position 2 after an empty position 1 is never a candidate.
    return yesterdayHasEntries && (out || pos == 0);
}

bool sequenceWarningDue(const CardRecord& rec, int day, int slot) {
    const int pos = positionOf(day, slot);
    if (pos <= 0) return false;
    // An entry without ':' counts as no time, so a date-only slot still warns; position 0 never
    // warns.
    return rec.Entries[static_cast<size_t>(daySlot(day, pos - 1))].find(':') == std::string::npos;
}

std::optional<Notice> clockInWindowRefusal(const EmployeeRecord& r, const DateTime& now) {
    // Applies only with "9" and both bounds negative; the negated values are hhmm times.
    if (trim(r.AccessLimited) != "9" || r.AccessStart >= 0 || r.AccessEnd >= 0) return std::nullopt;
    const int start = -r.AccessStart, end = -r.AccessEnd;
    const int hhmm = now.hour() * 100 + now.minute();
    // Inclusive bounds: AccessStart -800 and AccessEnd -1730 allow 08:00 to 17:30, so 17:31 (1731)
    // is refused.
    if (hhmm >= start && hhmm <= end) return std::nullopt;
    const auto medium = [](int v) {
        // The fixed date only carries the time into the formatter; the hour wraps at 24 and the
        // minutes at 60.
        return formatDateTime(DateTime::make(Date{2000, 1, 1}, (v / 100) % 24, v % 100 % 60), "Medium Time");
    };
    return Notice{"You are not allowed to clock in or out at this time.     \n\n Valid times are .....  " +
                      medium(start) + " to " + medium(end),
                  punch_text::AccessTitle, Icon::Exclamation};
}

std::string notifyLine(const EmployeeRecord& r, const Punch& p, const DateTime& time, const std::string& project) {
    // A break IN reads OFF BREAK and a break OUT reads ON BREAK.
    const char* what = p.kind == PunchKind::In ? (p.breakPunch ? "~  OFF BREAK   " : "~  IN   ")
                                               : (p.breakPunch ? "~  ON BREAK   " : "~  OUT   ");
    const std::string name = trim(r.LastName) + " , " + trim(r.FirstName) + " " + trim(r.MiddleInitial);
    // The whole line is cut to 200 characters.
    return (name + " " + trim(r.EmployeeNumber) + "   " + formatDate(time.date, "mm/dd") + " " +
            formatDateTime(time, "h:mm:ss AM/PM") + what + trim(project))
        .substr(0, 200);
}

PunchStatusText PrintTimeOnCard(CardRecord& rec, const std::string& cardPath, AutoClockRecord& stamps,
                                NotifyQueue& queue, const EmployeeRecord& employee, int cardSlot, const Punch& p,
                                const DateTime& time, const DateTime& now, const Settings& settings) {
    rec.Entries[static_cast<size_t>(cardSlot)] =
        formatPunch(time, p.carried, p.breakPunch, EditMark::None, settings.timeDisplayFormat());
    rec.EntryDates[static_cast<size_t>(cardSlot)] = formatDate(time.date, settings.dates.card);
    const std::string project = trim(rec.ProjectName);
    stampPunch(stamps, p.kind == PunchKind::In, now, cardSlot, cardPath);
    // Only the first empty entry takes the line; when all 12 are occupied, the line is not queued.
    for (std::string& q : queue) {
        if (!q.empty()) continue;
        q = notifyLine(employee, p, time, project);
        break;
    }
    // The time is lower-cased, as statusBehindCard also produces it.
    return PunchStatusText{p.kind == PunchKind::In ? "IN" : "OUT", lower(formatDateTime(time, settings.timeDisplayFormat())),
                           formatDate(time.date, settings.dates.card), project};
}

}  // namespace qvl

/*
 * Holds the date picker's logic apart from any widget: captions for each mode, which modes pair as
 * start and end, the month grid, and stepping between months within years 1 to 9999.
 * CalendarSession holds the mode, the dates being edited, today and the month shown. pick() only
 * moves the highlight within that month, while insert() turns the highlighted cell into a date and
 * writes it into the dates for the mode. Paired dates are kept in order, and an archive date later
 * than latestArchiveDate(today) is refused with a message.
 */
#include "cards/calendar.h"

#include <algorithm>

#include "cards/card_archive.h"
#include "store/format.h"

namespace qvl {

namespace calendar_text {
// insert() returns this as its refusal when an archive date later than latestArchiveDate(today) is
// picked.
const char* const ArchiveTooRecent =
    "Please select a new date.\n\nYou cannot archive cards that are less than 60 days old.     ";
}  // namespace calendar_text

namespace {

// The years a calendar can show: the four digits of its heading.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// Modes whose date is the end of a start/end pair (or the transfer's "to").
bool editsEnd(CalendarMode mode) {
    switch (mode) {
        case CalendarMode::ManagerEnd:
        case CalendarMode::TimeSheetEnd:
        case CalendarMode::AccrualEnd:
        case CalendarMode::TransferTo:
            return true;
        default:
            return false;
    }
}

}  // namespace

const char* calendarCaption(CalendarMode mode) {
    switch (mode) {
        case CalendarMode::ManagerStart: return "Start Date";
        case CalendarMode::ManagerEnd: return "End Date";
        case CalendarMode::CardCreationStart: return "Week Starts On ?";
        case CalendarMode::TimeSheetStart: return "Start Date";
        case CalendarMode::TimeSheetEnd: return "Select End Date";
        case CalendarMode::AccrualStart: return "Start Date";
        case CalendarMode::AccrualEnd: return "Select End Date";
        case CalendarMode::ArchiveDate: return "Select Archive Date";
        case CalendarMode::TransferFrom: return "Start Date";
        case CalendarMode::TransferTo: return "End Date";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// CardCreationStart, ArchiveDate, TransferFrom and TransferTo map to themselves, so they are not
// paired.
bool pairedMode(CalendarMode mode) { return partnerMode(mode) != mode; }

CalendarMode partnerMode(CalendarMode mode) {
    switch (mode) {
        case CalendarMode::ManagerStart: return CalendarMode::ManagerEnd;
        case CalendarMode::ManagerEnd: return CalendarMode::ManagerStart;
        case CalendarMode::TimeSheetStart: return CalendarMode::TimeSheetEnd;
        case CalendarMode::TimeSheetEnd: return CalendarMode::TimeSheetStart;
        case CalendarMode::AccrualStart: return CalendarMode::AccrualEnd;
        case CalendarMode::AccrualEnd: return CalendarMode::AccrualStart;
        default: return mode;
    }
}

bool closesAfterInsert(CalendarMode mode) { return mode == CalendarMode::CardCreationStart; }

CalendarMonth calendarMonth(int year, int month, int day) {
    CalendarMonth m;
    // Out-of-range years and months are clamped rather than rejected.
    m.year = std::clamp(year, kFirstYear, kLastYear);
    m.month = std::clamp(month, 1, 12);
    m.heading = std::string(monthName(m.month)) + "  " + std::to_string(m.year);
    const int days = daysInMonth(m.year, m.month);
    // Day d goes in cell first + d - 1. If the 1st is a Wednesday, weekday() gives 4, so first is
    // 3 and the 10th lands in cell 12.
    const int first = Date{m.year, m.month, 1}.weekday() - 1;  // column of the 1st, Sunday = 0
    for (int d = 1; d <= days; ++d) m.cells[static_cast<size_t>(first + d - 1)] = d;
    // The mode's day, or the month's last day when the month is shorter.
    m.highlighted = first + std::clamp(day, 1, days) - 1;
    return m;
}

CalendarMonth stepMonth(const CalendarMonth& shown, int delta, int day) {
    // Months are counted as year*12 + month-1. From January 2024, a step of -1 gives 24287, which
    // is year 2023 (24287/12) and month 11+1, so December 2023. The count is clamped to January of
    // year 1 through December 9999.
    const long index = static_cast<long>(shown.year) * 12 + (shown.month - 1) + delta;
    const long lo = static_cast<long>(kFirstYear) * 12;
    const long hi = static_cast<long>(kLastYear) * 12 + 11;
    const long at = std::clamp(index, lo, hi);
    return calendarMonth(static_cast<int>(at / 12), static_cast<int>(at % 12) + 1, day);
}

CalendarSession::CalendarSession(CalendarMode mode, CalendarDates dates, const Date& today)
    : mode_(mode), dates_(dates), today_(today) {
    showEdited();
}

Date CalendarSession::editedDate() const {
    const auto& d = editsEnd(mode_) ? dates_.end : dates_.start;
    // A missing date opens the calendar at today.
    return d.value_or(today_);
}

void CalendarSession::showEdited() {
    const Date d = editedDate();
    shown_ = calendarMonth(d.year, d.month, d.day);
}

void CalendarSession::step(int delta) { shown_ = stepMonth(shown_, delta, editedDate().day); }

void CalendarSession::pick(int cell) {
    // Indexes out of range and empty cells are ignored, so the highlight stays where it was.
    if (cell < 0 || cell >= static_cast<int>(shown_.cells.size())) return;
    if (shown_.cells[static_cast<size_t>(cell)] == 0) return;  // an empty cell is disabled
    shown_.highlighted = cell;
}

void CalendarSession::switchToPartner() {
    if (!pairedMode(mode_)) return;
    mode_ = partnerMode(mode_);
    // The shown month jumps to the partner's date.
    showEdited();
}

CalendarInsert CalendarSession::insert() {
    CalendarInsert r;
    // A negative highlight means no day is chosen, and insert() then returns with changed false.
    if (shown_.highlighted < 0) return r;  // "Insert" is disabled without a highlighted day
    const int day = shown_.cells[static_cast<size_t>(shown_.highlighted)];
    if (day == 0) return r;
    const Date picked{shown_.year, shown_.month, day};
    // The text has the form "March 5, 2025".
    r.pickedText = std::string(monthName(picked.month)) + " " + std::to_string(day) + ", " +
                   std::to_string(picked.year);

    switch (mode_) {
        case CalendarMode::ArchiveDate:
            // A refusal leaves the dates as they were, with changed false.
            if (picked > latestArchiveDate(today_)) {
                r.refusal = calendar_text::ArchiveTooRecent;
                return r;
            }
            dates_.start = picked;
            break;
        case CalendarMode::CardCreationStart:
        case CalendarMode::TransferFrom:
            dates_.start = picked;
            break;
        case CalendarMode::TransferTo:
            dates_.end = picked;
            break;
        case CalendarMode::ManagerStart:
        case CalendarMode::TimeSheetStart:
        case CalendarMode::AccrualStart:
            // The end follows a start moved past it.
            dates_.start = picked;
            // Example: picking a start of Feb 1 while the end is Jan 20 moves the end to Feb 1 as
            // well.
            if (dates_.end && *dates_.end < picked) dates_.end = picked;
            break;
        case CalendarMode::ManagerEnd:
        case CalendarMode::TimeSheetEnd:
        case CalendarMode::AccrualEnd:
            // The start follows an end moved before it.
            dates_.end = picked;
            if (dates_.start && picked < *dates_.start) dates_.start = picked;
            break;
    }
    // changed is set only when a date was actually stored.
    r.changed = true;
    return r;
}

}  // namespace qvl

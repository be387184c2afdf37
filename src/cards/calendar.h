// The program's month calendar: which date it edits (its mode), the month
// grid it shows, and what "Insert" does with the picked day.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "store/datetime.h"

namespace qvl {

enum class CalendarMode {
    ManagerStart,
    ManagerEnd,
    CardCreationStart,
    TimeSheetStart,
    TimeSheetEnd,
    AccrualStart,
    AccrualEnd,
    ArchiveDate,
    TransferFrom,
    TransferTo,
};

const char* calendarCaption(CalendarMode mode);  // "Week Starts On ?", "Start Date", ...
// Start/end modes whose two switches change to the partner.
bool pairedMode(CalendarMode mode);
CalendarMode partnerMode(CalendarMode mode);  // the mode itself when not paired
bool closesAfterInsert(CalendarMode mode);    // only the card creation start

// One month as the calendar shows it.
struct CalendarMonth {
    int year = 2000;
    int month = 1;
    std::string heading;                  // "December  2026"
    std::array<int, 42> cells{};          // day numbers, 0 for an empty cell; Sunday first
    int highlighted = -1;                 // cell of the chosen day (the month's last day when it has none)
};
CalendarMonth calendarMonth(int year, int month, int day);
// The month `delta` months away (the day plays no role).
CalendarMonth stepMonth(const CalendarMonth& shown, int delta, int day);

// The dates a calendar edits for its opener: one date, or a start and end
// pair. A date the opener has not set opens the calendar at today.
struct CalendarDates {
    std::optional<Date> start;
    std::optional<Date> end;
};

// What "Insert" decided.
struct CalendarInsert {
    bool changed = false;
    std::string pickedText;       // "December 12, 2026"
    std::optional<std::string> refusal;  // the archive date's "Invalid Archival Date" text
};

class CalendarSession {
public:
    CalendarSession(CalendarMode mode, CalendarDates dates, const Date& today);

    CalendarMode mode() const { return mode_; }
    const CalendarDates& dates() const { return dates_; }
    const CalendarMonth& shown() const { return shown_; }
    // The date the mode edits (today when the opener has none).
    Date editedDate() const;

    void step(int delta);
    void pick(int cell);
    // The switch of a paired mode: its partner, re-initialised.
    void switchToPartner();
    // "Insert": the picked day becomes the mode's date; in a start/end pair
    // the partner follows when the two would cross.
    CalendarInsert insert();

private:
    void showEdited();

    CalendarMode mode_;
    CalendarDates dates_;
    Date today_;
    CalendarMonth shown_;
};

namespace calendar_text {
inline constexpr const char* Insert = "Insert";
inline constexpr const char* Close = "Close";
inline constexpr const char* StartSwitch = "     Start Date";
inline constexpr const char* EndSwitch = "     End Date";
inline constexpr const char* ArchiveTitle = " Invalid Archival Date";
extern const char* const ArchiveTooRecent;
}  // namespace calendar_text

}  // namespace qvl

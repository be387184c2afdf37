// What the "Time Sheet" window holds and decides: the employee group and
// employee, the project, the two dates (kept for the program's run), the
// weekly basis day and override with their refusal, the sheet kind and the
// options; Create runs the sheet and keeps its listing, which is shown
// full or condensed and searched by "Show Me . . . .". The window only
// draws this and hands clicks back.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cards/calendar.h"
#include "reports/timesheet.h"
#include "reports/timesheet_listing.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/print_document.h"
#include "store/prompter.h"

namespace qvl {

// The two dates of the time sheet, kept by the opener for the program's
// run; blank until the first choice.
struct TimesheetDates {
    std::optional<Date> start;
    std::optional<Date> end;
};

enum class EmployeeGroup { Current, Past };

// What Create came to.
enum class CreateOutcome {
    NoDates,    // a date is still blank: the user was asked to choose them
    Refused,    // the weekly basis day is later than the start day: nothing read
    Cancelled,  // Escape: the listing is cleared
    NoData,     // nothing to list: " No Data Available" was shown
    Shown,      // the listing is there
};

class TimesheetSession {
public:
    // `remembered` outlives the session (the opener keeps it for the run).
    TimesheetSession(const ProgramFolder& folder, const EmployeeStore& employees, const Settings& settings,
                     const Clock& clock, Prompter& prompter, TimesheetDates& remembered);

    // ---- Choices. Each change but the override's clears the listing.
    EmployeeGroup group() const { return group_; }
    void setGroup(EmployeeGroup g);
    // " All Current Employees" (or " All Past Employees"), then one entry per employee.
    const std::vector<std::string>& employeeChoices() const { return employeeTexts_; }
    int chosenEmployee() const { return employee_; }
    void chooseEmployee(int index);
    // "All Projects", then the names of the project list.
    const std::vector<std::string>& projectChoices() const { return projectTexts_; }
    int chosenProject() const { return project_; }
    void chooseProject(int index);

    // The dates in the long date pattern; blank before the first choice.
    std::string startText() const;
    bool datesChosen() const { return dates_.start && dates_.end; }
    std::string endText() const;
    // The spinners: one day back or forward (from today when blank); the
    // other date follows when the two would cross.
    void stepStart(int delta);
    void stepEnd(int delta);
    CalendarDates calendarDates() const;
    void setFromCalendar(const CalendarDates& dates);
    // "This Pay Period" / "Last Pay Period": the dates of the pay period
    // that holds today, or of the one before it, from the card settings
    // (and, for the weekly and day kinds, the cards of the chosen
    // employees). False, after saying so, when they cannot be told.
    bool choosePayPeriod(bool previous);

    // The weekly basis day (0 none, 1..7 Sunday..Saturday) and the override.
    int basisDay() const { return basisDay_; }
    std::string basisText() const;
    // One step of the basis day; a day later in the week than the start
    // date's is refused with "Invalid Setting" and the day goes back.
    void stepBasis(int delta);
    int overrideHours() const { return override_; }
    bool overrideEnabled() const { return basisDay_ != 0; }
    std::string overrideText() const;
    void stepOverride(int delta);

    SheetKind kind() const { return kind_; }
    void setKind(SheetKind k);
    bool byProjects() const { return byProjects_; }
    void setByProjects(bool on);
    bool earnings() const { return earnings_; }
    void setEarnings(bool on);
    bool emptyCards() const { return emptyCards_; }
    void setEmptyCards(bool on);
    bool projects() const { return projects_; }
    void setProjects(bool on);
    bool details() const { return details_; }
    void setDetails(bool on);

    // The choices as the computation takes them (blank dates: today).
    TimesheetOptions options() const;
    // The employees Create covers: the chosen one, or every one.
    std::vector<SheetEmployee> chosenEmployees() const;

    // ---- Create and the listing.
    // Runs the sheet; `cancel` is polled once per card, `reviewing` told
    // each employee as the run reaches them. With a date still blank it
    // asks for the dates instead of guessing a day.
    CreateOutcome create(const CancelCheck& cancel = {}, const ReviewingNote& reviewing = {});
    // `Clear1`: no listing, the full listing's tab stops and caption.
    void clear();
    bool shown() const { return !listing_.empty(); }
    const TimesheetListing& listing() const { return listing_; }
    const TimesheetOptions& listedOptions() const { return listed_; }
    // The lines shown: full, or condensed after "Condense".
    bool condensed() const { return condensed_; }
    const std::vector<ListingLine>& shownLines() const;
    std::span<const int> tabStops() const;
    bool canCondense() const { return shown() && !listing_.condensed.empty(); }
    // "Condense             Results" / "     Expand             Results".
    std::string condenseCaption() const;
    void toggleCondense();
    // "Show Me . . . .": enabled only when the grand totals are listed.
    bool navigationEnabled() const { return shown() && listing_.grandTotals; }
    // The first shown line that holds the entry's text (case ignored).
    std::optional<int> findLine(int navigationIndex) const;
    // The note under the list: the weekly basis note, and the cards left
    // out because they could not be read.
    std::string note() const;

    // ---- Printing and export of the shown listing.
    // 1 (full) or 8 (condensed).
    int printJob() const { return condensed_ ? 8 : 1; }
    PrintDocument printDocument() const;
    // Job 2 (full) or 9 (condensed): the export file's text.
    std::string exportText() const;

private:
    void listEmployees();
    void remember(const Date& start, const Date& end);
    void setOption(bool& option, bool on);
    Date startOrToday() const;
    Date endOrToday() const;

    const ProgramFolder& folder_;
    const EmployeeStore& employeeStore_;
    const Settings& settings_;
    const Clock& clock_;
    Prompter& prompter_;
    TimesheetDates& dates_;

    EmployeeGroup group_ = EmployeeGroup::Current;
    std::vector<SheetEmployee> employees_;
    std::vector<std::string> employeeTexts_;
    int employee_ = 0;
    std::vector<std::string> projectTexts_;
    int project_ = 0;
    int basisDay_ = 0;
    int override_ = kOverrideNone;
    SheetKind kind_ = SheetKind::Hours;
    bool byProjects_ = false;
    bool earnings_ = true;
    bool emptyCards_ = true;
    bool projects_ = false;
    bool details_ = false;

    TimesheetListing listing_;
    TimesheetOptions listed_;  // the choices the listing was made with
    std::vector<std::string> unreadable_;
    bool condensed_ = false;
};

namespace timesheet_window_text {
inline constexpr const char* Caption = "Time Sheet";
inline constexpr const char* MileageCaption = "Mileage Sheet";
inline constexpr const char* Active = "       Active";
inline constexpr const char* InActive = "     In-Active";
inline constexpr const char* AllCurrent = " All Current Employees";
inline constexpr const char* AllPast = " All Past Employees";
inline constexpr const char* AllProjects = "All Projects";
inline constexpr const char* Hours = "     Hours";
inline constexpr const char* Mileage = "     Mileage";
inline constexpr const char* AllMiles = " All Miles";
inline constexpr const char* ByProjects = "By Projects";
inline constexpr const char* Earnings = "     Earnings";
inline constexpr const char* EmptyCards = "     Empty Cards";
inline constexpr const char* Projects = "     Projects";
inline constexpr const char* Details = "     Details";
inline constexpr const char* Preparing = "Preparing Timesheet ......";
inline constexpr const char* PressEsc = "Press the ESC key to cancel";
inline constexpr const char* Reviewing = "Currently Reviewing ......";
inline constexpr const char* ShowMe = "Show Me . . . .";
inline constexpr const char* Unreadable = "Left out, cannot be read: ";
}  // namespace timesheet_window_text

}  // namespace qvl

// The state and rules behind the "Create Time Cards" window: the card
// creation settings while the window is open, the captions its controls
// show, the employee and assignment lists with their rules, and the request
// a run of the creation is given. The window draws what this returns and
// hands every click back here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card_creation.h"
#include "cards/card_periods.h"
#include "cards/card_settings.h"
#include "store/datetime.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// What a change of a control asks the window to do besides redrawing: a
// beep, a notice, or both.
struct FormReply {
    bool beep = false;
    std::optional<Notice> notice;
};

// One of the two day lists of the pay period group.
struct DayList {
    std::string caption;               // "Period 1 Begins", "Month Begins", "Period 2 Begins"
    std::vector<std::string> entries;  // "1st" ...
    int selected = 0;
    bool enabled = false;
    std::string chosen;  // the label beside the list: the chosen day
};

class CreationForm {
public:
    // `department`: the signed-in manager's department restriction, or
    // kNoDepartmentRestriction.
    CreationForm(const ProgramFolder& folder, const EmployeeStore& employees, std::string department,
                 const Date& today, const DateFormats& f);

    // Opening the window: the settings file (or the defaults), floating
    // holidays for this year, today as the start date, the employee list and
    // the assignment list.
    void load();

    const CardCreationSettings& settings() const { return settings_; }

    // ---- Pay period type and sets
    PayPeriodKind kind() const { return settings_.payPeriodKind(); }
    // Sets the maximum of N and resets N to 1.
    void chooseKind(PayPeriodKind kind);
    int sets() const { return sets_; }
    int maxSets() const;
    void setSets(int n);  // kept within 1..maxSets()

    // "Period 1 Begins" (or "Month Begins") and "Period 2 Begins".
    DayList firstDayList() const;
    DayList secondDayList() const;
    // A Period 1 day refills the Period 2 list and selects its first entry.
    void chooseFirstDay(int position);
    void chooseSecondDay(int position);

    // ---- Clock rounding: 0 none, 1 15 minutes prior, 2 30 minutes prior, 3 nearest fraction
    int rounding() const { return settings_.rounding; }
    void chooseRounding(int option);
    bool fractionEnabled() const { return settings_.rounding == 3; }
    int fraction() const { return settings_.fraction; }
    void setFraction(int fraction);  // 0..3
    std::string fractionCaption() const;

    // ---- Employee breaks
    bool paidBreaks() const { return settings_.paidBreaks == 1; }
    void choosePaidBreaks(bool paid);
    int allowance() const { return settings_.breakAllowance; }
    void setAllowance(int units);  // 1..18 units of 5 minutes
    std::string allowanceLabel() const;

    // ---- Shift carry-over and adjustment
    bool carryOver() const { return settings_.carryOver == 1; }
    FormReply setCarryOver(bool on);
    bool shiftAdjust() const { return settings_.shiftAdjust == 1; }
    // Checking selects "Add"; refused while more than one assignment is selected.
    FormReply setShiftAdjust(bool on);
    int threshold() const { return settings_.shiftThreshold; }
    void setThreshold(int value);  // 1..12
    std::string thresholdLabel() const;
    int amount() const { return settings_.shiftAdjustAmount; }
    void setAmount(int units);  // 1..24 units of 5 minutes
    std::string amountLabel() const;
    bool subtract() const { return settings_.shiftDirection == 1; }
    void setSubtract(bool subtract);

    // ---- "Auto-Create Missing Card"
    bool autoCreate() const { return settings_.autoCreate(); }
    FormReply setAutoCreate(bool on);

    // ---- Holiday credit: entries 0..kShownHolidays-1
    const HolidayEntry& holiday(int entry) const;
    HolidayEntry& holiday(int entry);
    void setHolidayChecked(int entry, bool on);
    std::string holidayToolTip(int entry) const;
    // A left click on an entry without a text opens the editor instead.
    bool editsOnLeftClick(int entry) const;

    // ---- Start date
    const Date& startDate() const { return start_; }
    void setStartDate(const Date& d) { start_ = d; }
    void stepStartDate(int days) { start_ = start_.addDays(days); }
    std::string startLabel() const;    // numeric date pattern
    std::string weekdayLabel() const;  // "Monday"
    std::string listCardsToolTip() const;

    // ---- Employee list
    const std::vector<EmployeeListEntry>& employeeList() const { return employeeList_; }
    bool marked(int row) const;
    void setMarked(int row, bool on);
    void clearMarks();
    bool anyMarked() const;
    // "Selected Employees Only" is offered only while a line is marked.
    bool selectedOnly() const { return selectedOnly_; }
    void chooseSelectedOnly(bool selected);

    // ---- Assignment list
    const std::vector<std::string>& assignments() const { return assignments_; }
    bool assigned(int row) const;
    // Selecting or unselecting an entry: at most 10, never none, and a
    // second one turns the shift adjustment off.
    FormReply setAssigned(int row, bool on);
    // "Clear": every entry but the first unselected.
    void clearAssignments();
    // `UpdateTasks`: the list holds "General Purpose", selected.
    void updateTasks();
    // The entries the list offers, the first one selected (the project list
    // fills it once new cards carry projects).
    void setAssignmentList(std::vector<std::string> entries);

    // ---- A run
    PeriodRequest periodRequest() const;
    // "Invalid Date" when a bi-monthly or monthly run does not start on its day.
    std::optional<Notice> startDayMismatch() const;
    // The Yes/No question before a run.
    Notice confirmation() const;
    CreationRequest request() const;
    // The notices at the end of a run.
    std::vector<Notice> endNotices(const CreationReport& report) const;

    // "Finished": writes the settings file. The "Error Occured" notice when
    // it could not be written.
    [[nodiscard]] std::optional<Notice> finish();

private:
    std::vector<int> period2List() const;

    ProgramFolder folder_;
    const EmployeeStore& employees_;
    std::string department_;
    Date today_;
    DateFormats dates_;
    CardCreationSettings settings_ = CardCreationSettings::defaults();
    int sets_ = 1;
    Date start_;
    std::vector<EmployeeListEntry> employeeList_;
    std::vector<bool> marks_;
    bool selectedOnly_ = false;
    std::vector<std::string> assignments_;
    std::vector<bool> assigned_;
};

namespace creation_form_text {
inline constexpr const char* Caption = "Create Time Cards";
inline constexpr const char* KindGroup = "Pay Period Type";
inline constexpr const char* Period1 = "Period 1 Begins";
inline constexpr const char* Period2 = "Period 2 Begins";
inline constexpr const char* MonthBegins = "Month Begins";
inline constexpr const char* StartDate = "Start Date";
inline constexpr const char* Sets = "Pay Periods to Create";
inline constexpr const char* RoundingGroup = "Clock Rounding";
inline constexpr const char* const RoundingOptions[3] = {" None", " 15 Minutes Prior", " 30 Minutes Prior"};
inline constexpr const char* const Fractions[4] = {" Nearest 1/4 Hr.", " Nearest 1/6 Hr.", " Nearest 1/10 Hr.",
                                                   " Nearest 1/12 Hr."};
inline constexpr const char* BreaksGroup = "Employee Breaks";
inline constexpr const char* UnpaidBreaks = " Un-Paid Breaks";
inline constexpr const char* PaidBreaks = " Paid Breaks";
inline constexpr const char* CarryOver = "Allow Shift Carry Over";
inline constexpr const char* CarryOverTitle = "Allow Carry Over Times";
inline constexpr const char* CarryOverNotice =
    "This box should be checked if employees begin their shift\non one day and end the same shift on the next day.";
inline constexpr const char* ShiftAdjust = "Shift Adjustment";
inline constexpr const char* Threshold = "When a Shift Worked is > =";
inline constexpr const char* Add = "Add";
inline constexpr const char* Subtract = "Subtract";
inline constexpr const char* HolidayGroup = "Holiday Credit";
inline constexpr const char* HolidayHint = "Right click to edit a holiday entry";
inline constexpr const char* AssignmentGroup = "Project Assignments";
inline constexpr const char* EmployeeGroup = "Employee List";
inline constexpr const char* Clear = "Clear";
inline constexpr const char* AllEmployees = "All Employees Listed";
inline constexpr const char* SelectedEmployees = "Selected Employees Only";
inline constexpr const char* AutoCreate = "Auto-Create Missing Card";
inline constexpr const char* AutoCreateTitle = "Create 1 Day Time Card";
inline constexpr const char* AutoCreateNotice =
    "Enabling this function allows the employee to create their own 1 Day card in the event they cannot locate "
    "their current card using the Find My Card icon.";
inline constexpr const char* CreateCards = "Click to Create Cards";
inline constexpr const char* Finished = "Finished";
inline constexpr const char* MenuAll = "Create Cards for All Employees";
inline constexpr const char* MenuSelected = "Create Cards for Selected Employees Only";
inline constexpr const char* ConfirmTitle = "Create Cards";
inline constexpr const char* Creating = "Creating Time Cards..............";
inline constexpr const char* LimitTitle = "10 Assignment Limit";
inline constexpr const char* Limit =
    "Each time card may have a maximum of 10 assignments attached to it.   \n\n"
    "The last selection you made from the list will be un-selected.";
inline constexpr const char* RequiredTitle = "1 Assignment Required";
inline constexpr const char* Required =
    "At least 1 PROJECT must be assigned to a card when it is created.   \n\n"
    "The General Purpose assignment will now be selected.";
inline constexpr const char* SingleProjectTitle = "Shift Adjustment";
inline constexpr const char* SingleProject = "Shift Adjustment can only be applied to time cards with a single project.";
inline constexpr const char* SecondProjectTitle = " Shift Adjustment";
inline constexpr const char* SecondProject =
    "Shift Adjustment can only be applied to time cards with a single project.    ";
inline constexpr const char* SaveErrorTitle = "Error Occured";
inline constexpr const char* FailedTitle = "Time Cards Not Written";
inline constexpr const char* ListCardsButton = "List Cards";
inline constexpr const char* ProjectListButton = "Edit Projects";
inline constexpr const char* ProjectListTitle = "Project List";
// Where the window is opened without the project list (a test's window).
inline constexpr const char* ProjectListLater =
    "The project list cannot be edited from here.\n\n"
    "New time cards carry the General Purpose assignment.";
}  // namespace creation_form_text

}  // namespace qvl

// What the accrual section of the employee window shows: the balance
// table, the result caption, the comp time adjustment and the leave labels
// with their renaming. No window code here; the section's widget shows
// these texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "admin/leave_accrual.h"
#include "store/employee.h"
#include "store/settings.h"

namespace qvl {

// ---- The balance table

inline constexpr const char* kNoFigure = "-------";

// One line: the label, then earned, used, balance of paid leave and
// earned, used, balance of unpaid leave.
struct BalanceRow {
    std::string label;
    std::array<std::string, 6> figures;
    // The line as the list shows it: the columns joined by tabs.
    std::string line() const;
};

// Sick, vacation, personal and "Comp. Time", from the record's stored
// counters. A kind's own setting gets its earned, used and balance; the
// other group shows "-------", the other entries' total, "-------". The
// comp line shows earned (with the adjustment), used and balance, then
// "-------" three times.
std::array<BalanceRow, 4> balanceRows(const EmployeeRecord& e, const Labels& labels, int hrFormat);

// A figure: hours, the separator and two digits (minutes, or hundredths
// with `hrFormat` 1); "- " before a negative one.
std::string balanceFigure(int minutes, int hrFormat);

// The result caption right after an update: "Results Based on Regular +
// O.T. Hours   " or "... Regular Hours Only   ", "Update :  " and the date.
std::string updateCaption(bool overtimeIncluded, const Date& today, const DateFormats& f);
// The caption of a stored record: by `AccrualRegularOnly`, "Updated : "
// and `AccrualUpdated` when that reads as a date, else "Never".
std::string storedCaption(const EmployeeRecord& e, const DateFormats& f);

// The accrual period of a record: `AccrualFrom`..`AccrualTo`, today for
// both when the end is blank (or does not read as a date).
DateRange storedPeriod(const EmployeeRecord& e, const Date& today, const DateFormats& f);

// ---- The comp time adjustment

// The pending adjustment of earned comp time while a record is edited.
class CompAdjustment {
public:
    int total() const { return total_; }
    // Right arrow adds, left arrow subtracts: 1 minute, 10 with Ctrl.
    void step(bool right, bool ctrl) { total_ += (right ? 1 : -1) * (ctrl ? 10 : 1); }
    void reset() { total_ = 0; }
    // "Add 1 hrs. 15 mins.", "Subtract 0 hrs. 05 mins.", with decimal
    // hours "Add 1.25 hrs."; "Adjust Earned Comp Time" at 0.
    std::string caption(int hrFormat) const;

private:
    int total_ = 0;
};

// ---- Leave labels

// The label as the window shows it: the first 9 characters.
std::string shownLeaveLabel(const Labels& labels, LeaveKind kind);
// The renaming question's prompt and the proposed answer (the name
// without a leading part that ends in "accrue").
std::string renameLabelPrompt(std::string_view current);
std::string proposedLabel(std::string_view current);
// The new name from an answer: nothing for an empty answer; otherwise a
// leading part through "accrue" removed, then a leading part through the
// character after "time" (kept as typed when "time" ends the answer),
// trimmed.
std::optional<std::string> cleanedLabel(std::string_view answer);

// ---- Units of the formula fields

// The unit text stored beside an amount: "hr."/"hrs." for hours,
// "min."/"mins." for minutes (the singular for an amount of 1).
std::string formulaUnitText(bool hours, std::string_view amount);
bool unitIsHours(std::string_view unit);

namespace accrual_text {
inline constexpr const char* Sick = "Sick";
inline constexpr const char* CompTime = "Comp. Time";
inline constexpr const char* RegularAndOvertime = "Results Based on Regular + O.T. Hours   ";
inline constexpr const char* RegularOnly = "Results Based on Regular Hours Only   ";
inline constexpr const char* Update = "Update :  ";
inline constexpr const char* StoredRegularAndOvertime = "Results Based on Regular + O.T. Hours    ";
inline constexpr const char* StoredRegularOnly = "Results Based on Regular Hours Only    ";
inline constexpr const char* Updated = "Updated : ";
inline constexpr const char* Never = "Never";
inline constexpr const char* AdjustCaption = "Adjust Earned Comp Time";
inline constexpr const char* NotWhileEditingTitle = "Update Accrued Hours";
inline constexpr const char* NotWhileEditing = "This function is not available while editing employee information.";
inline constexpr const char* UpdateCurrent = "Update Current Employee";
inline constexpr const char* UpdateAll = "Update All Employees";
inline constexpr const char* UpdateAllTitle = "Update Accrued Times";
inline constexpr const char* UpdateAllQuestion =
    "Updating all employees may take several minutes.\nDo you want to proceed ?";
inline constexpr const char* MethodTitle = "Calculation Method";
inline constexpr const char* MethodQuestion =
    "By default, calculations are based only on Regular Hours worked.\n"
    "If you would like to also include Overtime Hours, click YES";
inline constexpr const char* RenameTitle = " Change Label";
inline constexpr const char* LabelNotSaved = "The new label could not be saved.";
inline constexpr const char* NotSavedTitle = "Update Accrued Times";
// The update could not be written; the employee's name follows.
inline constexpr const char* NotSaved = "The accrued times could not be saved for ";
inline constexpr const char* EmployeeEarns = "Employee Earns";
inline constexpr const char* EachTimeTheyWork = "Each Time They Work";
inline constexpr const char* PlusPreset = "Plus This Preset Amount";
inline constexpr const char* NotToExceed = "But Not to Exceed";
inline constexpr const char* Paid = "Paid";
inline constexpr const char* MoreInfo = "More Info . . .";
inline constexpr const char* UpdateButton = "Update";
inline constexpr const char* Start = "Start";
inline constexpr const char* End = "End";
}  // namespace accrual_text

}  // namespace qvl

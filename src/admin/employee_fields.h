// The employee editor's fields: their numbers, captions, kinds and widths,
// the order Enter/Tab/arrows move through, and the panel's values as the
// window shows them (`EmployeeForm`) with the copies between the panel and
// an employee record.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "admin/employee_access.h"
#include "admin/pay_rate_adjust.h"
#include "store/employee.h"

namespace qvl {

// Field numbers of the panel.
namespace field {
inline constexpr int LastName = 0;
inline constexpr int FirstName = 1;
inline constexpr int MiddleInitial = 2;
inline constexpr int EmployeeId = 3;  // `SSN`, captioned by the program defaults
inline constexpr int Number = 4;
inline constexpr int Pin = 5;
inline constexpr int Exemptions = 6;
inline constexpr int FilingStatus = 7;
inline constexpr int HourlyRate = 8;
inline constexpr int RateA = 9;
inline constexpr int RateADay = 10;
inline constexpr int RateAWeek = 11;
inline constexpr int RateB = 12;
inline constexpr int RateBDay = 13;
inline constexpr int FirstLeave = 14;  // sick 14-17, vacation 18-21, personal 22-25
inline constexpr int LastLeave = 25;
inline constexpr int Department = 26;
inline constexpr int AutoClockOut = 27;
inline constexpr int MileageRate = 28;
inline constexpr int DateStarted = 29;
inline constexpr int DateEnded = 30;
inline constexpr int Birthdate = 31;
inline constexpr int Count = 32;
inline constexpr int None = -1;
}  // namespace field

// What a field accepts.
enum class FieldKind {
    Text,          // names, number, exemptions: the refused characters apply
    EmployeeId,    // as Text, "-" allowed
    Pin,           // as Text, at least 4 characters
    FilingStatus,  // M, S, H, E; letters upper-cased
    Money,         // digits and one ".", two decimals
    QuarterHours,  // digits, "." cycles .25/.50/.75
    FiveMinutes,   // digits, "." cycles .08 .. .50
    Leave,         // up to 4 digits, "H"/"M" set the unit
    Department,    // any character
    Date,          // MMDDYY or MMDDYYYY, digits and "/" (see parseTypedDate)
};

struct FieldInfo {
    int number = field::None;
    const char* caption = "";  // the window's caption ("" beside another)
    FieldKind kind = FieldKind::Text;
    int maxChars = 0;          // characters the in-place editor takes
};

// The field's entry; `overtimeAsComp` decides the width of the rate
// fields 9 and 12 (6 as wages, 4 as comp multipliers).
FieldInfo fieldInfo(int number, bool overtimeAsComp = false);

// The edit order: Department, Last Name, First Name, middle initial,
// employee ID, Employee #, PIN, Exemptions, Filing Status, Date Started,
// Ended, Birthdate, Auto Clock Out, Hourly Pay Rate, rate A, its hours per
// day and per week, rate B, its hours per day, then Department again.
// Fields outside the order (leave formulas, mileage rate) give
// field::None: the in-place editor closes.
int nextField(int number);
int previousField(int number);

// Unit of a leave formula amount.
enum class LeaveUnit { Hours, Minutes };
// "hr." / "hrs." / "min." / "mins.": the singular when the amount is
// exactly 1.
std::string leaveUnitText(LeaveUnit unit, std::string_view amount);
// A stored unit text: "hr" anywhere means hours, anything else minutes;
// blank is hours.
LeaveUnit leaveUnitOf(std::string_view stored);

// The self edit choice.
enum class SelfEditChoice { No, CompOnly, All };  // " ", "C", "Y"

// Everything the editing panel shows for one employee.
struct EmployeeForm {
    // Field texts as shown (the PIN plain: the window masks it; dates with
    // slashes; money "0.00").
    std::array<std::string, field::Count> fields{};
    std::array<LeaveUnit, 12> leaveUnits{};  // of fields 14..25
    std::array<bool, 3> leavePaid{};         // sick, vacation, personal
    bool overtimeAsComp = false;
    bool holidayPay = false;
    SelfEditChoice selfEdit = SelfEditChoice::No;
    bool secondAuth = false;
    bool limitAccess = false;
    AccessTime accessStart{12, 0, false};   // "12:00 am" without a window
    AccessTime accessEnd{11, 59, true};     // "11:59 pm"
    std::string workstation;                 // a name or "Any Workstation"
    AccessRights rights;
    PayRateAdjustments adjustments;
    std::string accrualFrom, accrualTo;      // the accrual period panel's dates

    std::string& text(int number) { return fields[static_cast<size_t>(number)]; }
    const std::string& text(int number) const { return fields[static_cast<size_t>(number)]; }
    bool operator==(const EmployeeForm&) const = default;
};

// The panel of a record (shown as on selection).
EmployeeForm formFromRecord(const EmployeeRecord& r);
// The panel copied into a record: every field the panel shows, `InUse` -1,
// `RecordVersion` 6.01. Counters, status and the accrual "Updated" date are
// not the panel's and stay as they are in `r`.
void formToRecord(const EmployeeForm& f, EmployeeRecord& r);
// The panel of "New": fields cleared, units "hrs.", nothing checked,
// "Any Workstation", wages, self edit "No", accrual dates `today`.
EmployeeForm newEmployeeForm(const std::string& today);

// The employee's name for messages: first name, middle initial and last
// name, separated by blanks.
std::string fullNameOf(const EmployeeForm& f);

}  // namespace qvl

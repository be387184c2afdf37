// The employee editor's own texts: captions, refusals and questions.
#pragma once

#include <string>

namespace qvl::employee_editor_text {

inline constexpr const char* WindowCaption = "Employee Database";
inline constexpr const char* CurrentEmployees = "Current Employees ";
inline constexpr const char* AnyWorkstation = "Any Workstation";
inline constexpr const char* Access24Hours = "Access 24 Hours";
inline constexpr const char* SecondAuthBox = "      Require 2nd Authentication";
inline constexpr const char* PraCaption = "PRA 1                    2";

// New at the limit.
inline constexpr const char* LimitTitle = "20 Employee Limit";
inline constexpr const char* Limit = "A maximum of 20 employees has already been entered.\nNo new employees can be entered.";

// Hours per day of rate A below 1 and hours fields above 24: as Save
// shows them, and as finishing the field shows them.
inline constexpr const char* InvalidEntryTitle = "Invalid Entry";
inline constexpr const char* ZeroHoursOnSave =
    "You can not enter 0 in this field. Accepted values are 1 to 24\n"
    "If you do not want overtime calculated on a daily basis, enter 24 into the Hours Per Day Field";
inline constexpr const char* ZeroHoursOnField =
    "You can not enter 0 in this field. Accepted values are 1 to 24\n"
    "If you do not want overtime calculated on a daily basis, enter 24 into the Hrs. Per Day Field";
inline constexpr const char* MaxValueTitle = "Max Value Exceeded";
inline constexpr const char* MaxValueOnSave = "Maximum value for this field is 24.";
inline constexpr const char* MaxValueOnField = "Maximum value for this field is 24";

inline constexpr const char* PinTitle = "Personal Identification Number";
inline constexpr const char* PinOnSave =
    "PIN numbers must contain at least 4 digits.\n"
    "Each employee must have a Personal Indentification Number (PIN).";
inline constexpr const char* PinOnField = "Personal Indentification Numbers (PIN) must contain at least 4 digits.";

inline constexpr const char* NumberInUseTitle = "Employee Number In Use";
// The message naming the employee who has the number; Save adds three
// blanks after the "...".
std::string numberInUse(const std::string& fullName, bool onSave);

inline constexpr const char* CardFolderInUseTitle = "Card Folder In Use";
// The names and number would give the card folder of another employee:
// both employees' cards would mix in it.
std::string cardFolderInUse(const std::string& fullName);

inline constexpr const char* OvertimeTitle = "Overtime Rate Error";
inline constexpr const char* Overtime =
    "Values entered in the Overtime Rate B section MUST be greater than those entered in the Overtime Rate A "
    "section.";

inline constexpr const char* InvalidDateTitle = "Invalid Date";
inline constexpr const char* InvalidDate = "Dates are entered as MMDDYY or MMDDYYYY \nInvalid Date";
// The field's caption, a blank line and InvalidDate.
std::string invalidDate(const char* field);

inline constexpr const char* InformationUpdateTitle = "Information Update";
inline constexpr const char* InformationUpdate =
    "To apply any information changes to this employee's existing time cards you must access their card in Card "
    "Management and click on the UPDATE button on the backside of the card.";

// A name or number change while a card of the employee is open at a
// station: nothing is saved and nothing moves.
inline constexpr const char* CardInUseTitle = "Time Card In Use";
std::string cardInUse(const std::string& cardName);
// The card folder could not be moved or a card not rewritten (the record
// is saved).
inline constexpr const char* RenameFailedTitle = "Time Cards Not Renamed";
std::string renameFailed(const std::string& what, int err);

inline constexpr const char* SaveFailedTitle = "Employee Not Saved";
std::string saveFailed(int err);

inline constexpr const char* MoveTitle = "Change Employee Status";
inline constexpr const char* MoveToPast =
    "       You are about to move the selected employee from the\n"
    "       Current Employees List to the Past Employees List.\n"
    "       Are you sure you want to move the employee?";
inline constexpr const char* Reactivate =
    "       You are about to move the selected employee from the\n"
    "       Past Employees List to the Current Employees List.\n"
    "       Are you sure you want to move the employee?";

inline constexpr const char* DeleteTitle = "Delete The Current Employee";
inline constexpr const char* Delete =
    "       Delete this employee name and the time card data\n"
    "       associated with it?";

inline constexpr const char* CopyTitle = "Copy Database";
inline constexpr const char* CopyFirst =
    "   An automatic backup of the employee database was\n"
    "   performed earlier today.\n"
    "   Do you want to copy over that backup?";
inline constexpr const char* CopySecond = "       Are you sure you want to replace it?";

inline constexpr const char* HourlyRateMissingTitle = "Hourly Rate Missing";
inline constexpr const char* HourlyRateMissing = "You must enter the HOURLY RATE PAY before setting P.R.A. values.";
inline constexpr const char* DayAssignedTitle = "Day Already Asssigned";
// "Holiday Already Asssigned" when the other adjustment is 2,
// "oliday Already Asssigned" when it is 1.
std::string holidayAssignedTitle(int otherAdjustment);
// name + " is already assigned to Pay Rate Adjustment " + other.
std::string alreadyAssigned(const std::string& name, int otherAdjustment);

inline constexpr const char* SecondAuthTitle = "Secondary Authentication";

inline constexpr const char* WorkstationHelpTitle = "Set Card Access to Specific Workstation";
inline constexpr const char* WorkstationHelp =
    "All employee time cards are accessible on any computer that has Management Access.\n"
    "You can limit the employee's access to their personal time card to a specific workstation. If specified, their "
    "time cards will only be visible to them on that computer.\n"
    "If the workstation computer name is not in the list then you must go to the workstation and run the Quorvel "
    "program. This will register the name of the workstation and it will appear in the list.";
inline constexpr const char* LeaveHelpTitle = "Accruing Sick/Vacation Hours";
inline constexpr const char* LeaveHelp =
    "Times entered in these fields can be in minutes or hours.\n"
    "Enter a number and then press ' H ' for hours or ' M ' for minutes.\n"
    "Right click on a label to rename it.\n"
    "WARNING: These changes appy to the entire database.     ";
inline constexpr const char* FractionHelpTitle = "Include Fractional Hours";
inline constexpr const char* FractionHelp = "To include fractional hours press the decimal [ . ] key";

// The filing status legend shown while field 7 is edited.
inline constexpr const char* FilingLegend[4][2] = {
    {"S", "-  Single"}, {"M", "-  Married"}, {"H", "-  Head of Household"}, {"E", "-  Exempt Status"}};

inline constexpr const char* Weekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Satday"};

}  // namespace qvl::employee_editor_text

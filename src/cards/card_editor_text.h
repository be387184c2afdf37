// The card editor's own texts: captions, notices and questions.
#pragma once

namespace qvl::editor_text {

// The panel's caption, followed by the captions of its sections and buttons; the leading blanks in
// some captions are part of the text as shown.
inline constexpr const char* PanelTitle = "Card Editor";
inline constexpr const char* TimeEntries = "     Time Entries";
inline constexpr const char* OtherCompensation = "    Other Compensation";
inline constexpr const char* NormalTime = "     Normal Time";
inline constexpr const char* BreakTime = "     Break Time";
inline constexpr const char* CarryOver = "   Carry Over time";
inline constexpr const char* InsertTime = "Insert Time";
inline constexpr const char* Insert = "Insert";
inline constexpr const char* Undo = "Undo";
inline constexpr const char* Erase = "Erase";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* Done = "Done";
inline constexpr const char* Save = "Save";
inline constexpr const char* UpdateInfo = "Update Info";
inline constexpr const char* Select = "Select which time entries on this card you want to edit.";
inline constexpr const char* SelectCompType = "Select Compensation Type";
inline constexpr const char* Available = "Available";
inline constexpr const char* Hours = "Hrs.";
inline constexpr const char* Minutes = "Mins.";
inline constexpr const char* NoBirthday = "N/A";

// Title of the notice whose body is `Keyboard`: the plus key sets AM, the minus key sets PM, and
// ENTER inserts the time onto the card.
inline constexpr const char* KeyboardTitle = "Keyboard Commands";
inline constexpr const char* Keyboard =
    "To set time to AM :  Press +  key\n\nTo set time to PM :  Press  -  key       \n\n"
    "To Insert Time onto card :  Press ENTER key";

// Most of the texts from here on come in pairs: a `...Title` for the box, then the message shown
// in it.
inline constexpr const char* NoProjectTitle = "Function Not Available";
inline constexpr const char* NoProject = "Please select the PROJECT you want to edit.";
inline constexpr const char* NotAvailableTitle = "Time Card Not Available";
// Shown when the employee's card is already being accessed; it asks the user to try again or
// contact the employee.
inline constexpr const char* NotAvailable =
    "This employee's time card is currently being accessed.\n\nPlease try again or contact the employee.";
inline constexpr const char* SaveOrCancelTitle = "Save / Cancel Changes";
// Asks for the open project's changes to be saved or cancelled before another project is chosen.
inline constexpr const char* SaveOrCancel =
    "You must SAVE or CANCEL the changes to this Project before selecting a new Project.";
inline constexpr const char* ProjectListChangedTitle = "Save Changes";
// States that project list changes only take effect once the card editor's SAVE button is clicked.
inline constexpr const char* ProjectListChanged =
    "You must click the SAVE button in the card editor for these changes to take effect.";
inline constexpr const char* UndoAllTitle = "Undo Time Card Changes";
// A yes-or-no question covering every change made to the card, not only the last one.
inline constexpr const char* UndoAll = "Are you sure you want to UNDO all changes made to this card ?";
inline constexpr const char* UpdateTitle = "Update Filing Status";
// `UpdateTitle` heads both this refusal for an inactive employee and the filing status question
// after it.
inline constexpr const char* UpdateInactive = "You cannot update an In-Active Employee.";
inline constexpr const char* UpdateQuestion =
    "Update the FILING STATUS for this card to the most recent employee information on file ?";

// This system's own: the shortfall of paid leave, the refusal of an
// employee's edit beyond the right or the balance, and write failures.
inline constexpr const char* ShortfallTitle = "Balance Exceeded";
// Holds the same caption text as `NoProjectTitle`, but is kept as its own name for the self-edit
// refusal.
inline constexpr const char* SelfEditTitle = "Function Not Available";
inline constexpr const char* SelfEditNotAllowed =
    "You are not allowed to edit these entries on your time card.\n\nPlease contact management.";
// There are two write-failure titles, one for the card and one for the employee's leave balances.
inline constexpr const char* NotSavedTitle = "Time Card Not Saved";
inline constexpr const char* EmployeeNotSavedTitle = "Leave Balances Not Saved";

}  // namespace qvl::editor_text

// The manager panel's state and decisions: the date range, the employee
// source with its chooser, the project/department chooser, the card list
// that "Show Cards" builds, the card selected in it, and the commands that
// work on the list (close, re-open, delete, the transport refusal,
// "Finished"). The panel window draws what this object holds.
#pragma once

#include <string>
#include <vector>

#include "cards/calendar.h"
#include "cards/card_list.h"
#include "cards/card_status.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// The panel's start and end date. It lives for the whole run (the clock
// window owns it, so it outlives each opening of the panel) and is never
// reversed: a change that would put the start after the end moves the
// other date along.
struct ManagerDateRange {
    Date start;
    Date end;

    explicit ManagerDateRange(const Date& today) : start(today), end(today) {}
    void setStart(const Date& d);
    void setEnd(const Date& d);
};

// The entries of "Change Status".
enum class StatusCommand { CloseSelected, CloseAll, ReopenSelected, DeleteSelected, DeleteAll };

class ManagerSession {
public:
    ManagerSession(const ProgramFolder& folder, const EmployeeStore& employees, const Clock& clock,
                   const DateFormats& dates, Prompter& prompter, ManagerDateRange& range);

    // Opening the panel: "Current" with its "All" entry, the project or
    // department chooser (only `department` for a manager limited to it,
    // else kNoDepartmentRestriction) on its first entry, the list empty.
    void open(const std::string& department);

    // ---- Dates
    const ManagerDateRange& range() const { return range_; }
    std::string startLabel() const;  // long date pattern
    std::string endLabel() const;
    void stepStart(int days);
    void stepEnd(int days);
    // A right click on "Start Date" or "End Date".
    void startToday();
    void endToday();
    // The calendar edits both dates as a pair.
    CalendarDates calendarDates() const { return {range_.start, range_.end}; }
    void setFromCalendar(const CalendarDates& dates);

    // ---- Choosers; any change empties the list
    EmployeeSource source() const { return source_; }
    void chooseSource(EmployeeSource source);
    const std::vector<EmployeeChoice>& employeeChoices() const { return employees_; }
    int employeeIndex() const { return employee_; }
    void chooseEmployee(int index);  // -1: none
    const std::vector<std::string>& projectChoices() const { return projects_; }
    int projectIndex() const { return project_; }
    void chooseProject(int index);

    // ---- The card list
    // "Show Cards": "No Employee Selected" without a chosen employee, "No
    // Cards Found" when nothing is listed; otherwise the first card is
    // selected. True when cards are listed.
    bool showCards();
    const std::vector<std::string>& lines() const { return list_.lines; }
    const std::vector<ListedCard>& cards() const { return cards_; }
    const std::string& listCaption() const { return list_.caption; }
    // The card commands (and the stepper) are offered only while the list
    // holds cards.
    bool commandsShown() const { return !cards_.empty(); }
    int stepperMaximum() const;  // lines - 3

    // ---- Selection: a line of a card selects that card's first line.
    int selectedLine() const { return selected_; }
    void selectLine(int line);  // -1 or a line outside the list: none
    const ListedCard* selectedCard() const;
    // The selected card's file ("" when none), its caption (line 2) and
    // its employee's department.
    std::string selectedPath() const;
    std::string cardCaption() const;
    std::string selectedDepartment() const;

    // ---- Commands
    // "Change Status": the questions and the work of the entry; the list
    // follows the new names, loses deleted cards, and keeps a card
    // selected while it holds any. True when the entry went ahead past
    // its questions (the racks are then refreshed).
    bool changeStatus(StatusCommand command);
    // "Transport cards to a storage device": refused with "Function
    // Unavailable" while the list is empty.
    bool transportOutAllowed();
    // The card editor (a later window) keeps this flag while it is open.
    void setEditorOpen(bool open) { editorOpen_ = open; }
    bool editorOpen() const { return editorOpen_; }
    // "Finished": refused with "Editing a Time Card" while the editor is open.
    bool finish();

    std::string absolutePath(const std::string& relativePath) const;

private:
    void emptyList();

    ProgramFolder folder_;
    const EmployeeStore& store_;
    const Clock& clock_;
    const DateFormats& dates_;
    Prompter& prompter_;
    ManagerDateRange& range_;

    EmployeeSource source_ = EmployeeSource::Current;
    std::vector<EmployeeChoice> employees_;
    int employee_ = -1;
    std::vector<std::string> projects_;
    int project_ = -1;
    std::vector<ListedCard> cards_;
    CardListLines list_;
    int selected_ = -1;
    bool editorOpen_ = false;
};

namespace manager_text {
inline constexpr const char* EditingTitle = "Editing a Time Card";
inline constexpr const char* Editing =
    "You are currently editing a time card.\n\nYou must SAVE the time card or CANCEL editing it first.";
inline constexpr const char* TransportTitle = "Function Unavailable";
inline constexpr const char* TransportEmpty =
    "The Card List is empty.\n\nTo transport cards you must first scan the cards into the list.\n\n"
    "When at least 1 card is listed the TRANSPORT function will be active.         ";
}  // namespace manager_text

}  // namespace qvl

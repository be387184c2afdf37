// The employee database editor without its window: the current and past
// lists, the panel of the selected employee, New / Edit / Save / Cancel /
// Delete, the in-place editor's field cursor and moves, past employees,
// Copy and the rebuild panel's list. The window shows what this returns and
// hands the user's typing and clicks back; notices and questions go
// through the `Prompter`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "admin/employee_fields.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

enum class EditorMode { Viewing, Editing, New };

// What leaving a field did.
enum class FieldExit { Stayed, Moved };

class EmployeeEditor {
public:
    // `store` is the station's employee table; the editor re-reads the file
    // into it (indexed) on `open`. `clock` gives today (the accrual dates of
    // a new employee); null: the system clock.
    EmployeeEditor(const ProgramFolder& folder, EmployeeStore& store, const Settings& settings, Prompter& prompter,
                   const Clock* clock = nullptr);

    // Opening: re-reads the employee file, fills both lists, selects the
    // first current employee.
    void open();

    // --- lists ---
    const std::vector<EmployeeListEntry>& current() const { return current_; }
    const std::vector<PastEmployeeEntry>& past() const { return past_; }
    int count() const { return static_cast<int>(current_.size()); }
    std::string countCaption() const;  // "(3)"
    int selected() const { return selected_; }          // index in current(), -1 none
    int selectedPast() const { return selectedPast_; }  // index in past(), -1 none
    int selectedSlot() const;                           // 0 when none
    // Selects and shows an employee (refused while editing: false).
    bool select(int index);
    bool selectPast(int index);
    // Typing in the list and Enter: the first entry whose text contains
    // `typed` (case ignored), or -1.
    int search(std::string_view typed) const;

    // --- the panel ---
    EditorMode mode() const { return mode_; }
    bool editing() const { return mode_ != EditorMode::Viewing; }
    const EmployeeForm& form() const { return form_; }
    // Options and boxes of the panel changed by the window while editing
    // (ignored while viewing). The department's emptiness drops the
    // department card rights.
    EmployeeForm& panel() { return form_; }
    void departmentChanged();
    // The panel as it was when Edit or New started.
    const EmployeeForm& atEditStart() const { return editStart_; }

    // --- in-place editor ---
    int fieldCursor() const { return cursor_; }
    // Opens the editor on `number` (while editing).
    void openField(int number);
    // The text the in-place editor starts with on `number` (dates as their
    // six digits, the rest as shown).
    std::string editText(int number) const;
    // Finishes the field being edited with the box's `typed` text: checks
    // (dates, hours, PIN, number) and formatting. False when refused (the
    // notice was shown and the editor stays); true when the value is in the
    // panel.
    bool finishField(const std::string& typed);
    // Enter / Tab / Down, and Up: finish, then move in the edit order
    // (from a leave formula or the mileage rate, Enter closes the editor:
    // the cursor becomes field::None).
    FieldExit next(const std::string& typed);
    FieldExit previous(const std::string& typed);
    // A click on another field: finish as Enter, then open it.
    FieldExit click(int number, const std::string& typed);
    // "H"/"M" in a leave field (`typeKey` said FinishField): the unit set,
    // the field finished with `typed` and the editor closed.
    void finishLeave(const std::string& typed, LeaveUnit unit);
    // A click on a unit text toggles it.
    void toggleLeaveUnit(int leaveIndex);

    // --- toolbar ---
    // "Edit": false (the window beeps) when no employee is selected.
    bool startEdit();
    // "New": refused at 20 current employees ("20 Employee Limit").
    bool startNew();
    // "Save": `typed` is the open field's text (ignored when no field is
    // open). True when saved (the panel shows the saved record, viewing).
    bool save(const std::string& typed = {});
    // "Cancel": viewing again, the employee shown before reselected.
    void cancel();
    // "Delete": asks, frees the slot and saves it; the card folder stays.
    bool remove();
    // Past employees: asks, then moves / re-activates.
    bool moveToPast();
    bool reactivate();
    // "Copy": two questions, then today's copies replaced.
    bool copyNow(const Date& today);

    // --- the accrual panel's results (leave accrual) ---
    // The counters the accrual panel computed for the employee being edited
    // (earned/used/balance of each kind, comp, the accrual period and
    // updated date, regular-only flag); Save writes them.
    void setAccrual(const EmployeeRecord& counters);
    // Comp time added or taken by the adjustment control, minutes; Save adds
    // it to `CompBalance` and `CompAdjustment`.
    void setPendingCompAdjustment(int minutes) { pendingComp_ = minutes; }
    int pendingCompAdjustment() const { return pendingComp_; }

    // The record shown (the slot's record in the table), or null.
    const EmployeeRecord* shownRecord() const;

private:
    void reloadLists();
    void show(int index);
    bool checkHoursOnSave(const std::string& typed);
    bool numberTaken(const std::string& number, std::string* owner) const;
    bool overtimeRefused() const;
    bool writeExisting(int slot);
    bool writeNew();
    void selectSlot(int slot);

    ProgramFolder folder_;
    EmployeeStore& store_;
    SystemClock systemClock_;
    const Clock* clock_;
    const Settings& settings_;
    Prompter& prompter_;

    std::vector<EmployeeListEntry> current_;
    std::vector<PastEmployeeEntry> past_;
    int selected_ = -1;
    int selectedPast_ = -1;
    int beforeEdit_ = -1;
    EditorMode mode_ = EditorMode::Viewing;
    EmployeeForm form_;
    EmployeeForm editStart_;
    EmployeeRecord recordAtEditStart_;
    std::string cardFolderAtEditStart_;
    int cursor_ = field::None;
    std::optional<EmployeeRecord> accrual_;
    int pendingComp_ = 0;
};


}  // namespace qvl

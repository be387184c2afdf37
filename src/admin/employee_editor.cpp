#include "admin/employee_editor.h"

namespace qvl {

EmployeeEditor::EmployeeEditor(const ProgramFolder& folder, EmployeeStore& store, const Settings& settings,
                               Prompter& prompter)
    : folder_(folder), store_(store), settings_(settings), prompter_(prompter) {}
void EmployeeEditor::open() {}
std::string EmployeeEditor::countCaption() const { return {}; }
int EmployeeEditor::selectedSlot() const { return 0; }
bool EmployeeEditor::select(int) { return false; }
bool EmployeeEditor::selectPast(int) { return false; }
int EmployeeEditor::search(std::string_view) const { return -1; }
void EmployeeEditor::departmentChanged() {}
void EmployeeEditor::openField(int) {}
bool EmployeeEditor::finishField(const std::string&) { return false; }
FieldExit EmployeeEditor::next(const std::string&) { return FieldExit::Stayed; }
FieldExit EmployeeEditor::previous(const std::string&) { return FieldExit::Stayed; }
FieldExit EmployeeEditor::click(int, const std::string&) { return FieldExit::Stayed; }
void EmployeeEditor::setLeaveUnit(int, LeaveUnit) {}
void EmployeeEditor::toggleLeaveUnit(int) {}
bool EmployeeEditor::startEdit() { return false; }
bool EmployeeEditor::startNew() { return false; }
bool EmployeeEditor::save(const std::string&) { return false; }
void EmployeeEditor::cancel() {}
bool EmployeeEditor::remove() { return false; }
bool EmployeeEditor::moveToPast() { return false; }
bool EmployeeEditor::reactivate() { return false; }
bool EmployeeEditor::copyNow(const Date&) { return false; }
void EmployeeEditor::setAccrual(const EmployeeRecord& counters) { accrual_ = counters; }
const EmployeeRecord* EmployeeEditor::shownRecord() const { return nullptr; }
std::vector<std::string> dailyCopyList(const ProgramFolder&) { return {}; }

}  // namespace qvl

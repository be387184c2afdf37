#include "admin/employee_fields.h"

namespace qvl {

FieldInfo fieldInfo(int number, bool) { return {number, "", FieldKind::Text, 0}; }
int nextField(int number) { return number; }
int previousField(int number) { return number; }
std::string leaveUnitText(LeaveUnit, std::string_view) { return {}; }
LeaveUnit leaveUnitOf(std::string_view) { return LeaveUnit::Hours; }
EmployeeForm formFromRecord(const EmployeeRecord&) { return {}; }
void formToRecord(const EmployeeForm&, EmployeeRecord&) {}
EmployeeForm newEmployeeForm(const std::string&) { return {}; }
std::string fullNameOf(const EmployeeForm&) { return {}; }

}  // namespace qvl

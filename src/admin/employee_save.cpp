#include "admin/employee_save.h"

namespace qvl {

EmployeeRecord mergeEdited(const EmployeeRecord&, const EmployeeRecord&, const EmployeeRecord& onDisk) { return onDisk; }
std::optional<EmployeeRecord> readSlotFromDisk(const ProgramFolder&, int) { return std::nullopt; }

}  // namespace qvl

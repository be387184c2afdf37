#include "admin/employee_print.h"

namespace qvl {

std::optional<PrintChoice> printChoiceOf(int) { return std::nullopt; }
EmployeePrintBlock printBlock(const EmployeeRecord&, int slot, const Settings&, bool) { return {slot, {}, {}}; }
std::vector<EmployeePrintBlock> printBlocks(const EmployeeStore&, const std::vector<int>&, int, const PrintChoice&,
                                            const Settings&) {
    return {};
}

}  // namespace qvl

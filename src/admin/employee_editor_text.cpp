#include "admin/employee_editor_text.h"

namespace qvl::employee_editor_text {

std::string numberInUse(const std::string&, bool) { return {}; }
std::string cardInUse(const std::string&) { return {}; }
std::string renameFailed(const std::string&, int) { return {}; }
std::string saveFailed(int) { return {}; }
std::string holidayAssignedTitle(int) { return {}; }
std::string alreadyAssigned(const std::string&, int) { return {}; }

}  // namespace qvl::employee_editor_text

#include "admin/employee_access.h"

namespace qvl {

std::vector<AccessMenuEntry> accessMenu(const AccessRights&, bool) { return {}; }
bool clickAccess(AccessRights&, AccessItem, bool) { return false; }
void dropDepartmentRights(AccessRights&) {}
std::string AccessTime::text() const { return {}; }
void spinHour(AccessTime&, int) {}
void spinMinute(AccessTime&, int) {}
void toggleAmPm(AccessTime&) {}
int16_t timeNumberOf(const AccessTime&) { return 500; }
std::optional<AccessTime> accessTimeOf(int16_t) { return std::nullopt; }
Notice secondAuthQuestion(const std::string&, const std::string&) { return {}; }
std::vector<std::string> workstationList(const ProgramFolder&, const std::string&) { return {}; }
std::string shownWorkstation(const std::string&) { return {}; }

}  // namespace qvl

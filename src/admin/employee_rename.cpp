#include "admin/employee_rename.h"

namespace qvl {

std::optional<CardFolderLocks> CardFolderLocks::acquire(const std::string&, std::string*) { return CardFolderLocks{}; }
void CardFolderLocks::release() {}
RenameResult moveCardFolder(const ProgramFolder&, const std::string&, const std::string&, const EmployeeRecord&, int) {
    return {};
}
std::string cardHeaderName(const EmployeeRecord&) { return {}; }

}  // namespace qvl

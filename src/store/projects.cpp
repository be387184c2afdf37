#include "store/projects.h"

namespace qvl {

// Placeholder until the record layout is written.
ProjectList::ProjectList() = default;
ProjectList ProjectList::fromBytes(std::string_view) { return {}; }
std::string ProjectList::toBytes() const { return std::string(kProjectListLength, ' '); }
ProjectList readProjects(const ProgramFolder&) { return {}; }
int writeProjects(const ProgramFolder&, const ProjectList&) { return 0; }

}  // namespace qvl

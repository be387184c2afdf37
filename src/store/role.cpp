/*
 * Strips any folder and one trailing ".exe" from the start name, then compares the rest with the
 * workstation name, ignoring case.
 */
#include "store/role.h"

#include "store/text.h"

namespace qvl {

Role roleFromProgramName(std::string_view argv0) {
    const size_t slash = argv0.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1);
    if (base.size() > 4 && iequals(base.substr(base.size() - 4), ".exe")) base.remove_suffix(4);
    return iequals(base, "QVLBWS") ? Role::Workstation : Role::Host;
}

}  // namespace qvl

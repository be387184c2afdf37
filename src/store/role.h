// The station's role, decided by the name the program is started under.
#pragma once

#include <string_view>

namespace qvl {

enum class Role { Host, Workstation };

// "QVLBWS" (any case, any folder) is a workstation; every other name is the
// host/server.
Role roleFromProgramName(std::string_view argv0);

}  // namespace qvl

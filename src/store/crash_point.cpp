/*
 * Keeps the one armed point name in a function-local static and ends the process when code reaches
 * that name.
 */
#include "store/crash_point.h"

#include <cstdlib>
#include <string>

namespace qvl::crash_point {

namespace {
std::string& armed() {
    static std::string name;
    return name;
}
}  // namespace

void reach(std::string_view name) {
    if (!armed().empty() && armed() == name) std::_Exit(kExitCode);
}

void arm(std::string_view name) { armed() = std::string(name); }

}  // namespace qvl::crash_point

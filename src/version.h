#pragma once

namespace qvl {
// The program's version, as "6.1.0".
const char* versionString();
}  // namespace qvl

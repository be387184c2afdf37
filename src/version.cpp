#include "version.h"

namespace qvl {
// Kept as a marked string so that the version can be read back from the
// executable file itself (the host/server compares it with the
// workstation copy).
static const char kVersionMark[] = "QVL-VERSION:" QVL_VERSION;
const char* versionString() { return kVersionMark + 12; }
}  // namespace qvl

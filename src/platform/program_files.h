// Files the program brings along and puts into a program folder.
#pragma once

#include "store/program_folder.h"

namespace qvl {

// Copies the program's own sounds into the program folder ("TCSound1.wav",
// ...) and the alarm sounds into "Alarm Sounds/", each only when missing.
void installSounds(const ProgramFolder& folder);

}  // namespace qvl

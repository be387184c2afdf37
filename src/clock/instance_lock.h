// One program per computer: a lock held in the computer folder for the life
// of the process (dropped with it, also when it dies).
#pragma once

#include <optional>

#include "store/file_lock.h"
#include "store/program_folder.h"

namespace qvl {

class InstanceLock {
public:
    // Nothing when another copy of the program runs on this computer. Where
    // no lock works in the folder the program runs unguarded (an empty
    // lock): start-up has already said that locks do not work there.
    static std::optional<InstanceLock> acquire(const ProgramFolder& folder);

private:
    FileLock lock_;
};

}  // namespace qvl

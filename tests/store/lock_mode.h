// Puts the process back on open-file-description locks with nothing
// refused when a test that changed the lock method ends.
#pragma once

#include "store/file_lock.h"

namespace qvl::test {

struct LockModeReset {
    LockModeReset() = default;
    LockModeReset(const LockModeReset&) = delete;
    LockModeReset& operator=(const LockModeReset&) = delete;
    ~LockModeReset() {
        refuseLocksForTesting(LockRefusal::Nothing);
        useLockMethod(LockMethod::OpenFileDescription);
    }
};

}  // namespace qvl::test

// Taking turns on a shared file: a write lock on a companion lock file,
// held while a list is read, changed and written, so that stations changing
// it at the same moment never lose each other's change.
#pragma once

#include <optional>
#include <string>

#include "store/file_lock.h"

namespace qvl {

class TurnLock {
public:
    // Waits for the lock on `lockPath` (created when missing). When the
    // file cannot be opened the work goes on without taking turns.
    explicit TurnLock(const std::string& lockPath);

    bool held() const { return lock_.has_value(); }

private:
    std::optional<FileLock> lock_;  // dropped with this object
};

}  // namespace qvl

// Taking turns on a shared file: a write lock on a companion lock file,
// held while a list is read, changed and written, so that stations changing
// it at the same moment never lose each other's change.
#pragma once

#include <string>

namespace qvl {

class TurnLock {
public:
    // Waits for the lock on `lockPath` (created when missing). When the
    // file cannot be opened the work goes on without taking turns.
    explicit TurnLock(const std::string& lockPath);
    ~TurnLock();  // closing the file drops the lock
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace qvl

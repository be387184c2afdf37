// One program per computer: a lock held in the computer folder for the life
// of the process (dropped with it, also when it dies).
#pragma once

#include <optional>

#include "store/program_folder.h"

namespace qvl {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(InstanceLock&& o) noexcept;
    InstanceLock& operator=(InstanceLock&& o) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // Nothing when another copy of the program runs on this computer.
    static std::optional<InstanceLock> acquire(const ProgramFolder& folder);

private:
    int fd_ = -1;
};

}  // namespace qvl

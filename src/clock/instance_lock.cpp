/*
 * Takes the lock file in the computer folder, creating the folder first, so that a second acquire
 * gets nothing while the lock is held.
 */
#include "clock/instance_lock.h"

#include <fcntl.h>

#include <cerrno>

namespace qvl {

std::optional<InstanceLock> InstanceLock::acquire(const ProgramFolder& folder) {
    folder.ensureComputerFolder();
    const std::string path = folder.computerFolder() + "/running.lck";
    auto lock = FileLock::acquire(path, O_RDWR | O_CREAT);
    if (!lock) {
        // ENOLCK: the file system gives no locks, so the program runs with an empty lock.
        if (errno == ENOLCK) return InstanceLock{};
        return std::nullopt;
    }
    InstanceLock instance;
    instance.lock_ = std::move(*lock);
    return instance;
}

}  // namespace qvl

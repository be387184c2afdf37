/*
 * Waits for a write lock on its companion file, creating the file when missing.
 */
#include "store/turn_lock.h"

#include <fcntl.h>

namespace qvl {

TurnLock::TurnLock(const std::string& lockPath)
    : lock_(FileLock::acquire(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW, FileLock::Wait::Yes)) {}

}  // namespace qvl

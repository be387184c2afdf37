#include "store/turn_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qvl {

TurnLock::TurnLock(const std::string& lockPath) {
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0) return;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    int rc = 0;
    while ((rc = ::fcntl(fd_, F_OFD_SETLKW, &fl)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

TurnLock::~TurnLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qvl

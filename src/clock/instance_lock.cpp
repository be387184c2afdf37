#include "clock/instance_lock.h"

#include <fcntl.h>
#include <unistd.h>

namespace qvl {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::InstanceLock(InstanceLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }

InstanceLock& InstanceLock::operator=(InstanceLock&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

std::optional<InstanceLock> InstanceLock::acquire(const ProgramFolder& folder) {
    folder.ensureComputerFolder();
    const std::string path = folder.computerFolder() + "/running.lck";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    InstanceLock lock;
    lock.fd_ = fd;
    return lock;
}

}  // namespace qvl

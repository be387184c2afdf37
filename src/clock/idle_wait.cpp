#include "clock/idle_wait.h"

#include <algorithm>

namespace qvl {

int IdleWait::remaining() const {
    if (!running_) return -1;
    // A clock set back leaves the whole wait ahead, never more.
    const int64_t passed = std::max<int64_t>(0, clock_.now().stamp() - since_);
    return static_cast<int>(std::max<int64_t>(0, seconds_ - passed));
}

}  // namespace qvl

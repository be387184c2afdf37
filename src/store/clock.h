// The one source of the present time. Nothing else asks the system clock,
// so tests can stand at any moment (midnight, a rounding boundary, a
// forgotten clock-out ten hours later).
#pragma once

#include <string>

#include "store/datetime.h"

namespace qvl {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    Date today() const { return now().date; }
};

// Local wall-clock time of this computer.
class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

// A clock that stands still until moved; for tests and benchmarks.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime t) : t_(t) {}
    DateTime now() const override { return t_; }
    void set(DateTime t) { t_ = t; }
    void advance(int seconds) { t_ = t_.addSeconds(seconds); }

private:
    DateTime t_;
};

// The computer's name: COMPUTERNAME when set and not blank, else the host name.
std::string computerName();

}  // namespace qvl

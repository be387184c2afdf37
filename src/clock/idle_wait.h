// A wait that ends when nobody has touched a window for a while, measured
// on the program's clock. The window restarts it on every key and click and
// asks it, on each tick of a short check timer, whether the time is up; the
// clock alone decides, so a test moves the clock instead of waiting.
#pragma once

#include <cstdint>

#include "store/clock.h"

namespace qvl {

class IdleWait {
public:
    IdleWait(const Clock& clock, int seconds) : clock_(clock), seconds_(seconds) {}

    // Starts the wait from now; started again, it starts over.
    void start() {
        since_ = clock_.now().stamp();
        running_ = true;
    }
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // The length of the wait; a running wait keeps its start.
    void setSeconds(int seconds) { seconds_ = seconds; }
    int seconds() const { return seconds_; }

    // Seconds left; 0 once the time is up, -1 while stopped.
    int remaining() const;
    // True once a running wait has lasted its whole length.
    bool expired() const { return running_ && remaining() == 0; }

private:
    const Clock& clock_;
    int seconds_;
    int64_t since_ = 0;
    bool running_ = false;
};

}  // namespace qvl

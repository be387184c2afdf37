// The questions of the clock session answered with the program's windows:
// the PIN window, the message window's Yes/No/Cancel mode and the clock
// rounding prompt.
#pragma once

#include "clock/clock_session.h"
#include "clock/pin_window.h"

class QWidget;

namespace qvl {

class WindowClockQuestions final : public ClockQuestions {
public:
    explicit WindowClockQuestions(PinContext& pins, QWidget* parent = nullptr) : pins_(pins), parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    bool provePin(int slot) override;
    int askCarryOver(const Notice& question) override;
    int askRounding(int direction, int clockRounding) override;

private:
    PinContext& pins_;
    QWidget* parent_;
};

}  // namespace qvl

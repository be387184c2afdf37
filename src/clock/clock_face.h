// The clock face of the clock window: the time in the display format, the
// weekday and the long date.
#pragma once

#include <QFrame>

#include "store/clock.h"
#include "store/settings.h"

class QLabel;

namespace qvl {

class ClockFace : public QFrame {
    Q_OBJECT
public:
    ClockFace(const Settings& settings, const Clock& clock, QWidget* parent = nullptr);
    void showTime();

private:
    const Settings& settings_;
    const Clock& clock_;
    QLabel* timeLabel_ = nullptr;
    QLabel* weekdayLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
};

}  // namespace qvl

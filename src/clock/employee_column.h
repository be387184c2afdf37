// The employees' column of the clock window: the clock face and the
// buttons under it (find your card, messages, alert management, and the
// alarm's stop button while an alarm sounds).
#pragma once

#include <QWidget>

#include "store/clock.h"
#include "store/settings.h"

class QPushButton;

namespace qvl {

class ClockFace;

class EmployeeColumn : public QWidget {
    Q_OBJECT
public:
    EmployeeColumn(const Settings& settings, const Clock& clock, QWidget* parent = nullptr);
    void showTime();
    void showAlarmStop(bool on);

Q_SIGNALS:
    void findCardClicked();
    void messagesClicked();
    void alertClicked();
    void alarmStopClicked();

private:
    ClockFace* face_ = nullptr;
    QPushButton* alarmStop_ = nullptr;
};

}  // namespace qvl

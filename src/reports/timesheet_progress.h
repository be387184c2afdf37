// The panel shown while a time sheet is made: "Preparing Timesheet
// ......", "Press the ESC key to cancel" and the employee being reviewed.
#pragma once

#include <QFrame>
#include <string>

class QLabel;

namespace qvl {

class TimesheetProgressPanel : public QFrame {
    Q_OBJECT
public:
    explicit TimesheetProgressPanel(QWidget* parent = nullptr);

    // "Currently Reviewing ......" followed by the employee's name.
    void reviewing(const std::string& sortName);
    QString reviewingText() const;

private:
    QLabel* reviewing_ = nullptr;
};

}  // namespace qvl

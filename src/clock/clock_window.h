// The clock window: the station's main window, open for the life of the
// program.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "store/clock.h"
#include "store/employee.h"
#include "store/settings.h"

namespace qvl {

class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(const ProgramFolder& folder, const Settings& settings, const EmployeeStore& employees, const Clock& clock,
          bool host, QWidget* parent = nullptr);

    // Redraws the clock face from the clock.
    void showTime();

private:
    const ProgramFolder& folder_;
    const Settings& settings_;
    const EmployeeStore& employees_;
    const Clock& clock_;
    QLabel* timeLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace qvl

// The choices of the "Time Sheet" window: employee group and employee,
// project, the two dates with their spinners and calendar buttons, the
// weekly basis day and override, the sheet kind with the mileage grouping,
// and the four option boxes. It shows what its TimesheetSession holds and
// hands every change back to it.
#pragma once

#include <QWidget>

#include "reports/timesheet_session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qvl {

namespace ui {
class Stepper;
}

class TimesheetOptionsPanel : public QWidget {
    Q_OBJECT
public:
    TimesheetOptionsPanel(TimesheetSession& session, QWidget* parent = nullptr);

    // Shows the session's choices again (after a change made elsewhere).
    void refresh();

Q_SIGNALS:
    // A choice changed: the listing was cleared (the override's change
    // leaves it).
    void changed();
    // A calendar button: the start (false) or end (true) date.
    void calendarClicked(bool end);

private:
    QWidget* buildEmployees();
    QWidget* buildDates();
    QWidget* buildBasis();
    QWidget* buildSheet();
    void after(bool cleared = true);

    TimesheetSession& session_;
    bool refreshing_ = false;
    QRadioButton* active_ = nullptr;
    QRadioButton* inactive_ = nullptr;
    QComboBox* employees_ = nullptr;
    QComboBox* projects_ = nullptr;
    QLabel* start_ = nullptr;
    QLabel* end_ = nullptr;
    QLabel* basis_ = nullptr;
    QLabel* override_ = nullptr;
    ui::Stepper* overrideStepper_ = nullptr;
    QRadioButton* hours_ = nullptr;
    QRadioButton* mileage_ = nullptr;
    QWidget* grouping_ = nullptr;
    QRadioButton* allMiles_ = nullptr;
    QRadioButton* byProjects_ = nullptr;
    QCheckBox* earnings_ = nullptr;
    QCheckBox* emptyCards_ = nullptr;
    QCheckBox* projectsBox_ = nullptr;
    QCheckBox* details_ = nullptr;
};

namespace timesheet_window_text {
inline constexpr const char* Employees = "Employees";
inline constexpr const char* Project = "Project";
inline constexpr const char* Dates = "Dates";
inline constexpr const char* From = "From";
inline constexpr const char* To = "To";
inline constexpr const char* ThisPeriod = "This Pay Period";
inline constexpr const char* LastPeriod = "Last Pay Period";
inline constexpr const char* WeeklyBasis = "Weekly Basis";
inline constexpr const char* WeeklyOverride = "Weekly Overtime After";
inline constexpr const char* Sheet = "Sheet";
}  // namespace timesheet_window_text

}  // namespace qvl

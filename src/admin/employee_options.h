// The option side of the employee editing panel: overtime as wages or comp
// time, holiday pay, self edit, the access window with its spinners,
// second authentication, the workstation the cards open on, the "Access ?"
// menu and the two pay rate adjustments. Each change goes into the
// editor's panel; outside editing the options only show.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "admin/employee_editor.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qvl {

class EmployeeOptions : public QWidget {
    Q_OBJECT
public:
    EmployeeOptions(EmployeeEditor& editor, const Settings& settings, Prompter& prompter,
                    const std::vector<std::string>& workstations, QWidget* parent = nullptr);

    // Shows the editor's panel; the controls answer only while editing.
    void showForm();

    // The access menu as it stands (built each time it opens).
    QMenu* accessMenu() const { return accessMenu_; }
    QPushButton* accessButton() const { return access_; }
    QPushButton* praButton(int p) const { return pra_[p == 1 ? 0 : 1]; }
    QFrame* spinnerPanel() const { return spinners_; }

Q_SIGNALS:
    // Overtime as wages or comp time changed: the rate fields follow.
    void overtimeKindChanged();
    // A pay rate adjustment amount was clicked (1 or 2).
    void payRateAdjustClicked(int p);
    // A help mark beside the workstation list.
    void workstationHelp();

private:
    void buildAccessMenu();
    void accessTriggered(int item);
    void secondAuthClicked();
    void limitAccessClicked(bool on);
    void spin(bool start, int what, int step);
    void showTimes();

    EmployeeEditor& editor_;
    const Settings& settings_;
    Prompter& prompter_;
    bool showing_ = false;

    QRadioButton* wages_ = nullptr;
    QRadioButton* comp_ = nullptr;
    QRadioButton* holidayYes_ = nullptr;
    QRadioButton* holidayNo_ = nullptr;
    QRadioButton* selfEdit_[3] = {};
    QCheckBox* limit_ = nullptr;
    QLabel* start_ = nullptr;
    QLabel* end_ = nullptr;
    QLabel* allDay_ = nullptr;
    QPushButton* spinOpen_ = nullptr;
    QFrame* spinners_ = nullptr;
    QCheckBox* secondAuth_ = nullptr;
    QComboBox* workstation_ = nullptr;
    QPushButton* access_ = nullptr;
    QMenu* accessMenu_ = nullptr;
    QPushButton* pra_[2] = {};
};

namespace employee_options_text {
inline constexpr const char* EarnOvertimeAs = "Earn Overtime as";
inline constexpr const char* Wages = "Wages";
inline constexpr const char* TimeCompensation = "Time Compensation";
inline constexpr const char* HolidayPay = "Holiday Pay Eligible";
inline constexpr const char* Yes = "Yes";
inline constexpr const char* No = "No";
inline constexpr const char* SelfEdit = "Self Edit Time Card";
inline constexpr const char* SelfEditChoices[3] = {"No", "Other Compensation Only", "Time Entries & Other Compensation"};
inline constexpr const char* LimitAccess = "Limit Access";
inline constexpr const char* ViewCardsOn = "View Cards On";
inline constexpr const char* AccessButton = "Access ?";
inline constexpr const char* AccessMenu = "Access";
}  // namespace employee_options_text

}  // namespace qvl

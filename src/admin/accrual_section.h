// The accrual section of the employee window: per leave kind its label
// (right click renames it), the formula fields with their units and the
// "Paid" box; the balance table with its result caption; "Update" with its
// menu; "More Info . . ." opening the accrual period panel; and the comp
// time adjustment control shown while a record is edited.
//
// The employee window places the section and tells it which employee is
// shown, whether a record is being edited and which employees its list
// holds; on Save it asks the section to copy its fields into the record.
#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "admin/accrual_update.h"
#include "admin/accrual_view.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/prompter.h"
#include "store/settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace qvl {

class AccrualPeriodPanel;

// One leave kind's row of formula fields.
struct FormulaFields {
    QLabel* label = nullptr;
    std::array<QLineEdit*, 4> amount{};  // earn, per, preset, limit
    std::array<QComboBox*, 4> unit{};    // "hrs." / "mins."
    QCheckBox* paid = nullptr;
};

class AccrualSection : public QWidget {
    Q_OBJECT
public:
    AccrualSection(const ProgramFolder& folder, EmployeeStore& employees, const Settings& settings,
                   Prompter& prompter, AccrualQuestions& questions, const Clock& clock, QWidget* parent = nullptr);

    // ---- Driven by the employee window
    // Shows the stored accrual data of `slot` (0: nobody, the fields clear).
    void showEmployee(int slot);
    int shownSlot() const { return slot_; }
    // Editing allows the formula fields and shows the adjustment control;
    // leaving the edit (saved or cancelled) resets the pending adjustment.
    void setEditing(bool editing);
    bool editing() const { return editing_; }
    // The employees of the window's current list, in list order ("Update
    // All Employees" runs over them).
    void setEmployeeList(const std::vector<int>& slots);
    // A new employee: blank amounts, units "hrs.", nothing paid, the
    // period today..today, an empty table.
    void clearForNew();
    // Copies the formulas, units, paid flags, period and pending comp
    // adjustment into `e` (the window's Save).
    void applyTo(EmployeeRecord& e) const;

    // ---- The controls, as the user works them
    // "Update": refused while editing, else its menu.
    void updateClicked();
    // A choice of that menu: the current employee, or all of the list.
    void runUpdate(bool all);
    // "More Info . . .": shows the period panel; false (a beep) when it is
    // already shown.
    bool moreInfoClicked();
    // The adjustment arrows and the click on its caption.
    void adjustStep(bool right, bool ctrl);
    void adjustReset();
    // Right click on a leave label.
    void renameLabel(LeaveKind kind);

    // ---- For the window and the tests
    const CompAdjustment& adjustment() const { return adjust_; }
    QTableWidget* table() const { return table_; }
    QLabel* resultCaption() const { return caption_; }
    QLabel* adjustCaption() const { return adjustCaption_; }
    QPushButton* updateButton() const { return update_; }
    QPushButton* moreInfoButton() const { return moreInfo_; }
    const FormulaFields& formula(LeaveKind kind) const { return fields_[static_cast<size_t>(kind)]; }
    AccrualPeriodPanel* periodPanel() const { return period_; }
    QMenu* updateMenu() const { return menu_; }

Q_SIGNALS:
    // The records of these slots were saved by an update.
    void employeesUpdated();
    // A leave label was renamed (the window's other captions may follow).
    void labelsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The unit list beside `amount`: singular for an amount of 1.
    static void showUnitsFor(QComboBox* unit, const QString& amount);
    void buildFormulaGrid();
    void buildBalanceTable();
    void refreshTable(const EmployeeRecord& e);
    void refreshLabels();
    void refreshAdjustCaption();
    void setFormulaFields(const EmployeeRecord& e);

    const ProgramFolder& folder_;
    EmployeeStore& employees_;
    const Settings& settings_;
    Prompter& prompter_;
    AccrualQuestions& questions_;
    const Clock& clock_;

    int slot_ = 0;
    bool editing_ = false;
    std::vector<int> list_;
    Labels labels_;
    CompAdjustment adjust_;

    std::array<FormulaFields, kLeaveKinds> fields_{};
    QTableWidget* table_ = nullptr;
    QLabel* caption_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* moreInfo_ = nullptr;
    QMenu* menu_ = nullptr;
    QWidget* adjustBox_ = nullptr;
    QLabel* adjustCaption_ = nullptr;
    QToolButton* adjustLeft_ = nullptr;
    QToolButton* adjustRight_ = nullptr;
    AccrualPeriodPanel* period_ = nullptr;
};

}  // namespace qvl

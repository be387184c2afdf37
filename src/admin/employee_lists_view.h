// The two lists of the employee database window: the current employees
// with their count, a scroll bar stepping through them and search by
// typing; the past employees; and the buttons that move an employee
// between them.
#pragma once

#include <QWidget>

#include "admin/employee_editor.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qvl {

class EmployeeListsView : public QWidget {
    Q_OBJECT
public:
    EmployeeListsView(EmployeeEditor& editor, QWidget* parent = nullptr);

    // Fills both lists from the editor and shows its selections; the lists
    // are disabled while a record is edited.
    void showLists();

    QComboBox* currentList() const { return current_; }
    QComboBox* pastList() const { return past_; }
    QLabel* countCaption() const { return count_; }
    QPushButton* toPastButton() const { return toPast_; }
    QPushButton* reactivateButton() const { return reactivate_; }
    // Typing in the current list and Enter.
    void search(const QString& typed);

Q_SIGNALS:
    // Another employee is shown.
    void selectionChanged();
    void toPastClicked();
    void reactivateClicked();

private:
    void chooseCurrent(int index);

    EmployeeEditor& editor_;
    bool filling_ = false;
    QLabel* count_ = nullptr;
    QComboBox* current_ = nullptr;
    QScrollBar* stepper_ = nullptr;
    QComboBox* past_ = nullptr;
    QPushButton* toPast_ = nullptr;
    QPushButton* reactivate_ = nullptr;
};

namespace employee_lists_text {
inline constexpr const char* PastEmployees = "Past Employees";
inline constexpr const char* ToPast = "Move to Past Employees";
inline constexpr const char* Reactivate = "Re-activate Employee";
}  // namespace employee_lists_text

}  // namespace qvl

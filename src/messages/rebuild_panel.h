// The database rebuild panel of the panel window ("Restore Employee
// Database"): the daily copies of the employee file, and "Restore", which
// rebuilds the employee file from the chosen copy after two questions.
#pragma once

#include <QWidget>

#include "store/employee.h"
#include "store/program_folder.h"
#include "store/prompter.h"

class QListWidget;
class QPushButton;

namespace qvl {

class DatabaseRebuildPanel : public QWidget {
    Q_OBJECT
public:
    DatabaseRebuildPanel(const ProgramFolder& folder, EmployeeStore& employees, Prompter& prompter,
                         QWidget* parent = nullptr);

    // Shows the panel in the panel window, modally; true when the employee
    // file was rebuilt.
    static bool Show(QWidget* parent, const ProgramFolder& folder, EmployeeStore& employees, Prompter& prompter);

    // "Restore": the warning, the question, then the rebuild.
    void restore();
    bool rebuilt() const { return rebuilt_; }

Q_SIGNALS:
    void finished();

private:
    EmployeeStore& employees_;
    Prompter& prompter_;
    bool rebuilt_ = false;
    QListWidget* copies_ = nullptr;
    QPushButton* restore_ = nullptr;
};

namespace rebuild_text {
inline constexpr const char* Caption = "Restore Employee Database";
inline constexpr const char* Explain =
    "If the employee database currently loaded has been corrupted or data in it accidently deleted you can use one "
    "of the copies to rebuild it.";
inline constexpr const char* Daily = "As a precaution a copy of the current employee database file is created each day.";
inline constexpr const char* Copies = "Available Database Copies";
inline constexpr const char* Restore = "Restore";
inline constexpr const char* Close = "Close";
inline constexpr const char* ProceedTitle = " Rebuild Employee Database";
inline constexpr const char* Proceed = "Proceed with rebuilding the employee database ?              ";
}  // namespace rebuild_text

}  // namespace qvl

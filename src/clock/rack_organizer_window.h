// The rack organiser window ("Organize Racks"): the employee list beside
// this computer's personalised racks, copy and remove, a rack number by
// right click, the two "Make Default" choices, the racks lock and "Apply".
#pragma once

#include <QDialog>
#include <functional>

#include "admin/password_check.h"
#include "clock/rack_organizer.h"

class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qvl {

class RackOrganizerWindow : public QDialog {
    Q_OBJECT
public:
    RackOrganizerWindow(RackOrganizer& organizer, Prompter& prompter,
                        std::function<bool(PasswordPurpose)> askPassword, QWidget* parent = nullptr);

    QListWidget* employeeList() const { return employees_; }
    QListWidget* personalList() const { return personal_; }
    QRadioButton* lockYes() const { return lockYes_; }
    QRadioButton* lockNo() const { return lockNo_; }
    // The menu a right click on the personalised racks pops up.
    QMenu* rackMenu() const { return rackMenu_; }

    void copySelected();
    void removeSelected();
    void assignRack(int rack);
    // A right click on the personalised racks: the rack menu at `at`, or
    // the notice that a name must be selected first.
    void rightClicked(const QPoint& at);
    void showHelp();
    void chooseLock(bool on);
    // "Apply": writes the racks and closes (accepted) when they were saved.
    void apply();

private:
    void refresh();
    void enableLists();

    RackOrganizer& organizer_;
    Prompter& prompter_;
    std::function<bool(PasswordPurpose)> askPassword_;
    QListWidget* employees_ = nullptr;
    QListWidget* personal_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* apply_ = nullptr;
    QRadioButton* defaultEmployees_ = nullptr;
    QRadioButton* defaultPersonal_ = nullptr;
    QRadioButton* lockYes_ = nullptr;
    QRadioButton* lockNo_ = nullptr;
    QMenu* rackMenu_ = nullptr;
};

}  // namespace qvl

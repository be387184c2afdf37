// The "Restore Data" window: a storage device, its backups, what the
// selected backup offers, "Restore", "Delete" and "Undo Last Restore"; the
// decisions, questions and notices are RestoreSession's.
#pragma once

#include <QDialog>
#include <vector>

#include "maintenance/backup_session.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qvl {

class DataChoices;
class DriveList;
class EmployeeStore;

class Form15 : public QDialog {
    Q_OBJECT
public:
    Form15(RestoreSession& session, QWidget* parent = nullptr);

    // Opens the window modally over `parent`. Restored employee files are
    // loaded into `employees` at once; true when that happened (the rack
    // must be filled again).
    static bool Run(QWidget* parent, const ProgramFolder& program, EmployeeStore& employees, const Clock& clock,
                    const DateFormats& formats, Prompter& prompter, std::vector<StorageDrive> drives);

    // The drive list's choice: its backups listed, nothing selected.
    void ShowBackUp();
    // A backup clicked in the list: the choices it offers.
    void selectBackup(int row);
    // "Restore", "Delete" and "Undo Last Restore", each after its question.
    void restore();
    void deleteBackup();
    void undoLast();

private:
    void showSelection();
    void setBusy(bool busy);

    RestoreSession& session_;
    DriveList* drives_ = nullptr;
    QListWidget* backups_ = nullptr;
    DataChoices* choices_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

namespace restore_window_text {
inline constexpr const char* NoBackups = "There are no backups on this device.";
}  // namespace restore_window_text

}  // namespace qvl

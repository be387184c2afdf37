// The "Back-Up Data" window: a storage device, the data to back up and
// "Start"; the backup itself, its notices and errors are BackupSession's.
#pragma once

#include <QDialog>
#include <vector>

#include "maintenance/backup_session.h"

class QLabel;
class QPushButton;

namespace qvl {

class DataChoices;
class DriveList;

class Form14 : public QDialog {
    Q_OBJECT
public:
    Form14(BackupSession& session, QWidget* parent = nullptr);

    // Opens the window modally over `parent` for the given devices.
    static void Run(QWidget* parent, const ProgramFolder& program, const Clock& clock, const DateFormats& formats,
                    Prompter& prompter, std::vector<StorageDrive> drives);

    // "Start": the controls wait while the backup is written.
    void start();

private:
    void setBusy(bool busy);

    BackupSession& session_;
    DriveList* drives_ = nullptr;
    DataChoices* choices_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

namespace backup_window_text {
inline constexpr const char* Working = "Copying files, please wait ...";
inline constexpr const char* Made = "Last backup: ";
inline constexpr const char* NotMade = "No backup was made.";
inline constexpr const char* NoDrive = "No storage device can be written.";
}  // namespace backup_window_text

}  // namespace qvl

// Pieces the backup and restore windows share: the list of storage
// devices and the group of data choices with its option buttons.
#pragma once

#include <QGroupBox>
#include <QListWidget>
#include <vector>

#include "maintenance/backup.h"
#include "store/drives.h"

class QRadioButton;

namespace qvl {

// The storage devices by name and mount point, the home folder first.
class DriveList : public QListWidget {
    Q_OBJECT
public:
    DriveList(const std::vector<StorageDrive>& drives, QWidget* parent);
};

// " Time Card Data", " Employee Information Data", " All Data Files" and
// the hidden, disabled "Archived Time Cards", one of them chosen.
class DataChoices : public QGroupBox {
    Q_OBJECT
public:
    DataChoices(const char* caption, QWidget* parent);

    BackupData chosen() const;
    void choose(BackupData data);
    // Which choices may be taken; a choice that may not is also unchecked.
    void allow(bool cards, bool employees, bool all);
    // Every choice off and none chosen.
    void clear();
    QRadioButton* button(BackupData data) const;

Q_SIGNALS:
    void chosenChanged(BackupData data);

private:
    QRadioButton* cards_ = nullptr;
    QRadioButton* employees_ = nullptr;
    QRadioButton* all_ = nullptr;
    QRadioButton* archived_ = nullptr;
};

// The stylesheet both windows add to the dialog look.
const char* backupWindowStyle();

}  // namespace qvl

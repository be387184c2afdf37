// The workstation panel of the security settings window: the workstations
// that have a settings copy, with "Show", "Delete", "Change" and "Close".
#pragma once

#include <QWidget>

#include "admin/workstation_access.h"

class QListWidget;
class QPushButton;

namespace qvl {

class WorkstationPanel : public QWidget {
    Q_OBJECT
public:
    WorkstationPanel(WorkstationAccess& access, QWidget* parent = nullptr);

    // Fills the list again from the program folder.
    void refresh();
    QListWidget* list() const { return list_; }
    // The selected name, or blank.
    std::string selected() const;

Q_SIGNALS:
    void changeRequested(const std::string& name);
    void closeRequested();

private:
    void updateButtons();

    WorkstationAccess& access_;
    QListWidget* list_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* change_ = nullptr;
};

}  // namespace qvl

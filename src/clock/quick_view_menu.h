// The menu of the rack's quick view button: enable and disable quick view
// on this computer, and what quick view is.
#pragma once

#include <QMenu>
#include <functional>

#include "admin/password_check.h"
#include "clock/quick_view.h"
#include "store/prompter.h"

class QPushButton;

namespace qvl {

class QuickViewMenu : public QMenu {
    Q_OBJECT
public:
    // The menu pops up under `button`. `on` is the station's quick view flag.
    QuickViewMenu(QPushButton* button, const ProgramFolder& folder, bool& on,
                  std::function<bool(PasswordPurpose)> askPassword, Prompter& prompter, QWidget* parent);

    QAction* enableEntry() const { return enable_; }
    QAction* disableEntry() const { return disable_; }
    QAction* informationEntry() const { return information_; }

Q_SIGNALS:
    // Quick view was switched off: a quick view card on show is put away.
    void disabled();

private:
    void showEntries();

    QuickViewSwitch switch_;
    std::function<bool(PasswordPurpose)> askPassword_;
    Prompter& prompter_;
    QAction* enable_ = nullptr;
    QAction* disable_ = nullptr;
    QAction* information_ = nullptr;
};

}  // namespace qvl

/*
 * Builds the clock window's bottom button row. A single helper makes every button and gives it the
 * "action" class, and each button's clicks are re-emitted as the row's own signals. The help
 * button carries a menu that setManagementShown rebuilds from nothing, so it can be called again
 * whenever management access changes; the constructor starts with the short menu.
 */
#include "clock/station_buttons.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include "ui/look.h"
#include "version.h"

namespace qvl {

StationButtons::StationButtons(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto make = [this](const char* name, const char* caption, QStyle::StandardPixmap icon) {
        QPushButton* b = ui::iconButton(icon, caption, name, this);
        b->setProperty("class", "action");
        return b;
    };
    QPushButton* help = make("IconButton0", "?", QStyle::SP_TitleBarContextHelpButton);
    QPushButton* security = make("Image10", "Security", QStyle::SP_DriveNetIcon);
    minimize_ = make("Minimize", "Minimize", QStyle::SP_TitleBarMinButton);
    QPushButton* exit = make("Image27", "Exit Program", QStyle::SP_DialogCloseButton);
    helpMenu_ = new QMenu(help);
    help->setMenu(helpMenu_);
    connect(security, &QPushButton::clicked, this, &StationButtons::securityClicked);
    connect(minimize_, &QPushButton::clicked, this, &StationButtons::minimizeClicked);
    connect(exit, &QPushButton::clicked, this, &StationButtons::exitClicked);
    row->addWidget(help);
    row->addWidget(security);
    row->addStretch(1);
    row->addWidget(minimize_);
    row->addWidget(exit);
    setManagementShown(false);
}

void StationButtons::setManagementShown(bool on) {
    // Clearing first keeps repeated calls from stacking duplicate entries.
    helpMenu_->clear();
    helpMenu_->addAction("Program Guide", this, &StationButtons::guideChosen);
    if (on) {
        helpMenu_->addAction("About", this, &StationButtons::aboutChosen);
        // The version entry is disabled, shown as information only.
        helpMenu_->addAction(QString("Version # ") + versionString())->setEnabled(false);
    } else {
        helpMenu_->addAction("About ...", this, &StationButtons::aboutChosen);
        helpMenu_->addAction("Cancel");
    }
}

void StationButtons::takeOptions(QPushButton* options) {
    // Index 2 falls after help and security and before the stretch, so Options sits on the left
    // with them while minimise and exit stay pushed right.
    static_cast<QHBoxLayout*>(layout())->insertWidget(2, options);
}

}  // namespace qvl

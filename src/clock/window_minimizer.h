// Minimising the clock window to the task bar or to the system tray (the
// station's "Minimize" setting), with the menu that chooses between them
// and the way back: the program's icon in the notification area, restored
// by a click or a double click, with its own menu.
#pragma once

#include <QObject>

#include "store/settings.h"

class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QWidget;

namespace qvl {

class WindowMinimizer : public QObject {
    Q_OBJECT
public:
    // `button` gets the choice menu on its right button.
    WindowMinimizer(QWidget* window, QPushButton* button, SettingsStore& store);

    void minimize();
    // Shows the window again (also from the tray icon's double click).
    void restore();
    // Hides the tray icon when the program ends.
    void hideTray();
    // The menu whose choices minimise at once.
    QMenu* menu() const { return menu_; }
    // The notification-area icon, shown only while the window is minimised
    // to the tray, and its menu: "Show Clock" and "Exit".
    QSystemTrayIcon* trayIcon() const { return tray_; }
    QMenu* trayMenu() const { return trayMenu_; }

Q_SIGNALS:
    // A place was chosen in the menu: minimise now.
    void chosen();
    // "Exit" on the tray icon's menu: the window is back on screen and the
    // program should end the way its own close button ends it.
    void exitChosen();

private:
    bool toTray() const;

    QWidget* window_;
    SettingsStore& store_;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* trayMenu_ = nullptr;
};

}  // namespace qvl

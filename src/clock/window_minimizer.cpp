/*
 * Carries out the station's minimise choice, stored under keys::Setup / keys::Minimize as "0" for
 * the task bar or "2" for the system tray. The button's right-click menu writes the choice and
 * emits chosen. The owner then calls minimize, which reads the setting afresh each time. restore
 * and the tray icon's menu bring the window back.
 */
#include "clock/window_minimizer.h"

#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QWidget>

#include "store/text.h"
#include "ui/look.h"

namespace qvl {

// Parented to the window, so this object and its tray icon are deleted with it.
WindowMinimizer::WindowMinimizer(QWidget* window, QPushButton* button, SettingsStore& store)
    : QObject(window), window_(window), store_(store) {
    auto* menu = menu_ = new QMenu(button);
    auto* toTaskBar = menu->addAction("Minimize To Task Bar");
    auto* toTrayAction = menu->addAction("Minimize To System Tray");
    toTaskBar->setCheckable(true);
    toTrayAction->setCheckable(true);
    connect(menu, &QMenu::aboutToShow, this, [this, toTaskBar, toTrayAction] {
        // The checks are set from the stored value each time the menu opens, so a change made
        // elsewhere shows up.
        toTrayAction->setChecked(toTray());
        toTaskBar->setChecked(!toTray());
    });
    // A choice is saved and then carried out, through the window (which
    // refuses to minimise in Security Level 2).
    connect(toTaskBar, &QAction::triggered, this, [this] {
        store_.write(keys::Setup, keys::Minimize, "0");
        Q_EMIT chosen();
    });
    connect(toTrayAction, &QAction::triggered, this, [this] {
        store_.write(keys::Setup, keys::Minimize, "2");
        Q_EMIT chosen();
    });
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this,
            [button, menu](const QPoint& p) { menu->exec(button->mapToGlobal(p)); });

    // The tray icon is made here but shown only by a minimise to the tray.
    trayMenu_ = new QMenu(window);
    trayMenu_->setFont(ui::font(11));
    connect(trayMenu_->addAction("Show Clock"), &QAction::triggered, this, &WindowMinimizer::restore);
    trayMenu_->addSeparator();
    connect(trayMenu_->addAction("Exit"), &QAction::triggered, this, [this] {
        // Whatever the close asks (a password) is asked over the window.
        restore();
        Q_EMIT exitChosen();
    });
    tray_ = new QSystemTrayIcon(ui::programIcon(), this);
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        // A context click opens trayMenu_ through setContextMenu rather than restoring the window.
        if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick) restore();
    });
}

// Any value other than "2" after trimming, a missing one included, means the task bar.
bool WindowMinimizer::toTray() const { return trim(store_.get(keys::Setup, keys::Minimize, "0")) == "2"; }

void WindowMinimizer::minimize() {
    // Without a system tray the window falls back to the task bar rather than disappear with no
    // way back.
    if (!toTray() || !QSystemTrayIcon::isSystemTrayAvailable()) {
        window_->showMinimized();
        return;
    }
    tray_->setToolTip(window_->windowTitle().left(64));
    tray_->show();
    window_->hide();
}

void WindowMinimizer::restore() {
    tray_->hide();
    // A window already on screen is not raised, but the tray icon is still hidden.
    if (window_->isMinimized() || !window_->isVisible()) {
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
    }
}

void WindowMinimizer::hideTray() { tray_->hide(); }

}  // namespace qvl

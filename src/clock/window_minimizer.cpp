#include "clock/window_minimizer.h"

#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

#include "store/text.h"

namespace qvl {

WindowMinimizer::WindowMinimizer(QWidget* window, QPushButton* button, SettingsStore& store)
    : QObject(window), window_(window), store_(store) {
    auto* menu = menu_ = new QMenu(button);
    auto* toTaskBar = menu->addAction("Minimize To Task Bar");
    auto* toTrayAction = menu->addAction("Minimize To System Tray");
    toTaskBar->setCheckable(true);
    toTrayAction->setCheckable(true);
    connect(menu, &QMenu::aboutToShow, this, [this, toTaskBar, toTrayAction] {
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
}

bool WindowMinimizer::toTray() const { return trim(store_.get(keys::Setup, keys::Minimize, "0")) == "2"; }

void WindowMinimizer::minimize() {
    if (!toTray() || !QSystemTrayIcon::isSystemTrayAvailable()) {
        window_->showMinimized();
        return;
    }
    if (!tray_) {
        tray_ = new QSystemTrayIcon(window_->style()->standardIcon(QStyle::SP_ComputerIcon), this);
        tray_->setToolTip(window_->windowTitle().left(64));
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick) restore();
        });
    }
    tray_->show();
    window_->hide();
}

void WindowMinimizer::restore() {
    if (tray_) tray_->hide();
    if (window_->isMinimized() || !window_->isVisible()) window_->showNormal();
}

void WindowMinimizer::hideTray() {
    if (tray_) tray_->hide();
}

}  // namespace qvl

/*
 * Builds the quick view menu. Enable and Disable drive a QuickViewSwitch over the station's flag,
 * and Information shows a notice. After each switch, and once at the start, the two entries are
 * enabled to match what the switch allows.
 */
#include "clock/quick_view_menu.h"

#include <QPushButton>

#include "ui/look.h"

namespace qvl {

namespace t = quick_view_text;

QuickViewMenu::QuickViewMenu(QPushButton* button, const ProgramFolder& folder, bool& on,
                             std::function<bool(PasswordPurpose)> askPassword, Prompter& prompter, QWidget* parent)
    : QMenu(parent), switch_(folder, on), askPassword_(std::move(askPassword)), prompter_(prompter) {
    setObjectName(QLatin1String(t::MenuTitle));
    setTitle(QLatin1String(t::MenuTitle));
    setFont(ui::font(11));
    enable_ = addAction(QLatin1String(t::Enable));
    disable_ = addAction(QLatin1String(t::Disable));
    addSeparator();
    information_ = addAction(QLatin1String(t::Information));
    connect(enable_, &QAction::triggered, this, [this] {
        // Enabling asks for the password only when a prompt was given, and a refusal leaves quick
        // view as it is. Disabling asks nothing.
        if (askPassword_ && !askPassword_(PasswordPurpose::QuickView)) return;
        switch_.enable();
        showEntries();
    });
    connect(disable_, &QAction::triggered, this, [this] {
        // The disabled signal goes out before the switch is turned off.
        Q_EMIT disabled();
        switch_.disable();
        showEntries();
    });
    connect(information_, &QAction::triggered, this, [this] {
        prompter_.notify({t::InformationText, t::InformationTitle, Icon::Information});
    });
    // The button stands at the foot of the rack: the menu opens above it.
    connect(button, &QPushButton::clicked, this, [this, button] {
        const QSize size = sizeHint();
        // The menu's right edge meets the button's right edge and its bottom meets the button's
        // top: a 120-wide button and a 200 by 90 menu give the offset (-80, -90).
        popup(button->mapToGlobal(QPoint(button->width() - size.width(), -size.height())));
    });
    showEntries();
}

void QuickViewMenu::showEntries() {
    enable_->setEnabled(switch_.canEnable());
    disable_->setEnabled(switch_.canDisable());
}

}  // namespace qvl

/*
 * DriveList and DataChoices are the widgets both windows share. DataChoices holds four radio
 * buttons in one exclusive QButtonGroup. It emits chosenChanged when one of the three visible
 * buttons turns on. It also lets a window check, enable or uncheck each choice by BackupData.
 * backupWindowStyle returns stylesheet text that each window appends to its own.
 */
#include "maintenance/backup_widgets.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "maintenance/backup_text.h"
#include "ui/look.h"

namespace qvl {

namespace t = backup_text;

DriveList::DriveList(const std::vector<StorageDrive>& drives, QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("Drive1"));
    setFont(ui::font(10));
    setIconSize(QSize(20, 20));
    const QIcon home = style()->standardIcon(QStyle::SP_DirHomeIcon);
    const QIcon drive = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (size_t i = 0; i < drives.size(); ++i) {
        // Row i holds drives[i], so a list row can be passed straight to chooseDrive; row 0 gets
        // the home icon and the rest a drive icon.
        auto* item = new QListWidgetItem(i == 0 ? home : drive, ui::latin1(drives[i].label), this);
        item->setToolTip(ui::latin1(drives[i].root));
    }
}

DataChoices::DataChoices(const char* caption, QWidget* parent) : QGroupBox(QLatin1String(caption), parent) {
    setObjectName(QStringLiteral("dataChoices"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 8, 14, 8);
    column->setSpacing(4);
    // The group is parented to the box, so it goes when the box does; it is exclusive by default,
    // so checking one button unchecks the others.
    auto* group = new QButtonGroup(this);
    // Captures by reference; it is only called inside this constructor, while group and column
    // exist.
    auto make = [&](const char* text, const char* name) {
        auto* b = new QRadioButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        b->setFont(ui::font(11));
        group->addButton(b);
        column->addWidget(b);
        return b;
    };
    cards_ = make(t::CardData, "Option1");
    employees_ = make(t::EmployeeData, "Option2");
    all_ = make(t::AllData, "Option3");
    // Kept for its place among the choices; this program never offers it.
    archived_ = make(t::ArchivedCards, "Option4");
    archived_->setVisible(false);
    // It is never connected below, so it can never emit chosenChanged.
    archived_->setEnabled(false);
    for (QRadioButton* b : {cards_, employees_, all_})
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            // toggled fires for the button turned off as well as the one turned on; ignoring the
            // off one gives one signal per change.
            if (!on) return;
            Q_EMIT chosenChanged(b == cards_ ? BackupData::Cards : b == employees_ ? BackupData::Employees : BackupData::All);
        });
}

QRadioButton* DataChoices::button(BackupData data) const {
    switch (data) {
        case BackupData::Cards: return cards_;
        case BackupData::Employees: return employees_;
        // All, and any value outside the enum, fall through to all_, so every call returns a
        // button.
        case BackupData::All: break;
    }
    return all_;
}

// When none is checked, as after allow or clear, All is reported, so callers that need a real
// choice must check the enabled state themselves.
BackupData DataChoices::chosen() const {
    if (cards_->isChecked()) return BackupData::Cards;
    if (employees_->isChecked()) return BackupData::Employees;
    return BackupData::All;
}

void DataChoices::choose(BackupData data) { button(data)->setChecked(true); }

// Example: allow(true, false, false) with employees checked enables only cards and unchecks
// employees, leaving no choice checked.
void DataChoices::allow(bool cards, bool employees, bool all) {
    const bool allowed[] = {cards, employees, all};
    QRadioButton* buttons[] = {cards_, employees_, all_};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setEnabled(allowed[i]);
        if (!allowed[i] && buttons[i]->isChecked()) {
            // A button group keeps one checked; leave it to let none be.
            buttons[i]->group()->setExclusive(false);
            buttons[i]->setChecked(false);
            // Exclusivity comes back so that a later click again unchecks the others.
            buttons[i]->group()->setExclusive(true);
        }
    }
}

// All three are disabled and unchecked; the hidden archived button is untouched.
void DataChoices::clear() { allow(false, false, false); }

const char* backupWindowStyle() {
    return "QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 12px; padding: 10px 6px 4px 6px;"
           " font-weight: bold; color: #1f3b57; }"
           "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
           "QRadioButton { spacing: 8px; padding: 2px 0; font-weight: normal; color: #1b1f24; }"
           "QRadioButton:disabled { color: #a29f98; }"
           "QListWidget { background: #ffffff; border: 1px solid #c9b98f; border-radius: 4px; }"
           "QListWidget::item { padding: 3px 6px; }"
           "QListWidget::item:selected { background: #1f3b57; color: #ffffff; }"
           "QLabel#status { color: #1f3b57; font-weight: bold; }";
}

}  // namespace qvl

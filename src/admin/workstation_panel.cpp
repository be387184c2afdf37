/*
 * Builds the workstation panel: a heading, the list of names from WorkstationAccess, Show, Delete,
 * Change and Close buttons, and a note. The three item buttons are enabled only while a row is
 * selected. Show and Delete call WorkstationAccess directly, while Change and Close only emit
 * signals for the owning window. The list is a copy of access_.names(), so refresh must be called
 * after that list changes elsewhere, for example after reload.
 */
#include "admin/workstation_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace text = workstation_text;

WorkstationPanel::WorkstationPanel(WorkstationAccess& access, QWidget* parent) : QWidget(parent), access_(access) {
    setObjectName(QStringLiteral("workstationPanel"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(18, 8, 18, 16);
    root->setSpacing(10);
    auto* heading = new QLabel(QLatin1String(text::PanelHeading), this);
    heading->setFont(ui::font(12, true));
    root->addWidget(heading);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(14);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("workstations"));
    list_->setFont(ui::font(11));
    list_->setMinimumSize(300, 230);
    middle->addWidget(list_, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    show_ = ui::makeButton(QLatin1String(text::Show), "Show", this);
    delete_ = ui::makeButton(QLatin1String(text::Delete), "Delete", this);
    change_ = ui::makeButton(QLatin1String(text::Change), "Change", this, true);
    auto* close = ui::makeButton(QLatin1String(text::Close), "PanelClose", this);
    for (QPushButton* b : {show_, delete_, change_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    middle->addLayout(buttons);
    root->addLayout(middle, 1);

    auto* note = new QLabel(QLatin1String(text::PanelNote), this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #4a4f57;"));
    root->addWidget(note);

    connect(list_, &QListWidget::itemSelectionChanged, this, &WorkstationPanel::updateButtons);
    connect(show_, &QPushButton::clicked, this, [this] {
        if (!selected().empty()) access_.show(selected());
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        // The row leaves the list only when remove returned true, meaning the user confirmed.
        // takeItem hands the item back to the caller, hence the delete. A non-empty selected()
        // means front() has an item.
        if (!selected().empty() && access_.remove(selected()))
            delete list_->takeItem(list_->row(list_->selectedItems().front()));
        // Checked again because the removed row may have been the selection.
        updateButtons();
    });
    connect(change_, &QPushButton::clicked, this, [this] {
        // Only the name goes out; the owner loads and edits the copy.
        if (!selected().empty()) Q_EMIT changeRequested(selected());
    });
    connect(close, &QPushButton::clicked, this, &WorkstationPanel::closeRequested);
    // Fills the list and sets the buttons' starting state.
    refresh();
}

void WorkstationPanel::refresh() {
    list_->clear();
    // Names are shown through ui::latin1, and selected() converts them back with toLatin1.
    for (const std::string& name : access_.names()) list_->addItem(ui::latin1(name));
    updateButtons();
}

std::string WorkstationPanel::selected() const {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    // Only the first selected item counts.
    return items.isEmpty() ? std::string() : ui::toLatin1(items.front()->text());
}

void WorkstationPanel::updateButtons() {
    // With nothing selected, all three item buttons are disabled, so their handlers' empty checks
    // are a second guard.
    const bool any = !list_->selectedItems().isEmpty();
    for (QPushButton* b : {show_, delete_, change_}) b->setEnabled(any);
}

}  // namespace qvl

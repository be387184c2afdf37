/*
 * Builds the modal export window: a list of the given drives, a name box, and Start and Cancel
 * buttons. Start, from the button or from Return in the name box, passes the selected drive, the
 * typed name converted to Latin-1 and the sheet text to writeTimesheetExport. The dialog closes as
 * accepted only when that returns true, so a refused name or a failed write leaves it open for
 * another try. Run wraps construction and exec so callers get a plain true or false.
 */
#include "reports/export_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace t = export_dialog_text;

ExportDialog::ExportDialog(std::vector<StorageDrive> drives, std::string text, Prompter& prompter, QWidget* parent)
    : QDialog(parent), drives_(std::move(drives)), text_(std::move(text)), prompter_(prompter) {
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(QLatin1String(t::Heading).trimmed());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);

    auto* driveCaption = new QLabel(QLatin1String(t::Drive), this);
    driveCaption->setFont(ui::font(10, true));
    driveList_ = new QListWidget(this);
    driveList_->setObjectName(QStringLiteral("Drive1"));
    driveList_->setFont(ui::font(10));
    driveList_->setMinimumSize(380, 140);
    driveList_->setStyleSheet(QStringLiteral(
        "QListWidget { background: #ffffff; border: 1px solid #c9b98f; border-radius: 4px; }"
        "QListWidget::item { padding: 3px 6px; } QListWidget::item:selected { background: #1f3b57; color: #ffffff; }"));
    const QIcon driveIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    // Rows follow the order of drives_ one to one, so a list row indexes drives_ directly in
    // start().
    for (const StorageDrive& d : drives_) driveList_->addItem(new QListWidgetItem(driveIcon, ui::latin1(d.label)));
    // The first drive is preselected so Start works without a click; with no drives no row is
    // current, and Start only beeps.
    if (!drives_.empty()) driveList_->setCurrentRow(0);

    auto* nameCaption = new QLabel(QLatin1String(t::FileName), this);
    nameCaption->setFont(ui::font(10, true));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("fileName"));
    name_->setFont(ui::font(11));
    // The name is capped at 60 characters; the ".txt" label beside the box is shown text only, and
    // the box holds the name without a suffix.
    name_->setMaxLength(60);
    connect(name_, &QLineEdit::returnPressed, this, &ExportDialog::start);
    auto* suffix = new QLabel(QStringLiteral(".txt"), this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(suffix);
    auto* note = new QLabel(QLatin1String(t::Note), this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #5a5448;"));

    QPushButton* start = ui::makeButton(QLatin1String(t::Start), "Start", this, true);
    connect(start, &QPushButton::clicked, this, &ExportDialog::start);
    QPushButton* cancel = ui::makeButton(QLatin1String(t::Cancel), "Cancel", this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start);
    buttons->addWidget(cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 16);
    body->setSpacing(6);
    body->addWidget(driveCaption);
    body->addWidget(driveList_, 1);
    body->addSpacing(4);
    body->addWidget(nameCaption);
    body->addLayout(nameRow);
    body->addWidget(note);
    body->addSpacing(6);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ui::makeBanner(QLatin1String(t::Heading), style()->standardPixmap(QStyle::SP_DialogSaveButton), this));
    layout->addLayout(body, 1);
    // Focus starts in the name box, so typing a name and pressing Return runs the export at once.
    name_->setFocus();
}

bool ExportDialog::Run(QWidget* parent, std::vector<StorageDrive> drives, std::string text, Prompter& prompter) {
    ExportDialog w(std::move(drives), std::move(text), prompter, parent);
    return w.exec() == QDialog::Accepted;
}

void ExportDialog::start() {
    const int row = driveList_->currentRow();
    // This rejects both "no selection" (row -1) and a row past the end of the drive list before
    // drives_ is indexed.
    if (row < 0 || row >= static_cast<int>(drives_.size())) {
        QApplication::beep();
        return;
    }
    if (writeTimesheetExport(drives_[static_cast<size_t>(row)], ui::toLatin1(name_->text()), text_, prompter_))
        accept();
}

}  // namespace qvl

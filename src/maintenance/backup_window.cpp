/*
 * Form14 is a modal dialog over a BackupSession it does not own. The drive list and data choices
 * pass each change straight into the session. "Start" hands the work to session_.start() and shows
 * the outcome in the status label. Run builds the session and the window on the stack, so both
 * live only until exec returns. The initial drive row and data choice are set before their signals
 * are connected, so the session is updated by hand where needed.
 */
#include "maintenance/backup_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "maintenance/backup_text.h"
#include "maintenance/backup_widgets.h"
#include "ui/look.h"

namespace qvl {

namespace t = backup_text;
namespace w = backup_window_text;

Form14::Form14(BackupSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QLatin1String(t::BackupCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QLatin1String(backupWindowStyle()));

    auto* driveCaption = new QLabel(QLatin1String(t::SelectDrive), this);
    driveCaption->setFont(ui::font(10, true));
    drives_ = new DriveList(session_.drives(), this);
    drives_->setMinimumSize(420, 150);
    // The row is set before connecting, so the session is not told again of the drive it already
    // chose.
    if (session_.drive() >= 0) drives_->setCurrentRow(session_.drive());
    connect(drives_, &QListWidget::currentRowChanged, this, [this](int row) { session_.chooseDrive(row); });

    choices_ = new DataChoices(t::SelectBackupData, this);
    choices_->choose(BackupData::All);
    // choose ran before the connect below, so the session is set by hand to match the checked
    // button.
    session_.chooseData(BackupData::All);
    connect(choices_, &DataChoices::chosenChanged, this, [this](BackupData d) { session_.chooseData(d); });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    // With no drives the list is empty, and "Start" can only beep.
    if (session_.drives().empty()) status_->setText(QLatin1String(w::NoDrive));

    start_ = ui::makeButton(QLatin1String(t::Start), "Start", this, true);
    connect(start_, &QPushButton::clicked, this, &Form14::start);
    cancel_ = ui::makeButton(QLatin1String(t::Cancel), "Cancel", this);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 16);
    body->setSpacing(6);
    body->addWidget(driveCaption);
    body->addWidget(drives_, 1);
    body->addSpacing(4);
    body->addWidget(choices_);
    body->addSpacing(8);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        ui::makeBanner(QLatin1String(t::BackupCaption), style()->standardPixmap(QStyle::SP_DialogSaveButton), this));
    layout->addLayout(body, 1);
    resize(520, 440);
}

void Form14::Run(QWidget* parent, const ProgramFolder& program, const Clock& clock, const DateFormats& formats,
                 Prompter& prompter, std::vector<StorageDrive> drives) {
    // The session takes the drives and a copy of the formats; it and the window live only until
    // exec returns.
    BackupSession session(program, clock, formats, prompter, std::move(drives));
    Form14 w(session, parent);
    w.exec();
}

void Form14::setBusy(bool busy) {
    // The backup runs on this thread and blocks the event loop, so every control, Cancel included,
    // is disabled to show that no input is taken until it ends.
    drives_->setEnabled(!busy);
    choices_->setEnabled(!busy);
    start_->setEnabled(!busy);
    cancel_->setEnabled(!busy);
    if (busy) {
        status_->setText(QLatin1String(w::Working));
        // The controls show as waiting before the copying starts.
        repaint();
    }
}

void Form14::start() {
    // The window checks for a drive itself so the beep comes from here; session_.start would only
    // return false.
    if (session_.drive() < 0) {
        QApplication::beep();
        return;
    }
    setBusy(true);
    const bool made = session_.start();
    setBusy(false);
    // On success the label shows the stamp folder's name from the session's last result.
    status_->setText(made ? QLatin1String(w::Made) + ui::latin1(session_.last().stamp) : QLatin1String(w::NotMade));
}

}  // namespace qvl

/*
 * Builds the modal restore window and keeps its widgets in step with a RestoreSession, which holds
 * the drive, backup and data choices and does the restoring, deleting and undoing. A drive row
 * goes to ShowBackUp, which lists that drive's backups, and a backup row goes to selectBackup;
 * both end in showSelection, which reads the session's choices back into the data choices and the
 * buttons' enabled states. Widget updates made from session state run under a QSignalBlocker so
 * they do not call back into the session. Restore and Undo disable every control while the session
 * works, then set the states again from the session.
 */
#include "maintenance/restore_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "maintenance/backup_text.h"
#include "maintenance/backup_widgets.h"
#include "store/employee.h"
#include "ui/look.h"

namespace qvl {

namespace t = backup_text;
namespace w = restore_window_text;

namespace {

// A caption over one of the two lists, set in ui::font(10, true).
QLabel* caption(const char* text, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setFont(ui::font(10, true));
    return l;
}

}  // namespace

Form15::Form15(RestoreSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QLatin1String(t::RestoreCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QLatin1String(backupWindowStyle()));

    drives_ = new DriveList(session_.drives(), this);
    drives_->setMinimumSize(300, 150);
    backups_ = new QListWidget(this);
    backups_->setObjectName(QStringLiteral("File1"));
    backups_->setFont(ui::font(10));
    backups_->setIconSize(QSize(20, 20));
    backups_->setMinimumSize(300, 150);
    // The choices start cleared; showSelection allows and chooses them once the session offers a
    // restorable backup.
    choices_ = new DataChoices(t::SelectRestoreData, this);
    choices_->clear();
    // Each user change of the data choice goes to the session; showSelection's own changes are
    // blocked from reaching here.
    connect(choices_, &DataChoices::chosenChanged, this, [this](BackupData d) { session_.chooseData(d); });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    restore_ = ui::makeButton(QLatin1String(t::Restore), "Restore", this, true);
    delete_ = ui::makeButton(QLatin1String(t::Delete), "Delete", this);
    undo_ = ui::makeButton(QLatin1String(t::Undo), "Undo", this);
    cancel_ = ui::makeButton(QLatin1String(t::Cancel), "Cancel", this);
    // Restore and Delete wait for a selected backup; showSelection enables them from the session.
    restore_->setEnabled(false);
    delete_->setEnabled(false);
    connect(restore_, &QPushButton::clicked, this, &Form15::restore);
    connect(delete_, &QPushButton::clicked, this, &Form15::deleteBackup);
    connect(undo_, &QPushButton::clicked, this, &Form15::undoLast);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* driveColumn = new QVBoxLayout;
    driveColumn->addWidget(caption(t::BrowseBackups, this));
    driveColumn->addWidget(drives_, 1);
    auto* backupColumn = new QVBoxLayout;
    backupColumn->addWidget(caption(t::SelectBackup, this));
    backupColumn->addWidget(backups_, 1);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(14);
    lists->addLayout(driveColumn, 1);
    lists->addLayout(backupColumn, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(undo_);
    buttons->addWidget(status_, 1);
    buttons->addWidget(restore_);
    buttons->addWidget(delete_);
    buttons->addWidget(cancel_);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 16);
    body->setSpacing(6);
    body->addLayout(lists, 1);
    body->addSpacing(4);
    body->addWidget(choices_);
    body->addSpacing(8);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        ui::makeBanner(QLatin1String(t::RestoreCaption), style()->standardPixmap(QStyle::SP_BrowserReload), this));
    layout->addLayout(body, 1);
    resize(720, 480);

    // Row 0 is set before the row signal is connected, so choosing it here does not list backups
    // yet; the timer below does that.
    if (drives_->count() > 0) drives_->setCurrentRow(0);
    connect(drives_, &QListWidget::currentRowChanged, this, &Form15::ShowBackUp);
    connect(backups_, &QListWidget::currentRowChanged, this, &Form15::selectBackup);
    // The first device's backups are listed once the window is up (unless
    // the user chose a device first).
    QTimer::singleShot(120, this, [this] {
        // A negative drive means the session has no drive yet, so the user did not pick one during
        // the delay and the first device is listed.
        if (session_.drive() < 0) ShowBackUp();
    });
}

// The session and window live on this frame and exec blocks until the window closes, so the
// callback's references to employees and reloaded stay valid whenever the session calls it;
// reloaded turns true only if it is called.
bool Form15::Run(QWidget* parent, const ProgramFolder& program, EmployeeStore& employees, const Clock& clock,
                 const DateFormats& formats, Prompter& prompter, std::vector<StorageDrive> drives) {
    bool reloaded = false;
    RestoreSession session(program, clock, formats, prompter, std::move(drives), [&] {
        employees.LoadEmployeeList(LoadMode::Full);
        reloaded = true;
    });
    Form15 w(session, parent);
    w.exec();
    return reloaded;
}

void Form15::ShowBackUp() {
    // The current drive row goes to the session; it is -1 when the drive list is empty.
    session_.chooseDrive(drives_->currentRow());
    {
        // Blocked so that clearing and refilling the list do not reach selectBackup with rows the
        // user never chose.
        const QSignalBlocker quiet(backups_);
        backups_->clear();
        const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
        for (const std::string& name : session_.backups()) backups_->addItem(new QListWidgetItem(folder, ui::latin1(name)));
    }
    // The empty-device text shows only for a chosen drive with no backups; with no drive chosen
    // the status is blank.
    status_->setText(session_.drive() >= 0 && session_.backups().empty() ? QLatin1String(w::NoBackups) : QString());
    showSelection();
}

void Form15::selectBackup(int row) {
    session_.select(row);
    showSelection();
}

void Form15::showSelection() {
    const RestoreChoices& c = session_.choices();
    {
        // Blocked so that allow and choose do not send chosenChanged back into
        // session_.chooseData.
        const QSignalBlocker quiet(choices_);
        choices_->allow(c.cards, c.employees, c.all);
        // A data choice is set only when the session says the selection can be restored.
        if (c.restore) choices_->choose(c.chosen);
    }
    restore_->setEnabled(c.restore);
    delete_->setEnabled(session_.canDelete());
    undo_->setEnabled(session_.canUndo());
}

void Form15::setBusy(bool busy) {
    drives_->setEnabled(!busy);
    backups_->setEnabled(!busy);
    choices_->setEnabled(!busy);
    // Enabling all four buttons and then calling showSelection leaves Cancel on and gives Restore,
    // Delete and Undo back the session's states.
    for (QPushButton* b : {restore_, delete_, undo_, cancel_}) b->setEnabled(!busy);
    if (!busy) showSelection();
}

void Form15::restore() {
    if (session_.selected() < 0) return;
    // The controls wait from the question to the last notice.
    setBusy(true);
    // What went wrong or right was told through the message window.
    (void)session_.restore();
    setBusy(false);
}

void Form15::undoLast() {
    // Unlike restore, no backup need be selected here: canUndo in the session decides whether the
    // button is on.
    setBusy(true);
    // What went wrong or right was told through the message window.
    (void)session_.undoLast();
    setBusy(false);
}

void Form15::deleteBackup() {
    if (session_.selected() < 0) return;
    // The row is read before remove, so the list item taken out is the one the session was asked
    // to remove.
    const int row = session_.selected();
    const bool removed = session_.remove();
    {
        // Whether it went or stayed (a folder that could not be removed),
        // no backup is selected afterwards.
        const QSignalBlocker quiet(backups_);
        // Only a removed backup leaves the list; takeItem hands the item over, so it is deleted
        // here.
        if (removed) delete backups_->takeItem(row);
        backups_->setCurrentRow(-1);
    }
    showSelection();
}

}  // namespace qvl

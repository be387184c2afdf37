/*
 * Builds and drives a frameless modal dialog over one stacked widget: page 0 holds the settings
 * form and page 1 the workstation panel. The form serves two views: Settings edits `record_`, the
 * caller's record, while Change edits `scratch_`, a copy loaded for the workstation named in
 * `changing_`; showView relabels the controls for each. loadControls fills the form and choices()
 * reads it back, and record() passes those choices to recordSecuritySettings or to the access
 * object. `changed_` tracks edits since the last load, so reject() can ask before discarding them.
 */
#include "admin/security_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "admin/folder_share.h"
#include "admin/name_box.h"
#include "admin/share_window.h"
#include "admin/workstation_panel.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace text = security_text;

// The child widgets must exist before loadControls and showView run, so the pages are built first;
// the panel's signals lead back into changeWorkstation and closePanel.
Form20::Form20(const ProgramFolder& folder, Role role, SecurityRecord& record, Prompter& prompter,
               SecurityServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      folder_(folder),
      role_(role),
      record_(record),
      prompter_(prompter),
      services_(services),
      access_(folder, prompter) {
    setObjectName("Form20");
    setWindowTitle(text::WindowCaption);
    setModal(true);
    setMinimumWidth(680);

    ui::applyDialogLook(this);
    // Appends to whatever sheet applyDialogLook left, rather than replacing it.
    setStyleSheet(styleSheet() +
                  "QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 14px; padding: 10px 8px 6px 8px;"
                  " font-weight: bold; }"
                  "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1f3b57; }"
                  "QLineEdit { padding: 5px; border: 1px solid #8c7b55; border-radius: 4px; background: white; }"
                  "QLineEdit:disabled { background: #ece8dd; color: #8a8a8a; }"
                  "#shareName { font-weight: bold; }");
    auto* title = new ui::TitleLine(text::WindowCaption, this);
    auto* icon = new QLabel(this);
    icon->setPixmap(ui::padlockPixmap(44));
    heading_ = new QLabel(this);
    heading_->setObjectName("heading");
    heading_->setFont(ui::font(15, true));
    note_ = new QLabel(this);
    auto* headingText = new QVBoxLayout;
    headingText->addWidget(heading_);
    headingText->addWidget(note_);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(18, 12, 18, 0);
    top->addWidget(icon);
    top->addSpacing(10);
    top->addLayout(headingText, 1);

    pages_ = new QStackedWidget(this);
    // The settings page is added first, so it is index 0, which showView uses for both the
    // Settings and the Change view.
    pages_->addWidget(buildSettings());
    panel_ = new WorkstationPanel(access_, this);
    pages_->addWidget(panel_);
    connect(panel_, &WorkstationPanel::changeRequested, this, &Form20::changeWorkstation);
    connect(panel_, &WorkstationPanel::closeRequested, this, &Form20::closePanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addLayout(top);
    layout->addWidget(pages_, 1);

    loadControls(record_);
    // A workstation manages the workstation copies: it opens on the panel.
    showView(role_ == Role::Workstation ? View::Panel : View::Settings);
}

QWidget* Form20::buildSettings() {
    auto* page = new QWidget(this);
    passwordGroup_ = new QGroupBox(text::MasterPassword, page);
    passwordGroup_->setObjectName("passwordGroup");
    auto* pwLayout = new QVBoxLayout(passwordGroup_);
    password_ = new QLineEdit(passwordGroup_);
    password_->setObjectName("MasterPassword");
    password_->setMaxLength(24);
    password_->setEchoMode(QLineEdit::Password);
    // The validator and the 24-character limit keep typing within what recordSecuritySettings
    // accepts. The 4-character minimum is the exception and is checked only when recording.
    password_->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]{0,24}"), password_));
    show_ = new QCheckBox(text::ShowCharacters, passwordGroup_);
    pwLayout->addWidget(password_);
    pwLayout->addWidget(show_);
    connect(show_, &QCheckBox::toggled, this,
            [this](bool on) { password_->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    // Only user edits count as changes; clear() and setText() do not emit textEdited.
    connect(password_, &QLineEdit::textEdited, this, [this] { changed_ = true; });

    auto* rows = rowsGroup_ = new QGroupBox("This Computer", page);
    auto* grid = new QGridLayout(rows);
    allow_ = addRow(grid, 0, text::AllowManagement);
    require_ = addRow(grid, 1, text::RequirePassword);
    atStart_ = addRow(grid, 2, text::PasswordAtStart);
    atClose_ = addRow(grid, 3, text::PasswordAtClose);
    sync_ = addRow(grid, 4, text::SyncTime);
    // Button ids come from addRow: 1 is Yes and 0 is No.
    connect(allow_, &QButtonGroup::idClicked, this, [this](int id) {
        // Allowing management starts with "No" for its password question.
        if (id == 1) require_->button(0)->setChecked(true);
        updateRows();
    });
    connect(sync_, &QButtonGroup::idClicked, this, &Form20::updateRows);
    auto* serverLine = new QHBoxLayout;
    auto* serverLabel = new QLabel(QString(text::ServerName) + " :", rows);
    server_ = new QLineEdit(rows);
    server_->setObjectName("ServerName");
    ui::takeOnly(server_, serverNameCharAllowed, 255);
    verify_ = ui::makeButton(text::Verify, "Verify", rows);
    serverLine->addWidget(serverLabel);
    serverLine->addWidget(server_, 1);
    serverLine->addWidget(verify_);
    grid->addLayout(serverLine, 5, 0, 1, 3);
    // Editing the server name can enable or disable Verify, which needs text that is not blank.
    connect(server_, &QLineEdit::textEdited, this, [this] {
        changed_ = true;
        updateRows();
    });
    connect(verify_, &QPushButton::clicked, this, &Form20::verify);

    auto* sharing = new QGroupBox("Program Folder", page);
    auto* shareGrid = new QGridLayout(sharing);
    shareGrid->addWidget(new QLabel(text::ShareName, sharing), 0, 0);
    shareName_ = new QLabel(sharing);
    shareName_->setObjectName("shareName");
    shareGrid->addWidget(shareName_, 0, 1);
    shareGrid->setColumnStretch(1, 1);
    share_ = ui::makeButton(text::ShareFolder, "ShareFolder", sharing);
    accessButton_ = ui::makeButton(text::WorkstationAccess, "WorkstationAccess", sharing);
    shareGrid->addWidget(share_, 0, 2);
    shareGrid->addWidget(accessButton_, 0, 3);
    auto* instructions = new QPushButton(text::Instructions, sharing);
    instructions->setObjectName("instructions");
    instructions->setCursor(Qt::PointingHandCursor);
    instructions->setFlat(true);
    instructions->setStyleSheet("QPushButton { border: none; background: transparent; color: #1f5fa8;"
                                " text-decoration: underline; padding: 2px; }");
    shareGrid->addWidget(instructions, 1, 0, 1, 2, Qt::AlignLeft);
    connect(share_, &QPushButton::clicked, this, &Form20::shareFolder);
    connect(accessButton_, &QPushButton::clicked, this, &Form20::workstationAccess);
    // The instructions use the host's share path from `record_`, even while a workstation's copy
    // is shown.
    connect(instructions, &QPushButton::clicked, this, [this] {
        prompter_.notify({workstationInstructions(record_.SharePath), workstation_text::InstructionsTitle,
                          Icon::Information});
    });

    QPushButton* recordButton = ui::makeButton("Record Settings", "RecordSettings", page, true);
    close_ = ui::makeButton(text::Close, "Close", page);
    connect(recordButton, &QPushButton::clicked, this, &Form20::record);
    // When a workstation's settings are shown, Close reads Back and returns to the panel without
    // the discard question; in the other views it goes through reject().
    connect(close_, &QPushButton::clicked, this, [this] {
        if (view_ == View::Change)
            showView(View::Panel);
        else
            reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(recordButton);
    buttons->addWidget(close_);

    auto* body = new QVBoxLayout(page);
    body->setContentsMargins(18, 8, 18, 16);
    body->setSpacing(10);
    body->addWidget(passwordGroup_);
    body->addWidget(rows);
    body->addWidget(sharing);
    body->addLayout(buttons);
    return page;
}

// Yes gets id 1 and No gets id 0, so checkedId() == 1 means Yes and -1 means neither is checked.
// The object names, the caption plus " Yes" or " No", are what yesButton and noButton search for.
QButtonGroup* Form20::addRow(QGridLayout* grid, int row, const char* caption) {
    auto* label = new QLabel(caption);
    auto* yes = new QRadioButton("Yes");
    auto* no = new QRadioButton("No");
    yes->setObjectName(QString(caption) + " Yes");
    no->setObjectName(QString(caption) + " No");
    auto* group = new QButtonGroup(this);
    group->addButton(no, 0);
    group->addButton(yes, 1);
    grid->addWidget(label, row, 0);
    grid->addWidget(yes, row, 1);
    grid->addWidget(no, row, 2);
    grid->setColumnStretch(0, 1);
    connect(group, &QButtonGroup::idClicked, this, [this] { changed_ = true; });
    // The label of row 1, the management-password row, is kept so updateRows can grey it out.
    if (row == 1) requireRow_ = label;
    return group;
}

QAbstractButton* Form20::yesButton(const char* caption) const {
    return findChild<QAbstractButton*>(QString(caption) + " Yes");
}

QAbstractButton* Form20::noButton(const char* caption) const {
    return findChild<QAbstractButton*>(QString(caption) + " No");
}

bool Form20::panelShown() const { return pages_->currentWidget() == panel_; }

// ---- Showing a record ------------------------------------------------------

void Form20::loadControls(const SecurityRecord& r) {
    const SecurityChoices c = choicesFrom(r);
    // The stored password cannot be shown: only its hash is kept.
    password_->clear();
    // The hint tells whether a blank box is allowed: with a hash stored, a blank box keeps it;
    // without one, recording demands a new password.
    password_->setPlaceholderText(trim(r.MasterPassword).empty() ? "4 to 24 letters or digits"
                                                                 : "leave empty to keep the current password");
    const std::pair<QButtonGroup*, bool> rows[] = {{allow_, c.allowManagement},   {require_, c.requirePassword},
                                                   {atStart_, c.passwordAtStart}, {atClose_, c.passwordAtClose},
                                                   {sync_, c.syncTime}};
    // Picks id 1 (Yes) or 0 (No). Calling setChecked here does not emit idClicked, so it does not
    // mark a change.
    for (const auto& [group, on] : rows) group->button(on ? 1 : 0)->setChecked(true);
    // A blank stored server name shows this computer's own name instead.
    server_->setText(ui::latin1(c.serverName.empty() ? folder_.computer() : c.serverName));
    // The share line always comes from `record_`, the host's record, even when `r` is a
    // workstation's copy.
    const std::string share = trim(record_.SharePath);
    shareName_->setText(share.empty() ? QString(text::NotSet) : ui::latin1(share));
    updateRows();
    // Clears the edits counted against whatever record was shown before.
    changed_ = false;
}

SecurityChoices Form20::choices() const {
    SecurityChoices c;
    c.password = password_->text().toLatin1().toStdString();
    c.allowManagement = allow_->checkedId() == 1;
    // With management off, updateRows unchecks both buttons, so checkedId is -1 and this reads
    // false.
    c.requirePassword = require_->checkedId() == 1;
    c.passwordAtStart = atStart_->checkedId() == 1;
    c.passwordAtClose = atClose_->checkedId() == 1;
    c.syncTime = sync_->checkedId() == 1;
    c.serverName = ui::toLatin1(server_->text());
    return c;
}

void Form20::updateRows() {
    const bool allow = allow_->checkedId() == 1;
    // Without management the password question has no choice.
    for (QAbstractButton* b : require_->buttons()) b->setEnabled(allow);
    requireRow_->setEnabled(allow);
    if (!allow) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // dropped while both buttons are cleared and then restored.
        require_->setExclusive(false);
        for (QAbstractButton* b : require_->buttons()) b->setChecked(false);
        require_->setExclusive(true);
    }
    const bool sync = sync_->checkedId() == 1;
    server_->setEnabled(sync);
    // Verify needs synchronisation chosen and a server name that is not blank.
    verify_->setEnabled(sync && !trim(ui::toLatin1(server_->text())).empty());
}

// ---- Views -----------------------------------------------------------------

void Form20::showView(View v) {
    view_ = v;
    if (v == View::Panel) {
        // Once the panel has been shown, Close reads Cancel on the settings page.
        panelUsed_ = true;
        // The workstation list is reloaded each time the panel appears, so the panel shows the
        // copies as they are now.
        access_.reload();
        panel_->refresh();
    }
    pages_->setCurrentWidget(v == View::Panel ? static_cast<QWidget*>(panel_) : pages_->widget(0));
    const bool change = v == View::Change;
    heading_->setText(change ? QString(text::ChangeBar) + ui::latin1(changing_) : QString(text::Heading));
    note_->setText(change ? "The settings this workstation reads when Quorvel Basic next starts there."
                          : v == View::Panel ? "The workstations with settings of their own."
                                             : "These settings apply to this computer.");
    // Only the host's own view is titled Master Password; a workstation, or a workstation's copy,
    // is titled Password.
    const bool ownPassword = role_ == Role::Host && !change;
    passwordGroup_->setTitle(ownPassword ? text::MasterPassword : text::Password);
    rowsGroup_->setTitle(change ? "This Workstation" : "This Computer");
    share_->setEnabled(!change);
    accessButton_->setText(change ? text::CurrentSettings : text::WorkstationAccess);
    close_->setText(change ? text::Back : panelUsed_ ? text::Cancel : text::Close);
}

void Form20::workstationAccess() {
    if (view_ == View::Change) {
        // In the Change view this button reads Current Settings and shows the copy of the
        // workstation being changed.
        access_.show(changing_);
        return;
    }
    access_.reload();
    // With no workstation copies the panel would be empty, so setup instructions are shown instead
    // and the view stays as it is.
    if (access_.names().empty()) {
        prompter_.notify({workstationInstructions(record_.SharePath), workstation_text::SetupTitle,
                          Icon::Information});
        return;
    }
    showView(View::Panel);
}

void Form20::changeWorkstation(const std::string& name) {
    const auto copy = access_.load(name);
    // A copy that is missing or cannot be read leaves the view and `changing_` as they were.
    if (!copy) return;
    changing_ = name;
    // The copy is edited in `scratch_`, so `record_` keeps the host's own settings while a
    // workstation is being changed.
    scratch_ = *copy;
    loadControls(scratch_);
    showView(View::Change);
}

void Form20::closePanel() {
    // A workstation opened on the panel, so closing the panel closes the dialog. Calling
    // QDialog::reject directly skips the discard question in Form20::reject.
    if (role_ == Role::Workstation) {
        cancelled_ = true;
        QDialog::reject();
        return;
    }
    changing_.clear();
    // The host returns to its own settings, reloading `record_` over whatever workstation copy the
    // form held.
    loadControls(record_);
    showView(View::Settings);
}

// ---- Actions ---------------------------------------------------------------

void Form20::verify() {
    // The check returns its result directly, so the wait cursor stays until it finishes; without a
    // serverClock nothing verifies.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TimeCheck check = checkTimeServer(services_.serverClock, ui::toLatin1(server_->text()));
    QApplication::restoreOverrideCursor();
    reportTimeCheck(check, prompter_);
}

void Form20::shareFolder() {
    if (role_ == Role::Workstation) {
        prompter_.notify({text::NotAvailable, text::NotAvailableTitle, Icon::Exclamation});
        return;
    }
    // Uses the caller's runner when one is given, otherwise the window's own SpawnRunner. The
    // share window may change `record_.SharePath`, so the label is refreshed from it.
    Form2 w(folder_, services_.runner ? *services_.runner : ownRunner_, record_, prompter_, this);
    w.exec();
    if (!w.shared()) return;
    // A new share counts as an unrecorded change, so closing now asks before discarding.
    changed_ = true;
    shareName_->setText(ui::latin1(trim(record_.SharePath)));
}

void Form20::record() {
    const SecurityChoices c = choices();
    if (view_ == View::Change) {
        // A workstation's copy is recorded through the access object against the host's share
        // path. On any other result the view stays, so the user can correct the entry.
        if (access_.record(changing_, record_.SharePath, scratch_, c) != RecordResult::Recorded) return;
        changing_.clear();
        showView(View::Panel);
        return;
    }
    switch (recordSecuritySettings(folder_, role_, record_, c, prompter_, services_.serverClock)) {
        case RecordResult::Recorded:
            // After a successful record the caller sees the window as not cancelled, and the
            // cleared `changed_` means nothing counts these settings as unrecorded.
            cancelled_ = false;
            changed_ = false;
            accept();
            break;
        case RecordResult::ServerNotVerified:
            // Focus goes to the box that the failed check was about.
            server_->setFocus();
            break;
        case RecordResult::PasswordInvalid:
            password_->setFocus();
            break;
        default:
            break;
    }
}

void Form20::keyPressEvent(QKeyEvent* e) {
    // Escape does nothing: closing this window at the first run ends the
    // program, and only the Close button may do that.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void Form20::reject() {
    // Declining the discard question keeps the window open and leaves `cancelled_` as it was.
    if (changed_ && !discardSecurityChanges(prompter_)) return;
    cancelled_ = true;
    QDialog::reject();
}

}  // namespace qvl

#include "admin/security_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

Form20::Form20(const ProgramFolder& folder, Role role, SecurityRecord& record, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), folder_(folder), role_(role), record_(record), prompter_(prompter) {
    setObjectName("Form20");
    setWindowTitle(security_text::WindowCaption);
    setModal(true);
    setMinimumWidth(620);

    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() +
                  "QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 14px; padding: 10px 8px 6px 8px;"
                  " font-weight: bold; }"
                  "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1f3b57; }"
                  "QLineEdit { padding: 5px; border: 1px solid #8c7b55; border-radius: 4px; background: white; }");
    auto* title = new ui::TitleLine(security_text::WindowCaption, this);
    auto* icon = new QLabel(this);
    icon->setPixmap(ui::padlockPixmap(44));
    auto* heading = new QLabel("Security and Data Settings", this);
    heading->setFont(ui::font(15, true));
    auto* note = new QLabel("These settings apply to this computer.", this);
    auto* headingText = new QVBoxLayout;
    headingText->addWidget(heading);
    headingText->addWidget(note);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(18, 12, 18, 0);
    top->addWidget(icon);
    top->addSpacing(10);
    top->addLayout(headingText, 1);

    auto* pwBox = new QGroupBox("Master Password", this);
    auto* pwLayout = new QVBoxLayout(pwBox);
    password_ = new QLineEdit(pwBox);
    password_->setObjectName("MasterPassword");
    password_->setMaxLength(24);
    password_->setEchoMode(QLineEdit::Password);
    password_->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]{0,24}"), password_));
    // The stored password cannot be shown: only its hash is kept.
    password_->setPlaceholderText(record.MasterPassword.empty() ? "4 to 24 letters or digits"
                                                                : "leave empty to keep the current password");
    show_ = new QCheckBox(security_text::ShowCharacters, pwBox);
    pwLayout->addWidget(password_);
    pwLayout->addWidget(show_);
    connect(show_, &QCheckBox::toggled, this,
            [this](bool on) { password_->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    connect(password_, &QLineEdit::textEdited, this, [this] { changed_ = true; });

    auto* rows = new QGroupBox("This Computer", this);
    auto* grid = new QGridLayout(rows);
    const SecurityChoices c = choicesFrom(record);
    allow_ = addRow(grid, 0, security_text::AllowManagement, c.allowManagement);
    require_ = addRow(grid, 1, security_text::RequirePassword, c.requirePassword);
    atStart_ = addRow(grid, 2, security_text::PasswordAtStart, c.passwordAtStart);
    atClose_ = addRow(grid, 3, security_text::PasswordAtClose, c.passwordAtClose);
    connect(allow_, &QButtonGroup::idClicked, this, [this](int id) {
        // Allowing management starts with "No" for its password question.
        if (id == 1) require_->button(0)->setChecked(true);
        updateRows();
    });

    QPushButton* recordButton = ui::makeButton("Record Settings", "RecordSettings", this, true);
    QPushButton* closeButton = ui::makeButton("Close", "Close", this);
    connect(recordButton, &QPushButton::clicked, this, &Form20::record);
    connect(closeButton, &QPushButton::clicked, this, &Form20::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(recordButton);
    buttons->addWidget(closeButton);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 8, 18, 16);
    body->setSpacing(12);
    body->addWidget(pwBox);
    body->addWidget(rows);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addLayout(top);
    layout->addLayout(body);
    updateRows();
}

QButtonGroup* Form20::addRow(QGridLayout* grid, int row, const char* caption, bool value) {
    auto* label = new QLabel(caption);
    auto* yes = new QRadioButton("Yes");
    auto* no = new QRadioButton("No");
    yes->setObjectName(QString(caption) + " Yes");
    no->setObjectName(QString(caption) + " No");
    auto* group = new QButtonGroup(this);
    group->addButton(no, 0);
    group->addButton(yes, 1);
    (value ? yes : no)->setChecked(true);
    grid->addWidget(label, row, 0);
    grid->addWidget(yes, row, 1);
    grid->addWidget(no, row, 2);
    grid->setColumnStretch(0, 1);
    connect(group, &QButtonGroup::idClicked, this, [this] { changed_ = true; });
    if (row == 1) {
        requireRow_ = label;
        label->setProperty("row", row);
    }
    return group;
}

QAbstractButton* Form20::yesButton(const char* caption) const {
    return findChild<QAbstractButton*>(QString(caption) + " Yes");
}

QAbstractButton* Form20::noButton(const char* caption) const {
    return findChild<QAbstractButton*>(QString(caption) + " No");
}

void Form20::updateRows() {
    const bool allow = allow_->checkedId() == 1;
    // Without management the password question has no choice.
    for (QAbstractButton* b : require_->buttons()) b->setEnabled(allow);
    requireRow_->setEnabled(allow);
    if (!allow) {
        require_->setExclusive(false);
        for (QAbstractButton* b : require_->buttons()) b->setChecked(false);
        require_->setExclusive(true);
    }
}

void Form20::record() {
    SecurityChoices c;
    c.password = password_->text().toLatin1().toStdString();
    c.allowManagement = allow_->checkedId() == 1;
    c.requirePassword = require_->checkedId() == 1;
    c.passwordAtStart = atStart_->checkedId() == 1;
    c.passwordAtClose = atClose_->checkedId() == 1;
    switch (recordSecuritySettings(folder_, role_, record_, c, prompter_)) {
        case RecordResult::Recorded:
            cancelled_ = false;
            changed_ = false;
            accept();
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
    if (changed_ && !discardSecurityChanges(prompter_)) return;
    cancelled_ = true;
    QDialog::reject();
}

}  // namespace qvl

/*
 * Builds the modal password prompt: a banner with the action's heading, a masked entry and
 * Ok/Cancel buttons. Enter and Ok both call submit, which passes the Latin-1 text to checkPassword
 * with the context's records, clock and service scale and writes back any new department
 * restriction. It then either beeps, or shows a refusal and clears the entry, or stores the answer
 * and closes. Cancel and the close button leave the answer at 0, and AskPassword returns that
 * answer after the modal run.
 */
#include "admin/password_prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "messages/panel_window.h"
#include "ui/look.h"

namespace qvl {

namespace {
// The entry takes as many characters as the longest master password the
// security settings accept (24), so every valid password can be typed;
// PINs are shorter.
constexpr int kEntryLength = 24;

// Tested by code range, so only ASCII letters and digits pass.
bool letterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
}  // namespace

// ---- The entry ---------------------------------------------------------------

PasswordEntry::PasswordEntry(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("entry"));
    setEchoMode(QLineEdit::Password);
    setMaxLength(kEntryLength);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // Anything that reaches the text another way (an input method) is held
    // to the same characters.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), this));
}

void PasswordEntry::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Q_EMIT submitted(); return;
    case Qt::Key_Backspace:
        // Backspace with any modifier other than the keypad flag is ignored.
        if (e->modifiers() & ~Qt::KeypadModifier) return;
        // The caret is moved to the end before each edit, so Backspace always removes the last
        // character and typing always appends.
        end(false);
        backspace();
        return;
    default: break;
    }
    const QString t = e->text();
    // Only a single printable character without Ctrl or Alt counts as typing; Shift passes so
    // capitals can be entered.
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!letterOrDigit(t[0])) {
            QApplication::beep();
            return;
        }
        end(false);
        insert(t);
    }
    // Cursor keys, Home, End, Delete, Escape and shortcuts do nothing.
}

// The base handler is not called, so a click only focuses and moves the caret to the end, with no
// caret placement or selection.
void PasswordEntry::mousePressEvent(QMouseEvent*) {
    setFocus(Qt::MouseFocusReason);
    end(false);
}

// Swallowed so a double-click cannot select the text.
void PasswordEntry::mouseDoubleClickEvent(QMouseEvent*) {}

// ---- The prompt --------------------------------------------------------------

Form12::Form12(PasswordPurpose purpose, PasswordPromptContext& context, QWidget* parent)
    : QDialog(parent), purpose_(purpose), context_(context) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QLatin1String(password_text::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui::applyDialogLook(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral("QWidget#banner { background: %1; border-bottom: 3px solid %2; }"
                                         "QLabel { color: %3; }")
                              .arg(ui::colour::TitleBar, ui::colour::Accent, ui::colour::TitleText));
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(20, 14, 20, 14);
    bannerLayout->setSpacing(14);
    auto* lock = new QLabel(banner);
    lock->setPixmap(ui::padlockPixmap(44));
    lock->setFixedSize(44, 44);
    bannerLayout->addWidget(lock);
    auto* heading = new QLabel(QLatin1String(password_text::heading(purpose)), banner);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(ui::font(14, true));
    heading->setWordWrap(true);
    bannerLayout->addWidget(heading, 1);
    root->addWidget(banner);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(28, 18, 28, 8);
    body->setSpacing(10);
    auto* prompt = new QLabel(QLatin1String(password_text::Prompt), this);
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setFont(ui::font(11));
    body->addWidget(prompt);
    entry_ = new PasswordEntry(this);
    entry_->setFont(ui::font(16, true));
    entry_->setMinimumHeight(40);
    entry_->setAlignment(Qt::AlignCenter);
    body->addWidget(entry_);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(28, 10, 28, 18);
    row->setSpacing(12);
    row->addStretch(1);
    auto* ok = ui::makeButton(QStringLiteral("Ok"), "ok", this, true);
    auto* cancel = ui::makeButton(QStringLiteral("Cancel"), "cancel", this);
    row->addWidget(ok);
    row->addWidget(cancel);
    root->addLayout(row);

    connect(entry_, &PasswordEntry::submitted, this, &Form12::submit);
    connect(ok, &QPushButton::clicked, this, &Form12::submit);
    connect(cancel, &QPushButton::clicked, this, [this] {
        answer_ = 0;
        done(QDialog::Rejected);
    });

    // The width is fixed first so the wrapped heading's height at 460 pixels sets the fixed
    // height; activate makes the layout compute before that query.
    setFixedWidth(460);
    layout()->activate();
    setFixedHeight(layout()->totalHeightForWidth(460));
    entry_->setFocus();
}

void Form12::submit() {
    const PasswordDecision d =
        checkPassword(purpose_, ui::toLatin1(entry_->text()), context_.security, context_.employees,
                      context_.clock.today(), context_.serviceScale);
    // Applied before the outcome is examined. A refusal that reached the PINs still writes the
    // reset restriction, while a blank entry, the master password or the service code leaves it as
    // it was.
    if (d.departmentRestriction) context_.departmentRestriction = *d.departmentRestriction;
    switch (d.outcome) {
    case PasswordDecision::Outcome::Blank: QApplication::beep(); return;
    case PasswordDecision::Outcome::Refused:
        Form22::Notice(this, {password_text::Refused, password_text::RefusedTitle, Icon::Critical});
        entry_->clear();
        entry_->setFocus();
        return;
    case PasswordDecision::Outcome::Accepted: break;
    }
    answer_ = d.answer;
    // clockWindow may be null. It is raised only for purposes bringsClockToFront allows, before
    // the dialog closes.
    if (bringsClockToFront(purpose_) && context_.clockWindow) {
        context_.clockWindow->raise();
        context_.clockWindow->activateWindow();
    }
    done(QDialog::Accepted);
}

void Form12::closeEvent(QCloseEvent* e) {
    // Closing the window is Cancel.
    answer_ = 0;
    QDialog::closeEvent(e);
}

void Form12::keyPressEvent(QKeyEvent* e) {
    // Escape does nothing, wherever the focus is: cancelling the start-up
    // prompt ends the program, and only the Cancel button may do that.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

// The dialog lives on the stack. Its answer, set by submit or by Cancel, is read after exec
// returns; exec's own result is not used.
int AskPassword(PasswordPurpose purpose, PasswordPromptContext& context, QWidget* parent) {
    Form12 w(purpose, context, parent);
    w.exec();
    return w.answer();
}

}  // namespace qvl

/*
 * Shows a modal question for when a new time card shares dates with one or more existing cards of
 * the same employee, and returns the choice as a ConflictAnswer. The constructor lays out a
 * banner, the employee and new card facts, a message naming how many cards clash, and three radio
 * options (transfer, delete, skip) with Continue and Cancel buttons. Each button writes `answer_`
 * before closing the dialog, and Ask runs it and reads that answer back.
 */
#include "cards/conflict_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace conflict_text {
// One card reads "A time card already exists…"; three read "3 time cards already exists…"; zero
// gives "0 time cards ".
std::string exists(size_t cards) {
    return (cards == 1 ? std::string("A time card ") : std::to_string(cards) + " time cards ") +
           "already exists for the employee listed above that contains one or more dates that match dates in the "
           "new time card being created.";
}
}  // namespace conflict_text

namespace {

// Plain text format makes employee names and card texts show literally, never as markup; word wrap
// lets the fixed-width dialog grow in height instead.
QLabel* wrapped(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

// An option with its note indented under it.
QRadioButton* option(QVBoxLayout* column, const char* caption, const char* note, const char* name, QWidget* parent) {
    // A null `note` adds only the button. The note's empty name from `wrapped` is replaced by the
    // button's name plus "Note", and its left margin of 26 sets it under the caption.
    auto* b = new QRadioButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(ui::font(10, true));
    column->addWidget(b);
    if (note) {
        auto* n = wrapped(QLatin1String(note), "", parent);
        n->setObjectName(QLatin1String(name) + QLatin1String("Note"));
        n->setStyleSheet(QStringLiteral("color: #5a5346;"));
        n->setContentsMargins(26, 0, 0, 6);
        column->addWidget(n);
    }
    return b;
}

}  // namespace

Form6::Form6(const ConflictQuestion& q, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QLatin1String(conflict_text::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() +
                  QStringLiteral("QFrame#facts { background: #ffffff; border: 1px solid #c9b98f; border-radius: 6px; }"
                                 "QRadioButton { spacing: 8px; }"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(ui::makeBanner(QLatin1String(conflict_text::Caption),
                                   ui::noticeIcon(Icon::Exclamation).pixmap(32, 32), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 16, 22, 8);
    body->setSpacing(10);
    auto* facts = new QFrame(this);
    facts->setObjectName(QStringLiteral("facts"));
    auto* grid = new QGridLayout(facts);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(14);
    auto* employeeCaption = new QLabel(QLatin1String(conflict_text::Employee), facts);
    auto* newCardCaption = new QLabel(QLatin1String(conflict_text::NewCard), facts);
    auto* employee = new QLabel(ui::latin1(q.employee), facts);
    employee->setObjectName(QStringLiteral("employee"));
    employee->setFont(ui::font(10, true));
    auto* newCard = new QLabel(ui::latin1(q.newCard), facts);
    newCard->setObjectName(QStringLiteral("newCard"));
    newCard->setFont(ui::font(10, true));
    grid->addWidget(employeeCaption, 0, 0);
    grid->addWidget(employee, 0, 1);
    grid->addWidget(newCardCaption, 1, 0);
    grid->addWidget(newCard, 1, 1);
    grid->setColumnStretch(1, 1);
    body->addWidget(facts);
    body->addWidget(wrapped(ui::latin1(conflict_text::exists(q.existing.size())), "exists", this));
    body->addWidget(wrapped(QLatin1String(conflict_text::Matching), "matching", this));
    auto* select = wrapped(QLatin1String(conflict_text::Select), "select", this);
    select->setFont(ui::font(10, true));
    body->addSpacing(4);
    body->addWidget(select);
    auto* options = new QVBoxLayout;
    options->setContentsMargins(12, 0, 0, 0);
    options->setSpacing(2);
    transfer_ = option(options, conflict_text::Transfer, conflict_text::TransferNote, "transfer", this);
    delete_ = option(options, conflict_text::Delete, conflict_text::DeleteNote, "delete", this);
    skip_ = option(options, conflict_text::Skip, nullptr, "skip", this);
    // The group keeps the three options mutually exclusive; checking transfer first means Continue
    // always finds one option ticked.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {transfer_, delete_, skip_}) group->addButton(b);
    transfer_->setChecked(true);
    body->addLayout(options);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 10, 22, 18);
    row->setSpacing(12);
    row->addStretch(1);
    auto* cont = ui::makeButton(QLatin1String(conflict_text::Continue), "continue", this, true);
    auto* cancel = ui::makeButton(QLatin1String(conflict_text::Cancel), "cancel", this);
    row->addWidget(cont);
    row->addWidget(cancel);
    root->addLayout(row);
    connect(cont, &QPushButton::clicked, this, &Form6::pressContinue);
    // Setting Cancel before `reject()` is what lets Ask tell a cancel apart from a chosen option.
    connect(cancel, &QPushButton::clicked, this, [this] {
        answer_ = ConflictAnswer::Cancel;
        reject();
    });

    // The width is fixed first and the layout activated so `totalHeightForWidth` measures the
    // wrapped labels at 560 pixels; the height then fits the content exactly.
    setFixedWidth(560);
    layout()->activate();
    setFixedHeight(layout()->totalHeightForWidth(560));
}

void Form6::pressContinue() {
    // Skip is the fallback whenever neither transfer nor delete is checked.
    answer_ = transfer_->isChecked() ? ConflictAnswer::Transfer
              : delete_->isChecked() ? ConflictAnswer::Delete
                                     : ConflictAnswer::Skip;
    accept();
}

void Form6::keyPressEvent(QKeyEvent* e) {
    // Escape is swallowed before QDialog sees it, so it never rejects the dialog; every other key
    // goes to the default handling.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

// The dialog lives on the stack: `exec()` blocks until a button closes it, and the answer is read
// before the dialog is destroyed.
ConflictAnswer Form6::Ask(QWidget* parent, const ConflictQuestion& question) {
    Form6 w(question, parent);
    w.exec();
    return w.answer();
}

}  // namespace qvl

/*
 * Lays out the "Create New Message" dialog around a NewMessage: the recipient list is filled from
 * it, a plain-text box has its stored length held to kMessageTextWidth on every change, and a Send
 * button opens a menu. Typed text is composed and converted to the file's one-byte form both for
 * counting and for sending. Characters that cannot be stored count against the limit and block
 * sending with a notice. Sending collects list rows, hands them with the bytes to NewMessage::send
 * and shows the Notice it returns.
 */
#include "messages/new_message_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include "messages/message_text.h"
#include "ui/look.h"

namespace qvl {

namespace text = new_message_text;

namespace {

const char* const kStyle =
    "QListWidget { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; }"
    "QListWidget::item { padding: 3px 4px; }"
    "QListWidget::item:selected { background: #1f3b57; color: #ffffff; }"
    "QTextEdit { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; padding: 4px; }"
    "QTextEdit:focus { border: 2px solid #1f3b57; }";

// The typed text as the message file stores it: composed letters, one byte
// a character, "\r\n" between lines.
TypedText storedText(const QString& typed) {
    // NFC composition comes first, so a letter typed as a base letter plus a combining mark
    // becomes one character and can map to one stored byte.
    return storedFromTyped(typed.normalized(QString::NormalizationForm_C).toStdString());
}

// The bytes a typed text takes in the file, counting what cannot be stored
// as one byte (it is refused when sent).
size_t storedLength(const QString& typed) {
    const TypedText t = storedText(typed);
    // Refused characters are added to the stored bytes, so they use up the limit just as storable
    // ones do.
    return t.bytes.size() + t.refused.size();
}

}  // namespace

Form13::Form13(MessageCenterContext& context, const std::string& sender, bool employeeView, int ownSlot,
               QWidget* parent)
    : QDialog(parent),
      context_(context),
      message_(context.folder, context.slots, context.clock, context.dates, sender, employeeView, ownSlot) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QLatin1String(text::Caption));
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QLatin1String(kStyle));
    resize(820, 520);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const QPixmap symbol = style()->standardIcon(QStyle::SP_FileDialogNewFolder).pixmap(28, 28);
    root->addWidget(ui::makeBanner(QLatin1String(text::Caption), symbol, this));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(18, 14, 18, 8);
    body->setSpacing(18);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    auto* recipientsHeading = new QLabel(QStringLiteral("Recipients"), this);
    recipientsHeading->setFont(ui::font(11, true));
    left->addWidget(recipientsHeading);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("recipients"));
    // MultiSelection lets a click toggle one row without clearing the others.
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setMinimumWidth(270);
    for (const RecipientEntry& r : message_.recipients()) list_->addItem(ui::latin1(r.text));
    // preselected indexes the same recipients the list was filled from, so list rows and
    // NewMessage rows match.
    if (message_.preselected() >= 0) list_->item(message_.preselected())->setSelected(true);
    left->addWidget(list_, 1);
    selectAll_ = ui::makeButton(QLatin1String(text::SelectAll), "SelectAll", this);
    connect(selectAll_, &QPushButton::clicked, this, &Form13::toggleSelectAll);
    left->addWidget(selectAll_);
    body->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    auto* dateRow = new QHBoxLayout;
    auto* from = new QLabel(QStringLiteral("From :  ") + ui::latin1(message_.sender()), this);
    from->setFont(ui::font(11, true));
    dateRow->addWidget(from);
    dateRow->addStretch(1);
    auto* dateCaption = new QLabel(QLatin1String(text::SendDate), this);
    dateCaption->setFont(ui::font(10, true));
    dateRow->addWidget(dateCaption);
    date_ = new QLabel(ui::latin1(message_.sendDate()), this);
    date_->setObjectName(QStringLiteral("sendDate"));
    dateRow->addWidget(date_);
    right->addLayout(dateRow);
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setAcceptRichText(false);
    text_->setFont(ui::font(11));
    connect(text_, &QTextEdit::textChanged, this, &Form13::keepWithinLimit);
    right->addWidget(text_, 1);
    left_ = new QLabel(this);
    left_->setObjectName(QStringLiteral("charactersLeft"));
    left_->setAlignment(Qt::AlignRight);
    left_->setStyleSheet(QStringLiteral("color: #5a5a5a;"));
    right->addWidget(left_);
    body->addLayout(right, 3);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(18, 6, 18, 14);
    row->setSpacing(10);
    row->addStretch(1);
    QPushButton* sendButton = ui::makeButton(QLatin1String(text::Send), "Send", this, true);
    QPushButton* closeButton = ui::makeButton(QLatin1String(text::Close), "Close", this);
    row->addWidget(sendButton);
    row->addWidget(closeButton);
    root->addLayout(row);
    connect(sendButton, &QPushButton::clicked, this, &Form13::popSendMenu);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // Run once here so the characters-left label is filled before any typing.
    keepWithinLimit();
}

void Form13::Run(QWidget* parent, MessageCenterContext& context, const std::string& sender, bool employeeView,
                 int ownSlot) {
    Form13 w(context, sender, employeeView, ownSlot, parent);
    w.exec();
}

QPushButton* Form13::button(const char* objectName) const {
    return findChild<QPushButton*>(QLatin1String(objectName));
}

void Form13::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Focus goes to the text box on every show, so typing can start at once.
    text_->setFocus();
}

void Form13::keepWithinLimit() {
    QString typed = text_->toPlainText();
    if (storedLength(typed) > kMessageTextWidth) {
        // Cut what goes beyond the field (a pasted text), keeping the caret at the end.
        while (!typed.isEmpty() && storedLength(typed) > kMessageTextWidth) typed.chop(1);
        // Without the blocker, setPlainText would fire textChanged and re-enter this method.
        const QSignalBlocker quiet(text_);
        text_->setPlainText(typed);
        text_->moveCursor(QTextCursor::End);
        QApplication::beep();
    }
    // Computed from typed, which after any cut fits within the limit.
    left_->setText(QStringLiteral("%1 characters left").arg(kMessageTextWidth - storedLength(typed)));
}

void Form13::toggleSelectAll() {
    // The flag follows only this button's clicks; selecting rows by hand does not change it.
    allSelected_ = !allSelected_;
    if (allSelected_)
        list_->selectAll();
    else
        list_->clearSelection();
    selectAll_->setText(QLatin1String(allSelected_ ? text::UnselectAll : text::SelectAll));
}

void Form13::popSendMenu() {
    QMenu menu(this);
    QAction* selected = menu.addAction(QLatin1String(text::SendSelected));
    // Each send entry is enabled only when it would reach someone; choosing Cancel or closing the
    // menu yields neither action, so nothing is sent.
    selected->setEnabled(!list_->selectedItems().isEmpty());
    QAction* all = menu.addAction(QLatin1String(text::SendAll));
    all->setEnabled(list_->count() > 0);
    menu.addAction(QLatin1String(text::Cancel));
    // Looked up by the object name passed to makeButton; the menu opens just below the button's
    // bottom-left corner.
    QPushButton* b = button("Send");
    QAction* chosen = menu.exec(b->mapToGlobal(QPoint(0, b->height())));
    if (chosen == selected || chosen == all) send(chosen == all);
}

void Form13::send(bool all) {
    std::vector<size_t> rows;
    for (int r = 0; r < list_->count(); ++r)
        if (all || list_->item(r)->isSelected()) rows.push_back(static_cast<size_t>(r));
    if (rows.empty()) {
        QApplication::beep();
        return;
    }
    const TypedText typed = storedText(text_->toPlainText());
    // Refused characters stop the send before any file is written, and focus returns to the text
    // for editing.
    if (!typed.ok()) {
        context_.prompter.notify(refusedCharactersNotice(typed.refused));
        text_->setFocus();
        return;
    }
    // The wait cursor covers only the write; it is restored before the notice shows.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Notice done = message_.send(rows, typed.bytes);
    QApplication::restoreOverrideCursor();
    context_.prompter.notify(done);
}

}  // namespace qvl

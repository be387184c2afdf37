/*
 * A dialog for one mailbox: a sent list, a received list, a pane that shows one message, and
 * Print, Compose and Close buttons. All data goes through center_, and the tree widgets mirror
 * center_.rows in the same order, so a widget row index is also an entry index. The lists fill
 * once, shortly after the window first shows. Clicking a row asks center_ for its view. Delete,
 * print and compose each call center_ and then redraw the affected list through showRows. Buttons
 * are found again by the object names given to them here.
 */
#include "messages/message_center_window.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "messages/new_message_window.h"
#include "ui/look.h"

namespace qvl {

namespace text = message_center_text;

namespace {

// How long after showing the window its lists fill, so that the window is
// up (with "Checking Messages") while a large mailbox is read.
constexpr int kFillDelayMs = 60;

const char* const kListStyle =
    "QTreeWidget { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; }"
    "QTreeWidget::item { padding: 3px 2px; }"
    "QTreeWidget::item:selected { background: #1f3b57; color: #ffffff; }"
    "QHeaderView::section { background: #ebe4d2; color: #1b1f24; border: none;"
    " border-bottom: 1px solid #9c8a5c; padding: 4px 6px; font-weight: bold; }"
    "QTextEdit { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; padding: 4px; }";

// A bold caption label, 11 points unless `points` says otherwise.
QLabel* heading(const char* caption, QWidget* parent, int points = 11) {
    auto* l = new QLabel(QLatin1String(caption), parent);
    l->setFont(ui::font(points, true));
    return l;
}

}  // namespace

// The window keeps the context by reference, so the context must outlive it.
Form10::Form10(MessageCenterContext& context, const std::string& mailbox, bool employeeView, int ownSlot,
               QWidget* parent)
    : QDialog(parent),
      context_(context),
      center_(context.folder, context.clock, context.dates, mailbox, employeeView),
      ownSlot_(ownSlot) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QLatin1String(text::Caption));
    ui::applyDialogLook(this);
    resize(900, 640);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const QPixmap symbol = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(28, 28);
    QString title = QLatin1String(text::Caption);
    // The mailbox name is added to the banner title except in the management mailbox.
    if (!center_.managementMailbox()) title += QStringLiteral("  -  ") + ui::latin1(mailbox);
    root->addWidget(ui::makeBanner(title, symbol, this));

    checking_ = new QLabel(QLatin1String(text::Checking), this);
    checking_->setObjectName(QStringLiteral("checking"));
    checking_->setAlignment(Qt::AlignCenter);
    checking_->setStyleSheet(QStringLiteral("background: #fff4d6; color: #13253a; padding: 4px; font-weight: bold;"));
    root->addWidget(checking_);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 8);
    body->setSpacing(10);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(18);
    // The sent list takes 4 parts of the width and the received list 5; below them, the lists get
    // 5 parts of the height and the message pane 4.
    lists->addWidget(buildList(MessageList::Sent), 4);
    lists->addWidget(buildList(MessageList::Received), 5);
    body->addLayout(lists, 5);
    body->addWidget(buildMessagePane(), 4);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(18, 6, 18, 14);
    row->setSpacing(10);
    row->addStretch(1);
    // The "Print" object name is what popPrintMenu looks up through button().
    QPushButton* printButton = ui::makeButton(QLatin1String(text::Print), "Print", this);
    QPushButton* composeButton = ui::makeButton(QLatin1String(text::Compose), "Compose", this, true);
    QPushButton* closeButton = ui::makeButton(QLatin1String(text::Close), "Close", this);
    row->addWidget(printButton);
    row->addWidget(composeButton);
    row->addWidget(closeButton);
    root->addLayout(row);
    connect(printButton, &QPushButton::clicked, this, &Form10::popPrintMenu);
    connect(composeButton, &QPushButton::clicked, this, &Form10::compose);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* Form10::buildList(MessageList which) {
    const bool received = which == MessageList::Received;
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addWidget(heading(received ? text::ReceivedHeading : text::SentHeading, box));
    top->addStretch(1);
    // Shows 0 until showRows sets the real count.
    QLabel* count = new QLabel(QStringLiteral("0"), box);
    count->setObjectName(received ? QStringLiteral("receivedCount") : QStringLiteral("sentCount"));
    count->setFont(ui::font(11, true));
    top->addWidget(count);
    column->addLayout(top);

    auto* list = new QTreeWidget(box);
    list->setObjectName(received ? QStringLiteral("receivedList") : QStringLiteral("sentList"));
    list->setStyleSheet(QLatin1String(kListStyle));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    if (received)
        list->setHeaderLabels({QStringLiteral("Date Sent"), QStringLiteral("From"), QStringLiteral("Status")});
    else
        list->setHeaderLabels({QStringLiteral("To"), QLatin1String(text::Viewed)});
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Stretches the From column of the received list and the To column of the sent list; all other
    // columns fit their contents.
    list->header()->setSectionResizeMode(received ? 1 : 0, QHeaderView::Stretch);
    // Headers cannot be clicked, so the rows stay in center_'s order and row indexes stay valid.
    list->header()->setSectionsClickable(false);
    column->addWidget(list, 1);
    connect(list, &QTreeWidget::itemClicked, this, [this, which, list](QTreeWidgetItem* item) {
        clickRow(which, list->indexOfTopLevelItem(item));
    });

    auto* deleteRow = new QHBoxLayout;
    deleteRow->addStretch(1);
    // These object names are how popDeleteMenu finds the button to open its menu under.
    QPushButton* del = ui::makeButton(QLatin1String(text::DeleteMessage),
                                      received ? "DeleteReceived" : "DeleteSent", box);
    connect(del, &QPushButton::clicked, this, [this, which] { popDeleteMenu(which); });
    deleteRow->addWidget(del);
    column->addLayout(deleteRow);

    (received ? receivedList_ : sentList_) = list;
    (received ? receivedCount_ : sentCount_) = count;
    return box;
}

QWidget* Form10::buildMessagePane() {
    auto* pane = new QWidget(this);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    party_ = new QLabel(pane);
    party_->setObjectName(QStringLiteral("party"));
    party_->setFont(ui::font(10, true));
    name_ = new QLabel(pane);
    name_->setObjectName(QStringLiteral("name"));
    name_->setFont(ui::font(10, true));
    header->addWidget(party_);
    header->addWidget(name_, 1);
    // Adds a gap, a caption and a value label at least 90 pixels wide, and stores the label in the
    // member passed in.
    auto addDate = [&](const char* caption, QLabel*& value, const char* objectName) {
        header->addSpacing(14);
        header->addWidget(heading(caption, pane, 10));
        value = new QLabel(pane);
        value->setObjectName(QLatin1String(objectName));
        value->setMinimumWidth(90);
        header->addWidget(value);
    };
    addDate(text::DateSent, sent_, "dateSent");
    addDate(text::DateRead, read_, "dateRead");
    column->addLayout(header);
    text_ = new QTextEdit(pane);
    text_->setObjectName(QStringLiteral("messageText"));
    text_->setReadOnly(true);
    text_->setStyleSheet(QLatin1String(kListStyle));
    text_->setFont(ui::font(10));
    column->addWidget(text_, 1);
    generated_ = new QLabel(QLatin1String(kGeneratedNote), pane);
    generated_->setObjectName(QStringLiteral("generatedNote"));
    generated_->setToolTip(QLatin1String(kGeneratedTip));
    generated_->setStyleSheet(QStringLiteral("color: #2d5379; font-style: italic;"));
    // Hidden until showMessage gets a generated message.
    generated_->setVisible(false);
    column->addWidget(generated_);
    return pane;
}

void Form10::Run(QWidget* parent, MessageCenterContext& context, const std::string& mailbox, bool employeeView,
                 int ownSlot) {
    // Modal and on the stack, so Run returns only after the window closes.
    Form10 w(context, mailbox, employeeView, ownSlot, parent);
    w.exec();
}

void Form10::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The fill is delayed so that the window and its "Checking" label are already showing while a
    // large mailbox is read. filled_ is tested again inside the timer so that a second show before
    // the first timer fires does not fill twice.
    if (!filled_) QTimer::singleShot(kFillDelayMs, this, [this] {
            if (!filled_) fill();
        });
}

void Form10::fill() {
    filled_ = true;
    checking_->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<Notice> warnings = center_.fill();
    showRows(MessageList::Sent);
    showRows(MessageList::Received);
    QApplication::restoreOverrideCursor();
    checking_->setVisible(false);
    // Warnings are shown only after the wait cursor is restored, each with its own beep.
    for (const Notice& w : warnings) {
        QApplication::beep();
        context_.prompter.notify(w);
    }
}

QTreeWidget* Form10::list(MessageList which) const {
    return which == MessageList::Received ? receivedList_ : sentList_;
}

QLabel* Form10::count(MessageList which) const {
    return which == MessageList::Received ? receivedCount_ : sentCount_;
}

QPushButton* Form10::button(const char* objectName) const {
    return findChild<QPushButton*>(QLatin1String(objectName));
}

void Form10::showRows(MessageList which) {
    QTreeWidget* l = list(which);
    l->clear();
    for (const MessageRow& r : center_.rows(which)) {
        QStringList columns;
        for (const std::string& c : r.columns) columns << ui::latin1(c);
        auto* item = new QTreeWidgetItem(columns);
        item->setToolTip(0, columns.join(QStringLiteral("   ")));
        // New received messages are shown in bold in every column; column 2 holds the status.
        if (which == MessageList::Received && r.columns.size() > 2 && r.columns[2] == "New") {
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int c = 0; c < columns.size(); ++c) item->setFont(c, bold);
        }
        l->addTopLevelItem(item);
    }
    count(which)->setText(QString::number(l->topLevelItemCount()));
}

void Form10::showMessage(const MessageView& v) {
    // The shown view is kept so that print can collect each message as it appears.
    shown_ = v;
    party_->setText(ui::latin1(v.party));
    name_->setText(ui::latin1(v.name));
    sent_->setText(ui::latin1(v.sent));
    read_->setText(ui::latin1(v.read));
    text_->setPlainText(ui::latin1(v.text));
    generated_->setVisible(v.generated);
}

void Form10::clickRow(MessageList which, int row) {
    QTreeWidget* l = list(which);
    // Rejects -1, which indexOfTopLevelItem returns for an item it does not hold.
    if (row < 0 || row >= l->topLevelItemCount()) return;
    l->setCurrentItem(l->topLevelItem(row));
    if (which == MessageList::Sent) {
        showMessage(center_.showSent(static_cast<size_t>(row)));
        return;
    }
    showMessage(center_.openReceived(static_cast<size_t>(row)));
    // The entry now says "Read" (or nothing, in the management mailbox).
    const MessageRow& r = center_.rows(which)[static_cast<size_t>(row)];
    QTreeWidgetItem* item = l->topLevelItem(row);
    for (int c = 0; c < item->columnCount() && static_cast<size_t>(c) < r.columns.size(); ++c) {
        item->setText(c, ui::latin1(r.columns[static_cast<size_t>(c)]));
        QFont plain = item->font(c);
        plain.setBold(false);
        item->setFont(c, plain);
    }
}

void Form10::popDeleteMenu(MessageList which) {
    QTreeWidget* l = list(which);
    QMenu menu(this);
    QAction* one = menu.addAction(QLatin1String(text::DeleteSelected));
    // "Delete selected" needs a current item and "Delete all" needs at least one row; choosing
    // Cancel, or closing the menu, picks neither.
    one->setEnabled(l->currentItem() != nullptr);
    QAction* all = menu.addAction(QLatin1String(text::DeleteAll));
    all->setEnabled(l->topLevelItemCount() > 0);
    menu.addAction(QLatin1String(text::Cancel));
    QPushButton* b = button(which == MessageList::Received ? "DeleteReceived" : "DeleteSent");
    QAction* chosen = menu.exec(b->mapToGlobal(QPoint(0, b->height())));
    if (chosen == one)
        deleteSelected(which);
    else if (chosen == all)
        deleteAll(which);
}

void Form10::deleteSelected(MessageList which) {
    QTreeWidget* l = list(which);
    QTreeWidgetItem* item = l->currentItem();
    if (!item) return;
    const Notice done = center_.deleteRow(which, static_cast<size_t>(l->indexOfTopLevelItem(item)));
    showRows(which);
    // The pane is cleared because the message it showed may have been deleted.
    showMessage({});
    context_.prompter.notify(done);
}

void Form10::deleteAll(MessageList which) {
    if (list(which)->topLevelItemCount() == 0) return;
    const Notice done = center_.deleteAll(which);
    showRows(which);
    showMessage({});
    context_.prompter.notify(done);
}

MessageList Form10::printList() const {
    // When both lists have a current item, the received list wins.
    return receivedList_->currentItem() ? MessageList::Received : MessageList::Sent;
}

void Form10::popPrintMenu() {
    if (!receivedList_->currentItem() && !sentList_->currentItem()) {
        QApplication::beep();
        context_.prompter.notify({text::NothingSelected, text::NothingSelectedTitle, Icon::Critical});
        return;
    }
    QMenu menu(this);
    QAction* selected = menu.addAction(QLatin1String(text::PrintSelected));
    QAction* all = menu.addAction(QLatin1String(text::PrintAll));
    QPushButton* b = button("Print");
    QAction* chosen = menu.exec(b->mapToGlobal(QPoint(0, b->height())));
    if (chosen == selected || chosen == all) print(chosen == all);
}

void Form10::print(bool all) {
    const MessageList which = printList();
    QTreeWidget* l = list(which);
    // Checked again here because print can also be called without going through the menu.
    if (!l->currentItem()) {
        QApplication::beep();
        context_.prompter.notify({text::NothingSelected, text::NothingSelectedTitle, Icon::Critical});
        return;
    }
    const MessagePrinting& printing = context_.printing;
    if (!printing.printers) {
        context_.prompter.notify({message_printing_text::NotAvailable, message_printing_text::ErrorTitle,
                                  Icon::Information});
        return;
    }
    // The askRequest hook replaces the printer dialog when it is set; otherwise Form18 asks,
    // offering Messages.pdf in the home folder as the file.
    const std::optional<PrintRequest> request =
        printing.askRequest ? printing.askRequest()
                            : Form18::Ask(this, *printing.printers, printing.printerSetting,
                                          QDir::home().filePath(QStringLiteral("Messages.pdf")).toStdString(),
                                          context_.prompter);
    if (!request) return;
    // The current row is remembered so that it can be shown again after printing everything.
    const int before = l->indexOfTopLevelItem(l->currentItem());
    std::vector<int> rows;
    if (all)
        for (int r = 0; r < l->topLevelItemCount(); ++r) rows.push_back(r);
    else
        rows.push_back(before);
    // Each message is shown as it goes to the printer.
    std::vector<PrintedMessage> printed;
    for (int r : rows) {
        // Each row is clicked as it is collected, so printing every message of the received list
        // opens, and marks as read, every message in it.
        clickRow(which, r);
        printed.push_back(MessageCenter::printed(shown_));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    printCopies(*printing.printers, messagePrintDocument(printed, text_->viewport()->width() * 15, printTextWidth()),
                *request, context_.prompter);
    QApplication::restoreOverrideCursor();
    // Showing the remembered row again leaves the last printed message off the pane.
    if (all) clickRow(which, before);
}

void Form10::compose() {
    // Runs the compose window modally. The mailbox is then re-read, and its warnings are dropped.
    Form13::Run(this, context_, center_.senderName(), center_.employeeView(), ownSlot_);
    // The sent list shows what was sent, with nothing selected.
    (void)center_.fill();
    showRows(MessageList::Sent);
    showRows(MessageList::Received);
    // No row is selected and the pane is cleared, so nothing stale is shown.
    sentList_->setCurrentItem(nullptr);
    showMessage({});
}

}  // namespace qvl

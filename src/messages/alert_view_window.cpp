/*
 * AlertViewWindow is a modal dialog built around an AlertView. The constructor builds a banner,
 * notes, a search row, a two-column list and buttons, then fills the view. showAlerts rebuilds the
 * list from the view, so list row r is always view row r. selectedRows, search, deleteSelected and
 * print all rely on that match between the widget and the view's copy of the alerts. Print goes
 * through the print choice panel, an optional PDF file question and the view's document, then
 * sends the copies to the printer.
 */
#include "messages/alert_view_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "messages/print_choice_panel.h"
#include "ui/look.h"

namespace qvl {

namespace text = alert_view_text;

namespace {
// Applied to the list only, so the rest of the dialog keeps the look applyDialogLook gives it.
const char* const kStyle =
    "QTreeWidget { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; }"
    "QTreeWidget::item { padding: 3px 2px; }"
    "QTreeWidget::item:selected { background: #1f3b57; color: #ffffff; }"
    "QHeaderView::section { background: #ebe4d2; color: #1b1f24; border: none;"
    " border-bottom: 1px solid #9c8a5c; padding: 4px 6px; font-weight: bold; }";
}  // namespace

AlertViewWindow::AlertViewWindow(const ProgramFolder& folder, Prompter& prompter, MessagePrinting printing,
                                 QWidget* parent)
    : QDialog(parent), view_(folder, prompter), prompter_(prompter), printing_(std::move(printing)) {
    setObjectName(QStringLiteral("alertView"));
    ui::applyDialogLook(this);
    resize(860, 560);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The banner is built without text. showAlerts writes the caption into the label found by the
    // name "heading", so the banner is expected to hold a QLabel of that name.
    const QPixmap symbol = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(28, 28);
    QWidget* banner = ui::makeBanner(QString(), symbol, this);
    heading_ = banner->findChild<QLabel*>(QStringLiteral("heading"));
    root->addWidget(banner);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 8);
    body->setSpacing(8);
    auto* notes = new QLabel(QLatin1String(kAlertViewNewestFirst) + QLatin1Char('\n') + QLatin1String(kAlertViewMaximum),
                             this);
    notes->setWordWrap(true);
    body->addWidget(notes);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    auto* searchCaption = new QLabel(QLatin1String(text::Search), this);
    searchCaption->setFont(ui::font(10, true));
    searchRow->addWidget(searchCaption);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setMaximumWidth(280);
    search_->setToolTip(QLatin1String(text::Minimum));
    // textEdited fires only on what the user types, not on text set by code. Each keystroke redoes
    // the selection.
    connect(search_, &QLineEdit::textEdited, this, &AlertViewWindow::search);
    searchRow->addWidget(search_);
    auto* minimum = new QLabel(QLatin1String(text::Minimum), this);
    minimum->setStyleSheet(QStringLiteral("color: #5a5a5a;"));
    searchRow->addWidget(minimum);
    searchRow->addStretch(1);
    body->addLayout(searchRow);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("alerts"));
    list_->setStyleSheet(QLatin1String(kStyle));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // Lets the user select several rows with Ctrl and Shift; Delete and Print act on the whole
    // selection.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({QStringLiteral("Employee"), QStringLiteral("Alert")});
    list_->header()->setSectionsClickable(false);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, 260);
    body->addWidget(list_, 1);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(18, 6, 18, 14);
    row->setSpacing(10);
    row->addStretch(1);
    delete_ = ui::makeButton(QLatin1String(text::Delete), "Delete", this);
    QPushButton* printButton = ui::makeButton(QLatin1String(text::Print), "Print", this);
    QPushButton* closeButton = ui::makeButton(QLatin1String(text::Close), "Close", this, true);
    row->addWidget(delete_);
    row->addWidget(printButton);
    row->addWidget(closeButton);
    root->addLayout(row);
    connect(delete_, &QPushButton::clicked, this, &AlertViewWindow::deleteSelected);
    connect(printButton, &QPushButton::clicked, this, &AlertViewWindow::print);
    // Close only accepts the dialog; Run ignores the result.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // The view must be filled before showAlerts reads its alerts and caption.
    view_.fill();
    showAlerts();
}

// The dialog lives on the stack. exec blocks until it closes, and nothing is reported back.
void AlertViewWindow::Run(QWidget* parent, const ProgramFolder& folder, Prompter& prompter, MessagePrinting printing) {
    AlertViewWindow w(folder, prompter, std::move(printing), parent);
    w.exec();
}

QPushButton* AlertViewWindow::button(const char* objectName) const {
    return findChild<QPushButton*>(QLatin1String(objectName));
}

// The list is cleared and rebuilt, which also drops any selection.
void AlertViewWindow::showAlerts() {
    const QString caption = ui::latin1(view_.caption());
    // The caption starts with padding blanks, which are trimmed for the title and the heading.
    setWindowTitle(caption.trimmed());
    heading_->setText(caption.trimmed());
    list_->clear();
    for (const Alert& a : view_.alerts()) {
        auto* item = new QTreeWidgetItem({ui::latin1(a.name).trimmed() + QStringLiteral("  -"), ui::latin1(a.text)});
        list_->addTopLevelItem(item);
    }
    // Delete is off when there are no alerts. Print stays on, since printing all needs no
    // selection.
    delete_->setEnabled(!view_.alerts().empty());
}

// Walking the rows in order gives ascending, unique indices, which are also indices into the view.
std::vector<size_t> AlertViewWindow::selectedRows() const {
    std::vector<size_t> rows;
    for (int r = 0; r < list_->topLevelItemCount(); ++r)
        if (list_->topLevelItem(r)->isSelected()) rows.push_back(static_cast<size_t>(r));
    return rows;
}

void AlertViewWindow::search(const QString& typed) {
    // Clearing first makes each edit replace the earlier selection. With fewer than 3 characters
    // the view finds nothing, so the selection is just cleared.
    list_->clearSelection();
    for (size_t row : view_.search(ui::toLatin1(typed))) {
        QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(row));
        // Skips any row the list does not have. Each found row is scrolled to, so the last one
        // found ends up in sight.
        if (!item) continue;
        item->setSelected(true);
        list_->scrollToItem(item);
    }
}

void AlertViewWindow::deleteSelected() {
    const std::vector<size_t> rows = selectedRows();
    // Nothing selected: a beep, and no question is asked.
    if (rows.empty()) {
        QApplication::beep();
        return;
    }
    // On a No or a failed write the view is unchanged, so the list is left alone.
    if (!view_.deleteRows(rows)) return;
    showAlerts();
}

void AlertViewWindow::print() {
    // Without printers the person is told, and no choice is offered.
    if (!printing_.printers) {
        prompter_.notify({message_printing_text::NotAvailable, message_printing_text::ErrorTitle, Icon::Information});
        return;
    }
    const std::vector<size_t> selected = selectedRows();
    PrintChoiceOptions options;
    options.caption = text::PrintCaption;
    options.first = text::PrintAll;
    options.firstAnswer = text::PrintAllAnswer;
    options.second = text::PrintSelected;
    options.secondAnswer = text::PrintSelectedAnswer;
    // "Print selected alerts." can only be picked when rows are selected.
    options.secondEnabled = !selected.empty();
    const PrintChoiceAnswer answer =
        PrintChoicePanel::Show(this, options, *printing_.printers, printing_.printerSetting);
    if (answer.cancelled()) return;
    PrintRequest request;
    request.target.printer = answer.printer;
    // For the PDF choice, the target becomes a file path with no printer. Cancelling the file
    // question stops the print.
    if (answer.printer == kPdfPrinterChoice) {
        const std::optional<std::string> path = askPdfFile(this, printing_, QStringLiteral("Employee Alerts.pdf"));
        if (!path) return;
        request.target = {{}, *path};
    }
    const PrintDocument doc =
        view_.printDocument(answer.answer == text::PrintSelectedAnswer ? selected : std::vector<size_t>{},
                            printTextWidth());
    // The wait cursor covers the printing and is restored once printCopies returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    printCopies(*printing_.printers, doc, request, prompter_);
    QApplication::restoreOverrideCursor();
}

}  // namespace qvl

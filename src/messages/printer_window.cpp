/*
 * Form18 lets the user pick a printer or the PDF choice, set the number of copies, and confirm.
 * The constructor fills the list and selects the program printer. showChoice then refreshes the
 * "Print To" label, the PDF row and the copies count whenever the row or the count changes. print
 * checks the selection, stores a PrintRequest in answer_ and accepts. Cancel rejects without
 * touching answer_. Ask runs the window modally and returns answer() after exec.
 */
#include "messages/printer_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "store/text.h"
#include "ui/look.h"
#include "ui/stepper.h"

namespace qvl {

namespace t = printer_window_text;

Form18::Form18(const PrintService& printers, const std::string& printerSetting, const std::string& pdfPath,
               Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QLatin1String(t::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);

    printers_ = new QListWidget(this);
    printers_->setObjectName(QStringLiteral("printers"));
    printers_->setFont(ui::font(10));
    printers_->setMinimumSize(320, 150);
    printers_->setStyleSheet(QStringLiteral(
        "QListWidget { background: #ffffff; border: 1px solid #c9b98f; border-radius: 4px; }"
        "QListWidget::item { padding: 3px 6px; } QListWidget::item:selected { background: #1f3b57; color: #ffffff; }"));
    // The program printer is matched by exact name. If it is not among the first MaxPrinters
    // choices, no row is selected and the label shows NoneSelected.
    const std::string chosen = programPrinter(printers, printerSetting);
    for (const std::string& name : printerChoices(printers, t::MaxPrinters)) {
        printers_->addItem(QString::fromStdString(name));
        if (name == chosen) printers_->setCurrentRow(printers_->count() - 1);
    }
    // This is connected only after the list is filled. Otherwise the selection above would call
    // showChoice before printTo_, pdfRow_ and copiesLabel_ exist.
    connect(printers_, &QListWidget::currentRowChanged, this, &Form18::showChoice);

    auto* printToCaption = new QLabel(QLatin1String(t::PrintTo), this);
    printToCaption->setFont(ui::font(10, true));
    printTo_ = new QLabel(this);
    printTo_->setObjectName(QStringLiteral("printTo"));
    printTo_->setFont(ui::font(10));
    auto* printToRow = new QHBoxLayout;
    printToRow->addWidget(printToCaption);
    printToRow->addWidget(printTo_, 1);

    pdfRow_ = new QWidget(this);
    auto* pdfLayout = new QHBoxLayout(pdfRow_);
    pdfLayout->setContentsMargins(0, 0, 0, 0);
    pdfLayout->addWidget(new QLabel(QLatin1String(t::PdfFile), pdfRow_));
    // The field starts with the given PDF path, and stays hidden until the PDF choice is selected.
    pdfFile_ = new QLineEdit(QString::fromStdString(pdfPath), pdfRow_);
    pdfFile_->setObjectName(QStringLiteral("pdfFile"));
    pdfLayout->addWidget(pdfFile_, 1);

    auto* copiesCaption = new QLabel(QLatin1String(t::Copies), this);
    copiesCaption->setFont(ui::font(10, true));
    copiesLabel_ = new QLabel(this);
    copiesLabel_->setObjectName(QStringLiteral("copies"));
    copiesLabel_->setFont(ui::font(12, true));
    copiesLabel_->setAlignment(Qt::AlignCenter);
    copiesLabel_->setMinimumWidth(40);
    copiesLabel_->setStyleSheet(QStringLiteral("background: #ffffff; border: 1px solid #c9b98f; border-radius: 3px;"));
    auto* stepper = new ui::Stepper("copiesStepper", this);
    // The stepper sends a delta, and stepCopies applies it within the allowed range.
    connect(stepper, &ui::Stepper::stepped, this, &Form18::stepCopies);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copiesCaption);
    copiesRow->addWidget(copiesLabel_);
    copiesRow->addWidget(stepper);
    copiesRow->addStretch(1);

    QPushButton* print = ui::makeButton(QLatin1String(t::Print), "Print", this, true);
    connect(print, &QPushButton::clicked, this, &Form18::print);
    QPushButton* cancel = ui::makeButton(QLatin1String(t::Cancel), "Cancel", this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 16);
    body->setSpacing(8);
    body->addWidget(printers_, 1);
    body->addLayout(printToRow);
    body->addWidget(pdfRow_);
    body->addLayout(copiesRow);
    body->addSpacing(4);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ui::makeBanner(QLatin1String(t::Caption).trimmed(), QPixmap(), this));
    layout->addLayout(body, 1);
    // Called once here so the label, the PDF row and the copies count match the starting
    // selection, since the selection made during filling came before the connection.
    showChoice();
}

std::optional<PrintRequest> Form18::Ask(QWidget* parent, const PrintService& printers,
                                        const std::string& printerSetting, const std::string& pdfPath,
                                        Prompter& prompter) {
    Form18 w(printers, printerSetting, pdfPath, prompter, parent);
    w.exec();
    return w.answer();
}

void Form18::showChoice() {
    QListWidgetItem* item = printers_->currentItem();
    printTo_->setText(item ? item->text() : QLatin1String(t::NoneSelected));
    // The PDF row is visible only while the PDF choice is the current row.
    pdfRow_->setVisible(item && item->text() == QLatin1String(kPdfPrinterChoice));
    copiesLabel_->setText(QString::number(copies_));
}

void Form18::stepCopies(int delta) {
    // Worked: at 99, +1 stays 99; at 1, -1 stays 1.
    copies_ = std::clamp(copies_ + delta, 1, 99);
    showChoice();
}

void Form18::print() {
    QListWidgetItem* item = printers_->currentItem();
    const bool pdf = item && item->text() == QLatin1String(kPdfPrinterChoice);
    // Having no selection, or choosing PDF with a blank or whitespace-only path, beeps, shows an
    // error and leaves the window open.
    if (!item || (pdf && pdfFile_->text().trimmed().isEmpty())) {
        QApplication::beep();
        prompter_.notify({t::NoPrinter, t::ErrorTitle, Icon::Critical});
        return;
    }
    PrintRequest r;
    r.copies = copies_;
    // A request carries either a PDF path or a printer name, never both. The path is trimmed the
    // same way as in the check.
    if (pdf)
        r.target.pdfPath = pdfFile_->text().trimmed().toStdString();
    else
        r.target.printer = item->text().toStdString();
    answer_ = r;
    // The window is accepted only after answer_ holds the request, so Ask sees it once exec
    // returns.
    accept();
}

}  // namespace qvl

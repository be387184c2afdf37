/*
 * Builds the print-choice panel that Form22 hosts, and turns its settings into a number and a
 * printer name. Show creates the panel without a parent, lets Form22 adopt it, and ties the
 * panel's finished signal to accepting the window. "Print" fills choice_ before emitting finished.
 * "Cancel" emits finished without touching choice_, so its answer stays 0, which means cancelled.
 * The answer is the checked option's value, plus includeAdds when the Include tick exists and is
 * set.
 */
#include "messages/print_choice_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "messages/panel_window.h"
#include "ui/look.h"

namespace qvl {

namespace text = print_choice_text;

namespace {
// The printer list shows at most this many installed printers.
constexpr size_t kListedPrinters = 20;
}  // namespace

PrintChoiceOptions employeePrintOptions() {
    PrintChoiceOptions o;
    o.caption = text::EmployeeCaption;
    o.first = text::CompleteList;
    o.second = text::SelectedEmployee;
    // Worked: complete list 8, selected employee 10. With the leave tick, 8 more makes them 16 and
    // 18.
    o.firstAnswer = 8;
    o.secondAnswer = 10;
    o.include = text::Leave;
    o.includeAdds = 8;
    return o;
}

PrintChoicePanel::PrintChoicePanel(const PrintChoiceOptions& options, const PrintService& printers,
                                   const std::string& printerSetting, QWidget* parent)
    : QWidget(parent), options_(options) {
    setObjectName(QStringLiteral("printChoicePanel"));
    setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 10px;"
                                 " padding: 10px 10px 6px 10px; font-weight: bold; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
                                 "QRadioButton, QCheckBox { spacing: 8px; padding: 2px 0; font-weight: normal; }"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // A standard style icon at 28 pixels serves as the banner's symbol.
    const QPixmap symbol = style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(28, 28);
    root->addWidget(ui::makeBanner(ui::latin1(options.caption), symbol, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 12, 22, 6);
    body->setSpacing(8);
    auto* what = new QGroupBox(this);
    auto* column = new QVBoxLayout(what);
    // The group keeps the two options exclusive. Since the first is checked below, one of them
    // stays checked even when the second is disabled.
    auto* group = new QButtonGroup(this);
    first_ = new QRadioButton(ui::latin1(options.first), what);
    first_->setObjectName(QStringLiteral("firstOption"));
    auto* second = new QRadioButton(ui::latin1(options.second), what);
    second->setObjectName(QStringLiteral("secondOption"));
    second->setEnabled(options.secondEnabled);
    group->addButton(first_);
    group->addButton(second);
    first_->setChecked(true);
    column->addWidget(first_);
    column->addWidget(second);
    body->addWidget(what);
    // The tick and its group are built only when options.include is non-empty. Otherwise include_
    // stays null, and print checks for that.
    if (!options.include.empty()) {
        auto* include = new QGroupBox(QLatin1String(text::IncludeHeading), this);
        auto* box = new QVBoxLayout(include);
        include_ = new QCheckBox(ui::latin1(options.include), include);
        include_->setObjectName(QStringLiteral("include"));
        box->addWidget(include_);
        body->addWidget(include);
    }
    auto* printerBox = new QGroupBox(QLatin1String(text::PrinterHeading), this);
    auto* printerColumn = new QVBoxLayout(printerBox);
    printer_ = new QComboBox(printerBox);
    printer_->setObjectName(QStringLiteral("printer"));
    printer_->setMinimumWidth(280);
    for (const std::string& name : printerChoices(printers, kListedPrinters))
        printer_->addItem(QString::fromStdString(name));
    // This works on a non-editable combo box: the program printer is selected if it is among the
    // listed choices, and otherwise the first entry stays current.
    printer_->setCurrentText(QString::fromStdString(programPrinter(printers, printerSetting)));
    printerColumn->addWidget(printer_);
    body->addWidget(printerBox);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 10, 22, 16);
    row->setSpacing(10);
    row->addStretch(1);
    auto* printButton = ui::makeButton(QLatin1String(text::Print), "print", this, true);
    auto* cancel = ui::makeButton(QLatin1String(text::Cancel), "cancel", this);
    row->addWidget(printButton);
    row->addWidget(cancel);
    root->addLayout(row);
    connect(printButton, &QPushButton::clicked, this, &PrintChoicePanel::print);
    // Cancel skips print, so choice_ keeps answer 0 and cancelled() is true.
    connect(cancel, &QPushButton::clicked, this, &PrintChoicePanel::finished);
}

void PrintChoicePanel::print() {
    // Only two radio buttons exist, so "first not checked" means the second option.
    choice_.answer = first_->isChecked() ? options_.firstAnswer : options_.secondAnswer;
    if (include_ && include_->isChecked()) choice_.answer += options_.includeAdds;
    // The combo box's current text becomes the printer, including the PDF choice when that is
    // selected.
    choice_.printer = printer_->currentText().toStdString();
    Q_EMIT finished();
}

PrintChoiceAnswer PrintChoicePanel::Show(QWidget* parent, const PrintChoiceOptions& options, const PrintService& printers,
                                   const std::string& printerSetting) {
    // No parent is given here because the Form22 constructor reparents the panel into its stack.
    auto* panel = new PrintChoicePanel(options, printers, printerSetting);
    Form22 w(PanelMode::EmployeePrint, panel, ui::latin1(options.caption), parent);
    connect(panel, &PrintChoicePanel::finished, &w, &QDialog::accept);
    w.exec();
    // The choice is copied into the return value before w goes out of scope and deletes the panel
    // with it.
    return panel->choice();
}

}  // namespace qvl

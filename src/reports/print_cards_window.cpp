/*
 * Shows the modal window for printing, exporting or transporting cards, built for the mode it is
 * given. The constructor builds one panel for that mode and the action buttons. showChoices()
 * keeps visibility and the enabled state in step with the current selections. The action button
 * goes through runAction() to one handler per mode. Printing and exporting are passed to the
 * PrintCardsSession; transport calls the transport functions directly. Each handler closes the
 * window with result_.done set only on success. Otherwise the window stays open for another try.
 */
#include "reports/print_cards_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "reports/card_transport.h"
#include "reports/name_box_filter.h"
#include "messages/printer_window.h"
#include "ui/look.h"

namespace qvl {

namespace t = print_cards_text;
namespace tt = transport_text;

namespace {

// Appended to the dialog look in the constructor. The "caption" and "note" label classes match the
// class property that caption() and note() set.
const char* const kStyle =
    "QGroupBox { font-weight: bold; color: #1f3b57; border: 1px solid #c9b98f; border-radius: 6px;"
    " margin-top: 10px; padding: 8px 8px 6px 8px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
    "QRadioButton { font-weight: normal; color: #1b1f24; }"
    "QListWidget { background: #ffffff; border: 1px solid #c9b98f; border-radius: 4px; }"
    "QListWidget::item { padding: 3px 6px; } QListWidget::item:selected { background: #1f3b57; color: #ffffff; }"
    "QLabel#heading2 { color: #1f3b57; }"
    "QLabel.note { color: #5a5448; }"
    "QLabel.caption { font-weight: bold; }";

std::string defaultPdfPath() {
    // When HOME is unset or empty, the default PDF file goes to the working directory as "./Time
    // Cards.pdf".
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/Time Cards.pdf";
}

QLabel* caption(const char* text, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setProperty("class", "caption");
    return l;
}

QLabel* note(const char* text, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setProperty("class", "note");
    l->setWordWrap(true);
    return l;
}

QRadioButton* option(const char* text, const char* name, QWidget* parent) {
    auto* b = new QRadioButton(QLatin1String(text), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Text of a path or a name typed by the user: file names are UTF-8 here.
std::string typed(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// session_ is built from ctx_ after ctx_ has been moved in. This relies on ctx_ being declared
// before session_, since members are initialized in declaration order.
Form17::Form17(PrintCardsMode mode, PrintCardsContext context, std::vector<CardToPrint> cards,
               std::vector<ListedCard> listed, QWidget* parent)
    : QDialog(parent),
      mode_(mode),
      ctx_(std::move(context)),
      listed_(std::move(listed)),
      session_(std::move(cards), *ctx_.settings, ctx_.clock->today(), *ctx_.prompter, *ctx_.questions) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QLatin1String(printCardsCaption(mode)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    // Added after applyDialogLook so that these rules extend the shared look instead of replacing
    // it.
    setStyleSheet(styleSheet() + QLatin1String(kStyle));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 10, 18, 14);
    body->setSpacing(8);
    const bool transport = isTransportMode(mode);
    if (transport) {
        body->addWidget(buildTransportPanel(), 1);
    } else {
        auto* heading = new QLabel(QLatin1String(isExportMode(mode) ? t::HeadingExport : t::HeadingPrint), this);
        heading->setObjectName(QStringLiteral("heading2"));
        heading->setFont(ui::font(12, true));
        body->addWidget(heading);
        if (isExportMode(mode))
            body->addWidget(buildExportPanel(), 1);
        else
            body->addWidget(buildPrintPanel(), 1);
    }

    // Transport modes use their own button text. Export uses "Export", and both print modes use
    // "Print".
    const char* actionText = mode == PrintCardsMode::TransportOut ? tt::OutButton
                             : mode == PrintCardsMode::TransportIn ? tt::InButton
                             : isExportMode(mode)                  ? t::Export
                                                                   : t::Print;
    action_ = ui::makeButton(QLatin1String(actionText), "action", this, true);
    connect(action_, &QPushButton::clicked, this, &Form17::runAction);
    cancel_ = ui::makeButton(QLatin1String(t::Cancel), "cancel", this);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    // Only TransportIn has a delete button. showChoices touches delete_ in that mode alone.
    if (mode == PrintCardsMode::TransportIn) {
        delete_ = ui::makeButton(QLatin1String(tt::DeleteButton), "delete", this);
        connect(delete_, &QPushButton::clicked, this, &Form17::deleteTransport);
        buttons->addWidget(delete_);
    }
    buttons->addStretch(1);
    buttons->addWidget(action_);
    buttons->addWidget(cancel_);
    body->addLayout(buttons);

    const QStyle::StandardPixmap symbol = transport ? QStyle::SP_DriveFDIcon
                                          : isExportMode(mode) ? QStyle::SP_DialogSaveButton
                                                               : QStyle::SP_FileIcon;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ui::makeBanner(QLatin1String(printCardsCaption(mode)), style()->standardPixmap(symbol), this));
    layout->addLayout(body, 1);
    setMinimumWidth(600);

    // Fills the file list for the first drive. The list starts with no row chosen, so Transport
    // and Delete begin disabled.
    if (mode == PrintCardsMode::TransportIn) listTransportFiles();
    // Sets the first visibility and enabled state. For TransportIn this repeats what
    // listTransportFiles already did.
    showChoices();
}

Form17::~Form17() = default;

PrintCardsResult Form17::Run(QWidget* parent, PrintCardsMode mode, PrintCardsContext context,
                             std::vector<CardToPrint> cards, std::vector<ListedCard> listed) {
    Form17 w(mode, std::move(context), std::move(cards), std::move(listed), parent);
    w.exec();
    // Returns what the action handlers put in result_. Closing with Cancel leaves it as it was
    // first built.
    return w.result();
}

// ---- Building -------------------------------------------------------------------------------

QWidget* Form17::buildPrintPanel() {
    // A non-null printPanel_ is what showChoices and options() take to mean print mode.
    printPanel_ = new QWidget(this);
    auto* selection = new QGroupBox(QStringLiteral("Print Selection"), printPanel_);
    actualCards_ = option(t::ActualCards, "actualCards", selection);
    resultsOnly_ = option(t::ResultsOnly, "resultsOnly", selection);
    actualCards_->setChecked(true);
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(actualCards_);
    selectionLayout->addWidget(resultsOnly_);
    connect(actualCards_, &QRadioButton::toggled, this, &Form17::showChoices);

    auto* perPage = new QGroupBox(QLatin1String(t::CardsPerPage), printPanel_);
    perPageBox_ = perPage;
    perPage_ = new QButtonGroup(perPage);
    auto* perPageLayout = new QVBoxLayout(perPage);
    int id = 0;
    // Buttons get ids 0, 1 and 2 in the order of CardsPerPage (One, Two, PrePrinted). options()
    // casts the checked id straight to that enum.
    for (const auto& [text, name] : {std::pair{t::OnePerPage, "onePerPage"}, std::pair{t::TwoPerPage, "twoPerPage"},
                                     std::pair{t::PrePrinted, "prePrinted"}}) {
        QRadioButton* b = option(text, name, perPage);
        perPage_->addButton(b, id++);
        perPageLayout->addWidget(b);
    }
    perPage_->button(0)->setChecked(true);

    auto* omit = new QGroupBox(QLatin1String(t::OmitBlank), printPanel_);
    omitYes_ = option(t::Yes, "omitYes", omit);
    QRadioButton* omitNo = option(t::No, "omitNo", omit);
    omitYes_->setChecked(true);
    auto* omitLayout = new QVBoxLayout(omit);
    omitLayout->addWidget(omitYes_);
    omitLayout->addWidget(omitNo);

    auto* choices = new QHBoxLayout;
    choices->addWidget(selection, 1);
    choices->addWidget(perPage, 1);
    choices->addWidget(omit, 1);

    auto* printerBox = new QGroupBox(QLatin1String(t::SelectPrinter), printPanel_);
    printerBox_ = printerBox;
    printers_ = new QListWidget(printerBox);
    printers_->setObjectName(QStringLiteral("printers"));
    printers_->setMinimumHeight(130);
    // Without a printer service the list stays empty; print() then reports that printing is
    // unavailable.
    if (ctx_.printers) {
        const std::string chosen = programPrinter(*ctx_.printers, ctx_.settings->printer);
        const QIcon icon = style()->standardIcon(QStyle::SP_ComputerIcon);
        for (const std::string& name : printerChoices(*ctx_.printers, printer_window_text::MaxPrinters)) {
            printers_->addItem(new QListWidgetItem(icon, QString::fromStdString(name)));
            // The printer the program setting names is preselected when it is among the listed
            // choices.
            if (name == chosen) printers_->setCurrentRow(printers_->count() - 1);
        }
    }
    // Choosing the PDF entry or moving away from it shows or hides the PDF file row.
    connect(printers_, &QListWidget::currentRowChanged, this, &Form17::showChoices);
    pdfRow_ = new QWidget(printerBox);
    auto* pdfLayout = new QHBoxLayout(pdfRow_);
    pdfLayout->setContentsMargins(0, 0, 0, 0);
    pdfLayout->addWidget(new QLabel(QLatin1String(t::PdfFile), pdfRow_));
    pdfFile_ = new QLineEdit(QString::fromStdString(defaultPdfPath()), pdfRow_);
    pdfFile_->setObjectName(QStringLiteral("pdfFile"));
    pdfLayout->addWidget(pdfFile_, 1);
    auto* printerLayout = new QVBoxLayout(printerBox);
    printerLayout->addWidget(printers_, 1);
    printerLayout->addWidget(pdfRow_);

    auto* layout = new QVBoxLayout(printPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(choices);
    layout->addWidget(printerBox, 1);
    return printPanel_;
}

QListWidget* Form17::driveList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setMinimumHeight(110);
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    // Rows are added in the order of ctx_.drives, so a row number is also an index into that
    // vector, as chosenDrive relies on.
    for (const StorageDrive& d : ctx_.drives) list->addItem(new QListWidgetItem(icon, ui::latin1(d.label)));
    if (!ctx_.drives.empty()) list->setCurrentRow(0);
    return list;
}

const StorageDrive* Form17::chosenDrive(QListWidget* list) const {
    const int row = list ? list->currentRow() : -1;
    // A missing list, no current row (-1) or a row past the drives all give null, which the
    // callers treat as "no drive chosen".
    if (row < 0 || row >= static_cast<int>(ctx_.drives.size())) return nullptr;
    return &ctx_.drives[static_cast<size_t>(row)];
}

QWidget* Form17::buildExportPanel() {
    auto* panel = new QWidget(this);
    exportName_ = new QLineEdit(panel);
    exportName_->setObjectName(QStringLiteral("exportName"));
    exportName_->setFont(ui::font(11));
    exportName_->setMaxLength(60);
    // The filter is parented to the box, so the box owns and deletes it.
    new NameBoxFilter(exportName_);
    // Enter in the name box acts like the Export button.
    connect(exportName_, &QLineEdit::returnPressed, this, &Form17::runAction);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(exportName_, 1);
    nameRow->addWidget(new QLabel(QStringLiteral(".txt"), panel));
    exportDrives_ = driveList("exportDrives", panel);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(caption(t::EnterName, panel));
    layout->addLayout(nameRow);
    layout->addSpacing(4);
    layout->addWidget(caption(t::SelectLocation, panel));
    layout->addWidget(exportDrives_, 1);
    layout->addWidget(note(t::ExportNote1, panel));
    layout->addWidget(note(t::ExportNote2, panel));
    exportName_->setFocus();
    return panel;
}

QWidget* Form17::buildTransportPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    transportDrives_ = driveList("transportDrives", panel);
    layout->addWidget(caption(tt::SelectDevice, panel));
    layout->addWidget(transportDrives_, 1);
    if (mode_ == PrintCardsMode::TransportOut) {
        transportName_ = new QLineEdit(panel);
        transportName_->setObjectName(QStringLiteral("transportName"));
        transportName_->setFont(ui::font(11));
        transportName_->setMaxLength(60);
        new NameBoxFilter(transportName_);
        // Each edit re-checks whether Transport may be pressed, since it needs both a name and a
        // drive.
        connect(transportName_, &QLineEdit::textChanged, this, &Form17::showChoices);
        layout->addSpacing(4);
        layout->addWidget(caption(tt::EnterName, panel));
        layout->addWidget(transportName_);
        layout->addSpacing(4);
        for (const char* text : {tt::OutNote1, tt::OutNote2, tt::OutNoteKeepSafe}) layout->addWidget(note(text, panel));
        transportName_->setFocus();
    } else {
        transportFiles_ = new QListWidget(panel);
        transportFiles_->setObjectName(QStringLiteral("transportFiles"));
        transportFiles_->setMinimumHeight(120);
        connect(transportFiles_, &QListWidget::currentRowChanged, this, &Form17::showChoices);
        // Choosing another drive lists that drive's transport folders again.
        connect(transportDrives_, &QListWidget::currentRowChanged, this, &Form17::listTransportFiles);
        layout->addSpacing(4);
        layout->addWidget(caption(tt::FilesOnDevice, panel));
        layout->addWidget(transportFiles_, 1);
        layout->addWidget(note(tt::InNote, panel));
    }
    return panel;
}

// ---- Showing --------------------------------------------------------------------------------

void Form17::showChoices() {
    if (printPanel_) {
        // Cards per page belong to the drawn cards only.
        // Shown or hidden only on a change: a child shown before its window
        // would be drawn before it takes the window's look.
        auto show = [this](QWidget* w, bool on) {
            // For example, if the per-page box is already hidden, unchecking "Actual Cards" calls
            // nothing.
            if (w->isVisibleTo(this) != on) w->setVisible(on);
        };
        show(perPageBox_, actualCards_->isChecked());
        QListWidgetItem* item = printers_->currentItem();
        show(pdfRow_, item && item->text() == QLatin1String(kPdfPrinterChoice));
    }
    if (mode_ == PrintCardsMode::TransportOut)
        action_->setEnabled(!transportName_->text().isEmpty() && chosenDrive(transportDrives_));
    if (mode_ == PrintCardsMode::TransportIn) {
        const int row = transportFiles_->currentRow();
        // When the drive has no folders, the placeholder row 0 is still beyond transportEntries_,
        // which is empty, so both buttons stay disabled.
        const bool chosen = row >= 0 && row < static_cast<int>(transportEntries_.size());
        action_->setEnabled(chosen);
        delete_->setEnabled(chosen);
    }
}

void Form17::listTransportFiles() {
    transportEntries_.clear();
    if (const StorageDrive* drive = chosenDrive(transportDrives_)) transportEntries_ = listTransportFolders(drive->root);
    transportFiles_->clear();
    if (transportEntries_.empty()) {
        auto* none = new QListWidgetItem(QLatin1String(tt::NoFiles));
        // With only ItemIsEnabled, the placeholder cannot be selected.
        none->setFlags(Qt::ItemIsEnabled);
        transportFiles_->addItem(none);
    } else {
        const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
        for (const std::string& e : transportEntries_)
            transportFiles_->addItem(new QListWidgetItem(icon, QString::fromStdString(e)));
    }
    // Clearing the current row makes the user pick a folder after every relisting.
    transportFiles_->setCurrentRow(-1);
    showChoices();
}

PrintCardsOptions Form17::options() const {
    PrintCardsOptions o;
    // The project choice is never set here, so it always keeps its default.
    if (!printPanel_) return o;  // export: the defaults, as the hidden choices keep them
    o.resultsOnly = resultsOnly_->isChecked();
    // checkedId() is -1 when no button is checked, and that is raised to 0, one card per page.
    o.perPage = static_cast<CardsPerPage>(std::max(0, perPage_->checkedId()));
    o.omitBlank = omitYes_->isChecked();
    return o;
}

void Form17::setBusy(bool busy) {
    // Each call with true must be followed by one with false, because the override cursor is a
    // stack.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---- Actions --------------------------------------------------------------------------------

void Form17::runAction() {
    // Enter in the export name box reaches this directly, so the button's enabled state is checked
    // again here.
    if (!action_->isEnabled()) return;
    switch (mode_) {
        case PrintCardsMode::PrintSelected:
        case PrintCardsMode::PrintAll: print(); break;
        case PrintCardsMode::ExportSelected:
        case PrintCardsMode::ExportAll: exportCards(); break;
        case PrintCardsMode::TransportOut: transportOut(); break;
        case PrintCardsMode::TransportIn: transportIn(); break;
    }
}

void Form17::print() {
    // With no printer service in the context, the window stays open after the notice.
    if (!ctx_.printers) {  // a program without printing (no window system to draw on)
        ctx_.prompter->notify({"Printing is not available on this computer.", t::PrintErrorTitle, Icon::Information});
        return;
    }
    QListWidgetItem* item = printers_->currentItem();
    const bool pdf = item && item->text() == QLatin1String(kPdfPrinterChoice);
    // No printer chosen, or the PDF choice with a blank file path, gets the "no printer" error.
    if (!item || (pdf && pdfFile_->text().trimmed().isEmpty())) {
        QApplication::beep();
        ctx_.prompter->notify({printer_window_text::NoPrinter, printer_window_text::ErrorTitle, Icon::Critical});
        return;
    }
    setBusy(true);
    const bool started = session_.print(options(), *ctx_.printers, item->text().toStdString(),
                                        pdf ? pdfFile_->text().trimmed().toStdString() : std::string());
    setBusy(false);
    // The window stays open when the user cancels the backs question or nothing could be printed.
    if (!started) return;  // cancelled or nothing to print: the choices stay open
    result_.done = true;
    accept();
}

void Form17::exportCards() {
    const StorageDrive* drive = chosenDrive(exportDrives_);
    // Without a drive the only feedback is a beep.
    if (!drive) {
        QApplication::beep();
        return;
    }
    setBusy(true);
    // The raw typed name goes to the session, which makes the name checks and tells the user of
    // any refusal.
    const std::optional<std::string> written = session_.exportTo(drive->root, typed(exportName_), options());
    setBusy(false);
    if (!written) return;  // refused or stopped: the user was told, the window stays
    result_.done = true;
    accept();
}

void Form17::transportOut() {
    const StorageDrive* drive = chosenDrive(transportDrives_);
    if (!drive || transportName_->text().isEmpty()) {
        QApplication::beep();
        return;
    }
    setBusy(true);
    const TransportOutResult r =
        qvl::transportOut(ctx_.folder, *ctx_.employees, drive->root, typed(transportName_), listed_);
    setBusy(false);
    // Every notice built from the result is shown, whether the transport worked or not.
    for (const Notice& n : transportOutNotices(r)) ctx_.prompter->notify(n);
    // A nonzero error keeps the window open for another try.
    if (r.error != 0) return;
    result_.done = true;
    accept();
}

void Form17::transportIn() {
    const StorageDrive* drive = chosenDrive(transportDrives_);
    const int row = transportFiles_->currentRow();
    if (!drive || row < 0 || row >= static_cast<int>(transportEntries_.size())) {
        QApplication::beep();
        return;
    }
    setBusy(true);
    const TransportInResult r =
        qvl::transportIn(ctx_.folder, *ctx_.employees,
                         transportRoot(drive->root) + "/" + transportEntries_[static_cast<size_t>(row)], ctx_.settings->dates);
    setBusy(false);
    // Set before the error check, so the caller learns of added employees even when r.error is
    // nonzero.
    result_.employeesAdded = !r.added.empty();
    for (const Notice& n : transportInNotices(r)) ctx_.prompter->notify(n);
    // The window closes when there was no error, or when at least one employee was added despite
    // an error.
    if (r.error != 0 && !result_.employeesAdded) return;
    result_.done = true;
    accept();
}

void Form17::deleteTransport() {
    const StorageDrive* drive = chosenDrive(transportDrives_);
    const int row = transportFiles_ ? transportFiles_->currentRow() : -1;
    // Returns without a beep when no drive or folder is chosen.
    if (!drive || row < 0 || row >= static_cast<int>(transportEntries_.size())) return;
    const std::string entry = transportEntries_[static_cast<size_t>(row)];
    if (!ctx_.prompter->ask(deleteTransportQuestion(entry))) return;
    if (const int error = deleteTransportFolder(drive->root, entry); error != 0)
        ctx_.prompter->notify({"The transport folder \"" + entry + "\" could not be deleted.\n\n" + std::strerror(error),
                               tt::DeleteTitle, Icon::Critical});
    // The list is refreshed whether or not the deletion worked, and this also clears the chosen
    // row.
    listTransportFiles();
}

}  // namespace qvl

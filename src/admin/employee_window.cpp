/*
 * A modal employee window built around one EmployeeEditor. The top holds the command toolbar. The
 * left column holds the lists and options, and the right column holds the field panel and the
 * leave accrual section. Each command calls into the editor and then refreshes every view.
 * selectionShown also points the accrual section at the selected employee and the current list.
 * listChanged_ records whether any command changed the stored employees, and Run returns it. While
 * the editor is editing, only Save and Cancel show and closing the window is refused.
 */
#include "admin/employee_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "admin/accrual_section.h"
#include "admin/employee_editor_text.h"
#include "admin/employee_lists_view.h"
#include "admin/employee_options.h"
#include "admin/employee_panel.h"
#include "admin/employee_print_layout.h"
#include "admin/pay_rate_window.h"
#include "admin/pra_holidays.h"
#include "messages/print_choice_panel.h"
#include "messages/rebuild_panel.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace text = employee_window_text;
namespace et = employee_editor_text;

namespace {

// The selectors are scoped to the "toolbar" object name, so these rules reach only the toolbar's
// own buttons. Save and Finished get the accent colour.
const char* const kToolbarStyle =
    "#toolbar { background: #1f3b57; border-bottom: 3px solid #c9a14a; }"
    "#toolbar QPushButton { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 5px;"
    " padding: 3px 8px; font-weight: bold; min-width: 0px; }"
    "#toolbar QPushButton:hover { background: #fff4d6; }"
    "#toolbar QPushButton#save, #toolbar QPushButton#finished { background: #c9a14a; }";

// Every section frame shares one object name, which its own "#section" rule targets, so the border
// and background style the frame itself.
QFrame* section(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("section"));
    f->setStyleSheet(QStringLiteral("#section { background: #fbf9f3; border: 1px solid #d6cba8; border-radius: 6px; }"));
    return f;
}

}  // namespace

Form3::Form3(const EmployeeWindowContext& context, EmployeeWindowHooks hooks, bool addOne, QWidget* parent)
    : QDialog(parent),
      ctx_(context),
      hooks_(std::move(hooks)),
      addOne_(addOne),
      editor_(context.folder, context.employees, context.settings, context.prompter) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QLatin1String(et::WindowCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui::applyDialogLook(this);
    // The editor is opened before the views are built on it and before selectionShown reads its
    // selection.
    editor_.open();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildToolbar());

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 6, 8, 6);
    body->setSpacing(8);
    auto* left = section(this);
    left->setFixedWidth(250);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(5, 6, 3, 6);
    lists_ = new EmployeeListsView(editor_, left);
    leftColumn->addWidget(lists_);
    auto* rule = new QFrame(left);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #d6cba8;"));
    leftColumn->addWidget(rule);
    // The workstation list is read once here, from the program folder and this computer's name.
    options_ = new EmployeeOptions(editor_, ctx_.settings, ctx_.prompter,
                                   workstationList(ctx_.folder, ctx_.folder.computer()), left);
    leftColumn->addWidget(options_, 1);
    body->addWidget(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    auto* fields = section(this);
    auto* fieldsBox = new QVBoxLayout(fields);
    fieldsBox->setContentsMargins(8, 6, 8, 6);
    panel_ = new EmployeePanel(editor_, ctx_.settings, fields);
    fieldsBox->addWidget(panel_);
    right->addWidget(fields);
    auto* leave = section(this);
    auto* leaveBox = new QGridLayout(leave);
    leaveBox->setContentsMargins(6, 4, 6, 4);
    accrual_ = new AccrualSection(ctx_.folder, ctx_.employees, ctx_.settings, ctx_.prompter, ctx_.accrualQuestions,
                                  ctx_.clock, leave);
    leaveBox->addWidget(accrual_, 0, 0);
    // The help mark of the leave formulas, in the section's top corner.
    auto* leaveHelp = new QPushButton(QStringLiteral("?"), leave);
    leaveHelp->setObjectName(QStringLiteral("leaveHelp"));
    leaveHelp->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; min-height: 0px; padding: 0px; }"));
    leaveHelp->setFixedSize(22, 20);
    leaveHelp->setToolTip(QLatin1String(et::LeaveHelpTitle));
    // Added to the same grid cell as the section, aligned top-right, so the button sits over the
    // corner instead of taking a row of its own.
    leaveBox->addWidget(leaveHelp, 0, 0, Qt::AlignTop | Qt::AlignRight);
    connect(leaveHelp, &QPushButton::clicked, this,
            [this] { ctx_.prompter.notify({et::LeaveHelp, et::LeaveHelpTitle, Icon::Information}); });
    right->addWidget(leave, 1);
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    connect(lists_, &EmployeeListsView::selectionChanged, this, &Form3::selectionShown);
    connect(lists_, &EmployeeListsView::toPastClicked, this, &Form3::moveToPast);
    connect(lists_, &EmployeeListsView::reactivateClicked, this, &Form3::reactivate);
    connect(options_, &EmployeeOptions::overtimeKindChanged, this, &Form3::overtimeKindChanged);
    connect(options_, &EmployeeOptions::payRateAdjustClicked, this, &Form3::payRateAdjust);
    connect(options_, &EmployeeOptions::workstationHelp, this, [this] {
        ctx_.prompter.notify({et::WorkstationHelp, et::WorkstationHelpTitle, Icon::Information});
    });
    connect(panel_, &EmployeePanel::fractionHelp, this,
            [this] { ctx_.prompter.notify({et::FractionHelp, et::FractionHelpTitle, Icon::Information}); });
    // A change in the field panel refreshes only the options, not the whole window.
    connect(panel_, &EmployeePanel::formChanged, this, [this] { options_->showForm(); });
    // Changes the accrual section writes to stored employees count as list changes for Run's
    // result.
    connect(accrual_, &AccrualSection::employeesUpdated, this, [this] {
        listChanged_ = true;
        refresh();
    });

    // This is the first show. In add-one mode the window goes straight into a new employee.
    selectionShown();
    if (addOne_) newEmployee();
}

Form3::~Form3() = default;

QWidget* Form3::buildToolbar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setStyleSheet(QLatin1String(kToolbarStyle));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(5);
    // Each command has a caption, an object name, a standard icon and a handler. Message Center
    // and New Cards have no handler here; they are wired to the hooks after the loop.
    struct Command {
        const char* caption;
        const char* name;
        QStyle::StandardPixmap icon;
        void (Form3::*run)();
    };
    const Command commands[] = {
        {text::Finished, "finished", QStyle::SP_DialogOkButton, &Form3::finished},
        {text::Edit, "edit", QStyle::SP_FileDialogDetailedView, &Form3::edit},
        {text::Save, "save", QStyle::SP_DialogSaveButton, &Form3::save},
        {text::Cancel, "cancel", QStyle::SP_DialogCancelButton, &Form3::cancel},
        {text::Print, "print", QStyle::SP_FileIcon, &Form3::print},
        {text::Delete, "delete", QStyle::SP_TrashIcon, &Form3::remove},
        {text::New, "new", QStyle::SP_FileDialogNewFolder, &Form3::newEmployee},
        {text::MessageCenter, "messageCenter", QStyle::SP_MessageBoxInformation, nullptr},
        {text::NewCards, "newCards", QStyle::SP_FileDialogListView, nullptr},
        {text::Restore, "restore", QStyle::SP_BrowserReload, &Form3::restore},
        {text::Copy, "copy", QStyle::SP_DriveHDIcon, &Form3::copy},
    };
    for (const Command& c : commands) {
        auto* b = new QPushButton(style()->standardIcon(c.icon), QLatin1String(c.caption), bar);
        b->setObjectName(QLatin1String(c.name));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);  // the in-place editor keeps the keyboard
        if (c.run) connect(b, &QPushButton::clicked, this, c.run);
        row->addWidget(b);
        commands_.push_back(b);
        // The stretch after New pushes the remaining commands to the right end.
        if (c.run == &Form3::newEmployee) row->addStretch(1);
    }
    // Each hook is used only when set. Without it the user is told the command is not available.
    connect(command(text::MessageCenter), &QPushButton::clicked, this, [this] {
        if (hooks_.showMessageCenter)
            hooks_.showMessageCenter();
        else
            notAvailable(text::MessageCenter);
    });
    connect(command(text::NewCards), &QPushButton::clicked, this, [this] {
        if (hooks_.showCardCreation)
            hooks_.showCardCreation();
        else
            notAvailable(text::NewCards);
    });
    return bar;
}

// Buttons are looked up by caption, so captions must stay distinct. The lookup yields nullptr when
// no button has the caption.
QPushButton* Form3::command(const char* caption) const {
    for (QPushButton* b : commands_)
        if (b->text() == QLatin1String(caption)) return b;
    return nullptr;
}

void Form3::notAvailable(const char* what) { ctx_.prompter.notify({text::NotAvailable, what, Icon::Information}); }

// ---- Showing --------------------------------------------------------------------

void Form3::refresh() {
    // Save and Cancel show only while editing, and every other command shows only when not
    // editing.
    const bool editing = editor_.editing();
    for (QPushButton* b : commands_) {
        const bool editCommand = b->text() == QLatin1String(text::Save) || b->text() == QLatin1String(text::Cancel);
        b->setVisible(editing == editCommand);
    }
    lists_->showLists();
    panel_->showForm();
    options_->showForm();
}

void Form3::selectionShown() {
    // The accrual section follows the selected slot and the current list's slots in list order;
    // then every view is refreshed.
    accrual_->showEmployee(editor_.selectedSlot());
    std::vector<int> slots;
    for (const EmployeeListEntry& e : editor_.current()) slots.push_back(e.slot);
    accrual_->setEmployeeList(slots);
    refresh();
}

void Form3::overtimeKindChanged() {
    // The rate fields show the stored values of the kind now chosen.
    EmployeeForm& f = editor_.panel();
    // Stored values exist only when editing a record that is shown. In any other mode, or with no
    // record, the rate fields are emptied.
    const EmployeeRecord* shown = editor_.mode() == EditorMode::Editing ? editor_.shownRecord() : nullptr;
    if (shown) {
        EmployeeRecord r = *shown;
        EmployeeForm other = formFromRecord(r);
        // When the record's stored kind differs from the kind now chosen, swapping the wage and
        // comp rates in a copy makes formFromRecord yield the chosen kind's values. For example,
        // stored as wages and switched to comp, field RateA shows OvertimeCompA. Only the copy is
        // changed.
        if (other.overtimeAsComp != f.overtimeAsComp) {
            std::swap(r.OvertimeRateA, r.OvertimeCompA);
            std::swap(r.OvertimeRateB, r.OvertimeCompB);
            other = formFromRecord(r);
        }
        f.text(field::RateA) = other.text(field::RateA);
        f.text(field::RateB) = other.text(field::RateB);
    } else {
        f.text(field::RateA).clear();
        f.text(field::RateB).clear();
    }
    panel_->showForm();
}

// ---- Commands -------------------------------------------------------------------

void Form3::finished() {
    if (editor_.editing()) return;  // the toolbar shows only Save and Cancel then
    accept();
}

void Form3::edit() {
    // The editor refused to start editing; a beep is the only feedback.
    if (!editor_.startEdit()) {
        QApplication::beep();
        return;
    }
    accrual_->setEditing(true);
    refresh();
}

void Form3::newEmployee() {
    if (!editor_.startNew()) return;  // the limit was shown
    accrual_->clearForNew();
    accrual_->setEditing(true);
    refresh();
}

void Form3::takeAccrualSection() {
    // The formulas, units, paid boxes and period are the accrual section's
    // controls: they go into the panel the editor saves.
    EmployeeRecord r = editor_.shownRecord() && editor_.mode() == EditorMode::Editing ? *editor_.shownRecord()
                                                                                      : EmployeeRecord{};
    accrual_->applyTo(r);
    const EmployeeForm fromSection = formFromRecord(r);
    EmployeeForm& f = editor_.panel();
    // Only the leave fields FirstLeave..LastLeave, the units, the paid flags and the period are
    // copied. Every other panel field keeps what was typed.
    for (int n = field::FirstLeave; n <= field::LastLeave; ++n) f.text(n) = fromSection.text(n);
    f.leaveUnits = fromSection.leaveUnits;
    f.leavePaid = fromSection.leavePaid;
    f.accrualFrom = fromSection.accrualFrom;
    f.accrualTo = fromSection.accrualTo;
    // The section's adjustment total is handed to the editor as pending, to go with the save.
    editor_.setPendingCompAdjustment(accrual_->adjustment().total());
}

void Form3::save() {
    if (!editor_.editing()) return;
    // This must come before save, so that the section's controls are in the panel the editor
    // checks and writes.
    takeAccrualSection();
    // typed() passes the text of a field still open in the in-place editor, so an unfinished entry
    // is saved too.
    if (!editor_.save(panel_->typed())) {
        refresh();  // the refusal was shown; the editor shows the field to mend
        return;
    }
    listChanged_ = true;
    accrual_->setEditing(false);
    // In add-one mode a successful save closes the window as accepted.
    selectionShown();
    if (addOne_) accept();
}

void Form3::cancel() {
    if (!editor_.editing()) return;
    editor_.cancel();
    accrual_->setEditing(false);
    selectionShown();
    // In add-one mode, Cancel closes the window as rejected.
    if (addOne_) reject();
}

void Form3::remove() {
    // A negative selection means no employee is selected, so the command only beeps.
    if (editor_.selected() < 0) {
        QApplication::beep();
        return;
    }
    // listChanged_ is set only when the editor reports success; the views refresh either way.
    if (editor_.remove()) listChanged_ = true;
    selectionShown();
}

void Form3::moveToPast() {
    if (editor_.moveToPast()) listChanged_ = true;
    selectionShown();
}

void Form3::reactivate() {
    if (editor_.reactivate()) listChanged_ = true;
    selectionShown();
}

void Form3::copy() {
    (void)editor_.copyNow(ctx_.clock.today());  // the store told the user how it went
}

void Form3::restore() {
    // Nothing changes unless the rebuild panel reports success. After a rebuild, the editor is
    // reopened on the rebuilt store.
    if (!DatabaseRebuildPanel::Show(this, ctx_.folder, ctx_.employees, ctx_.prompter)) return;
    listChanged_ = true;
    editor_.open();
    selectionShown();
}

void Form3::print() {
    // Without printers, Print only shows the not-available notice.
    if (!ctx_.printers) {
        notAvailable(text::Print);
        return;
    }
    const PrintChoiceAnswer answer =
        PrintChoicePanel::Show(this, employeePrintOptions(), *ctx_.printers, ctx_.settings.printer);
    if (answer.cancelled()) return;
    // An answer with no mapping is dropped without notice.
    const std::optional<PrintChoice> choice = printChoiceOf(answer.answer);
    if (!choice) return;
    std::vector<int> slots;
    // The current list's slots, in list order, are used when printing all; otherwise only the
    // selected slot is printed.
    for (const EmployeeListEntry& e : editor_.current()) slots.push_back(e.slot);
    const std::vector<EmployeePrintBlock> blocks =
        printBlocks(ctx_.employees, slots, editor_.selectedSlot(), *choice, ctx_.settings);
    // With nothing printable (no selection, or only slots not in use), the command beeps.
    if (blocks.empty()) {
        QApplication::beep();
        return;
    }
    PrintTarget target{answer.printer, {}};
    // The PDF choice needs a file path, from the hook when it is set, otherwise from a save
    // dialog. No path means nothing is printed.
    if (answer.printer == kPdfPrinterChoice) {
        std::optional<std::string> path;
        if (hooks_.askPdfPath) {
            path = hooks_.askPdfPath();
        } else {
            const QString chosen = QFileDialog::getSaveFileName(this, QLatin1String(kPdfPrinterChoice),
                                                                QStringLiteral("Employee Information.pdf"),
                                                                QLatin1String(text::PdfFilter));
            if (!chosen.isEmpty()) path = chosen.toStdString();
        }
        if (!path) return;
        target.pdfPath = *path;
    }
    // The wait cursor is restored before any failure message, so the message does not show under
    // it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<std::string> failed = ctx_.printers->print(employeePrintDocument(blocks), target);
    QApplication::restoreOverrideCursor();
    // print returns error text only on failure.
    if (failed) ctx_.prompter.notify({*failed, text::PrintFailedTitle, Icon::Exclamation});
}

void Form3::payRateAdjust(int p) {
    // Pay rate adjustments can be changed only while editing.
    if (!editor_.editing()) {
        QApplication::beep();
        return;
    }
    // The holiday lines come from the card creation settings. The panel gets only their names,
    // while the window gets the full lines.
    const auto lines = praHolidayList(readCardCreationSettings(ctx_.folder, ctx_.settings.dates.code),
                                      ctx_.settings.dates.code);
    std::vector<std::string> names;
    for (const std::string& l : lines) names.push_back(praHolidayName(l));
    const EmployeeForm& f = editor_.form();
    std::optional<PayRateAdjustPanel> panel =
        PayRateAdjustPanel::open(p, f.adjustments, f.text(field::HourlyRate), names, ctx_.prompter);
    if (!panel) return;  // "Hourly Rate Missing" was shown
    PayRateWindow w(std::move(*panel), ctx_.folder, std::vector<std::string>(lines.begin(), lines.end()), this);
    w.exec();
    // The adjustments change only when the window was applied. The options are refreshed either
    // way.
    if (w.applied()) editor_.panel().adjustments = *w.applied();
    options_->showForm();
}

// ---- Closing --------------------------------------------------------------------

void Form3::closeEvent(QCloseEvent* e) {
    if (editor_.editing()) {
        // Save or Cancel first, so that nothing typed is lost by a stray click.
        QApplication::beep();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void Form3::done(int result) {
    // Accept, reject and close all end in done, so the store's ListCurrentEmployees runs on every
    // exit, whatever the result.
    ctx_.employees.ListCurrentEmployees();
    QDialog::done(result);
}

void Form3::keyPressEvent(QKeyEvent* e) {
    // Enter and Escape belong to the in-place editor and the lists, never
    // to the dialog's default buttons.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

// Runs the window modally at a fixed starting size and reports whether any command changed the
// stored employees.
bool Form3::Run(QWidget* parent, const EmployeeWindowContext& context, EmployeeWindowHooks hooks, bool addOne) {
    Form3 w(context, std::move(hooks), addOne, parent);
    w.resize(1010, 730);
    w.exec();
    return w.listChanged();
}

}  // namespace qvl

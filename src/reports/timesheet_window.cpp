/*
 * Builds the modal time sheet window around a TimesheetSession: the options panel on the left, the
 * listing with its Show Me search and Condense button on the right, and Create, Print, Export and
 * Back below. State changes end in showListing(), which redraws from the session. create() runs
 * the sheet on the GUI thread, swapping the listing for the progress panel and pumping events from
 * the cancel callback, so Escape or a close request can stop it. Notices the session raises during
 * a run are held by NoticeHold until the window is restored.
 */
#include "reports/timesheet_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <cstdlib>

#include "cards/calendar_window.h"
#include "reports/export_dialog.h"
#include "messages/printer_window.h"
#include "reports/timesheet_listing_view.h"
#include "reports/timesheet_options_panel.h"
#include "reports/timesheet_progress.h"
#include "ui/look.h"

namespace qvl {

namespace t = timesheet_window_text;

namespace {

// How often a running sheet lets the window see its keys (Escape).
constexpr int kPollMs = 40;

// The PDF offered by default goes in the home folder, or in the working directory when HOME is
// unset or empty.
std::string defaultPdfPath() {
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/Time Sheet.pdf";
}

}  // namespace

// Passes notices and questions on, except while holding: then notices wait
// until the progress panel is put away.
class NoticeHold final : public Prompter {
public:
    explicit NoticeHold(Prompter& to) : to_(to) {}
    // While holding, notices queue in arrival order. Questions always pass straight through,
    // because the caller needs the answer.
    void notify(const Notice& n) override { holding_ ? held_.push_back(n) : to_.notify(n); }
    bool ask(const Notice& n) override { return to_.ask(n); }
    void hold() { holding_ = true; }
    // The queue is swapped out before it is replayed, so it ends empty, and since holding is
    // already off, a notice raised during the replay goes straight on.
    void release() {
        holding_ = false;
        std::vector<Notice> held;
        held.swap(held_);
        for (const Notice& n : held) to_.notify(n);
    }

private:
    Prompter& to_;
    bool holding_ = false;
    std::vector<Notice> held_;
};

// hold_ must exist before session_ is built, because the session is handed *hold_ as its prompter;
// the window's own notices go directly to prompter_.
Form8::Form8(const ProgramFolder& folder, const EmployeeStore& employees, const Settings& settings,
             const Clock& clock, Prompter& prompter, TimesheetDates& remembered, PrintService* printers,
             QWidget* parent)
    : QDialog(parent),
      hold_(std::make_unique<NoticeHold>(prompter)),
      session_(folder, employees, settings, clock, *hold_, remembered),
      settings_(settings),
      clock_(clock),
      prompter_(prompter),
      printers_(printers),
      drives_([] { return storageDrives(); }) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QLatin1String(t::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);

    options_ = new TimesheetOptionsPanel(session_, this);
    options_->setFixedWidth(312);
    // Any change from the panel redraws the listing side, which most changes have cleared in the
    // session.
    connect(options_, &TimesheetOptionsPanel::changed, this, &Form8::showListing);
    connect(options_, &TimesheetOptionsPanel::calendarClicked, this, &Form8::pickDate);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addWidget(options_);
    columns->addWidget(buildListingSide(), 1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 10, 14, 12);
    body->setSpacing(8);
    body->addLayout(columns, 1);
    body->addWidget(buildButtons());

    banner_ = ui::makeBanner(QLatin1String(t::Caption), style()->standardPixmap(QStyle::SP_FileDialogContentsView), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner_);
    layout->addLayout(body, 1);
    resize(1010, 700);
    // Draws the starting state: with nothing listed, Print, Export, Condense and navigation are
    // disabled.
    showListing();
}

Form8::~Form8() = default;

void Form8::Run(QWidget* parent, const ProgramFolder& folder, const EmployeeStore& employees,
                const Settings& settings, const Clock& clock, Prompter& prompter, TimesheetDates& remembered,
                PrintService* printers) {
    // Blocks until the dialog closes; the window lives on the stack for that time.
    Form8 w(folder, employees, settings, clock, prompter, remembered, printers, parent);
    w.exec();
}

// ---- Building the window

QWidget* Form8::buildListingSide() {
    auto* side = new QWidget(this);
    stack_ = new QStackedWidget(side);
    list_ = new TimesheetListingView(stack_);
    connect(list_, &TimesheetListingView::currentRowChanged, this, [] {});
    auto* progressPage = new QWidget(stack_);
    progress_ = new TimesheetProgressPanel(progressPage);
    auto* centre = new QVBoxLayout(progressPage);
    centre->addStretch(1);
    centre->addWidget(progress_, 0, Qt::AlignHCenter);
    // Stretches of 1 and 2 place the panel about a third of the way down.
    centre->addStretch(2);
    // Page 0 is the listing and page 1 the progress panel; create() switches between them by these
    // indexes.
    stack_->addWidget(list_);
    stack_->addWidget(progressPage);

    note_ = new QLabel(side);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setFont(ui::font(8, true));
    note_->setStyleSheet(QStringLiteral("color: #b3261e;"));

    auto* showMe = new QLabel(QLatin1String(t::ShowMe), side);
    showMe->setFont(ui::font(9, true));
    navigation_ = new QComboBox(side);
    navigation_->setObjectName(QStringLiteral("Combo3"));
    navigation_->setMinimumWidth(260);
    // activated fires on every user pick, even of the same entry, so choosing an entry again
    // scrolls to it again.
    connect(navigation_, &QComboBox::activated, this, &Form8::showMe);
    condense_ = ui::makeButton(QString(), "Command3", side);
    condense_->setMinimumWidth(230);
    connect(condense_, &QPushButton::clicked, this, &Form8::toggleCondense);
    auto* navRow = new QHBoxLayout;
    navRow->addWidget(showMe);
    navRow->addWidget(navigation_, 1);
    navRow->addSpacing(12);
    navRow->addWidget(condense_);

    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    v->addLayout(navRow);
    v->addWidget(stack_, 1);
    v->addWidget(note_);
    return side;
}

QWidget* Form8::buildButtons() {
    buttons_ = new QWidget(this);
    createButton_ = ui::makeButton(QLatin1String(t::Create), "Create", buttons_, true);
    // The outcome is discarded because create() has already redrawn the window for it.
    connect(createButton_, &QPushButton::clicked, this, [this] { (void)create(); });  // the window shows the outcome
    printButton_ = ui::makeButton(QLatin1String(t::Print), "Print", buttons_);
    connect(printButton_, &QPushButton::clicked, this, &Form8::print);
    exportButton_ = ui::makeButton(QLatin1String(t::ExportSheet), "ExportSheet", buttons_);
    connect(exportButton_, &QPushButton::clicked, this, &Form8::exportSheet);
    QPushButton* back = ui::makeButton(QLatin1String(t::Back), "Back", buttons_);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QPushButton* b : {createButton_, printButton_, exportButton_}) {
        b->setMinimumWidth(130);
        row->addWidget(b);
    }
    row->addStretch(1);
    back->setMinimumWidth(110);
    row->addWidget(back);
    return buttons_;
}

// ---- Showing the session

void Form8::showListing() {
    const bool mileage = session_.kind() == SheetKind::Mileage;
    const QString caption = QLatin1String(mileage ? t::MileageCaption : t::Caption);
    setWindowTitle(caption);
    // The banner's heading is found by object name; without one, only the window title changes.
    if (auto* heading = banner_->findChild<QLabel*>(QStringLiteral("heading"))) heading->setText(caption);
    list_->showLines(session_.shownLines(), session_.tabStops(), session_.condensed());
    condense_->setText(ui::latin1(session_.condenseCaption()));
    condense_->setEnabled(session_.canCondense());
    navigation_->clear();
    // Entries are filled whenever there is a listing, but the combo is usable only when grand
    // totals are listed.
    if (session_.shown())
        for (const std::string& n : session_.listing().navigation) navigation_->addItem(ui::latin1(n));
    navigation_->setEnabled(session_.navigationEnabled());
    const std::string note = session_.note();
    note_->setText(ui::latin1(note));
    note_->setVisible(!note.empty());
    printButton_->setEnabled(session_.shown());
    exportButton_->setEnabled(session_.shown());
}

// ---- Create

CreateOutcome Form8::create() {
    // A call while a run is pumping events returns at once.
    if (running_) return CreateOutcome::Cancelled;
    // Without dates the session only asks for them, so no progress panel or wait cursor appears.
    if (!session_.datesChosen()) return session_.create();  // asks for the dates; nothing runs
    running_ = true;
    cancelRequested_ = false;
    ui::playNoticeSound(ui::kClockSound);
    list_->clear();
    progress_->reviewing("");
    stack_->setCurrentIndex(1);
    options_->setEnabled(false);
    buttons_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The application-wide filter lets Escape reach cancelRequested_ whatever has focus, and
    // swallows clicks and other keys while the run pumps events.
    qApp->installEventFilter(this);

    QElapsedTimer sincePoll;
    bool firstPoll = true;
    // Called once per card. Events are pumped on the first call and then at most every kPollMs, so
    // with cards read every 5 ms, about one call in eight pumps.
    const auto cancel = [&] {
        if (firstPoll || sincePoll.elapsed() >= kPollMs) {
            firstPoll = false;
            QCoreApplication::processEvents();
            sincePoll.restart();
        }
        return cancelRequested_;
    };
    const auto reviewing = [this](const std::string& name) { progress_->reviewing(name); };
    // The session's notices from this run wait, so no message box opens over the progress panel.
    hold_->hold();
    const CreateOutcome outcome = session_.create(cancel, reviewing);

    // The teardown reverses the setup and runs for every outcome the session returns.
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    stack_->setCurrentIndex(0);
    options_->setEnabled(true);
    buttons_->setEnabled(true);
    running_ = false;
    if (outcome == CreateOutcome::Cancelled) QApplication::beep();
    showListing();
    options_->refresh();
    // Release comes last, so held notices appear over the finished listing.
    hold_->release();
    return outcome;
}

bool Form8::eventFilter(QObject* watched, QEvent* event) {
    // Escape is swallowed and only sets the flag; the run sees it at its next poll.
    if (running_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelRequested_ = true;
        return true;
    }
    // While the sheet is made, the mouse and other keys wait.
    if (running_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress ||
                     event->type() == QEvent::MouseButtonDblClick))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Outside a run, Escape goes on to QDialog, which rejects and closes the dialog; during a run it
// only asks to cancel.
void Form8::keyPressEvent(QKeyEvent* event) {
    if (running_ && event->key() == Qt::Key_Escape) {
        cancelRequested_ = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form8::closeEvent(QCloseEvent* event) {
    // Closing during a run becomes a cancel request and the window stays open; it can be closed
    // once create() has returned.
    if (running_) {
        cancelRequested_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---- The listing's commands

void Form8::toggleCondense() {
    session_.toggleCondense();
    showListing();
}

void Form8::showMe(int entry) {
    // An entry with no matching line leaves the view where it is.
    if (const auto line = session_.findLine(entry)) list_->showLine(*line);
}

void Form8::pickDate(bool end) {
    const auto picked = Form9::Pick(this, end ? CalendarMode::TimeSheetEnd : CalendarMode::TimeSheetStart,
                                    session_.calendarDates(), clock_.today(), prompter_);
    // A dismissed calendar changes nothing.
    if (!picked) return;
    session_.setFromCalendar(*picked);
    // The panel's date fields are refreshed from the session, since setFromCalendar may have set
    // both dates.
    options_->refresh();
    showListing();
}

// ---- Print and export

void Form8::print() {
    if (!session_.shown()) return;
    if (!printers_) {  // a program without printing (no window system to draw on)
        prompter_.notify({"Printing is not available on this computer.", t::PrintErrorTitle, Icon::Information});
        return;
    }
    const auto request = Form18::Ask(this, *printers_, settings_.printer, defaultPdfPath(), prompter_);
    if (!request) return;
    const PrintDocument doc = session_.printDocument();
    // A PDF gets one document with the pages repeated for each copy: 3 copies of a 2-page sheet
    // make a 6-page file. A count below 2 leaves the single document.
    if (!request->target.pdfPath.empty()) {
        // A PDF file holds every copy, one after the other.
        PrintDocument copies = doc;
        for (int c = 1; c < request->copies; ++c) copies.pages.insert(copies.pages.end(), doc.pages.begin(), doc.pages.end());
        if (const auto error = printers_->print(copies, request->target))
            prompter_.notify({*error, t::PrintErrorTitle, Icon::Critical});
        return;
    }
    // A printer gets one job per copy; the first failure stops the rest after a single message. A
    // count of 0 or less prints nothing.
    for (int c = 0; c < request->copies; ++c) {
        if (const auto error = printers_->print(doc, request->target)) {
            prompter_.notify({*error, t::PrintErrorTitle, Icon::Critical});
            return;
        }
    }
}

void Form8::exportSheet() {
    // Nothing is exported without a listing, and the text follows the current full or condensed
    // view.
    if (!session_.shown()) return;
    (void)ExportDialog::Run(this, drives_(), session_.exportText(), prompter_);  // the dialog told the user
}

}  // namespace qvl

/*
 * Builds the two modal archive dialogs as thin views over ArchiveSession and RetrieveSession. Each
 * button calls one session method, and the window then copies the session's texts back into its
 * labels. Dates come from a DatePicker, so the calendar can be swapped out. Run builds the
 * session, the window and a picker that opens Form9::Pick, all on the stack, and blocks in exec()
 * until the dialog closes. The helpers give every dialog the same fonts, framed date fields,
 * banner and fixed width.
 */
#include "cards/archive_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "cards/calendar_window.h"
#include "ui/look.h"

namespace qvl {

namespace t = archive_text;
namespace w = archive_window_text;

namespace {

// A body paragraph in 10-point type that wraps to the dialog's width.
QLabel* paragraph(const char* text, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setWordWrap(true);
    l->setFont(ui::font(10));
    return l;
}

// A date as a framed field the calendar fills.
QLabel* dateField(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(ui::font(11, true));
    // Wide enough for the longest date ("September 30, 2026") and "No Dates Available".
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("September 30, 2026")) + 30);
    // The extra 14 pixels cover 4 pixels of padding above and below and both borders.
    l->setMinimumHeight(l->fontMetrics().height() + 14);
    l->setStyleSheet(QStringLiteral("QLabel { background: #ffffff; border: 1px solid #c9c2b0; border-radius: 3px;"
                                    " padding: 4px 8px; }"));
    return l;
}

QLabel* caption(const char* text, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setFont(ui::font(10, true));
    return l;
}

// The dialog's frame: banner, body and the row of buttons at the bottom.
void frame(QDialog* d, const char* title, QLayout* body, QHBoxLayout* buttons) {
    d->setWindowTitle(QLatin1String(title));
    // Hides the title bar's help button.
    d->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    d->setModal(true);
    ui::applyDialogLook(d);
    // Only the inner layout has margins, so the banner can reach the dialog's edges. The stretch
    // keeps the buttons at the bottom when the dialog is taller than its content.
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(22, 14, 22, 18);
    inner->setSpacing(10);
    inner->addLayout(body);
    inner->addStretch(1);
    inner->addLayout(buttons);
    auto* layout = new QVBoxLayout(d);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ui::makeBanner(QLatin1String(title), d->style()->standardPixmap(QStyle::SP_DirIcon), d));
    layout->addLayout(inner, 1);
}

// Sizes the dialog to its wrapped texts at the panel's width.
void fitToWidth(QDialog* d) {
    // The width is fixed, and the height is worked out from the wrapped paragraphs at that width.
    constexpr int kWidth = 740;
    d->ensurePolished();
    QLayout* l = d->layout();
    // activate() makes the layout take in its widgets before it is measured.
    l->activate();
    // Layouts with word-wrapped labels report height-for-width; any other layout falls back to its
    // size hint.
    const int h = l->hasHeightForWidth() ? l->totalHeightForWidth(kWidth) : l->totalSizeHint().height();
    // Setting the minimum as well keeps the dialog from shrinking below its wrapped text.
    d->setMinimumSize(kWidth, h);
    d->resize(kWidth, h);
}

DatePicker calendarPicker(QWidget* parent, const Date& today, Prompter& prompter) {
    // parent and today are copied, but prompter is captured by reference, so it must outlive the
    // picker. In Run it does, because the window dies before Run returns.
    return [parent, today, &prompter](CalendarMode mode, const CalendarDates& dates) {
        return Form9::Pick(parent, mode, dates, today, prompter);
    };
}

}  // namespace

// ---- Archive Time Cards -------------------------------------------------------

ArchiveWindow::ArchiveWindow(ArchiveSession& session, DatePicker pick, QWidget* parent)
    : QDialog(parent), session_(session), pick_(std::move(pick)) {
    setObjectName(QStringLiteral("archiveWindow"));
    auto* body = new QVBoxLayout;
    body->addWidget(paragraph(t::ArchiveExplanation1, this));
    body->addWidget(paragraph(t::ArchiveExplanation2, this));
    body->addWidget(paragraph(t::ArchiveExplanation3, this));
    body->addSpacing(6);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(caption(t::ArchivePrior, this));
    date_ = dateField("archiveDate", this);
    // The label starts with the session's default archive date.
    date_->setText(ui::latin1(session_.dateText()));
    dateRow->addWidget(date_);
    QPushButton* calendar = ui::makeButton(QLatin1String(w::Calendar), "Calendar", this);
    connect(calendar, &QPushButton::clicked, this, &ArchiveWindow::openCalendar);
    dateRow->addWidget(calendar);
    dateRow->addStretch(1);
    body->addLayout(dateRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* find = ui::makeButton(QLatin1String(w::Find), "Find", this, true);
    connect(find, &QPushButton::clicked, this, &ArchiveWindow::findCards);
    QPushButton* close = ui::makeButton(QLatin1String(w::Close), "Close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(find);
    buttons->addWidget(close);
    // frame() installs the dialog's layout, and fitToWidth() measures that layout, so frame() must
    // come first.
    frame(this, w::ArchiveTitle, body, buttons);
    fitToWidth(this);
}

void ArchiveWindow::Run(QWidget* parent, const ProgramFolder& folder, const DateFormats& dates, const Date& today,
                        Prompter& prompter) {
    // The window holds references to the session, and both live only until exec() returns.
    ArchiveSession session(folder, dates, today, prompter);
    ArchiveWindow win(session, calendarPicker(parent, today, prompter), parent);
    win.exec();
}

void ArchiveWindow::openCalendar() {
    const auto dates = pick_(CalendarMode::ArchiveDate, session_.calendarDates());
    // A cancelled calendar, or one without a start date, leaves the label as it was.
    if (!dates || !dates->start) return;
    // The picked date is stored as calendar text, which findAndArchive later reads back as a date.
    session_.picked(calendarDateText(*dates->start));
    date_->setText(ui::latin1(session_.dateText()));
}

// The session does all the prompting, and the label is left unchanged.
void ArchiveWindow::findCards() { session_.findAndArchive(); }

// ---- Retrieve Archived Time Cards ---------------------------------------------

RetrieveWindow::RetrieveWindow(RetrieveSession& session, DatePicker pick, QWidget* parent)
    : QDialog(parent), session_(session), pick_(std::move(pick)) {
    setObjectName(QStringLiteral("retrieveWindow"));
    auto* body = new QVBoxLayout;
    body->addWidget(paragraph(t::RetrieveExplanation, this));
    body->addSpacing(6);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    containsFrom_ = dateField("containsFrom", this);
    containsTo_ = dateField("containsTo", this);
    transferFrom_ = dateField("transferFrom", this);
    transferTo_ = dateField("transferTo", this);
    calendarFrom_ = ui::makeButton(QLatin1String(w::Calendar), "calendarFrom", this);
    calendarTo_ = ui::makeButton(QLatin1String(w::Calendar), "calendarTo", this);
    // Both calendar buttons share openCalendar(), and the flag chooses whether the start or the
    // end is edited.
    connect(calendarFrom_, &QPushButton::clicked, this, [this] { openCalendar(false); });
    connect(calendarTo_, &QPushButton::clicked, this, [this] { openCalendar(true); });
    // Grid rows: row 0 is the "contains" caption, row 1 the archive's range with "To" in column 2,
    // row 2 the transfer caption, and row 3 the transfer fields with calendar buttons in columns 1
    // and 4. Column 5 stretches to keep the fields on the left.
    grid->addWidget(caption(t::Contains, this), 0, 0, 1, 3);
    grid->addWidget(containsFrom_, 1, 0);
    grid->addWidget(caption(t::To, this), 1, 2, Qt::AlignCenter);
    grid->addWidget(containsTo_, 1, 3);
    grid->addWidget(caption(t::SelectDates, this), 2, 0, 1, 3);
    grid->addWidget(transferFrom_, 3, 0);
    grid->addWidget(calendarFrom_, 3, 1);
    grid->addWidget(caption(t::To, this), 3, 2, Qt::AlignCenter);
    grid->addWidget(transferTo_, 3, 3);
    grid->addWidget(calendarTo_, 3, 4);
    grid->setColumnStretch(5, 1);
    body->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    QPushButton* review = ui::makeButton(QLatin1String(w::Review), "Review", this, true);
    connect(review, &QPushButton::clicked, this, &RetrieveWindow::review);
    transfer_ = ui::makeButton(QLatin1String(w::Transfer), "Transfer", this);
    connect(transfer_, &QPushButton::clicked, this, &RetrieveWindow::transfer);
    QPushButton* cancel = ui::makeButton(QLatin1String(w::Cancel), "Cancel", this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(review);
    buttons->addStretch(1);
    buttons->addWidget(transfer_);
    buttons->addWidget(cancel);
    frame(this, w::RetrieveTitle, body, buttons);
    // Before the first review the session's texts are empty and the calendars and Transfer are
    // disabled.
    refresh();
    fitToWidth(this);
}

void RetrieveWindow::Run(QWidget* parent, const ProgramFolder& folder, const DateFormats& dates, const Date& today,
                         Prompter& prompter) {
    RetrieveSession session(folder, dates, today, prompter);
    RetrieveWindow win(session, calendarPicker(parent, today, prompter), parent);
    win.exec();
}

// Copies all of the session's state into the widgets, and runs after every action that can change
// it.
void RetrieveWindow::refresh() {
    containsFrom_->setText(ui::latin1(session_.containsFrom()));
    containsTo_->setText(ui::latin1(session_.containsTo()));
    transferFrom_->setText(ui::latin1(session_.transferFrom()));
    transferTo_->setText(ui::latin1(session_.transferTo()));
    calendarFrom_->setEnabled(session_.calendarsEnabled());
    calendarTo_->setEnabled(session_.calendarsEnabled());
    transfer_->setEnabled(session_.transferEnabled());
}

void RetrieveWindow::review() {
    session_.review();
    refresh();
}

void RetrieveWindow::openCalendar(bool end) {
    const auto dates = pick_(end ? CalendarMode::TransferTo : CalendarMode::TransferFrom, session_.calendarDates());
    if (!dates) return;
    // The picker returns both dates, but only the side being edited is taken.
    if (end && dates->end) session_.pickedTo(calendarDateText(*dates->end));
    if (!end && dates->start) session_.pickedFrom(calendarDateText(*dates->start));
    refresh();
}

void RetrieveWindow::transfer() {
    // The session reviews itself after the move, so refresh() shows the new range.
    session_.transfer();
    refresh();
}

}  // namespace qvl

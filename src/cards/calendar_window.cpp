/*
 * Runs the month calendar dialog on top of a CalendarSession. Each user action (month step, day
 * click, start/end switch, Insert) goes to the session and is followed by refresh, which redraws
 * the caption, switches, heading and all 42 day buttons from the session, so the widgets hold no
 * date of their own. Pick runs the dialog modally and returns the session's dates only when some
 * Insert changed a date. A refused Insert shows a notice through the Prompter and leaves the
 * dialog as it was.
 */
#include "cards/calendar_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "store/format.h"
#include "ui/look.h"
#include "ui/stepper.h"

namespace qvl {

namespace {

constexpr int kCellWidth = 46;
constexpr int kCellHeight = 34;

// The start date of a start/end pair; its partner is the end date.
bool startOfPair(CalendarMode mode) {
    // Only meaningful for a paired mode, since refresh and switchTo test pairedMode first; any
    // paired mode not listed here counts as the end date.
    return mode == CalendarMode::ManagerStart || mode == CalendarMode::TimeSheetStart ||
           mode == CalendarMode::AccrualStart;
}

// Rebuilt for every cell on every refresh, so moving the highlight needs nothing but another
// refresh; the disabled rule overrides the background of blank cells.
QString cellStyle(bool weekend, bool highlighted) {
    return QStringLiteral("QPushButton { min-width: 0; padding: 0; border: 1px solid #d8d2c2; border-radius: 3px;"
                          " background: %1; color: %2; font-weight: bold; }"
                          "QPushButton:hover { border: 2px solid %3; }"
                          "QPushButton:disabled { background: #ffffff; border-color: #efebe0; }")
        .arg(highlighted ? calendar_colour::Highlight : "#ffffff",
             weekend ? calendar_colour::Weekend : calendar_colour::Weekday, ui::colour::TitleBar);
}

}  // namespace

Form9::Form9(CalendarMode mode, const CalendarDates& dates, const Date& today, Prompter& prompter, QWidget* parent)
    : QDialog(parent), session_(mode, dates, today), prompter_(prompter) {
    setObjectName(QStringLiteral("Form9"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QStringLiteral("QRadioButton { color: #ffffff; font-weight: bold; }"
                                                "QRadioButton:disabled { color: #8ea3b8; }"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The caption naming the mode, and the switches of a paired mode.
    QWidget* banner = ui::makeBanner({}, {}, this);
    // The banner must hold a QLabel named "heading"; renaming it "caption" leaves that name to the
    // month label made below.
    caption_ = banner->findChild<QLabel*>(QStringLiteral("heading"));
    caption_->setObjectName(QStringLiteral("caption"));
    startSwitch_ = new QRadioButton(QLatin1String(calendar_text::StartSwitch), banner);
    startSwitch_->setObjectName(QStringLiteral("startSwitch"));
    endSwitch_ = new QRadioButton(QLatin1String(calendar_text::EndSwitch), banner);
    endSwitch_->setObjectName(QStringLiteral("endSwitch"));
    auto* switches = new QVBoxLayout;
    switches->setSpacing(2);
    switches->addWidget(startSwitch_);
    switches->addWidget(endSwitch_);
    // Assumes the banner's layout is a QHBoxLayout; the switches are appended after the caption.
    static_cast<QHBoxLayout*>(banner->layout())->addLayout(switches);
    // The group keeps the two switches exclusive, so checking one in refresh unchecks the other.
    auto* switchGroup = new QButtonGroup(this);
    switchGroup->addButton(startSwitch_);
    switchGroup->addButton(endSwitch_);
    // clicked fires only on user clicks, not on the setChecked in refresh, so redrawing never
    // re-enters switchTo.
    connect(startSwitch_, &QRadioButton::clicked, this, [this] { switchTo(false); });
    connect(endSwitch_, &QRadioButton::clicked, this, [this] { switchTo(true); });
    root->addWidget(banner);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 10, 16, 6);
    body->setSpacing(8);
    auto* monthRow = new QHBoxLayout;
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setFont(ui::font(13, true));
    stepper_ = new ui::Stepper("month", this);
    connect(stepper_, &ui::Stepper::stepped, this, &Form9::stepMonth);
    monthRow->addWidget(heading_, 1);
    monthRow->addWidget(stepper_);
    body->addLayout(monthRow);

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int w = 0; w < 7; ++w) {
        auto* name = new QLabel(QLatin1String(weekdayAbbrev(w + 1)), this);
        name->setAlignment(Qt::AlignCenter);
        name->setFont(ui::font(9, true));
        name->setStyleSheet(QStringLiteral("color: %1;")
                                .arg(w == 0 || w == 6 ? calendar_colour::Weekend : calendar_colour::Weekday));
        grid->addWidget(name, 0, w);
    }
    // Index i is the CalendarMonth cell index. It lands in grid row 1 + i / 7 (row 0 holds the
    // weekday names) and column i % 7, so cell 15 sits in row 3, column 1, and its lambda passes
    // 15 to pickCell.
    for (int i = 0; i < 42; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("day%1").arg(i));
        b->setFixedSize(kCellWidth, kCellHeight);
        // Neither auto-default nor focusable, so Enter in the dialog never presses a day cell.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, i] { pickCell(i); });
        grid->addWidget(b, 1 + i / 7, i % 7);
        cells_[static_cast<size_t>(i)] = b;
    }
    body->addLayout(grid);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 6, 16, 14);
    row->setSpacing(12);
    row->addStretch(1);
    insert_ = ui::makeButton(QLatin1String(calendar_text::Insert), "insert", this, true);
    auto* close = ui::makeButton(QLatin1String(calendar_text::Close), "close", this);
    row->addWidget(insert_);
    row->addWidget(close);
    root->addLayout(row);
    connect(insert_, &QPushButton::clicked, this, &Form9::insert);
    // Close only rejects; Pick ignores the exec result and reads changed_, so dates inserted
    // before Close still stand.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // refresh runs before sizing so the caption text and the switches' visibility count in the
    // size hint that the size is then fixed to.
    refresh();
    layout()->activate();
    setFixedSize(layout()->totalSizeHint());
}

// inserted_ is set before exec, so even the first Insert reaches it. Stepping months or picking
// days without an Insert that changes a date returns nothing.
std::optional<CalendarDates> Form9::Pick(QWidget* parent, CalendarMode mode, const CalendarDates& dates,
                                         const Date& today, Prompter& prompter,
                                         const std::function<void(const CalendarDates&)>& inserted) {
    Form9 w(mode, dates, today, prompter, parent);
    w.inserted_ = inserted;
    w.exec();
    if (!w.changed()) return std::nullopt;
    return w.session().dates();
}

void Form9::refresh() {
    const CalendarMode mode = session_.mode();
    const QString caption = QLatin1String(calendarCaption(mode));
    setWindowTitle(caption);
    caption_->setText(caption);
    // Outside the paired modes the switches are off and the caption takes their room.
    const bool paired = pairedMode(mode);
    startSwitch_->setVisible(paired);
    endSwitch_->setVisible(paired);
    if (paired) (startOfPair(mode) ? startSwitch_ : endSwitch_)->setChecked(true);

    const CalendarMonth& shown = session_.shown();
    heading_->setText(QString::fromStdString(shown.heading));
    for (int i = 0; i < 42; ++i) {
        QPushButton* b = cells_[static_cast<size_t>(i)];
        const int day = shown.cells[static_cast<size_t>(i)];
        const int column = i % 7;
        // A cell holding day 0 is blank and disabled, so it cannot be picked.
        b->setText(day ? QString::number(day) : QString());
        b->setEnabled(day != 0);
        b->setStyleSheet(cellStyle(column == 0 || column == 6, i == shown.highlighted));
    }
    insert_->setEnabled(shown.highlighted >= 0);
}

void Form9::stepMonth(int delta) {
    session_.step(delta);
    refresh();
}

void Form9::pickCell(int index) {
    session_.pick(index);
    refresh();
}

// Clicking the switch that is already current does nothing. In TimeSheetStart, atEnd is false, so
// only end = true reaches switchToPartner.
void Form9::switchTo(bool end) {
    const bool atEnd = !startOfPair(session_.mode());
    if (!pairedMode(session_.mode()) || end == atEnd) return;
    session_.switchToPartner();
    refresh();
}

// A refusal returns before refresh and before any change is recorded, so the picked day stays
// shown.
void Form9::insert() {
    const CalendarInsert r = session_.insert();
    if (r.refusal) {
        prompter_.notify({*r.refusal, calendar_text::ArchiveTitle, Icon::Information});
        return;
    }
    if (r.changed) {
        changed_ = true;
        if (inserted_) inserted_(session_.dates());
    }
    refresh();
    // Checked even when Insert changed nothing, so in a closing mode any Insert that is not
    // refused ends the dialog.
    if (closesAfterInsert(session_.mode())) accept();
}

}  // namespace qvl

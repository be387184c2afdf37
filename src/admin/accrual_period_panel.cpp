/*
 * Shows the accrual period's start and end as numeric dates in a framed one-line bar, each date
 * with its own calendar button, plus a close box. pickDate asks the picker (the Form9 calendar
 * unless setPicker replaced it), copies back whichever dates the picker returned, relabels, and
 * emits periodChanged. setPeriod relabels without emitting. The constructor builds both date
 * labels before its final refresh, which reads them.
 */
#include "admin/accrual_period_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include "admin/accrual_view.h"
#include "cards/calendar_window.h"
#include "ui/look.h"

namespace qvl {

namespace {

// A small page of a wall calendar in the program's colours.
QIcon calendarIcon() {
    // A 36 px square holding a white rounded page with an 8 px title-bar band on top and a grid of
    // three rows by four accent cells 6.5 px apart. The last column therefore runs from x = 26.5
    // to 30.5, inside the page's right edge at 33.
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(ui::colour::TitleBar), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 6, 30, 27), 3, 3);
    p.setBrush(QColor(ui::colour::TitleBar));
    p.drawRect(QRectF(3, 6, 30, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(ui::colour::Accent));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(7 + c * 6.5, 17 + r * 5, 4, 3));
    return QIcon(pm);
}

}  // namespace

AccrualPeriodPanel::AccrualPeriodPanel(const DateFormats& formats, Prompter& prompter, QWidget* parent)
    : QFrame(parent), formats_(formats), prompter_(prompter) {
    setObjectName("accrualPeriod");
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QString("#accrualPeriod { background: %1; border: 1px solid %2; border-radius: 6px; }")
                      .arg(ui::colour::Paper, ui::colour::Accent));
    // By default the picker opens the calendar over this panel, using the panel's prompter.
    picker_ = [this](CalendarMode mode, const CalendarDates& dates, const Date& today) {
        return Form9::Pick(this, mode, dates, today, prompter_);
    };

    // One line: the heading, each date with its calendar button, the close box.
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(10, 4, 4, 4);
    line->setSpacing(6);
    auto* heading = new QLabel(tr("Accrual Period"), this);
    heading->setFont(ui::font(10, true));
    heading->setStyleSheet(QString("color: %1;").arg(ui::colour::TitleBar));
    line->addWidget(heading);
    line->addSpacing(12);
    // Adds a caption, the date label and its calendar button. `text` is a reference, so start_ and
    // end_ are set here, before refresh() dereferences them.
    auto date = [&](const char* caption, QLabel*& text, bool end) {
        line->addWidget(new QLabel(ui::latin1(caption), this));
        text = new QLabel(this);
        text->setObjectName(end ? "accrualEnd" : "accrualStart");
        text->setFont(ui::font(10, true));
        line->addWidget(text);
        auto* pick = new QToolButton(this);
        pick->setObjectName(end ? "accrualEndCalendar" : "accrualStartCalendar");
        pick->setIcon(calendarIcon());
        pick->setIconSize(QSize(18, 18));
        pick->setAutoRaise(true);
        pick->setCursor(Qt::PointingHandCursor);
        pick->setToolTip(tr("Pick the date on the calendar"));
        line->addWidget(pick);
        connect(pick, &QToolButton::clicked, this, [this, end] { pickDate(end); });
        line->addSpacing(10);
    };
    date(accrual_text::Start, start_, false);
    date(accrual_text::End, end_, true);
    line->addStretch(1);
    close_ = new QToolButton(this);
    close_->setObjectName("accrualPeriodClose");
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close_->setAutoRaise(true);
    close_->setToolTip(tr("Close"));
    line->addWidget(close_);
    // Closing only hides the panel; the period is kept.
    connect(close_, &QToolButton::clicked, this, &QWidget::hide);
    refresh();
}

void AccrualPeriodPanel::setPeriod(const DateRange& period) {
    period_ = period;
    refresh();
}

void AccrualPeriodPanel::pickDate(bool end) {
    // Both current dates go to the picker whichever end is being picked; the mode tells it which
    // one.
    const auto picked = picker_(end ? CalendarMode::AccrualEnd : CalendarMode::AccrualStart,
                                CalendarDates{period_.first, period_.last}, today_);
    // No answer (the calendar was cancelled) leaves the period and the labels alone and emits
    // nothing.
    if (!picked) return;
    // Each end is copied only if the picker returned it, so a start pick that comes back without
    // an end keeps period_.last as it was.
    if (picked->start) period_.first = *picked->start;
    if (picked->end) period_.last = *picked->end;
    refresh();
    Q_EMIT periodChanged();
}

void AccrualPeriodPanel::refresh() {
    start_->setText(ui::latin1(formatDate(period_.first, formats_.numeric)));
    end_->setText(ui::latin1(formatDate(period_.last, formats_.numeric)));
}

}  // namespace qvl

#include "admin/accrual_period_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "admin/accrual_view.h"
#include "cards/calendar_window.h"
#include "ui/look.h"

namespace qvl {

AccrualPeriodPanel::AccrualPeriodPanel(const DateFormats& formats, Prompter& prompter, QWidget* parent)
    : QFrame(parent), formats_(formats), prompter_(prompter) {
    setObjectName("accrualPeriod");
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QString("#accrualPeriod { background: %1; border: 1px solid %2; border-radius: 6px; }")
                      .arg(ui::colour::Paper, ui::colour::Accent));
    picker_ = [this](CalendarMode mode, const CalendarDates& dates, const Date& today) {
        return Form9::Pick(this, mode, dates, today, prompter_);
    };

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 6, 6, 8);
    auto* heading = new QLabel(tr("Accrual Period"), this);
    heading->setFont(ui::font(10, true));
    grid->addWidget(heading, 0, 0, 1, 2);
    close_ = new QPushButton(this);
    close_->setObjectName("accrualPeriodClose");
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close_->setFlat(true);
    close_->setToolTip(tr("Close"));
    grid->addWidget(close_, 0, 2, Qt::AlignRight);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);

    auto row = [&](int r, const char* caption, QLabel*& text, bool end) {
        grid->addWidget(new QLabel(ui::latin1(caption), this), r, 0);
        text = new QLabel(this);
        text->setObjectName(end ? "accrualEnd" : "accrualStart");
        text->setMinimumWidth(90);
        text->setFont(ui::font(10, true));
        grid->addWidget(text, r, 1);
        auto* pick = new QPushButton(this);
        pick->setObjectName(end ? "accrualEndCalendar" : "accrualStartCalendar");
        pick->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        pick->setToolTip(tr("Calendar"));
        grid->addWidget(pick, r, 2);
        connect(pick, &QPushButton::clicked, this, [this, end] { pickDate(end); });
    };
    row(1, accrual_text::Start, start_, false);
    row(2, accrual_text::End, end_, true);
    refresh();
}

void AccrualPeriodPanel::setPeriod(const DateRange& period) {
    period_ = period;
    refresh();
}

void AccrualPeriodPanel::pickDate(bool end) {
    const auto picked = picker_(end ? CalendarMode::AccrualEnd : CalendarMode::AccrualStart,
                                CalendarDates{period_.first, period_.last}, today_);
    if (!picked) return;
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

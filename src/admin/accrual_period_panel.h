// The accrual period panel ("More Info . . ."): the "Start" and "End"
// dates of the period the next update covers, each with a button that
// opens the month calendar, and a close button that hides the panel.
#pragma once

#include <functional>
#include <optional>

#include <QFrame>

#include "cards/calendar.h"

#include "store/datetime.h"
#include "store/format.h"
#include "store/prompter.h"
#include "timecalc/totals.h"

class QLabel;
class QToolButton;

namespace qvl {

class AccrualPeriodPanel : public QFrame {
    Q_OBJECT
public:
    AccrualPeriodPanel(const DateFormats& formats, Prompter& prompter, QWidget* parent = nullptr);

    void setPeriod(const DateRange& period);
    const DateRange& period() const { return period_; }
    // The calendar over the start (false) or end (true) date; `today` is
    // where the calendar opens when asked.
    void pickDate(bool end);
    void setToday(const Date& today) { today_ = today; }

    // How the calendar is opened: Form9 by default; tests pick from a script.
    using Picker = std::function<std::optional<CalendarDates>(CalendarMode, const CalendarDates&, const Date& today)>;
    void setPicker(Picker picker) { picker_ = std::move(picker); }

    QLabel* startText() const { return start_; }
    QLabel* endText() const { return end_; }
    QToolButton* closeButton() const { return close_; }

Q_SIGNALS:
    void periodChanged();

private:
    void refresh();

    const DateFormats& formats_;
    Prompter& prompter_;
    DateRange period_;
    Date today_;
    Picker picker_;
    QLabel* start_ = nullptr;
    QLabel* end_ = nullptr;
    QToolButton* close_ = nullptr;
};

}  // namespace qvl

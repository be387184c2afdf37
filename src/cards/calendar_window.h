// The month calendar (Form9): picks a day for the date its opener edits,
// one of the calendar modes (the card creation start date, a manager's or
// a time sheet's start and end, ...). Paired modes switch between their
// start and end date.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDialog>

#include "cards/calendar.h"
#include "store/prompter.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace qvl {

namespace ui {
class Stepper;
}

class Form9 : public QDialog {
    Q_OBJECT
public:
    Form9(CalendarMode mode, const CalendarDates& dates, const Date& today, Prompter& prompter,
          QWidget* parent = nullptr);

    // Opens the calendar modally for `mode`; the dates as "Insert" left
    // them, or nothing when no date changed. `inserted`, when given, hears
    // each "Insert" that changed a date while the calendar stays open, so
    // the opener's labels follow at once.
    static std::optional<CalendarDates> Pick(QWidget* parent, CalendarMode mode, const CalendarDates& dates,
                                             const Date& today, Prompter& prompter,
                                             const std::function<void(const CalendarDates&)>& inserted = {});

    const CalendarSession& session() const { return session_; }
    bool changed() const { return changed_; }
    QPushButton* cell(int index) const { return cells_[static_cast<size_t>(index)]; }

    // The month stepper, a day, "Insert" and the start/end switches.
    void stepMonth(int delta);
    void pickCell(int index);
    void insert();
    void switchTo(bool end);

private:
    void refresh();

    CalendarSession session_;
    std::function<void(const CalendarDates&)> inserted_;
    Prompter& prompter_;
    bool changed_ = false;
    QLabel* caption_ = nullptr;
    QLabel* heading_ = nullptr;
    QRadioButton* startSwitch_ = nullptr;
    QRadioButton* endSwitch_ = nullptr;
    ui::Stepper* stepper_ = nullptr;
    QPushButton* insert_ = nullptr;
    std::array<QPushButton*, 42> cells_{};
};

namespace calendar_colour {
// Weekend columns, the other columns, and the chosen day's background.
inline constexpr const char* Weekend = "#804040";
inline constexpr const char* Weekday = "#404040";
inline constexpr const char* Highlight = "#C0FFC0";
}  // namespace calendar_colour

}  // namespace qvl

// The archive panels: "Archive Time Cards" over ArchiveSession and
// "Retrieve Archived Time Cards" over RetrieveSession, each opened from the
// setup menu's "Tune Up" entries. Dates are picked in the calendar's
// archive modes.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "cards/archive_session.h"

class QLabel;
class QPushButton;

namespace qvl {

// Opens the calendar in a mode over the dates; the dates "Insert" left,
// or nothing when none changed.
using DatePicker = std::function<std::optional<CalendarDates>(CalendarMode, const CalendarDates&)>;

class ArchiveWindow : public QDialog {
    Q_OBJECT
public:
    ArchiveWindow(ArchiveSession& session, DatePicker pick, QWidget* parent = nullptr);

    static void Run(QWidget* parent, const ProgramFolder& folder, const DateFormats& dates, const Date& today,
                    Prompter& prompter);

    QLabel* dateLabel() const { return date_; }
    void openCalendar();
    void findCards();

private:
    ArchiveSession& session_;
    DatePicker pick_;
    QLabel* date_ = nullptr;
};

class RetrieveWindow : public QDialog {
    Q_OBJECT
public:
    RetrieveWindow(RetrieveSession& session, DatePicker pick, QWidget* parent = nullptr);

    static void Run(QWidget* parent, const ProgramFolder& folder, const DateFormats& dates, const Date& today,
                    Prompter& prompter);

    void review();
    void openCalendar(bool end);
    void transfer();

private:
    void refresh();

    RetrieveSession& session_;
    DatePicker pick_;
    QLabel* containsFrom_ = nullptr;
    QLabel* containsTo_ = nullptr;
    QLabel* transferFrom_ = nullptr;
    QLabel* transferTo_ = nullptr;
    QPushButton* calendarFrom_ = nullptr;
    QPushButton* calendarTo_ = nullptr;
    QPushButton* transfer_ = nullptr;
};

namespace archive_window_text {
inline constexpr const char* ArchiveTitle = "Archive Time Cards";
inline constexpr const char* RetrieveTitle = "Retrieve Archived Time Cards";
inline constexpr const char* Calendar = "Calendar";
inline constexpr const char* Find = "Find Cards to Archive";
inline constexpr const char* Close = "Close";
inline constexpr const char* Review = "Review Archive";
inline constexpr const char* Transfer = "Transfer";
inline constexpr const char* Cancel = "Cancel";
}  // namespace archive_window_text

}  // namespace qvl

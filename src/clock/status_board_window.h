// The status board window ("Employee Status"): who is in or out at a
// glance, with the filters, the list of three lines an employee, the eight
// indicators beside the entries in view, and Find.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "clock/status_board.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qvl {

class StatusBoardWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the employees' records again from the employee file, so that
    // punches of other stations show, and builds the list.
    StatusBoardWindow(EmployeeStore& employees, const ProjectList& projects, const Date& today,
                      const DateFormats& dates, QWidget* parent = nullptr);

    const StatusBoard& board() const { return board_; }
    QListWidget* list() const { return list_; }
    QLineEdit* findBox() const { return find_; }
    QComboBox* projects() const { return projects_; }
    // The indicator beside entry k in view: its colour, or hidden.
    QLabel* indicator(int k) const { return boxes_[static_cast<size_t>(k)]; }

    void build();
    // One round of the live board: read again and shown in place, the
    // scroll position and the selection kept, when the employee file has
    // changed (another station punched).
    void refresh();
    QTimer* refreshTimer() const { return refreshTimer_; }
    void chooseProject(int index);
    // Find from the box: typed, or the arrow keys and buttons.
    void find(StatusBoard::Search how);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void scrolled(int value);
    void drawIndicators();
    StatusFilter filter() const;

    EmployeeStore& employees_;
    Date today_;
    DateFormats dates_;
    std::vector<std::string> projectNames_;
    StatusBoard board_;
    bool aligning_ = false;

    QRadioButton* all_ = nullptr;
    QRadioButton* in_ = nullptr;
    QRadioButton* out_ = nullptr;
    QRadioButton* todayOption_ = nullptr;
    QRadioButton* recent_ = nullptr;
    QPushButton* filterLabel_ = nullptr;
    QComboBox* projects_ = nullptr;
    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
    QWidget* indicatorColumn_ = nullptr;
    std::array<QLabel*, kStatusIndicators> boxes_{};
    QLineEdit* find_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
};

namespace status_colour {
inline constexpr const char* In = "#00C000";
inline constexpr const char* NotIn = "#FF0000";
}  // namespace status_colour

}  // namespace qvl

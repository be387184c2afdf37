// "Create Time Cards" (Form4): management chooses the pay period, the
// clock's rules for the new cards, the paid holidays and the employees, and
// creates the cards of one or more periods in advance. The window draws
// what its CreationForm says and hands every click back to it; the run
// itself is CreateCards2, whose date conflicts are asked with Form6.
#pragma once

#include <functional>

#include <array>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QDialog>

#include "cards/conflict_window.h"
#include "cards/creation_form.h"
#include "store/clock.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qvl {

class CardScanPanel;

namespace ui {
class Stepper;
}

// What the window works with.
struct CardCreationContext {
    const ProgramFolder& folder;
    const EmployeeStore& employees;
    // The signed-in manager's department, or kNoDepartmentRestriction.
    const std::string& department;
    const Clock& clock;
    const DateFormats& dates;
    Prompter& prompter;
    // "Edit Projects": the project list window over the given window; the
    // assignments are loaded again afterwards. Null: the button says the
    // list cannot be edited here.
    std::function<void(QWidget* over)> editProjectList = {};
};

// A holiday entry's check box: a right click, or a left click on an entry
// without a holiday, asks for the holiday editor instead of toggling.
class HolidayBox : public QCheckBox {
    Q_OBJECT
public:
    HolidayBox(int entry, QWidget* parent = nullptr);
    void setEditsOnLeftClick(bool on) { editsOnLeft_ = on; }

Q_SIGNALS:
    void editRequested(int entry);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int entry_;
    bool editsOnLeft_ = false;
};

class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(CardCreationContext& context, QWidget* parent = nullptr);
    ~Form4() override;

    // Shows the window modally; true when at least one card was written.
    static bool Run(QWidget* parent, CardCreationContext& context);

    CreationForm& form() { return form_; }
    bool cardsCreated() const { return created_; }

    // "Click to Create Cards": the menu, then startCreation with its choice.
    void createCards();
    // A run for every listed employee, or only the marked ones: the start
    // day check, the question, then CreateCards2.
    void startCreation(bool selectedOnly);
    // "Finished": saves the settings and closes.
    void finish();
    // The holiday editor for one entry.
    void editHoliday(int entry);
    // The calendar for the start date.
    void pickStartDate();
    // "List Cards": the cards of the highlighted employee from the start
    // date on, in the list panel; the settings wait until "Hide".
    void listCards();
    CardScanPanel* scanPanel() const { return scan_; }

protected:
    // Escape does nothing: it would drop every setting changed since opening.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void holdSettings(bool hold);
    QWidget* buildPeriods();
    QWidget* buildStartDate();
    QWidget* buildRounding();
    QWidget* buildBreaks();
    QWidget* buildShift();
    QWidget* buildHolidays();
    QWidget* buildAssignments();
    QWidget* buildEmployees();
    QFrame* buildCreatingPanel();
    void fillEmployees();
    // Redraws every control from the form.
    void showForm();
    void showAssignments();
    void answer(const FormReply& reply);
    void runCreation();

    CardCreationContext& context_;
    CreationForm form_;
    WindowConflictQuestions conflicts_;
    bool created_ = false;
    bool showing_ = false;  // controls are being set from the form

    QWidget* settings_ = nullptr;
    QFrame* creating_ = nullptr;
    CardScanPanel* scan_ = nullptr;
    std::array<QRadioButton*, kPayPeriodKinds> kinds_{};
    QLabel* firstCaption_ = nullptr;
    QComboBox* firstDays_ = nullptr;
    QLabel* firstChosen_ = nullptr;
    QLabel* secondCaption_ = nullptr;
    QComboBox* secondDays_ = nullptr;
    QLabel* secondChosen_ = nullptr;
    QLabel* sets_ = nullptr;
    QLabel* startDate_ = nullptr;
    QLabel* startWeekday_ = nullptr;
    QPushButton* listCards_ = nullptr;
    std::array<QRadioButton*, 4> rounding_{};
    ui::Stepper* fraction_ = nullptr;
    QRadioButton* unpaid_ = nullptr;
    QRadioButton* paid_ = nullptr;
    ui::Stepper* allowance_ = nullptr;
    QLabel* allowanceLabel_ = nullptr;
    QCheckBox* carryOver_ = nullptr;
    QCheckBox* shiftAdjust_ = nullptr;
    ui::Stepper* threshold_ = nullptr;
    QLabel* thresholdLabel_ = nullptr;
    QRadioButton* add_ = nullptr;
    QRadioButton* subtract_ = nullptr;
    ui::Stepper* amount_ = nullptr;
    QLabel* amountLabel_ = nullptr;
    QCheckBox* autoCreate_ = nullptr;
    std::array<HolidayBox*, kShownHolidays> holidays_{};
    QListWidget* assignments_ = nullptr;
    QListWidget* employees_ = nullptr;
    QRadioButton* allEmployees_ = nullptr;
    QRadioButton* selectedEmployees_ = nullptr;
    QPushButton* createButton_ = nullptr;
};

}  // namespace qvl

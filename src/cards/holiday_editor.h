// "Edit Paid Holiday": one holiday entry of the card creation settings, its
// name, date (static, or floating as "the 4th Thursday"), credit hours and
// the weekdays on which it is not credited.
#pragma once

#include <QDialog>
#include <QLineEdit>

#include "cards/holidays.h"
#include "store/prompter.h"

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace qvl {

// A box for a number: digits and Backspace only (anything else beeps and
// is dropped), Enter asks for the next box.
class DigitBox : public QLineEdit {
    Q_OBJECT
public:
    DigitBox(const char* objectName, int maxLength, QWidget* parent = nullptr);

Q_SIGNALS:
    void enterPressed();
    void left();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class HolidayEditor : public QDialog {
    Q_OBJECT
public:
    // `year`: the year floating days and dates are checked against.
    HolidayEditor(HolidayEntry& entry, int year, char dateOrder, Prompter& prompter, QWidget* parent = nullptr);

    // Shows the editor modally; true when "Apply" changed the entry.
    static bool Edit(QWidget* parent, HolidayEntry& entry, int year, char dateOrder, Prompter& prompter);

    // The form as the boxes show it.
    HolidayForm form() const;
    // "Apply": checks and writes the entry, or says what is wrong and puts
    // the cursor in that box.
    void apply();

private:
    void setFloating(bool floating);
    void recomputeDay();
    void twoDigits(DigitBox* box);
    void limitMinutes();

    HolidayEntry& entry_;
    int year_;
    char dateOrder_;
    Prompter& prompter_;
    QLineEdit* name_ = nullptr;
    DigitBox* month_ = nullptr;
    DigitBox* day_ = nullptr;
    DigitBox* hours_ = nullptr;
    DigitBox* minutes_ = nullptr;
    QRadioButton* static_ = nullptr;
    QRadioButton* floating_ = nullptr;
    QComboBox* occurrence_ = nullptr;
    QComboBox* weekday_ = nullptr;
    QPushButton* exempt_[7] = {};
};

namespace holiday_editor_text {
inline constexpr const char* Name = "Holiday Name";
inline constexpr const char* Month = "Month";
inline constexpr const char* Day = "Day";
inline constexpr const char* Hours = "Credit Hours";
inline constexpr const char* DateType = "Date Type";
inline constexpr const char* Static = "Static";
inline constexpr const char* Floating = "Floating";
inline constexpr const char* ExemptFrom = "Exempt From";
inline constexpr const char* Apply = "Apply";
inline constexpr const char* Hide = "Hide";
}  // namespace holiday_editor_text

}  // namespace qvl

// The miles window: the employee sets the miles driven today on the open
// card, "000" .. "999". Large enough for a finger on a touch screen: the
// value in big digits with "-" and "+" beside it, a keypad, and "Ok" and
// "Cancel". On a keyboard, typed digits build the number ("4", "2" is
// 042), Backspace takes the last digit off, Up and Down step by one, Enter
// is "Ok" and Escape "Cancel".
#pragma once

#include <optional>

#include <QDialog>

#include "clock/miles_entry.h"

class QLabel;

namespace qvl {

namespace miles_text {
inline constexpr const char* Caption = "Miles";
inline constexpr const char* Prompt = "Miles driven today:";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Clear = "CE";
inline constexpr const char* Erase = "\u2190";  // a left arrow
inline constexpr const char* Less = "\u2212";   // a minus sign
inline constexpr const char* More = "+";
}  // namespace miles_text

class MilesWindow : public QDialog {
    Q_OBJECT
public:
    MilesWindow(int current, QWidget* parent = nullptr);

    // Shows the window over `parent` starting at `current` and returns the
    // miles chosen, or nothing after "Cancel".
    static std::optional<int> Ask(QWidget* parent, int current);

    // The value shown; what "Ok" answers.
    int value() const { return entry_.value(); }
    // Set by "Ok" (or Enter); nothing after "Cancel" (or Escape).
    std::optional<int> answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void typeDigit(int digit);
    void erase();
    void clear();
    void step(int by);
    void ok();
    void refresh();

    MilesEntry entry_;
    std::optional<int> answer_;
    QLabel* value_ = nullptr;
};

}  // namespace qvl

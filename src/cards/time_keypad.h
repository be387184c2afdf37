// The card editor's time boxes and keypad: two hour digits, two minute
// digits and, on a 12-hour clock, the AM/PM box. Each position allows only
// the digits that can still make a real time; any other key is refused and
// the window beeps.
#pragma once

#include <array>
#include <string>

namespace qvl {

enum class KeypadKey { D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, AM, PM, CE, AC };

// A digit key from its value 0..9.
constexpr KeypadKey digitKey(int d) { return static_cast<KeypadKey>(d); }

enum class KeyResult { Accepted, Refused };

class TimeKeypad {
public:
    explicit TimeKeypad(bool twentyFourHour = false) : twentyFourHour_(twentyFourHour) {}

    bool twentyFourHour() const { return twentyFourHour_; }
    // Changes the clock and clears the boxes.
    void setTwentyFourHour(bool on);

    // A key: digits fill the first empty box when allowed there; "AM" and
    // "PM" set the AM/PM box (12-hour clock, once the four digits are in);
    // "CE" clears the last filled box (the AM/PM box first); "AC" all.
    [[nodiscard]] KeyResult press(KeypadKey key);
    void clear();

    // Whether `key` would be accepted now (the window enables its buttons
    // from this).
    bool allowed(KeypadKey key) const;

    // The box texts: a digit, or "_" when empty; the AM/PM box "am"/"pm"
    // in upper case ("AM", "PM"), or "__".
    std::array<std::string, 4> digitTexts() const;
    std::string amPmText() const;
    // Index of the next empty box (0..3 digits, 4 the AM/PM box), or -1
    // when all are filled: the box that blinks.
    int nextBox() const;

    // Empty boxes among the four digits (and the AM/PM box on a 12-hour clock).
    int emptyBoxes() const;
    int boxCount() const { return twentyFourHour_ ? 4 : 5; }
    bool allEmpty() const { return emptyBoxes() == boxCount(); }
    bool complete() const { return emptyBoxes() == 0; }

    // "08:30 pm" (12-hour) or "20:30" (24-hour); blank unless complete.
    std::string timeText() const;

private:
    bool twentyFourHour_;
    std::array<int, 4> digits_{-1, -1, -1, -1};
    int amPm_ = 0;  // 0 empty, 1 am, 2 pm

    int filledDigits() const;
    bool digitAllowed(int pos, int d) const;
};

}  // namespace qvl

/*
 * Keeps the keypad state as four digit slots, -1 when empty, filled strictly left to right, plus
 * an AM/PM code (0 empty, 1 am, 2 pm). press first asks allowed, which looks at how many slots are
 * filled and what the next position may hold, then stores the digit, sets AM/PM or clears from the
 * end. The window reads the result back through digitTexts, amPmText, nextBox and emptyBoxes.
 * Changing the clock clears everything, since digits allowed on one clock may not be allowed on
 * the other.
 */
#include "cards/time_keypad.h"

namespace qvl {

void TimeKeypad::setTwentyFourHour(bool on) {
    twentyFourHour_ = on;
    clear();
}

void TimeKeypad::clear() {
    digits_ = {-1, -1, -1, -1};
    amPm_ = 0;
}

// Only counts the leading filled slots; this is enough because digits are only added at the first
// empty slot and CE only removes the last one.
int TimeKeypad::filledDigits() const {
    int n = 0;
    while (n < 4 && digits_[static_cast<size_t>(n)] >= 0) ++n;
    return n;
}

// The digits that can still make a real time at each position.
bool TimeKeypad::digitAllowed(int pos, int d) const {
    switch (pos) {
    case 0: return twentyFourHour_ ? d <= 2 : d <= 1;
    // On a 12-hour clock a first 1 allows 10 to 12 and a first 0 allows 01 to 09, so a zero hour
    // cannot be entered; on a 24-hour clock only a first 2 limits the second digit, to 0..4.
    case 1: {
        const int first = digits_[0];
        if (twentyFourHour_) return first == 2 ? d <= 4 : true;
        return first == 1 ? d <= 2 : d >= 1;
    }
    case 2: return d <= 5;
    case 3: return true;
    default: return false;
    }
}

bool TimeKeypad::allowed(KeypadKey key) const {
    const int filled = filledDigits();
    switch (key) {
    case KeypadKey::AM:
    case KeypadKey::PM: return !twentyFourHour_ && filled == 4;
    case KeypadKey::CE:
    case KeypadKey::AC: return true;
    // D0..D9 are the first ten enumerators, so the cast gives the digit's value; once four digits
    // are in, every digit key is refused.
    default: return filled < 4 && digitAllowed(filled, static_cast<int>(key));
    }
}

KeyResult TimeKeypad::press(KeypadKey key) {
    if (!allowed(key)) return KeyResult::Refused;
    const int filled = filledDigits();
    switch (key) {
    case KeypadKey::AM: amPm_ = 1; break;
    case KeypadKey::PM: amPm_ = 2; break;
    case KeypadKey::AC: clear(); break;
    case KeypadKey::CE:
        // CE undoes in reverse order of entry: AM/PM first, then the last digit.
        if (amPm_ != 0) {
            amPm_ = 0;
        } else if (filled <= 1) {
            clear();  // clearing the first digit starts over
        } else {
            digits_[static_cast<size_t>(filled - 1)] = -1;
        }
        break;
    default: digits_[static_cast<size_t>(filled)] = static_cast<int>(key); break;
    }
    return KeyResult::Accepted;
}

std::array<std::string, 4> TimeKeypad::digitTexts() const {
    std::array<std::string, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = digits_[i] < 0 ? "_" : std::string(1, static_cast<char>('0' + digits_[i]));
    return out;
}

std::string TimeKeypad::amPmText() const { return amPm_ == 1 ? "AM" : amPm_ == 2 ? "PM" : "__"; }

int TimeKeypad::nextBox() const {
    const int filled = filledDigits();
    if (filled < 4) return filled;
    // On a 24-hour clock four digits complete the time, so no box blinks.
    return !twentyFourHour_ && amPm_ == 0 ? 4 : -1;
}

int TimeKeypad::emptyBoxes() const {
    int n = 4 - filledDigits();
    if (!twentyFourHour_ && amPm_ == 0) ++n;
    return n;
}

std::string TimeKeypad::timeText() const {
    if (!complete()) return {};
    std::string t;
    for (size_t i = 0; i < 4; ++i) {
        if (i == 2) t += ':';
        t += static_cast<char>('0' + digits_[i]);
    }
    if (!twentyFourHour_) t += amPm_ == 1 ? " am" : " pm";
    return t;
}

}  // namespace qvl

/*
 * Keeps the miles value together with whether it is being typed, which decides if a digit replaces
 * the value shown or extends it; clear and step end typing, and three typed digits cap the value
 * at 999.
 */
#include "clock/miles_entry.h"

#include <algorithm>

#include <fmt/format.h>

namespace qvl {

namespace {
constexpr int kDigits = 3;

int held(int miles) { return std::clamp(miles, 0, kMaxMiles); }
}  // namespace

MilesEntry::MilesEntry(int current) : value_(held(current)) {}

std::string MilesEntry::text() const { return fmt::format("{:03d}", value_); }

bool MilesEntry::typeDigit(int digit) {
    if (digit < 0 || digit > 9) return false;
    if (!typing_) {
        typing_ = true;
        typed_ = 0;
        value_ = 0;
    }
    if (typed_ >= kDigits) return false;
    value_ = value_ * 10 + digit;
    ++typed_;
    return true;
}

void MilesEntry::erase() {
    if (!typing_) {
        // Erasing a value that was given: what is left is typed on.
        typing_ = true;
        // Example: erasing a given 123 leaves 12 with two digits counted as typed, so one more
        // digit is still accepted and gives 12x.
        typed_ = kDigits;
    }
    value_ /= 10;
    typed_ = std::max(0, typed_ - 1);
}

void MilesEntry::clear() {
    value_ = 0;
    typing_ = false;
}

void MilesEntry::step(int by) {
    value_ = held(value_ + by);
    typing_ = false;
}

}  // namespace qvl

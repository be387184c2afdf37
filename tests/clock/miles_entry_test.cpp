// The miles window's rules: typed digits build the number, three at most;
// erase, clear and the +/- keys; the value always "000" .. "999".
#include <gtest/gtest.h>

#include "clock/miles_entry.h"

using namespace qvl;

namespace {

// Presses on a fresh entry: digits type, "<" erases, "C" clears, "+" and
// "-" step; "!" marks a digit the entry refuses.
struct Presses {
    int start;
    const char* keys;
    const char* shown;
};

class MilesEntryPresses : public testing::TestWithParam<Presses> {};

TEST_P(MilesEntryPresses, ShowTheValue) {
    MilesEntry e(GetParam().start);
    for (const char* k = GetParam().keys; *k; ++k) {
        switch (*k) {
        case '<': e.erase(); break;
        case 'C': e.clear(); break;
        case '+': e.step(1); break;
        case '-': e.step(-1); break;
        case '!':
            ++k;
            EXPECT_FALSE(e.typeDigit(*k - '0')) << GetParam().keys;
            break;
        default: EXPECT_TRUE(e.typeDigit(*k - '0')) << GetParam().keys;
        }
    }
    EXPECT_EQ(e.text(), GetParam().shown);
    EXPECT_EQ(e.value(), std::stoi(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MilesEntryPresses,
    testing::Values(Presses{0, "", "000"},         // nothing driven yet
                    Presses{137, "", "137"},       // the day's miles so far
                    Presses{137, "42", "042"},     // the first digit replaces them
                    Presses{0, "042", "042"},      // a leading zero counts as typed
                    Presses{0, "999!1", "999"},    // a fourth digit is refused
                    Presses{5, "123<4", "124"},    // erase the last typed digit
                    Presses{42, "<7", "047"},      // erasing the day's miles types on
                    Presses{42, "<<<", "000"},
                    Presses{0, "12C3", "003"},     // clear starts a new number
                    Presses{0, "99+", "100"},
                    Presses{0, "12+5", "005"},     // after a step, digits start afresh
                    Presses{0, "-", "000"},        // held to 0 .. 999
                    Presses{999, "+", "999"},
                    Presses{1500, "", "999"},
                    Presses{-3, "", "000"}));

}  // namespace

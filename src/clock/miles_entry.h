// What the miles window decides: the value it shows ("000" .. "999") and
// how typed digits, the erase and clear keys and the +/- keys change it.
#pragma once

#include <string>

namespace qvl {

inline constexpr int kMaxMiles = 999;

class MilesEntry {
public:
    // Starts at `current`, held to 0 .. 999.
    explicit MilesEntry(int current);

    int value() const { return value_; }
    // The value as the card writes it: three digits, "042".
    std::string text() const;

    // A typed digit. The first one replaces the value shown; the next ones
    // build the number ("4", "2" is 42). A fourth digit is refused (false)
    // and changes nothing.
    [[nodiscard]] bool typeDigit(int digit);
    // Takes the last digit off ("042" becomes "004"); typing then goes on
    // from there.
    void erase();
    // Back to "000"; the next digit starts a new number.
    void clear();
    // One more or one less (held to 0 .. 999); the next digit starts a new
    // number.
    void step(int by);

private:
    int value_ = 0;
    int typed_ = 0;       // digits typed into the value shown
    bool typing_ = false; // the value shown is being typed, not the one given
};

}  // namespace qvl

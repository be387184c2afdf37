// What a key does in the employee editor's in-place text box: refused
// (the window beeps), taken into the text, or, for a leave formula's "H" /
// "M", the unit set and the field finished. Moves (Enter, Tab, arrows)
// are the session's, not these filters'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "admin/employee_fields.h"

namespace qvl {

// Keys besides printable characters.
inline constexpr int kKeyBackspace = 0x08;
inline constexpr int kKeyDelete = 0x7f;

enum class KeyVerdict { Refused, Taken, FinishField };

struct KeyResult {
    KeyVerdict verdict = KeyVerdict::Refused;
    std::string text;  // the box's text afterwards (unchanged when refused)
    int cursor = 0;    // the cursor afterwards
    std::optional<LeaveUnit> unit;  // set by "H"/"M" in a leave field
};

// `key` is a Latin-1 character (0x20..0xff) or one of the keys above;
// `cursor` is the position in `text` (0..size). `overtimeAsComp` decides
// the width of the rate fields.
KeyResult typeKey(int fieldNumber, bool overtimeAsComp, std::string_view text, int cursor, int key);

// The fraction "." steps to in an hours field: quarter hours for 10, 11
// and 13 ("" -> ".25" -> ".50" -> ".75" -> ""), five-minute steps for 27
// ("" -> ".08" -> ".17" -> ".25" -> ".33" -> ".42" -> ".50" -> "").
std::string nextFraction(int fieldNumber, std::string_view current);

// Characters the text fields refuse ("-" is refused too except in the
// employee ID field).
bool refusedTextCharacter(int key);

}  // namespace qvl

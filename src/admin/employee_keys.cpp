#include "admin/employee_keys.h"

namespace qvl {

KeyResult typeKey(int, bool, std::string_view text, int cursor, int) { return {KeyVerdict::Refused, std::string(text), cursor, {}}; }
std::string nextFraction(int, std::string_view) { return {}; }
bool refusedTextCharacter(int) { return false; }

}  // namespace qvl

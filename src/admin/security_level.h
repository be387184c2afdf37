// The station security level ("Start" setting) and the scrambler of the
// settings stored scrambled in the settings store.
#pragma once

#include <string>
#include <string_view>

namespace qvl {

// The "Start" and "Security" settings are stored scrambled: the character
// at position i of n moves by n + K - i.
std::string scrambleSetting(std::string_view plain);
std::string unscrambleSetting(std::string_view stored);
enum class SecurityLevel { None, Low, High };
// Whether people at this station may go on to other programs (the file
// manager, a viewer): not in the kiosk levels 1 and 2.
inline bool mayLeaveTheClock(SecurityLevel level) { return level == SecurityLevel::None; }
// Reads the "Start" setting: three characters, the mode word, then "cl" or "st".
SecurityLevel securityLevelFromStart(std::string_view stored);
std::string startSettingFor(SecurityLevel level);

}  // namespace qvl

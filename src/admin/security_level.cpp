/*
 * Stores the station security level as a scrambled "Start" setting and reads it back: the level
 * word gets a three-character prefix and a two-character suffix, then each byte is shifted in a
 * way that can be reversed.
 */
#include "admin/security_level.h"

#include <cstdint>

#include "store/text.h"

namespace qvl {

namespace {
// Constant of the settings scrambler.
constexpr int kSettingConstant = 11;
}  // namespace

// Shifts each byte by the trimmed length plus the constant minus its 1-based position, wrapping at
// 256: "ab" has n 2, so 'a' gains 12 and 'b' gains 11, and both become 'm'.
std::string scrambleSetting(std::string_view plain) {
    std::string t = trimRight(plain);
    const int n = static_cast<int>(t.size());
    for (int i = 1; i <= n; ++i) {
        auto& ch = t[static_cast<size_t>(i - 1)];
        ch = static_cast<char>(static_cast<uint8_t>(static_cast<uint8_t>(ch) + n + kSettingConstant - i));
    }
    return t;
}

std::string unscrambleSetting(std::string_view stored) {
    std::string t = trimRight(stored);
    const int n = static_cast<int>(t.size());
    for (int i = 1; i <= n; ++i) {
        auto& ch = t[static_cast<size_t>(i - 1)];
        ch = static_cast<char>(static_cast<uint8_t>(static_cast<uint8_t>(ch) - n - kSettingConstant + i));
    }
    return t;
}

SecurityLevel securityLevelFromStart(std::string_view stored) {
    const std::string plain = unscrambleSetting(stored);
    if (plain.size() < 5) return SecurityLevel::None;
    const std::string word = lower(plain.substr(3, plain.size() - 5));
    if (word == "lowsecurity") return SecurityLevel::Low;
    if (word == "highsecurity") return SecurityLevel::High;
    return SecurityLevel::None;
}

std::string startSettingFor(SecurityLevel level) {
    const char* word = level == SecurityLevel::Low ? "lowsecurity" : level == SecurityLevel::High ? "highsecurity" : "nosecurity";
    return scrambleSetting(std::string("qvl") + word + "st");
}

}  // namespace qvl

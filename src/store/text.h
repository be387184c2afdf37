// Small helpers for byte text (Latin-1 kept as bytes, one byte a character).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/prompter.h"

namespace qvl {

std::string trimRight(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trim(std::string_view s);
std::string upper(std::string_view s);
std::string lower(std::string_view s);
bool iequals(std::string_view a, std::string_view b);
// Case-insensitive search; npos when absent.
size_t ifind(std::string_view hay, std::string_view needle, size_t from = 0);
bool icontains(std::string_view hay, std::string_view needle);
// Left-justify in a field of `width` bytes: pad with blanks or cut.
std::string padRight(std::string_view s, size_t width);
// Whole-string integer with optional sign and surrounding blanks.
std::optional<long long> parseInt(std::string_view s);
// Leading number of a text as a VB-style Val(): digits, one '.', optional
// sign; stops at the first other character; 0 when none.
double val(std::string_view s);

// ---- Typed text ------------------------------------------------------------
//
// Notes, comments, names and messages are stored one byte a character
// (Latin-1). What a person types arrives as UTF-8 and may hold typographic
// punctuation that keyboards and word processors produce on their own.

// Record texts are bytes, one a character (Latin-1); JSON texts, the
// timeclock file and other exports are UTF-8.
std::string latin1ToUtf8(std::string_view bytes);

// One line of typed text (UTF-8) with its typographic punctuation made
// plain: dashes and minus signs become "-", curly single quotes and the
// typographic apostrophe "'", curly double quotes a straight double quote,
// the ellipsis "...", special spaces and the tab a blank; zero-width
// characters are dropped. Everything else stays as it is, invalid UTF-8
// included.
std::string plainPunctuation(std::string_view utf8);

// A character of typed text that Latin-1 cannot hold.
struct RefusedCharacter {
    char32_t code = 0;    // U+FFFD for bytes that are no UTF-8
    size_t position = 0;  // 0-based, counted in characters of the typed text
    bool operator==(const RefusedCharacter&) const = default;
};

struct TypedText {
    std::string bytes;                      // Latin-1; whole only when nothing was refused
    std::vector<RefusedCharacter> refused;  // in the order typed
    bool ok() const { return refused.empty(); }
};

// The Latin-1 bytes to store for one line of typed text (UTF-8), after
// plainPunctuation. Characters outside Latin-1 and control characters are
// refused and reported, never replaced, so nothing is stored silently
// different from what was typed.
[[nodiscard]] TypedText latin1FromTyped(std::string_view utf8);

namespace typed_text {
inline constexpr const char* RefusedTitle = "Character Not Allowed";
}  // namespace typed_text

// The notice that tells which typed characters cannot be stored (each one
// once, by its place in the text and its Unicode number).
Notice refusedCharactersNotice(const std::vector<RefusedCharacter>& refused);

}  // namespace qvl

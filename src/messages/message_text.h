// How message and bulletin texts are kept on disk: one byte a character
// (Latin-1), each byte raised by a fixed amount, and how typed text (UTF-8,
// possibly several lines) becomes those bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/text.h"

namespace qvl {

// The amounts each byte is raised by (modulo 256); readers lower it again.
inline constexpr unsigned kMessageTextShift = 7;
inline constexpr unsigned kBulletinTextShift = 11;

// A text field of `width` bytes: the text padded with blanks to the width
// (cut when longer), every byte raised by `shift`.
std::string codeTextField(std::string_view plain, size_t width, unsigned shift);
// The plain text of a coded field, without its trailing blanks.
std::string decodeTextField(std::string_view coded, unsigned shift);

// Typed text of several lines (UTF-8, lines ended by "\n", "\r\n" or "\r")
// as stored: each line made plain and Latin-1 as the clock window's notes
// are, lines joined by "\r\n". Characters that cannot be stored are
// refused and reported (positions counted over the whole typed text, line
// breaks included), never replaced.
[[nodiscard]] TypedText storedFromTyped(std::string_view utf8);

}  // namespace qvl

// Small helpers for byte text (Latin-1 kept as bytes, one byte a character).
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace qvl

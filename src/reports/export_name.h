// The name a user types for an export file (and for a transport folder):
// which typed characters the name box takes, the checks of the finished
// name with their messages, and where the file goes on a chosen drive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/prompter.h"

namespace qvl {

// Whether the name box takes a typed character (a Unicode code point).
// Digits and the blank are taken; refused are the other characters from the
// blank up to "?" (so "-", "." and "/" among them) and ~ = ! @ # $ % ^ & *
// ( ) + { } | : < > , . / \ ; ' [ ] and the double quote. Everything else
// (letters, underscore) is taken.
bool exportNameCharAccepted(char32_t c);

// The typed name with every refused character left out (for pasted text).
std::string filterExportName(std::string_view typed);

// The notice for a name that cannot be used, or nothing when it can: blank,
// beginning with a digit (the notice says so), or holding a character that
// cannot stand in a single file name (a control character, "/", or the
// names "." and "..").
std::optional<Notice> exportNameNotice(std::string_view name);

// root + "/QVL Timesheets"; the folder every export goes to on a drive.
std::string exportFolderPath(const std::string& root);
// exportFolderPath(root) + "/" + name + ".txt".
std::string exportFilePath(const std::string& root, std::string_view name);

namespace export_name_text {
inline constexpr const char* Folder = "QVL Timesheets";
inline constexpr const char* InvalidTitle = "Invalid File Name";
inline constexpr const char* Invalid = "You have entered an invalid file name. ";
inline constexpr const char* LeadingDigit = "File name cannot begin with a number.";
}  // namespace export_name_text

}  // namespace qvl

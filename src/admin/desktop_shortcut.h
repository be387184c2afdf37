// "Create Desktop Shortcut": a freedesktop launcher (".desktop" file) that
// starts this program on its program folder ("--folder DIR", and DIR as the
// working directory), written on the user's desktop and into the user's
// applications menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/prompter.h"

namespace qvl {

struct DesktopShortcut {
    std::string program;  // the program file as it was started (its name decides the role)
    std::string folder;   // the program folder, where the program must start
    std::string icon;     // the icon file
    std::string iconBytes;  // the icon's contents, written to `icon`
    std::vector<std::string> places;  // folders that get the launcher
};

inline constexpr const char* kShortcutProductName = "Quorvel Basic";
inline constexpr const char* kShortcutFileName = "quorvel-basic.desktop";

// A value of type string: "\\", "\n", "\t", "\r" and a leading "\s"
// escaped. Nothing for a text with another control character, which a
// launcher cannot hold.
std::optional<std::string> desktopStringValue(std::string_view text);
// One argument of an Exec line: in double quotes, with '"', '`', '$' and
// '\' escaped by a backslash and '%' doubled, before the string escapes.
std::optional<std::string> desktopExecArgument(std::string_view arg);
// The launcher's text; nothing when a path cannot be written in one.
std::optional<std::string> desktopEntryText(const DesktopShortcut& s);

// Asks " Create Shortcut"; on Yes writes the icon and the launcher
// (executable) into every place, creating the folders. A place that cannot
// be written is reported to the user. True when every launcher was written.
bool createDesktopShortcut(const DesktopShortcut& s, Prompter& prompter);

namespace shortcut_text {
inline constexpr const char* QuestionTitle = " Create Shortcut";
extern const char* const Question;
inline constexpr const char* FailedTitle = "Shortcut Not Created";
std::string failed(const std::string& path, int err);
}  // namespace shortcut_text

}  // namespace qvl

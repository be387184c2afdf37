// "Start the clock when this user logs in": the user's XDG autostart entry
// "quorvel-basic.desktop", a launcher (desktop_shortcut.h) that starts the
// program on its program folder when the desktop session begins, so that a
// dedicated time-clock computer boots straight into the clock.
#pragma once

#include <optional>
#include <string>

#include "store/role.h"

namespace qvl {

inline constexpr const char* kAutostartFileName = "quorvel-basic.desktop";

struct AutostartEntry {
    std::string program;  // the program file or name to start (its name decides the role)
    std::string folder;   // the program folder, passed as --folder
};

// The user's autostart folder: "$XDG_CONFIG_HOME/autostart" when that
// variable holds an absolute path, else "$HOME/.config/autostart" (the home
// folder from the password database when HOME is not set); "" when no home
// folder is known.
std::string autostartFolder();
// The entry's file in that folder; "" when there is no folder.
std::string autostartFilePath();

// The program an entry starts for `role`: "QVLBasic" or "QVLBWS" in
// `programDir` when that file is there, else the bare name, found on the
// PATH at log-in.
std::string autostartProgram(Role role, const std::string& programDir);

// The entry's text: the launcher of the desktop shortcut with
// `PROGRAM --folder FOLDER` as its command and the autostart switch on.
// Nothing when a path cannot be written in a launcher.
std::optional<std::string> autostartEntryText(const AutostartEntry& e);

// The entry exists, starts this program (QVLBasic or QVLBWS) and is not
// switched off by the desktop (Hidden=true, X-GNOME-Autostart-enabled=false).
bool autostartIsOn();

// What a switch did: err 0 and a confirmation, or the errno and a text
// naming the file.
struct AutostartResult {
    int err = 0;
    std::string message;
};
// Writes the entry (atomically, creating the autostart folder).
[[nodiscard]] AutostartResult switchAutostartOn(const AutostartEntry& e);
// Removes the entry. A missing entry is not an error; a file of that name
// that does not start this program is left in place and reported (EEXIST).
[[nodiscard]] AutostartResult switchAutostartOff();

namespace autostart_text {
inline constexpr const char* Title = "Start At Log-In";
inline constexpr const char* MenuEntry = "Start the clock when this user logs in";
std::string switchedOn(const AutostartEntry& e);
extern const char* const SwitchedOff;
std::string failed(const std::string& path, int err);
std::string notOurs(const std::string& path);
}  // namespace autostart_text

}  // namespace qvl

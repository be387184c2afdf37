/*
 * Manages the per-user XDG autostart launcher: it finds the entry under the user's config folder,
 * builds its text from the desktop-shortcut launcher plus an autostart key, and reads an existing
 * entry back to judge whether it is ours and switched on. Reading goes through a small parser of
 * the "[Desktop Entry]" group, which unescapes the Exec value and compares the base name of its
 * first argument with the two program names. Switching on writes the whole entry atomically.
 * Switching off removes the file only after that parser confirms it starts this program. Each
 * switch returns an errno with a message for the user.
 */
#include "admin/autostart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "admin/desktop_shortcut.h"
#include "store/files.h"
#include "store/text.h"
#include "store/user_config.h"

namespace qvl {

namespace autostart_text {
// Also the success text when there was no entry to remove.
const char* const SwitchedOff = "The clock will no longer start when this user logs in.";

std::string switchedOn(const AutostartEntry& e) {
    return "The clock will start when this user logs in, on the program folder\n\n" + e.folder;
}

// An empty path, which only happens when no home folder is known, is shown as "(no home folder)"
// rather than a blank line.
std::string failed(const std::string& path, int err) {
    return "The start at log-in could not be changed:\n\n" + (path.empty() ? std::string("(no home folder)") : path) +
           "\n\nError Number : " + std::to_string(err) + " (" + std::strerror(err) + ")";
}

std::string notOurs(const std::string& path) {
    return "The start at log-in was not changed:\n\n" + path +
           "\n\ndoes not start Quorvel Basic and is left in place.";
}
}  // namespace autostart_text

// ---- Where the entry lives ------------------------------------------------

std::string autostartFolder() {
    const std::string config = userConfigFolder();
    // An empty config folder gives an empty result, and each caller checks for that before using a
    // file path.
    return config.empty() ? std::string() : config + "/autostart";
}

std::string autostartFilePath() {
    const std::string folder = autostartFolder();
    return folder.empty() ? std::string() : folder + "/" + kAutostartFileName;
}

std::string autostartProgram(Role role, const std::string& programDir) {
    // The Workstation role starts QVLBWS; every other role starts QVLBasic.
    const std::string name = role == Role::Workstation ? "QVLBWS" : "QVLBasic";
    if (programDir.empty()) return name;
    const std::string beside = programDir + "/" + name;
    // The full path is used only when that file exists and this process may execute it; otherwise
    // the bare name is left for PATH lookup at log-in, so a programDir without QVLBWS yields
    // "QVLBWS".
    return ::access(beside.c_str(), X_OK) == 0 ? beside : name;
}

// ---- The entry's text -------------------------------------------------------

std::optional<std::string> autostartEntryText(const AutostartEntry& e) {
    DesktopShortcut s;
    s.program = e.program;
    s.folder = e.folder;
    s.icon = "quorvel-basic";  // the installed icon's theme name
    // The launcher names the folder on its command line, so the program
    // never depends on the directory the session starts it in.
    const auto launcher = desktopEntryText(s);
    // A program or folder holding a control character gives no launcher, and so no entry.
    if (!launcher) return std::nullopt;
    // The launcher text ends with a newline and has only the one group, so the key becomes the
    // last key of "[Desktop Entry]".
    return *launcher + "X-GNOME-Autostart-enabled=true\n";
}

// ---- Reading an entry back --------------------------------------------------

namespace {

// The first argument of an Exec value: string escapes undone, then the
// quoting of the command line.
std::string firstExecArgument(std::string_view value) {
    std::string line;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            line += value[i];
            continue;
        }
        const char c = value[++i];
        line += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    std::string arg;
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    // A quoted argument runs to the next unescaped double quote or to the end, a backslash keeping
    // the next character, so "/opt/q v/QVLBasic" --folder x gives /opt/q v/QVLBasic.
    if (i < line.size() && line[i] == '"') {
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            arg += line[i];
        }
        return arg;
    }
    // An unquoted argument ends at the first space.
    for (; i < line.size() && line[i] != ' '; ++i) arg += line[i];
    return arg;
}

bool startsThisProgram(std::string_view exec) {
    const std::string program = firstExecArgument(exec);
    const size_t slash = program.find_last_of('/');
    // Only the part after the last slash is compared, so an entry pointing into another program
    // folder still counts as ours.
    const std::string base = slash == std::string::npos ? program : program.substr(slash + 1);
    return iequals(base, "QVLBasic") || iequals(base, "QVLBWS");
}

// ours follows the last Exec key seen; switchedOff stays set once any disabling key appears.
struct EntryKeys {
    bool ours = false;
    bool switchedOff = false;
};

// The keys of the "[Desktop Entry]" group that say whose entry it is and
// whether the desktop starts it.
EntryKeys readEntry(const std::string& text) {
    EntryKeys keys;
    bool inMain = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        // Each line is trimmed; a final line without a newline is still read, because end falls
        // back to the text's size.
        const std::string line = trim(std::string_view(text).substr(at, end - at));
        at = end + 1;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // Every group header resets inMain, so keys in any later group are not counted.
            inMain = line == "[Desktop Entry]";
            continue;
        }
        const size_t eq = line.find('=');
        if (!inMain || eq == std::string::npos) continue;
        const std::string key = trim(std::string_view(line).substr(0, eq));
        const std::string value = trim(std::string_view(line).substr(eq + 1));
        if (key == "Exec") keys.ours = startsThisProgram(value);
        // Values are compared exactly, so "Hidden=True" does not switch the entry off.
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            keys.switchedOff = true;
    }
    return keys;
}

// An autostart entry is a few hundred bytes; anything far larger is not one.
constexpr size_t kMaxEntryBytes = 64 * 1024;

}  // namespace

bool autostartIsOn() {
    const std::string path = autostartFilePath();
    if (path.empty()) return false;
    const auto text = readWholeFile(path, kMaxEntryBytes);
    // No path or no readable text counts as off.
    if (!text) return false;
    const EntryKeys keys = readEntry(*text);
    return keys.ours && !keys.switchedOff;
}

// ---- Switching ---------------------------------------------------------------

AutostartResult switchAutostartOn(const AutostartEntry& e) {
    const std::string path = autostartFilePath();
    // No home folder gives ENOENT with the "(no home folder)" text.
    if (path.empty()) return {ENOENT, autostart_text::failed(path, ENOENT)};
    const auto text = autostartEntryText(e);
    // EINVAL when the entry text cannot be built, with the folder named in the message.
    if (!text) return {EINVAL, autostart_text::failed(e.folder, EINVAL)};
    createFolder(autostartFolder());  // a folder that cannot be made fails the write below
    // The errno of the atomic write is passed through unchanged.
    if (const int err = writeFileAtomic(path, *text); err != 0) return {err, autostart_text::failed(path, err)};
    return {0, autostart_text::switchedOn(e)};
}

AutostartResult switchAutostartOff() {
    const std::string path = autostartFilePath();
    if (path.empty()) return {0, autostart_text::SwitchedOff};  // no home, no entry
    // errno is cleared first, so a failed read that sets no errno is treated as ENOENT below.
    errno = 0;
    const auto text = readWholeFile(path, kMaxEntryBytes);
    if (!text) {
        const int err = errno ? errno : ENOENT;
        // A missing file, or a non-folder on the way (ENOTDIR), leaves nothing to switch off and
        // counts as success.
        if (err == ENOENT || err == ENOTDIR) return {0, autostart_text::SwitchedOff};
        return {err, autostart_text::failed(path, err)};
    }
    // A file of the entry's name that starts another program is not touched and is reported as
    // EEXIST.
    if (!readEntry(*text).ours) return {EEXIST, autostart_text::notOurs(path)};
    // ENOENT at removal, such as the file vanishing after it was read, still counts as success.
    if (const int err = removeFile(path); err != 0 && err != ENOENT) return {err, autostart_text::failed(path, err)};
    return {0, autostart_text::SwitchedOff};
}

}  // namespace qvl

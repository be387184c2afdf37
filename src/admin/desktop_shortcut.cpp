/*
 * Builds freedesktop launcher text and, once the user confirms, writes it with an optional icon
 * file into each chosen folder. Paths pass through two escaping layers: desktopExecArgument quotes
 * and escapes for the Exec command line, then desktopStringValue applies the string escapes and
 * refuses control characters, which leaves no launcher at all. createDesktopShortcut builds the
 * text once, writes the icon without reporting its failure, then writes and marks executable one
 * launcher per place, reporting each failure separately.
 */
#include "admin/desktop_shortcut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/files.h"

namespace qvl {

namespace shortcut_text {
const char* const Question =
    "Are you sure you want to create a new desktop shortcut ?     \n\n"
    "If a shortcut already exists you may end up with multiple shortcuts on the desktop.     ";

std::string failed(const std::string& path, int err) {
    return "The shortcut could not be created:\n\n" + path + "\n\nError Number : " + std::to_string(err) + " (" +
           std::strerror(err) + ")";
}
}  // namespace shortcut_text

std::optional<std::string> desktopStringValue(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            // Only a leading space becomes \s; inner spaces stay as they are, so " a b" becomes
            // "\sa b".
            case ' ': out += i == 0 ? "\\s" : " "; break;
            default:
                // Any other control character, or DEL, makes the whole value impossible to write.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
                out += c;
        }
    }
    return out;
}

std::optional<std::string> desktopExecArgument(std::string_view arg) {
    std::string quoted = "\"";
    for (const char c : arg) {
        // a$b%c becomes "a\$b%%c" here, and desktopStringValue then doubles the backslash, giving
        // "a\\$b%%c".
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    quoted += '"';
    return desktopStringValue(quoted);
}

std::optional<std::string> desktopEntryText(const DesktopShortcut& s) {
    // The folder is named on the command line as well as in Path=, which
    // not every file manager or menu honours.
    const auto exec = desktopExecArgument(s.program);
    const auto folderArg = desktopExecArgument(s.folder);
    const auto path = desktopStringValue(s.folder);
    const auto icon = desktopStringValue(s.icon);
    // If any one piece cannot be written, there is no launcher at all.
    if (!exec || !folderArg || !path || !icon) return std::nullopt;
    return std::string("[Desktop Entry]\n") +
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" + kShortcutProductName + "\n" +
           "Comment=Time clock and time cards\n"
           "Exec=" + *exec + " --folder " + *folderArg + "\n" +
           "Path=" + *path + "\n" +
           "Icon=" + *icon + "\n" +
           "Terminal=false\n"
           "Categories=Office;\n";
}

namespace {

// Adds execute permission wherever the file may be read, without following
// a link.
int makeExecutable(const std::string& path) {
    // O_NOFOLLOW makes open fail when the final component is a symbolic link; read-only access is
    // enough, since fchmod needs ownership, not write access.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else {
        const mode_t mode = st.st_mode & 07777;
        // Execute bits copy the read bits: 0644 becomes 0755, 0600 becomes 0700.
        const mode_t exec = ((mode & S_IRUSR) ? S_IXUSR : 0) | ((mode & S_IRGRP) ? S_IXGRP : 0) |
                            ((mode & S_IROTH) ? S_IXOTH : 0);
        if (::fchmod(fd, mode | exec) != 0) err = errno;
    }
    ::close(fd);
    return err;
}

// A path without a slash has "." as its parent; "/x" gives "".
std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

bool createDesktopShortcut(const DesktopShortcut& s, Prompter& prompter) {
    // Declining returns false before anything is written.
    if (!prompter.ask({shortcut_text::Question, shortcut_text::QuestionTitle, Icon::Information})) return false;
    const auto text = desktopEntryText(s);
    if (!text) {
        // A path that cannot be written in a launcher is reported as EINVAL, with the program
        // named.
        prompter.notify({shortcut_text::failed(s.program, EINVAL), shortcut_text::FailedTitle, Icon::Exclamation});
        return false;
    }
    // The icon is written only when both its file name and its contents are given.
    if (!s.icon.empty() && !s.iconBytes.empty()) {
        createFolder(parentOf(s.icon));
        // Without its icon the launcher still starts the program.
        (void)writeFileAtomic(s.icon, s.iconBytes);
    }
    bool all = true;
    for (const std::string& place : s.places) {
        // A folder that cannot be made shows up as a failed write below.
        createFolder(place);
        const std::string path = place + "/" + kShortcutFileName;
        int err = writeFileAtomic(path, *text);
        // The mode is changed only after the write succeeded.
        if (err == 0) err = makeExecutable(path);
        if (err != 0) {
            prompter.notify({shortcut_text::failed(path, err), shortcut_text::FailedTitle, Icon::Exclamation});
            // The remaining places are still tried.
            all = false;
        }
    }
    return all;
}

}  // namespace qvl

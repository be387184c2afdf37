// The command line of QVLBasic / QVLBWS: which program folder to start on.
// The role still comes from the name the program is started under.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvl {

enum class FolderSource {
    CurrentDirectory,  // no option: the current directory, as always
    Given,             // --folder DIR
    Remembered,        // --remembered-folder: this user's remembered folder, asked once
    Choose,            // --choose-folder: always asked, then remembered
};

struct LaunchOptions {
    FolderSource source = FolderSource::CurrentDirectory;
    std::string folder;    // with FolderSource::Given: DIR as written
    bool help = false;     // --help / -h: print the usage and end
    bool version = false;  // --version: print the version and end
    std::string error;     // not blank: the arguments cannot be used (exit status 2)
    // The window toolkit's own options (-platform, -style, ...) are left
    // for it; -platform names where the window goes.
    std::string platform;
};

// Parses the arguments after the program name, the whole line, before the
// window system starts. "--help" anywhere wins over every other argument,
// so that it always answers; "--version" next.
LaunchOptions parseLaunchOptions(const std::vector<std::string>& args);

// The usage text, naming the program as `programName`.
std::string launchUsage(std::string_view programName);

// Why the clock window has nowhere to show (blank: it has). The window goes
// where -platform or QT_QPA_PLATFORM says, else to the desktop that
// WAYLAND_DISPLAY or DISPLAY names; run over ssh, from a script or before
// the desktop, neither is set. The texts are the environment's values
// (null: not set).
std::string displayTrouble(const LaunchOptions& o, const char* qpaPlatform, const char* waylandDisplay,
                           const char* display);

}  // namespace qvl

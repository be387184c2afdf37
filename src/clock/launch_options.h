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
    std::string folder;  // with FolderSource::Given: DIR as written
    bool help = false;   // --help / -h: print the usage and end
    std::string error;   // not blank: the arguments cannot be used (exit status 2)
    // An option not ours was seen: it may be one the window toolkit takes
    // (-platform, -style, ...), so the error stands only once the toolkit
    // has taken its own options out.
    bool foreignOption = false;
};

// Parses the arguments after the program name. "--help" anywhere wins over
// every other argument, so that it always answers.
LaunchOptions parseLaunchOptions(const std::vector<std::string>& args);

// The usage text, naming the program as `programName`.
std::string launchUsage(std::string_view programName);

}  // namespace qvl

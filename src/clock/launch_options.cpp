#include "clock/launch_options.h"

namespace qvl {

namespace {

constexpr std::string_view kFolder = "--folder";

bool isHelp(const std::string& a) { return a == "--help" || a == "-h"; }

// Records one choice of folder; a second one is an error.
void choose(LaunchOptions& o, FolderSource source, bool& chosen) {
    if (chosen && o.error.empty()) o.error = "only one of --folder, --remembered-folder and --choose-folder may be given";
    chosen = true;
    o.source = source;
}

}  // namespace

LaunchOptions parseLaunchOptions(const std::vector<std::string>& args) {
    LaunchOptions o;
    bool chosen = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isHelp(a)) {
            o.help = true;
        } else if (a == kFolder || a.rfind(std::string(kFolder) + "=", 0) == 0) {
            std::string dir;
            if (a == kFolder) {
                if (i + 1 == args.size()) {
                    if (o.error.empty()) o.error = "--folder needs the program folder after it";
                    continue;
                }
                dir = args[++i];
            } else {
                dir = a.substr(kFolder.size() + 1);
            }
            if (dir.empty() && o.error.empty()) o.error = "--folder needs the program folder after it";
            choose(o, FolderSource::Given, chosen);
            o.folder = dir;
        } else if (a == "--remembered-folder") {
            choose(o, FolderSource::Remembered, chosen);
        } else if (a == "--choose-folder") {
            choose(o, FolderSource::Choose, chosen);
        } else {
            const bool option = !a.empty() && a[0] == '-';
            o.foreignOption = o.foreignOption || option;
            if (o.error.empty()) o.error = option ? "unknown option " + a : "unexpected argument " + a;
        }
    }
    if (o.help) o.error.clear();
    return o;
}

std::string launchUsage(std::string_view programName) {
    const std::string p(programName);
    return "Usage: " + p + " [--folder DIR | --remembered-folder | --choose-folder]\n"
           "\n"
           "Starts the Quorvel Basic time clock on a program folder, the folder that holds\n"
           "the business's data. Started as QVLBWS it is a workstation, under any other\n"
           "name the host/server.\n"
           "\n"
           "  --folder DIR          use DIR as the program folder\n"
           "  --remembered-folder   use the program folder remembered for this user; the\n"
           "                        first time (or when it is gone) ask for it\n"
           "  --choose-folder       ask for the program folder and remember it\n"
           "  -h, --help            print this help\n"
           "\n"
           "Without an option the current directory is the program folder.\n"
           "Exit status: 0 when the program ends normally, 2 for unusable arguments or a\n"
           "program folder that cannot be used.\n";
}

}  // namespace qvl

/*
 * Reads the command line before the window system starts. The folder options set where the program
 * folder comes from, --help and --version set flags, and the toolkit's own options are stepped
 * over, keeping only -platform's value. Anything else is an error, and only the first error is
 * kept. displayTrouble takes the environment's values as arguments, so it can be tested without
 * touching the environment.
 */
#include "clock/launch_options.h"

namespace qvl {

namespace {

constexpr std::string_view kFolder = "--folder";

bool isHelp(const std::string& a) { return a == "--help" || a == "-h"; }

// The options QApplication takes out of the command line itself, written
// with one dash (it takes two as well). Those in the first list take the
// next argument as their value; the style options and the QML debugger
// take it after "=" as well.
constexpr std::string_view kToolkitWithValue[] = {"platform",        "platformpluginpath", "platformtheme",
                                                  "plugin",          "qwindowgeometry",    "qwindowicon",
                                                  "qwindowtitle",    "session",            "display",
                                                  "geometry",        "style",              "stylesheet",
                                                  "qmljsdebugger"};
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct ToolkitOption {
    std::string_view name;  // without dashes; blank: not the toolkit's
    bool valueFollows = false;
    std::string_view inlineValue;  // after "="
};

// Strips one or two dashes and splits at '='. An inline value is taken only for style, stylesheet
// and qmljsdebugger: "-style=fusion" gives name style and inline value fusion, while
// "-platform=xcb" is not recognised and ends as an unknown option. A listed name without '='
// expects the next argument. A flag matches only without '='. Anything else leaves the name blank.
ToolkitOption toolkitOption(std::string_view a) {
    ToolkitOption t;
    if (a.size() < 2 || a[0] != '-') return t;
    a.remove_prefix(a[1] == '-' ? 2 : 1);
    const size_t eq = a.find('=');
    const std::string_view name = a.substr(0, eq);
    const bool hasValue = eq != std::string_view::npos;
    const bool inlineAllowed = name == "style" || name == "stylesheet" || name == "qmljsdebugger";
    if (hasValue && !inlineAllowed) return t;
    for (std::string_view o : kToolkitWithValue) {
        if (name != o) continue;
        t.name = o;
        t.valueFollows = !hasValue;
        if (hasValue) t.inlineValue = a.substr(eq + 1);
        return t;
    }
    for (std::string_view o : kToolkitFlags)
        if (name == o && !hasValue) t.name = o;
    return t;
}

// Records one choice of folder; a second one is an error.
void choose(LaunchOptions& o, FolderSource source, bool& chosen) {
    // A repeat still overwrites the source, so the last choice lands in o.source, but the error
    // makes the result unusable.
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
                    // With no argument left, the loop ends here; continue skips choose, so the
                    // source stays as it was.
                    continue;
                }
                dir = args[++i];
            } else {
                dir = a.substr(kFolder.size() + 1);
            }
            // An empty DIR, as in "--folder=", is an error, yet the choice and the empty folder
            // are still recorded.
            if (dir.empty() && o.error.empty()) o.error = "--folder needs the program folder after it";
            choose(o, FolderSource::Given, chosen);
            o.folder = dir;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--remembered-folder") {
            choose(o, FolderSource::Remembered, chosen);
        } else if (a == "--choose-folder") {
            choose(o, FolderSource::Choose, chosen);
        } else {
            const ToolkitOption toolkit = toolkitOption(a);
            if (!toolkit.name.empty()) {
                std::string_view value = toolkit.inlineValue;
                if (toolkit.valueFollows) {
                    if (i + 1 == args.size()) {
                        if (o.error.empty()) o.error = a + " needs a value after it";
                        continue;
                    }
                    // The value is consumed so it is not read as an argument of its own:
                    // "-platform offscreen" sets platform to offscreen and skips both words.
                    value = args[++i];
                }
                if (toolkit.name == "platform") o.platform = std::string(value);
                continue;
            }
            // A lone "-" counts as an option here, because toolkitOption rejects words shorter
            // than two characters.
            const bool option = !a.empty() && a[0] == '-';
            if (o.error.empty()) o.error = option ? "unknown option " + a : "unexpected argument " + a;
        }
    }
    // The error is cleared rather than checked, so "--help --bogus" still prints the usage.
    if (o.help || o.version) o.error.clear();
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
           "  --version             print the program's version\n"
           "  -h, --help            print this help\n"
           "\n"
           "Without an option the current directory is the program folder. The window\n"
           "toolkit's own options (-platform, -style, ...) are passed on to it.\n"
           "Exit status: 0 when the program ends normally, 1 when there is no display to\n"
           "show the window on, 2 for unusable arguments or a program folder that cannot\n"
           "be used.\n";
}

std::string displayTrouble(const LaunchOptions& o, const char* qpaPlatform, const char* waylandDisplay,
                           const char* display) {
    // A variable that is null or empty counts as not set. Any one of -platform, QT_QPA_PLATFORM,
    // WAYLAND_DISPLAY or DISPLAY gives somewhere to show, and the answer is blank.
    auto set = [](const char* v) { return v && *v; };
    if (!o.platform.empty() || set(qpaPlatform) || set(waylandDisplay) || set(display)) return {};
    return "there is no display to show the clock window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
           "Start the program on the desktop, or name the display it should use (for example\n"
           "DISPLAY=:0).";
}

}  // namespace qvl

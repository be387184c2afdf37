#include <gtest/gtest.h>

#include "clock/launch_options.h"

using namespace qvl;

namespace {

struct Case {
    std::vector<std::string> args;
    FolderSource source;
    std::string folder;
    bool help;
    std::string error;  // blank: none
    std::string platform = "";
    bool version = false;
};

// The whole line is read before the window system starts, so that every
// answer but a real start works without a display.
TEST(LaunchOptions, TheCommandLineNamesTheProgramFolder) {
    const std::vector<Case> cases = {
        {{}, FolderSource::CurrentDirectory, "", false, ""},
        {{"--folder", "/srv/Time Clock"}, FolderSource::Given, "/srv/Time Clock", false, ""},
        {{"--folder=demo"}, FolderSource::Given, "demo", false, ""},
        // The word after --folder is the folder, even when it looks like an option.
        {{"--folder", "--odd"}, FolderSource::Given, "--odd", false, ""},
        {{"--remembered-folder"}, FolderSource::Remembered, "", false, ""},
        {{"--choose-folder"}, FolderSource::Choose, "", false, ""},
        // Help answers whatever else is on the line; the version next.
        {{"--help"}, FolderSource::CurrentDirectory, "", true, ""},
        {{"--frobnicate", "-h"}, FolderSource::CurrentDirectory, "", true, ""},
        {{"--version", "--frobnicate"}, FolderSource::CurrentDirectory, "", false, "", "", true},
        {{"--folder"}, FolderSource::CurrentDirectory, "", false, "--folder needs the program folder after it"},
        {{"--folder="}, FolderSource::Given, "", false, "--folder needs the program folder after it"},
        {{"--folder", ""}, FolderSource::Given, "", false, "--folder needs the program folder after it"},
        {{"--folder", "a", "--folder", "b"}, FolderSource::Given, "b", false,
         "only one of --folder, --remembered-folder and --choose-folder may be given"},
        {{"--remembered-folder", "--folder", "a"}, FolderSource::Given, "a", false,
         "only one of --folder, --remembered-folder and --choose-folder may be given"},
        // The window toolkit's own options are left for it.
        {{"-platform", "offscreen", "--folder", "x"}, FolderSource::Given, "x", false, "", "offscreen"},
        {{"--platform", "xcb"}, FolderSource::CurrentDirectory, "", false, "", "xcb"},
        {{"-style=Fusion", "-reverse", "-stylesheet", "a.qss"}, FolderSource::CurrentDirectory, "", false, ""},
        {{"-platform"}, FolderSource::CurrentDirectory, "", false, "-platform needs a value after it"},
        {{"-platform=xcb"}, FolderSource::CurrentDirectory, "", false, "unknown option -platform=xcb"},
        {{"-reverse=1"}, FolderSource::CurrentDirectory, "", false, "unknown option -reverse=1"},
        {{"--frobnicate"}, FolderSource::CurrentDirectory, "", false, "unknown option --frobnicate"},
        {{"demo"}, FolderSource::CurrentDirectory, "", false, "unexpected argument demo"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += "[" + a + "]";
        SCOPED_TRACE(line);
        const LaunchOptions o = parseLaunchOptions(c.args);
        EXPECT_EQ(o.error, c.error);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.version, c.version);
        if (!c.error.empty()) continue;  // what else was read does not matter then
        EXPECT_EQ(o.source, c.source);
        EXPECT_EQ(o.folder, c.folder);
        EXPECT_EQ(o.platform, c.platform);
    }
}

// A real start needs somewhere to show the window.
TEST(LaunchOptions, AStartWithoutADisplaySaysSo) {
    LaunchOptions plain;
    LaunchOptions offscreen;
    offscreen.platform = "offscreen";
    EXPECT_NE(displayTrouble(plain, nullptr, nullptr, nullptr).find("neither DISPLAY nor WAYLAND_DISPLAY is set"),
              std::string::npos);
    EXPECT_FALSE(displayTrouble(plain, "", "", "").empty());  // set but empty is not set
    EXPECT_TRUE(displayTrouble(plain, nullptr, nullptr, ":0").empty());
    EXPECT_TRUE(displayTrouble(plain, nullptr, "wayland-0", nullptr).empty());
    EXPECT_TRUE(displayTrouble(plain, "offscreen", nullptr, nullptr).empty());
    EXPECT_TRUE(displayTrouble(offscreen, nullptr, nullptr, nullptr).empty());
}

TEST(LaunchOptions, TheUsageNamesTheProgramAndEveryOption) {
    const std::string usage = launchUsage("QVLBWS");
    EXPECT_EQ(usage.rfind("Usage: QVLBWS [--folder DIR | --remembered-folder | --choose-folder]\n", 0), 0u);
    for (const char* option : {"--folder DIR", "--remembered-folder", "--choose-folder", "--version", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace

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
    bool foreign = false;
};

TEST(LaunchOptions, TheCommandLineNamesTheProgramFolder) {
    const std::vector<Case> cases = {
        {{}, FolderSource::CurrentDirectory, "", false, ""},
        {{"--folder", "/srv/Time Clock"}, FolderSource::Given, "/srv/Time Clock", false, ""},
        {{"--folder=demo"}, FolderSource::Given, "demo", false, ""},
        // The word after --folder is the folder, even when it looks like an option.
        {{"--folder", "--odd"}, FolderSource::Given, "--odd", false, ""},
        {{"--remembered-folder"}, FolderSource::Remembered, "", false, ""},
        {{"--choose-folder"}, FolderSource::Choose, "", false, ""},
        // Help answers whatever else is on the line.
        {{"--help"}, FolderSource::CurrentDirectory, "", true, ""},
        {{"--frobnicate", "-h"}, FolderSource::CurrentDirectory, "", true, "", true},
        {{"--folder"}, FolderSource::CurrentDirectory, "", false, "--folder needs the program folder after it"},
        {{"--folder="}, FolderSource::Given, "", false, "--folder needs the program folder after it"},
        {{"--folder", ""}, FolderSource::Given, "", false, "--folder needs the program folder after it"},
        {{"--folder", "a", "--folder", "b"}, FolderSource::Given, "b", false,
         "only one of --folder, --remembered-folder and --choose-folder may be given"},
        {{"--remembered-folder", "--folder", "a"}, FolderSource::Given, "a", false,
         "only one of --folder, --remembered-folder and --choose-folder may be given"},
        // Perhaps the window toolkit's: the error stands once it took its own.
        {{"-platform", "offscreen"}, FolderSource::CurrentDirectory, "", false, "unknown option -platform", true},
        {{"--frobnicate"}, FolderSource::CurrentDirectory, "", false, "unknown option --frobnicate", true},
        {{"demo"}, FolderSource::CurrentDirectory, "", false, "unexpected argument demo"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += "[" + a + "]";
        SCOPED_TRACE(line);
        const LaunchOptions o = parseLaunchOptions(c.args);
        EXPECT_EQ(o.error, c.error);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.foreignOption, c.foreign);
        if (!c.error.empty()) continue;  // what else was read does not matter then
        EXPECT_EQ(o.source, c.source);
        EXPECT_EQ(o.folder, c.folder);
    }
}

TEST(LaunchOptions, TheUsageNamesTheProgramAndEveryOption) {
    const std::string usage = launchUsage("QVLBWS");
    EXPECT_EQ(usage.rfind("Usage: QVLBWS [--folder DIR | --remembered-folder | --choose-folder]\n", 0), 0u);
    for (const char* option : {"--folder DIR", "--remembered-folder", "--choose-folder", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace

// The qvl program itself: help on every level, exit statuses, and the demo
// folder that scripts/setup.sh makes for the run command.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "cli/cli_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

TEST(QvlProgram, HelpOnEveryLevel) {
    const std::vector<std::vector<std::string>> levels = {
        {"--help"},          {"card", "--help"},          {"card", "show", "--help"},
        {"card", "import", "--help"}, {"card", "totals", "--help"}, {"employee", "--help"},
        {"employee", "list", "--help"}, {"employee", "import", "--help"}, {"demo", "--help"},
        {"check", "--help"}};
    for (const auto& args : levels) {
        const CommandResult r = runProgram(args);
        EXPECT_EQ(r.status, 0) << args.back();
        EXPECT_EQ(r.out.rfind("Usage: qvl", 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

TEST(QvlProgram, UsageErrorsGoToStandardErrorWithStatus2) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"card"}, {"card", "shuffle"}, {"card", "show"},
                                               {"--date-order", "4", "check"}, {"--folder"}, {"check", "extra"},
                                               {"demo", "--employees", "21"}, {"demo", "--colour", "red"}}) {
        const CommandResult r = runProgram(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("qvl: ", 0), 0u) << r.err;
    }
    EXPECT_EQ(runProgram({"--folder", "/nonexistent/qvl", "check"}).status, 2);
}

TEST(QvlProgram, MakesTheDemoFolderOnceAndReadsJsonFromStandardInput) {
    TempFolder dir;
    const std::string demo = dir.file("demo");
    const CommandResult made = runProgram({"--folder", demo, "demo", "--employees", "2", "--weeks", "2"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.out.find("Master password: "), std::string::npos);
    EXPECT_TRUE(fileExists(demo + "/QVLEmployeeV6.dat"));
    EXPECT_TRUE(fileExists(demo + "/BFS.DAT"));
    // Never over a folder that holds data already.
    const std::string before = readBytes(demo + "/QVLEmployeeV6.dat");
    const CommandResult again = runProgram({"--folder", demo, "demo"});
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("already holds"), std::string::npos);
    EXPECT_EQ(readBytes(demo + "/QVLEmployeeV6.dat"), before);

    const CommandResult list = runProgram({"--folder", demo, "employee", "list"});
    ASSERT_EQ(list.status, 0);
    const CommandResult imported = runProgram({"--folder", demo, "employee", "import", "-"}, list.out);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(readBytes(demo + "/QVLEmployeeV6.dat"), before);
    EXPECT_EQ(runProgram({"--folder", demo, "check"}).status, 0);
}

TEST(QvlProgram, FollowsTheDateOrderOfThisComputersSettings) {
    TempFolder dir, config;
    std::filesystem::create_directories(config.file("Quorvel Basic"));
    writeBytes(config.file("Quorvel Basic/Quorvel Basic.ini"), "[Setup]\nEmp%20ID=Badge\nDateOrder=3\n");
    ASSERT_EQ(runProgram({"--folder", dir.path(), "demo", "--employees", "1", "--weeks", "1"}, "", config.path()).status,
              0);
    const std::string name = cardFiles(dir.path()).at(0);
    const std::string file = name.substr(name.rfind('/') + 1);
    // Year first: "2026 Dec 07 - 2026 Dec 13.Crd".
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(file[0])) && file[4] == ' ') << file;
    EXPECT_EQ(runProgram({"--folder", dir.path(), "check"}, "", config.path()).status, 0);
    EXPECT_EQ(runProgram({"--folder", dir.path(), "--date-order", "1", "check"}, "", config.path()).status, 1);
}

}  // namespace
}  // namespace qvl::test

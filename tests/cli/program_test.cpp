// The qvl program itself: help on every level, exit statuses, and the demo
// folder that scripts/setup.sh makes for the run command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <new>
#include <sstream>
#include <filesystem>

#include "cli/cli_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

// Each level's --help must exit 0 and print to stdout text starting with "Usage: qvl", with
// nothing on stderr; rfind(x, 0) == 0 is a starts-with test.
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

// Each case is a malformed command line: no command, an unknown command or subcommand, a missing
// operand, an option value out of range, or an extra or unknown argument. Each must print nothing
// to stdout and one message starting "qvl: " to stderr.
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
    // A folder that does not exist is also a usage error (status 2); only the status is checked
    // here.
    EXPECT_EQ(runProgram({"--folder", "/nonexistent/qvl", "check"}).status, 2);
}

// A settings store that fails the way nothing in the command expects.
class ThrowingSettings final : public SettingsStore {
public:
    // With standard set, read throws std::bad_alloc, a std::exception; without it, read throws a
    // bare int. This covers both a standard exception and a thrown value of no exception type.
    explicit ThrowingSettings(bool standard) : standard_(standard) {}
    std::optional<std::string> read(std::string_view, std::string_view) const override {
        if (standard_) throw std::bad_alloc();
        throw 42;
    }
    void write(std::string_view, std::string_view, std::string_view) override {}
    void remove(std::string_view, std::string_view) override {}

private:
    bool standard_;
};

// Runs the command in-process through cli::run, so the throwing store can be injected. Either kind
// of exception must end the command with status 2 and exactly one newline-terminated line on
// stderr.
TEST(QvlProgram, AnyExceptionEndsTheCommandWithOneLineAndStatus2) {
    TempFolder dir;
    const FixedClock clock{DateTime::make(Date{2027, 1, 7}, 14, 30)};
    for (const bool standard : {true, false}) {
        const ThrowingSettings settings(standard);
        std::ostringstream out, err;
        const cli::Environment env{clock, settings, '1', "TESTPC"};
        EXPECT_EQ(cli::run({"--folder", dir.path(), "check"}, out, err, env), 2) << standard;
        const std::string said = err.str();
        EXPECT_EQ(said.rfind("qvl: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// The demo is written once. A second demo over the same folder must fail with status 2 and leave
// the employee file byte-identical. Feeding "employee list" output back through "employee import
// -" must round-trip to the same bytes.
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
    // The second argument of runProgram is fed to the program's standard input, which "-" names as
    // the import source.
    const CommandResult imported = runProgram({"--folder", demo, "employee", "import", "-"}, list.out);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(readBytes(demo + "/QVLEmployeeV6.dat"), before);
    EXPECT_EQ(runProgram({"--folder", demo, "check"}).status, 0);
}

TEST(QvlProgram, FollowsTheDateOrderOfThisComputersSettings) {
    TempFolder dir, config;
    // The ini holds DateOrder=3. The folder given as the third runProgram argument is where the
    // program looks for it, so both the demo and check follow that order.
    std::filesystem::create_directories(config.file("Quorvel Basic"));
    writeBytes(config.file("Quorvel Basic/Quorvel Basic.ini"), "[Setup]\nEmp%20ID=Badge\nDateOrder=3\n");
    ASSERT_EQ(runProgram({"--folder", dir.path(), "demo", "--employees", "1", "--weeks", "1"}, "", config.path()).status,
              0);
    const std::string name = cardFiles(dir.path()).at(0);
    // Takes the text after the last '/'. If there were no slash, rfind would give npos, and npos +
    // 1 wraps to 0, keeping the whole name.
    const std::string file = name.substr(name.rfind('/') + 1);
    // Year first: "2026 Dec 07 - 2026 Dec 13.Crd".
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(file[0])) && file[4] == ' ') << file;
    EXPECT_EQ(runProgram({"--folder", dir.path(), "check"}, "", config.path()).status, 0);
    // An explicit --date-order 1 overrides the ini's order, so check reads the same card names in
    // that order and reports problems with status 1.
    EXPECT_EQ(runProgram({"--folder", dir.path(), "--date-order", "1", "check"}, "", config.path()).status, 1);
}

}  // namespace
}  // namespace qvl::test

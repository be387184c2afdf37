// The built programs as a user runs them: qvlstation's autostart command,
// run with a temporary XDG_CONFIG_HOME, and what QVLBasic and qvlstation
// answer without a display.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "store/files.h"
#include "support/desktop_entry.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quote(const std::string& s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class StationTool : public ::testing::Test {
protected:
    TempFolder t;
    const std::string entry = t.file("config/autostart/quorvel-basic.desktop");
    const std::string tool = QVL_STATION_TOOL;
    const std::string toolDir = tool.substr(0, tool.rfind('/'));

    // qvlstation ARGS in the folder `cwd`, with this test's config home.
    ToolRun run(const std::vector<std::string>& args, const std::string& cwd = "", const std::string& config = "") {
        return runProgram(tool, args, cwd, config);
    }
    // `program` ARGS the same way; `env` goes before it (as "env -u DISPLAY").
    ToolRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = "",
                       const std::string& config = "", const std::string& env = "") {
        std::string cmd = "cd " + quote(cwd.empty() ? t.path() : cwd) + " && HOME=" + quote(t.file("home")) +
                          " XDG_CONFIG_HOME=" + quote(config.empty() ? t.file("config") : config) + " " + env + " " +
                          quote(program);
        for (const std::string& a : args) cmd += " " + quote(a);
        cmd += " >" + quote(t.file("out")) + " 2>" + quote(t.file("err"));
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(t.file("out")), readBytes(t.file("err"))};
    }

    std::vector<std::string> execOfEntry() { return desktopExecArguments(desktopValue(readBytes(entry), "Exec")); }
};

TEST_F(StationTool, AutostartOnStatusAndOff) {
    EXPECT_EQ(run({"autostart"}).out, "off\n");

    const std::string folder = t.file("Time Clock \"front\" $desk");
    createFolder(folder);
    ToolRun r = run({"autostart", "on", "--folder", folder, "--workstation"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(folder), std::string::npos) << r.out;
    EXPECT_EQ(execOfEntry(), (std::vector<std::string>{toolDir + "/QVLBWS", "--folder", folder}));
    EXPECT_EQ(run({"autostart"}).out, "on\n");

    // Without --folder: the current directory, as the host/server.
    createFolder(t.file("here"));
    r = run({"autostart", "on"}, t.file("here"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(execOfEntry(), (std::vector<std::string>{toolDir + "/QVLBasic", "--folder", t.file("here")}));

    r = run({"autostart", "off"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fileExists(entry));
    EXPECT_EQ(run({"autostart"}).out, "off\n");
}

TEST_F(StationTool, AutostartErrors) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* said;  // in standard error
    };
    const Case cases[] = {
        {{"autostart", "sideways"}, 2, "usage: qvlstation"},
        {{"autostart", "on", "--colour"}, 2, "unknown option --colour"},
        {{"autostart", "on", "--folder"}, 2, "unknown option --folder"},
        {{"autostart", "off", "--folder", "/tmp"}, 2, "usage: qvlstation"},
        {{"autostart", "on", "--folder", "/nonexistent/qvl"}, 1, "not a folder: /nonexistent/qvl"},
        {{"frobnicate"}, 2, "usage: qvlstation"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_EQ(r.out, "") << c.args.back();
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fileExists(entry));

    // A config folder that cannot hold the entry.
    writeBytes(t.file("blocker"), "a file");
    const ToolRun r = run({"autostart", "on"}, "", t.file("blocker"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("blocker/autostart/quorvel-basic.desktop"), std::string::npos) << r.err;

    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("qvlstation autostart [on [--folder DIR] [--workstation] | off]"), std::string::npos);
}

// Over ssh, from a script or before the desktop there is no display: the
// programs still answer --version and a wrong option, and a start says
// plainly that it has nowhere to show the window.
TEST_F(StationTool, TheProgramsAnswerWithoutADisplay) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    const std::string clock = toolDir + "/QVLBasic";
    struct Case {
        std::string program;
        std::vector<std::string> args;
        int status;
        std::string out;  // the start of standard output
        std::string err;  // found in standard error
    } cases[] = {
        {clock, {"--version"}, 0, "QVLBasic ", ""},
        {clock, {"--help"}, 0, "Usage: QVLBasic", ""},
        {clock, {"--frobnicate"}, 2, "", "QVLBasic: unknown option --frobnicate"},
        {clock, {"-style", "Fusion", "extra"}, 2, "", "unexpected argument extra"},
        {clock, {"--folder", t.path()}, 1, "", "no display to show the clock window on"},
        {tool, {"--version"}, 0, "qvlstation ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " " + c.args.front());
        const ToolRun r = runProgram(c.program, c.args, "", "", noDisplay);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace qvl::test

// The built qvlstation program: its autostart command, run with a
// temporary XDG_CONFIG_HOME.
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
        std::string cmd = "cd " + quote(cwd.empty() ? t.path() : cwd) + " && HOME=" + quote(t.file("home")) +
                          " XDG_CONFIG_HOME=" + quote(config.empty() ? t.file("config") : config) + " " + quote(tool);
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

}  // namespace
}  // namespace qvl::test

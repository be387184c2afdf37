// One program folder shared by the users of several stations: files one
// user replaces stay writable for the others, and what a user cannot write
// is said, never dropped. These tests switch to unprivileged users with
// setpriv, so they need root (as in CI); as root without switching they
// would pass without testing anything.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

namespace fs = std::filesystem;

constexpr gid_t kStaff = 100;  // the stations' users' group ("users" on Debian)
constexpr uid_t kAlice = 4001, kBob = 4002;  // two users with no other rights

std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class SharedFolder : public QvlFixture {
protected:
    TempFolder tools;  // the program and the JSON inputs, reachable by every user
    std::string program;

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "switching users needs root";
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is missing";
        program = tools.file("qvl");
        fs::copy_file(QVL_PROGRAM, program);
        ::chmod(tools.path().c_str(), 0755);
        ::chmod(program.c_str(), 0755);
        ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "1"}).status, 0);
        // The folder as the README sets it up: group-owned, setgid, group-writable.
        for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
            ASSERT_EQ(::chown(e.path().c_str(), 0, kStaff), 0);
            ::chmod(e.path().c_str(), e.is_directory() ? 02775 : 0664);
        }
        ASSERT_EQ(::chown(dir.path().c_str(), 0, kStaff), 0);
        ::chmod(dir.path().c_str(), 02775);
    }

    // Runs qvl on the folder as `user` in the staff group, with a umask
    // that does not give the group write access.
    CommandResult runAs(uid_t user, const std::vector<std::string>& args) {
        std::string cmd = "umask 022; exec " + shellQuoted(program) + " --folder " + shellQuoted(dir.path());
        for (const std::string& a : args) cmd += " " + shellQuoted(a);
        const std::string out = tools.file("out"), err = tools.file("err");
        const std::string line = "XDG_CONFIG_HOME=" + shellQuoted(tools.path()) + " setpriv --reuid=" + std::to_string(user) +
                                 " --regid=" + std::to_string(kStaff) + " --groups=" + std::to_string(kStaff) +
                                 " sh -c " + shellQuoted(cmd) + " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
        const int raw = std::system(line.c_str());
        CommandResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readBytes(out);
        r.err = readBytes(err);
        return r;
    }

    std::string toolFile(const std::string& name, const std::string& bytes) {
        writeBytes(tools.file(name), bytes);
        ::chmod(tools.file(name).c_str(), 0644);
        return tools.file(name);
    }
};

TEST_F(SharedFolder, AFileReplacedByOneUserStaysWritableForTheOthers) {
    const std::string rel = cardFiles(dir.path())[0];
    const CommandResult shown = run({"card", "show", rel});
    ASSERT_EQ(shown.status, 0);
    const std::string json = toolFile("card.json", shown.out);

    const CommandResult alice = runAs(kAlice, {"card", "import", json, rel});
    ASSERT_EQ(alice.status, 0) << alice.err;
    struct stat st {};
    ASSERT_EQ(::stat(path(rel).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kAlice);  // replaced by Alice ...
    EXPECT_EQ(st.st_gid, kStaff);  // ... keeping the group
    EXPECT_EQ(st.st_mode & 07777, 0664u);  // and the mode, whatever her umask

    const CommandResult bob = runAs(kBob, {"card", "import", json, rel});
    EXPECT_EQ(bob.status, 0) << bob.err;
}

TEST_F(SharedFolder, AUserShutOutOfAFileIsToldByCheckAndByTheWrite) {
    // A file left by another program run with a private umask.
    const std::string employees = path("QVLEmployeeV6.dat");
    ASSERT_EQ(::chown(employees.c_str(), kAlice, kStaff), 0);
    ::chmod(employees.c_str(), 0644);
    const std::string before = readBytes(employees);

    const CommandResult check = runAs(kBob, {"check"});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("QVLEmployeeV6.dat: the current user cannot write it"), std::string::npos) << check.out;

    const std::string json =
        toolFile("one.json", R"([{"slot": 5, "InUse": -1, "LastName": "Ames", "PIN": "4444", "EmployeeNumber": "5"}])");
    const CommandResult import = runAs(kBob, {"employee", "import", json});
    EXPECT_EQ(import.status, 2);
    EXPECT_NE(import.err.find("QVLEmployeeV6.dat: cannot be opened for writing"), std::string::npos) << import.err;
    EXPECT_EQ(readBytes(employees), before);

    EXPECT_EQ(runAs(kAlice, {"employee", "import", json}).status, 0);
}

}  // namespace
}  // namespace qvl::test

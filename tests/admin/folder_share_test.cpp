/*
 * These tests check the folder-sharing code in two ways. A scripted CommandRunner records each
 * argv sent to Samba's `net usershare`, so those command lines are checked without running
 * anything. The real SpawnRunner checks argument passing and, where Samba is installed, creates a
 * live share. The tests cover which characters and names the share box accepts, how each run
 * outcome (start error, exit code, stderr text) maps to a result code and hint, and the notice
 * built from a failure. They also check that a successful share stores a `//HOST/name/` path in
 * the record and in the security files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include "admin/folder_share.h"
#include "store/files.h"
#include "store/text.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Answers each command from a script and records what it was asked to run.
class RecordingRunner final : public CommandRunner {
public:
    // Every argv passed to run, kept in call order, so a test can check both the count and the
    // exact arguments.
    std::vector<std::vector<std::string>> ran;
    // Scripted replies: the n-th call gets answers[n-1].
    std::vector<CommandOutcome> answers;
    CommandOutcome run(const std::vector<std::string>& argv) override {
        ran.push_back(argv);
        // Once the script runs out, a default-constructed outcome is returned instead of indexing
        // past the end.
        if (ran.size() > answers.size()) return {};
        return answers[ran.size() - 1];
    }
};

// Builds an outcome that started but failed with the given stderr; most failing cases use the
// default code 255.
CommandOutcome failed(const std::string& err, int exitCode = 255) {
    CommandOutcome o;
    o.exitCode = exitCode;
    o.err = err;
    return o;
}

// Each character in the first string must be refused, and each in the second accepted; int(c)
// makes control characters readable in a failure.
TEST(FolderShare, TheShareNameBoxRefusesTheFilterCharacters) {
    for (char c : std::string("?=!#$%^&*()_+{}|:<>,./\\;'[]@\"\t\x7f"))
        EXPECT_FALSE(shareNameCharAllowed(c)) << int(c);
    for (char c : std::string("AZaz09 -~`"))
        EXPECT_TRUE(shareNameCharAllowed(c)) << c;

    // A name is valid only if it has 1 to 12 characters, is not all blanks, does not start with
    // '-', and uses only allowed characters.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"QVL Folder", true},
        {"ABCDEFGHIJKL", true},    // 12 characters
        {"ABCDEFGHIJKLM", false},  // 13
        {"", false},
        {"   ", false},
        {"-l", false},  // would read as an option of the command
        {"a/b", false},
        {"say \"hi\"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(validShareName(c.name), c.valid) << c.name;
}

TEST(FolderShare, EachOutcomeOfTheCommandMapsToOneResult) {
    namespace r = share_result;
    // A start error of ENOENT means the program could not be found. Any other start error is
    // returned as the result code itself, as the EACCES row shows.
    CommandOutcome notInstalled;
    notInstalled.startError = ENOENT;
    CommandOutcome cannotStart;
    cannotStart.startError = EACCES;
    // Known stderr texts become NotEnabled or Exists with a hint. Unrecognised text falls back to
    // the exit code, as the 255 and 137 rows show.
    const struct {
        CommandOutcome run;
        int code;
        const char* hint;
    } cases[] = {
        {{0, 0, "", ""}, r::Shared, ""},
        {notInstalled, r::NotEnabled, share_text::InstallSamba},
        {cannotStart, EACCES, ""},
        {failed("net usershare: usershares are currently disabled\n"), r::NotEnabled, share_text::EnableUsershares},
        {failed("net usershare: cannot open usershare directory /var/lib/samba/usershares. Error Permission denied\n"
                "You do not have permission to create a usershare. Ask your administrator to grant you permissions "
                "to create a share.\n"),
         r::NotEnabled, share_text::JoinGroup},
        {failed("net usershare: cannot open usershare directory /var/lib/samba/usershares. Error No such file or "
                "directory\nPlease ask your system administrator to enable user sharing.\n"),
         r::NotEnabled, share_text::InstallSamba},
        {failed("net usershare add: cannot share path /srv/qvl as we are restricted to only sharing directories we "
                "own.\n"),
         r::NotEnabled, share_text::OwnFolder},
        {failed("net usershare add: share name qvl is already a valid system user name\n"), r::Exists, ""},
        {failed("net usershare add: maximum number of allowed usershares (100) reached\n"), 255, ""},
        {failed("", 137), 137, ""},
    };
    for (const auto& c : cases) {
        const ShareOutcome o = shareOutcomeOf(c.run);
        EXPECT_EQ(o.code, c.code) << c.run.err;
        EXPECT_EQ(o.hint, c.hint) << c.run.err;
    }

    // A NotEnabled notice is its own text, a blank line, then the hint. An unknown code gets a
    // generic critical message that carries the number.
    EXPECT_EQ(shareFailureNotice({r::Exists, ""}).text, share_text::Exists);
    const Notice off = shareFailureNotice({r::NotEnabled, share_text::JoinGroup});
    EXPECT_EQ(off.text, std::string(share_text::NotEnabled) + "\n\n" + share_text::JoinGroup);
    EXPECT_EQ(shareFailureNotice({255, ""}).text,
              "File Sharing Failed    Error Number :  255\n\n"
              "Verify that you are logged in with administrator rights.                   ");
    EXPECT_EQ(shareFailureNotice({255, ""}).icon, Icon::Critical);
}

// The first reply lists "qvl folder2", which does not match "QVL Folder" exactly, so the add
// command goes ahead.
TEST(FolderShare, SharingRunsNetWithOneArgumentEachAndRecordsTheSharePath) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    SecurityRecord record;
    record.AllowManagement = -1;
    record.MasterPassword = hashMasterPassword("Bake4u");
    RecordingRunner runner;
    CommandOutcome listed;
    listed.exitCode = 0;
    listed.out = "timesheets\nqvl folder2\n";
    runner.answers = {listed, {0, 0, "", ""}};
    ScriptedPrompter p;
    ASSERT_EQ(shareProgramFolder(f, runner, record, "QVL Folder", p), share_result::Shared);

    // The add command is expected to carry the canonical path, so realpath resolves any symlink in
    // the temporary folder's path.
    char real[4096];
    ASSERT_NE(::realpath(t.path().c_str(), real), nullptr);
    ASSERT_EQ(runner.ran.size(), 2u);
    EXPECT_EQ(runner.ran[0], (std::vector<std::string>{"net", "usershare", "list", "--long", "QVL Folder"}));
    // Each value is its own argv element, with an empty comment field, so the space in the name
    // and path needs no quoting.
    EXPECT_EQ(runner.ran[1], (std::vector<std::string>{"net", "usershare", "add", "QVL Folder", real, "",
                                                       "S-1-1-0:F", "guest_ok=n"}));
    EXPECT_EQ(record.SharePath, "//FRONTDESK/QVL Folder/");
    // All three files get the same security record with the new path, and AllowManagement stays as
    // it was.
    for (const char* name : {"BFS.DAT", "UIHELP.HLP", "SCREEN.BMP"}) {
        const auto back = readSecurityFile(t.file(name));
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(back->SharePath, "//FRONTDESK/QVL Folder/");
        EXPECT_EQ(back->AllowManagement, -1);
    }
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].title, " File Sharing");
    EXPECT_EQ(p.shown[0].text, share_text::Shared);
    // The stored hash of "Bake4u" also matches "bake4u", so the password check ignores case.
    EXPECT_TRUE(checkMasterPassword(readHostSecurity(f)->MasterPassword, "bake4u"));
    EXPECT_EQ(shareNameOf(record.SharePath), "QVL Folder");

    // At the first run nothing is recorded yet: a settings file without a
    // master password would lock everyone out, so only the record changes.
    TempFolder fresh;
    SecurityRecord first;
    RecordingRunner again;
    again.answers = {{0, 0, "", ""}, {0, 0, "", ""}};
    ASSERT_EQ(shareProgramFolder(fresh.folder("FRONTDESK"), again, first, "QVL Folder", p), share_result::Shared);
    EXPECT_EQ(first.SharePath, "//FRONTDESK/QVL Folder/");
    EXPECT_FALSE(fileExists(fresh.file("BFS.DAT")));
    // shareNameOf reads the name from either slash style, with or without a trailing separator.
    EXPECT_EQ(shareNameOf("\\\\FRONTDESK\\Old Share\\"), "Old Share");
}

TEST(FolderShare, ANameAlreadySharedOrAFailureChangesNothing) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    SecurityRecord record;
    RecordingRunner exists;
    CommandOutcome listed;
    listed.exitCode = 0;
    listed.out = "qvl folder\n";  // the command lists names in lower case
    exists.answers = {listed};
    ScriptedPrompter p;
    EXPECT_EQ(shareProgramFolder(f, exists, record, "QVL Folder", p), share_result::Exists);
    EXPECT_EQ(exists.ran.size(), 1u);  // never replaced
    EXPECT_EQ(p.shown.back().text, share_text::Exists);

    RecordingRunner disabled;
    disabled.answers = {failed("net usershare: usershares are currently disabled\n")};
    EXPECT_EQ(shareProgramFolder(f, disabled, record, "QVL Folder", p), share_result::NotEnabled);
    EXPECT_NE(p.shown.back().text.find(share_text::EnableUsershares), std::string::npos);

    RecordingRunner refused;
    // A name starting with '-' is refused before any command runs, so the record and the folder
    // stay untouched.
    EXPECT_NE(shareProgramFolder(f, refused, record, "-x", p), share_result::Shared);
    EXPECT_TRUE(refused.ran.empty());
    EXPECT_EQ(record.SharePath, "");
    EXPECT_FALSE(fileExists(t.file("BFS.DAT")));
}

TEST(FolderShare, TheRunnerPassesArgumentsUntouchedWithoutAShell) {
    SpawnRunner runner;
    // The quotes, $(...) and * reach printf unchanged, which shows no shell expands them.
    const CommandOutcome o = runner.run({"printf", "[%s]\\n", "QVL Folder", "it's \"x\"", "$(touch /tmp/qvl-x); *"});
    ASSERT_EQ(o.startError, 0);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.out, "[QVL Folder]\n[it's \"x\"]\n[$(touch /tmp/qvl-x); *]\n");
    // The child's environment has LC_ALL=C set.
    EXPECT_EQ(runner.run({"env"}).out.find("LC_ALL=C\n") != std::string::npos, true);
    // A program that cannot be found is reported through startError, not through an exit code.
    EXPECT_EQ(runner.run({"qvl-no-such-program"}).startError, ENOENT);
    // The child's stderr and exit code are captured separately from its stdout.
    EXPECT_EQ(runner.run({"sh", "-c", "echo oops >&2; exit 3"}).err, "oops\n");
    EXPECT_EQ(runner.run({"sh", "-c", "exit 3"}).exitCode, 3);
}

// Against the machine's own Samba, where it has one.
TEST(FolderShare, ARealUserShareWhereSambaIsInstalled) {
    SpawnRunner runner;
    if (runner.run({"net", "help"}).startError == ENOENT) GTEST_SKIP() << "Samba's net is not installed";
    TempFolder t;
    // The process id keeps runs from colliding, and "QVLT" plus at most five digits stays within
    // the 12-character limit.
    const std::string name = "QVLT" + std::to_string(::getpid() % 100000);
    const ShareOutcome first = ShareAdd(runner, name, t.path());
    if (first.code == share_result::NotEnabled) GTEST_SKIP() << "user shares are not enabled here: " << first.hint;
    ASSERT_EQ(first.code, share_result::Shared);
    // Adding the same name in lower case is reported as Exists.
    EXPECT_EQ(ShareAdd(runner, lower(name), t.path()).code, share_result::Exists);
    // Listing a name that does not exist still exits with 0 and prints nothing.
    const CommandOutcome listed = runner.run(usershareListCommand(name + "X"));
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "");  // the listing is of that one name
    // The share is deleted so the machine keeps no test share afterwards.
    EXPECT_EQ(runner.run({"net", "usershare", "delete", name}).exitCode, 0);
}

}  // namespace

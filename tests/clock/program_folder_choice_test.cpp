/*
 * Checks how the clock decides where its program folder is and what to do with it. Each folder is
 * sorted by what it holds, and a path is made absolute. A chosen folder is entered as the current
 * directory, and a notice says why one could not be used. The remembered folder is picked, or a
 * new one is asked for, through a settings store, a prompter and a scripted folder asker. The
 * `Folders` fixture builds real folders under one temporary folder. `Entering` puts the working
 * directory back after each test, and `Choosing` records every question and notice.
 */
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <optional>
#include <tuple>
#include <vector>

#include "clock/program_folder_choice.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Folders of every kind under one temporary folder.
class Folders : public ::testing::Test {
protected:
    TempFolder t;
    // Creates the folder with each listed file holding "x" and each listed subfolder, then returns
    // its path; a name holding "/" nests under an earlier folder.
    std::string make(const std::string& name, const std::vector<std::string>& files = {},
                     const std::vector<std::string>& folders = {}) {
        const std::string dir = t.file(name);
        createFolder(dir);
        for (const auto& f : files) test::writeBytes(dir + "/" + f, "x");
        for (const auto& f : folders) createFolder(dir + "/" + f);
        return dir;
    }
};

TEST_F(Folders, WhatAFolderIs) {
    test::writeBytes(t.file("a file"), "x");
    // Hidden entries alone still leave a folder Empty. One marker name, in any case, makes a
    // program folder, but only as the right kind, file or folder. A trailing slash is accepted,
    // and a folder inside a program folder counts as Other.
    const std::vector<std::pair<std::string, FolderKind>> cases = {
        {t.file("nothing here"), FolderKind::Missing},
        {t.file("a file"), FolderKind::NotAFolder},
        {make("empty"), FolderKind::Empty},
        {make("hidden only", {".directory"}, {".Trash-1000"}), FolderKind::Empty},
        {make("host", {"BFS.DAT", "notes.txt"}), FolderKind::ProgramFolder},
        {make("lower case", {"bfs.dat"}), FolderKind::ProgramFolder},
        {make("older name", {"UIHELP.HLP"}), FolderKind::ProgramFolder},
        {make("employees only", {"QVLEmployeeV6.dat"}), FolderKind::ProgramFolder},
        {make("cards only", {}, {"QVLCards"}), FolderKind::ProgramFolder},
        // A station started once and its first settings were cancelled.
        {make("started once", {"TCSound1.wav"}, {"8LVQ"}), FolderKind::ProgramFolder},
        {make("trailing slash", {"BFS.DAT"}) + "/", FolderKind::ProgramFolder},
        {make("home", {"letter.odt"}, {"Pictures"}), FolderKind::Other},
        // The names only count as what they are.
        {make("look-alikes", {"QVLCards"}, {"BFS.DAT"}), FolderKind::Other},
        // Inside a program folder is not a program folder.
        {make("host/QVLCards/AdamsAnn1", {"Mar 04 2026 - Mar 10 2026.Crd"}), FolderKind::Other},
    };
    // The path is streamed into each failure so it names the failing case.
    for (const auto& [path, kind] : cases) EXPECT_EQ(classifyFolder(path), kind) << path;
}

// What `user` (-1: this process as it is) makes of each folder, looked at
// in a child process that has become that user.
std::vector<FolderKind> classifyAs(uid_t user, const std::vector<std::string>& folders) {
    // If the pipe cannot be made, the result is an empty vector, which the comparing test then
    // fails on.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Groups and group ID are dropped before the user ID, because after setresuid an
        // unprivileged process can no longer change them; exit code 3 marks a failed switch.
        if (user != static_cast<uid_t>(-1) && (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 ||
                                               ::setresuid(user, user, user) != 0))
            ::_exit(3);
        for (const std::string& f : folders) {
            // Each kind travels as one byte, which the parent casts back.
            const char kind = static_cast<char>(classifyFolder(f));
            if (::write(pipeEnds[1], &kind, 1) != 1) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::vector<FolderKind> kinds;
    char kind;
    while (::read(pipeEnds[0], &kind, 1) == 1) kinds.push_back(static_cast<FolderKind>(kind));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Any exit other than 0, such as 3 or 4 from the child, fails the test, with the raw status
    // shown.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
    return kinds;
}

// A folder the user may not write is refused; one the user may write is
// a program folder. The superuser may write everywhere, so as root the
// check runs as the unprivileged user "nobody".
TEST_F(Folders, AFolderThisUserMayNotWriteIsNotUsable) {
    // -1 means the child keeps this process's own user.
    const uid_t user = ::geteuid() == 0 ? 65534 : static_cast<uid_t>(-1);
    ASSERT_EQ(::chmod(t.path().c_str(), 0755), 0);  // "nobody" may enter the temporary folder
    const std::string locked = make("locked", {"BFS.DAT"});
    const std::string open = make("open", {"BFS.DAT"});
    // 0555 lets the folder be read and entered but not written.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    EXPECT_EQ(classifyAs(user, {locked, open}), (std::vector<FolderKind>{FolderKind::NoAccess, FolderKind::ProgramFolder}));
    ::chmod(locked.c_str(), 0755);
}

TEST(ProgramFolderPath, MadeAbsolute) {
    // A relative path is joined to the given directory and "." and ".." are resolved. For
    // "../shared/./tc/x/.." from /home/ann, that gives /home/shared/tc. Trailing slashes go except
    // for root, and spaces are kept.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"demo", "/home/ann", "/home/ann/demo"},
        {"./demo/", "/home/ann", "/home/ann/demo"},
        {"../shared/./tc/x/..", "/home/ann", "/home/shared/tc"},
        {"/srv/Time Clock/", "/home/ann", "/srv/Time Clock"},
        {"/", "/home/ann", "/"},
    };
    for (const auto& [dir, cwd, expected] : cases) EXPECT_EQ(absoluteFolder(dir, cwd), expected) << dir;
}

// Each test puts the current directory back.
class Entering : public Folders {
protected:
    std::string before;
    // enterProgramFolder changes the process's current directory, so it is saved here and restored
    // in TearDown, or it would leak into later tests.
    void SetUp() override {
        char buf[PATH_MAX];
        ASSERT_TRUE(::getcwd(buf, sizeof buf));
        before = buf;
    }
    void TearDown() override { ASSERT_EQ(::chdir(before.c_str()), 0); }
    static std::string cwd() {
        char buf[PATH_MAX];
        // An empty string when getcwd fails.
        return ::getcwd(buf, sizeof buf) ? buf : "";
    }
};

TEST_F(Entering, TheGivenFolderBecomesTheCurrentDirectory) {
    make("Time Clock", {"BFS.DAT"});
    ASSERT_EQ(::chdir(t.path().c_str()), 0);
    // A relative name with a trailing slash is resolved against the current directory; the entry's
    // path is absolute and has no slash.
    const FolderEntry e = enterProgramFolder("Time Clock/");
    EXPECT_TRUE(e.entered());
    EXPECT_EQ(e.path, t.file("Time Clock"));
    EXPECT_EQ(cwd(), t.file("Time Clock"));
}

// A failed entry leaves the current directory where it was, and the notice title tells a missing
// folder from a file.
TEST_F(Entering, AMissingFolderOrAFileIsNotEnteredAndSaysWhy) {
    test::writeBytes(t.file("notes.txt"), "x");
    ASSERT_EQ(::chdir(t.path().c_str()), 0);
    const FolderEntry missing = enterProgramFolder("Time Clock");
    EXPECT_FALSE(missing.entered());
    EXPECT_EQ(cwd(), t.path());
    const Notice gone = folderTroubleNotice(missing);
    EXPECT_EQ(gone.title, "Program Folder Not Found");
    EXPECT_NE(gone.text.find(t.file("Time Clock")), std::string::npos);

    const FolderEntry file = enterProgramFolder(t.file("notes.txt"));
    EXPECT_FALSE(file.entered());
    EXPECT_EQ(folderTroubleNotice(file).title, "Not a Folder");
    EXPECT_EQ(cwd(), t.path());
}

// The folder chooser, answered from a list; it records where each question started.
struct ScriptedChooser {
    // Answers are handed out in order; once they run out, each question returns nullopt as a
    // cancel would.
    std::vector<std::optional<std::string>> picks;
    std::vector<std::string> startedAt;
    FolderAsker asker() {
        return [this](const std::string& at) -> std::optional<std::string> {
            startedAt.push_back(at);
            // With two picks, the third question still records where it started, then returns
            // nullopt.
            if (startedAt.size() > picks.size()) return std::nullopt;
            return picks[startedAt.size() - 1];
        };
    }
};

class Choosing : public Folders {
protected:
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    ScriptedChooser chooser;
    // Reads the remembered folder, with "" when none is stored.
    std::string remembered() const { return store.get(keys::Setup, keys::RememberedFolder, ""); }
};

// The home folder with other files is refused, and so is a name that does not exist. The empty
// folder is accepted with its trailing slash removed and is remembered; two notices are shown on
// the way.
TEST_F(Choosing, TheFirstTimeAFolderOfOtherThingsIsRefusedUntilAnEmptyOneIsPicked) {
    const std::string home = make("home", {"letter.odt"});
    const std::string fresh = make("home/Time Clock");
    chooser.picks = {home, t.file("typed name"), fresh + "/"};
    EXPECT_EQ(chooseProgramFolder(store, prompter, chooser.asker(), false), fresh);
    EXPECT_EQ(remembered(), fresh);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].title, "Not a Program Folder");
    EXPECT_NE(prompter.shown[0].text.find(home), std::string::npos);
    EXPECT_NE(prompter.shown[0].text.find("no Quorvel Basic data"), std::string::npos);
    EXPECT_EQ(prompter.shown[1].title, "Not a Program Folder");
    EXPECT_NE(prompter.shown[1].text.find("There is no folder by this name"), std::string::npos);
    // Each question opens where the last pick was.
    EXPECT_EQ(chooser.startedAt, (std::vector<std::string>{"", home, t.file("typed name")}));
}

// A remembered program folder is used silently; passing true asks anyway, starting at it, and the
// new pick replaces it.
TEST_F(Choosing, TheRememberedFolderIsUsedWithoutAQuestionUnlessTheUserAsksToChoose) {
    const std::string business = make("business", {"BFS.DAT"});
    const std::string other = make("other business", {}, {"QVLCards"});
    store.write(keys::Setup, keys::RememberedFolder, business);
    EXPECT_EQ(chooseProgramFolder(store, prompter, chooser.asker(), false), business);
    EXPECT_TRUE(chooser.startedAt.empty());
    EXPECT_TRUE(prompter.shown.empty());

    chooser.picks = {other};
    EXPECT_EQ(chooseProgramFolder(store, prompter, chooser.asker(), true), other);
    EXPECT_EQ(chooser.startedAt, std::vector<std::string>{business});
    EXPECT_EQ(remembered(), other);
    EXPECT_TRUE(prompter.shown.empty());
}

// An empty remembered folder is accepted without a question.
TEST_F(Choosing, AnEmptyRememberedFolderIsStillTheOneChosenForANewBusiness) {
    const std::string fresh = make("fresh");
    store.write(keys::Setup, keys::RememberedFolder, fresh);
    EXPECT_EQ(chooseProgramFolder(store, prompter, chooser.asker(), false), fresh);
    EXPECT_TRUE(chooser.startedAt.empty());
}

// A missing remembered folder gets a notice, then the chooser opens at it. With no picks the
// result is nullopt and the remembered value stays.
TEST_F(Choosing, AGoneFolderIsNamedAndCancelKeepsItRemembered) {
    const std::string share = t.file("mnt/share");  // not mounted today
    store.write(keys::Setup, keys::RememberedFolder, share);
    EXPECT_EQ(chooseProgramFolder(store, prompter, chooser.asker(), false), std::nullopt);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Program Folder Not Found");
    EXPECT_NE(prompter.shown[0].text.find(share), std::string::npos);
    EXPECT_EQ(chooser.startedAt, std::vector<std::string>{share});
    EXPECT_EQ(remembered(), share);
}

}  // namespace

/*
 * Checks that desktopEntryText turns a DesktopShortcut's program, folder and icon into launcher
 * text that a desktop reads back unchanged, using the helpers desktopValue, desktopExecArguments
 * and desktopUnescape. It also checks that desktopEntryText yields nothing when the program or
 * folder holds a control character. The fixture tests then drive createDesktopShortcut through a
 * ScriptedPrompter. A "no" answer writes nothing. A "yes" writes quorvel-basic.desktop, with the
 * owner execute bit set, into each folder in s.places, and writes the icon bytes. A place that
 * cannot be written is reported in a second notice, and the other places still get their file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "admin/desktop_shortcut.h"
#include "store/files.h"
#include "support/desktop_entry.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// How a desktop reads the values back.
using test::desktopExecArguments;
using test::desktopUnescape;
using test::desktopValue;

// Every path is compared after a full round trip rather than against fixed text, so any escaping
// passes as long as the reader recovers the exact original bytes.
TEST(DesktopShortcut, PathsWithBlanksQuotesAndShellCharactersComeBackUnchanged) {
    const char* folders[] = {
        "/home/ann/Time Clock",
        "/srv/50% \"off\"/q",
        "/srv/$HOME/`date`",
        "/srv/back\\slash\\\\two",
        "/srv/it's; a & b | c > d < e ~ * ? # ( )",
        "/srv/new\nline\ttab",
        "/srv/caf\xc3\xa9",
    };
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        DesktopShortcut s;
        s.folder = folder;
        // The program and the icon sit under the folder, so each odd character shows up in all
        // three values.
        s.program = std::string(folder) + "/QVLBWS";
        s.icon = std::string(folder) + "/icon.png";
        const auto text = desktopEntryText(s);
        ASSERT_TRUE(text);
        // Exec must split into exactly three arguments: the program, the literal --folder flag and
        // the folder. A blank or quote inside a path must therefore never produce extra arguments.
        EXPECT_EQ(desktopExecArguments(desktopValue(*text, "Exec")), (std::vector<std::string>{s.program, "--folder", s.folder}));
        EXPECT_EQ(desktopUnescape(desktopValue(*text, "Path")), s.folder);
        EXPECT_EQ(desktopUnescape(desktopValue(*text, "Icon")), s.icon);
    }
}

TEST(DesktopShortcut, TheLauncherText) {
    DesktopShortcut s;
    s.program = "/opt/50% off/\"q\"/$x\\y/QVLBWS";
    s.folder = "/srv/Time Clock";
    s.icon = "/home/ann/.local/share/icons/hicolor/256x256/apps/quorvel-basic.png";
    const auto text = desktopEntryText(s);
    ASSERT_TRUE(text);
    // 16 is the length of "[Desktop Entry]" (15 characters) plus its newline, so the group header
    // has to be the very first line.
    EXPECT_EQ(text->substr(0, 16), "[Desktop Entry]\n");
    EXPECT_EQ(desktopValue(*text, "Type"), "Application");
    EXPECT_EQ(desktopValue(*text, "Name"), "Quorvel Basic");
    // Only the program needs escaping here. "%" is doubled to "%%". Each quote and "$" gains a
    // preceding "\\". The single backslash in "$x\y" becomes four. The folder is only wrapped in
    // quotes.
    EXPECT_EQ(desktopValue(*text, "Exec"), R"("/opt/50%% off/\\"q\\"/\\$x\\\\y/QVLBWS" --folder "/srv/Time Clock")");
    // Path is not quoted, so the blank inside "Time Clock" stays plain.
    EXPECT_EQ(desktopValue(*text, "Path"), "/srv/Time Clock");
    EXPECT_EQ(desktopValue(*text, "Terminal"), "false");
    // A folder starting with a blank keeps it.
    s.folder = " spaced";
    // A leading blank is written as "\s" so that a reader which trims leading whitespace still
    // keeps it.
    EXPECT_EQ(desktopValue(*desktopEntryText(s), "Path"), "\\sspaced");
}

// desktopEntryText returns an empty result rather than escaping a control byte. This is checked
// for the program and for the folder separately.
TEST(DesktopShortcut, APathWithAControlCharacterCannotBeWritten) {
    DesktopShortcut s;
    s.program = "/opt/a\x01/QVLBasic";
    s.folder = "/opt";
    EXPECT_FALSE(desktopEntryText(s));
    s.program = "/opt/QVLBasic";
    s.folder = "/srv/time\x1b[2Jclock";  // the folder goes on the command line too
    EXPECT_FALSE(desktopEntryText(s));
}

// Every path lives under the TempFolder. Both places start out missing, so the "yes" test also
// shows that createDesktopShortcut creates the folders it writes into.
class DesktopShortcutFiles : public ::testing::Test {
protected:
    TempFolder t;
    ScriptedPrompter prompter;
    DesktopShortcut s;
    void SetUp() override {
        s.program = t.file("bin/QVLBasic");
        s.folder = t.path();
        s.icon = t.file("icons/quorvel-basic.png");
        // The icon content is a marker string, read back byte for byte at the end of the "yes"
        // test.
        s.iconBytes = "PNG";
        s.places = {t.file("Desktop"), t.file("applications")};
    }
};

// The refused question must come before any write: neither the Desktop folder nor the icon may
// exist afterwards.
TEST_F(DesktopShortcutFiles, NoWritesNothing) {
    prompter.answers = {false};
    EXPECT_FALSE(createDesktopShortcut(s, prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, " Create Shortcut");
    EXPECT_EQ(prompter.shown[0].text,
              "Are you sure you want to create a new desktop shortcut ?     \n\n"
              "If a shortcut already exists you may end up with multiple shortcuts on the desktop.     ");
    EXPECT_FALSE(folderExists(t.file("Desktop")));
    EXPECT_FALSE(fileExists(s.icon));
}

TEST_F(DesktopShortcutFiles, YesWritesAnExecutableLauncherInEveryPlaceAndTheIcon) {
    prompter.answers = {true};
    EXPECT_TRUE(createDesktopShortcut(s, prompter));
    EXPECT_EQ(prompter.shown.size(), 1u);  // the question only
    for (const std::string& place : s.places) {
        const std::string path = place + "/quorvel-basic.desktop";
        // The file holds exactly desktopEntryText's output, so the writer adds nothing and drops
        // nothing.
        EXPECT_EQ(test::readBytes(path), *desktopEntryText(s));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // Each launcher must be executable by its owner.
        EXPECT_TRUE(st.st_mode & S_IXUSR) << path;
    }
    EXPECT_EQ(test::readBytes(s.icon), "PNG");
}

// "blocker" is a plain file, so creating a folder beneath it fails. The call returns false and the
// second notice names the full failing path, yet the applications place is still written.
TEST_F(DesktopShortcutFiles, APlaceThatCannotBeWrittenIsReportedAndTheOthersAreStillWritten) {
    test::writeBytes(t.file("blocker"), "a file, not a folder");
    s.places = {t.file("blocker/Desktop"), t.file("applications")};
    prompter.answers = {true};
    EXPECT_FALSE(createDesktopShortcut(s, prompter));
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[1].title, shortcut_text::FailedTitle);
    EXPECT_NE(prompter.shown[1].text.find("blocker/Desktop/quorvel-basic.desktop"), std::string::npos);
    EXPECT_TRUE(fileExists(t.file("applications/quorvel-basic.desktop")));
}

}  // namespace

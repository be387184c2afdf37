/*
 * Tests the autostart switch. It checks where the entry goes (XDG_CONFIG_HOME, else HOME), that
 * the Exec and Path values read back to the exact program and folder, and that switching off
 * removes the entry. It also checks which existing files count as this program's and how failures
 * are reported. The fixture points XDG_CONFIG_HOME into a temporary folder through ScopedEnv, so
 * no test touches the real configuration.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "admin/autostart.h"
#include "store/files.h"
#include "support/desktop_entry.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer getenv returned may not
        // survive a later setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    // A variable that was unset before the test is unset again, not left as an empty string.
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const char* value) {
        // A null value unsets the variable, which lets a case test the unset state.
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

class Autostart : public ::testing::Test {
protected:
    TempFolder t;
    // t is declared first, so it exists before t.file is used here and for entry.
    ScopedEnv config{"XDG_CONFIG_HOME", t.file("config").c_str()};
    const std::string entry = t.file("config/autostart/quorvel-basic.desktop");

    AutostartEntry entryFor(const std::string& folder) { return {"/usr/bin/QVLBasic", folder}; }
};

TEST_F(Autostart, OnWritesTheEntryAndOffRemovesIt) {
    EXPECT_EQ(autostartFilePath(), entry);
    EXPECT_FALSE(autostartIsOn());

    const AutostartResult on = switchAutostartOn(entryFor("/srv/clock"));
    ASSERT_EQ(on.err, 0) << on.message;
    EXPECT_TRUE(autostartIsOn());
    const std::string text = test::readBytes(entry);
    // rfind at position 0 checks that the text starts with the group header.
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_EQ(test::desktopValue(text, "Type"), "Application");
    EXPECT_EQ(test::desktopValue(text, "Name"), "Quorvel Basic");
    EXPECT_EQ(test::desktopValue(text, "X-GNOME-Autostart-enabled"), "true");
    EXPECT_EQ(test::desktopExecArguments(test::desktopValue(text, "Exec")),
              (std::vector<std::string>{"/usr/bin/QVLBasic", "--folder", "/srv/clock"}));
    // The success message names the folder the clock will open.
    EXPECT_NE(on.message.find("/srv/clock"), std::string::npos);

    // On again (another folder) replaces the entry.
    ASSERT_EQ(switchAutostartOn({"QVLBWS", "/mnt/share"}).err, 0);
    EXPECT_EQ(test::desktopExecArguments(test::desktopValue(test::readBytes(entry), "Exec")),
              (std::vector<std::string>{"QVLBWS", "--folder", "/mnt/share"}));

    const AutostartResult off = switchAutostartOff();
    EXPECT_EQ(off.err, 0) << off.message;
    EXPECT_FALSE(fileExists(entry));
    EXPECT_FALSE(autostartIsOn());
    // Switching off with no entry present still reports success.
    EXPECT_EQ(switchAutostartOff().err, 0);  // nothing left to remove
}

TEST_F(Autostart, FoldersWithBlanksQuotesAndShellCharactersComeBackUnchanged) {
    // Each folder is chosen to break naive quoting: blanks, percent signs, double and single
    // quotes, $, backticks, ;&|, a backslash and a leading blank.
    for (const char* folder : {"/home/ann/Time Clock", "/srv/50% \"off\"/q", "/srv/$HOME/`date`",
                               "/srv/it's; a & b | c", "/srv/back\\slash", " /leading blank"}) {
        SCOPED_TRACE(folder);
        const std::string program = std::string(folder) + "/QVLBWS";
        ASSERT_EQ(switchAutostartOn({program, folder}).err, 0);
        const std::string text = test::readBytes(entry);
        EXPECT_EQ(test::desktopExecArguments(test::desktopValue(text, "Exec")),
                  (std::vector<std::string>{program, "--folder", folder}));
        // The Path value, once unescaped, is exactly the folder given.
        EXPECT_EQ(test::desktopUnescape(test::desktopValue(text, "Path")), folder);
        EXPECT_TRUE(autostartIsOn());
    }
}

TEST_F(Autostart, WhatCountsAsOn) {
    struct Case {
        const char* text;
        bool on;
        bool removedByOff;
    };
    // Each case gives the file text, whether autostartIsOn reports it as on, and whether switching
    // off deletes it or leaves it with EEXIST.
    const Case cases[] = {
        // Ours, switched off in the desktop's own settings.
        {"[Desktop Entry]\nType=Application\nExec=\"/usr/bin/QVLBasic\" --folder /srv\nHidden=true\n", false, true},
        {"[Desktop Entry]\nExec=QVLBWS --folder /srv\nX-GNOME-Autostart-enabled=false\n", false, true},
        // The menu entry copied here by a desktop tool starts the clock too.
        {"[Desktop Entry]\nName=Quorvel Basic\nExec=QVLBasic --remembered-folder\n", true, true},
        // Another program's file under this name is left alone.
        {"[Desktop Entry]\nName=Other\nExec=/usr/bin/QVLBasic-helper --x\n", false, false},
        {"[Desktop Entry]\nExec=sh -c QVLBasic\n", false, false},
        // Only the main group counts.
        {"[Desktop Entry]\nExec=firefox\n[Desktop Action x]\nExec=QVLBasic\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The folder is created again for each case because the entry is written into it directly.
        createFolder(t.file("config/autostart"));
        test::writeBytes(entry, c.text);
        EXPECT_EQ(autostartIsOn(), c.on);
        const AutostartResult off = switchAutostartOff();
        EXPECT_EQ(fileExists(entry), !c.removedByOff);
        EXPECT_EQ(off.err, c.removedByOff ? 0 : EEXIST);
        if (!c.removedByOff) {
            // A file that is left alone is named in the message, so the person can find it.
            EXPECT_NE(off.message.find(entry), std::string::npos);
        }
        (void)removeFile(entry);  // clean for the next case; may be gone already
    }
}

TEST_F(Autostart, AnUnwritableConfigFolderIsReported) {
    // The config folder is a file; then the autostart folder is one.
    test::writeBytes(t.file("config"), "not a folder");
    AutostartResult r = switchAutostartOn(entryFor("/srv/clock"));
    EXPECT_NE(r.err, 0);
    EXPECT_NE(r.message.find(entry), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Error Number : "), std::string::npos);
    // A failed switch-on leaves no entry behind.
    EXPECT_FALSE(autostartIsOn());
    EXPECT_EQ(switchAutostartOff().err, 0);  // there is no entry to remove

    (void)removeFile(t.file("config"));
    createFolder(t.file("config"));
    test::writeBytes(t.file("config/autostart"), "not a folder");
    r = switchAutostartOn(entryFor("/srv/clock"));
    // When the autostart folder is a file, the result is ENOTDIR and that file is left untouched.
    EXPECT_EQ(r.err, ENOTDIR);
    EXPECT_EQ(test::readBytes(t.file("config/autostart")), "not a folder");

    // A folder no launcher can name.
    (void)removeFile(t.file("config/autostart"));
    // A folder holding a control character cannot be written into the entry; the result is EINVAL
    // and no file is created.
    r = switchAutostartOn(entryFor("/srv/a\x01"));
    EXPECT_EQ(r.err, EINVAL);
    EXPECT_FALSE(fileExists(entry));
}

TEST(AutostartPlace, FollowsXdgConfigHomeElseTheHomeFolder) {
    struct Case {
        const char* config;
        const char* expected;
    };
    ScopedEnv home("HOME", "/home/ann");
    for (const Case c : {Case{"/cfg", "/cfg/autostart/quorvel-basic.desktop"},
                         Case{nullptr, "/home/ann/.config/autostart/quorvel-basic.desktop"},
                         Case{"", "/home/ann/.config/autostart/quorvel-basic.desktop"},
                         Case{"relative/cfg", "/home/ann/.config/autostart/quorvel-basic.desktop"}}) {
        // An unset, empty or relative XDG_CONFIG_HOME all fall back to HOME/.config.
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(autostartFilePath(), c.expected) << (c.config ? c.config : "(unset)");
    }
}

TEST(AutostartPlace, TheProgramBesideTheToolElseOnThePath) {
    TempFolder bin;
    test::writeBytes(bin.file("QVLBWS"), "#!/bin/sh\n");
    // The file is made executable so that it counts as a program found beside the tool.
    ASSERT_EQ(::chmod(bin.file("QVLBWS").c_str(), 0755), 0);
    // The workstation program found in the folder is returned with its full path. The host program
    // is missing there, and an empty folder gives the same result, so the bare name is returned,
    // to be found on PATH.
    EXPECT_EQ(autostartProgram(Role::Workstation, bin.path()), bin.file("QVLBWS"));
    EXPECT_EQ(autostartProgram(Role::Host, bin.path()), "QVLBasic");  // not there
    EXPECT_EQ(autostartProgram(Role::Host, ""), "QVLBasic");
}

}  // namespace

/*
 * Tests how a station keeps program versions in step between the host and workstations that share
 * one program folder. The fixture writes fake program files that carry a version, either in the
 * folder or under a separate bin folder that stands for a package install. It then calls
 * keepStationProgramsInStep with a role and checks three results: the host's version record, the
 * workstation copy QVLBWS, and the notices the scripted prompter collects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "clock/startup.h"
#include "clock/station_version.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Builds a fake program file in which the version text follows a marker and ends at a zero byte;
// programFileVersion reads it back from these bytes, as the tests below expect.
std::string programBytes(const std::string& version) {
    return std::string("\x7f" "ELF...QVL-VERSION:") + version + std::string("\0...", 4);
}

// A program folder, and a program installed outside it (as a package puts
// it in /usr/bin).
class Stations : public ::testing::Test {
protected:
    TempFolder t;
    TempFolder usr;
    // Both folders sit in t, so each role sees the other's files, such as the version the host
    // records.
    const ProgramFolder host = t.folder("FRONTDESK");
    const ProgramFolder ws = t.folder("BACKOFFICE");
    // Keeps every notice in shown across calls within one test and answers questions from answers,
    // so the counts below are running totals.
    ScriptedPrompter prompter;

    std::string installed(const std::string& version, const std::string& name = "QVLBasic") {
        createFolder(usr.file("bin"));
        const std::string path = usr.file("bin/" + name);
        test::writeBytes(path, programBytes(version));
        return path;
    }
    std::string inFolder(const std::string& name, const std::string& version) {
        test::writeBytes(t.file(name), programBytes(version));
        return t.file(name);
    }
};

// An installed host only records its version, as the text "6.2.0" and a newline, and it leaves the
// folder's copy alone even when that copy is older.
TEST_F(Stations, AnInstalledHostRecordsItsVersionAndMakesNoWorkstationCopy) {
    keepStationProgramsInStep(host, Role::Host, installed("6.2.0"), prompter);
    EXPECT_FALSE(fileExists(t.file("QVLBWS")));
    EXPECT_EQ(test::readBytes(t.file("QVLHostVersion.txt")), "6.2.0\n");
    EXPECT_TRUE(prompter.shown.empty());

    // A copy left from the days the folder held the program: no update question.
    inFolder("QVLBWS", "6.1.0");
    keepStationProgramsInStep(host, Role::Host, installed("6.3.0"), prompter);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.1.0");
    EXPECT_EQ(recordedHostVersion(host), "6.3.0");
}

// Run from the folder, the host copies itself to QVLBWS without asking when no copy exists. It
// asks before replacing an older copy, and answering yes adds a success notice.
TEST_F(Stations, AHostRunFromTheFolderStillKeepsTheWorkstationCopy) {
    const std::string program = inFolder("QVLBasic", "6.2.0");
    keepStationProgramsInStep(host, Role::Host, program, prompter);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.2.0");

    inFolder("QVLBWS", "6.1.0");
    prompter.answers = {true};
    keepStationProgramsInStep(host, Role::Host, program, prompter);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].title, "Update Program");
    EXPECT_EQ(prompter.shown[1].title, "Update Successful");
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.2.0");
}

// The message names the side to update. Here the workstation runs 6.2.0 against the host's 6.1.0,
// so the host is told; later the host's 6.10.0 is newer, so this computer is told.
TEST_F(Stations, AnInstalledWorkstationWarnsOnceWhenTheHostRunsAnotherVersion) {
    ASSERT_EQ(recordHostVersion(host, "6.1.0"), 0);
    keepStationProgramsInStep(ws, Role::Workstation, installed("6.2.0", "QVLBWS"), prompter);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Program Versions Differ");
    const std::string& text = prompter.shown[0].text;
    EXPECT_NE(text.find("This workstation runs Quorvel Basic version 6.2.0,\nthe host/server runs version 6.1.0."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Update the quorvel-basic package on the host/server to version 6.2.0"), std::string::npos);
    EXPECT_FALSE(fileExists(t.file("QVLBWS")));

    ASSERT_EQ(recordHostVersion(host, "6.10.0"), 0);  // newer: compared by number, not by text
    keepStationProgramsInStep(ws, Role::Workstation, installed("6.2.0", "QVLBWS"), prompter);
    // The count is 2 because shown still holds the first warning.
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_NE(prompter.shown[1].text.find("Update the quorvel-basic package on this computer to version 6.10.0."),
              std::string::npos);
}

// All three runs must stay silent: with no host record yet, with equal versions, and with a
// workstation started from the folder's own copy even though the host records 6.3.0.
TEST_F(Stations, NoWarningForTheSameVersionNoRecordOrAWorkstationRunFromTheFolder) {
    keepStationProgramsInStep(ws, Role::Workstation, installed("6.2.0", "QVLBWS"), prompter);  // nothing recorded
    ASSERT_EQ(recordHostVersion(host, "6.2.0"), 0);
    keepStationProgramsInStep(ws, Role::Workstation, installed("6.2.0", "QVLBWS"), prompter);
    // The folder's own workstation copy is the host's to keep current.
    ASSERT_EQ(recordHostVersion(host, "6.3.0"), 0);
    keepStationProgramsInStep(ws, Role::Workstation, inFolder("QVLBWS", "6.2.0"), prompter);
    EXPECT_TRUE(prompter.shown.empty());
}

// runsFromOwnInstall is true only for a program outside the folder once links are resolved.
// Reaching the folder through a link, or the folder's program through a link placed elsewhere,
// still counts as the folder.
TEST_F(Stations, TheFolderIsComparedWithLinksResolved) {
    const std::string program = inFolder("QVLBasic", "6.2.0");
    ASSERT_EQ(::symlink(t.path().c_str(), usr.file("share").c_str()), 0);
    const ProgramFolder throughLink(usr.file("share"), "FRONTDESK");
    EXPECT_FALSE(runsFromOwnInstall(program, throughLink));
    EXPECT_FALSE(runsFromOwnInstall(usr.file("share/QVLBasic"), host));
    // A link to the program from elsewhere still runs the folder's copy.
    ASSERT_EQ(::symlink(program.c_str(), usr.file("QVLBasic").c_str()), 0);
    EXPECT_FALSE(runsFromOwnInstall(usr.file("QVLBasic"), host));
    EXPECT_TRUE(runsFromOwnInstall(installed("6.2.0"), host));
}

// compareVersions gives -1, 0 or 1 and counts missing trailing numbers as zero, so "6.2" equals
// "6.2.0". A suffix, an empty text or an empty part gives no answer.
TEST(StationVersions, ComparedNumberByNumber) {
    const std::vector<std::tuple<std::string, std::string, std::optional<int>>> cases = {
        {"6.2.0", "6.2.0", 0},  {"6.2", "6.2.0", 0},       {"6.9.0", "6.10.0", -1},
        {"7.0.0", "6.12.3", 1}, {"6.2.0-rc1", "6.2.0", std::nullopt}, {"", "6.2.0", std::nullopt},
        {"6..2", "6.2", std::nullopt},
    };
    for (const auto& [a, b, order] : cases) EXPECT_EQ(compareVersions(a, b), order) << a << " / " << b;
}

// The whole start of both stations: the host records, the workstation warns and starts.
TEST_F(Stations, StartUpWarnsAndGoesOn) {
    MemorySettingsStore store;
    StartupHooks hooks;
    // The security window is accepted without showing, and a host security record is written
    // first, so neither stops the runs below.
    hooks.showSecurityWindow = [](SecurityRecord&) { return true; };
    ASSERT_EQ(writeHostSecurity(host, SecurityRecord{}), 0);
    EmployeeStore hostEmployees(host, prompter);
    const StartupResult h = runStartup(host, Role::Host, store, hostEmployees, prompter, hooks, '1', installed("6.1.0"));
    ASSERT_TRUE(h.proceed);
    EXPECT_EQ(recordedHostVersion(host), "6.1.0");
    // Counts only notices with this title, so other notices startup shows do not change the
    // result; the workstation's run must add exactly one.
    const auto warnings = [&] {
        return std::count_if(prompter.shown.begin(), prompter.shown.end(),
                             [](const Notice& n) { return n.title == "Program Versions Differ"; });
    };
    EXPECT_EQ(warnings(), 0);

    EmployeeStore wsEmployees(ws, prompter);
    const StartupResult w =
        runStartup(ws, Role::Workstation, store, wsEmployees, prompter, hooks, '1', installed("6.2.0", "QVLBWS"));
    EXPECT_TRUE(w.proceed);
    EXPECT_EQ(warnings(), 1);
}

}  // namespace

// Temporary files of stopped saves: which names are ours, which are stale,
// and that only those are removed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "store/crash_point.h"
#include "store/exclusive_file.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/stale_temp.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Sixteen lowercase hex digits stand as the random part of a temporary name. The cases below
// reject the upper-case form and shorter runs.
const std::string kHex = "0123456789abcdef";

// Builds a name in the current form: a leading dot, then the file name, host tag, writer pid,
// random part and ".tmp", joined by dots.
std::string ourName(const std::string& file, const std::string& host, int pid) {
    return "." + file + "." + host + "." + std::to_string(pid) + "." + kHex + ".tmp";
}

// A process id that no longer exists: a child that has ended and been reaped.
int deadPid() {
    // The child exits at once and the parent reaps it, so the returned pid belongs to no running
    // process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Writes a small file. For a non-zero age, it sets both access and modification times that many
// seconds into the past so the age rule can be tested. An age of 0 keeps the current time.
void makeFile(const std::string& path, int ageSeconds) {
    test::writeBytes(path, "partial");
    if (ageSeconds == 0) return;
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - ageSeconds;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(StaleTemporaries, OnlyNamesOfOurOwnSavesAreRecognised) {
    struct Case {
        std::string name;
        bool ours;
        std::string host;
        int pid;
    };
    // Names that carry a host and pid give both back. The two earlier forms, with only the random
    // part or with a "pid-n" ending, are still recognised but report no writer: an empty host and
    // pid 0.
    const Case cases[] = {
        {".QVLEmployeeV6.dat.pc-1.4242." + kHex + ".tmp", true, "pc-1", 4242},
        {".1-1-27 - 1-7-27.Crd.pc.7." + kHex + ".tmp", true, "pc", 7},
        {".AC.dat." + kHex + ".tmp", true, "", 0},   // earlier name: no writer
        {".AC.dat.4242-3.tmp", true, "", 0},        // earlier name without entropy
        {".notes.tmp", false, "", 0},
        {"AC.dat." + kHex + ".tmp", false, "", 0},  // not hidden
        {".AC.dat.0123456789ABCDEF.tmp", false, "", 0},
        {".AC.dat.0123.tmp", false, "", 0},
        {"." + kHex + ".tmp", false, "", 0},  // no file name
        {".AC.dat." + kHex + ".tmpx", false, "", 0},
    };
    // ASSERT ends the test at the first name recognised wrongly, so the host and pid checks never
    // run on a parse that should have failed.
    for (const Case& c : cases) {
        const auto parts = parseTemporaryName(c.name);
        ASSERT_EQ(parts.has_value(), c.ours) << c.name;
        if (!parts) continue;
        EXPECT_EQ(parts->host, c.host) << c.name;
        EXPECT_EQ(parts->pid, c.pid) << c.name;
    }
}

TEST(StaleTemporaries, OldOrOrphanedFilesGoLiveWritersAndOtherFilesStay) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    folder.ensureComputerFolder();
    createFolder(t.file("QVLCards/AnnBSmith7"));
    const std::string here = thisHostTag();
    const int gone = deadPid();
    const std::string computerRel = std::string(names::ComputerRoot) + "/";

    // Expected to go: an old file even though its writer is this live process, orphans whose
    // writer on this host is gone (in a card folder and in both computer-folder places), and an
    // old earlier-form name. Expected to stay: a fresh file of this process, a file tagged with
    // another host, a fresh earlier-form name, and names that are not ours.
    const std::string oldLive = ourName("QVLEmployeeV6.dat", here, ::getpid());
    const std::string orphan = ourName("1-1-27 - 1-7-27.Crd", here, gone);
    const std::string orphanHere = ourName(folder.computer() + "Inf.txt", here, gone);
    const std::string oldEarlier = ".AC.dat." + kHex + ".tmp";
    const std::string live = ourName("ERecs.dat", here, ::getpid());
    const std::string otherComputer = ourName("NotifyList.txt", "elsewhere", gone);
    const std::string freshEarlier = ".ERecs.dat.4242-0.tmp";
    makeFile(t.file(oldLive), 2 * 3600);
    makeFile(t.file("QVLCards/AnnBSmith7/" + orphan), 0);
    makeFile(t.file(computerRel + orphanHere), 0);
    makeFile(folder.computerFolder() + "/" + orphanHere, 0);
    makeFile(t.file("QVLCards/AnnBSmith7/" + oldEarlier), 2 * 3600);
    makeFile(t.file(live), 0);
    makeFile(t.file(otherComputer), 0);  // its pid means nothing here
    makeFile(t.file(freshEarlier), 0);
    makeFile(t.file(".notes.tmp"), 2 * 3600);  // not ours
    makeFile(t.file("QVLCards/AnnBSmith7/keep.Crd"), 2 * 3600);

    // Expected paths are relative to the program folder root, so the root prefix is cut from the
    // computer folder. The list is sorted because the scan is expected to return its names in
    // sorted order.
    std::vector<std::string> expected = {"QVLCards/AnnBSmith7/" + oldEarlier, "QVLCards/AnnBSmith7/" + orphan,
                                         computerRel + orphanHere,
                                         folder.computerFolder().substr(folder.root().size()) + "/" + orphanHere, oldLive};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(findStaleTemporaries(folder), expected);
    // removeStaleTemporaries returns how many files it deleted, five here, and a fresh scan
    // afterwards finds none.
    EXPECT_EQ(removeStaleTemporaries(folder), 5);
    EXPECT_TRUE(findStaleTemporaries(folder).empty());
    for (const std::string& rel : expected) EXPECT_FALSE(fileExists(t.file(rel))) << rel;
    for (const std::string& rel : {live, otherComputer, freshEarlier, std::string(".notes.tmp"),
                                   std::string("QVLCards/AnnBSmith7/keep.Crd")})
        EXPECT_TRUE(fileExists(t.file(rel))) << rel;
}

// A start stopped during the lock probe leaves its probe file in the
// program folder; the same rule as for temporaries removes it.
// A shared table created once (the automatic clock-out table) by a station
// stopped before its staged file took the name: the start-up clean-up
// knows the file at once as one no process is writing.
TEST(StaleTemporaries, AStoppedFirstCreationOfASharedFileLeavesOneThatGoes) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    // crash_point::arm makes the process exit with kExitCode at the named point, after the staged
    // file is written and before it takes its final name. EXPECT_EXIT runs this in a child
    // process, so the test itself carries on.
    EXPECT_EXIT((crash_point::arm("create-exclusive.staged"), (void)createFileExclusive(t.file("AC.dat"), "x")),
                ::testing::ExitedWithCode(crash_point::kExitCode), "");
    EXPECT_FALSE(fileExists(t.file("AC.dat")));
    const std::vector<std::string> left = findStaleTemporaries(folder);
    // The child that wrote the staged file has exited, so its pid is gone and the leftover counts
    // as orphaned without waiting for it to age.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].starts_with(".AC.dat.")) << left[0];
    EXPECT_EQ(removeStaleTemporaries(folder), 1);
}

TEST(StaleTemporaries, LockProbeFilesOfStoppedStartsGoLiveOnesStay) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    const std::string here = thisHostTag();
    const int gone = deadPid();
    // Probe names follow the temporary rules: ".lockprobe." then host tag and pid. The earlier
    // form without a host goes only once it is old, and another host's probe always stays.
    const std::string orphan = ".lockprobe." + here + "." + std::to_string(gone);
    const std::string live = lockProbeName();
    const std::string otherComputer = ".lockprobe.elsewhere." + std::to_string(gone);
    const std::string oldEarlier = ".lockprobe." + std::to_string(gone);  // no computer in the name
    const std::string freshEarlier = ".lockprobe.4242";
    makeFile(t.file(orphan), 0);
    makeFile(t.file(live), 0);
    makeFile(t.file(otherComputer), 0);
    makeFile(t.file(oldEarlier), 2 * 3600);
    makeFile(t.file(freshEarlier), 0);
    makeFile(t.file(".lockprobe.notes"), 2 * 3600);  // not a probe name

    // lockProbeName() gives this process's own probe name, which parses back to this host and this
    // pid.
    EXPECT_EQ(parseLockProbeName(live)->pid, ::getpid());
    EXPECT_EQ(parseLockProbeName(live)->host, here);
    std::vector<std::string> expected = {oldEarlier, orphan};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(findStaleTemporaries(folder), expected);
    EXPECT_EQ(removeStaleTemporaries(folder), 2);
    for (const std::string& rel : expected) EXPECT_FALSE(fileExists(t.file(rel))) << rel;
    for (const std::string& rel : {live, otherComputer, freshEarlier, std::string(".lockprobe.notes")})
        EXPECT_TRUE(fileExists(t.file(rel))) << rel;
}

TEST(StaleTemporaries, NamesArePrintedWithControlCharactersEscaped) {
    // Control bytes and the backslash become "\x" plus two lowercase hex digits, while "[", spaces
    // and other printable characters stay. A name holding an escape sequence therefore prints as
    // plain text.
    EXPECT_EQ(escapedName("QVLCards/a\nb\x1b[2J\\.tmp"), "QVLCards/a\\x0ab\\x1b[2J\\x5c.tmp");
    EXPECT_EQ(escapedName("1-1-27 - 1-7-27.Crd"), "1-1-27 - 1-7-27.Crd");
}

}  // namespace

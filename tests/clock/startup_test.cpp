/*
 * Google Test checks of what happens when a station starts: one running program per computer name,
 * the security file a host and a workstation each end up with, the removal of temporary files left
 * by saves whose process has ended, an employee's status taken back from the card, and the host
 * copying the workstation program when it is missing or older. The tests work on temporary folders
 * through ProgramFolder, with scripted prompters standing in for the questions and messages.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "clock/instance_lock.h"
#include "clock/security_choice.h"
#include "clock/startup.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/record_layout.h"
#include "store/stale_temp.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

TEST(StationStart, OneProgramPerComputerButAnyNumberOfComputers) {
    TempFolder t;
    // Each Station gets a computer name and the hold-instance command on the shared folder, and
    // its first line says whether it holds the instance.
    Station first("FRONTDESK", "hold-instance|" + t.path());
    ASSERT_EQ(first.readLine(), "RUNNING");
    Station second("FRONTDESK", "hold-instance|" + t.path());
    EXPECT_EQ(second.readLine(), "ALREADY");
    // The refused second start still exits with status 0.
    EXPECT_EQ(second.wait(), 0);
    Station other("BACKOFFICE", "hold-instance|" + t.path());
    EXPECT_EQ(other.readLine(), "RUNNING");
    // Once the first FRONTDESK is killed and reaped its name is free, so a new start runs.
    first.kill();
    first.wait();
    Station again("FRONTDESK", "hold-instance|" + t.path());
    EXPECT_EQ(again.readLine(), "RUNNING");
}

TEST(StationStart, SecurityFilesOfHostAndWorkstation) {
    TempFolder t;
    const ProgramFolder host = t.folder("FRONTDESK");
    const ProgramFolder ws = t.folder("BACKOFFICE");
    // Before any security file exists a host reports a first run and a workstation cannot start,
    // and no workstation copy is written.
    EXPECT_TRUE(chooseSecurity(host, Role::Host).firstRun);
    EXPECT_TRUE(chooseSecurity(ws, Role::Workstation).cannotStartHere);
    EXPECT_FALSE(fileExists(workstationSecurityPath(ws)));

    SecurityRecord r;
    r.AllowManagement = -1;
    r.RequireMgmtPassword = -1;
    r.PasswordAtStart = -1;
    r.PasswordAtClose = -1;
    r.ServerName = "FRONTDESK";
    r.MasterPassword = "stored-hash";
    ASSERT_EQ(writeHostSecurity(host, r), 0);
    const SecurityChoice h = chooseSecurity(host, Role::Host);
    ASSERT_TRUE(h.record);
    EXPECT_FALSE(h.firstRun);
    EXPECT_EQ(h.record->AllowManagement, -1);

    const SecurityChoice w = chooseSecurity(ws, Role::Workstation);
    ASSERT_TRUE(w.record);
    // The workstation copy lives at 8LVQ/BACKOFFICE.bmp with management and the start password
    // cleared, SyncTime set to -1, a backslash added to the server name and the master password
    // kept.
    EXPECT_EQ(w.path, t.file("8LVQ/BACKOFFICE.bmp"));
    EXPECT_EQ(w.record->AllowManagement, 0);
    EXPECT_EQ(w.record->PasswordAtStart, 0);
    EXPECT_EQ(w.record->SyncTime, -1);
    EXPECT_EQ(w.record->ServerName, "FRONTDESK\\");
    EXPECT_EQ(w.record->MasterPassword, "stored-hash");
    // The copy is the workstation's own from now on.
    const auto copy = readSecurityFile(t.file("8LVQ/BACKOFFICE.bmp"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->AllowManagement, 0);
}


// A save of this computer whose process is gone left its temporary file in
// the program folder, this computer's folder and a card folder: the next
// start removes them, and leaves a save still being written and files that
// are not ours.
TEST(StationStart, StartingRemovesTheTemporaryFilesOfStoppedSaves) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    ASSERT_EQ(writeHostSecurity(f, SecurityRecord{}), 0);
    f.ensureComputerFolder();
    const std::string cards = t.file("QVLCards/AdamsAnn1");
    createFolder(cards);
    // A child that exits at once and is reaped leaves a pid that names no running process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // Temporary names are a dot, the file name, the host tag, the pid, sixteen hex digits and
    // .tmp.
    auto temporary = [](const std::string& file, int pid) {
        return "." + file + "." + thisHostTag() + "." + std::to_string(pid) + ".0123456789abcdef.tmp";
    };
    const std::vector<std::string> stale = {
        t.file(temporary("QVLEmployeeV6.dat", gone)),
        f.computerFolder() + "/" + temporary("Inf.txt", gone),
        cards + "/" + temporary("Mar 04 2026 - Mar 10 2026.Crd", gone),
    };
    // Kept are a temporary of this live process and two names without a host tag or pid.
    const std::vector<std::string> kept = {
        cards + "/" + temporary("Mar 11 2026 - Mar 17 2026.Crd", ::getpid()),  // still being written
        cards + "/.notes.tmp",
        t.file(".QVLEmployeeV6.dat.tmp"),
    };
    for (const auto& path : stale) test::writeBytes(path, "half a save");
    for (const auto& path : kept) test::writeBytes(path, "someone else's");
    // Exactly the three stale files are found before startup runs.
    ASSERT_EQ(findStaleTemporaries(f).size(), stale.size());

    MemorySettingsStore store;
    ScriptedPrompter p;
    EmployeeStore employees(f, p);
    StartupHooks hooks;
    ASSERT_TRUE(runStartup(f, Role::Host, store, employees, p, hooks, '1', "").proceed);
    for (const auto& path : stale) EXPECT_FALSE(fileExists(path)) << path;
    for (const auto& path : kept) EXPECT_EQ(test::readBytes(path), "someone else's") << path;
}

// A station stopped after writing a punch's card left the status behind:
// the next start of any station sets it from the card.
TEST(StationStart, StartingSetsAStatusLeftBehindItsCardFromTheCard) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    ASSERT_EQ(writeHostSecurity(f, SecurityRecord{}), 0);
    MemorySettingsStore store;
    ScriptedPrompter p;
    EmployeeStore employees(f, p);
    employees.slots[1] = test::person("Adams", "Ann", "1");
    ASSERT_EQ(employees.SaveEmployeeFile(), 0);
    const DateFormats dates = DateFormats::forCode('1');
    const std::string cards = f.path(cardFolderName(employees.slots[1]));
    createFolder(cards);
    Card card = test::sampleCard(1);  // 4 to 10 March 2026
    // Entry 4 holds an 08:15 am punch dated 5 March.
    card.header().Entries[4] = "08:15 am";
    card.header().EntryDates[4] = "Mar 05 2026";
    ASSERT_EQ(writeCard(cards + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, dates), card), 0);

    // The startup clock reads 09:00 on the same day, after the punch.
    FixedClock clock(DateTime::make(Date{2026, 3, 5}, 9, 0));
    StartupHooks hooks;
    hooks.clock = &clock;
    ASSERT_TRUE(runStartup(f, Role::Host, store, employees, p, hooks, '1', "").proceed);
    // Startup sets IN with the card's punch time.
    EXPECT_EQ(employees.slots[1].StatusCode, "IN");
    EXPECT_EQ(employees.slots[1].StatusTime, "08:15 am");
}

TEST(WorkstationProgram, TheHostKeepsTheWorkstationCopyCurrent) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    const std::string program = t.file("running-program");
    // The running program is a short byte string whose QVL-VERSION marker gives 6.2.0.
    test::writeBytes(program, std::string("\x7f" "ELF...QVL-VERSION:6.2.0\0...", 28));
    ScriptedPrompter p;
    keepWorkstationProgramCurrent(f, program, p);  // missing: copied without a question
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.2.0");

    keepWorkstationProgramCurrent(f, program, p);  // same version: nothing
    EXPECT_TRUE(p.shown.empty());

    test::writeBytes(t.file("QVLBWS"), std::string("old QVL-VERSION:6.1.0\0", 22));
    // The first scripted answer declines the update question.
    p.answers = {false, true};
    keepWorkstationProgramCurrent(f, program, p);
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0].title, "Update Program");
    EXPECT_EQ(p.shown[1].title, "Update Aborted by User");
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.1.0");  // refusing keeps the old program

    // The next call finds 6.1.0 still older, installs 6.2.0 and reports success.
    keepWorkstationProgramCurrent(f, program, p);
    EXPECT_EQ(p.shown.back().title, "Update Successful");
    EXPECT_EQ(p.shown.back().text, "Program update was successfully installed.");
    EXPECT_EQ(programFileVersion(t.file("QVLBWS")), "6.2.0");
}

}  // namespace

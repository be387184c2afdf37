#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/crash_point.h"
#include "store/employee.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/record_layout.h"
#include "store/text.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::person;
using qvl::test::TempFolder;

namespace {

class EmployeeFile : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder();
    ScriptedPrompter prompter;
    EmployeeStore store{folder, prompter};

    void add(int slot, EmployeeRecord r) { store.slots[static_cast<size_t>(slot)] = std::move(r); }
    std::string employeeBytes() { return test::readBytes(t.file(names::EmployeeFile)); }
    std::string slotBytes(int slot) {
        return employeeBytes().substr(static_cast<size_t>(slot - 1) * kEmployeeRecordLength, kEmployeeRecordLength);
    }
};

TEST_F(EmployeeFile, TheFileIs200RecordsWithEveryFieldInPlace) {
    add(1, person("Smith", "Ann", "7", "1234"));
    add(2, person("Jones", "Bob", "8"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    ASSERT_EQ(employeeBytes().size(), 200u * 692u);
    const std::string b = slotBytes(1);
    EXPECT_EQ(getI16(b, 0), -1);
    EXPECT_EQ(b.substr(2, 24), padRight(shiftText("Smith", 3), 24));
    EXPECT_EQ(b.substr(63, 10), padRight(shiftText("7", 3), 10));
    // PIN: the k-th of n characters is raised by 4 + n - k.
    EXPECT_EQ(b.substr(73, 4), (std::string{'1' + 7, '2' + 6, '3' + 5, '4' + 4}));
    EXPECT_EQ(getI32(b, 91), 1031585);
    EXPECT_EQ(getI16(b, 215), -800);
    EXPECT_EQ(getI16(b, 217), -1730);
    EXPECT_EQ(b.substr(423, 16), padRight("Sales", 16));  // stored plain
    EXPECT_EQ(getI32(b, 569), 500);
    EXPECT_FLOAT_EQ(getF32(b, 647), 6.01f);
    EXPECT_EQ(b[679], '9');
    EXPECT_EQ(b.substr(191, 24), std::string(24, ' '));
    // The slot index: 201 flags, slots 1 and 2 in use.
    const std::string idx = test::readBytes(t.file(names::EmployeeIndex));
    ASSERT_EQ(idx.size(), 402u);
    EXPECT_EQ(getI16(idx, 2), 1);
    EXPECT_EQ(getI16(idx, 4), 1);
    EXPECT_EQ(getI16(idx, 6), 0);
    // The table in memory stays plain.
    EXPECT_EQ(store.slots[1].LastName, "Smith");
}

TEST_F(EmployeeFile, LoadingAndSavingGivesBackTheSameBytes) {
    add(1, person("Smith", "Ann", "7"));
    add(3, person("M\xFCller", "J\xE9r\xF4me", "9"));
    store.slots[3].StatusText = "IN";
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    const std::string before = employeeBytes();

    EmployeeStore other(folder, prompter);
    other.LoadEmployeeList(LoadMode::FullRebuildIndex);
    EXPECT_EQ(other.slots[3].LastName, "M\xFCller");
    EXPECT_EQ(other.slots[3].PIN, "1234");
    EXPECT_EQ(other.slots[1].DateStarted, 1031585);
    ASSERT_EQ(other.SaveEmployeeFile(), 0);
    EXPECT_EQ(employeeBytes(), before);
}

TEST_F(EmployeeFile, CodingRoundTripsAndDropsOuterBlanks) {
    for (const char* pin : {"1234", "98765432109876", "a-B.c", ""})
        EXPECT_EQ(codePin(codePin(pin, true), false), pin) << pin;
    EXPECT_EQ(codePin("   ", true), "");
    EXPECT_EQ(shiftText(shiftText("  Ann", 3), -3), "Ann");
    EXPECT_EQ(shiftText(shiftText("\xFE\xFF\x80", 3), -3), "\xFE\xFF\x80");
    EmployeeRecord r = person("Smith", "Ann", "7");
    const EmployeeRecord plain = r;
    codeEmployeeRecord(r, true);
    EXPECT_NE(r.LastName, plain.LastName);
    EXPECT_EQ(r.Department, plain.Department);
    codeEmployeeRecord(r, false);
    EXPECT_EQ(r.toBytes(), plain.toBytes());
}

// The employee file says which slots are in use; the index only mirrors
// it. An employee whose flag an interrupted save left at 0 is still loaded,
// and a station's own load writes just the flags that differ, in place.
TEST_F(EmployeeFile, EveryLoadReadsAllSlotsAndMendsOnlyTheFlagsThatDiffer) {
    add(1, person("Smith", "Ann", "7"));
    add(2, person("Jones", "Bob", "8"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    const std::string indexPath = t.file(names::EmployeeIndex);
    // An index that names slot 2 and a free slot 5, not slot 1.
    std::string idx(402, '\0');
    putI16(idx, 4, 1);
    putI16(idx, 10, 1);
    test::writeBytes(indexPath, idx);
    struct stat before{};
    ASSERT_EQ(::stat(indexPath.c_str(), &before), 0);

    // A command's full load reads every slot and writes nothing.
    EmployeeStore reader(folder, prompter);
    reader.LoadEmployeeList(LoadMode::Full);
    EXPECT_TRUE(reader.slots[1].inUse());
    EXPECT_EQ(test::readBytes(indexPath), idx);

    EmployeeStore a(folder, prompter);
    a.LoadEmployeeList(LoadMode::Indexed);
    EXPECT_TRUE(a.slots[1].inUse());
    EXPECT_TRUE(a.slots[2].inUse());
    EXPECT_EQ(a.lists.employees.size(), 2u);
    const std::string mended = test::readBytes(indexPath);
    EXPECT_EQ(getI16(mended, 2), 1);
    EXPECT_EQ(getI16(mended, 4), 1);
    EXPECT_EQ(getI16(mended, 10), 0);
    struct stat after{};
    ASSERT_EQ(::stat(indexPath.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // written in place, flag by flag

    // An index of zeros is mended the same way; a missing one is written.
    test::writeBytes(indexPath, std::string(402, '\0'));
    EmployeeStore b(folder, prompter);
    b.LoadEmployeeList(LoadMode::FullRebuildIndex);
    EXPECT_EQ(getI16(test::readBytes(indexPath), 2), 1);
    ASSERT_EQ(::unlink(indexPath.c_str()), 0);
    b.LoadEmployeeList(LoadMode::Indexed);
    EXPECT_EQ(test::readBytes(indexPath), mended);
    EXPECT_FALSE(b.changedOnDisk());
    ASSERT_EQ(store.SaveEmployeeRecord(1), 0);
    EXPECT_TRUE(b.changedOnDisk());
}

// Another station's save that leaves the file's modification time as it
// was (two saves within one tick of a coarse clock, or a copy that keeps
// times) is still noticed: the change time moves whatever the writer does.
TEST_F(EmployeeFile, ASaveThatKeepsTheModificationTimeIsStillNoticed) {
    add(1, person("Smith", "Ann", "7"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    EmployeeStore b(folder, prompter);
    b.LoadEmployeeList(LoadMode::Indexed);
    ASSERT_FALSE(b.changedOnDisk());
    struct stat before;
    ASSERT_EQ(::stat(t.file(names::EmployeeFile).c_str(), &before), 0);
    store.slots[1].StatusCode = "IN";
    ASSERT_EQ(store.SaveEmployeeRecord(1), 0);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, t.file(names::EmployeeFile).c_str(), times, 0), 0);
    EXPECT_TRUE(b.changedOnDisk());
}

// A new employee's flag is written before the record: a save stopped
// between the two leaves a flag on a free slot, never a hidden employee.
TEST_F(EmployeeFile, ASaveStoppedBetweenFlagAndRecordHidesNobody) {
    add(1, person("Smith", "Ann", "7"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    EXPECT_EXIT((crash_point::arm("employee-slot.flag-written"), store.slots[3] = person("Lee", "Di", "3"),
                 (void)store.SaveEmployeeSlot(3)),
                ::testing::ExitedWithCode(crash_point::kExitCode), "");
    EXPECT_EQ(getI16(test::readBytes(t.file(names::EmployeeIndex)), 6), 1);
    EmployeeStore a(folder, prompter);
    a.LoadEmployeeList(LoadMode::Indexed);
    EXPECT_FALSE(a.slots[3].inUse());
    EXPECT_EQ(getI16(test::readBytes(t.file(names::EmployeeIndex)), 6), 0);  // mended by the load
}

TEST_F(EmployeeFile, LoadsWaitWhileACardIsBeingOpened) {
    add(1, person("Smith", "Ann", "7"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    EmployeeStore a(folder, prompter);
    a.openingCard = true;
    a.LoadEmployeeList(LoadMode::Full);
    EXPECT_FALSE(a.slots[1].inUse());
}

TEST_F(EmployeeFile, FilesOfTheWrongLengthLoadWhatIsWhole) {
    add(1, person("Smith", "Ann", "7"));
    add(2, person("Jones", "Bob", "8"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    const std::string full = employeeBytes();
    // One and a half records: the half is not read.
    test::writeBytes(t.file(names::EmployeeFile), full.substr(0, 692 + 300));
    EmployeeStore a(folder, prompter);
    a.LoadEmployeeList(LoadMode::Full);
    EXPECT_TRUE(a.slots[1].inUse());
    EXPECT_FALSE(a.slots[2].inUse());
    // Too long, with garbage after the 200 records: the records load.
    test::writeBytes(t.file(names::EmployeeFile), full + std::string(5000, '\x7f'));
    EmployeeStore b(folder, prompter);
    b.LoadEmployeeList(LoadMode::Full);
    EXPECT_TRUE(b.slots[2].inUse());
    // No file at all: an empty table, nothing shown.
    EXPECT_EQ(removeFile(t.file(names::EmployeeFile)), 0);
    EmployeeStore c(folder, prompter);
    c.LoadEmployeeList(LoadMode::FullRebuildIndex);
    EXPECT_TRUE(c.lists.employees.empty());
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(EmployeeFile, AStationThatMayNotWriteTheFileIsToldSo) {
    add(1, person("Smith", "Ann", "7"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    ::chmod(t.path().c_str(), 0777);
    ::chmod(t.file(names::EmployeeFile).c_str(), 0444);
    // Run the load as a user without write permission (root would pass).
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
        ScriptedPrompter p;
        EmployeeStore s(folder, p);
        s.LoadEmployeeList(LoadMode::Full);
        const bool ok = p.shown.size() == 1 && p.shown[0].title == " Write Permission Denied" &&
                        p.shown[0].text.find("Please contact management.") != std::string::npos &&
                        s.lists.employees.empty();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(EmployeeFile, ListsLeaveOutHiddenEmployeesAndNameEachDepartmentOnce) {
    add(1, person("Smith", "Ann", "7"));
    add(2, person("Jones", "Bob", "8"));
    store.slots[2].Hidden = "N";
    add(4, EmployeeRecord{});
    store.slots[4].InUse = -1;  // in use with a blank name
    add(5, person("Brown", "Cy", "9"));
    store.slots[5].Department = "Shop";
    store.ListCurrentEmployees();
    // The clock's order: alphabetical by list text, whatever the slots.
    ASSERT_EQ(store.lists.employees.size(), 3u);
    EXPECT_EQ(store.lists.employees[0].text, " ,     ");
    EXPECT_EQ(store.lists.employees[0].slot, 4);
    EXPECT_EQ(store.lists.employees[1].text, "Brown , Cy Q   9");
    EXPECT_EQ(store.lists.employees[2].text, "Smith , Ann Q   7");
    EXPECT_EQ(store.lists.departments, (std::vector<std::string>{"Sales", "Shop"}));
    EXPECT_EQ(editorListText(store.slots[1]), "Smith , Ann Q - 7");
    EXPECT_EQ(pastListText(store.slots[1]), "Smith , Ann Q    7");
    EXPECT_EQ(cardFolderName(store.slots[1]), "QVLCards/AnnQSmith7");
    store.slots[1].LastName = "../x";
    EXPECT_EQ(cardFolderName(store.slots[1]), "QVLCards/AnnQ.._x7");
    // A record without names still has a card folder of its own.
    EXPECT_EQ(cardFolderName(store.slots[4]), "QVLCards/_");
}

TEST_F(EmployeeFile, PastEmployeesFillFreedRecordsBeforeAppending) {
    for (int n = 1; n <= 4; ++n) add(n, person(("Worker" + std::to_string(n)).c_str(), "A", std::to_string(n).c_str()));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    EXPECT_EQ(store.MoveToPastEmployees(1), 1);  // empty file: record 1
    EXPECT_EQ(store.MoveToPastEmployees(2), 2);  // all in use: appended
    EXPECT_FALSE(store.slots[1].inUse());
    EXPECT_EQ(store.slots[1].PIN, "");
    // The freed slot keeps its texts coded in the file.
    EXPECT_EQ(slotBytes(1).substr(2, 24), padRight(shiftText("Worker1", 3), 24));
    EXPECT_EQ(getI16(test::readBytes(t.file(names::EmployeeIndex)), 2), 0);

    // A free record in any letter case is reused.
    std::string past = test::readBytes(t.file(names::PastEmployeeFile));
    putText(past, 2, 24, "endOFfile");
    test::writeBytes(t.file(names::PastEmployeeFile), past);
    EXPECT_EQ(store.MoveToPastEmployees(3), 1);
    const auto list = store.ListPastEmployees();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].text, "Worker3 , A Q    3");
    EXPECT_EQ(list[1].record, 2);
    // Past records are plain.
    EXPECT_EQ(test::readBytes(t.file(names::PastEmployeeFile)).substr(2, 7), "Worker3");
}

TEST_F(EmployeeFile, RestoringTakesTheLowestFreeSlotUpToTwenty) {
    for (int n = 1; n <= 5; ++n) add(n, person(("W" + std::to_string(n)).c_str(), "A", std::to_string(n).c_str()));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    ASSERT_EQ(store.MoveToPastEmployees(3), 1);
    EXPECT_EQ(store.lowestFreeSlot(), 3);  // a new employee would take slot 3
    EXPECT_EQ(store.RestoreFromPastEmployees(1), 3);
    EXPECT_EQ(store.slots[3].LastName, "W3");
    EXPECT_EQ(store.slots[3].Hidden, " ");
    EXPECT_TRUE(store.ListPastEmployees().empty());
    EmployeeStore fresh(folder, prompter);
    fresh.LoadEmployeeList(LoadMode::Full);
    EXPECT_EQ(fresh.slots[3].LastName, "W3");
    EXPECT_EQ(fresh.slots[3].PIN, "1234");

    // With slots 1..20 taken the restore is refused and nothing changes.
    ASSERT_EQ(store.MoveToPastEmployees(5), 1);
    for (int n = 5; n <= 20; ++n) add(n, person("X", "Y", std::to_string(n).c_str()));
    EXPECT_EQ(store.RestoreFromPastEmployees(1), 0);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Unable To Re-Activate Employee");
    EXPECT_EQ(prompter.shown[0].text,
              "Unable to re-activate this employee.\nDatabase already includes the maximum 20 current employees.    ");
    EXPECT_EQ(store.ListPastEmployees().size(), 1u);
}

TEST(EmployeeValues, DateAndTimeNumbers) {
    struct D {
        int32_t v;
        const char* text;
    } dates[] = {{1031585, "03/15/85"}, {1123199, "12/31/99"}, {1010100, "01/01/00"}, {1, ""},
                 {0, ""},              {12345678, ""},        {-1031585, ""},       {10, "00/00/00"}};
    for (const D& d : dates) EXPECT_EQ(dateNumberText(d.v), d.text) << d.v;
    EXPECT_EQ(dateNumberFromText("03/15/85"), 1031585);
    EXPECT_FALSE(dateNumberFromText("3/15/85"));
    EXPECT_EQ(timeNumberText(-1100, false), "11:00 am");
    EXPECT_EQ(timeNumberText(-1730, false), "05:30 pm");
    EXPECT_EQ(timeNumberText(-1730, true), "17:30");
    EXPECT_EQ(timeNumberText(500, false), "");
    EXPECT_EQ(timeNumberText(-2575, false), "");
}

TEST_F(EmployeeFile, DailyCopiesKeepOnePerWeekday) {
    add(1, person("Smith", "Ann", "7"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    test::writeBytes(t.file(names::PastEmployeeFile), "");
    const Date friday{2026, 12, 11};
    store.MakeDailyCopies(friday);
    EXPECT_TRUE(fileExists(t.file("2026-12-11    FRIDAY  EDB.dat")));
    EXPECT_TRUE(fileExists(t.file("2026-12-11    FRIDAY  IADB.dat")));
    EXPECT_EQ(test::readBytes(t.file("2026-12-11    FRIDAY  EDB.dat")), employeeBytes());

    // Later the same day the copy stays as it was.
    store.slots[1].StatusText = "IN";
    ASSERT_EQ(store.SaveEmployeeRecord(1), 0);
    store.MakeDailyCopies(friday);
    EXPECT_NE(test::readBytes(t.file("2026-12-11    FRIDAY  EDB.dat")), employeeBytes());

    for (int d = 1; d <= 7; ++d) store.MakeDailyCopies(friday.addDays(d));
    EXPECT_FALSE(fileExists(t.file("2026-12-11    FRIDAY  EDB.dat")));
    EXPECT_TRUE(fileExists(t.file("2026-12-18    FRIDAY  EDB.dat")));
    EXPECT_EQ(listMatching(t.path(), "*  EDB.dat").size(), 7u);
    EXPECT_EQ(listMatching(t.path(), "*  IADB.dat").size(), 7u);

    EXPECT_TRUE(store.CopyEmployeeFilesNow(Date{2026, 12, 18}));
    EXPECT_EQ(test::readBytes(t.file("2026-12-18    FRIDAY  EDB.dat")), employeeBytes());
    EXPECT_EQ(prompter.shown.back().title, "Database Copy Complete");
    EXPECT_EQ(prompter.shown.back().text, "    The database backup complete.         ");
}

TEST_F(EmployeeFile, RebuildPutsTheCopyInPlaceAndKeepsTheOldFile) {
    add(1, person("Smith", "Ann", "7"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    store.MakeDailyCopies(Date{2026, 12, 11});
    const std::string copy = employeeBytes();
    add(2, person("Jones", "Bob", "8"));
    ASSERT_EQ(store.SaveEmployeeFile(), 0);
    const std::string newer = employeeBytes();

    // A copy that is not there: the employee file stays untouched.
    EXPECT_FALSE(store.RebuildFromCopy("2026-12-10    THURSDAY"));
    EXPECT_EQ(prompter.shown.back().title, " Rebuild Unsuccessful");
    EXPECT_EQ(employeeBytes(), newer);

    EXPECT_TRUE(store.RebuildFromCopy(" 2026-12-11    FRIDAY "));
    EXPECT_EQ(prompter.shown.back().title, " Rebuild Complete");
    EXPECT_EQ(employeeBytes(), copy);
    EXPECT_EQ(test::readBytes(t.file(names::EmployeeBackup)), newer);
    EXPECT_TRUE(store.slots[2].inUse());  // the running table is not reloaded
}

}  // namespace

// Making backups: the stamp folder, what is copied and what never is,
// failures that leave nothing behind, and the notices.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "maintenance/backup_fixture.h"
#include "maintenance/backup_session.h"
#include "maintenance/backup_text.h"

using namespace qvl;
using qvl::test::BackupFixture;
using qvl::test::cardBytes;
using qvl::test::employeeBytes;
using qvl::test::readBytes;
using qvl::test::writeBytes;

namespace {

namespace t = backup_text;

// Every entry under a folder, hidden ones too, as relative paths.
std::vector<std::string> tree(const std::string& dir) {
    // The error_code overload turns a missing folder into an empty list instead of an exception,
    // which the checks that nothing is left on the device rely on.
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, error))
        out.push_back(std::filesystem::relative(e.path(), dir).string());
    // Sorted so the expected lists do not depend on the order the file system returns entries in.
    std::sort(out.begin(), out.end());
    return out;
}

// Each date order places the two-digit parts differently: code '1' gives 03-07-25, '2' gives
// 07-03-25 and '3' gives 25-03-07. Hour 21 reads 09 PM, hour 0 reads 12 AM and hour 12 reads 12
// PM.
TEST(BackupStamp, IsTheDashedDateTwoBlanksAndTheTwelveHourTime) {
    struct Case {
        char code;
        int h, m, s;
        const char* stamp;
    } cases[] = {
        {'1', 21, 5, 3, "03-07-25  09.05.03 PM"},
        {'2', 0, 30, 0, "07-03-25  12.30.00 AM"},
        {'3', 12, 0, 59, "25-03-07  12.00.59 PM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backupStamp(DateTime::make(Date{2025, 3, 7}, c.h, c.m, c.s), DateFormats::forCode(c.code)), c.stamp)
            << c.code;
}

// Only the two card files are copied. The lock file, the copy with no extension, the hidden file
// being written, Bo Park's text file and ERecs.dat are not. Bo Park's folder is still made.
TEST_F(BackupFixture, CopiesCardFilesOfEveryFolderAndBothEmployeeFilesOnly) {
    card("Ann Lee/Mar 02 2025 - Mar 08 2025.Crd", cardBytes(1, 'a'));
    card("Ann Lee/Mar 09 2025 - Mar 15 2025.crd", cardBytes(2, 'b'));   // the extension in any case
    card("Ann Lee/Mar 09 2025 - Mar 15 2025.bak", "");                 // its lock file
    card("Ann Lee/Mar 09 2025 - Mar 15 2025", cardBytes(2, 'b'));      // its safety copy
    card("Ann Lee/.Mar 09 2025 - Mar 15 2025.Crd.0a1b.tmp", "x");      // a write in progress
    card("Bo Park/notes.txt", "x");
    writeBytes(program.file("QVLEmployeeV6.dat"), employeeBytes({1}));
    writeBytes(program.file("IAEmployee.dat"), std::string(kEmployeeRecordLength, 'p'));
    writeBytes(program.file("ERecs.dat"), "x");

    const BackupResult r = backup();
    ASSERT_EQ(r.error, 0);
    // The fixture's clock time, 2025-03-07 21:05:03 in order '1', names the stamp folder under
    // "QVL Backup".
    EXPECT_EQ(r.folder, drive.file("QVL Backup/03-07-25  09.05.03 PM"));
    EXPECT_EQ(tree(r.folder), (std::vector<std::string>{
                                  "Ann Lee", "Ann Lee/Mar 02 2025 - Mar 08 2025.Crd",
                                  "Ann Lee/Mar 09 2025 - Mar 15 2025.crd", "Bo Park", "IAEmployee.dat",
                                  "QVLEmployeeV6.dat"}));
    EXPECT_EQ(readBytes(r.folder + "/Ann Lee/Mar 09 2025 - Mar 15 2025.crd"), cardBytes(2, 'b'));
    // One entry for the stamp folder plus its six entries, so any staging folder left beside it
    // would raise the count.
    EXPECT_EQ(tree(drive.file("QVL Backup")).size(), 1 + 6u) << "no staged folder is left";

    const auto notice = backupNotice(r, BackupData::All, drive.path());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Data Backup was Successful");
    // The double blanks and the four trailing spaces belong to the expected text.
    EXPECT_EQ(notice->text, "A backup of  All Data Files was successful.\n\nThe backup is located at  " +
                                drive.file("QVL Backup") +
                                "\n\nThe file name for the backup is  03-07-25  09.05.03 PM    ");
}

TEST_F(BackupFixture, TheChoiceDecidesWhatIsCopied) {
    card("Ann Lee/a.Crd", cardBytes(1, 'a'));
    writeBytes(program.file("QVLEmployeeV6.dat"), employeeBytes({1}));
    const BackupResult cards = backup(BackupData::Cards);
    EXPECT_EQ(tree(cards.folder), (std::vector<std::string>{"Ann Lee", "Ann Lee/a.Crd"}));
    const BackupResult employees = backup(BackupData::Employees);
    EXPECT_EQ(tree(employees.folder), (std::vector<std::string>{"QVLEmployeeV6.dat"}));
}

// With no QVLCards folder a card backup still makes its stamp folder, so listBackups finds it.
TEST_F(BackupFixture, CardDataWithoutACardFolderMakesAnEmptyBackupAndSucceeds) {
    const BackupResult r = backup(BackupData::Cards);
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(tree(r.folder).empty());
    EXPECT_EQ(listBackups(drive.path()), std::vector<std::string>{"03-07-25  09.05.03 PM"});
}

// Both backups use the same fixed `now`. The second gets " (2)" after the stamp, and the first
// keeps its own copy of the older card.
TEST_F(BackupFixture, TwoBackupsInOneSecondGetTwoFolders) {
    card("Ann Lee/a.Crd", cardBytes(1, 'a'));
    const BackupResult first = backup();
    card("Ann Lee/a.Crd", cardBytes(1, 'z'));
    const BackupResult second = backup();
    ASSERT_EQ(second.error, 0);
    EXPECT_EQ(second.stamp, "03-07-25  09.05.03 PM (2)");
    EXPECT_EQ(readBytes(first.folder + "/Ann Lee/a.Crd"), cardBytes(1, 'a'));
    EXPECT_EQ(readBytes(second.folder + "/Ann Lee/a.Crd"), cardBytes(1, 'z'));
}

TEST_F(BackupFixture, AFailedCopyLeavesNoBackupAndNamesTheReason) {
    card("Ann Lee/a.Crd", cardBytes(1, 'a'));
    card("Ann Lee/b.Crd", cardBytes(1, 'b'));
    writeBytes(program.file("QVLEmployeeV6.dat"), employeeBytes({1}));
    struct Case {
        int error;
        const char* text;
    } cases[] = {
        {ENOSPC, t::NoSpace},
        {EDQUOT, t::NoSpace},
        {EACCES, t::NoPermission},
        {EROFS, t::NoPermission},
        {EIO, t::NotResponding},
        {EBADMSG, t::CopyMismatch},
    };
    // Each case is a separate attempt against the same program folder, and each must leave the
    // device empty again.
    for (const Case& c : cases) {
        int copies = 0;
        // The device fills up after the first file.
        const CopyFile failing = [&](const std::string& from, const std::string& to) {
            // Only the first copy really happens. Every later copy returns the case's errno, and
            // the result must carry that same value.
            return ++copies == 1 ? copyFileChecked(from, to) : c.error;
        };
        const BackupResult r = createBackup(folder, drive.path(), BackupData::All, now, formats, failing);
        EXPECT_EQ(r.error, c.error);
        EXPECT_TRUE(r.folder.empty());
        // tree() of a missing folder is empty, so this holds whether "QVL Backup" was removed or
        // left empty.
        EXPECT_TRUE(tree(drive.file("QVL Backup")).empty()) << c.error << ": nothing is left on the device";
        const auto notice = backupNotice(r, BackupData::All, drive.path());
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->title, "Error Saving Backup");
        EXPECT_EQ(notice->text, c.text);
    }
    // Pins the full wording of the no-space notice, blank lines included.
    EXPECT_EQ(std::string(t::NoSpace),
              "The selected drive does not have enough free disk space.\n\nUnable to copy the selected files.\n\n"
              "Change to another drive and try again.");
}

TEST_F(BackupFixture, ADriveThatIsNotThereIsNotResponding) {
    // A drive path that does not exist gives ENOENT, and the backup must not create it.
    const BackupResult r = createBackup(folder, drive.file("usb"), BackupData::All, now, formats);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_FALSE(folderExists(drive.file("usb")));
    EXPECT_EQ(backupNotice(r, BackupData::All, drive.file("usb"))->text,
              "The selected disk drive is not responding.\n\nPlease Insert Disk and try again.");
}

TEST_F(BackupFixture, CopiesAreCheckedAgainstTheirSource) {
    writeBytes(program.file("src"), "bytes");
    EXPECT_EQ(copyFileChecked(program.file("src"), drive.file("dst")), 0);
    EXPECT_EQ(readBytes(drive.file("dst")), "bytes");
    // A missing source reports ENOENT, not an exception.
    EXPECT_EQ(copyFileChecked(program.file("missing"), drive.file("x")), ENOENT);
}

TEST_F(BackupFixture, TheSessionBacksUpToTheChosenDriveAndTellsTheUser) {
    card("Ann Lee/a.Crd", cardBytes(1, 'a'));
    ScriptedPrompter prompter;
    FixedClock clock(now);
    // One drive, labelled "usb", points at the fixture's drive folder, and the scripted prompter
    // records every notice shown.
    BackupSession session(folder, clock, formats, prompter, {{"usb", drive.path()}});
    // The session starts with all data chosen.
    EXPECT_EQ(session.data(), BackupData::All);
    session.chooseData(BackupData::Cards);
    ASSERT_TRUE(session.start());
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The first 43 characters are exactly that sentence. A card-only backup is called "Time Card
    // Data" in the notice, where a full one says "All Data Files".
    EXPECT_EQ(prompter.shown[0].text.substr(0, 43), "A backup of  Time Card Data was successful.");

    // The only drive's path does not exist, so start fails and the error notice is the last one
    // shown.
    BackupSession nowhere(folder, clock, formats, prompter, {{"gone", drive.file("gone")}});
    EXPECT_FALSE(nowhere.start());
    EXPECT_EQ(prompter.shown.back().title, "Error Saving Backup");
}

}  // namespace

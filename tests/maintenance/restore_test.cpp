// Choosing, checking, restoring and deleting backups, with a second station
// holding or writing cards.
#include <sys/stat.h>
#include <unistd.h>

#include "maintenance/backup_fixture.h"
#include "maintenance/backup_session.h"
#include "maintenance/backup_text.h"
#include "maintenance/restore.h"
#include "store/card_fixture.h"
#include "store/lock_mode.h"

using namespace qvl;
using qvl::test::BackupFixture;
using qvl::test::cardBytes;
using qvl::test::weekCard;
using qvl::test::employeeBytes;
using qvl::test::readBytes;
using qvl::test::Station;
using qvl::test::TempFolder;
using qvl::test::writeBytes;

namespace {

// Adds a hand-made backup folder under the drive's QVL Backup, named in the month-day-year,
// 12-hour style, and a helper that fills it. The tests place files in the program folder through
// card() and in the backup through inBackup(), then compare the two after a restore.
class RestoreFixture : public BackupFixture {
protected:
    // A backup made by hand, as a device may hold it.
    std::string made = drive.file("QVL Backup/03-07-25  09.05.03 PM");

    // Writes bytes at a path relative to the backup, creating the enclosing folder first. For "Ann
    // Lee/x.Crd" the folder made + "/Ann Lee" is created; a bare name such as "IAEmployee.dat"
    // needs only the backup folder itself.
    void inBackup(const std::string& relative, const std::string& bytes) {
        const size_t slash = relative.rfind('/');
        createFolder(slash == std::string::npos ? made : made + "/" + relative.substr(0, slash));
        writeBytes(made + "/" + relative, bytes);
    }
};

// restoreChoices reports which kinds of data the folder holds and which to preselect. A lone card
// gives Cards, and a card plus the employee file gives All. A folder holding only an empty
// IAEmployee.dat still counts as employees, so presence, not content, drives the choice here.
TEST_F(RestoreFixture, ABackupOffersWhatItHolds) {
    inBackup("Ann Lee/" + weekCard(0), cardBytes(1, 'a'));
    RestoreChoices c = restoreChoices(made);
    EXPECT_TRUE(c.cards && c.restore);
    EXPECT_FALSE(c.employees || c.all);
    EXPECT_EQ(c.chosen, BackupData::Cards);

    inBackup("QVLEmployeeV6.dat", employeeBytes({1}));
    c = restoreChoices(made);
    EXPECT_TRUE(c.cards && c.employees && c.all && c.restore);
    EXPECT_EQ(c.chosen, BackupData::All);

    const std::string other = drive.file("QVL Backup/employees");
    createFolder(other);
    writeBytes(other + "/IAEmployee.dat", "");
    c = restoreChoices(other);
    EXPECT_TRUE(c.employees && !c.cards && !c.all);
    EXPECT_EQ(c.chosen, BackupData::Employees);
}

// With Cards chosen only the two person folders are copied, so files is 2. The namesake card is
// overwritten, the week-1 card absent from the backup survives, and the "Archive 2024" folder is
// skipped entirely.
TEST_F(RestoreFixture, CardsReplaceTheirNamesakesKeepTheRestAndSkipArchives) {
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'o'));
    card("Ann Lee/" + weekCard(1), cardBytes(1, 'k', 1));
    inBackup("Ann Lee/" + weekCard(0), cardBytes(2, 'n'));
    inBackup("Bo Park/" + weekCard(0), cardBytes(1, 'b'));
    inBackup("Archive 2024/old.Crd", cardBytes(1, 'x'));

    const RestoreResult r = restoreBackup(folder, made, BackupData::Cards, formats, now);
    EXPECT_TRUE(r.damaged.empty() && r.held.empty() && r.failed.empty());
    EXPECT_EQ(r.files, 2);
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(2, 'n'));
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(1))), cardBytes(1, 'k', 1));
    EXPECT_EQ(readBytes(program.file("QVLCards/Bo Park/" + weekCard(0))), cardBytes(1, 'b'));
    EXPECT_FALSE(folderExists(program.file("QVLCards/Archive 2024")));
    EXPECT_FALSE(r.employeesRestored);

    // A clean restore yields a single notice, whose text tells the user to restart.
    const auto notices = restoreNotices(r);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "Backup Data Restored");
    EXPECT_EQ(notices[0].text,
              "       Selected data has been restored.\n\n       You must restart QVL to load the restored data.");
}

// ERecs.dat starts as all zeros so the rebuilt index can be seen. The employee file is matched
// without regard to case and written back under its usual name. BFS.DAT and the card are ignored
// because only employee data was chosen.
TEST_F(RestoreFixture, EmployeeFilesComeBackWithTheirSlotIndex) {
    writeBytes(program.file("ERecs.dat"), std::string(kEmployeeIndexLength, '\0'));
    inBackup("qvlemployeev6.DAT", employeeBytes({2, 5}));
    inBackup("IAEmployee.dat", std::string(kEmployeeRecordLength, 'p'));
    inBackup("BFS.DAT", "not an employee file");
    inBackup("Ann Lee/" + weekCard(0), cardBytes(1, 'a'));

    const RestoreResult r = restoreBackup(folder, made, BackupData::Employees, formats, now);
    ASSERT_TRUE(r.damaged.empty());
    EXPECT_TRUE(r.employeesRestored);
    EXPECT_EQ(readBytes(program.file("QVLEmployeeV6.dat")), employeeBytes({2, 5}));
    EXPECT_EQ(readBytes(program.file("IAEmployee.dat")), std::string(kEmployeeRecordLength, 'p'));
    EXPECT_FALSE(fileExists(program.file("BFS.DAT"))) << "only the employee files are taken from a device";
    EXPECT_FALSE(folderExists(program.file("QVLCards/Ann Lee")));
    // The index holds one 16-bit value per slot at byte offset slot * 2. The restored file has
    // records in slots 2 and 5, so offsets 4 and 10 read 1 and every other slot reads 0.
    const std::string index = readBytes(program.file("ERecs.dat"));
    ASSERT_EQ(index.size(), kEmployeeIndexLength);
    for (int slot = 1; slot <= kEmployeeSlots; ++slot)
        EXPECT_EQ(getI16(index, static_cast<size_t>(slot) * 2), slot == 2 || slot == 5 ? 1 : 0) << slot;
}

// Any unsound file in the backup blocks the whole restore: even the sound week-0 card is not
// copied and files stays 0. Each problem is named relative to the backup.
TEST_F(RestoreFixture, ADamagedBackupIsRefusedWholeAndNamed) {
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'o'));
    inBackup("Ann Lee/" + weekCard(0), cardBytes(1, 'n'));
    // Cutting 100 bytes from a one-record card leaves 4976 bytes, short of the 5076-byte record.
    // The employee file loses one byte, from 138400 to 138399, which no longer divides by 692.
    inBackup("Ann Lee/" + weekCard(4), cardBytes(1, 'n', 4).substr(100));
    inBackup("QVLEmployeeV6.dat", employeeBytes({1}).substr(1));
    // A link to a file and a link standing in for a person folder are both reported rather than
    // followed.
    ASSERT_EQ(::symlink("/etc/passwd", (made + "/Ann Lee/link.Crd").c_str()), 0);
    ASSERT_EQ(::symlink("/etc", (made + "/Bo Park").c_str()), 0);

    const std::vector<BackupProblem> damaged{
        {"Ann Lee/" + weekCard(4), "cannot be read: 4976 bytes, shorter than one 5076-byte record"},
        {"Ann Lee/link.Crd", "a symbolic link, not a regular file"},
        {"Bo Park", "a symbolic link, not a regular file"},
        {"QVLEmployeeV6.dat", "138399 bytes is not a whole number of 692-byte records"},
    };
    EXPECT_EQ(checkBackup(made, formats), damaged);
    const RestoreResult r = restoreBackup(folder, made, BackupData::All, formats, now);
    EXPECT_EQ(r.damaged, damaged);
    EXPECT_EQ(r.files, 0);
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'o'));
    EXPECT_FALSE(fileExists(program.file("QVLEmployeeV6.dat")));
    const auto notices = restoreNotices(r);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, backup_text::DamagedTitle);
    EXPECT_NE(notices[0].text.find("Ann Lee/" + weekCard(4)), std::string::npos);

    // Only what is restored must be sound.
    EXPECT_EQ(checkBackup(made, formats, BackupData::Employees).size(), 1u);
}

// Files that are the right length but not the program's (random bytes, a
// card of other dates) make the backup foreign: refused whole.
TEST_F(RestoreFixture, AForeignBackupIsRefusedWholeByContentNotOnlyLength) {
    // The program already holds an employee file, so a refused restore can be seen to leave it
    // untouched.
    writeBytes(program.file("QVLEmployeeV6.dat"), employeeBytes({1, 2}));
    std::string random(kEmployeeRecordLength, '\0');
    // Xorshift steps fill exactly one record's length with pseudo-random bytes. The file therefore
    // passes the length check and must be caught by what it holds.
    uint32_t x = 2463534242u;
    for (char& c : random) c = static_cast<char>((x ^= x << 13, x ^= x >> 17, x ^= x << 5) & 0xff);
    inBackup("QVLEmployeeV6.dat", random);
    // The card is named for week 0 but holds week 1's dates, which the check reports as not the
    // dates of its name.
    inBackup("Ann Lee/" + weekCard(0), cardBytes(1, 'n', 1));  // the days of another week
    const auto problems = checkBackup(made, formats);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].name, "Ann Lee/" + weekCard(0));
    EXPECT_NE(problems[0].why.find("not the dates of its name"), std::string::npos) << problems[0].why;
    EXPECT_EQ(problems[1].name, "QVLEmployeeV6.dat");
    const RestoreResult r = restoreBackup(folder, made, BackupData::All, formats, now);
    EXPECT_EQ(r.damaged, problems);
    EXPECT_EQ(readBytes(program.file("QVLEmployeeV6.dat")), employeeBytes({1, 2}));
    // A refused restore creates no undo folder.
    EXPECT_TRUE(listRestoreUndos(folder).empty());
}

// What a restore replaces is kept, and what it adds is noted, so that the
// restore can be taken back; taking it back is a restore of its own.
TEST_F(RestoreFixture, ARestoreKeepsWhatItReplacesAndCanBeUndoneAndRedone) {
    // Before the restore the program holds employees 1 and 2 and two Ann Lee cards. The backup
    // brings employee 5, a newer week-0 card and a Bo Park card that is new to the folder.
    writeBytes(program.file("QVLEmployeeV6.dat"), employeeBytes({1, 2}));
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'o'));
    card("Ann Lee/" + weekCard(1), cardBytes(1, 'k', 1));  // not in the backup
    inBackup("QVLEmployeeV6.dat", employeeBytes({5}));
    inBackup("Ann Lee/" + weekCard(0), cardBytes(1, 'n'));
    inBackup("Bo Park/" + weekCard(2), cardBytes(1, 'b', 2));  // new to the folder

    const RestoreResult restored = restoreBackup(folder, made, BackupData::All, formats, now);
    ASSERT_TRUE(restored.failed.empty() && restored.damaged.empty());
    // The undo folder is named from the time passed to the restore, in year-month-day and 24-hour
    // form. The undo below, run at now+60 seconds, is therefore named 21.06.03.
    EXPECT_EQ(restored.undo, "2025-03-07 21.05.03");
    EXPECT_EQ(readBytes(program.file("QVLCards/Bo Park/" + weekCard(2))), cardBytes(1, 'b', 2));
    const std::string undo = program.file("QVL Restore Undo/2025-03-07 21.05.03");
    // The undo folder keeps each replaced card and employee file under its relative name.
    // Added.txt lists, one per line, each file the restore created, so an undo can delete them.
    EXPECT_EQ(readBytes(undo + "/Ann Lee/" + weekCard(0)), cardBytes(1, 'o'));
    EXPECT_EQ(readBytes(undo + "/QVLEmployeeV6.dat"), employeeBytes({1, 2}));
    EXPECT_EQ(readBytes(undo + "/Added.txt"), "QVLCards/Bo Park/" + weekCard(2) + "\n");

    // An empty name undoes the newest restore. It puts back the replaced files, deletes Bo Park's
    // added card, leaves the untouched week-1 card and reports employees restored.
    const RestoreResult undone = undoRestore(folder, "", formats, now.addSeconds(60));
    ASSERT_TRUE(undone.failed.empty() && undone.damaged.empty());
    EXPECT_TRUE(undone.employeesRestored);
    EXPECT_EQ(readBytes(program.file("QVLEmployeeV6.dat")), employeeBytes({1, 2}));
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'o'));
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(1))), cardBytes(1, 'k', 1));
    EXPECT_FALSE(fileExists(program.file("QVLCards/Bo Park/" + weekCard(2))));
    // The index is rebuilt from the put-back file: slot 1 at offset 2 is set again, and slot 5 at
    // offset 10 is cleared.
    const std::string index = readBytes(program.file("ERecs.dat"));
    EXPECT_EQ(getI16(index, 2), 1);
    EXPECT_EQ(getI16(index, 10), 0);

    // The undo kept what it replaced too: undoing it restores again.
    EXPECT_EQ(listRestoreUndos(folder), (std::vector<std::string>{"2025-03-07 21.05.03", "2025-03-07 21.06.03"}));
    // Undoing the undo, named 21.06.03, brings back the backup's card, its employee file and the
    // added card.
    ASSERT_TRUE(undoRestore(folder, "", formats, now.addSeconds(120)).failed.empty());
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'n'));
    EXPECT_EQ(readBytes(program.file("QVLCards/Bo Park/" + weekCard(2))), cardBytes(1, 'b', 2));
    EXPECT_EQ(readBytes(program.file("QVLEmployeeV6.dat")), employeeBytes({5}));

    // The newest three are kept.
    (void)restoreBackup(folder, made, BackupData::All, formats, now.addSeconds(180));
    // A third restore at now+180 would leave four undo folders, so the oldest, 21.05.03, is
    // dropped. Asking to undo it afterwards returns a problem instead of restoring.
    EXPECT_EQ(listRestoreUndos(folder),
              (std::vector<std::string>{"2025-03-07 21.06.03", "2025-03-07 21.07.03", "2025-03-07 21.08.03"}));
    EXPECT_FALSE(undoRestore(folder, "2025-03-07 21.05.03", formats, now).damaged.empty());
}

// A line of the undo list that leaves the card folders is refused whole.
TEST_F(RestoreFixture, AnUndoListNamingAnythingButCardsAndEmployeeFilesIsRefused) {
    // Restoring Bo Park's card writes an undo whose Added.txt is then overwritten with one bad
    // line at a time.
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'o'));
    inBackup("Bo Park/" + weekCard(2), cardBytes(1, 'b', 2));
    const RestoreResult restored = restoreBackup(folder, made, BackupData::Cards, formats, now);
    const std::string list = program.file("QVL Restore Undo/" + restored.undo + "/Added.txt");
    // Each line leaves the allowed set: a path climbing out of QVLCards, a program file that is
    // neither card nor employee data, a person folder rather than a card, and an absolute path.
    // Every one must be reported against Added.txt with nothing restored.
    for (const char* line : {"QVLCards/../QVLEmployeeV6.dat", "ProgSet.rsc", "QVLCards/Ann Lee", "/etc/passwd"}) {
        SCOPED_TRACE(line);
        writeBytes(list, std::string(line) + "\n");
        const RestoreResult r = undoRestore(folder, restored.undo, formats, now);
        ASSERT_EQ(r.damaged.size(), 1u);
        EXPECT_EQ(r.damaged[0].name, "Added.txt");
        EXPECT_EQ(r.files, 0);
    }
    // The card outside the restore is still as it was after all four refusals.
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'o'));
}

// A second station process takes a lock on the week-2 card. readLine waits for its LOCKED reply,
// so the lock is in place before the restore begins.
TEST_F(RestoreFixture, ACardOpenAtAStationIsLeftAloneAndTheRestRestored) {
    card("Ann Lee/" + weekCard(2), cardBytes(1, 'o', 2));
    inBackup("Ann Lee/" + weekCard(2), cardBytes(1, 'n', 2));
    inBackup("Ann Lee/" + weekCard(3), cardBytes(1, 'n', 3));
    Station other("FRONTDESK", "hold-lock|" + program.file("QVLCards/Ann Lee/" + weekCard(2)));
    ASSERT_EQ(other.readLine(), "LOCKED");

    // The locked card is listed in held and kept, while the week-3 card is still restored, so
    // files is 1. A second notice is added, and the first one names the held card.
    const RestoreResult r = restoreBackup(folder, made, BackupData::Cards, formats, now);
    EXPECT_EQ(r.held, std::vector<std::string>{"Ann Lee/" + weekCard(2)});
    EXPECT_EQ(r.files, 1);
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(2))), cardBytes(1, 'o', 2));
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(3))), cardBytes(1, 'n', 3));
    const auto notices = restoreNotices(r);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[0].text.find("Ann Lee/" + weekCard(2)), std::string::npos);
    // The station is killed and then waited on, so its process does not outlive the test.
    other.kill();
    other.wait();
}

// Where no lock works, a card is never replaced unlocked; the restore
// names the locks as the reason, not a station or a permission.
TEST_F(RestoreFixture, WithoutLocksNoCardIsReplacedAndTheLocksAreNamed) {
    test::LockModeReset reset;
    card("Ann Lee/" + weekCard(2), cardBytes(1, 'o', 2));
    inBackup("Ann Lee/" + weekCard(2), cardBytes(1, 'n', 2));
    // With the lock method set to none, the card goes into failed with the no-locks line rather
    // than into held, and the old card stays.
    useLockMethod(LockMethod::None);
    const RestoreResult r = restoreBackup(folder, made, BackupData::Cards, formats, now);
    EXPECT_TRUE(r.held.empty());
    EXPECT_EQ(r.failed, std::vector<std::string>{"Ann Lee/" + weekCard(2) + ": " + lock_text::NoLocksLine});
    EXPECT_EQ(r.files, 0);
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(2))), cardBytes(1, 'o', 2));
}

TEST_F(RestoreFixture, ABackupTakenWhileAStationWritesRestoresWholeCards) {
    // Records 0 and 1 share their first entry and date, and the writing station keeps them alike
    // on every write. A backup copied in the middle of a write would show records that differ.
    const std::string path = program.file("QVLCards/Ann Lee/Mar 04 2026 - Mar 10 2026.Crd");
    createFolder(program.file("QVLCards/Ann Lee"));
    Card c = test::sampleCard(2);
    c.records[1].Entries[0] = c.records[0].Entries[0];  // every write keeps the two alike
    c.records[1].EntryDates[0] = c.records[0].EntryDates[0];
    ASSERT_EQ(writeCard(path, c), 0);
    // The station rewrites the card while five card backups are taken; DONE and a zero exit show
    // the writer finished.
    Station writer("FRONTDESK", "write-card|" + path + "|400");
    std::vector<BackupResult> backups;
    for (int i = 0; i < 5; ++i) backups.push_back(backup(BackupData::Cards));
    EXPECT_EQ(writer.readLine(), "DONE");
    EXPECT_EQ(writer.wait(), 0);

    // Each backup must check clean and restore into an empty folder exactly one card. That card
    // must read without error and still have matching first entries.
    for (const BackupResult& b : backups) {
        ASSERT_EQ(b.error, 0);
        EXPECT_TRUE(checkBackup(b.folder, formats).empty());
        TempFolder fresh;
        const RestoreResult r = restoreBackup(fresh.folder(), b.folder, BackupData::Cards, formats, now);
        ASSERT_EQ(r.files, 1);
        const CardReadResult read = readCard(fresh.file("QVLCards/Ann Lee/Mar 04 2026 - Mar 10 2026.Crd"));
        ASSERT_TRUE(read.card);
        EXPECT_EQ(read.error, CardReadError::None);
        EXPECT_EQ(read.card->records[0].Entries[0], read.card->records[1].Entries[0]);
    }
}

// The .partial folder under QVL Backup is left out of the list. The scripted answers are used in
// turn: No then Yes to restore, No then Yes to delete.
TEST_F(RestoreFixture, TheSessionListsRestoresAndDeletesAfterItsQuestions) {
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'o'));
    inBackup("Ann Lee/" + weekCard(0), cardBytes(1, 'n'));
    inBackup("QVLEmployeeV6.dat", employeeBytes({1}));
    inBackup("IAEmployee.dat", "");
    createFolder(drive.file("QVL Backup/.partial"));  // a backup still being written
    ScriptedPrompter prompter;
    int reloads = 0;
    FixedClock clock(now);
    // The session is given one drive, named usb, and a callback counted in reloads that runs after
    // a restore succeeds.
    RestoreSession session(folder, clock, formats, prompter, {{"usb", drive.path()}}, [&] { ++reloads; });
    session.chooseDrive(0);
    ASSERT_EQ(session.backups(), std::vector<std::string>{"03-07-25  09.05.03 PM"});
    session.select(0);
    EXPECT_EQ(session.choices().chosen, BackupData::All);

    prompter.answers = {false, true, false, true};
    EXPECT_FALSE(session.restore());  // No: nothing happens
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'o'));
    EXPECT_EQ(prompter.shown[0].title, "Restore Data");
    EXPECT_EQ(prompter.shown[0].text,
              "       Importing this data will replace any exisiting data\n       of the same name.\n\n"
              "       Do you want to continue?");
    // Only the accepted restore replaces the card and calls the reload callback, once.
    EXPECT_TRUE(session.restore());
    EXPECT_EQ(readBytes(program.file("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'n'));
    EXPECT_EQ(reloads, 1);

    prompter.shown.clear();
    // Answering No keeps the folder. The backup is selected again before the accepted delete,
    // after which the list is empty and the selection reads -1.
    EXPECT_FALSE(session.remove());
    EXPECT_TRUE(folderExists(made));
    EXPECT_EQ(prompter.shown[0].title, "Delete Backup Data");
    EXPECT_EQ(prompter.shown[0].text, "       Are you sure you want to delete this backup data file?");
    session.select(0);
    EXPECT_TRUE(session.remove());
    EXPECT_FALSE(folderExists(made));
    EXPECT_TRUE(session.backups().empty());
    EXPECT_EQ(session.selected(), -1);
}

// The backup holds a link named Bo Park that points at the program's own card folder. Deleting the
// backup removes the link itself, so the program's card survives, and a second delete of the now
// missing folder returns an error.
TEST_F(RestoreFixture, DeletingRemovesTheWholeBackupButNeverFollowsALink) {
    inBackup("Ann Lee/" + weekCard(0), cardBytes(1, 'a'));
    inBackup("QVLEmployeeV6.dat", employeeBytes({1}));
    card("Bo Park/" + weekCard(0), cardBytes(1, 'b'));
    ASSERT_EQ(::symlink(program.file("QVLCards/Bo Park").c_str(), (made + "/Bo Park").c_str()), 0);
    EXPECT_EQ(deleteBackup(made), 0);
    EXPECT_FALSE(folderExists(made));
    EXPECT_EQ(readBytes(program.file("QVLCards/Bo Park/" + weekCard(0))), cardBytes(1, 'b'));
    EXPECT_NE(deleteBackup(made), 0);
}

}  // namespace

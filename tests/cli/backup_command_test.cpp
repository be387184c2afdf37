// qvl backup: create, list, check, restore and delete from a script.
#include "cli/cli_fixture.h"
#include "maintenance/backup_fixture.h"

using namespace qvl;
using qvl::test::cardBytes;
using qvl::test::weekCard;
using qvl::test::employeeBytes;
using qvl::test::QvlFixture;
using qvl::test::readBytes;
using qvl::test::Station;
using qvl::test::TempFolder;
using qvl::test::writeBytes;

namespace {

// Each test runs the qvl command line against the fixture's program folder and uses a second
// temporary folder as the removable drive.
class BackupCommand : public QvlFixture {
protected:
    TempFolder drive;

    // Creates the employee folder named by the part before the first slash, then writes the card
    // bytes under QVLCards.
    void card(const std::string& relative, const std::string& bytes) {
        createFolder(path("QVLCards/" + relative.substr(0, relative.find('/'))));
        writeBytes(path("QVLCards/" + relative), bytes);
    }
};

// Backups are named from the fixture clock. A second backup at the same moment gets " (2)" added
// rather than replacing the first.
TEST_F(BackupCommand, CreatesListsRestoresAndDeletes) {
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'a'));
    writeBytes(path("QVLEmployeeV6.dat"), employeeBytes({1}));

    const auto made = run({"backup", "create", "--drive", drive.path()});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string backup = drive.file("QVL Backup/01-07-27  02.30.00 PM");
    EXPECT_EQ(made.out, backup + "\n");
    EXPECT_EQ(run({"backup", "create", "--drive", drive.path(), "--cards"}).status, 0);
    EXPECT_EQ(run({"backup", "list", "--drive", drive.path()}).out,
              "01-07-27  02.30.00 PM\n01-07-27  02.30.00 PM (2)\n");
    EXPECT_EQ(run({"backup", "check", backup}).status, 0);

    card("Ann Lee/" + weekCard(0), cardBytes(1, 'z'));
    const auto restored = run({"backup", "restore", backup, "--cards"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    // A restore first saves the files it overwrites into a dated undo folder, and without --drive
    // "backup list" shows those undo folders.
    const std::string undo = path("QVL Restore Undo/2027-01-07 14.30.00");
    EXPECT_EQ(restored.out, "1 file(s) restored\nundo: " + undo + "\n");
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'a'));
    EXPECT_EQ(run({"backup", "list"}).out, undo + "\n");

    // The restore taken back: the card as it was before it.
    const auto undone = run({"backup", "undo"});
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'z'));
    EXPECT_EQ(run({"backup", "undo", "no such undo"}).status, 2);

    EXPECT_EQ(run({"backup", "delete", backup}).status, 0);
    EXPECT_EQ(run({"backup", "list", "--drive", drive.path()}).out, "01-07-27  02.30.00 PM (2)\n");
}

// The backup holds one good card and one too short to read. Check reports it with status 1, and
// restore refuses with status 2, leaving the existing card as it was.
TEST_F(BackupCommand, ADamagedBackupIsRefusedWithNothingWritten) {
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'o'));
    const std::string backup = drive.file("QVL Backup/x");
    createFolder(backup + "/Ann Lee");
    writeBytes(backup + "/Ann Lee/" + weekCard(0), cardBytes(1, 'n'));
    writeBytes(backup + "/Ann Lee/" + weekCard(1), "short");

    const auto check = run({"backup", "check", backup});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.err.find("Ann Lee/" + weekCard(1) + ": damaged: cannot be read"), std::string::npos);
    const auto r = run({"backup", "restore", backup});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Ann Lee/" + weekCard(1)), std::string::npos);
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'o'));
}

// Another station holds a lock on the first card. Restore skips that card with status 1 and still
// writes the second card.
TEST_F(BackupCommand, ACardHeldAtAStationIsNamedAndTheRestRestored) {
    card("Ann Lee/" + weekCard(0), cardBytes(1, 'o'));
    const std::string backup = drive.file("QVL Backup/x");
    createFolder(backup + "/Ann Lee");
    writeBytes(backup + "/Ann Lee/" + weekCard(0), cardBytes(1, 'n'));
    writeBytes(backup + "/Ann Lee/" + weekCard(1), cardBytes(1, 'n', 1));
    Station other("FRONTDESK", "hold-lock|" + path("QVLCards/Ann Lee/" + weekCard(0)));
    ASSERT_EQ(other.readLine(), "LOCKED");

    const auto r = run({"backup", "restore", backup});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "qvl: Ann Lee/" + weekCard(0) + ": in use at a station; not restored\n");
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/" + weekCard(0))), cardBytes(1, 'o'));
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/" + weekCard(1))), cardBytes(1, 'n', 1));
    other.kill();
    other.wait();
}

// Wrong argument counts, clashing flags, unknown verbs and a drive path that does not exist all
// end with status 2, while --help ends with 0.
TEST_F(BackupCommand, UsageAndDeviceErrors) {
    const std::vector<std::vector<std::string>> usage = {
        {"backup"},
        {"backup", "create"},
        {"backup", "create", "--drive", drive.path(), "--cards", "--employees"},
        {"backup", "list", "--drive", drive.path(), "--cards"},
        {"backup", "restore"},
        {"backup", "undo", "a", "b"},
        {"backup", "frobnicate"},
    };
    for (const auto& args : usage) EXPECT_EQ(run(args).status, 2) << args.back();
    const auto gone = run({"backup", "create", "--drive", drive.file("usb")});
    EXPECT_EQ(gone.status, 2);
    EXPECT_NE(gone.err.find("not responding"), std::string::npos);
    EXPECT_EQ(run({"backup", "delete", drive.file("nothing")}).status, 2);
    EXPECT_EQ(run({"backup", "--help"}).status, 0);
}

}  // namespace

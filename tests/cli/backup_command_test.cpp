// qvl backup: create, list, check, restore and delete from a script.
#include "cli/cli_fixture.h"
#include "maintenance/backup_fixture.h"

using namespace qvl;
using qvl::test::cardBytes;
using qvl::test::employeeBytes;
using qvl::test::QvlFixture;
using qvl::test::readBytes;
using qvl::test::Station;
using qvl::test::TempFolder;
using qvl::test::writeBytes;

namespace {

class BackupCommand : public QvlFixture {
protected:
    TempFolder drive;

    void card(const std::string& relative, const std::string& bytes) {
        createFolder(path("QVLCards/" + relative.substr(0, relative.find('/'))));
        writeBytes(path("QVLCards/" + relative), bytes);
    }
};

TEST_F(BackupCommand, CreatesListsRestoresAndDeletes) {
    card("Ann Lee/a.Crd", cardBytes(1, 'a'));
    writeBytes(path("QVLEmployeeV6.dat"), employeeBytes({1}));

    const auto made = run({"backup", "create", "--drive", drive.path()});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string backup = drive.file("QVL Backup/01-07-27  02.30.00 PM");
    EXPECT_EQ(made.out, backup + "\n");
    EXPECT_EQ(run({"backup", "create", "--drive", drive.path(), "--cards"}).status, 0);
    EXPECT_EQ(run({"backup", "list", "--drive", drive.path()}).out,
              "01-07-27  02.30.00 PM\n01-07-27  02.30.00 PM (2)\n");
    EXPECT_EQ(run({"backup", "check", backup}).status, 0);

    card("Ann Lee/a.Crd", cardBytes(1, 'z'));
    const auto restored = run({"backup", "restore", backup, "--cards"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/a.Crd")), cardBytes(1, 'a'));

    EXPECT_EQ(run({"backup", "delete", backup}).status, 0);
    EXPECT_EQ(run({"backup", "list", "--drive", drive.path()}).out, "01-07-27  02.30.00 PM (2)\n");
}

TEST_F(BackupCommand, ADamagedBackupIsRefusedWithNothingWritten) {
    card("Ann Lee/a.Crd", cardBytes(1, 'o'));
    const std::string backup = drive.file("QVL Backup/x");
    createFolder(backup + "/Ann Lee");
    writeBytes(backup + "/Ann Lee/a.Crd", cardBytes(1, 'n'));
    writeBytes(backup + "/Ann Lee/b.Crd", "short");

    const auto check = run({"backup", "check", backup});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.err.find("Ann Lee/b.Crd: damaged"), std::string::npos);
    const auto r = run({"backup", "restore", backup});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Ann Lee/b.Crd"), std::string::npos);
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/a.Crd")), cardBytes(1, 'o'));
}

TEST_F(BackupCommand, ACardHeldAtAStationIsNamedAndTheRestRestored) {
    card("Ann Lee/a.Crd", cardBytes(1, 'o'));
    const std::string backup = drive.file("QVL Backup/x");
    createFolder(backup + "/Ann Lee");
    writeBytes(backup + "/Ann Lee/a.Crd", cardBytes(1, 'n'));
    writeBytes(backup + "/Ann Lee/b.Crd", cardBytes(1, 'n'));
    Station other("FRONTDESK", "hold-lock|" + path("QVLCards/Ann Lee/a.Crd"));
    ASSERT_EQ(other.readLine(), "LOCKED");

    const auto r = run({"backup", "restore", backup});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "qvl: Ann Lee/a.Crd: in use at a station; not restored\n");
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/a.Crd")), cardBytes(1, 'o'));
    EXPECT_EQ(readBytes(path("QVLCards/Ann Lee/b.Crd")), cardBytes(1, 'n'));
    other.kill();
    other.wait();
}

TEST_F(BackupCommand, UsageAndDeviceErrors) {
    const std::vector<std::vector<std::string>> usage = {
        {"backup"},
        {"backup", "create"},
        {"backup", "create", "--drive", drive.path(), "--cards", "--employees"},
        {"backup", "list", "--drive", drive.path(), "--cards"},
        {"backup", "restore"},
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

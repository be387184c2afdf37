// Carrying cards on a storage device between two program folders: the
// transport folder written out, the employee look-up and free slot coming
// in, and what a device may hold that must not be followed or trusted.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cards/card_creation.h"
#include "reports/card_transport.h"
#include "store/card.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/lock_mode.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

namespace fs = std::filesystem;

// Card file names carry their week; cardNameDates reads the first day back out of such a name.
const char* const kWeek1 = "Mar 02 2026 - Mar 08 2026.Crd";
const char* const kWeek2 = "Mar 09 2026 - Mar 15 2026.Crd";

// The same date formats serve to build the cards and to read them in, so both ends parse the card
// names alike.
const DateFormats kF = DateFormats::forCode('1');

// A sound two-project card of the week a name gives, told apart by `fill`
// in its comment.
std::string cardOf(char fill, const char* week = kWeek1) {
    // The optional is used without a check, so the name passed in must parse as a card week.
    const Date first = cardNameDates(week, kF)->first;
    Card c = newCard(person("Smith", "Ann", "7"), CardRange{first, first.addDays(6)}, {kGeneralPurpose, "Dock"},
                     CardCreationSettings{}, kF);
    // The fill character makes each card's bytes differ, so a copy can be matched to its source
    // byte for byte.
    c.header().EmployeeComment = std::string(10, fill);
    return cardBytes(c);
}

ListedCard listed(const std::string& relativePath, int slot) {
    ListedCard c;
    c.relativePath = relativePath;
    // The file name is whatever follows the first slash; with no slash, find gives npos and npos +
    // 1 wraps to 0, so the whole path is used.
    c.fileName = relativePath.substr(relativePath.find('/') + 1);
    c.slot = slot;
    return c;
}

// A file that is rewritten in place keeps its inode, while one replaced by a new file normally
// gets another, so comparing inodes tells the two apart.
ino_t inodeOf(const std::string& path) {
    struct stat st{};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

// As these tests use them, entries lists a folder's subfolder names and files its plain files.
std::vector<std::string> entries(const std::string& dir) { return listMatching(dir, "*", true); }
std::vector<std::string> files(const std::string& dir) { return listMatching(dir, "*"); }

// One program folder with its employee table saved.
struct Site {
    // Members are built in the order they are declared, so dir must come before folder and folder
    // before store.
    TempFolder dir;
    ProgramFolder folder = dir.folder();
    SilentPrompter quiet;
    EmployeeStore store{folder, quiet};

    void save() { ASSERT_EQ(store.SaveEmployeeFile(), 0); }
    void card(const std::string& relative, const std::string& bytes) {
        // Makes the employee subfolder, named by the part before the slash, before writing the
        // card into it.
        createFolder(dir.file("QVLCards/" + relative.substr(0, relative.find('/'))));
        writeBytes(dir.file("QVLCards/" + relative), bytes);
    }
    std::string cardPath(const std::string& relative) const { return dir.file("QVLCards/" + relative); }
    std::string employeeFile() const { return dir.file(names::EmployeeFile); }
};

class CardTransport : public ::testing::Test {
protected:
    Site office;  // where cards go out from
    Site site;    // where they come in
    TempFolder drive;

    // The office has two employees in slots 1 and 2 and three cards: two weeks for the first and
    // one for the second. The receiving site starts with an empty table.
    CardTransport() {
        office.store.slots[1] = person("Smith", "Ann", "7");
        office.store.slots[2] = person("Jones", "Bob", "8");
        office.save();
        office.card(std::string("AnnQSmith7/") + kWeek1, cardOf('a'));
        office.card(std::string("AnnQSmith7/") + kWeek2, cardOf('b', kWeek2));
        office.card(std::string("BobQJones8/") + kWeek1, cardOf('c'));
    }

    // The typed name "Week" becomes "Week TSP" under "QVL Transport" on the device.
    std::string transportFolder() const { return drive.file("QVL Transport/Week TSP"); }

    TransportOutResult carryOut(const std::vector<ListedCard>& cards) {
        return transportOut(office.folder, office.store, drive.path(), "Week", cards);
    }
    // Ann's two cards on the device.
    void annOnDevice() {
        const auto r = carryOut({listed(std::string("AnnQSmith7/") + kWeek1, 1),
                                 listed(std::string("AnnQSmith7/") + kWeek2, 1)});
        ASSERT_EQ(r.error, 0);
        ASSERT_EQ(r.copied.size(), 2u);
    }
    TransportInResult carryIn() { return transportIn(site.folder, site.store, transportFolder(), kF); }
};

// ---- Out -------------------------------------------------------------------

TEST_F(CardTransport, OutPutsAnEmployeesCardsInOneSubFolderWithThePlainRecord) {
    // Cards are grouped by employee folder, each folder listed once in employees, and each
    // subfolder gets one employee record beside the cards.
    const auto r = carryOut({listed(std::string("AnnQSmith7/") + kWeek1, 1),
                             listed(std::string("AnnQSmith7/") + kWeek2, 1),
                             listed(std::string("BobQJones8/") + kWeek1, 2)});
    EXPECT_EQ(r.error, 0);
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_EQ(r.copied.size(), 3u);
    EXPECT_EQ(r.employees, (std::vector<std::string>{"AnnQSmith7", "BobQJones8"}));
    EXPECT_EQ(entries(drive.file("QVL Transport")), std::vector<std::string>{"Week TSP"});
    EXPECT_EQ(entries(transportFolder()), (std::vector<std::string>{"AnnQSmith7", "BobQJones8"}));

    const std::string ann = transportFolder() + "/AnnQSmith7";
    EXPECT_EQ(files(ann), (std::vector<std::string>{"Employee Name.EMP", kWeek1, kWeek2}));
    EXPECT_EQ(readBytes(ann + "/" + kWeek1), cardOf('a'));
    EXPECT_EQ(readBytes(ann + "/" + kWeek2), cardOf('b', kWeek2));

    // One record, texts as typed: the employee file holds them coded, the
    // transport file never does.
    const std::string emp = readBytes(ann + "/Employee Name.EMP");
    // The transport record is exactly one employee record long, with fixed-width fields padded
    // with spaces: last name at 2, first name at 26, social security number at 51, employee number
    // at 63, PIN at 73 and hourly rate at 109; its first two bytes read as -1.
    ASSERT_EQ(emp.size(), kEmployeeRecordLength);
    EXPECT_EQ(getI16(emp, 0), -1);
    EXPECT_EQ(emp.substr(2, 24), "Smith" + std::string(19, ' '));
    EXPECT_EQ(emp.substr(26, 24), "Ann" + std::string(21, ' '));
    EXPECT_EQ(emp.substr(51, 12), "123-45-6789 ");
    EXPECT_EQ(emp.substr(63, 10), "7" + std::string(9, ' '));
    EXPECT_EQ(emp.substr(73, 16), "1234" + std::string(12, ' '));
    EXPECT_EQ(emp.substr(109, 10), "12.50     ");
    const auto onDisk = readRecord(office.employeeFile(), kEmployeeRecordLength, 1);
    ASSERT_TRUE(onDisk);
    // The same field in the employee file differs from the transport copy, which holds it as
    // typed.
    EXPECT_NE(onDisk->substr(2, 24), emp.substr(2, 24));  // the file's copy is coded
}

// A slot of 0 marks an employee who is not in the current table; the record then comes from the
// past employees file, and it is the matching record, not the first one there.
TEST_F(CardTransport, APastEmployeesRecordComesFromThePastFile) {
    EmployeeRecord past = person("Old", "Cy", "9", "4455");
    writeBytes(office.dir.file(names::PastEmployeeFile), person("x", "y", "1").toBytes() + past.toBytes());
    office.card(std::string("CyQOld9/") + kWeek1, cardOf('p'));

    const auto r = carryOut({listed(std::string("CyQOld9/") + kWeek1, 0)});
    EXPECT_EQ(r.employees, std::vector<std::string>{"CyQOld9"});
    const std::string emp = readBytes(transportFolder() + "/CyQOld9/Employee Name.EMP");
    EXPECT_EQ(emp, past.toBytes());
}

// Each of these names is refused with EINVAL before anything is made: neither the transport root
// nor any folder a name could reach appears on the device.
TEST_F(CardTransport, OutRefusesANameThatLeavesTheTransportFolder) {
    for (const char* name : {"../x", "a/b", "", " "}) {
        SCOPED_TRACE(name);
        const auto r = transportOut(office.folder, office.store, drive.path(), name,
                                    {listed(std::string("AnnQSmith7/") + kWeek1, 1)});
        EXPECT_EQ(r.error, EINVAL);
    }
    EXPECT_FALSE(fs::exists(drive.file("QVL Transport")));
    EXPECT_FALSE(fs::exists(drive.file("x TSP")));
}

// A link planted where an employee subfolder would go makes that employee's card be skipped as
// Link, while the other employee's card is still copied and nothing lands in the link's target.
TEST_F(CardTransport, OutNeverWritesThroughALinkOnTheDevice) {
    TempFolder elsewhere;
    createFolder(transportFolder());
    fs::create_directory_symlink(elsewhere.path(), transportFolder() + "/AnnQSmith7");

    const auto r = carryOut({listed(std::string("AnnQSmith7/") + kWeek1, 1),
                             listed(std::string("BobQJones8/") + kWeek1, 2)});
    EXPECT_EQ(r.copied, std::vector<std::string>{std::string("BobQJones8/") + kWeek1});
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].why, TransportSkip::Link);
    EXPECT_TRUE(files(elsewhere.path()).empty());
}

// ---- Listing and delete ----------------------------------------------------

TEST_F(CardTransport, ListingShowsOnlyRealTransportFolders) {
    // The device here has no transport root yet, so the listing is empty.
    EXPECT_TRUE(listTransportFolders(drive.path()).empty());
    const std::string root = drive.file("QVL Transport");
    createFolder(root + "/Week TSP");
    createFolder(root + "/old tsp");
    createFolder(root + "/Other");
    writeBytes(root + "/File TSP", "x");
    fs::create_directory_symlink(root + "/Week TSP", root + "/Link TSP");
    // Only real folders whose names end in TSP, in any letter case, are listed: not a plain file,
    // not a folder without the ending, and not a link to a folder.
    EXPECT_EQ(listTransportFolders(drive.path()), (std::vector<std::string>{"Week TSP", "old tsp"}));
}

TEST_F(CardTransport, DeleteRemovesTheFolderButNothingALinkPointsAt) {
    annOnDevice();
    TempFolder elsewhere;
    writeBytes(elsewhere.file("keep.Crd"), "keep");
    fs::create_directory_symlink(elsewhere.path(), transportFolder() + "/Linked");
    createFolder(drive.file("QVL Transport/Other TSP"));

    // Names with path parts, "..", or a path into a folder are refused with EINVAL.
    EXPECT_EQ(deleteTransportFolder(drive.path(), "../x"), EINVAL);
    EXPECT_EQ(deleteTransportFolder(drive.path(), ".."), EINVAL);
    EXPECT_EQ(deleteTransportFolder(drive.path(), "Week TSP/Linked"), EINVAL);
    // A device whose transport folder is a link to another one.
    TempFolder planted;
    fs::create_directory_symlink(drive.file("QVL Transport"), planted.file("QVL Transport"));
    // When the device's transport root is itself a link, it is not followed: deleting reports
    // ENOENT and listing finds nothing.
    EXPECT_EQ(deleteTransportFolder(planted.path(), "Week TSP"), ENOENT);
    EXPECT_TRUE(listTransportFolders(planted.path()).empty());

    // The folder goes, with the link inside it, but the file the link points at stays; a second
    // delete then finds nothing and reports ENOENT.
    EXPECT_EQ(deleteTransportFolder(drive.path(), "Week TSP"), 0);
    EXPECT_EQ(listTransportFolders(drive.path()), std::vector<std::string>{"Other TSP"});
    EXPECT_EQ(readBytes(elsewhere.file("keep.Crd")), "keep");
    EXPECT_EQ(deleteTransportFolder(drive.path(), "Week TSP"), ENOENT);
}

// ---- In --------------------------------------------------------------------

TEST_F(CardTransport, InOfAKnownEmployeeCopiesTheCardsAndLeavesTheEmployeeFile) {
    annOnDevice();
    // The same person: names and PIN equal once trimmed, in any letter case.
    site.store.slots[4] = person("SMITH", "ann", "70");
    site.store.slots[4].MiddleInitial = "q";
    site.save();
    const std::string before = readBytes(site.employeeFile());
    const std::string index = readBytes(site.dir.file(names::EmployeeIndex));

    const auto r = carryIn();
    EXPECT_EQ(r.error, 0);
    EXPECT_TRUE(r.added.empty());
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_TRUE(r.notAdded.empty());
    EXPECT_EQ(r.copied.size(), 2u);
    EXPECT_EQ(readBytes(site.cardPath(std::string("AnnQSmith7/") + kWeek1)), cardOf('a'));
    EXPECT_EQ(readBytes(site.cardPath(std::string("AnnQSmith7/") + kWeek2)), cardOf('b', kWeek2));
    EXPECT_EQ(readBytes(site.employeeFile()), before);
    EXPECT_EQ(readBytes(site.dir.file(names::EmployeeIndex)), index);
}

TEST_F(CardTransport, AnUnknownEmployeeTakesTheLowestFreeSlotInPlace) {
    annOnDevice();
    // Same names and number as the incoming employee but another PIN counts as another person, so
    // slot 1 is not a match; slot 2 is the lowest free one, since slot 3 is taken.
    site.store.slots[1] = person("Smith", "Ann", "71", "9999");  // another PIN: another person
    site.store.slots[3] = person("Lee", "Di", "3");
    site.save();
    const std::string before = readBytes(site.employeeFile());
    const ino_t inode = inodeOf(site.employeeFile());

    const auto r = carryIn();
    ASSERT_EQ(r.added.size(), 1u);
    EXPECT_EQ(r.added[0].slot, 2);
    EXPECT_EQ(r.added[0].folder, "AnnQSmith7");
    EXPECT_EQ(r.copied.size(), 2u);

    // Only slot 2 was written, in place; the slot index names it.
    const std::string after = readBytes(site.employeeFile());
    ASSERT_EQ(after.size(), before.size());
    // The file keeps its size and inode, so the record was written in place, not swapped in as a
    // new file.
    EXPECT_EQ(inodeOf(site.employeeFile()), inode);
    // Slot n's record starts at (n - 1) record lengths, so the records before and after slot 2
    // must be unchanged.
    EXPECT_EQ(after.substr(0, kEmployeeRecordLength), before.substr(0, kEmployeeRecordLength));
    EXPECT_EQ(after.substr(2 * kEmployeeRecordLength), before.substr(2 * kEmployeeRecordLength));
    const auto flags = readRecord(site.dir.file(names::EmployeeIndex), kEmployeeIndexLength, 1);
    ASSERT_TRUE(flags);
    // The index record holds a 16-bit flag at twice each slot number: slot 2's flag reads 1 and
    // unused slot 4's reads 0.
    EXPECT_EQ(getI16(*flags, 2 * 2), 1);
    EXPECT_EQ(getI16(*flags, 4 * 2), 0);

    // Another station reads the added employee with the coding undone.
    SilentPrompter quiet;
    // A fresh store that loads from disk checks what another station would see, not this store's
    // memory.
    EmployeeStore other(site.folder, quiet);
    other.LoadEmployeeList(LoadMode::Indexed);
    EXPECT_TRUE(other.slots[2].inUse());
    EXPECT_EQ(other.slots[2].LastName, "Smith");
    EXPECT_EQ(other.slots[2].PIN, "1234");
    EXPECT_EQ(other.slots[2].HourlyRate, "12.50");
    // This station's table and lists hold the employee too.
    EXPECT_EQ(site.store.slots[2].LastName, "Smith");
    // Three employees: the other PIN's record, the one in slot 3, and the one just added.
    EXPECT_EQ(site.store.lists.employees.size(), 3u);

    // A second transport in finds the employee known.
    EXPECT_TRUE(carryIn().added.empty());
}

// What arrives is checked as the store checks it before it replaces
// anything: a damaged card leaves the folder's card as it was, and an
// employee whose card folder another current employee uses comes in with
// neither record nor cards.
TEST_F(CardTransport, DamagedCardsAndRecordsReplaceNothingAndAreNamed) {
    annOnDevice();
    site.store.slots[1] = person("Smith", "Ann", "7");
    site.save();
    const std::string good = cardOf('g');
    site.card(std::string("AnnQSmith7/") + kWeek1, good);
    const std::string incoming = transportFolder() + "/AnnQSmith7/" + kWeek1;
    // A fixed seed makes the random bytes the same on every run; two records long, they are not a
    // sound card.
    std::string random(2 * kCardRecordLength, '\0');
    uint32_t x = 12345;
    for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"700 bytes", std::string(700, 'x')},
        {"random bytes", random},
        {"another week's card", cardOf('w', kWeek2)},
    };
    // The three cases fail differently: the wrong length, unreadable content, and a card of
    // another week under this week's name. Each is skipped as Damaged with a reason, the other
    // week's card is still copied, and the site's sound card stays as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(incoming, c.bytes);
        const auto r = carryIn();
        ASSERT_EQ(r.skipped.size(), 1u);
        EXPECT_EQ(r.skipped[0].name, std::string("AnnQSmith7/") + kWeek1);
        EXPECT_EQ(r.skipped[0].why, TransportSkip::Damaged);
        EXPECT_FALSE(r.skipped[0].detail.empty());
        EXPECT_EQ(r.copied, std::vector<std::string>{std::string("AnnQSmith7/") + kWeek2});
        EXPECT_EQ(readBytes(site.cardPath(std::string("AnnQSmith7/") + kWeek1)), good);
    }

    // Another Ann Smith 7 (another PIN) would share the folder of slot 1.
    site.store.slots[1] = person("Smith", "Ann", "7", "9999");
    site.save();
    writeBytes(incoming, cardOf('a'));
    const std::string employees = readBytes(site.employeeFile());
    auto r = carryIn();
    EXPECT_TRUE(r.added.empty());
    ASSERT_EQ(r.notAdded.size(), 1u);
    EXPECT_EQ(r.notAdded[0].why, TransportSkip::SharedFolder);
    EXPECT_NE(r.notAdded[0].detail.find("slot 1"), std::string::npos) << r.notAdded[0].detail;
    EXPECT_TRUE(r.copied.empty());
    EXPECT_EQ(r.skipped.size(), 2u);
    EXPECT_EQ(readBytes(site.employeeFile()), employees);
    EXPECT_EQ(readBytes(site.cardPath(std::string("AnnQSmith7/") + kWeek1)), good);

    // An incoming record the clock could not work with is not added.
    std::string emp = readBytes(transportFolder() + "/AnnQSmith7/Employee Name.EMP");
    // A PIN two characters long makes the record unusable; the number is changed as well so the
    // folder no longer collides with slot 1, and the PIN check is left as the reason the record is
    // refused.
    putText(emp, 73, 16, "12");  // PIN
    putText(emp, 63, 10, "70");  // another number: its own folder
    writeBytes(transportFolder() + "/AnnQSmith7/Employee Name.EMP", emp);
    r = carryIn();
    EXPECT_TRUE(r.added.empty());
    ASSERT_FALSE(r.skipped.empty());
    EXPECT_EQ(r.skipped[0].name, "AnnQSmith7/Employee Name.EMP");
    EXPECT_EQ(r.skipped[0].why, TransportSkip::Damaged);
    EXPECT_EQ(r.skipped[0].detail, "PIN must have at least 4 characters");
}

TEST_F(CardTransport, AnySlotUpTo200MayTakeTheEmployeeButNoneBeyond) {
    annOnDevice();
    // Every slot up to kEmployeeSlots is filled with a PIN of its own so none matches the incoming
    // employee; then slot 150 is emptied so it is the only free one.
    for (int n = 1; n <= kEmployeeSlots; ++n)
        site.store.slots[static_cast<size_t>(n)] = person("Worker", "W", std::to_string(n).c_str(), "5555");
    site.store.slots[150] = EmployeeRecord();
    site.save();

    auto r = carryIn();
    ASSERT_EQ(r.added.size(), 1u);
    EXPECT_EQ(r.added[0].slot, 150);

    // All 200 in use: the cards come in, the employee does not.
    fs::rename(transportFolder() + "/AnnQSmith7", transportFolder() + "/AnnQSmith77");
    std::string emp = readBytes(transportFolder() + "/AnnQSmith77/Employee Name.EMP");
    putText(emp, 2, 24, "Other");
    writeBytes(transportFolder() + "/AnnQSmith77/Employee Name.EMP", emp);
    const std::string before = readBytes(site.employeeFile());
    r = carryIn();
    EXPECT_TRUE(r.added.empty());
    ASSERT_EQ(r.notAdded.size(), 1u);
    EXPECT_EQ(r.notAdded[0].why, TransportSkip::NoFreeSlot);
    EXPECT_EQ(r.copied.size(), 2u);
    EXPECT_EQ(readBytes(site.cardPath(std::string("AnnQSmith77/") + kWeek1)), cardOf('a'));
    EXPECT_EQ(readBytes(site.employeeFile()), before);
}

TEST_F(CardTransport, WithoutLocksNoCardIsCopiedInAndTheNoticeSaysWhy) {
    // Declared first so that it outlives everything else in the test, including the change of lock
    // method below.
    LockModeReset reset;
    annOnDevice();
    site.save();
    const std::string there = site.cardPath(std::string("AnnQSmith7/") + kWeek1);
    site.card(std::string("AnnQSmith7/") + kWeek1, cardOf('h'));
    // With no lock method, both cards are skipped as NoLocks, the site's card keeps its bytes, and
    // the first notice names the card and the no-locks line.
    useLockMethod(LockMethod::None);

    const auto r = carryIn();
    EXPECT_TRUE(r.copied.empty());
    ASSERT_EQ(r.skipped.size(), 2u);
    for (const TransportIssue& i : r.skipped) EXPECT_EQ(i.why, TransportSkip::NoLocks) << i.name;
    EXPECT_EQ(readBytes(there), cardOf('h'));
    const auto notices = transportInNotices(r);
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices[0].text.find(std::string("AnnQSmith7/") + kWeek1 + " - " + lock_text::NoLocksLine),
              std::string::npos)
        << notices[0].text;
}

TEST_F(CardTransport, ACardOpenAtAStationIsNotReplaced) {
    annOnDevice();
    site.save();
    const std::string held = site.cardPath(std::string("AnnQSmith7/") + kWeek1);
    site.card(std::string("AnnQSmith7/") + kWeek1, cardOf('h'));
    // Another station process holds the lock on the site's card; waiting for its "LOCKED" reply
    // makes sure the lock is held before transport in starts.
    Station other("BACKOFFICE", "hold-lock|" + held);
    ASSERT_EQ(other.readLine(), "LOCKED");

    const auto r = carryIn();
    EXPECT_EQ(r.copied, std::vector<std::string>{std::string("AnnQSmith7/") + kWeek2});
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].name, std::string("AnnQSmith7/") + kWeek1);
    EXPECT_EQ(r.skipped[0].why, TransportSkip::HeldOpen);
    EXPECT_EQ(readBytes(held), cardOf('h'));

    const auto notices = transportInNotices(r);
    // The first notice lists the held card; the second is the success notice, whose text and title
    // are compared exactly, trailing blanks included.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[0].text.find(std::string("AnnQSmith7/") + kWeek1 + " - open at a station"), std::string::npos);
    EXPECT_EQ(notices[1].text, "Cards have been transported from the storage device onto this computer.       ");
    EXPECT_EQ(notices[1].title, "Tranpsort In Successful");
}

TEST_F(CardTransport, LinksSpecialFilesAndForeignPathsOnTheDeviceAreSkippedAndNamed) {
    annOnDevice();
    site.save();
    TempFolder elsewhere;
    writeBytes(elsewhere.file("secret.Crd"), cardOf('s'));
    createFolder(elsewhere.file("Folder"));
    writeBytes(elsewhere.file("Folder/x.Crd"), cardOf('s'));
    const std::string ann = transportFolder() + "/AnnQSmith7";
    fs::create_symlink(elsewhere.file("secret.Crd"), ann + "/Linked.Crd");
    // The pipe's lower-case .crd name still makes it a card candidate, so it is reported as
    // NotAFile and not passed over.
    ASSERT_EQ(::mkfifo((ann + "/Pipe.crd").c_str(), 0600), 0);
    writeBytes(ann + "/Up\\..\\x.Crd", cardOf('w'));  // a path on another system
    fs::create_directory_symlink(elsewhere.file("Folder"), transportFolder() + "/LinkedFolder");
    // A file loose in the transport folder is outside any employee subfolder and is skipped as
    // NotAFile.
    writeBytes(transportFolder() + "/Stray.Crd", cardOf('t'));

    const auto r = carryIn();
    // Only Ann's two real cards come in; no other file or folder appears in the site's card
    // folder.
    EXPECT_EQ(r.copied.size(), 2u);
    std::vector<std::pair<std::string, TransportSkip>> skipped;
    for (const auto& i : r.skipped) skipped.emplace_back(i.name, i.why);
    EXPECT_EQ(skipped, (std::vector<std::pair<std::string, TransportSkip>>{
                           {"AnnQSmith7/Linked.Crd", TransportSkip::Link},
                           {"AnnQSmith7/Pipe.crd", TransportSkip::NotAFile},
                           {"AnnQSmith7/Up\\..\\x.Crd", TransportSkip::UnsafeName},
                           {"LinkedFolder", TransportSkip::Link},
                           {"Stray.Crd", TransportSkip::NotAFile},
                       }));
    EXPECT_EQ(files(site.dir.file("QVLCards/AnnQSmith7")), (std::vector<std::string>{kWeek1, kWeek2}));
    EXPECT_EQ(entries(site.dir.file("QVLCards")), std::vector<std::string>{"AnnQSmith7"});

    // A transport folder that is itself a link is not read at all.
    fs::create_directory_symlink(transportFolder(), drive.file("QVL Transport/Link TSP"));
    // A transport folder reached through a link is refused with ELOOP before anything is read.
    EXPECT_EQ(transportIn(site.folder, site.store, drive.file("QVL Transport/Link TSP"), kF).error, ELOOP);
}

TEST_F(CardTransport, ASubFolderWithoutAWholeRecordAddsNobody) {
    annOnDevice();
    site.save();
    const std::string ann = transportFolder() + "/AnnQSmith7";
    createFolder(transportFolder() + "/NoRecord");
    writeBytes(transportFolder() + "/NoRecord/" + kWeek1, cardOf('n'));
    // A record far shorter than a whole one is skipped as BadRecord and adds nobody, but the cards
    // of both subfolders, including the one with no record at all, are still copied: three in all.
    writeBytes(ann + "/Employee Name.EMP", "short");

    const auto r = carryIn();
    EXPECT_TRUE(r.added.empty());
    EXPECT_EQ(r.copied.size(), 3u);
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].name, "AnnQSmith7/Employee Name.EMP");
    EXPECT_EQ(r.skipped[0].why, TransportSkip::BadRecord);
    EXPECT_EQ(readBytes(site.cardPath(std::string("NoRecord/") + kWeek1)), cardOf('n'));
}

TEST(TransportNames, OnlySingleComponentsPass) {
    // Dots inside a name are allowed; what fails is an empty name, "." or "..", any slash or
    // backslash, and an embedded NUL.
    for (const char* good : {"Week TSP", "AnnQSmith7", "Mar 02 2026 - Mar 08 2026.Crd", "..x", "a..b"})
        EXPECT_TRUE(singlePathComponent(good)) << good;
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/abs", "a\\b"}) EXPECT_FALSE(singlePathComponent(bad)) << bad;
    EXPECT_FALSE(singlePathComponent(std::string("a\0b", 3)));
    EXPECT_EQ(transportFolderPath("/media/usb", "Week"), "/media/usb/QVL Transport/Week TSP");

    // A typed transport name follows the export file name's characters.
    for (const char* good : {"Week", "Site Week 2", "site_week"}) EXPECT_TRUE(transportNameUsable(good)) << good;
    for (const char* bad : {"", "  ", "../x", "a/b", "a.b", "Week!", "a\\b"})
        EXPECT_FALSE(transportNameUsable(bad)) << bad;
}

}  // namespace
}  // namespace qvl::test

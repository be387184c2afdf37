// The shared table of clock-in stamps: the card path it keeps, its creation
// and single-record writes, and two stations making their first stamps.
#include <gtest/gtest.h>
#include <unistd.h>

#include "store/auto_clock_table.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

// The table holds one fixed-length record per employee slot, so a whole table is this many bytes;
// the tests compare the file size to it to show the table is always full length, whichever slot
// was written.
constexpr size_t kTableBytes = size_t{kEmployeeSlots} * kAutoClockRecordLength;

// Each case pairs a stored card path with what stampCardPath keeps. Leading folders are dropped,
// backslashes become slashes, "qvlcards" takes the case "QVLCards", trailing blanks and doubled
// slashes go, and in the fourth case the part from the later QVLCards is kept. Paths outside a
// QVLCards employee folder, paths with "..", and the empty path all give "".
TEST(AutoClockCardPath, KeptRelativeToTheProgramFolder) {
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"/srv/qvl/QVLCards/AnnQSmith7/Mar 04 2026 - Mar 10 2026.Crd",
         "QVLCards/AnnQSmith7/Mar 04 2026 - Mar 10 2026.Crd"},
        {"C:\\Program Files\\QVL\\qvlcards\\AnnQSmith7\\a.Crd", "QVLCards/AnnQSmith7/a.Crd"},
        {"QVLCards/AnnQSmith7/a.Crd     ", "QVLCards/AnnQSmith7/a.Crd"},  // as read back, blank-padded
        {"/mnt/QVLCards/QVL/QVLCards/AnnQSmith7/a.Crd", "QVLCards/AnnQSmith7/a.Crd"},
        {"//srv//qvl/QVLCards//AnnQSmith7/a.Crd", "QVLCards/AnnQSmith7/a.Crd"},
        // Not a card of the program's card folders.
        {"/f/card.Crd", ""},
        {"Card Archive/AnnQSmith7/a.Crd", ""},
        {"QVLCards/a.Crd", ""},
        {"QVLCards/../a.Crd", ""},
        {"/srv/QVLCards/AnnQSmith7/..", ""},
        {"", ""},
    };
    // Streaming the given path names the failing case in the message.
    for (const auto& c : cases) EXPECT_EQ(stampCardPath(c.given), c.kept) << c.given;

    // On this station the card is found in the folder, whatever the letter case.
    TempFolder t;
    // The real folder and file use mixed case, so the lookup below has to match names without
    // regard to case.
    createFolder(t.file("QVLCards/AnnQSmith7"));
    test::writeBytes(t.file("QVLCards/AnnQSmith7/a.Crd"), "x");
    AutoClockRecord r;
    // The stored path differs from the file on disk in its leading folders and in the case of
    // every part, and still resolves to that file.
    r.CardPath = "/mnt/old/QVL/qvlcards/annqsmith7/A.CRD";
    EXPECT_EQ(stampedCard(t.folder(), r), t.file("QVLCards/AnnQSmith7/a.Crd"));
    // A path that is not under the card folders resolves to nothing.
    r.CardPath = "/etc/passwd";
    EXPECT_FALSE(stampedCard(t.folder(), r));
}

// Writing a single record into a table that does not exist yet must produce the whole table, with
// every other slot reading as empty.
TEST(AutoClockTable, CreatedWholeOnceThenWrittenOneRecordAtATime) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    AutoClockRecord r;
    r.InStamp = 908150305;
    r.InSlot = 4;
    r.CardPath = "QVLCards/AnnQSmith7/a.Crd";
    // A return of zero is success.
    ASSERT_EQ(writeAutoClockRecord(folder, 5, r), 0);
    EXPECT_EQ(test::readBytes(t.file("AC.dat")).size(), kTableBytes);
    AutoClockTable table = readAutoClockTable(folder);
    EXPECT_EQ(table[5].InStamp, 908150305);
    EXPECT_EQ(table[5].CardPath, "QVLCards/AnnQSmith7/a.Crd");
    EXPECT_EQ(table[4].InStamp, 0);
    EXPECT_EQ(table[4].CardPath, "");
    // The write stages its bytes in a .tmp file, and none may be left behind.
    EXPECT_TRUE(listMatching(t.path(), ".*.tmp").empty());  // nothing staged is left

    // A short table is lengthened, keeping what it holds.
    std::string bytes = test::readBytes(t.file("AC.dat")).substr(0, 6 * kAutoClockRecordLength);
    test::writeBytes(t.file("AC.dat"), bytes);
    r.InStamp = 909000305;
    // Slot 150 lies past the end of the short table; the write must pad the table back to full
    // length.
    ASSERT_EQ(writeAutoClockRecord(folder, 150, r), 0);
    EXPECT_EQ(test::readBytes(t.file("AC.dat")).size(), kTableBytes);
    table = readAutoClockTable(folder);
    EXPECT_EQ(table[5].InStamp, 908150305);
    EXPECT_EQ(table[150].InStamp, 909000305);
    // Slot 100 lies in the padded gap, so it reads as zero, and its card path keeps nothing.
    EXPECT_EQ(table[100].InStamp, 0);
    EXPECT_EQ(stampCardPath(table[100].CardPath), "");

    // Never through a link planted under the table's name.
    TempFolder other;
    test::writeBytes(t.file("outside"), "keep");
    // The other folder's AC.dat is a symbolic link to a file in the first folder.
    ASSERT_EQ(::symlink(t.file("outside").c_str(), other.file("AC.dat").c_str()), 0);
    // The write must fail rather than follow the link, and the linked file keeps its bytes.
    EXPECT_NE(writeAutoClockRecord(other.folder(), 1, r), 0);
    EXPECT_EQ(test::readBytes(t.file("outside")), "keep");
}

// In each trial two station processes make the first stamp in slots 3 and 9 while no table exists.
// A trial counts as lost when either slot lacks that trial's stamp, 900000000 plus the trial
// index.
TEST(AutoClockStations, TwoFirstStampsAtTheSameMomentAreBothKept) {
    TempFolder t;
    const int trials = 40;
    // The station command is "first-stamp|<folder>|<slot>|<trials>".
    const std::string args = "|" + t.path() + "|";
    Station a("FRONTDESK", "first-stamp" + args + "3|" + std::to_string(trials));
    Station b("BACKOFFICE", "first-stamp" + args + "9|" + std::to_string(trials));
    int lost = 0;
    for (int i = 0; i < trials; ++i) {
        ASSERT_EQ(a.readLine(), "READY");
        ASSERT_EQ(b.readLine(), "READY");
        ::unlink(t.file("AC.dat").c_str());  // every trial starts without a table
        // A file named for the trial index is the signal that releases both stations together.
        test::writeBytes(t.file("go." + std::to_string(i)), "");
        ASSERT_EQ(a.readLine(), "DONE");
        ASSERT_EQ(b.readLine(), "DONE");
        const AutoClockTable table = readAutoClockTable(t.folder());
        if (table[3].InStamp != 900000000 + i || table[9].InStamp != 900000000 + i) ++lost;
        EXPECT_EQ(test::readBytes(t.file("AC.dat")).size(), kTableBytes);
    }
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(listMatching(t.path(), ".*.tmp").empty());
}

}  // namespace

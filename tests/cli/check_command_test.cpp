// qvl check: every damaged file is named, and nothing is changed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "cli/cli_fixture.h"
#include "cards/card_status.h"
#include "store/auto_clock_table.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/format.h"
#include "store/lock_mode.h"

namespace qvl::test {
namespace {

// Every file of a folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, int64_t>> snapshot(const std::string& folder) {
    std::map<std::string, std::pair<std::string, int64_t>> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        struct stat st;
        ::stat(e.path().c_str(), &st);
        out[e.path().string()] = {readBytes(e.path().string()),
                                  st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    }
    return out;
}

class CheckCommand : public QvlFixture {
protected:
    void SetUp() override { ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "2"}).status, 0); }

    void patch(const std::string& rel, size_t offset, const std::string& bytes) {
        std::string b = readBytes(path(rel));
        b.replace(offset, bytes.size(), bytes);
        writeBytes(path(rel), b);
    }
};

TEST_F(CheckCommand, ADemoFolderIsClean) {
    const CommandResult r = run({"check"});
    EXPECT_EQ(r.status, 0) << r.out;
    // 6 cards, the employee file and index, the clock-in stamps, three
    // security copies, ProgSet.rsc.
    EXPECT_EQ(r.out, "file locks: open file description locks\n13 file(s) checked, 0 problem(s) found\n");
}

TEST_F(CheckCommand, NamesTheFileLockThatWorksAndAFolderWithoutAny) {
    LockModeReset reset;
    struct Case {
        LockRefusal refusal;
        const char* locks;
        int status;
    };
    for (const Case& c : {Case{LockRefusal::OpenFileDescription, "file locks: classic record locks\n", 0},
                          Case{LockRefusal::All, "file locks: none\n", 1}}) {
        SCOPED_TRACE(c.locks);
        refuseLocksForTesting(c.refusal);
        const CommandResult r = run({"check"});
        EXPECT_EQ(r.status, c.status) << r.out;
        EXPECT_NE(r.out.find(c.locks), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("no file lock works in this folder") != std::string::npos, c.status == 1) << r.out;
    }
}

TEST_F(CheckCommand, NamesEveryDamagedFileAndChangesNothing) {
    const auto cards = cardFiles(dir.path());
    ASSERT_EQ(cards.size(), 6u);
    // cards[0..1] belong to one employee (sorted by folder), and so on.
    const std::string shortCard = cards[0], garbled = cards[1], badCount = cards[2], blankProject = cards[3],
                      wrongDays = cards[4];
    writeBytes(path(shortCard), readBytes(path(shortCard)).substr(0, 3000));
    // Zeros over a scrambled entry still decode to printable bytes, but not
    // to a time; bytes that decode to control characters are not text.
    patch(garbled, 1642 + 12 * 2, std::string(12, '\0'));
    {
        std::string b = readBytes(path(badCount));
        putI16(b, 3160, 11);
        writeBytes(path(badCount), b);
    }
    {
        Card two = *readCard(path(blankProject)).card;
        two.records.emplace_back();  // a second record without a project name
        std::string b = readBytes(path(blankProject));
        b += two.records.back().toBytes();
        putI16(b, 3160, 2);
        writeBytes(path(blankProject), b);
    }
    {
        Card c = *readCard(path(wrongDays)).card;
        c.header().DayDates[1] = "Jan 01 2020";
        EXPECT_EQ(writeCard(path(wrongDays), c), 0);
    }
    const std::string folderOf = cards[5].substr(0, cards[5].rfind('/') + 1);
    std::filesystem::copy_file(path(cards[5]), path(folderOf + "Jan 2027 card.Crd"));
    patch(cards[5], 0, "\x06\x07");  // EmployeeName, scrambled
    writeBytes(path(folderOf + "Dec 01 2026 - Dec 07 2026.bak"), "");
    writeBytes(path("ProgSet.rsc"), std::string(100, ' '));
    writeBytes(path("AC.dat"), std::string(447 * 2 + 5, '\0'));
    {
        std::string idx = readBytes(path("ERecs.dat"));
        putI16(idx, 7 * 2, 1);  // slot 7 is free in the employee file
        putI16(idx, 3 * 2, 0);  // slot 3 is in use: the indexed load would hide it
        writeBytes(path("ERecs.dat"), idx);
    }
    {
        SilentPrompter silent;
        EmployeeStore store(dir.folder(), silent);
        store.LoadEmployeeList(LoadMode::Full);
        store.slots[3].EmployeeNumber = store.slots[1].EmployeeNumber;
        ASSERT_EQ(store.SaveEmployeeRecord(3), 0);
    }
    {
        std::string emp = readBytes(path("QVLEmployeeV6.dat"));
        emp[kEmployeeRecordLength + 2] = '\x05';  // slot 2's coded last name
        writeBytes(path("QVLEmployeeV6.dat"), emp);
    }
    const auto before = snapshot(dir.path());

    const CommandResult r = run({"check"});
    EXPECT_EQ(r.status, 1);
    struct Expect {
        std::string file, words;
    };
    const Expect expected[] = {
        {shortCard, "cannot be read"},
        {garbled, "records[0].Entries[2] ("},
        {cards[5], "EmployeeName does not decode to printable text"},
        {badCount, "ProjectCount 11 is out of range"},
        {blankProject, "record 2 has a blank ProjectName"},
        {wrongDays, "its days run from \"Jan 01 2020\" to"},
        {folderOf + "Jan 2027 card.Crd", "the name does not parse"},
        {folderOf + "Dec 01 2026 - Dec 07 2026.bak", "lock file with no card"},
        {"ProgSet.rsc", "is 100 bytes long; it must be one record of 123 bytes"},
        {"AC.dat", "is 899 bytes long, not a whole number of 447-byte records"},
        {"ERecs.dat", "slot 7 is marked in use but is free"},
        {"ERecs.dat", "slot 3 is in use in QVLEmployeeV6.dat but marked free"},
        {"QVLEmployeeV6.dat", "slots 1 and 3 hold one employee number"},
        {"QVLEmployeeV6.dat", "slot 2: LastName does not decode to printable text"},
    };
    for (const Expect& e : expected)
        EXPECT_NE(r.out.find(e.file + ": " + e.words), std::string::npos) << e.file << "\n" << r.out;
    EXPECT_NE(r.out.find("15 file(s) checked, 14 problem(s) found\n"), std::string::npos) << r.out;
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST_F(CheckCommand, NamesEntriesOutsideTheCardsDaysAndPairsLongerThanADay) {
    const std::string rel = cardFiles(dir.path())[0];
    Card c = *readCard(path(rel)).card;
    CardRecord& r = c.records[0];
    const auto put = [&](int day, int k, const char* entry, const std::string& date) {
        r.Entries[static_cast<size_t>(timeSlot(2, day, k))] = entry;
        r.EntryDates[static_cast<size_t>(timeSlot(2, day, k))] = date;
    };
    put(0, 0, "08:00 am", c.header().DayDates[1]);
    put(0, 1, "09:00 am", c.header().DayDates[2]);  // 25 hours after the IN
    put(1, 0, "08:00 am", "Dec 31 9999");            // a mistyped year
    // The OUT of a shift carried past the last day is dated the day after.
    const int last = c.header().LastDayIndex;
    const std::string lastDay = c.header().DayDates[static_cast<size_t>(last + 1)];
    put(last, 2, "10:00 pm", lastDay);
    put(last, 3, "06:00 am", formatDate(parseDate(lastDay, DateFormats::forCode('1').card)->addDays(1),
                                         DateFormats::forCode('1').card));
    ASSERT_EQ(writeCard(path(rel), c), 0);

    const CommandResult out = run({"check"});
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.out.find(rel + ": records[0].Entries[60] (\"Dec 31 9999\") dated outside the card's days"),
              std::string::npos) << out.out;
    EXPECT_NE(out.out.find(rel + ": records[0].Entries[56] to [57]: IN and OUT more than 24 hours apart"),
              std::string::npos) << out.out;
    // The pair of 25 hours also overlaps that day's and the next morning's pairs.
    EXPECT_NE(out.out.find(": 8:00 am - Tue Dec 29 9:00 am overlaps Tue Dec 29 6:45 am - 8:47 am"), std::string::npos)
        << out.out;
    EXPECT_NE(out.out.find("6 problem(s) found"), std::string::npos) << out.out;
}

// Two pairs of one day that overlap are paid twice: check names them.
TEST_F(CheckCommand, NamesPairsThatOverlap) {
    const std::string rel = cardFiles(dir.path())[0];
    Card c = *readCard(path(rel)).card;
    CardRecord& r = c.records[0];
    r.Entries.fill("");
    r.EntryDates.fill("");
    const char* times[] = {"12:19 pm", "05:30 pm", "02:30 pm", "02:33 pm"};
    for (size_t k = 0; k < 4; ++k) {
        r.Entries[k] = times[k];
        r.EntryDates[k] = r.DayDates[1];
    }
    ASSERT_EQ(writeCard(path(rel), c), 0);
    const Date day = *parseDate(r.DayDates[1], DateFormats::forCode('1').card);

    const CommandResult out = run({"check"});
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.out.find(rel + ": " + formatDate(day, "ddd mmm dd") + ": 12:19 pm - 5:30 pm overlaps 2:30 pm - 2:33 pm"),
              std::string::npos) << out.out;
    EXPECT_NE(out.out.find("1 problem(s) found"), std::string::npos) << out.out;
}

TEST_F(CheckCommand, NamesClockInStampsWhoseCardIsGone) {
    const std::string kept = cardFiles(dir.path())[0];
    const auto stamp = [&](int slot, const std::string& card) {
        AutoClockRecord r;
        r.InStamp = 907301207;  // 7:30 am, Dec 07
        r.InSlot = 0;
        r.CardPath = card;
        ASSERT_EQ(writeAutoClockRecord(dir.folder(), slot, r), 0);
    };
    stamp(1, kept);
    stamp(2, "QVLCards/Gone1/Nov 30 2026 - Dec 06 2026.Crd");
    stamp(3, "/etc/passwd");

    const CommandResult r = run({"check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("slot 1: its clock-in stamp"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("AC.dat: slot 2: its clock-in stamp names the card \"QVLCards/Gone1/Nov 30 2026 - Dec 06 "
                         "2026.Crd\", which is missing"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("AC.dat: slot 3: its clock-in stamp names the card \"/etc/passwd\", which is no card of this "
                         "folder"),
              std::string::npos) << r.out;
}

// What interruptions leave: a closed copy beside its open card, a card
// whose flag was written but not its name, a cleared index flag, a status
// and a clock-in stamp behind today's card, and two cards on one week that
// need a person. The check names each and changes nothing; --repair puts
// right all but the last, line by line.
TEST_F(CheckCommand, NamesWhatAnInterruptionLeftAndRepairPutsRightWhatNeedsNoPerson) {
    const DateFormats f = DateFormats::forCode('1');
    const DateTime now = clock.now();
    const ProgramFolder folder = dir.folder();
    SilentPrompter quiet;
    EmployeeStore store(folder, quiet);
    store.LoadEmployeeList(LoadMode::Full);

    // Employee 1 punched IN at 8:00 today; the station stopped before the
    // status and the stamp were written.
    const auto current = findCurrentCard(folder.path(cardFolderName(store.slots[1])), now.date, f);
    ASSERT_TRUE(current);
    Card today = current->card;
    int day = -1;
    for (int d = 0; d < today.dayCount(); ++d)
        if (today.header().DayDates[static_cast<size_t>(d + 1)] == formatDate(now.date, f.card)) day = d;
    ASSERT_GE(day, 0);
    for (CardRecord& rec : today.records)
        for (int pos = 0; pos < 12; ++pos) rec.Entries[static_cast<size_t>((pos / 4) * 28 + day * 4 + pos % 4)].clear();
    today.header().Entries[static_cast<size_t>(day * 4)] = "08:00 am";
    today.header().EntryDates[static_cast<size_t>(day * 4)] = formatDate(now.date, f.card);
    ASSERT_EQ(writeCard(current->path, today), 0);
    store.slots[1].AutoClockOutHours = "10";
    ASSERT_EQ(store.SaveEmployeeRecord(1), 0);
    ASSERT_EQ(store.SaveEmployeeStatus(1, "OUT", "05:00 pm", formatDate(now.date.addDays(-1), f.card), "General Purpose"), 0);
    ASSERT_EQ(writeAutoClockRecord(folder, 1, AutoClockRecord{}), 0);

    std::vector<std::string> others;
    for (const std::string& rel : cardFiles(dir.path()))
        if (path(rel) != current->path) others.push_back(rel);
    ASSERT_GE(others.size(), 3u);
    const auto closedCopy = [&](const std::string& rel, bool changed) {
        std::string bytes = readBytes(path(rel));
        bytes[2962] = bytes[2963] = '\xff';
        if (changed) bytes[3046] = 'X';  // EmployeeComment
        const std::string name = rel.substr(rel.find_last_of('/') + 1);
        const std::string copy = rel.substr(0, rel.find_last_of('/') + 1) + closedCardName(name, now, '1');
        writeBytes(path(copy), bytes);
        return copy;
    };
    closedCopy(others[0], false);                // an old close stopped between its two files
    const std::string overlap = closedCopy(others[1], true);  // a different card on the same week
    patch(others[2], 2962, "\xff\xff");       // a close stopped after the flag
    patch(names::EmployeeIndex, 4, std::string(2, '\0'));  // slot 2 marked free

    const auto before = snapshot(dir.path());
    CommandResult r = run({"check"});
    EXPECT_EQ(r.status, 1);
    for (const char* finding :
         {"is a closed copy of", "cover the same dates", "is marked closed but has an open card's name",
          "ERecs.dat: slot 2 is in use in QVLEmployeeV6.dat but marked free",
          "QVLEmployeeV6.dat: slot 1: the status \"OUT 05:00 pm", "AC.dat: slot 1: no clock-in stamp"})
        EXPECT_NE(r.out.find(finding), std::string::npos) << finding << "\n" << r.out;
    EXPECT_EQ(snapshot(dir.path()), before);

    r = run({"check", "--repair"});
    EXPECT_EQ(r.status, 1) << r.err;
    for (const char* repaired : {": removed, the closed copy of", ": renamed to ", "ERecs.dat: slot 2: flag set to 1",
                                 "AC.dat: slot 1: clock-in stamp taken from the card",
                                 "QVLEmployeeV6.dat: slot 1: status set from the card"})
        EXPECT_NE(r.out.find(repaired), std::string::npos) << repaired << "\n" << r.out;
    EXPECT_NE(r.out.find("cover the same dates"), std::string::npos) << r.out;  // for a person
    EXPECT_EQ(r.out.find("is a closed copy of"), std::string::npos) << r.out;

    std::filesystem::remove(path(overlap));
    r = run({"check"});
    EXPECT_EQ(r.status, 0) << r.out;
    store.LoadEmployeeList(LoadMode::Full);
    EXPECT_EQ(store.slots[1].StatusCode, "IN");
    EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, 908000107);
}

// Folders that are links are refused as files are.
TEST_F(CheckCommand, NamesFoldersThatAreLinks) {
    TempFolder elsewhere;
    ASSERT_EQ(::symlink(elsewhere.path().c_str(), path("QVLCards/Linked").c_str()), 0);
    createFolder(path("Messages"));
    ASSERT_EQ(::symlink(elsewhere.path().c_str(), path("Messages/Smith , Ann").c_str()), 0);
    const CommandResult r = run({"check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("QVLCards/Linked is a symbolic link, not a folder; refused"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Messages/Smith , Ann is a symbolic link, not a folder; refused"), std::string::npos)
        << r.out;
}

// Grows a file to `size` bytes without writing them (a sparse file).
void growTo(const std::string& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

TEST_F(CheckCommand, FilesLargerThanTheirFormatAreNamedDamagedAndNeverRead) {
    const auto cards = cardFiles(dir.path());
    ASSERT_GE(cards.size(), 2u);
    // One record more than a card can hold, and a card and the employee file
    // of 3 GiB: the real program names each and ends without an abort.
    growTo(path(cards[0]), static_cast<off_t>(kMaxCardBytes + kCardRecordLength));
    growTo(path(cards[1]), off_t{3} << 30);
    growTo(path(names::EmployeeFile), off_t{3} << 30);
    const CommandResult check = runProgram({"--folder", dir.path(), "check"});
    EXPECT_EQ(check.status, 1) << check.err;
    for (const std::string& rel : {cards[0], cards[1], std::string(names::EmployeeFile)})
        EXPECT_NE(check.out.find(rel + ": damaged"), std::string::npos) << rel << "\n" << check.out;
    for (const std::string& card : {cards[0], cards[1]}) {
        const CommandResult show = runProgram({"--folder", dir.path(), "card", "show", card});
        EXPECT_EQ(show.status, 2) << card;
        EXPECT_NE(show.err.find("damaged"), std::string::npos) << show.err;
    }
    const CommandResult list = runProgram({"--folder", dir.path(), "employee", "list"});
    EXPECT_EQ(list.status, 2);
    EXPECT_NE(list.err.find("damaged"), std::string::npos) << list.err;
}

TEST_F(CheckCommand, ReportsTemporaryFilesOfStoppedSavesWithoutRemovingThem) {
    // Left by a save of this computer whose process is gone; its name was
    // given a line break and an escape by whoever could write the folder.
    const std::string name = ".QVLEmployeeV6.dat\n\x1b." + thisHostTag() + ".999999999.0123456789abcdef.tmp";
    writeBytes(path(name), "partial");
    const CommandResult r = run({"check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(".QVLEmployeeV6.dat\\x0a\\x1b." + thisHostTag() + ".999999999.0123456789abcdef.tmp: "
                         "temporary file left by a save that did not finish"),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(fileExists(path(name)));

    // A start stopped during its lock probe.
    const std::string probe = ".lockprobe." + thisHostTag() + ".999999999";
    writeBytes(path(probe), "");
    const CommandResult again = run({"check"});
    EXPECT_NE(again.out.find(probe + ": lock probe file left by a start that did not finish"), std::string::npos)
        << again.out;
    EXPECT_TRUE(fileExists(path(probe)));
}

TEST_F(CheckCommand, CardNamesAreReadInTheChosenDateOrder) {
    // Cards named month first do not parse when days come first.
    const CommandResult r = run({"--date-order", "2", "check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("the name does not parse"), std::string::npos);

    QvlFolder dayFirst;
    ASSERT_EQ(dayFirst.run({"--date-order", "2", "demo", "--employees", "1", "--weeks", "1"}).status, 0);
    const std::string name = cardFiles(dayFirst.dir.path()).at(0);
    EXPECT_EQ(name.substr(name.rfind('/') + 1), "04 Jan 2027 - 10 Jan 2027.Crd");
    dayFirst.settings.write("Setup", "DateOrder", "2");  // the station's own choice
    EXPECT_EQ(dayFirst.run({"check"}).status, 0);
}

}  // namespace
}  // namespace qvl::test

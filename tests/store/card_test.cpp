/*
 * These tests cover the card file: the byte offset and width of each field, and which fields are
 * shifted by five and which are stored plain. They also cover byte-for-byte round trips, the
 * refusal to scramble a card with a blank project name, and how damaged or short files are read.
 * The rest covers the .bak lock file, the refusal to write through linked folders, the names
 * derived from a card's name and dates, and the search for the open card that covers a given day.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "store/card.h"
#include "store/files.h"
#include "store/record_layout.h"
#include "store/text.h"
#include "store/card_fixture.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// substr throws std::out_of_range when off is past the end of bytes.
std::string at(const std::string& bytes, size_t off, size_t w) { return bytes.substr(off, w); }

TEST(CardFile, TwoProjectsAreTwoRecordsWithEveryFieldInPlace) {
    TempFolder t;
    Card c = test::sampleCard();
    const std::string path = t.file("Mar 04 2026 - Mar 10 2026.Crd");
    ASSERT_EQ(writeCard(path, c), 0);
    const std::string b = test::readBytes(path);
    // Two records of 5076 bytes each make 10152 bytes; the second record's fields sit at 5076 plus
    // the same offsets.
    ASSERT_EQ(b.size(), 10152u);

    // Scrambled fields hold the shifted text, plain fields the text itself.
    EXPECT_EQ(at(b, 0, 80), padRight(shiftText("Smith , Ann B", 5), 80));
    EXPECT_NE(at(b, 0, 13), "Smith , Ann B");
    // DayDates start at 108 and are 12 bytes apart, so DayDates[1] is at 120.
    EXPECT_EQ(at(b, 108 + 12, 12), padRight(shiftText("Mar 04 2026", 5), 12));
    // Entries start at 1642 and are 12 bytes apart; slot 96 is at 1642 + 1152 = 2794 and is stored
    // plain.
    EXPECT_EQ(at(b, 1642, 12), padRight(shiftText("08:00 am", 5), 12));
    EXPECT_EQ(at(b, 1642 + 96 * 12, 12), padRight("PHT 08:00", 12));  // slot 96 is plain
    EXPECT_EQ(at(b, 2964, 10), padRight(shiftText("12.50", 5), 10));
    EXPECT_EQ(at(b, 3024, 10), padRight("S", 10));
    EXPECT_EQ(at(b, 3140, 20), padRight("General Purpose", 20));
    // ProjectCount is a 16-bit number at 3160 in the first record.
    EXPECT_EQ(getI16(b, 3160), 2);
    EXPECT_EQ(getI16(b, 320), 6);
    EXPECT_EQ(getI16(b, 3034), 150);
    // ShiftAdjustAdd is 32-bit, so it ends at 3112, where the 28 zero bytes checked below begin.
    EXPECT_EQ(getI32(b, 3108), 9);
    // DayMiles[0] is three bytes, blank-padded.
    EXPECT_EQ(at(b, 3198, 3), "12 ");
    // CardNotes are 70 bytes apart, so note 4 is at 4108.
    EXPECT_EQ(at(b, 3828 + 4 * 70, 12), "dentist at 3");
    // DayTips are 16 bytes apart; index 1 is the first one the fixture fills.
    EXPECT_EQ(at(b, 4948 + 16, 16), padRight("0.00", 16));
    EXPECT_EQ(at(b, 3112, 28), std::string(28, '\0'));
    EXPECT_EQ(at(b, 5076 + 3140, 20), padRight("Warehouse", 20));
    EXPECT_EQ(at(b, 5076 + 1642 + 4 * 12, 12), padRight(shiftText("c07:30 am", 5), 12));

    // The buffer stays readable after the write, and reads back the same.
    EXPECT_EQ(c.header().Entries[0], "08:00 am");
    const CardReadResult r = readCard(path);
    ASSERT_TRUE(r.card);
    EXPECT_EQ(r.error, CardReadError::None);
    EXPECT_EQ(r.card->header().EmployeeName, "Smith , Ann B");
    EXPECT_EQ(r.card->records[1].Entries[4], "c07:30 am");
    EXPECT_EQ(r.card->header().DayDates[7], "Mar 10 2026");

    // Writing what was read gives back the same bytes.
    Card again = *r.card;
    ASSERT_EQ(writeCard(path, again), 0);
    EXPECT_EQ(test::readBytes(path), b);
}

TEST(CardFile, TextsKeepTheirBytesThroughARoundTrip) {
    TempFolder t;
    Card c = test::sampleCard(1);
    c.header().EmployeeName = "M\xFC" "ller , J\xE9r\xF4me";
    // These bytes sit at the edges of the byte range and must come back unchanged through the
    // shift and unshift.
    c.header().Entries[2] = "\x80\xFF\x01";
    c.header().EmployeeComment = "caf\xE9";
    const std::string path = t.file("c.Crd");
    ASSERT_EQ(writeCard(path, c), 0);
    const CardReadResult r = readCard(path);
    ASSERT_TRUE(r.card);
    EXPECT_EQ(r.card->header().EmployeeName, c.header().EmployeeName);
    EXPECT_EQ(r.card->header().Entries[2], c.header().Entries[2]);
    EXPECT_EQ(r.card->header().EmployeeComment, "caf\xE9");
}

TEST(CardFile, ABlankProjectNameStopsScramblingAndLeavesTheCardAsItWas) {
    Card c = test::sampleCard();
    c.records[1].ProjectName = "  ";
    const Card before = c;
    // A project name of only blanks makes ScrambleEntries return false and leave every field as it
    // was, the header included.
    EXPECT_FALSE(ScrambleEntries(c, true));
    EXPECT_EQ(c.header().EmployeeName, before.header().EmployeeName);
    EXPECT_EQ(c.records[1].Entries[4], before.records[1].Entries[4]);
    // The assignment inside the call gives a fresh card, which scrambles, so its name changes.
    EXPECT_TRUE(ScrambleEntries(c = test::sampleCard(), true));
    EXPECT_NE(c.header().EmployeeName, before.header().EmployeeName);
}

TEST(CardFile, DamagedFilesNeverCrashTheReader) {
    TempFolder t;
    const std::string path = t.file("bad.Crd");
    EXPECT_EQ(readCard(path).error, CardReadError::Missing);
    // 5075 is one byte short of a single record, so it is too short, as are 0 and 100.
    for (size_t size : {size_t{0}, size_t{100}, size_t{5075}}) {
        test::writeBytes(path, std::string(size, 'x'));
        EXPECT_EQ(readCard(path).error, CardReadError::TooShort) << size;
    }
    // Garbage of whole records reads as a card of whatever it holds.
    std::string garbage(3 * kCardRecordLength, '\0');
    // A fixed byte pattern that is not a valid card still reads, because its length is a whole
    // number of records.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 2654435761u) >> 13);
    test::writeBytes(path, garbage);
    EXPECT_TRUE(readCard(path).card.has_value());

    struct Case {
        int16_t stored;
        int recordsInFile;
        int expected;
    } cases[] = {{0, 1, 1}, {-3, 2, 1}, {11, 10, 10}, {2, 1, 1}, {3, 3, 3}};
    for (const Case& c : cases) {
        Card card = test::sampleCard(1);
        std::string bytes;
        card.header().ProjectName = "P";
        // The file is built from copies of the header record, so every record is whole.
        for (int i = 0; i < c.recordsInFile; ++i) bytes += card.records[0].toBytes();
        // Only the first record's count at 3160 is overwritten.
        putI16(bytes, 3160, c.stored);
        test::writeBytes(path, bytes);
        const CardReadResult r = readCard(path);
        ASSERT_TRUE(r.card) << c.stored;
        EXPECT_EQ(r.card->projectCount(), c.expected) << c.stored;
        EXPECT_EQ(r.storedProjectCount, c.stored);
        EXPECT_EQ(r.error == CardReadError::BadProjectCount, c.stored != c.expected) << c.stored;
    }
}

TEST(CardLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder t;
    const std::string card = t.file("Mar 04 2026 - Mar 10 2026.Crd");
    auto first = CardLock::acquire(card);
    ASSERT_TRUE(first);
    // Taking the lock creates the card's .bak file beside it.
    EXPECT_TRUE(fileExists(t.file("Mar 04 2026 - Mar 10 2026.bak")));
    EXPECT_FALSE(CardLock::acquire(card));
    EXPECT_TRUE(cardInUse(card));
    // A lock that is still held is not stale, so it is not deleted.
    EXPECT_FALSE(deleteStaleLock(cardLockPath(card)));
    first->release();
    EXPECT_FALSE(cardInUse(card));
    // This lock is a temporary that lasts only for this statement, so the next line finds the lock
    // file unheld and removes it.
    EXPECT_TRUE(CardLock::acquire(card));
    EXPECT_TRUE(deleteStaleLock(cardLockPath(card)));
    EXPECT_FALSE(fileExists(cardLockPath(card)));
}

// A card folder, or "QVLCards", that is a link would take a card written
// into it out of the program folder: neither the card nor its lock file is
// written there.
TEST(CardFile, NoCardOrLockIsWrittenThroughALinkedFolder) {
    TempFolder t, elsewhere;
    createFolder(t.file("QVLCards"));
    ASSERT_EQ(::symlink(elsewhere.path().c_str(), t.file("QVLCards/AnnSmith7").c_str()), 0);
    Card c = test::sampleCard(1);
    const std::string card = t.file("QVLCards/AnnSmith7/Mar 04 2026 - Mar 10 2026.Crd");
    // ELOOP is returned when the path passes through a link.
    EXPECT_EQ(writeCard(card, c), ELOOP);
    CardLockError why = CardLockError::None;
    EXPECT_FALSE(CardLock::acquire(card, &why));
    EXPECT_EQ(why, CardLockError::CannotOpen);
    EXPECT_TRUE(listMatching(elsewhere.path(), "*").empty());

    TempFolder linkedTop;
    createFolder(elsewhere.file("Bo"));
    ASSERT_EQ(::symlink(elsewhere.path().c_str(), linkedTop.file("QVLCards").c_str()), 0);
    // Here the top-level QVLCards folder is itself the link.
    EXPECT_EQ(writeCard(linkedTop.file("QVLCards/Bo/Mar 04 2026 - Mar 10 2026.Crd"), c), ELOOP);
    EXPECT_TRUE(listMatching(elsewhere.file("Bo"), "*").empty());
}

TEST(CardNames, CompanionsAndNamesFollowTheCardName) {
    EXPECT_EQ(cardLockPath("/f/Mar 04 2026 - Mar 10 2026.Crd"), "/f/Mar 04 2026 - Mar 10 2026.bak");
    // The extension is replaced whatever its case.
    EXPECT_EQ(cardLockPath("/f/a.crd"), "/f/a.bak");
    // The safety path is the card name without its extension.
    EXPECT_EQ(cardSafetyPath("/f/Mar 04 2026 - Mar 10 2026.Crd"), "/f/Mar 04 2026 - Mar 10 2026");
    const DateFormats f2 = DateFormats::forCode('2');
    EXPECT_EQ(cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, f2), "04 Mar 2026 - 10 Mar 2026.Crd");
    EXPECT_EQ(periodKey(Date{2026, 3, 4}, Date{2026, 3, 10}), "2026030420260310");
}

class CurrentCardSearch : public ::testing::Test {
protected:
    TempFolder t;
    std::string folder = t.file("QVLCards/AnnBSmith7");
    void SetUp() override { createFolder(folder); }

    // The suffix goes before the four-character ".Crd", so " 2" gives "Mar 11 2026 - Mar 17 2026
    // 2.Crd". A closed card stores CardClosed as -1.
    std::string put(Date start, Date end, bool closed, char code = '1', const char* suffix = "") {
        Card c = test::sampleCard(1);
        c.header().CardClosed = closed ? -1 : 0;
        std::string name = cardFileName(start, end, DateFormats::forCode(code));
        name.insert(name.size() - 4, suffix);
        const std::string path = folder + "/" + name;
        EXPECT_EQ(writeCard(path, c), 0);
        return path;
    }
};

TEST_F(CurrentCardSearch, FindsTheOpenCardCoveringTheDay) {
    const std::string last = put(Date{2026, 3, 4}, Date{2026, 3, 10}, false);
    const std::string current = put(Date{2026, 3, 11}, Date{2026, 3, 17}, false);
    put(Date{2026, 4, 1}, Date{2026, 4, 7}, false);
    for (Date d{2026, 3, 11}; d <= Date{2026, 3, 17}; d = d.addDays(1)) {
        const auto found = findCurrentCard(folder, d, DateFormats::forCode('1'));
        ASSERT_TRUE(found) << formatDate(d, "mmm dd");
        EXPECT_EQ(found->path, current);
    }
    // The end date is covered: Mar 10 finds the earlier card, and Mar 20 falls in no card's span.
    EXPECT_EQ(findCurrentCard(folder, Date{2026, 3, 10}, DateFormats::forCode('1'))->path, last);
    EXPECT_FALSE(findCurrentCard(folder, Date{2026, 3, 20}, DateFormats::forCode('1')));
}

TEST_F(CurrentCardSearch, SkipsClosedCardsAndRemovesDamagedOnes) {
    put(Date{2026, 3, 11}, Date{2026, 3, 17}, true);
    const std::string open = put(Date{2026, 3, 11}, Date{2026, 3, 17}, false, '1', " 2");
    // This name covers Mar 12, but at 1499 bytes the file is shorter than one record, and the
    // search deletes it.
    const std::string damaged = folder + "/Mar 11 2026 - Mar 12 2026.Crd";
    test::writeBytes(damaged, std::string(1499, 'x'));
    const auto found = findCurrentCard(folder, Date{2026, 3, 12}, DateFormats::forCode('1'));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, open);
    EXPECT_FALSE(fileExists(damaged));
}

TEST_F(CurrentCardSearch, WorksInEveryDateOrder) {
    for (char code : {'2', '3'}) {
        // The span crosses the year end, and Jan 1 2027 must still be found in each date order.
        const std::string path = put(Date{2026, 12, 28}, Date{2027, 1, 3}, false, code);
        const auto found = findCurrentCard(folder, Date{2027, 1, 1}, DateFormats::forCode(code));
        ASSERT_TRUE(found) << code;
        EXPECT_EQ(found->path, path);
    }
}

TEST_F(CurrentCardSearch, CardsByDateSplitTheirNames) {
    put(Date{2026, 3, 4}, Date{2026, 3, 10}, false);
    put(Date{2026, 3, 11}, Date{2026, 3, 17}, false);
    // Only the card whose name carries this date is returned, with its start and end split from
    // the name.
    const auto cards = findCardsByDate(folder, "Mar 10 2026");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].start, "Mar 04 2026");
    EXPECT_EQ(cards[0].end, "Mar 10 2026");
}

}  // namespace

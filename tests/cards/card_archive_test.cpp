// The card archive on real folders: which cards move (by start date, a
// closed card by its start too), that each copy is whole before the
// original goes, that a card another station holds stays, and that the way
// back never replaces a card of QVLCards.
#include <gtest/gtest.h>

#include "cards/card_archive.h"
#include "cards/card_status.h"
#include "store/card.h"
#include "store/files.h"
#include "store/lock_mode.h"
#include "support/temp_folder.h"

using namespace qvl;
using test::readBytes;
using test::Station;
using test::TempFolder;
using test::writeBytes;

namespace {

// The one date format used for every card name written and read in these tests.
const DateFormats kDates = DateFormats::forCode('1');
// This is the date latestArchiveDate gives for 12 December 2026, as the last test checks.
const Date kArchiveDate{2026, 10, 13};

class CardArchive : public ::testing::Test {
protected:
    TempFolder dir;
    ProgramFolder folder = dir.folder();

    // A card file of `days` days from `start` with bytes naming it.
    std::string card(const std::string& who, const Date& start, int days = 7) {
        const std::string name = cardFileName(start, start.addDays(days - 1), kDates);
        put("QVLCards/" + who + "/" + name, who + name);
        return name;
    }
    // Creates the parent folder of the relative path before writing the file.
    void put(const std::string& relative, const std::string& bytes) {
        createFolder(dir.file(relative.substr(0, relative.rfind('/'))));
        writeBytes(dir.file(relative), bytes);
    }
    // Pairs of person and file name, compared below against vectors in a fixed order.
    std::vector<ArchiveCard> archived() { return listCardFiles(dir.file("Card Archive")); }
    std::vector<ArchiveCard> current() { return listCardFiles(dir.file("QVLCards")); }
};

TEST_F(CardArchive, CardsStartingBeforeTheArchiveDateMove) {
    // The card starting on the archive date stays. The one-day card of 12 October, the day before,
    // moves.
    const std::string onTheDay = card("AnnQSmith12", kArchiveDate);
    const std::string dayBefore = card("AnnQSmith12", kArchiveDate.addDays(-1), 1);
    const std::string closedOpenName = card("BobBaker7", kArchiveDate.addDays(-10));
    // A closed card whose close came after the archive date still goes by its start.
    const std::string closed = closedCardName(closedOpenName, DateTime::make(Date{2026, 12, 1}, 9, 0), '1');
    ASSERT_EQ(renameFile(dir.file("QVLCards/BobBaker7/" + closedOpenName), dir.file("QVLCards/BobBaker7/" + closed)), 0);
    // A .crd whose name holds no card date is neither found nor moved.
    put("QVLCards/BobBaker7/notes - old.crd", "not a card date");

    const std::vector<ArchiveCard> found = findCardsToArchive(folder, kArchiveDate, kDates);
    EXPECT_EQ(found, (std::vector<ArchiveCard>{{"AnnQSmith12", dayBefore}, {"BobBaker7", closed}}));

    const MoveOutcome r = archiveCards(folder, found);
    EXPECT_EQ(r.moved, found);
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_EQ(readBytes(dir.file("Card Archive/AnnQSmith12/" + dayBefore)), "AnnQSmith12" + dayBefore);
    // The archived copy holds the bytes written under the open name, since only a rename came
    // between.
    EXPECT_EQ(readBytes(dir.file("Card Archive/BobBaker7/" + closed)), "BobBaker7" + closedOpenName);
    EXPECT_EQ(current(), (std::vector<ArchiveCard>{{"AnnQSmith12", onTheDay}, {"BobBaker7", "notes - old.crd"}}));
    // No lock file is left behind by the move.
    EXPECT_FALSE(fileExists(cardLockPath(dir.file("QVLCards/AnnQSmith12/" + dayBefore))));

    // The range of the archive reads the closed card by its own dates.
    const auto range = archiveDateRange(folder, kDates);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, kArchiveDate.addDays(-10));
    EXPECT_EQ(range->second, kArchiveDate.addDays(-1));
    EXPECT_EQ(cardNameRange(closed, kDates),
              (std::optional<std::pair<Date, Date>>{{kArchiveDate.addDays(-10), kArchiveDate.addDays(-4)}}));
    // Once moved, nothing older than the archive date is left to find.
    EXPECT_TRUE(findCardsToArchive(folder, kArchiveDate, kDates).empty());
}

TEST_F(CardArchive, ACardAStationHoldsOpenStaysAndIsNamed) {
    const std::string held = card("AnnQSmith12", Date{2026, 1, 5});
    const std::string free = card("BobBaker7", Date{2026, 1, 5});
    // Another station process takes the card's lock and answers LOCKED. Only then does the move
    // begin, so the lock is already held.
    Station other("BACKOFFICE", "hold-lock|" + dir.file("QVLCards/AnnQSmith12/" + held));
    ASSERT_EQ(other.readLine(), "LOCKED");

    const MoveOutcome r = archiveCards(folder, findCardsToArchive(folder, kArchiveDate, kDates));
    EXPECT_EQ(r.moved, (std::vector<ArchiveCard>{{"BobBaker7", free}}));
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].card, (ArchiveCard{"AnnQSmith12", held}));
    EXPECT_EQ(r.skipped[0].why, SkippedCard::Why::InUse);
    EXPECT_EQ(readBytes(dir.file("QVLCards/AnnQSmith12/" + held)), "AnnQSmith12" + held);
    EXPECT_FALSE(fileExists(dir.file("Card Archive/AnnQSmith12/" + held)));
    // False makes this the report for archiving; retrieval passes true.
    const std::string report = archive_text::skippedReport(r.skipped, false);
    EXPECT_NE(report.find("AnnQSmith12/" + held + " : open at a station"), std::string::npos);
}

TEST_F(CardArchive, WithoutLocksNoCardMovesAndTheReportSaysWhy) {
    // Restores the lock method when the test ends, so switching to None here does not leak into
    // other tests.
    test::LockModeReset reset;
    const std::string name = card("AnnQSmith12", Date{2026, 1, 5});
    useLockMethod(LockMethod::None);
    const MoveOutcome r = archiveCards(folder, findCardsToArchive(folder, kArchiveDate, kDates));
    EXPECT_TRUE(r.moved.empty());
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].why, SkippedCard::Why::NoLocks);
    EXPECT_EQ(readBytes(dir.file("QVLCards/AnnQSmith12/" + name)), "AnnQSmith12" + name);
    const std::string report = archive_text::skippedReport(r.skipped, false);
    EXPECT_NE(report.find("AnnQSmith12/" + name + " : " + lock_text::NoLocksLine), std::string::npos) << report;
}

TEST_F(CardArchive, AnArchivedCardOfTheSameNameIsNeverReplaced) {
    const std::string same = card("AnnQSmith12", Date{2026, 1, 5});
    const std::string other = card("AnnQSmith12", Date{2026, 1, 12});
    // A copy of an earlier move that stopped before the delete, and a
    // different card under the other name.
    put("Card Archive/AnnQSmith12/" + same, "AnnQSmith12" + same);
    put("Card Archive/AnnQSmith12/" + other, "another card");

    const MoveOutcome r = archiveCards(folder, findCardsToArchive(folder, kArchiveDate, kDates));
    EXPECT_EQ(r.moved, (std::vector<ArchiveCard>{{"AnnQSmith12", same}}));
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].why, SkippedCard::Why::NameTaken);
    EXPECT_EQ(readBytes(dir.file("Card Archive/AnnQSmith12/" + other)), "another card");
    EXPECT_EQ(readBytes(dir.file("QVLCards/AnnQSmith12/" + other)), "AnnQSmith12" + other);
    EXPECT_FALSE(fileExists(dir.file("QVLCards/AnnQSmith12/" + same)));
}

TEST_F(CardArchive, RetrievalMovesBackByStartDateAndNeverOverwrites) {
    // Cards are chosen by start date from 1 to 31 March. The card starting on 31 March counts
    // although it runs into April, and the one of 28 February does not.
    const Date from{2026, 3, 1}, to{2026, 3, 31};
    const auto archivedCard = [&](const std::string& who, const Date& start) {
        const std::string name = cardFileName(start, start.addDays(6), kDates);
        put("Card Archive/" + who + "/" + name, who + name);
        return name;
    };
    const std::string first = archivedCard("AnnQSmith12", from);
    const std::string last = archivedCard("AnnQSmith12", to);  // ends in April: its start counts
    const std::string before = archivedCard("AnnQSmith12", from.addDays(-1));
    const std::string taken = archivedCard("BobBaker7", Date{2026, 3, 9});
    // QVLCards already holds a card of that name, in other letters.
    std::string upperName = taken;
    // The byte goes through unsigned char before toupper, since a negative char value is undefined
    // for it.
    for (char& c : upperName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    put("QVLCards/BobBaker7/" + upperName, "the card in use");

    // The upper-case name in QVLCards blocks the lower-case one, so names are matched regardless
    // of case. Neither file is replaced.
    const MoveOutcome r = retrieveCards(folder, findCardsToRetrieve(folder, from, to, kDates));
    EXPECT_EQ(r.moved, (std::vector<ArchiveCard>{{"AnnQSmith12", first}, {"AnnQSmith12", last}}));
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].card, (ArchiveCard{"BobBaker7", taken}));
    EXPECT_EQ(r.skipped[0].why, SkippedCard::Why::NameTaken);
    EXPECT_EQ(readBytes(dir.file("QVLCards/BobBaker7/" + upperName)), "the card in use");
    EXPECT_EQ(readBytes(dir.file("Card Archive/BobBaker7/" + taken)), "BobBaker7" + taken);
    EXPECT_EQ(readBytes(dir.file("QVLCards/AnnQSmith12/" + first)), "AnnQSmith12" + first);
    EXPECT_EQ(archived(), (std::vector<ArchiveCard>{{"AnnQSmith12", before}, {"BobBaker7", taken}}));
    EXPECT_NE(archive_text::skippedReport(r.skipped, true).find("a card of this name is in QVLCards"),
              std::string::npos);
}

TEST_F(CardArchive, AnEmptyOrMissingArchiveHasNoRange) {
    // A missing archive folder has no range, and a .crd whose name holds no dates gives none
    // either.
    EXPECT_FALSE(archiveDateRange(folder, kDates));
    put("Card Archive/AnnQSmith12/readme.crd", "x");
    EXPECT_FALSE(archiveDateRange(folder, kDates));
    // QVLCards does not exist here, so nothing is found to archive.
    EXPECT_TRUE(findCardsToArchive(folder, kArchiveDate, kDates).empty());
}

TEST(ArchiveDates, BothWrittenFormsReadBack) {
    // Written dates pad the day to two digits, while reading accepts both padded and unpadded
    // days.
    EXPECT_EQ(archiveDateText(Date{2026, 10, 3}), "October 03, 2026");
    const struct {
        const char* text;
        std::optional<Date> date;
    } cases[] = {{"October 03, 2026", Date{2026, 10, 3}},
                 {"October 3, 2026", Date{2026, 10, 3}},
                 {"February 29, 2028", Date{2028, 2, 29}},
                 {"February 29, 2027", std::nullopt},
                 {"No Dates Available", std::nullopt}};
    // 29 February 2027 is not a real date, and the "No Dates Available" label is not a date; both
    // read as nullopt.
    for (const auto& c : cases) EXPECT_EQ(readArchiveDateText(c.text), c.date) << c.text;
    // Sixty days before 12 December 2026 is 13 October.
    EXPECT_EQ(latestArchiveDate(Date{2026, 12, 12}), kArchiveDate);
}

}  // namespace

// Closing, re-opening and deleting cards on real files (with a second
// station holding a card), the names of closed cards, and the scan of an
// employee's cards from a date on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "cards/card_creation.h"
#include "cards/card_status.h"
#include "store/crash_point.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/lock_mode.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

// Order code '1' gives month-first names such as "Mar 02 2026", which every expected name below
// uses.
const DateFormats kF = DateFormats::forCode('1');
const Date kMonday{2026, 3, 2};
const DateTime kNow = DateTime::make(Date{2026, 4, 7}, 9, 5, 3);
const char* const kWeek = "Mar 02 2026 - Mar 08 2026.Crd";
// The closed name is the 25-character range, ten spaces, "Closed", eight spaces and a stamp from
// kNow: for order '1' that is 040726 090503.
const char* const kWeekClosed = "Mar 02 2026 - Mar 08 2026          Closed        040726 090503.Crd";

TEST(ClosedCardNames, FollowTheDateOrderAndComeBack) {
    struct Case {
        char order;
        const char* open;
        const char* closed;
    } cases[] = {
        {'1', "Mar 02 2026 - Mar 08 2026.Crd", "Mar 02 2026 - Mar 08 2026          Closed        040726 090503.Crd"},
        {'2', "02 Mar 2026 - 08 Mar 2026.Crd", "02 Mar 2026 - 08 Mar 2026          Closed        070426 090503.Crd"},
        {'3', "2026 Mar 02 - 2026 Mar 08.Crd", "2026 Mar 02 - 2026 Mar 08          Closed        260407 090503.Crd"},
        // A piece left by card creation keeps its dates and gets ".Crd".
        {'1', "Mar 02 2026 - Mar 03 2026.crd", "Mar 02 2026 - Mar 03 2026          Closed        040726 090503.Crd"},
    };
    // The stamp follows the order code: April 7 2026 09:05:03 becomes 040726 for '1', 070426 for
    // '2' and 260407 for '3', always followed by 090503.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        EXPECT_EQ(closedCardName(c.open, kNow, c.order), c.closed);
        EXPECT_TRUE(isClosedName(c.closed));
        EXPECT_FALSE(isClosedName(c.open));
        // Re-opening keeps the first 25 characters and adds ".Crd". The lowercase piece "….crd"
        // therefore comes back with ".Crd".
        EXPECT_EQ(reopenedCardName(c.closed), std::string(c.open).substr(0, 25) + ".Crd");
    }
    // A name with no closed stamp is returned unchanged.
    EXPECT_EQ(reopenedCardName(kWeek), kWeek);
    // Midnight and a single-digit second keep their two digits.
    EXPECT_EQ(closedCardName("A.Crd", DateTime::make(Date{2031, 1, 9}, 0, 0, 7), '1'),
              "A          Closed        010931 000007.Crd");
}

// Each test gets its own temporary program folder with the employee's card folder
// QVLCards/AnnQSmith7 already created.
class CardStatus : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder();
    EmployeeRecord ann = person("Smith", "Ann", "7");
    std::string dir = t.file("QVLCards/AnnQSmith7");

    CardStatus() { createFolder(dir); }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    // A card as card creation writes it, with two projects and punches.
    std::string writeWeek(Date first, int days = 7, std::vector<std::string> projects = {kGeneralPurpose, "Dock"}) {
        // The range spans `days` dates, so days = 1 gives a card that covers its first date only.
        const CardRange range{first, first.addDays(days - 1)};
        Card c = newCard(ann, range, projects, CardCreationSettings{}, kF);
        // A header punch, a last-record entry and a last-record note give both records data that a
        // faulty rewrite would disturb.
        c.header().Entries[0] = "08:00 am";
        c.header().EntryDates[0] = c.header().DayDates[1];
        c.records.back().Entries[4] = "c07:30 am";
        c.records.back().CardNotes2[3] = "checked";
        const std::string p = path(cardFileName(range.first, range.last, kF));
        EXPECT_EQ(writeCard(p, c), 0);
        return p;
    }

    std::vector<std::string> files() const { return listMatching(dir, "*"); }
};

TEST_F(CardStatus, ClosingChangesOnlyTheClosedFlagAndTheNameAndReopeningUndoesBoth) {
    const std::string open = writeWeek(kMonday);
    const std::string before = readBytes(open);
    // Two projects give a header record plus one project record, which is two records of
    // kCardRecordLength bytes.
    ASSERT_EQ(before.size(), 2 * kCardRecordLength);
    ASSERT_EQ(::chmod(open.c_str(), 0444), 0);  // read-only: made writable first

    const StatusResult closed = closeCard(open, kNow, '1');
    EXPECT_EQ(closed.error, StatusError::None);
    EXPECT_TRUE(closed.changed);
    EXPECT_EQ(closed.path, path(kWeekClosed));
    // The folder must hold only the renamed card, so any lock file used during the close is gone.
    EXPECT_EQ(files(), std::vector<std::string>{kWeekClosed});  // no lock file left behind
    std::string expected = before;
    // Offsets 2962 and 2963 are the only bytes that closing changes; every other byte stays as it
    // was stored, scrambled.
    expected[2962] = '\xff';
    expected[2963] = '\xff';
    EXPECT_EQ(readBytes(closed.path), expected);  // records written back as read, still scrambled
    EXPECT_TRUE(readCard(closed.path).card->closed());

    // A closed card is left alone.
    const StatusResult again = closeCard(closed.path, kNow.addSeconds(60), '1');
    EXPECT_EQ(again.error, StatusError::None);
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(files(), std::vector<std::string>{kWeekClosed});
    EXPECT_EQ(readBytes(closed.path), expected);

    const StatusResult reopened = reopenCard(closed.path);
    EXPECT_EQ(reopened.error, StatusError::None);
    EXPECT_EQ(reopened.path, open);
    EXPECT_EQ(files(), std::vector<std::string>{kWeek});
    // Re-opening restores both the original name and the original bytes, which undoes the close
    // exactly.
    EXPECT_EQ(readBytes(open), before);
    EXPECT_FALSE(reopenCard(open).changed);  // an open card is left alone
}

// A close or re-open stopped between its two steps (flag written, file not
// yet renamed) leaves the card once, under the old name with the new flag;
// the same operation run again only renames it.
TEST_F(CardStatus, AnInterruptedCloseOrReopenLeavesOneCardThatTheNextRunPutsRight) {
    const std::string open = writeWeek(kMonday);
    const std::string before = readBytes(open);
    std::string closedBytes = before;
    closedBytes[2962] = closedBytes[2963] = '\xff';

    // The armed crash point ends the child process right after the flag is written, before the
    // rename; the checks that follow see what it left on disk.
    EXPECT_EXIT((crash_point::arm("card-status.flag-written"), (void)closeCard(open, kNow, '1')),
                ::testing::ExitedWithCode(crash_point::kExitCode), "");
    EXPECT_EQ(listMatching(dir, "*.Crd"), std::vector<std::string>{kWeek});
    EXPECT_EQ(readBytes(open), closedBytes);
    // The card still has its open name but now carries the closed flag, so the lookup for the week
    // does not find it.
    EXPECT_EQ(findCurrentCard(dir, kMonday, kF), std::nullopt);  // closed by its flag: the clock skips it

    // Run again on the half-closed file, the close still reports a change: it only renames, and
    // the bytes stay as closedBytes.
    const StatusResult closed = closeCard(open, kNow, '1');
    EXPECT_EQ(closed.error, StatusError::None);
    EXPECT_TRUE(closed.changed);
    EXPECT_EQ(closed.path, path(kWeekClosed));
    EXPECT_EQ(readBytes(closed.path), closedBytes);

    EXPECT_EXIT((crash_point::arm("card-status.flag-written"), (void)reopenCard(closed.path)),
                ::testing::ExitedWithCode(crash_point::kExitCode), "");
    // A re-open stopped at the same point has already cleared the flag under the closed name, and
    // running it again only renames the file back.
    EXPECT_EQ(readBytes(closed.path), before);
    const StatusResult reopened = reopenCard(closed.path);
    EXPECT_EQ(reopened.error, StatusError::None);
    EXPECT_EQ(reopened.path, open);
    EXPECT_EQ(readBytes(open), before);
    EXPECT_EQ(listMatching(dir, "*.Crd"), std::vector<std::string>{kWeek});
}

TEST_F(CardStatus, AFailedChangeLeavesTheCardAsItWas) {
    const std::string open = writeWeek(kMonday);
    const std::string closedPath = closeCard(open, kNow, '1').path;
    const std::string closedBytes = readBytes(closedPath);
    // A file already has the creation name: it is never replaced.
    writeBytes(open, "someone else's file");
    const StatusResult r = reopenCard(closedPath);
    EXPECT_EQ(r.error, StatusError::NameTaken);
    EXPECT_EQ(readBytes(closedPath), closedBytes);
    EXPECT_EQ(readBytes(open), "someone else's file");

    // A card that does not exist gives Missing for both close and delete.
    EXPECT_EQ(closeCard(path("Apr 06 2026 - Apr 12 2026.Crd"), kNow, '1').error, StatusError::Missing);
    EXPECT_EQ(deleteCard(path("Apr 06 2026 - Apr 12 2026.Crd")).error, StatusError::Missing);
    // A five-byte file is not a card, so closing gives Unreadable and leaves the file untouched.
    writeBytes(path("Apr 06 2026 - Apr 12 2026.Crd"), "short");
    EXPECT_EQ(closeCard(path("Apr 06 2026 - Apr 12 2026.Crd"), kNow, '1').error, StatusError::Unreadable);
    EXPECT_EQ(readBytes(path("Apr 06 2026 - Apr 12 2026.Crd")), "short");
}

TEST_F(CardStatus, ReopeningIsRefusedWhileAnOpenCardSharesADate) {
    const std::string week = closeCard(writeWeek(kMonday), kNow, '1').path;
    // The next week, Mar 09–15, shares no date with Mar 02–08 and does not conflict.
    writeWeek(kMonday.addDays(7));                                          // the next week: no common date
    // A closed one-day card on Mar 03 overlaps the week but is ignored because it is closed.
    closeCard(writeWeek(kMonday.addDays(1), 1), kNow.addSeconds(1), '1');   // closed: does not count
    EXPECT_EQ(reopenConflict(week, kF), std::nullopt);

    const std::string sunday = writeWeek(kMonday.addDays(6), 1);  // the week's last day
    const std::string sundayBytes = readBytes(sunday);
    const std::string weekBytes = readBytes(week);
    // The open one-day card on Mar 08, the week's last day, overlaps, and its file name is
    // returned as the conflict.
    EXPECT_EQ(reopenConflict(week, kF), "Mar 08 2026 - Mar 08 2026.Crd");

    std::vector<StatusCard> list{{"AnnQSmith7/" + std::string(kWeekClosed), "Mar 02 2026 - Mar 08 2026          Closed"}};
    ScriptedPrompter p;
    p.answers = {true};
    // With a conflict, the re-open returns false after the confirmation and one critical notice
    // that names the conflicting card. Neither file and no list entry changes.
    EXPECT_FALSE(CloseCards(folder, CloseMode::ReopenSelected, list, 0, kNow, kF, p));
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0].text, "Are you sure you want to re-open selected time card?");
    EXPECT_EQ(p.shown[0].title, "Re-Open Time Cards");
    EXPECT_EQ(p.shown[1].title, " Conflicting Dates");
    EXPECT_EQ(p.shown[1].icon, Icon::Critical);
    EXPECT_EQ(p.shown[1].text,
              "Another card for this employee is currently OPEN that contains      \n"
              "1 or more of the same dates as the card you want to re-open.\n\n"
              "You must first CLOSE  card  ->>   Mar 08 2026 - Mar 08 2026.Crd   <<-\n"
              "before re-opening the selected card.");
    EXPECT_EQ(readBytes(week), weekBytes);
    EXPECT_EQ(readBytes(sunday), sundayBytes);
    EXPECT_EQ(list[0].relativePath, "AnnQSmith7/" + std::string(kWeekClosed));
}

TEST_F(CardStatus, CloseAllListedClosesEveryCardButTheOneAStationHolds) {
    const std::string a = writeWeek(kMonday);
    const std::string b = writeWeek(kMonday.addDays(7));
    const std::string c = writeWeek(kMonday.addDays(14));
    const std::string heldBytes = readBytes(b);
    std::vector<StatusCard> list;
    for (const std::string& p : {a, b, c}) {
        const std::string name = p.substr(dir.size() + 1);
        list.push_back({"AnnQSmith7/" + name, name.substr(0, name.size() - 4)});
    }

    ScriptedPrompter no;
    // Declining the first confirmation returns false and touches no card.
    EXPECT_FALSE(CloseCards(folder, CloseMode::CloseAll, list, 0, kNow, kF, no));
    ASSERT_EQ(no.shown.size(), 1u);
    EXPECT_EQ(no.shown[0].text, "Are you sure you want to close all listed time cards?");
    EXPECT_EQ(no.shown[0].title, "Close Time Cards");
    EXPECT_EQ(files().size(), 3u);

    // A second station takes the file lock on card b and holds it while the cards are closed.
    Station other("BACKOFFICE", "hold-lock|" + b);
    ASSERT_EQ(other.readLine(), "LOCKED");
    ScriptedPrompter yes;
    yes.answers = {true};
    // The run still returns true when one card cannot be closed: it shows one critical notice for
    // card b and closes the others.
    EXPECT_TRUE(CloseCards(folder, CloseMode::CloseAll, list, 0, kNow, kF, yes));
    ASSERT_EQ(yes.shown.size(), 2u);
    EXPECT_EQ(yes.shown[1].title, " Cannot Close Card");
    EXPECT_EQ(yes.shown[1].icon, Icon::Critical);
    EXPECT_EQ(yes.shown[1].text,
              "Cannot close the time card belonging to >> Mar 09 2026 - Mar 15 2026 <<     \n\n"
              "The employee may currently be accessing this time card.");
    // Each closed entry takes its new relative path, and its line gets the padded "Closed" suffix.
    // The held card's entry stays as it was.
    EXPECT_EQ(list[0].relativePath, "AnnQSmith7/" + std::string(kWeekClosed));
    EXPECT_EQ(list[0].line, "Mar 02 2026 - Mar 08 2026          Closed");
    EXPECT_EQ(list[1].relativePath, "AnnQSmith7/Mar 09 2026 - Mar 15 2026.Crd");
    EXPECT_EQ(list[1].line, "Mar 09 2026 - Mar 15 2026");
    EXPECT_TRUE(isClosedName(list[2].relativePath));
    EXPECT_EQ(readBytes(b), heldBytes);
    EXPECT_FALSE(fileExists(a));
    EXPECT_TRUE(readCard(t.file("QVLCards/" + list[2].relativePath)).card->closed());

    // Re-opening the selected card brings back its name and line.
    ScriptedPrompter again;
    again.answers = {true};
    // Index 2 selects the third card. Re-opening it puts back both its open file name and its
    // plain line, and clears its closed flag.
    EXPECT_TRUE(CloseCards(folder, CloseMode::ReopenSelected, list, 2, kNow, kF, again));
    EXPECT_EQ(again.shown.size(), 1u);
    EXPECT_EQ(list[2].relativePath, "AnnQSmith7/Mar 16 2026 - Mar 22 2026.Crd");
    EXPECT_EQ(list[2].line, "Mar 16 2026 - Mar 22 2026");
    EXPECT_FALSE(readCard(c).card->closed());
}

// Where no file lock works, no card is closed or deleted, and the locks
// notice says why (once), not that a station has the card open.
TEST_F(CardStatus, WithoutLocksNoCardChangesAndTheLocksNoticeShowsOnce) {
    LockModeReset reset;
    const std::string a = writeWeek(kMonday);
    const std::string b = writeWeek(kMonday.addDays(7));
    std::vector<StatusCard> list;
    for (const std::string& p : {a, b}) {
        const std::string name = p.substr(dir.size() + 1);
        list.push_back({"AnnQSmith7/" + name, name.substr(0, name.size() - 4)});
    }
    const std::vector<StatusCard> before = list;
    const std::vector<std::string> names = files();
    // With no lock method in use, both single-card calls report NoLocks and change nothing.
    useLockMethod(LockMethod::None);

    EXPECT_EQ(closeCard(a, kNow, '1').error, StatusError::NoLocks);
    EXPECT_EQ(deleteCard(a).error, StatusError::NoLocks);
    ScriptedPrompter close;
    close.answers = {true};
    // Closing all listed cards returns true after the confirmation but shows the locks notice only
    // once, although there are two cards. No file is renamed and no list entry changes.
    EXPECT_TRUE(CloseCards(folder, CloseMode::CloseAll, list, 0, kNow, kF, close));
    ASSERT_EQ(close.shown.size(), 2u);
    EXPECT_EQ(close.shown[1].title, lock_text::NoLocksTitle);
    EXPECT_EQ(close.shown[1].text, lock_text::NoLocks);
    ScriptedPrompter del;
    del.answers = {true, true};
    // Deleting takes two confirmations and is followed by a single locks notice; every file and
    // list entry stays.
    EXPECT_TRUE(DeleteCards(folder, true, list, 0, del));
    ASSERT_EQ(del.shown.size(), 3u);
    EXPECT_EQ(del.shown[2].title, lock_text::NoLocksTitle);
    EXPECT_EQ(files(), names);
    ASSERT_EQ(list.size(), before.size());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].relativePath, before[i].relativePath);
    EXPECT_FALSE(readCard(a).card->closed());
}

TEST_F(CardStatus, DeletingAsksTwiceAndSparesAHeldCard) {
    const std::string a = writeWeek(kMonday);
    const std::string b = writeWeek(kMonday.addDays(7));
    const std::string c = writeWeek(kMonday.addDays(14));
    std::vector<StatusCard> list;
    // Here each entry's line is the card's full path, which lets the notice checked further down
    // show that path.
    for (const std::string& p : {a, b, c}) list.push_back({"AnnQSmith7/" + p.substr(dir.size() + 1), p});

    ScriptedPrompter second;
    second.answers = {true, false};
    // Declining the second of the two confirmations returns false with nothing deleted. Both
    // dialogs use the same title.
    EXPECT_FALSE(DeleteCards(folder, true, list, 0, second));
    ASSERT_EQ(second.shown.size(), 2u);
    EXPECT_EQ(second.shown[0].text, "Are you sure you want to DELETE all listed time cards?");
    EXPECT_EQ(second.shown[1].text,
              "Deleted cards CANNOT be recovered!! \n\nAre you sure you want to delete all listed time cards?");
    for (const Notice& n : second.shown) EXPECT_EQ(n.title, "Delete Time Cards");
    EXPECT_EQ(files().size(), 3u);
    EXPECT_EQ(list.size(), 3u);

    ScriptedPrompter one;
    one.answers = {true, true};
    // Passing false deletes only the entry at the given index: the file goes, and so does its
    // entry in the list.
    EXPECT_TRUE(DeleteCards(folder, false, list, 2, one));
    EXPECT_EQ(one.shown[0].text, "Are you sure you want to DELETE selected time card?");
    EXPECT_FALSE(fileExists(c));
    ASSERT_EQ(list.size(), 2u);

    Station other("BACKOFFICE", "hold-lock|" + a);
    ASSERT_EQ(other.readLine(), "LOCKED");
    // While another station holds the lock, a direct delete reports InUse.
    EXPECT_EQ(deleteCard(a).error, StatusError::InUse);
    ScriptedPrompter all;
    all.answers = {true, true};
    // Deleting all removes the unheld card b and keeps the held card a. The list shrinks to a's
    // entry, and the notice quotes that entry's line.
    EXPECT_TRUE(DeleteCards(folder, true, list, 0, all));
    ASSERT_EQ(all.shown.size(), 3u);
    EXPECT_EQ(all.shown[2].title, " Cannot Delete Card");
    EXPECT_EQ(all.shown[2].text, "Cannot delete the time card belonging to >> " + a +
                                     " <<     \n\nThe employee may currently be accessing this time card.");
    EXPECT_TRUE(fileExists(a));
    EXPECT_FALSE(fileExists(b));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].line, a);
}

TEST_F(CardStatus, TheScanListsCardsThatStartOrEndOnOrAfterTheDate) {
    // The card for Feb 23–Mar 01 ends before Mar 05 and is left out. The card for Mar 02–08
    // started earlier but ends after that date, so it is listed.
    writeWeek(kMonday.addDays(-7));  // ends before the date
    writeWeek(kMonday);              // started before, ends after
    writeWeek(kMonday.addDays(7));
    // A file named like a card whose name is not a date range is skipped whatever it contains.
    writeBytes(path("Mar 02 2026 -- this is no card.Crd"), std::string(6000, ' '));
    const std::string line = clockListText(ann);
    const CardScan scan = ScanForCards(folder, ann, line, Date{2026, 3, 5}, kF);
    EXPECT_EQ(scan.heading, line + "\nCards available Mar 05 2026 or later");
    // Each listed name carries two trailing spaces.
    EXPECT_EQ(scan.lines, (std::vector<std::string>{"Mar 02 2026 - Mar 08 2026.Crd  ", "Mar 09 2026 - Mar 15 2026.Crd  "}));

    const CardScan none = ScanForCards(folder, ann, line, Date{2026, 4, 1}, kF);
    // With no card on or after Apr 1, four blank lines come before the indented message.
    EXPECT_EQ(none.lines,
              (std::vector<std::string>{"", "", "", "", "                                No cards currently available"}));
    // When the employee's Hidden field is "N", the scan returns no lines at all, even though cards
    // exist.
    ann.Hidden = "N";
    EXPECT_TRUE(ScanForCards(folder, ann, line, Date{2026, 3, 5}, kF).lines.empty());
    EXPECT_EQ(card_status_text::scanWithoutEmployee("Mar 05 2026"),
              "Highlight a name in the EMPLOYEE LIST to scan for time cards available Mar 05 2026 or later.");
}

}  // namespace
}  // namespace qvl::test

// qvl card create: the cards of a request with the settings of
// "NCards.TXT", conflicts settled by the option, and refused requests that
// write nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cards/card_settings.h"
#include "cli/cli_fixture.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/lock_mode.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// The fixture's clock stands on Thursday 7 January 2027: the demo's last
// week is 4 to 10 January.
class CardCreateCommand : public QvlFixture {
protected:
    // Each test starts from a demo folder of three employees with one week of cards, 4 to 10
    // January 2027.
    void SetUp() override { ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "1"}).status, 0); }

    // Saves the settings that the next card create in this folder reads.
    void writeSettings(const CardCreationSettings& s) { ASSERT_EQ(writeCardCreationSettings(dir.folder(), s), 0); }

    // Loads the employee list afresh on each call and returns the card folder name of the employee
    // in that slot, the same number given to --employee.
    std::string cardFolder(int slot) {
        SilentPrompter p;
        EmployeeStore store(dir.folder(), p);
        store.LoadEmployeeList(LoadMode::Full);
        return cardFolderName(store.slots[static_cast<size_t>(slot)]);
    }

    // An empty stdout is reported with stderr and turned into an empty object, so a refused run
    // fails its checks instead of throwing from the JSON parser.
    json created(const CommandResult& r) {
        EXPECT_FALSE(r.out.empty()) << r.err;
        return r.out.empty() ? json::object() : json::parse(r.out);
    }
};

TEST_F(CardCreateCommand, CreatesTheCardsOfEachEmployeeWithTheFoldersSettings) {
    // Two-week cards: the one request below makes two one-week cards per employee, 11 to 17 and 18
    // to 24 January.
    CardCreationSettings s = CardCreationSettings::defaults();
    s.kind = static_cast<int16_t>(PayPeriodKind::TwoWeek);
    s.rounding = 2;
    s.carryOver = 1;
    writeSettings(s);

    // Employees are given as 3 then 1, yet created lists the cards week by week, with employee 1
    // before 3.
    const CommandResult r = run({"card", "create", "--start", "2027-01-11", "--employee", "3", "--employee", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string one = cardFolder(1), three = cardFolder(3);
    const json j = created(r);
    EXPECT_EQ(j["created"], (json{one + "/Jan 11 2027 - Jan 17 2027.Crd", three + "/Jan 11 2027 - Jan 17 2027.Crd",
                                  one + "/Jan 18 2027 - Jan 24 2027.Crd", three + "/Jan 18 2027 - Jan 24 2027.Crd"}));
    EXPECT_EQ(j["skipped"], json::array());
    EXPECT_EQ(j["deleted"], json::array());
    EXPECT_EQ(j["pieces"], json::array());
    // Employee 2 was not named, so no card is made for that employee.
    EXPECT_FALSE(fileExists(path(cardFolder(2) + "/Jan 11 2027 - Jan 17 2027.Crd")));

    const CardReadResult card = readCard(path(one + "/Jan 18 2027 - Jan 24 2027.Crd"));
    ASSERT_TRUE(card.card);
    // The settings' codes are stored on the card in another form: rounding 2 reads back as
    // ClockRounding 30, and carryOver 1 as CarryOverMode 0.
    EXPECT_EQ(card.card->header().ClockRounding, 30);
    EXPECT_EQ(card.card->header().CarryOverMode, 0);
    // With no --project, the one project is General Purpose.
    EXPECT_EQ(card.card->header().ProjectName, "General Purpose");

    // Projects as given; every listed employee without --employee.
    const CommandResult more =
        run({"card", "create", "--start", "2027-02-01", "--kind", "1day", "--project", "Deliveries", "--project", "Yard"});
    ASSERT_EQ(more.status, 0) << more.err;
    // With no --employee, all three employees get a 1-day card each.
    EXPECT_EQ(created(more)["created"].size(), 3u);
    const CardReadResult day = readCard(path(one + "/Feb 01 2027 - Feb 01 2027.Crd"));
    ASSERT_TRUE(day.card);
    ASSERT_EQ(day.card->projectCount(), 2);
    // --project order is kept: Deliveries first, Yard second.
    EXPECT_EQ(day.card->records[1].ProjectName, "Yard");
}

TEST_F(CardCreateCommand, SettlesConflictsAsTheOptionSays) {
    const std::string week = cardFolder(1) + "/Jan 04 2027 - Jan 10 2027.Crd";
    const std::string wednesday = cardFolder(1) + "/Jan 06 2027 - Jan 06 2027.Crd";
    const std::string oldBytes = readBytes(path(week));

    // Wednesday's 1-day card shares a date with the existing 4 to 10 January card; by default the
    // new card is skipped and the old one kept as it was.
    const CommandResult skip = run({"card", "create", "--start", "2027-01-06", "--kind", "1day", "--employee", "1"});
    ASSERT_EQ(skip.status, 0) << skip.err;
    EXPECT_EQ(created(skip)["skipped"], json{wednesday});
    EXPECT_EQ(readBytes(path(week)), oldBytes);

    // transfer deletes the week card and writes the days around the new card as two pieces, 4 to 5
    // and 7 to 10 January, named with a lowercase .crd.
    const CommandResult transfer = run({"card", "create", "--start", "2027-01-06", "--kind", "1day", "--employee",
                                        "1", "--on-conflict", "transfer"});
    ASSERT_EQ(transfer.status, 0) << transfer.err;
    const json j = created(transfer);
    EXPECT_EQ(j["created"], json{wednesday});
    EXPECT_EQ(j["deleted"], json{week});
    EXPECT_EQ(j["pieces"], (json{cardFolder(1) + "/Jan 04 2027 - Jan 05 2027.crd",
                                 cardFolder(1) + "/Jan 07 2027 - Jan 10 2027.crd"}));
    EXPECT_FALSE(fileExists(path(week)));

    // A new week card from 4 January overlaps the day card and both pieces, so delete removes all
    // three; listMatching matches *.crd regardless of case, which leaves only the new .Crd.
    const CommandResult del = run({"card", "create", "--start", "2027-01-04", "--employee", "1", "--on-conflict",
                                   "delete"});
    ASSERT_EQ(del.status, 0) << del.err;
    EXPECT_EQ(created(del)["deleted"].size(), 3u);  // the day and both pieces
    EXPECT_EQ(listMatching(path(cardFolder(1)), "*.crd"), std::vector<std::string>{"Jan 04 2027 - Jan 10 2027.Crd"});
}

TEST_F(CardCreateCommand, ACardInUseAtAStationIsNamedAndItsNewCardSkipped) {
    const std::string week = cardFolder(2) + "/Jan 04 2027 - Jan 10 2027.Crd";
    // Another process, acting as station BACKOFFICE, takes this card's lock; reading LOCKED waits
    // until it holds it.
    Station other("BACKOFFICE", "hold-lock|" + path(week));
    ASSERT_EQ(other.readLine(), "LOCKED");
    const CommandResult r =
        run({"card", "create", "--start", "2027-01-04", "--on-conflict", "delete", "--employee", "2"});
    // Status 1: the run finishes but could not handle every card; the held card is named on
    // stderr, listed as skipped and stays on disk.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(week + ": in use at a station"), std::string::npos) << r.err;
    EXPECT_EQ(created(r)["skipped"], json{week});
    EXPECT_TRUE(fileExists(path(week)));
}

TEST_F(CardCreateCommand, WithoutLocksACardWithCommonDatesIsKeptAndTheLocksAreNamed) {
    LockModeReset reset;
    const std::string week = cardFolder(2) + "/Jan 04 2027 - Jan 10 2027.Crd";
    const std::string before = readBytes(path(week));
    // With no lock method the card sharing dates cannot be locked, so it is kept and skipped, and
    // stderr names the missing locks rather than a station.
    useLockMethod(LockMethod::None);
    const CommandResult r =
        run({"card", "create", "--start", "2027-01-04", "--on-conflict", "delete", "--employee", "2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(week + ": " + lock_text::NoLocksLine), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("in use at a station"), std::string::npos) << r.err;
    EXPECT_EQ(created(r)["skipped"], json{week});
    EXPECT_EQ(readBytes(path(week)), before);
}

TEST_F(CardCreateCommand, FloatingHolidaysAreTakenInTheCurrentYear) {
    CardCreationSettings s = CardCreationSettings::defaults();
    s.holidays[4].name = "Thanksgiving";
    s.holidays[4].text = "11/27  -  8 Hrs. FD34";  // as written in 2025
    s.holidays[4].checked = 1;
    writeSettings(s);
    // Created in 2027, the holiday text's 11/27 is not used as is: the card gets Thursday 25
    // November 2027 instead.
    ASSERT_EQ(run({"card", "create", "--start", "2027-11-22", "--employee", "1"}).status, 0);
    const CardReadResult card = readCard(path(cardFolder(1) + "/Nov 22 2027 - Nov 28 2027.Crd"));
    ASSERT_TRUE(card.card);
    EXPECT_EQ(card.card->header().Entries[kFirstCompSlot + 6], "PHT 08:00");  // Thursday the 25th
    EXPECT_EQ(card.card->header().EntryDates[kFirstCompSlot + 6], "Nov 25 2027");
}

TEST_F(CardCreateCommand, RefusedRequestsCreateNothing) {
    CardCreationSettings s = CardCreationSettings::defaults();
    // shiftAdjust on makes a request with two projects a refusal, one of the cases below.
    s.shiftAdjust = 1;
    writeSettings(s);
    // A snapshot of every card file, compared at the end to show that no refused request made or
    // removed one.
    const std::vector<std::string> before = cardFiles(dir.path());
    const std::vector<std::string> tenProjects{"--project", "A", "--project", "B", "--project", "C", "--project",
                                               "D", "--project", "E", "--project", "F", "--project", "G",
                                               "--project", "H", "--project", "I", "--project", "J", "--project", "K"};
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--start", "2027-02-02", "--kind", "monthly"},
         "Invalid Date: You are creating Monthly time cards. Month Begins is set to the 1st of the month. "
         "The START DATE must be set to match."},
        {{"--start", "2027-02-01", "--employee", "9"}, "--employee 9: no such employee"},
        {{"--start", "2027-02-30"}, "--start takes a date as YYYY-MM-DD"},
        {{"--start", "2027-02-01", "--kind", "1week", "--sets", "27"}, "--sets 27: 1 Week cards are made for 1 to 26"},
        {{"--start", "2027-02-01", "--kind", "fortnight"}, "--kind must be"},
        {{"--start", "2027-02-01", "--project", "General Purpose", "--project", "Yard"},
         "Shift Adjustment can only be applied to time cards with a single project."},
        {{"--start", "2027-02-01", "--project", "A", "--project", "a"}, "--project a is given twice"},
        {{"--start", "2027-02-01", "--on-conflict", "merge"}, "--on-conflict must be"},
        {{"--kind", "1week"}, "needs --start"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"card", "create"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CommandResult r = run(args);
        // Each refusal must exit 2, give its reason on stderr and print no JSON.
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.says;
    }
    // Eleven --project options, A to K, one more than the 10 the error allows.
    std::vector<std::string> eleven{"card", "create", "--start", "2027-02-01"};
    eleven.insert(eleven.end(), tenProjects.begin(), tenProjects.end());
    const CommandResult r = run(eleven);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("at most 10 --project"), std::string::npos) << r.err;
    EXPECT_EQ(cardFiles(dir.path()), before);
}

}  // namespace
}  // namespace qvl::test

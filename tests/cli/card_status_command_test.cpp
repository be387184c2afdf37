// qvl card list / close / reopen / delete on a demo folder: the panel's
// search as JSON, and the status commands with a card a station holds, a
// re-open conflict and a missing file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "store/lock_mode.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// The fixture's clock stands on Thursday 7 January 2027: the demo's two
// weeks are 28 December to 3 January and 4 to 10 January.
class CardStatusCommand : public QvlFixture {
protected:
    const std::string smith = "QVLCards/LiamGSmith101/";
    const std::string oldWeek = smith + "Dec 28 2026 - Jan 03 2027.Crd";
    const std::string week = smith + "Jan 04 2027 - Jan 10 2027.Crd";
    const std::string weekClosed = smith + "Jan 04 2027 - Jan 10 2027          Closed        010727 143000.Crd";

    void SetUp() override { ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "2"}).status, 0); }

    json list(std::vector<std::string> args, int status = 0) {
        args.insert(args.begin(), {"card", "list"});
        const CommandResult r = run(args);
        EXPECT_EQ(r.status, status) << r.err;
        return r.status == 0 ? json::parse(r.out) : json();
    }
    static std::vector<std::string> paths(const json& j) {
        std::vector<std::string> out;
        for (const json& c : j) out.push_back(c["path"]);
        return out;
    }
};

TEST_F(CardStatusCommand, ListsTheCardsOfTheRangeInThePanelsOrder) {
    const json today = list({});
    ASSERT_EQ(today.size(), 3u);
    EXPECT_EQ(today[0], (json{{"employee", "Larsen, Elena Q  103"},
                              {"slot", 3},
                              {"path", "QVLCards/ElenaQLarsen103/Jan 04 2027 - Jan 10 2027.Crd"},
                              {"first", "2027-01-04"},
                              {"last", "2027-01-10"},
                              {"closed", false},
                              {"projects", {"General Purpose", "Deliveries"}}}));
    EXPECT_EQ(today[2]["path"], week);

    const json both = list({"--from", "2027-01-03", "--to", "2027-01-04", "--employee", "1"});
    EXPECT_EQ(paths(both), (std::vector<std::string>{oldWeek, week}));
    EXPECT_EQ(list({"--employee", "1", "--project", " general PURPOSE"}).size(), 1u);
    EXPECT_EQ(paths(list({"--project", "deliveries"})), std::vector<std::string>{today[0]["path"]});
    EXPECT_TRUE(list({"--project", "Roofing"}).empty());
    EXPECT_TRUE(list({"--from", "2026-01-01", "--to", "2026-12-27"}).empty());

    // Files too short to be cards go; the listing says so in its help.
    writeBytes(path(smith + "Jan 11 2027 - Jan 17 2027.Crd"), std::string(1000, 'x'));
    list({"--from", "2027-01-11", "--to", "2027-01-11"});
    EXPECT_FALSE(fileExists(path(smith + "Jan 11 2027 - Jan 17 2027.Crd")));
    EXPECT_NE(run({"card", "list", "--help"}).out.find("1,499 bytes or less"), std::string::npos);

    list({"--employee", "9"}, 2);
    list({"--from", "2027-01-05", "--to", "2027-01-04"}, 2);
    list({"--employee", "1", "--past-employee", "101"}, 2);
    list({"--from", "Jan 5"}, 2);
}

TEST_F(CardStatusCommand, ListsAPastEmployeesCardsByNumber) {
    SilentPrompter quiet;
    EmployeeStore store(dir.folder(), quiet);
    store.LoadEmployeeList(LoadMode::Full);
    ASSERT_GT(store.MoveToPastEmployees(1), 0);
    const json past = list({"--past-employee", "101"});
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0]["employee"], "Smith , Liam G    101");
    EXPECT_EQ(past[0]["number"], 101);
    EXPECT_FALSE(past[0].contains("slot"));
    EXPECT_EQ(past[0]["path"], week);
    EXPECT_EQ(list({}).size(), 2u);  // no longer a current employee
    list({"--past-employee", "555"}, 2);
}

TEST_F(CardStatusCommand, CloseReopenAndDeleteHandleEveryCardAndReportTheRest) {
    const std::string before = readBytes(path(week));
    CommandResult r = run({"card", "close", week, smith + "Jan 18 2027 - Jan 24 2027.Crd"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, weekClosed + "\n");
    EXPECT_EQ(r.err, "qvl: " + smith + "Jan 18 2027 - Jan 24 2027.Crd: no such card file\n");
    EXPECT_TRUE(list({"--employee", "1"})[0]["closed"]);

    // An open card sharing a date stops the re-open of that card only.
    const std::string oneDay = smith + "Jan 06 2027 - Jan 06 2027.Crd";
    writeBytes(path(oneDay), before);
    const std::string closedBytes = readBytes(path(weekClosed));
    r = run({"card", "reopen", weekClosed, oldWeek});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, oldWeek + "\n");  // open already: left alone
    EXPECT_NE(r.err.find("You must first CLOSE  card  ->>   Jan 06 2027 - Jan 06 2027.Crd   <<- before re-opening"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readBytes(path(weekClosed)), closedBytes);

    // Delete prints nothing; only card files are touched.
    writeBytes(path(smith + "notes.txt"), "x");
    r = run({"card", "delete", oneDay, smith + "notes.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fileExists(path(oneDay)));
    EXPECT_TRUE(fileExists(path(smith + "notes.txt")));

    r = run({"card", "reopen", weekClosed});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, week + "\n");
    EXPECT_EQ(readBytes(path(week)), before);
}

TEST_F(CardStatusCommand, ACardAStationHoldsIsLeftAlone) {
    const std::string before = readBytes(path(week));
    Station other("BACKOFFICE", "hold-lock|" + path(week));
    ASSERT_EQ(other.readLine(), "LOCKED");
    const std::string inUse = "qvl: " + week + ": the card is in use at a station; left as it is\n";
    CommandResult r = run({"card", "close", week, oldWeek});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, inUse);
    EXPECT_EQ(r.out, smith + "Dec 28 2026 - Jan 03 2027          Closed        010727 143000.Crd\n");
    r = run({"card", "delete", week});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, inUse);
    EXPECT_EQ(readBytes(path(week)), before);
}

// Where no file lock works, the card commands that take a card's lock
// change nothing and say so, never that a station has the card open.
TEST_F(CardStatusCommand, WithoutLocksNoCardIsChangedOrWrittenAndTheLocksAreNamed) {
    LockModeReset reset;
    const std::string shown = run({"card", "show", week}).out;
    writeBytes(path("card.json"), shown);
    const std::string before = readBytes(path(week));
    useLockMethod(LockMethod::None);
    const std::string noLocks = std::string(lock_text::NoLocksLine);
    for (const char* sub : {"close", "reopen", "delete"}) {
        const CommandResult r = run({"card", sub, week});
        EXPECT_EQ(r.status, 1) << sub;
        EXPECT_EQ(r.err, "qvl: " + week + ": " + noLocks + "; left as it is\n") << sub;
    }
    const CommandResult imported = run({"card", "import", "card.json", oldWeek});
    EXPECT_EQ(imported.status, 2);
    EXPECT_EQ(imported.err, "qvl: " + oldWeek + ": " + noLocks + "; nothing written\n");
    EXPECT_EQ(readBytes(path(week)), before);
    EXPECT_EQ(cardFiles(dir.path()).size(), 6u);
}

// On a mount that refuses open-file-description locks but keeps classic
// ones, qvl first finds the lock that works, as the clock does, and the
// card commands go on with it.
TEST_F(CardStatusCommand, ProbesTheFoldersLockBeforeTheCommand) {
    LockModeReset reset;
    refuseLocksForTesting(LockRefusal::OpenFileDescription);
    EXPECT_EQ(run({"card", "close", week}).status, 1);
    probeLocks = true;
    const CommandResult r = run({"card", "close", week});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lockMethod(), LockMethod::Classic);
    EXPECT_EQ(r.out, weekClosed + "\n");
}

}  // namespace
}  // namespace qvl::test

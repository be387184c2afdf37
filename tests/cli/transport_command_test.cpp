// qvl transport: cards carried from one program folder to another through
// a storage device come out with the same totals on both.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "cli/cli_fixture.h"
#include "store/employee.h"
#include "store/files.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// Two program folders, the fixture's own and site, with drive standing in for the storage device
// between them.
class TransportCommand : public QvlFixture {
protected:
    QvlFolder site;
    TempFolder drive;
};

// Cards go out from the fixture folder onto drive and then into site. Afterwards, totals for every
// card must print the same in both folders.
TEST_F(TransportCommand, ARoundTripKeepsEveryCardsTotals) {
    ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "3"}).status, 0);
    const CommandResult out =
        run({"transport", "out", "Site Week", "--drive", drive.path(), "--from", "2026-01-01", "--to", "2027-12-31"});
    ASSERT_EQ(out.status, 0) << out.err;
    const json sent = json::parse(out.out);
    // The transport folder takes the given name plus TSP and sits under QVL Transport on the
    // drive.
    EXPECT_EQ(sent["folder"], drive.file("QVL Transport/Site Week TSP"));
    EXPECT_EQ(sent["employees"].size(), 3u);
    EXPECT_TRUE(sent["skipped"].empty());
    EXPECT_EQ(run({"transport", "list", "--drive", drive.path()}).out, "Site Week TSP\n");

    const CommandResult in = site.run({"transport", "in", drive.file("QVL Transport/Site Week TSP")});
    ASSERT_EQ(in.status, 0) << in.err;
    const json got = json::parse(in.out);
    const auto sorted = [](json list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    // Both lists are sorted first, so only which cards were copied counts, not their order.
    EXPECT_EQ(sorted(got["copied"]), sorted(sent["copied"]));
    ASSERT_EQ(got["added"].size(), 3u);
    EXPECT_TRUE(got["skipped"].empty());
    EXPECT_TRUE(got["notAdded"].empty());

    const CommandResult here = run({"card", "totals", "--all"});
    const CommandResult there = site.run({"card", "totals", "--all"});
    ASSERT_EQ(here.status, 0) << here.err;
    EXPECT_GT(here.out.size(), 100u);
    EXPECT_EQ(there.out, here.out);
    // The employees came along: the same card list, employee by employee.
    EXPECT_EQ(json::parse(site.run({"employee", "list"}).out).size(), 3u);

    // Carried back in again, nothing is added twice.
    const json again = json::parse(site.run({"transport", "in", drive.file("QVL Transport/Site Week TSP")}).out);
    // Carrying the same folder in a second time adds no employees, because all three are already
    // in site.
    EXPECT_TRUE(again["added"].empty());
}

// One employee's cards go out alone; then each mistaken call must fail with its expected status
// and an error message.
TEST_F(TransportCommand, OneEmployeesCardsAndTheMistakesRefused) {
    ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "2"}).status, 0);
    const CommandResult one = run({"transport", "out", "One", "--drive", drive.path(), "--employee", "2", "--from",
                                   "2026-12-01"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(json::parse(one.out)["employees"].size(), 1u);

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 marks a malformed call or one whose transport folder does not exist. The 2020 range
    // is well formed but holds no cards, so it gives 1.
    const std::vector<Case> cases = {
        {{"transport", "out", "One"}, 2},                                           // no drive
        {{"transport", "out", "../x", "--drive", drive.path()}, 2},                 // leaves the folder
        {{"transport", "out", "A", "--drive", drive.path(), "--employee", "1", "--past-employee", "3"}, 2},
        {{"transport", "out", "A", "--drive", drive.path(), "--from", "2027-13-01"}, 2},
        {{"transport", "out", "A", "--drive", drive.path(), "--from", "2020-01-01", "--to", "2020-01-02"}, 1},
        {{"transport", "in", drive.file("QVL Transport/Missing TSP")}, 2},
        {{"transport", "sideways"}, 2},
    };
    for (const Case& c : cases) {
        // Each case is labelled by its subcommand and last argument, which together tell the cases
        // apart.
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        const CommandResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_FALSE(r.err.empty());
    }
    // None of the refused calls left a transport folder on the drive; only the folder from the
    // first successful call is listed.
    EXPECT_EQ(run({"transport", "list", "--drive", drive.path()}).out, "One TSP\n");
}

}  // namespace
}  // namespace qvl::test

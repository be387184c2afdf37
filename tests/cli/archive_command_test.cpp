// qvl archive, qvl archive restore and qvl status on a demo folder: the
// 60-day limit, the moves as JSON, a card left in the archive because
// QVLCards has one of its name, and who is in as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// The fixture's clock stands on Thursday 7 January 2027; the demo's twelve
// weeks run from Monday 19 October 2026, and 8 November 2026 is 60 days back.
class ArchiveCommand : public QvlFixture {
protected:
    void SetUp() override { ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "12"}).status, 0); }
};

TEST_F(ArchiveCommand, ArchivesOnlyCardsSixtyDaysOldAndRestoresThem) {
    const CommandResult young = run({"archive", "--before", "2026-11-09"});
    EXPECT_EQ(young.status, 2);
    EXPECT_NE(young.err.find("2026-11-08 or earlier"), std::string::npos) << young.err;
    EXPECT_FALSE(folderExists(path("Card Archive")));

    const std::vector<std::string> before = cardFiles(dir.path());
    const CommandResult r = run({"archive", "--before", "2026-11-08"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    // The weeks of 19 October, 26 October and 2 November, for two employees.
    ASSERT_EQ(j["moved"].size(), 6u);
    EXPECT_TRUE(j["skipped"].empty());
    for (const json& c : j["moved"]) {
        const std::string card = c;
        EXPECT_TRUE(fileExists(path("Card Archive/" + card))) << card;
        EXPECT_FALSE(fileExists(path("QVLCards/" + card))) << card;
    }
    EXPECT_EQ(cardFiles(dir.path()).size(), before.size() - 6);

    // A card of the same name made again meanwhile keeps the archived one out.
    std::string kept;
    for (const json& c : j["moved"])
        if (std::string(c).find("/Oct 19 2026") != std::string::npos) kept = c;
    ASSERT_FALSE(kept.empty());
    writeBytes(path("QVLCards/" + kept), "made again");
    const CommandResult back = run({"archive", "restore", "--from", "2026-10-01", "--to", "2026-10-26"});
    EXPECT_EQ(back.status, 1);
    const json b = json::parse(back.out);
    EXPECT_EQ(b["moved"].size(), 3u);
    ASSERT_EQ(b["skipped"].size(), 1u);
    EXPECT_EQ(b["skipped"][0]["card"], kept);
    EXPECT_NE(back.err.find(kept + ": a card of this name is in QVLCards"), std::string::npos) << back.err;
    EXPECT_EQ(readBytes(path("QVLCards/" + kept)), "made again");
    EXPECT_TRUE(fileExists(path("Card Archive/" + kept)));
}

TEST_F(ArchiveCommand, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"archive"},
        {"archive", "--before", "2026-02-30"},
        {"archive", "restore", "--from", "2026-10-01"},
        {"archive", "restore", "--from", "2026-10-02", "--to", "2026-10-01"},
        {"archive", "--before", "2026-01-01", "--to", "2026-10-01"},
        {"archive", "empty"},
        {"status", "now"},
    };
    for (const auto& args : cases) EXPECT_EQ(run(args).status, 2) << args.back();
}

TEST_F(ArchiveCommand, StatusListsWhoIsInAsJson) {
    const CommandResult r = run({"status"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    ASSERT_EQ(j.size(), 2u);
    for (const json& e : j) {
        const std::string code = e["StatusCode"];
        EXPECT_EQ(e["state"], code == "IN" ? "in" : "out") << e.dump();
        EXPECT_FALSE(std::string(e["LastName"]).empty());
        EXPECT_TRUE(e.contains("StatusDate") && e.contains("StatusText") && e.contains("today"));
    }
}

}  // namespace
}  // namespace qvl::test

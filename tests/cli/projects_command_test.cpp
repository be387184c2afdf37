// qvl projects list / add / delete on a real "Tasks.rsc".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "store/projects.h"

namespace qvl::test {
namespace {

using nlohmann::json;

class ProjectsCommand : public QvlFixture {
protected:
    // Initialised from the base fixture's dir, which is constructed before this member.
    ProgramFolder folder = dir.folder();

    // Every call asserts that the list command succeeds and parses its stdout as JSON; json::parse
    // throws if the output is not valid JSON.
    json list() {
        const CommandResult r = run({"projects", "list"});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out);
    }
};

// Entries 1, 2 and 4 are in use (entry 2 with a blank name), so the first add takes entry 3 and
// the next takes 5. The blank entry 2 is never listed.
TEST_F(ProjectsCommand, AddTakesTheLowestFreeEntryAndListIsInEntryOrder) {
    EXPECT_EQ(list(), json::array());  // no file yet
    ProjectList l;
    l.names[1] = "Zinc Roof";
    l.flags[1] = kProjectInUse;
    l.flags[2] = kProjectInUse;  // a blank name saved earlier keeps its entry
    l.names[4] = "Annex";
    l.flags[4] = kProjectInUse;
    ASSERT_EQ(writeProjects(folder, l), 0);

    // The surrounding spaces are trimmed. The two-byte UTF-8 é is stored as the single byte
    // checked below, and list gives it back as UTF-8.
    CommandResult r = run({"projects", "add", "  Caf\xc3\xa9 Fit-Out "});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3\n");
    EXPECT_EQ(readProjects(folder).names[3], "Caf\xe9 Fit-Out");
    EXPECT_EQ(run({"projects", "add", "Dock"}).out, "5\n");
    EXPECT_EQ(list(), (json{{{"entry", 1}, {"name", "Zinc Roof"}},
                            {{"entry", 3}, {"name", "Caf\xc3\xa9 Fit-Out"}},
                            {{"entry", 4}, {"name", "Annex"}},
                            {{"entry", 5}, {"name", "Dock"}}}));
}

// Every case must fail with status 2 and a message. The list check after the loop shows that none
// of them created or changed the file.
TEST_F(ProjectsCommand, RefusesWhatTheListCannotHold) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    for (const Case& c : std::vector<Case>{
             {{"projects", "add", "Twenty-one characters"}, 2},
             {{"projects", "add", "   "}, 2},
             {{"projects", "add", "Snow \xe2\x98\x83"}, 2},
             {{"projects", "add"}, 2},
             {{"projects", "delete"}, 2},
             {{"projects", "delete", "--entry", "3", "--name", "Dock"}, 2},
             {{"projects", "delete", "--entry", "101"}, 2},
             {{"projects", "rename"}, 2},
         }) {
        const CommandResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_FALSE(r.err.empty()) << c.args.back();
    }
    EXPECT_EQ(list(), json::array());

    // A full list: exit 1, nothing changed.
    for (int n = 1; n <= kMaxProjectNames; ++n) ASSERT_EQ(run({"projects", "add", "Job " + std::to_string(n)}).status, 0);
    const CommandResult full = run({"projects", "add", "One More"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("full"), std::string::npos);
    EXPECT_EQ(list().size(), 100u);
}

TEST_F(ProjectsCommand, DeleteByEntryOrByNameFreesTheEntry) {
    // Gives Dock entry 1, Roofing 2, a second Dock entry 3 and Annex 4.
    for (const char* name : {"Dock", "Roofing", "Dock", "Annex"}) ASSERT_EQ(run({"projects", "add", name}).status, 0);
    CommandResult r = run({"projects", "delete", "--entry", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2\n");
    EXPECT_EQ(readProjects(folder).flags[2], 0);

    // A name deletes every entry that holds it, printing each freed entry on its own line, here 1
    // then 3.
    r = run({"projects", "delete", "--name", "Dock"});  // every entry holding it
    EXPECT_EQ(r.out, "1\n3\n");
    EXPECT_EQ(list(), (json{{{"entry", 4}, {"name", "Annex"}}}));

    // Deleting an entry that is already free fails with status 1, and so does "annex", because
    // name matching is case-sensitive against "Annex".
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"projects", "delete", "--entry", "2"},
          std::vector<std::string>{"projects", "delete", "--name", "annex"}}) {
        r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(r.err.empty());
    }
    // Entry 1 is again the lowest free entry, ahead of the freed 2 and 3.
    EXPECT_EQ(run({"projects", "add", "Wharf"}).out, "1\n");
}

}  // namespace
}  // namespace qvl::test

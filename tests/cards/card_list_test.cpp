// The card list of the manager panel: the employee and project choosers
// and the search for cards by date range and project, with its clean-up
// of stale lock files and damaged card files.
#include <gtest/gtest.h>

#include "cards/card_creation.h"
#include "cards/card_list.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/projects.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

// Every card built, named and searched in these tests uses this one set of date formats.
const DateFormats kF = DateFormats::forCode('1');
// Monday 2 March 2026. A seven-day card from it ends Sunday 8 March, which gives the period key
// "2026030220260308" and the file name "Mar 02 2026 - Mar 08 2026.Crd" checked below.
const Date kMonday{2026, 3, 2};

// Each test gets a fresh temporary program folder with two current employees. Ann Smith is in slot
// 1. Bob Adams is in slot 2, department "Dock".
class CardList : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder();
    SilentPrompter quiet;
    EmployeeStore store{folder, quiet};

    CardList() {
        store.slots[1] = person("Smith", "Ann", "7");
        store.slots[2] = person("Adams", "Bob", "12");
        store.slots[2].Department = "Dock";
        // This runs only after both slots are filled. The choosers and searches below read the
        // store after this call.
        store.ListCurrentEmployees();
    }

    // Looks up the current-employee choice for a slot. A slot with no choice gives a
    // default-constructed EmployeeChoice.
    EmployeeChoice choice(int slot) const {
        for (const EmployeeChoice& c : currentEmployeeChoices(store))
            if (c.slot == slot) return c;
        return {};
    }

    // Writes a card for the days first through first + days - 1 and returns its full path. For
    // example, days = 1 from Mar 05 gives "Mar 05 2026 - Mar 05 2026".
    std::string writeCardOf(int slot, Date first, int days = 7, std::vector<std::string> projects = {kGeneralPurpose}) {
        const EmployeeRecord& e = store.slots[static_cast<size_t>(slot)];
        const CardRange range{first, first.addDays(days - 1)};
        Card c = newCard(e, range, projects, CardCreationSettings{}, kF);
        const std::string p = newCardPath(folder, e, range, kF);
        // The employee's card folder, the path up to its last '/', is made before writing the
        // card.
        createFolder(p.substr(0, p.find_last_of('/')));
        EXPECT_EQ(writeCard(p, c), 0);
        return p;
    }

    // Searches the given slots from start to end. A nullopt project applies no project filter, so
    // every card in range is listed.
    std::vector<ListedCard> find(Date start, Date end, std::vector<int> slots = {1},
                                 std::optional<std::string> project = std::nullopt) {
        CardSearch s;
        for (int slot : slots) s.employees.push_back(choice(slot));
        s.start = start;
        s.end = end;
        s.project = std::move(project);
        return FindCards(folder, s, kF);
    }
};

TEST_F(CardList, CurrentAndPastEmployeeChoices) {
    const std::vector<EmployeeChoice> current = currentEmployeeChoices(store);
    ASSERT_EQ(current.size(), 3u);
    EXPECT_EQ(current[0].text, " All Current Employees");
    // The clock's order: Adams in slot 2 before Smith in slot 1.
    EXPECT_EQ(current[1].slot, 2);
    EXPECT_EQ(current[2].text, "Smith , Ann Q   7 ");
    EXPECT_EQ(current[2].slot, 1);
    EXPECT_EQ(current[2].cardFolder, "AnnQSmith7");
    EXPECT_EQ(current[2].displayName, "Smith, Ann Q  7");

    // The past employees file: a free record (in any letter case) is skipped.
    EmployeeRecord gone = person("Young", "Cy", "0042");
    EmployeeRecord free = person("endOfFile", "", "");
    // The two trailing bytes make no whole record. Only the heading, Young and Ng are expected
    // back.
    writeBytes(t.file("IAEmployee.dat"), gone.toBytes() + free.toBytes() + person("Ng", "Di", "9").toBytes() + "xx");
    const std::vector<EmployeeChoice> past = pastEmployeeChoices(folder);
    ASSERT_EQ(past.size(), 3u);
    EXPECT_EQ(past[0].text, " All Past Employees");
    // A past choice's text carries its card folder after a caret. Its number field "0042" is read
    // as 42.
    EXPECT_EQ(past[1].text, "Young , Cy Q    0042" + std::string(60, ' ') + "^CyQYoung0042");
    EXPECT_EQ(past[1].number, 42);
    EXPECT_EQ(past[1].cardFolder, "CyQYoung0042");
    EXPECT_EQ(past[1].displayName, "Young , Cy Q    0042");
    EXPECT_EQ(past[2].cardFolder, "DiQNg9");
}

TEST_F(CardList, ProjectChoicesAndTheDepartmentOfARestrictedManager) {
    ProjectList projects;
    projects.names[3] = "Roof";
    projects.flags[3] = kProjectInUse;
    projects.names[1] = "Attic";
    projects.flags[1] = kProjectInUse;
    ASSERT_EQ(writeProjects(folder, projects), 0);
    // Attic, in slot 1, comes before Roof, in slot 3, and both follow the department entries.
    EXPECT_EQ(projectChoices(folder, store, kNoDepartmentRestriction),
              (std::vector<std::string>{" All Projects ", " General Purpose ", "Sales ", "Dock ", "Attic ", "Roof "}));
    // A manager restricted to Dock is offered only that department.
    EXPECT_EQ(projectChoices(folder, store, "Dock"), std::vector<std::string>{"Dock "});
}

TEST_F(CardList, AWeekIsListedForARangeHoldingAnyOfItsDays) {
    writeCardOf(1, kMonday);
    const Date sunday = kMonday.addDays(6);
    struct Case {
        Date start, end;
        bool listed;
    } cases[] = {
        {kMonday, kMonday, true},
        {sunday, sunday, true},
        {kMonday.addDays(2), kMonday.addDays(3), true},
        {kMonday.addDays(-10), kMonday.addDays(30), true},
        {kMonday.addDays(-7), kMonday.addDays(-1), false},  // ends the Sunday before
        {sunday.addDays(1), sunday.addDays(7), false},
        {kMonday.addDays(-3), kMonday, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatDate(c.start, "yyyy-mm-dd") + " .. " + formatDate(c.end, "yyyy-mm-dd"));
        const std::vector<ListedCard> found = find(c.start, c.end);
        // Each range either overlaps the week and lists the one card, or misses it and lists
        // nothing.
        ASSERT_EQ(found.size(), c.listed ? 1u : 0u);
        if (!c.listed) continue;
        EXPECT_EQ(found[0].first, kMonday);
        EXPECT_EQ(found[0].last, sunday);
        EXPECT_EQ(found[0].periodKey, "2026030220260308");
        EXPECT_EQ(found[0].relativePath, "AnnQSmith7/Mar 02 2026 - Mar 08 2026.Crd");
        EXPECT_FALSE(found[0].closed);
    }
}

// Ann's weeks are written out of date order, yet they come back sorted. Adams comes before Smith.
TEST_F(CardList, ThreeCardsGiveNineLinesInEmployeeAndDateOrder) {
    writeCardOf(1, kMonday.addDays(7));
    writeCardOf(1, kMonday);
    writeCardOf(2, kMonday.addDays(3), 1);
    const std::vector<ListedCard> found = find(kMonday, kMonday.addDays(13), {1, 2});
    const CardListLines l = cardListLines(found);
    const std::string hyphens(61, '-');
    EXPECT_EQ(l.lines, (std::vector<std::string>{"Adams, Bob Q  12 ", "Mar 05 2026 - Mar 05 2026 ", hyphens,
                                                 "Smith, Ann Q  7 ", "Mar 02 2026 - Mar 08 2026 ", hyphens,
                                                 "Smith, Ann Q  7 ", "Mar 09 2026 - Mar 15 2026 ", hyphens}));
    ASSERT_EQ(l.paths.size(), 9u);
    EXPECT_EQ(l.paths[0], "BobQAdams12/Mar 05 2026 - Mar 05 2026.Crd");
    EXPECT_EQ(l.paths[5], "AnnQSmith7/Mar 02 2026 - Mar 08 2026.Crd");
    EXPECT_EQ(l.caption, "Card List (3)");
    EXPECT_EQ(found[0].slot, 2);
    EXPECT_EQ(cardLineOf(5), 3);
    EXPECT_EQ(cardListLines({}).caption, "Card List (0)");
}

TEST_F(CardList, TheSearchRemovesStaleLocksAndDamagedFilesButNothingAStationHolds) {
    const std::string week = writeCardOf(1, kMonday);
    const std::string dir = week.substr(0, week.find_last_of('/'));
    // Two short card files, of 1000 and 1499 bytes, stand in the folder before the search. The
    // listing afterwards shows both gone.
    writeBytes(dir + "/Mar 09 2026 - Mar 15 2026.Crd", std::string(1000, 'x'));
    writeBytes(dir + "/Mar 16 2026 - Mar 22 2026.Crd", std::string(1499, 'x'));
    // This .bak sits beside no card and is gone after the search.
    writeBytes(dir + "/Jan 05 2026 - Jan 11 2026.bak", "");
    const std::string held = dir + "/Mar 23 2026 - Mar 29 2026.Crd";
    writeBytes(held, std::string(100, 'x'));  // being written by a station
    // Another station holds a lock on the 100-byte card. The "LOCKED" reply confirms it before the
    // search runs.
    Station other("BACKOFFICE", "hold-lock|" + held);
    ASSERT_EQ(other.readLine(), "LOCKED");

    // Only the whole card is listed. The held file and its .bak are left in the folder, as the
    // listing after shows.
    EXPECT_EQ(find(kMonday, kMonday.addDays(30)).size(), 1u);
    EXPECT_EQ(listMatching(dir, "*"), (std::vector<std::string>{"Mar 02 2026 - Mar 08 2026.Crd",
                                                                "Mar 23 2026 - Mar 29 2026.Crd",
                                                                "Mar 23 2026 - Mar 29 2026.bak"}));
    // An employee without a card folder is passed over.
    EXPECT_TRUE(find(kMonday, kMonday, {2}).empty());
}

TEST_F(CardList, AProjectOrDepartmentListsOnlyCardsWithSuchARecord) {
    writeCardOf(1, kMonday, 7, {kGeneralPurpose});
    writeCardOf(1, kMonday.addDays(7), 7, {"Roof", "Sales"});
    // The project name is written in lower case and still matches the "DOCK" search, so project
    // matching ignores letter case.
    writeCardOf(2, kMonday, 7, {"dock"});
    const Date end = kMonday.addDays(13);
    struct Case {
        std::optional<std::string> project;
        std::vector<std::string> files;
    } cases[] = {
        {std::nullopt, {"Mar 02 2026 - Mar 08 2026.Crd", "Mar 02 2026 - Mar 08 2026.Crd", "Mar 09 2026 - Mar 15 2026.Crd"}},
        {"General Purpose", {"Mar 02 2026 - Mar 08 2026.Crd"}},
        {"Sales", {"Mar 09 2026 - Mar 15 2026.Crd"}},
        {"DOCK", {"Mar 02 2026 - Mar 08 2026.Crd"}},
        {"Attic", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project.value_or("all"));
        std::vector<std::string> files;
        for (const ListedCard& card : find(kMonday, end, {1, 2}, c.project)) files.push_back(card.fileName);
        EXPECT_EQ(files, c.files);
    }
    // A ListedCard keeps its card's project names in the order they were written.
    const std::vector<ListedCard> roof = find(kMonday.addDays(7), end, {1});
    ASSERT_EQ(roof.size(), 1u);
    EXPECT_EQ(roof[0].projects, (std::vector<std::string>{"Roof", "Sales"}));
}

}  // namespace
}  // namespace qvl::test

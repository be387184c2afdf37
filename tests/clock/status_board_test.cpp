// The status board: which employees each filter shows and how, the
// indicators beside the entries in view, and the list's scrolling and Find
// that keep an entry's three lines together.
#include <gtest/gtest.h>

#include "clock/status_board.h"
#include "store/employee_fixture.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

// Date format for code '1'; with it a punch on kToday shows as "Dec 12 2026".
const DateFormats kDates = DateFormats::forCode('1');
const Date kToday{2026, 12, 12};

class StatusBoardTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    ProgramFolder folder = dir.folder();
    SilentPrompter quiet;
    EmployeeStore employees{folder, quiet};

    // Gives the employee the id 10 + slot, so slot 1 shows as "11". It also stores the punch code,
    // the time, the date in card format and the project.
    void punched(int slot, const char* last, const char* code, const char* time, const Date& day,
                 const char* project = "General Purpose") {
        EmployeeRecord r = test::person(last, "Ann", std::to_string(10 + slot).c_str());
        r.StatusCode = code;
        r.StatusTime = time;
        r.StatusDate = formatDate(day, kDates.card);
        r.StatusText = project;
        employees.slots[static_cast<size_t>(slot)] = r;
    }
    void SetUp() override {
        punched(1, "Adams", "IN", "8:02 am", kToday, "Dock");
        punched(2, "Baker", "OUT", "4:30 pm", kToday.addDays(-1));  // yesterday
        punched(3, "Clark", "OUT", "5:00 pm", Date{2026, 11, 3});   // last month
        punched(4, "Dixon", "BRK", "12:00 pm", kToday);             // on break
        employees.ListCurrentEmployees();
    }
    // Takes the first line of each three-line entry and cuts out the name between the leading tab
    // and the first comma: "\tAdams, Ann Q..." gives "Adams".
    std::vector<std::string> names(const StatusFilter& filter) {
        std::vector<std::string> out;
        const auto lines = statusLines(employees, filter, kToday, kDates);
        for (size_t i = 0; i < lines.size(); i += 3) out.push_back(lines[i].substr(1, lines[i].find(',') - 1));
        return out;
    }
};

// The today flag limits In and Out to punches made today, but All still lists Baker and Clark.
// Dixon's break counts as neither In nor Out, and each punch without its own project falls under
// General Purpose.
TEST_F(StatusBoardTest, FiltersChooseTheEmployeesShown) {
    using V = std::vector<std::string>;
    const struct {
        StatusShow show;
        bool today;
        const char* project;
        V shown;
    } cases[] = {
        {StatusShow::All, true, "", V{"Adams", "Baker", "Clark", "Dixon"}},
        {StatusShow::In, true, "", V{"Adams"}},
        {StatusShow::Out, true, "", V{}},  // nobody went out today
        {StatusShow::Out, false, "", V{"Baker", "Clark"}},
        {StatusShow::In, false, "", V{"Adams"}},
        {StatusShow::All, false, "Dock", V{"Adams"}},
        {StatusShow::All, true, "General Purpose", V{"Baker", "Clark", "Dixon"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names({c.show, c.today, c.project}), c.shown)
            << static_cast<int>(c.show) << " today " << c.today << " " << c.project;
}

// Four entries give 12 lines: name and status, then id and project, then a rule of 220 dashes. An
// entry with no punch today says so and has no project cell.
TEST_F(StatusBoardTest, EachEntryIsThreeLines) {
    const auto today = statusLines(employees, {StatusShow::All, true, ""}, kToday, kDates);
    ASSERT_EQ(today.size(), 12u);
    EXPECT_EQ(today[0], "\tAdams, Ann Q\tIN  8:02 am  Dec 12 2026\t ");
    EXPECT_EQ(today[1], "\t11\tDock\t");
    EXPECT_EQ(today[2], std::string(220, '-'));
    EXPECT_EQ(today[3], "\tBaker, Ann Q\tNo Activity Today");
    EXPECT_EQ(today[4], "\t12");

    // With "Recent" last month's punch is listed with its date.
    const auto recent = statusLines(employees, {StatusShow::Out, false, ""}, kToday, kDates);
    EXPECT_EQ(recent[3], "\tClark, Ann Q\tOUT  5:00 pm  Nov 03 2026\t ");
}

TEST_F(StatusBoardTest, IndicatorsAreGreenOnlyForIn) {
    const auto lines = statusLines(employees, {StatusShow::All, true, ""}, kToday, kDates);
    using I = Indicator;
    EXPECT_EQ(statusIndicators(lines, 0),
              (std::array<I, 8>{I::In, I::NotIn, I::NotIn, I::NotIn, I::Hidden, I::Hidden, I::Hidden, I::Hidden}));
    EXPECT_EQ(statusIndicators(lines, 9)[0], I::NotIn);  // the break
    EXPECT_EQ(statusIndicators(lines, 9)[1], I::Hidden);
    EXPECT_EQ(statusIndicators({}, 0)[0], I::Hidden);
}

TEST(StatusBoardList, ScrollingKeepsEntriesTogether) {
    StatusBoard board;
    board.setLines(std::vector<std::string>(30, "\tx"));  // ten entries, lines 0..29
    const struct {
        int newTop, expected;
    } steps[] = {{1, 3}, {4, 6}, {5, 3}, {2, 0}, {28, 27}, {27, 27}, {-4, 0}};
    for (const auto& s : steps) EXPECT_EQ(board.scrolled(s.newTop), s.expected) << s.newTop;
}

// The list read again keeps the top line and the selection as far as the
// new list reaches.
TEST(StatusBoardList, ARefreshKeepsThePlaceWithinTheNewList) {
    struct Case {
        int entries;
        int top, selected;
        int topAfter;
        std::optional<int> selectedAfter;
    };
    for (const Case c : {Case{10, 12, 14, 12, 14}, Case{5, 12, 14, 12, 14}, Case{3, 12, 14, 6, std::nullopt},
                         Case{0, 12, 14, 0, std::nullopt}}) {
        SCOPED_TRACE(c.entries);
        StatusBoard board;
        board.setLines(std::vector<std::string>(30, "\tx"));
        board.scrolled(c.top);
        ASSERT_TRUE(board.find("x", StatusBoard::Search::Typed));
        while (board.selected() != c.selected) ASSERT_TRUE(board.find("x", StatusBoard::Search::Down));
        // The top is set again after the finds, so the refresh starts from the chosen top.
        board.scrolled(c.top);
        board.refreshLines(std::vector<std::string>(static_cast<size_t>(c.entries * 3), "\tx"));
        EXPECT_EQ(board.top(), c.topAfter);
        EXPECT_EQ(board.selected(), c.selectedAfter);
    }
}

// A typed search ignores outer blanks and case and matches any part of a line, so "baker" also
// hits "Bakersfield". A failed or blank search leaves the selection where it was.
TEST(StatusBoardList, FindSearchesFromTheSelectedLine) {
    StatusBoard board;
    board.setLines({"\tAdams, Ann", "\t11", "---", "\tBaker, Bob", "\t12", "---", "\tBakersfield, Al", "\t13", "---"});
    using S = StatusBoard::Search;
    EXPECT_EQ(board.find("  baker ", S::Typed), 3);
    EXPECT_EQ(board.find("baker", S::Down), 6);
    EXPECT_EQ(board.find("baker", S::Down), std::nullopt);  // nothing after: the selection stays
    EXPECT_EQ(board.selected(), 6);
    EXPECT_EQ(board.find("baker", S::Up), 3);
    EXPECT_EQ(board.find("baker", S::Up), std::nullopt);
    EXPECT_EQ(board.find("12", S::Typed), 4);
    EXPECT_EQ(board.find("   ", S::Typed), std::nullopt);
    EXPECT_EQ(board.selected(), 4);
}

// The choices start with All Projects and General Purpose, then the non-blank names in list order;
// the filter label indents a name by two spaces.
TEST(StatusBoardList, ProjectChoicesFollowTheList) {
    ProjectList list;
    list.names[1] = "Dock";
    list.names[3] = "   ";
    list.names[7] = "Front Desk";
    EXPECT_EQ(statusProjectChoices(list),
              (std::vector<std::string>{"All Projects", "General Purpose", "Dock", "Front Desk"}));
    EXPECT_EQ(status_text::filterLabel("Dock"), "  Dock");
}

}  // namespace

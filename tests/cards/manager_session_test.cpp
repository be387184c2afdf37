// The manager panel's decisions on a real program folder: the date range
// that never reverses and outlives the panel, the choosers that empty the
// list, "Show Cards" with its notices, the selection of a card by any of
// its lines, and the status commands that keep the list in step with the
// files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cards/card_creation.h"
#include "cards/manager_session.h"
#include "store/employee_fixture.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

const Date kToday{2026, 12, 11};  // a Friday
const Date kMonday{2026, 12, 7};

class ManagerSessionTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    ProgramFolder folder = dir.folder();
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    FixedClock clock{DateTime::make(kToday, 9, 0)};
    DateFormats dates = DateFormats::forCode('1');
    ManagerDateRange range{kToday};
    ManagerSession session{folder, employees, clock, dates, prompter, range};

    void SetUp() override {
        employees.slots[1] = test::person("Adams", "Ann", "101");
        employees.slots[2] = test::person("Baker", "Bob", "102");
        employees.slots[2].Department = "Kitchen";
        employees.ListCurrentEmployees();
    }

    // A week card of an employee from `first`, with the given projects.
    std::string card(int slot, const Date& first, std::vector<std::string> projects = {kGeneralPurpose}) {
        const EmployeeRecord& e = employees.slots[size_t(slot)];
        const CardRange week{first, first.addDays(6)};
        Card c = newCard(e, week, projects, CardCreationSettings::defaults(), dates);
        const std::string path = newCardPath(folder, e, week, dates);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_EQ(writeCard(path, c), 0);
        return path;
    }

    // Opens the panel and lists the cards of every current employee for one day.
    void listFor(const Date& day) {
        session.open(kNoDepartmentRestriction);
        session.setFromCalendar({day, day});
        ASSERT_TRUE(session.showCards());
    }

    std::string lastTitle() const { return prompter.shown.empty() ? "" : prompter.shown.back().title; }
};

TEST_F(ManagerSessionTest, TheDateRangeNeverReversesAndOutlivesThePanel) {
    session.open(kNoDepartmentRestriction);
    EXPECT_EQ(session.startLabel(), "December 11, 2026");
    EXPECT_EQ(session.endLabel(), "December 11, 2026");

    struct Step {
        const char* what;
        std::function<void()> act;
        Date start, end;
    } steps[] = {
        {"start past the end moves the end", [&] { session.stepStart(1); }, {2026, 12, 12}, {2026, 12, 12}},
        {"end before the start moves the start", [&] { session.stepEnd(-3); }, {2026, 12, 9}, {2026, 12, 9}},
        {"end forward alone", [&] { session.stepEnd(2); }, {2026, 12, 9}, {2026, 12, 11}},
        {"start in the future", [&] { session.stepStart(5); }, {2026, 12, 14}, {2026, 12, 14}},
        {"end to today with the start in the future", [&] { session.endToday(); }, kToday, kToday},
        {"calendar pair", [&] { session.setFromCalendar({Date{2026, 12, 1}, Date{2026, 12, 20}}); },
         {2026, 12, 1}, {2026, 12, 20}},
        {"start to today inside the range", [&] { session.startToday(); }, kToday, {2026, 12, 20}},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(range.start, s.start) << s.what;
        EXPECT_EQ(range.end, s.end) << s.what;
    }

    // Another opening, or another panel on the same range, keeps the dates.
    ManagerSession again(folder, employees, clock, dates, prompter, range);
    again.open(kNoDepartmentRestriction);
    EXPECT_EQ(again.startLabel(), "December 11, 2026");
    EXPECT_EQ(again.endLabel(), "December 20, 2026");
}

TEST_F(ManagerSessionTest, ShowCardsListsSelectsTheFirstCardAndAnyChoiceEmptiesTheList) {
    const std::string ann = card(1, kMonday);
    card(1, kMonday.addDays(7));
    const std::string bob = card(2, kMonday);

    listFor(Date{2026, 12, 13});  // the Sunday both first cards hold
    ASSERT_EQ(session.cards().size(), 2u);
    EXPECT_EQ(session.lines().size(), 6u);
    EXPECT_TRUE(session.commandsShown());
    EXPECT_EQ(session.stepperMaximum(), 3);
    EXPECT_EQ(session.selectedLine(), 0);
    EXPECT_EQ(session.selectedPath(), ann);
    EXPECT_EQ(session.cardCaption(), "Dec 07 2026 - Dec 13 2026");
    EXPECT_EQ(session.selectedDepartment(), "Sales");

    // Any line of a card selects its first line; outside the list, none.
    const std::pair<int, int> selections[] = {{1, 0}, {2, 0}, {3, 3}, {4, 3}, {5, 3}, {0, 0}, {6, -1}, {-1, -1}};
    for (const auto& [line, selected] : selections) {
        session.selectLine(line);
        EXPECT_EQ(session.selectedLine(), selected) << "line " << line;
    }
    session.selectLine(5);
    EXPECT_EQ(session.selectedPath(), bob);
    EXPECT_EQ(session.selectedDepartment(), "Kitchen");

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"employee", [&] { session.chooseEmployee(1); }},
        {"project", [&] { session.chooseProject(1); }},
        {"source", [&] { session.chooseSource(EmployeeSource::Past); }},
    };
    for (const auto& [what, change] : changes) {
        listFor(Date{2026, 12, 13});
        change();
        EXPECT_TRUE(session.lines().empty()) << what;
        EXPECT_FALSE(session.commandsShown()) << what;
        EXPECT_EQ(session.selectedPath(), "") << what;
    }
    EXPECT_EQ(session.source(), EmployeeSource::Past);
    EXPECT_EQ(session.employeeIndex(), 0);  // its "All" entry
}

TEST_F(ManagerSessionTest, ShowCardsTellsWhyNothingIsListed) {
    card(1, kMonday);
    session.open(kNoDepartmentRestriction);
    session.chooseEmployee(-1);
    EXPECT_FALSE(session.showCards());
    EXPECT_EQ(lastTitle(), card_list_text::NoEmployeeTitle);

    session.chooseEmployee(0);
    session.setFromCalendar({Date{2026, 11, 1}, Date{2026, 12, 6}});  // ends the day before the card
    EXPECT_FALSE(session.showCards());
    EXPECT_EQ(lastTitle(), card_list_text::NoCardsTitle);
    EXPECT_FALSE(session.commandsShown());
}

TEST_F(ManagerSessionTest, ARestrictedManagerSeesAndSearchesOnlyTheDepartment) {
    card(1, kMonday);
    const std::string bob = card(2, kMonday, {"Kitchen"});
    session.open("Kitchen");
    ASSERT_EQ(session.projectChoices(), (std::vector<std::string>{"Kitchen "}));
    session.setFromCalendar({kMonday, kMonday});
    ASSERT_TRUE(session.showCards());
    ASSERT_EQ(session.cards().size(), 1u);
    EXPECT_EQ(session.selectedPath(), bob);
}

TEST_F(ManagerSessionTest, StatusCommandsKeepTheListInStepWithTheFiles) {
    const std::string ann = card(1, kMonday);
    const std::string bob = card(2, kMonday);
    listFor(kMonday);

    // "No" changes nothing.
    prompter.answers.insert(prompter.answers.end(), {false});
    EXPECT_FALSE(session.changeStatus(StatusCommand::CloseSelected));
    EXPECT_EQ(session.selectedPath(), ann);

    // Closing renames the card; the list follows and keeps it selected.
    prompter.answers.insert(prompter.answers.end(), {true});
    ASSERT_TRUE(session.changeStatus(StatusCommand::CloseSelected));
    const std::string closed = session.selectedPath();
    EXPECT_NE(closed, ann);
    EXPECT_TRUE(std::filesystem::exists(closed));
    EXPECT_FALSE(std::filesystem::exists(ann));
    EXPECT_TRUE(session.cards()[0].closed);
    EXPECT_NE(session.cardCaption().find("Closed"), std::string::npos);
    EXPECT_EQ(session.selectedLine(), 0);

    // Re-opening gives back the creation name.
    prompter.answers.insert(prompter.answers.end(), {true});
    ASSERT_TRUE(session.changeStatus(StatusCommand::ReopenSelected));
    EXPECT_EQ(session.selectedPath(), ann);
    EXPECT_EQ(session.cardCaption(), "Dec 07 2026 - Dec 13 2026");
    EXPECT_FALSE(session.cards()[0].closed);

    // Deleting the second card (asked twice) leaves the first one selected.
    session.selectLine(4);
    prompter.answers.insert(prompter.answers.end(), {true, true});
    ASSERT_TRUE(session.changeStatus(StatusCommand::DeleteSelected));
    EXPECT_FALSE(std::filesystem::exists(bob));
    ASSERT_EQ(session.cards().size(), 1u);
    EXPECT_EQ(session.lines().size(), 3u);
    EXPECT_EQ(session.selectedLine(), 0);
    EXPECT_EQ(session.selectedPath(), ann);

    // Deleting all empties the list and hides the card commands.
    prompter.answers.insert(prompter.answers.end(), {true, true});
    ASSERT_TRUE(session.changeStatus(StatusCommand::DeleteAll));
    EXPECT_FALSE(std::filesystem::exists(ann));
    EXPECT_TRUE(session.lines().empty());
    EXPECT_FALSE(session.commandsShown());
    EXPECT_EQ(session.selectedLine(), -1);
    EXPECT_FALSE(session.changeStatus(StatusCommand::CloseAll));  // nothing listed: nothing asked
}

TEST_F(ManagerSessionTest, TransportNeedsCardsAndFinishedWaitsForTheEditor) {
    card(1, kMonday);
    session.open(kNoDepartmentRestriction);
    EXPECT_FALSE(session.transportOutAllowed());
    EXPECT_EQ(lastTitle(), "Function Unavailable");
    EXPECT_EQ(prompter.shown.back().text,
              "The Card List is empty.\n\nTo transport cards you must first scan the cards into the list.\n\n"
              "When at least 1 card is listed the TRANSPORT function will be active.         ");

    listFor(kMonday);
    const size_t notices = prompter.shown.size();
    EXPECT_TRUE(session.transportOutAllowed());
    EXPECT_EQ(prompter.shown.size(), notices);

    session.setEditorOpen(true);
    EXPECT_FALSE(session.finish());
    EXPECT_EQ(lastTitle(), "Editing a Time Card");
    EXPECT_TRUE(session.commandsShown());  // the panel stays as it was
    session.setEditorOpen(false);
    EXPECT_TRUE(session.finish());
}

}  // namespace

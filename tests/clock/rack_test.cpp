/*
 * Tests how the clock's rack turns the employee store and the card files into what it shows: one
 * alphabetical list shared with the status board, the organiser and the card windows, which
 * employees a workstation may show, the punch status taken from today's card entries, the card
 * places with their mail flag, and the personalised racks read from this computer's file. The Rack
 * fixture puts employees straight into store slots and writes sample cards into each employee's
 * card folder inside a temporary program folder, so every test starts from files it made itself.
 */
#include <gtest/gtest.h>

#include "cards/card_list.h"
#include "clock/rack.h"
#include "clock/rack_organizer.h"
#include "clock/status_board.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Every card name and status call here uses this one date format, so the paths the fixture writes
// are the ones the code under test looks for.
const DateFormats kF = DateFormats::forCode('1');
const Date kToday{2026, 3, 5};  // the second day of the sample card

class Rack : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    SilentPrompter prompter;
    EmployeeStore employees{folder, prompter};

    void add(int slot, const char* last, const char* first, const char* number) {
        employees.slots[static_cast<size_t>(slot)] = test::person(last, first, number);
    }
    // Writes a card of the sample period for the employee in `slot`.
    std::string card(int slot, Card c = test::sampleCard(1)) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(slot)];
        const std::string dir = folder.path(cardFolderName(r));
        createFolder(dir);
        // The period from 4 to 10 March contains kToday, so the status and place code find this
        // card as the current one.
        const std::string path = dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, kF);
        EXPECT_EQ(writeCard(path, c), 0);
        return path;
    }
};

// The rack, the status board, the rack organiser and the card windows'
// employee choices list employees in one order: the clock list's,
// alphabetical whatever slot each employee holds.
TEST_F(Rack, TheListIsAlphabeticalAndLeavesOutHiddenEmployees) {
    add(1, "Young", "Ann", "1");
    add(2, "Adams", "Bob", "2");
    add(3, "Miller", "Cy", "3");
    add(4, "Baker", "Di", "4");
    // Slot 3 is Miller, so hiding it leaves three names, expected as Adams (slot 2), Baker (slot
    // 4) and Young (slot 1) whatever their slot numbers.
    employees.slots[3].Hidden = "N";
    employees.ListCurrentEmployees();
    const auto list = rackList(employees);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].slot, 2);
    EXPECT_EQ(list[0].text, "Adams , Bob Q   2");
    const std::vector<int> order{2, 4, 1};
    auto slotsOf = [](const auto& entries, size_t skip = 0) {
        std::vector<int> slots;
        for (size_t i = skip; i < entries.size(); ++i) slots.push_back(entries[i].slot);
        return slots;
    };
    EXPECT_EQ(slotsOf(list), order);
    EXPECT_EQ(slotsOf(RackOrganizer(folder, employees).employeeList()), order);
    EXPECT_EQ(slotsOf(currentEmployeeChoices(employees), 1), order);  // after " All Current Employees"
    std::vector<std::string> board;
    const auto lines = statusLines(employees, {StatusShow::All, false, ""}, kToday, kF);
    // The board gives each employee three lines; only the first is read, and the text between its
    // first character and the comma is kept as the last name.
    for (size_t i = 0; i < lines.size(); i += 3) board.push_back(lines[i].substr(1, lines[i].find(',') - 1));
    EXPECT_EQ(board, (std::vector<std::string>{"Adams", "Baker", "Young"}));
    EXPECT_EQ(placeCaption(employees.slots[2]), "  Adams , Bob Q");
    // With no middle initial the mailbox name drops the " Q" that the caption above still carries.
    employees.slots[2].MiddleInitial = "";
    EXPECT_EQ(mailboxName(employees.slots[2]), "Adams , Bob");
}

TEST_F(Rack, WorkstationBoundEmployeesShowOnlyThereOrWithManagement) {
    EmployeeRecord r = test::person("A", "B", "1");
    // Each case gives a CardWorkstation value, the computer asking and whether management access
    // is on. Per the cases, a leading "~" binds the employee to that computer (matched despite
    // case and a trailing space), management access overrides the binding, "~Any Workstation"
    // binds nothing, and a value without "~" is no binding.
    struct Case {
        const char* bound;
        const char* computer;
        bool management;
        bool shown;
    } cases[] = {
        {"", "FRONTDESK", false, true},          {"~BACKOFFICE", "FRONTDESK", false, false},
        {"~backoffice ", "BACKOFFICE", false, true}, {"~BACKOFFICE", "FRONTDESK", true, true},
        {"~Any Workstation", "FRONTDESK", false, true}, {"BACKOFFICE", "FRONTDESK", false, true},
    };
    for (const Case& c : cases) {
        r.CardWorkstation = c.bound;
        EXPECT_EQ(mayUseThisComputer(r, c.computer, c.management), c.shown) << c.bound << " on " << c.computer;
    }
}

TEST_F(Rack, TheStatusComesFromTheLatestEntryTodayOverAllProjects) {
    Card c = test::sampleCard(2);
    // Day index 1 of the sample card is 5 March, the second day of a period that starts on the
    // 4th.
    const auto day = [](int line, int k) { return static_cast<size_t>(timeSlot(line, 1, k)); };  // 5 March
    // Clearing every record's entries, not only the header's, leaves no entry on any project to
    // decide the status.
    for (auto& r : c.records) r.Entries.fill("");
    EXPECT_EQ(EmployeeStatus(c, kToday, kF).status, PunchStatus::Out);  // nothing today

    c.records[0].Entries[day(0, 0)] = "08:00 am";
    c.records[0].Entries[day(0, 1)] = "b12:00 pm";
    EXPECT_EQ(EmployeeStatus(c, kToday, kF).status, PunchStatus::Break);
    c.records[0].Entries[day(0, 2)] = "b12:30 pm";
    EXPECT_EQ(EmployeeStatus(c, kToday, kF).status, PunchStatus::In);
    // A later OUT on the second project wins over the first project's IN.
    c.records[1].Entries[day(0, 0)] = "**12:45 pm";
    c.records[1].Entries[day(0, 1)] = "01:15 pm";
    const StatusOnCard s = EmployeeStatus(c, kToday, kF);
    EXPECT_EQ(s.status, PunchStatus::Out);
    EXPECT_EQ(s.project, 1);
    // Another day's entries do not count.
    EXPECT_EQ(EmployeeStatus(c, Date{2026, 3, 6}, kF).status, PunchStatus::Out);
}

TEST_F(Rack, PlacesShowCaptionNumberCardStatusAndMail) {
    add(1, "Smith", "Ann", "7");
    add(2, "Jones", "Bob", "8");
    add(3, "Brown", "Cy", "9");
    employees.slots[3].CardWorkstation = "~BACKOFFICE";
    Card c = test::sampleCard(1);
    // The header's first entry on 5 March is an IN, so Smith's place is expected to show In.
    c.header().Entries[static_cast<size_t>(timeSlot(0, 1, 0))] = "09:00 am";
    const std::string path = card(1, c);
    // New mail is found in the Messages folder named by the employee's mailbox name; a file whose
    // name ends in "New.txt" marks it as new.
    createFolder(folder.path("Messages/Smith , Ann Q"));
    test::writeBytes(folder.path("Messages/Smith , Ann Q") + "/0001New.txt", "hi");

    const auto list = rackList(employees);
    RackRequest req;
    req.computer = "FRONTDESK";
    auto places = EmpSlider(folder, employees, list, req, kToday, kF);
    // Places follow the alphabetical list, so Jones comes before Smith.
    ASSERT_EQ(places.size(), 2u);  // Brown belongs to another workstation
    EXPECT_EQ(places[0].caption, "  Jones , Bob Q");
    EXPECT_EQ(places[0].status, PunchStatus::None);  // no card
    EXPECT_EQ(places[1].cardPath, path);
    EXPECT_EQ(places[1].number, "7");
    EXPECT_EQ(places[1].status, PunchStatus::In);
    EXPECT_TRUE(places[1].newMail);
    EXPECT_FALSE(places[0].newMail);

    req.managementAccess = true;
    EXPECT_EQ(EmpSlider(folder, employees, list, req, kToday, kF).size(), 3u);
    // Moving the rack's position along the list leaves only one of the three names.
    req.position = 2;
    EXPECT_EQ(EmpSlider(folder, employees, list, req, kToday, kF).size(), 1u);
}

TEST_F(Rack, FindYourCardTriesTheRackPositionsInTurn) {
    for (int n = 1; n <= 15; ++n) {
        const std::string last = std::string("Worker") + static_cast<char>('A' + n);
        add(n, last.c_str(), "Ann", std::to_string(n).c_str());
    }
    const auto list = rackList(employees);
    RackRequest req;
    req.computer = "FRONTDESK";
    // Slot 15 holds WorkerP, the last of fifteen names, at list index 14; the expected answer is
    // position 5, place 9.
    const auto found = findCardPlace(folder, employees, list, req, 15, kToday, kF);  // the last name of the list
    ASSERT_TRUE(found);
    EXPECT_EQ(found->position, 5);
    EXPECT_EQ(found->place, 9);
    // Binding the employee to another workstation takes the name off this computer's rack, so no
    // place is found.
    employees.slots[15].CardWorkstation = "~ELSEWHERE";
    EXPECT_FALSE(findCardPlace(folder, employees, list, req, 15, kToday, kF));
}

TEST_F(Rack, PersonalisedRacksChooseTheEmployeesOfARack) {
    add(1, "Smith", "Ann", "7");
    add(2, "Jones", "Bob", "8");
    folder.ensureComputerFolder();
    // The file is a run of 80-byte records: the first holds the entry count, the second "yes" for
    // personalised racks in use, then one record per name as its clock list text, a tab and its
    // rack number; the fifth record stays blank.
    std::string file(5 * 80, ' ');
    file.replace(0, 1, "2");
    file.replace(80, 3, "yes");
    const std::string a = clockListText(employees.slots[1]) + "\t2";
    const std::string b = clockListText(employees.slots[2]) + "\t1";
    file.replace(160, a.size(), a);
    file.replace(240, b.size(), b);
    test::writeBytes(folder.computerFile("QVLPersonalized"), file);
    const PersonalRacks racks = readPersonalRacks(folder);
    EXPECT_TRUE(racks.inUse);
    ASSERT_EQ(racks.entries.size(), 2u);
    RackRequest req;
    req.computer = "FRONTDESK";
    // Only Smith is assigned to rack 2, so the one place is slot 1.
    req.personalRack = 2;
    const auto places = EmpSlider(folder, employees, rackList(employees), req, kToday, kF);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].slot, 1);
}

}  // namespace

// A filled rack knows when what it shows has changed on disk, without
// reading a card: punches, cards, messages and the employee list of this
// station or another one.
#include <gtest/gtest.h>

#include <functional>

#include "clock/clock_session.h"
#include "messages/message_store.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::ScriptedQuestions;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

const DateFormats kDates = DateFormats::forCode('1');
const Date kToday{2026, 3, 5};

// Ann Adams with an empty weekly card from 4 to 10 March 2026, and Bob
// Baker without a card; the rack filled at 7:00 am on the 5th.
class LiveRack : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    ScriptedPrompter prompter;
    ScriptedQuestions questions;
    EmployeeStore employees{folder, prompter};
    MemorySettingsStore store;
    StationState station;
    FixedClock clock{DateTime::make(kToday, 7, 0)};
    std::string annCard;

    void SetUp() override {
        employees.slots[1] = test::person("Adams", "Ann", "1");
        employees.slots[1].AccessLimited = "5";  // any hour
        employees.slots[2] = test::person("Baker", "Bob", "2");
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);
        employees.LoadEmployeeList(LoadMode::Indexed);
        annCard = writeEmptyCard(employees.slots[1]);
    }

    std::string writeEmptyCard(const EmployeeRecord& r) {
        const std::string dir = folder.path(cardFolderName(r));
        createFolder(dir);
        const std::string path = dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, kDates);
        Card c = test::sampleCard(1);
        c.header().Entries.fill("");
        c.header().EntryDates.fill("");
        c.header().ClockRounding = 0;
        EXPECT_EQ(writeCard(path, c), 0);
        return path;
    }

    ClockSession session() { return ClockSession(folder, station, employees, store, clock, prompter, questions); }
    static const CardPlace& place(const ClockSession& s, int slot) {
        for (const CardPlace& p : s.places())
            if (p.slot == slot) return p;
        static const CardPlace none;
        return none;
    }
};

TEST_F(LiveRack, EveryChangeOfWhatTheRackShowsIsNoticedAndAFillSeesItsOwnState) {
    ClockSession s = session();
    EXPECT_TRUE(s.rackOutOfDate());  // never filled
    s.fillRack(0);
    EXPECT_FALSE(s.rackOutOfDate());
    s.fillRack(0);  // reading the rack changes nothing it watches
    EXPECT_FALSE(s.rackOutOfDate());

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a punch rewrites the card",
         [&] {
             Card c = *readCard(annCard).card;
             c.header().Entries[size_t(daySlot(1, 0))] = "08:00 am";
             c.header().EntryDates[size_t(daySlot(1, 0))] = "Mar 05 2026";
             ASSERT_EQ(writeCard(annCard, c), 0);
         }},
        {"a message arrives",
         [&] {
             SendRequest r;
             r.sender = kManagementMailbox;
             r.recipients = {"Baker , Bob Q"};
             r.text = "See me";
             ASSERT_TRUE(sendMessage(folder, r, clock.now(), kDates).ok());
         }},
        {"a card for today appears", [&] { writeEmptyCard(employees.slots[2]); }},
        {"an employee is saved", [&] {
             employees.slots[3] = test::person("Clark", "Cleo", "3");
             ASSERT_EQ(employees.SaveEmployeeSlot(3), 0);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_TRUE(s.rackOutOfDate());
        EXPECT_TRUE(s.followOtherStations());
        EXPECT_FALSE(s.rackOutOfDate());
        EXPECT_FALSE(s.followOtherStations());
    }
    EXPECT_EQ(place(s, 1).status, PunchStatus::In);
    EXPECT_TRUE(place(s, 2).newMail);
    EXPECT_FALSE(place(s, 2).cardPath.empty());
    EXPECT_EQ(s.rackListSize(), 3);
}

// Another station punches Ann in, out for a break, back in and out, and
// sends a message and hires an employee: after each, this station's rack is
// out of date, and filled again it shows the new state.
TEST_F(LiveRack, AnotherStationsPunchesMessagesAndHiresShowAfterOneRound) {
    ClockSession s = session();
    s.fillRack(0);
    const std::pair<std::string, PunchStatus> punches[] = {{"in|8|0", PunchStatus::In},
                                                          {"break|12|0", PunchStatus::Break},
                                                          {"in|12|30", PunchStatus::In},
                                                          {"out|17|0", PunchStatus::Out}};
    clock.set(DateTime::make(kToday, 17, 5));
    for (const auto& [punch, status] : punches) {
        SCOPED_TRACE(punch);
        Station other("BACKOFFICE", "rack-punch|" + t.path() + "|1|" + punch);
        ASSERT_EQ(other.readLine(), "DONE");
        EXPECT_EQ(other.wait(), 0);
        EXPECT_TRUE(s.followOtherStations());
        EXPECT_EQ(place(s, 1).status, status);
        EXPECT_FALSE(s.rackOutOfDate());
    }

    Station mail("BACKOFFICE", "send-message|" + t.path() + "|Adams , Ann Q|Please see me");
    ASSERT_EQ(mail.readLine(), "DONE");
    mail.wait();
    EXPECT_TRUE(s.followOtherStations());
    EXPECT_TRUE(place(s, 1).newMail);

    Station hire("BACKOFFICE", "hire|" + t.path() + "|3|Clark|Cleo|3");
    ASSERT_EQ(hire.readLine(), "DONE");
    hire.wait();
    EXPECT_TRUE(s.followOtherStations());
    EXPECT_EQ(s.rackListSize(), 3);
    EXPECT_EQ(place(s, 3).caption, placeCaption(employees.slots[3]));
}

}  // namespace

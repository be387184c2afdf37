// The missing-card panel's core: whether the employee may make a card, the
// alert it sends, and today's 1-day card.
#include <gtest/gtest.h>

#include "cards/card_settings.h"
#include "messages/missing_card.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/text.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// One date format serves the panel and todayCard, so the card file name the test expects is built
// the same way the panel builds it.
const DateFormats kDates = DateFormats::forCode('1');

class MissingCardTest : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    FixedClock clock{DateTime::make(Date{2026, 12, 9}, 7, 5)};  // a Wednesday

    void SetUp() override {
        // Every panel in these tests is built for slot 3, so this employee must be saved to the
        // file before any panel reads it.
        employees.slots[3] = test::person("Baker", "Bea", "12");
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);
    }
    // Reads the stored card-creation settings, changes only the auto-create flag and writes them
    // back, so the other settings keep their values.
    void autoCreate(bool on) {
        CardCreationSettings s = readCardCreationSettings(folder);
        s.autoCreateMissing = on ? kAutoCreateOn : 0;
        ASSERT_EQ(writeCardCreationSettings(folder, s), 0);
    }
    // Both the start and end dates in the file name are today, so the path names a card that
    // covers one day only.
    std::string todayCard() const {
        return folder.path(cardFolderName(employees.slots[3])) + "/" +
               cardFileName(clock.today(), clock.today(), kDates);
    }
};

TEST_F(MissingCardTest, CreatingACardIsOfferedOnlyWhenTheSettingsAllowIt) {
    // A new panel is built after each change of the settings, and each one is checked against the
    // settings as they now stand.
    EXPECT_FALSE(MissingCard(folder, employees, 3, clock, kDates).createEnabled());  // no settings file
    autoCreate(true);
    EXPECT_TRUE(MissingCard(folder, employees, 3, clock, kDates).createEnabled());
    autoCreate(false);
    EXPECT_FALSE(MissingCard(folder, employees, 3, clock, kDates).createEnabled());
}

TEST_F(MissingCardTest, TheAlertSaysWhenAndWhatTheEmployeeDid) {
    MissingCard panel(folder, employees, 3, clock, kDates);
    EXPECT_EQ(panel.heading(), "Time card could not be found. Dec 9, 2026 - Wednesday");
    // The fixed clock's 7:05 shows in twelve-hour form with a lower-case "am".
    EXPECT_EQ(panel.timeText(false), "07:05 am");
    panel.action = MissingCardAction::ClockIn;
    EXPECT_EQ(panel.send(), 1);
    const std::string file = test::readBytes(t.file("AlertMessages.txt"));
    // The record gives the name the first 35 bytes, and the date, time and action text follow from
    // offset 35.
    EXPECT_EQ(trim(file.substr(0, 35)), "Baker , Bea Q");
    EXPECT_EQ(trim(file.substr(35, 80)), "Dec 09 2026   07:05 am   Clock Me In");
    panel.action = MissingCardAction::NoAction;
    // The second send returns 2, and the record at the start of the file now holds the second
    // alert: the action's own words followed by the text passed in.
    EXPECT_EQ(panel.send(missing_card_text::AlertCreated), 2);
    EXPECT_EQ(trim(test::readBytes(t.file("AlertMessages.txt")).substr(35, 80)),
              "Dec 09 2026   07:05 am   Take No Action - 1 Day Card Created");
}

TEST_F(MissingCardTest, TheEmployeeGetsTodaysCardButNeverTouchesAnExistingOne) {
    autoCreate(true);
    MissingCard panel(folder, employees, 3, clock, kDates);
    const OneDayResult made = panel.createCard();
    ASSERT_EQ(made.outcome, OneDayOutcome::Created);
    EXPECT_EQ(made.path, todayCard());
    const auto card = readCard(todayCard()).card;
    ASSERT_TRUE(card);
    // The single day sits at index 1 of DayDates, written as "Dec 09 2026".
    EXPECT_EQ(card->header().DayDates[1], "Dec 09 2026");
    EXPECT_EQ(card->dayCount(), 1);

    // A second try finds today's card (say, closed by management) and
    // leaves it as it is.
    const std::string before = test::readBytes(todayCard());
    EXPECT_EQ(panel.createCard().outcome, OneDayOutcome::Conflict);
    EXPECT_EQ(test::readBytes(todayCard()), before);
}

}  // namespace

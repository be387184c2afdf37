// The bulletin record and when it shows; the birthday list and announcement.
#include <gtest/gtest.h>

#include "messages/birthdays.h"
#include "messages/bulletin.h"
#include "messages/message_text.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Date format code '1' writes dates month first, so 11 December 2026 reads "12-11-26".
const DateFormats kMonthFirst = DateFormats::forCode('1');
// The period checks below step forward from this posting time, 10:30:15 pm.
const DateTime kPosted = DateTime::make(Date{2026, 12, 11}, 22, 30, 15);

// The record is 286 bytes: 25 bytes of posted time text, a 32-bit period at offset 25, a 16-bit
// suspended flag at 29, and 255 bytes of text from 31. The text is coded with a shift that differs
// from the one messages use, and suspending sets only the flag, to -1.
TEST(Bulletin, TheRecordIsLaidOutByteForByte) {
    TempFolder t;
    ASSERT_EQ(postBulletin(t.folder(), "Party at 5", 24, false, kPosted, kMonthFirst), 0);
    const std::string bytes = test::readBytes(t.file("Bulletin.txt"));
    ASSERT_EQ(bytes.size(), 286u);
    EXPECT_EQ(bytes.substr(0, 25), padRight("12-11-26 10:30:15 pm", 25));
    EXPECT_EQ(getI32(bytes, 25), 24);
    EXPECT_EQ(getI16(bytes, 29), 0);
    EXPECT_EQ(bytes.substr(31), codeTextField("Party at 5", 255, kBulletinTextShift));
    EXPECT_NE(kBulletinTextShift, kMessageTextShift);

    ASSERT_EQ(suspendBulletin(t.folder(), kPosted.addSeconds(60), kMonthFirst), 0);
    const auto r = readBulletin(t.folder());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Suspended, -1);
    EXPECT_EQ(r->PeriodHours, 24);
    EXPECT_EQ(r->Text, "Party at 5");
    EXPECT_EQ(getI16(test::readBytes(t.file("Bulletin.txt")), 29), -1);
}

TEST(Bulletin, RefusesPeriodsTheEditorDoesNotOfferAndSuspendingNothing) {
    TempFolder t;
    // A 3-hour period is refused with EINVAL, and suspending with no bulletin file returns ENOENT.
    // Neither call creates the file.
    EXPECT_EQ(postBulletin(t.folder(), "x", 3, false, kPosted, kMonthFirst), EINVAL);
    EXPECT_EQ(suspendBulletin(t.folder(), kPosted, kMonthFirst), ENOENT);
    EXPECT_FALSE(fileExists(t.file("Bulletin.txt")));
}

TEST(Bulletin, ShowsForItsPeriodOnlyAndNeverWhenSuspended) {
    BulletinRecord r;
    r.Posted = "12-11-26 10:30:15 pm";
    r.Text = "Hello";
    // Each case sets a period, a suspended flag and minutes after posting. A period includes its
    // last minute, so 1 hour shows at 60 minutes but not at 61. The until-suspended period still
    // shows a year later, and -1 hides any bulletin at once.
    struct Case {
        int32_t hours;
        int16_t suspended;
        int minutesLater;
        bool active;
    };
    for (const Case& c : {Case{1, 0, 0, true}, Case{1, 0, 60, true}, Case{1, 0, 61, false},
                          Case{8, 0, 8 * 60, true}, Case{8, 0, 8 * 60 + 1, false}, Case{24, 0, 23 * 60, true},
                          Case{kBulletinUntilSuspended, 0, 60 * 24 * 365, true}, Case{24, -1, 0, false},
                          Case{kBulletinUntilSuspended, -1, 1, false}}) {
        r.PeriodHours = c.hours;
        r.Suspended = c.suspended;
        EXPECT_EQ(bulletinActive(r, kPosted.addSeconds(c.minutesLater * 60), kMonthFirst), c.active)
            << c.hours << " h, " << c.minutesLater << " min, suspended " << c.suspended;
    }
    // A posted time that cannot be parsed never shows.
    r.Posted = "garbled";
    r.PeriodHours = 24;
    r.Suspended = 0;
    EXPECT_FALSE(bulletinActive(r, kPosted, kMonthFirst));
}

// CheckBulletins returns the text plus " ........." while the bulletin is active and nullopt
// otherwise, and showing() follows the last result. A later post and a suspension are both picked
// up from the file.
TEST(Bulletin, TheClockCheckFollowsTheFileAndItsPeriod) {
    TempFolder t;
    BulletinWatch watch;
    EXPECT_EQ(watch.CheckBulletins(t.folder(), kPosted, kMonthFirst), std::nullopt);  // no file
    ASSERT_EQ(postBulletin(t.folder(), "Fire drill", 1, false, kPosted, kMonthFirst), 0);
    EXPECT_EQ(watch.CheckBulletins(t.folder(), kPosted.addSeconds(60), kMonthFirst), "Fire drill .........");
    EXPECT_TRUE(watch.showing());
    EXPECT_EQ(watch.CheckBulletins(t.folder(), kPosted.addSeconds(61 * 60), kMonthFirst), std::nullopt);
    EXPECT_FALSE(watch.showing());
    // A new bulletin is read again; a suspended one hides at once.
    ASSERT_EQ(postBulletin(t.folder(), "Lunch is served", 4, false, kPosted.addSeconds(7200), kMonthFirst), 0);
    EXPECT_EQ(watch.CheckBulletins(t.folder(), kPosted.addSeconds(7300), kMonthFirst), "Lunch is served .........");
    ASSERT_EQ(suspendBulletin(t.folder(), kPosted.addSeconds(7400), kMonthFirst), 0);
    EXPECT_EQ(watch.CheckBulletins(t.folder(), kPosted.addSeconds(7500), kMonthFirst), std::nullopt);
}

TEST(Bulletin, TheStripStartsAtTheRightEdgeAndWrapsWhenItHasGone) {
    BulletinScroll s;
    // The strip starts at the right edge, 1000, and each advance moves it 60 to the left.
    // Twenty-two more steps from 940 would reach -380, past the strip's far edge at -220, so x
    // must have wrapped back to within (-220, 1000].
    s.start(1000, 100);
    EXPECT_EQ(s.stripWidth, 220);
    EXPECT_EQ(s.x, 1000);
    EXPECT_EQ(s.advance(), 940);
    int x = 0;
    for (int i = 0; i < 22; ++i) x = s.advance();  // 940 - 22 * 60 = -380: gone past -220
    EXPECT_GT(x, -220);
    EXPECT_LE(x, 1000);
}

// ---- Birthdays ------------------------------------------------------------

class Birthdays : public ::testing::Test {
protected:
    // Indexed by slot number from 1, so entry 0 is never filled.
    std::array<EmployeeRecord, kEmployeeSlots + 1> slots;

    void born(int slot, const char* last, const char* first, int month, int day) {
        slots[static_cast<size_t>(slot)] = test::person(last, first, "1");
        // The birth date is packed as one number; June 10 gives 1000000 + 60000 + 1000 + 85 =
        // 1061085.
        slots[static_cast<size_t>(slot)].Birthdate = 1000000 + month * 10000 + day * 100 + 85;
    }
    std::vector<std::string> captions(const BirthdayList& l) {
        std::vector<std::string> out;
        for (const auto& e : l.entries) out.push_back(e.caption());
        return out;
    }
};

// Today is June 10. Never still lists birthdays up to 14 days ahead (Jun 24), but not 15 days
// ahead (Jun 25) or past ones (Jun 9), with no announcement and the icon hidden. The other choices
// narrow the list to 0, 2 and 5 days ahead and announce those names joined by "and"; Ned, with no
// birth date, is never listed.
TEST_F(Birthdays, TheListWindowFollowsTheChoice) {
    const Date today{2026, 6, 10};
    born(1, "Today", "Tia", 6, 10);
    born(2, "Two", "Ted", 6, 12);
    born(3, "Three", "Tom", 6, 13);
    born(4, "Five", "Fay", 6, 15);
    born(5, "Fourteen", "Flo", 6, 24);
    born(6, "Fifteen", "Fin", 6, 25);
    born(7, "Past", "Pat", 6, 9);
    slots[8] = test::person("None", "Ned", "1");  // no birth date (number 1)
    struct Case {
        BirthdayChoice choice;
        std::vector<std::string> listed;
        std::string announced;
    };
    const std::vector<Case> cases = {
        {BirthdayChoice::Never,
         {"Jun 10 - Tia Today", "Jun 12 - Ted Two", "Jun 13 - Tom Three", "Jun 15 - Fay Five", "Jun 24 - Flo Fourteen"},
         ""},
        {BirthdayChoice::OnBirthday, {"Jun 10 - Tia Today"}, "Happy Birthday to..  Tia Today (Jun 10)"},
        {BirthdayChoice::WithinTwoDays,
         {"Jun 10 - Tia Today", "Jun 12 - Ted Two"},
         "Happy Birthday to..  Tia Today (Jun 10) and Ted Two (Jun 12)"},
        {BirthdayChoice::WithinFiveDays,
         {"Jun 10 - Tia Today", "Jun 12 - Ted Two", "Jun 13 - Tom Three", "Jun 15 - Fay Five"},
         "Happy Birthday to..  Tia Today (Jun 10) and Ted Two (Jun 12) and Tom Three (Jun 13) and Fay Five (Jun 15)"},
    };
    for (const Case& c : cases) {
        const BirthdayList l = birthdayList(slots, today, c.choice);
        EXPECT_EQ(captions(l), c.listed) << static_cast<int>(c.choice);
        EXPECT_EQ(l.announcement, c.announced) << static_cast<int>(c.choice);
        EXPECT_EQ(l.iconVisible, c.choice != BirthdayChoice::Never);
    }
}

// Birthdays are placed in the current year only, so on 30 December 2 January counts as past rather
// than 3 days ahead.
TEST_F(Birthdays, ComparedWithinTheCurrentYearOnly) {
    born(1, "Smith", "Ann", 1, 2);
    born(2, "Jones", "Bob", 12, 31);
    const BirthdayList l = birthdayList(slots, Date{2026, 12, 30}, BirthdayChoice::WithinFiveDays);
    EXPECT_EQ(captions(l), std::vector<std::string>{"Dec 31 - Bob Jones"});
    EXPECT_EQ(l.entries[0].daysAhead, 1);
}

// Twenty people share today's birthday, and the list stops at 15.
TEST_F(Birthdays, AtMostFifteenAreListed) {
    for (int s = 1; s <= 20; ++s) born(s, "Same", "Day", 3, 1);
    EXPECT_EQ(birthdayList(slots, Date{2026, 3, 1}, BirthdayChoice::OnBirthday).entries.size(), 15u);
}

// ABD.TXT holds the choice as two bytes, low byte first, so WithinTwoDays is stored as 2. A
// missing file reads as Never, and 9, outside the choices, also reads as Never.
TEST(BirthdayChoiceFile, IsOneTwoByteNumberAndNeverWhenMissingOrOdd) {
    TempFolder t;
    EXPECT_EQ(readBirthdayChoice(t.folder()), BirthdayChoice::Never);
    ASSERT_EQ(writeBirthdayChoice(t.folder(), BirthdayChoice::WithinTwoDays), 0);
    EXPECT_EQ(test::readBytes(t.file("ABD.TXT")), std::string("\x02\x00", 2));
    EXPECT_EQ(readBirthdayChoice(t.folder()), BirthdayChoice::WithinTwoDays);
    test::writeBytes(t.file("ABD.TXT"), std::string("\x09\x00", 2));
    EXPECT_EQ(readBirthdayChoice(t.folder()), BirthdayChoice::Never);
}

}  // namespace

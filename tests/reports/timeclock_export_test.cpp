// The punches of cards as a timeclock file: the pairs the time computation
// counts, shifts carried across two cards, starts with no end, the date
// range, and names made fit for a ledger account.
#include <gtest/gtest.h>

#include "reports/timeclock_export.h"
#include "store/card.h"
#include "store/files.h"
#include "support/temp_folder.h"
#include "timecalc/card_builder.h"
#include "timecalc/totals.h"

namespace qvl::test {
namespace {

TEST(TimeclockAccountPart, KeepsTheAccountWhole) {
    const struct {
        const char* given;
        const char* want;
    } cases[] = {
        {"Adams , Ann Q ", "Adams, Ann Q"},          // the card's name, without its blank before ','
        {"General Purpose", "General Purpose"},
        {"  Night   Shift  ", "Night Shift"},        // two blanks would end the account
        {"Night\tShift", "Night Shift"},             // so would a tab
        {"Site:North", "Site North"},                // ':' would start a sub-account
        {"Sales; East", "Sales, East"},              // ';' starts a comment for hledger
        {"Repairs (North)", "Repairs North"},        // ending in ')' reads as a virtual account
        {"[Yard]", "Yard"},
        {"(Temp) Crew", "Temp Crew"},
        {"Smith (Jr) Bo", "Smith (Jr) Bo"},          // brackets inside a part do no harm
        {"Caf\xc3\xa9 #2 @ 5th", "Caf\xc3\xa9 #2 @ 5th"},
        {"line\r\nend", "line end"},
        {"", "No Project"},
        {"  ", "No Project"},
        {"()", "No Project"},
    };
    for (const auto& c : cases) EXPECT_EQ(timeclockAccountPart(c.given, kTimeclockNoProject), c.want) << c.given;
}

// Cards of a small folder, written as card creation writes them, and the
// listing FindCards would give for them.
class TimeclockExportTest : public ::testing::Test {
protected:
    TempFolder dir;
    Settings settings;

    std::string cardsRoot() const { return dir.file("QVLCards"); }

    ListedCard save(Card card, const std::string& folder = "AnnQAdams101", const std::string& name = "Adams , Ann Q",
                    const std::string& number = "101") {
        CardRecord& h = card.header();
        h.EmployeeName = name;
        h.EmployeeNumber = number;
        const Date first = *readCardDate(h.DayDates[1], cardDates());
        const Date last = *readCardDate(h.DayDates[static_cast<size_t>(card.dayCount())], cardDates());
        const std::string file = cardFileName(first, last, cardDates());
        createFolder(cardsRoot());
        createFolder(cardsRoot() + "/" + folder);
        EXPECT_EQ(writeCard(cardsRoot() + "/" + folder + "/" + file, card), 0);
        ListedCard l;
        l.displayName = name;
        l.relativePath = folder + "/" + file;
        l.fileName = file;
        l.first = first;
        l.last = last;
        return l;
    }

    TimeclockExport exportOf(const std::vector<ListedCard>& cards, std::optional<DateRange> range = std::nullopt) {
        return exportTimeclock(cardsRoot(), cards, range, settings);
    }
};

const Date kNextSunday = kSunday.addDays(7);

// Saturday 10 pm on the first card, out at 6 am on the next card's Sunday.
std::pair<Card, Card> nightShiftOverTwoCards() {
    Card a = blankCard();
    put(a.header(), 5, 0, "08:00 am", dayDate(a, 5));
    put(a.header(), 5, 1, "04:00 pm", dayDate(a, 5));
    put(a.header(), 6, 0, "10:00 pm", dayDate(a, 6));
    Card b = blankCard(7, 1, kNextSunday);
    put(b.header(), 0, 1, "c06:00 am", dayDate(b, 0));
    put(b.header(), 1, 0, "08:00 am", dayDate(b, 1));
    put(b.header(), 1, 1, "12:00 pm", dayDate(b, 1));
    return {a, b};
}

TEST_F(TimeclockExportTest, AShiftCarriedIntoTheNextCardIsOnePairOnTheDayItBegan) {
    const auto [a, b] = nightShiftOverTwoCards();
    const ListedCard first = save(a), second = save(b);

    const TimeclockExport both = exportOf({first, second});
    EXPECT_EQ(both.text,
              "i 2026/03/06 08:00:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/06 16:00:00\n"
              "i 2026/03/07 22:00:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/08 06:00:00\n"
              "i 2026/03/09 08:00:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/09 12:00:00\n");
    EXPECT_EQ(both.pairs, 3);
    EXPECT_EQ(both.minutes, (8 + 8 + 4) * 60);
    EXPECT_TRUE(both.notices.empty());
    EXPECT_TRUE(both.problems.empty());

    // The first card alone still finds the shift's end on the card after it.
    const TimeclockExport firstWeek = exportOf({first}, DateRange{kSunday, kSunday.addDays(6)});
    EXPECT_EQ(firstWeek.minutes, 16 * 60);
    EXPECT_NE(firstWeek.text.find("o 2026/03/08 06:00:00\n"), std::string::npos);
    // The second week does not count the shift that began the week before.
    const TimeclockExport secondWeek = exportOf({first, second}, DateRange{kNextSunday, kNextSunday.addDays(6)});
    EXPECT_EQ(secondWeek.text,
              "i 2026/03/09 08:00:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/09 12:00:00\n");
    EXPECT_TRUE(secondWeek.notices.empty());
}

TEST_F(TimeclockExportTest, AnInWithNoOutIsLeftOutAndTold) {
    Card card = blankCard();
    put(card.header(), 1, 0, "08:00 am", dayDate(card, 1));  // a forgotten clock-out on Monday
    put(card.header(), 2, 0, "08:00 am", dayDate(card, 2));
    put(card.header(), 2, 1, "12:00 pm", dayDate(card, 2));
    put(card.header(), 6, 0, "10:00 pm", dayDate(card, 6));  // still in at the card's end, no next card
    const TimeclockExport x = exportOf({save(card)});

    EXPECT_EQ(x.text,
              "i 2026/03/03 08:00:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/03 12:00:00\n");
    ASSERT_EQ(x.notices.size(), 2u);
    EXPECT_NE(x.notices[0].find("IN 2026/03/02 08:00:00 has no OUT"), std::string::npos) << x.notices[0];
    EXPECT_NE(x.notices[1].find("IN 2026/03/07 22:00:00 has no OUT"), std::string::npos) << x.notices[1];
    EXPECT_NE(x.notices[1].find("QVLCards/AnnQAdams101/"), std::string::npos) << x.notices[1];
    EXPECT_TRUE(x.problems.empty());
}

TEST_F(TimeclockExportTest, PairsAreTheWorkedMinutesBeforeBreaksAndAdjustment) {
    Card card = blankCard();
    CardRecord& h = card.header();
    h.PaidBreakMinutes = "3";      // 15 minutes of each break paid
    h.ShiftAdjustMinutes = 30;     // and half an hour added to each day worked
    h.ShiftAdjustAdd = 9;
    put(h, 1, 0, "08:00 am", dayDate(card, 1));
    put(h, 1, 1, "b12:00 pm", dayDate(card, 1));
    put(h, 1, 2, "b12:30 pm", dayDate(card, 1));
    put(h, 1, 3, "05:00 pm", dayDate(card, 1));
    put(h, 2, 0, "**09:00 am", dayDate(card, 2));
    put(h, 2, 1, "*01:15 pm", dayDate(card, 2));
    put(h, 3, 0, "05:00 pm", dayDate(card, 3));  // an OUT before its IN counts nothing
    put(h, 3, 1, "07:00 am", dayDate(card, 3));
    h.Entries[kFirstCompSlot + 8] = "PVT 08:00";  // leave on Thursday is no punch
    h.EntryDates[kFirstCompSlot + 8] = dayDate(card, 4);
    const TimeclockExport x = exportOf({save(card)});

    EXPECT_EQ(x.text,
              "i 2026/03/02 08:00:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/02 12:00:00\n"
              "i 2026/03/02 12:30:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/02 17:00:00\n"
              "i 2026/03/03 09:00:00 Adams, Ann Q:General Purpose\n"
              "o 2026/03/03 13:15:00\n");
    ASSERT_EQ(x.problems.size(), 1u);
    EXPECT_NE(x.problems[0].find("OUT 2026/03/04 07:00:00 lies before its IN 2026/03/04 17:00:00"),
              std::string::npos)
        << x.problems[0];

    const CardTotals t = ComputeCardTotals(card, 0, nullptr, settings);
    int64_t worked = 0;
    for (const DayTotals& d : t.days) worked += d.worked;
    EXPECT_EQ(x.minutes, worked);
    EXPECT_GT(t.regular + t.overtime, worked);  // the card pays more than was punched
}

TEST_F(TimeclockExportTest, EachEmployeeInTimeOrderOverProjectsAndNamesKeptApart) {
    Card ann = blankCard(7, 2);
    put(ann.records[1], 1, 0, "07:00 am", dayDate(ann, 1));  // Warehouse, before the office hours
    put(ann.records[1], 1, 1, "09:00 am", dayDate(ann, 1));
    put(ann.records[0], 1, 0, "09:00 am", dayDate(ann, 1));
    put(ann.records[0], 1, 1, "11:00 am", dayDate(ann, 1));
    put(ann.records[0], 0, 0, "10:00 am", dayDate(ann, 0));
    put(ann.records[0], 0, 1, "11:00 am", dayDate(ann, 0));
    ann.records[1].ProjectName = "Yard:East; (old)";
    Card twin = blankCard();
    put(twin.header(), 0, 0, "06:00 am", dayDate(twin, 0));
    put(twin.header(), 0, 1, "07:00 am", dayDate(twin, 0));
    twin.header().ProjectName = "   ";
    const ListedCard first = save(ann);
    const ListedCard second = save(twin, "AnnQAdams205", "Adams , Ann Q", "205");
    const TimeclockExport x = exportOf({first, second});

    EXPECT_EQ(x.text,
              "i 2026/03/01 10:00:00 Adams, Ann Q 101:General Purpose\n"
              "o 2026/03/01 11:00:00\n"
              "i 2026/03/02 07:00:00 Adams, Ann Q 101:Yard East, old\n"
              "o 2026/03/02 09:00:00\n"
              "i 2026/03/02 09:00:00 Adams, Ann Q 101:General Purpose\n"
              "o 2026/03/02 11:00:00\n"
              "i 2026/03/01 06:00:00 Adams, Ann Q 205:No Project\n"
              "o 2026/03/01 07:00:00\n");
}

TEST_F(TimeclockExportTest, ACardThatDoesNotReadIsAProblemAndTheRestIsWritten) {
    Card card = blankCard();
    put(card.header(), 0, 0, "10:00 am", dayDate(card, 0));
    put(card.header(), 0, 1, "11:00 am", dayDate(card, 0));
    const ListedCard good = save(card);
    ListedCard broken = good;
    broken.relativePath = "AnnQAdams101/Feb 22 2026 - Feb 28 2026.Crd";
    writeBytes(cardsRoot() + "/" + broken.relativePath, std::string(100, 'x'));
    const TimeclockExport x = exportOf({broken, good});
    EXPECT_EQ(x.pairs, 1);
    ASSERT_EQ(x.problems.size(), 1u);
    EXPECT_NE(x.problems[0].find("Feb 22 2026 - Feb 28 2026.Crd: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace qvl::test

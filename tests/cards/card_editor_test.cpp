// The card editor on a card buffer: the keypad's allowed keys on both
// clocks, time entries with their marks, compensation taken from and given
// back to the balance copy, undo, miles and tips.
#include <gtest/gtest.h>

#include "cards/card_editor.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"

namespace qvl::test {
namespace {

const DateFormats kF = DateFormats::forCode('1');

// Presses digits and letters: "0830p" = 0, 8, 3, 0, PM.
std::vector<KeyResult> type(TimeKeypad& k, const std::string& keys) {
    std::vector<KeyResult> out;
    for (char c : keys) {
        const KeypadKey key = c == 'a' ? KeypadKey::AM : c == 'p' ? KeypadKey::PM : c == 'e' ? KeypadKey::CE
                            : c == 'x' ? KeypadKey::AC : digitKey(c - '0');
        out.push_back(k.press(key));
    }
    return out;
}

TEST(TimeKeypad, AllowsOnlyKeysThatCanMakeARealTime) {
    struct Case {
        bool h24;
        const char* before;  // accepted keys typed first
        const char* refused;
        const char* allowed;
    } cases[] = {
        {false, "", "23456789", "01"},
        {false, "1", "3456789", "012"},
        {false, "0", "0", "123456789"},
        {false, "12", "6789", "012345"},
        {false, "123", "", "0123456789"},
        {true, "", "3456789", "012"},
        {true, "2", "56789", "01234"},
        {true, "1", "", "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h24 ? "24h " : "12h ") + c.before);
        for (char r : std::string(c.refused)) {
            TimeKeypad k(c.h24);
            type(k, c.before);
            EXPECT_EQ(k.press(digitKey(r - '0')), KeyResult::Refused) << r;
            EXPECT_EQ(k.emptyBoxes(), k.boxCount() - int(std::string(c.before).size()));  // nothing changed
        }
        for (char a : std::string(c.allowed)) {
            TimeKeypad k(c.h24);
            type(k, c.before);
            EXPECT_EQ(k.press(digitKey(a - '0')), KeyResult::Accepted) << a;
        }
    }
}

TEST(TimeKeypad, AmPmClearLastAndClearAll) {
    TimeKeypad k;
    EXPECT_EQ(k.press(KeypadKey::PM), KeyResult::Refused);  // not before the four digits
    type(k, "0830");
    EXPECT_EQ(k.nextBox(), 4);
    EXPECT_EQ(k.timeText(), "");
    EXPECT_EQ(k.press(digitKey(1)), KeyResult::Refused);  // the digits are full
    type(k, "p");
    EXPECT_EQ(k.timeText(), "08:30 pm");
    EXPECT_EQ(k.nextBox(), -1);
    type(k, "e");  // the AM/PM box first
    EXPECT_EQ(k.amPmText(), "__");
    type(k, "e");
    EXPECT_EQ(k.digitTexts(), (std::array<std::string, 4>{"0", "8", "3", "_"}));
    type(k, "ee");
    EXPECT_EQ(k.digitTexts(), (std::array<std::string, 4>{"0", "_", "_", "_"}));
    // Clearing the first digit starts over: only 0 and 1 again.
    type(k, "e");
    EXPECT_TRUE(k.allEmpty());
    EXPECT_EQ(k.press(digitKey(2)), KeyResult::Refused);
    type(k, "11x");
    EXPECT_TRUE(k.allEmpty());

    TimeKeypad h24(true);
    type(h24, "2359");
    EXPECT_TRUE(h24.complete());
    EXPECT_EQ(h24.timeText(), "23:59");
    EXPECT_EQ(h24.press(KeypadKey::AM), KeyResult::Refused);
}

class Editing : public ::testing::Test {
protected:
    Card card = sampleCard(2);
    EmployeeRecord ann = person("Smith", "Ann", "7");
    ScriptedPrompter prompter;

    Editing() {
        card.header().LastDayIndex = 4;  // a five-day card
        ann.SickBalance = 600;
        ann.SickUsed = 120;
        ann.VacationBalance = 300;
        ann.CompBalance = 60;
        ann.Birthdate = 1031585;
    }

    CardEditor editor(Editor who = Editor::Management, int hrFormat = 0, bool h24 = false, int record = 0) {
        return CardEditor(card, record, who, ann, hrFormat, h24, kF, prompter);
    }
    void typeTime(CardEditor& e, const std::string& keys) {
        for (KeyResult r : type(e.keypad(), keys)) ASSERT_EQ(r, KeyResult::Accepted);
    }
    CardRecord& h() { return card.header(); }
};

TEST_F(Editing, OnlyTheCardsDaysAreEditableAndTheArrowsWalkThem) {
    CardEditor e = editor();
    EXPECT_EQ(e.selectedCell(), 0);  // the first cell of line 0 on opening
    EXPECT_TRUE(e.editable(timeSlot(2, 4, 3)));
    EXPECT_FALSE(e.editable(timeSlot(0, 5, 0)));  // past the card's last day
    EXPECT_FALSE(e.selectCell(timeSlot(1, 6, 0)));
    EXPECT_FALSE(e.editable(84));

    ASSERT_TRUE(e.selectCell(timeSlot(0, 4, 3)));  // the last cell of line 0's days
    ASSERT_TRUE(e.selectNext());
    EXPECT_EQ(e.selectedCell(), timeSlot(1, 0, 0));  // skips days 5 and 6
    ASSERT_TRUE(e.selectPrevious());
    EXPECT_EQ(e.selectedCell(), timeSlot(0, 4, 3));
    ASSERT_TRUE(e.selectLineBelow());
    EXPECT_EQ(e.selectedCell(), timeSlot(1, 4, 3));
    ASSERT_TRUE(e.selectLineBelow());
    EXPECT_FALSE(e.selectLineBelow());  // no fourth line
    EXPECT_EQ(e.selectedCell(), timeSlot(2, 4, 3));
    ASSERT_TRUE(e.selectCell(0));
    EXPECT_FALSE(e.selectPrevious());

    // Colours: the selected IN green, an OUT red, white text; others as the card.
    EXPECT_EQ(e.cellColours(0).paper, kSelectedInPaper);
    EXPECT_EQ(e.cellColours(0).ink, kSelectedInk);
    EXPECT_EQ(e.cellColours(1).ink, kOutCellInk);
    EXPECT_EQ(e.cellColours(2).paper, kCellPaperColour);
    ASSERT_TRUE(e.selectCell(1));
    EXPECT_EQ(e.cellColours(1).paper, kSelectedOutPaper);
}

TEST_F(Editing, InsertWritesMarkedTimesErasesWhenEmptyAndBeepsWhenHalfFilled) {
    struct Case {
        Editor who;
        bool h24, carry, brk;
        const char* keys;
        const char* entry;
    } cases[] = {
        {Editor::Management, false, true, true, "0830p", "*cb08:30 pm "},
        {Editor::Management, false, false, false, "1115a", "*11:15 am "},
        {Editor::Employee, false, false, true, "0700a", "**b07:00 am "},
        {Editor::Employee, false, true, true, "0830p", "**cb08:30 pm"},  // the blank falls outside the slot
        {Editor::Management, true, false, false, "2030", "*20:30 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        card = sampleCard(2);
        CardEditor e = editor(c.who, 0, c.h24);
        ASSERT_TRUE(e.selectCell(timeSlot(1, 2, 1)));
        e.setCarryOver(c.carry);
        e.setBreakTime(c.brk);
        typeTime(e, c.keys);
        ASSERT_EQ(e.insert(), EditResult::Done);
        EXPECT_EQ(h().Entries[size_t(timeSlot(1, 2, 1))], c.entry);
        EXPECT_EQ(h().EntryDates[size_t(timeSlot(1, 2, 1))], "Mar 06 2026");  // the cell's day
        EXPECT_TRUE(e.undoEnabled());
    }

    card = sampleCard(2);
    CardEditor e = editor();
    ASSERT_EQ(e.selectedCell(), 0);
    typeTime(e, "083");
    const Card before = card;
    EXPECT_EQ(e.insert(), EditResult::Beep);
    typeTime(e, "0");  // four digits, no AM/PM: still half filled
    EXPECT_EQ(e.insert(), EditResult::Beep);
    EXPECT_EQ(card.header().toBytes(), before.header().toBytes());
    EXPECT_FALSE(e.changed());

    typeTime(e, "x");
    ASSERT_EQ(e.insert(), EditResult::Done);  // all boxes empty: the cell is erased
    EXPECT_EQ(h().Entries[0], "");
    EXPECT_EQ(h().EntryDates[0], "");
    ASSERT_EQ(e.undo(), EditResult::Done);  // entry and date come back
    EXPECT_EQ(h().Entries[0], "08:00 am");
    EXPECT_EQ(h().EntryDates[0], "Mar 04 2026");
    EXPECT_EQ(e.undo(), EditResult::Beep);  // once only
}

TEST_F(Editing, TheKeypadWorksOnlyOnASelectedTimeCell) {
    CardEditor e = editor();
    e.setMode(EditMode::OtherCompensation);
    EXPECT_EQ(e.press(digitKey(0)), KeyResult::Refused);
    e.setMode(EditMode::TimeEntries);
    EXPECT_EQ(e.press(digitKey(0)), KeyResult::Accepted);
    EXPECT_EQ(e.press(digitKey(0)), KeyResult::Refused);  // 0 then 0 on a 12-hour clock
}

TEST_F(Editing, CompensationTakesFromTheBalanceCopyAndGivesBack) {
    CardEditor e = editor();
    e.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(e.selectCompCell(3));  // day 1, second cell
    ASSERT_TRUE(e.setCompType(0));    // paid sick
    e.setCompAmount(8, 0);
    prompter.answers = {true};  // 8 hours over a 10-hour balance: no question
    ASSERT_EQ(e.insert(), EditResult::Done);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(h().Entries[99], "PSL 08:00 ");
    EXPECT_EQ(h().EntryDates[99], "Mar 05 2026");
    EXPECT_EQ(e.balances().balance[0], 600 - 480);
    EXPECT_EQ(e.balances().used[0], 120 + 480);
    EXPECT_EQ(e.availableText(0), "2:00");

    // Undo of the insert gives the minutes back and empties the cell.
    ASSERT_EQ(e.undo(), EditResult::Done);
    EXPECT_EQ(e.balances().balance[0], 600);
    EXPECT_EQ(e.balances().used[0], 120);
    EXPECT_EQ(h().Entries[99], "");

    // Insert again, then Erase: back where it started.
    ASSERT_EQ(e.insert(), EditResult::Done);
    ASSERT_EQ(e.erase(), EditResult::Done);
    EXPECT_EQ(e.balances().balance[0], 600);
    EXPECT_EQ(e.balances().used[0], 120);
    EXPECT_EQ(h().Entries[99], "");
    // Undo of the erase takes them again.
    ASSERT_EQ(e.undo(), EditResult::Done);
    EXPECT_EQ(h().Entries[99], "PSL 08:00 ");
    EXPECT_EQ(e.balances().balance[0], 600 - 480);

    // An existing entry in hundredths is read back in minutes when erased.
    h().Entries[100] = "PVT 04.50";
    ASSERT_TRUE(e.selectCompCell(4));
    ASSERT_EQ(e.erase(), EditResult::Done);
    EXPECT_EQ(e.balances().balance[2], 300 + 270);
    EXPECT_EQ(e.balances().used[2], -270);

    // Codes without a balance change none.
    ASSERT_TRUE(e.setCompType(kCompTypeHoliday));
    ASSERT_EQ(e.insert(), EditResult::Done);
    EXPECT_EQ(h().Entries[100], "PHT 08:00 ");
    EXPECT_EQ(e.balances().balance[2], 300 + 270);
    // Writing over an entry gives the old one back first.
    ASSERT_TRUE(e.selectCompCell(3));
    ASSERT_TRUE(e.setCompType(kCompTypeHoliday));
    ASSERT_EQ(e.insert(), EditResult::Done);
    EXPECT_EQ(e.balances().balance[0], 600);
    ASSERT_EQ(e.undo(), EditResult::Done);
    EXPECT_EQ(h().Entries[99], "PSL 08:00 ");
    EXPECT_EQ(e.balances().balance[0], 600 - 480);
}

TEST_F(Editing, CompensationTextsInBothHourFormats) {
    EXPECT_EQ(compEntryText("PSL", 510, 0), "PSL 08:30 ");
    EXPECT_EQ(compEntryText("PSL", 510, 1), "PSL 08.50 ");
    EXPECT_EQ(compEntryText("PCT", 20, 1), "PCT 00.33 ");  // hundredths rounded down
    EXPECT_EQ(availableText(510, 0), "8:30");
    EXPECT_EQ(availableText(-90, 0), "- 1:30");
    EXPECT_EQ(availableText(-90, 1), "- 1.50");
    EXPECT_EQ(birthdayText(1031585), "Mar 15");
    EXPECT_EQ(birthdayText(1), "N/A");
    EXPECT_EQ(birthdayText(0), "N/A");

    CardEditor e = editor(Editor::Management, 1);
    e.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(e.selectCompCell(0));
    ASSERT_TRUE(e.setCompType(2));
    e.setCompAmount(4, 30);
    ASSERT_EQ(e.insert(), EditResult::Done);
    EXPECT_EQ(h().Entries[96], "PVT 04.50 ");
    EXPECT_EQ(e.balances().balance[2], 300 - 270);
    ASSERT_EQ(e.erase(), EditResult::Done);  // read back as 270 minutes
    EXPECT_EQ(e.balances().balance[2], 300);
    EXPECT_EQ(e.birthdayText(), "Mar 15");
    EXPECT_FALSE(e.compCellEditable(10));  // day 5 is not on the card
}

TEST_F(Editing, PaidLeaveBeyondTheBalanceAsksManagementAndRefusesTheEmployee) {
    CardEditor m = editor();
    m.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(m.selectCompCell(0));
    ASSERT_TRUE(m.setCompType(6));  // paid comp, 60 minutes available
    m.setCompAmount(2, 0);
    prompter.answers = {false, true};
    EXPECT_EQ(m.insert(), EditResult::Refused);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Balance Exceeded");
    EXPECT_NE(prompter.shown[0].text.find("(1:00)"), std::string::npos);
    EXPECT_NE(prompter.shown[0].text.find("- 1:00"), std::string::npos);
    EXPECT_EQ(h().Entries[96], "PHT 08:00");  // unchanged
    ASSERT_EQ(m.insert(), EditResult::Done);
    EXPECT_EQ(m.balances().balance[6], -60);
    EXPECT_EQ(m.availableText(6), "- 1:00");

    // Unpaid leave may go below zero without a word.
    ASSERT_TRUE(m.setCompType(1));
    ASSERT_EQ(m.insert(), EditResult::Done);
    EXPECT_EQ(prompter.shown.size(), 2u);

    card = sampleCard(2);
    CardEditor emp = editor(Editor::Employee);
    emp.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(emp.selectCompCell(1));
    ASSERT_TRUE(emp.setCompType(0));
    emp.setCompAmount(10, 1);
    EXPECT_EQ(emp.insert(), EditResult::Refused);
    EXPECT_EQ(prompter.shown.back().title, "Balance Exceeded");
    EXPECT_EQ(h().Entries[97], "");
    emp.setCompAmount(10, 0);  // exactly the balance
    EXPECT_EQ(emp.insert(), EditResult::Done);
    EXPECT_EQ(emp.balances().balance[0], 0);
}

TEST_F(Editing, MilesAndTips) {
    CardEditor e = editor(Editor::Management, 0, false, 1);
    EXPECT_FALSE(e.setMiles(0, 5));  // only while "Mileage" is chosen
    e.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(e.setCompType(kCompTypeMileage));
    EXPECT_EQ(e.insert(), EditResult::Beep);
    ASSERT_TRUE(e.setMiles(2, 42));
    EXPECT_EQ(card.records[1].DayMiles[2], "042");
    EXPECT_EQ(card.records[1].DayMilesNote[2], "03/06/2026");
    EXPECT_EQ(h().DayMiles[2], "");  // the shown record only
    EXPECT_FALSE(e.setMiles(5, 1));
    EXPECT_FALSE(e.setMiles(1, 1000));
    ASSERT_EQ(e.undo(), EditResult::Done);
    EXPECT_EQ(card.records[1].DayMiles[2], "");
    EXPECT_EQ(card.records[1].DayMilesNote[2], "");

    ASSERT_TRUE(e.setTip(0, "12.00*"));
    ASSERT_TRUE(e.setTip(3, "3.50"));
    EXPECT_EQ(h().DayTips[1], "12.00*");
    EXPECT_EQ(e.tipsTotal(), "15.50");
    EXPECT_FALSE(e.setTip(6, "1.00"));
}

TEST_F(Editing, CompensationOnlyKeepsTheEditorOffTheTimes) {
    CardEditor e = editor(Editor::Employee);
    e.setCompensationOnly(true);
    EXPECT_EQ(e.mode(), EditMode::OtherCompensation);
    e.setMode(EditMode::TimeEntries);
    EXPECT_EQ(e.mode(), EditMode::OtherCompensation);
    EXPECT_FALSE(e.selectCell(0));
    EXPECT_EQ(e.press(digitKey(0)), KeyResult::Refused);
}

}  // namespace
}  // namespace qvl::test

// A changed name or number on real cards: the card folder moves, every
// card's header follows (the entries keep their bytes), the automatic
// clock-out stamp follows the card, and a card open at another station
// refuses the change.
#include <gtest/gtest.h>

#include "admin/employee_editor.h"
#include "cards/card_creation.h"
#include "clock/auto_out.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/lock_mode.h"
#include "store/text.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

const DateFormats kF = DateFormats::forCode('1');
const CardRange kWeek1{Date{2026, 3, 4}, Date{2026, 3, 10}};
const CardRange kWeek2{Date{2026, 3, 11}, Date{2026, 3, 17}};

class EmployeeRename : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("HOST");
    ScriptedPrompter prompter;
    EmployeeStore store{folder, prompter};
    Settings settings;
    std::string oldDir;
    std::vector<std::string> cards;

    void SetUp() override {
        store.slots[1] = person("Smith", "Ann", "7");
        store.slots[2] = person("Jones", "Bob", "8");
        ASSERT_EQ(store.SaveEmployeeFile(), 0);
        oldDir = folder.path(cardFolderName(store.slots[1]));
        createFolder(folder.path("QVLCards"));
        createFolder(oldDir);
        for (const CardRange& week : {kWeek1, kWeek2}) {
            Card c = newCard(store.slots[1], week, {kGeneralPurpose, "Dock"}, CardCreationSettings{}, kF);
            c.header().Entries[0] = "08:00 am";
            c.header().EntryDates[0] = c.header().DayDates[1];
            c.records[1].Entries[5] = "01:15 pm";
            const std::string name = cardFileName(week.first, week.last, kF);
            ASSERT_EQ(writeCard(oldDir + "/" + name, c), 0);
            cards.push_back(name);
        }
        AutoClockRecord stamp;
        stamp.InStamp = 908000304;
        stamp.CardPath = oldDir + "/" + cards[0];
        ASSERT_EQ(writeAutoClockRecord(folder, 1, stamp), 0);
    }

    std::unique_ptr<EmployeeEditor> editSmith() {
        auto e = std::make_unique<EmployeeEditor>(folder, store, settings, prompter);
        e->open();
        EXPECT_TRUE(e->select(0));
        EXPECT_TRUE(e->startEdit());
        return e;
    }
    EmployeeRecord onDisk(int slot) const {
        SilentPrompter p;
        EmployeeStore s(folder, p);
        s.LoadEmployeeList(LoadMode::Full);
        return s.slots[size_t(slot)];
    }
};

TEST_F(EmployeeRename, ANewNameMovesTheFolderAndRewritesEveryCardHeader) {
    std::vector<std::string> before;
    for (const std::string& c : cards) before.push_back(readBytes(oldDir + "/" + c));

    auto e = editSmith();
    e->panel().text(field::LastName) = "Brown";
    e->panel().text(field::Number) = "77";
    ASSERT_TRUE(e->save(""));

    const std::string newDir = t.file("QVLCards/AnnQBrown77");
    EXPECT_FALSE(folderExists(oldDir));
    ASSERT_TRUE(folderExists(newDir));
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string path = newDir + "/" + cards[i];
        const CardReadResult now = readCard(path);
        ASSERT_TRUE(now.card);
        EXPECT_EQ(now.card->header().EmployeeName, "Brown , Ann Q");
        EXPECT_EQ(now.card->header().EmployeeNumber, "77");
        const CardReadResult was = cardFromBytes(before[i]);
        EXPECT_EQ(now.card->header().Entries, was.card->header().Entries);
        EXPECT_EQ(now.card->header().EntryDates, was.card->header().EntryDates);
        // The project record has no header: its bytes are the same.
        const std::string bytes = readBytes(path);
        EXPECT_EQ(bytes.substr(kCardRecordLength), before[i].substr(kCardRecordLength));
        EXPECT_FALSE(fileExists(cardLockPath(path)));  // no lock files left behind
    }
    // The stamp's older absolute path now names the moved card, relative to the folder.
    EXPECT_EQ(readAutoClockTable(folder)[1].CardPath, "QVLCards/AnnQBrown77/" + cards[0]);
    EXPECT_EQ(stampedCard(folder, readAutoClockTable(folder)[1]), newDir + "/" + cards[0]);
    EXPECT_EQ(onDisk(1).LastName, "Brown");
}

TEST_F(EmployeeRename, ACardOpenAtAStationRefusesTheChangeAndNothingMoves) {
    auto e = editSmith();
    e->panel().text(field::LastName) = "Brown";
    {
        Station other("FRONTDESK", "hold-lock|" + oldDir + "/" + cards[1]);
        ASSERT_EQ(other.readLine(), "LOCKED");
        EXPECT_FALSE(e->save(""));
        EXPECT_EQ(prompter.shown.back().title, "Time Card In Use");
        EXPECT_NE(prompter.shown.back().text.find(cards[1]), std::string::npos);
        EXPECT_EQ(e->mode(), EditorMode::Editing);
        other.kill();
    }
    EXPECT_TRUE(folderExists(oldDir));
    EXPECT_EQ(onDisk(1).LastName, "Smith");
    EXPECT_EQ(readCard(oldDir + "/" + cards[0]).card->header().EmployeeName, "Smith , Ann Q");
    EXPECT_EQ(trimRight(readAutoClockTable(folder)[1].CardPath), oldDir + "/" + cards[0]);

    // Once the card is closed there, the same Save goes through.
    ASSERT_TRUE(e->save(""));
    EXPECT_TRUE(folderExists(t.file("QVLCards/AnnQBrown7")));
}

// Where no lock works, the folder cannot be moved safely: the editor says
// the cards cannot be locked (not that a station has one open) and keeps
// everything as it was.
TEST_F(EmployeeRename, WithoutLocksTheChangeIsRefusedWithTheLockNotice) {
    LockModeReset reset;
    auto e = editSmith();
    e->panel().text(field::LastName) = "Brown";
    useLockMethod(LockMethod::None);
    EXPECT_FALSE(e->save(""));
    EXPECT_EQ(prompter.shown.back().title, lock_text::NoLocksTitle);
    EXPECT_TRUE(folderExists(oldDir));
    EXPECT_EQ(onDisk(1).LastName, "Smith");
}

TEST_F(EmployeeRename, OtherChangesAndEmployeesWithoutCardsTouchNoFolder) {
    auto e = editSmith();
    e->panel().text(field::HourlyRate) = "15.00";
    ASSERT_TRUE(e->save(""));
    EXPECT_TRUE(folderExists(oldDir));

    ASSERT_TRUE(e->select(1));  // Jones has no card folder
    ASSERT_TRUE(e->startEdit());
    e->panel().text(field::LastName) = "James";
    ASSERT_TRUE(e->save(""));
    EXPECT_EQ(onDisk(2).LastName, "James");
    EXPECT_EQ(listMatching(t.file("QVLCards") + "/", "*", true), std::vector<std::string>{"AnnQSmith7"});
}

}  // namespace
}  // namespace qvl::test

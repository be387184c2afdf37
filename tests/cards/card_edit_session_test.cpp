// Management's card editing on real files: the card's lock against a
// second station, Save (card, totals, the employee's slot), Cancel leaving
// the file's bytes alone, Update Info under the lock; and an employee's
// self-edit of the card open at the clock.
#include <gtest/gtest.h>

#include "cards/card_creation.h"
#include "cards/card_edit_session.h"
#include "cards/punch_doubts.h"
#include "clock/self_edit.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/lock_mode.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"
#include "timecalc/totals.h"

namespace qvl::test {
namespace {

// Date format code '1' is used throughout. The week's file name built with it is what both
// fixtures write to.
const DateFormats kF = DateFormats::forCode('1');
const CardRange kWeek{Date{2026, 3, 4}, Date{2026, 3, 10}};
// Saves happen after the card's week unless a test says otherwise.
const DateTime kLater = DateTime::make(Date{2026, 3, 20}, 9, 0);

// Sets up a back-office folder whose employee file holds Ann in slot 1 (sick balance 960) and Bob
// in slot 2. Ann has one card for kWeek with two projects and an 08:00 am IN on the week's first
// day.
class ManagerEdit : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("BACKOFFICE");
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    Settings settings;
    std::string path;

    void SetUp() override {
        employees.slots[1] = person("Smith", "Ann", "7");
        employees.slots[1].SickBalance = 960;
        employees.slots[2] = person("Jones", "Bob", "8");
        // The employee file is saved before the card is written, because the edit session and
        // onDisk read balances from the file and not from this in-memory store.
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);
        const std::string dir = folder.path(cardFolderName(employees.slots[1]));
        createFolder(dir);
        Card c = newCard(employees.slots[1], kWeek, {kGeneralPurpose, "Dock"}, CardCreationSettings{}, kF);
        c.header().Entries[0] = "08:00 am";
        c.header().EntryDates[0] = c.header().DayDates[1];
        path = dir + "/" + cardFileName(kWeek.first, kWeek.last, kF);
        ASSERT_EQ(writeCard(path, c), 0);
    }

    std::unique_ptr<ManagerCardEdit> open(int project = 0) {
        // Every managed edit opens Ann's card (slot 1). project 0 is the default, and a test
        // passes another index or kAllProjects to test refusals.
        return ManagerCardEdit::open(folder, employees, settings, prompter, path, 1, project);
    }
    // Reads the slot through a fresh store, so the check sees what was saved to disk and not this
    // fixture's in-memory copy.
    EmployeeRecord onDisk(int slot) const {
        ScriptedPrompter p;
        EmployeeStore s(folder, p);
        s.LoadEmployeeList(LoadMode::Full);
        return s.slots[size_t(slot)];
    }
    // Asserts each key was accepted, so a rejected key stops the test at that key.
    static void typeTime(CardEditor& e, std::initializer_list<KeypadKey> keys) {
        for (KeypadKey k : keys) ASSERT_EQ(e.press(k), KeyResult::Accepted);
    }
};

TEST_F(ManagerEdit, OpeningNeedsAProjectAndTheCardsLock) {
    // With all projects chosen, the editor refuses to open before taking the lock, so the card is
    // left unlocked.
    EXPECT_EQ(open(kAllProjects), nullptr);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Function Not Available");
    EXPECT_EQ(prompter.shown[0].text, "Please select the PROJECT you want to edit.");
    EXPECT_FALSE(cardInUse(path));

    {
        // The other station holds the lock for this scope; "LOCKED" confirms it has the lock
        // before this station tries to open the card.
        Station other("FRONTDESK", "hold-lock|" + path);
        ASSERT_EQ(other.readLine(), "LOCKED");
        EXPECT_EQ(open(), nullptr);
        EXPECT_EQ(prompter.shown.back().title, "Time Card Not Available");
        EXPECT_EQ(prompter.shown.back().text,
                  "This employee's time card is currently being accessed.\n\nPlease try again or contact the employee.");
    }

    // Once the other station has released the lock, the session opens on project 1.
    auto s = open(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->project(), 1);
    {
        // Now this station holds it: a second station cannot take it.
        Station other("FRONTDESK", "try-lock|" + path);
        EXPECT_EQ(other.readLine(), "BUSY");
    }
    // Another project while editing: save or cancel first.
    EXPECT_FALSE(s->chooseProject(0));
    EXPECT_EQ(prompter.shown.back().title, "Save / Cancel Changes");
    s->cancel();
    EXPECT_FALSE(cardInUse(path));
}

TEST_F(ManagerEdit, WithoutLocksTheEditorAndUpdateInfoShowTheLocksNotice) {
    // LockModeReset sets the global lock method back when the test ends, so LockMethod::None does
    // not leak into later tests.
    LockModeReset reset;
    useLockMethod(LockMethod::None);
    const std::string before = readBytes(path);
    EXPECT_EQ(open(1), nullptr);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, lock_text::NoLocksTitle);
    EXPECT_EQ(prompter.shown[0].text, lock_text::NoLocks);
    prompter.answers = {true};
    // Even with a Yes scripted, Update Info refuses when locks are off, and the file's bytes stay
    // as they were.
    EXPECT_FALSE(UpdateCardInfo(path, &employees.slots[1], prompter));
    EXPECT_EQ(prompter.shown.back().title, lock_text::NoLocksTitle);
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(ManagerEdit, AClosedCardOpensForManagement) {
    Card c = *readCard(path).card;
    // A CardClosed of -1 marks the card closed, yet a manager may still open it.
    c.header().CardClosed = -1;
    ASSERT_EQ(writeCard(path, c), 0);
    auto s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->card().closed());
    s->cancel();
}

TEST_F(ManagerEdit, SaveWritesTheCardThenReleasesAndSavesTheBalancesBySlot) {
    auto s = open();
    ASSERT_NE(s, nullptr);
    CardEditor& e = s->editor();
    ASSERT_TRUE(e.selectCell(timeSlot(0, 0, 1)));  // the OUT after the 08:00 am IN
    // Typing 0,4,3,0 then PM enters 04:30 pm in the OUT slot: with the 08:00 am IN, that is 8 h 30
    // min, which the totals check below expects as 8*60+30.
    typeTime(e, {digitKey(0), digitKey(4), digitKey(3), digitKey(0), KeypadKey::PM});
    ASSERT_EQ(e.insert(), EditResult::Done);
    e.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(e.selectCompCell(2));
    ASSERT_TRUE(e.setCompType(0));
    // Comp cell 2, type 0, set to 8 h 0 min, is saved as "PSL 08:00" in Entries[98] and counts 480
    // minutes against Ann's sick balance.
    e.setCompAmount(8, 0);
    ASSERT_EQ(e.insert(), EditResult::Done);
    // Tip index 1 shows up in DayTips[2] on the saved card.
    ASSERT_TRUE(e.setTip(1, "4.25"));

    // Meanwhile another station changes Bob's slot and Ann's PIN.
    {
        ScriptedPrompter p;
        EmployeeStore other(folder, p);
        other.LoadEmployeeList(LoadMode::Full);
        other.slots[2].SickBalance = 77;
        other.slots[1].PIN = "9999";
        ASSERT_EQ(other.SaveEmployeeRecord(2), 0);
        ASSERT_EQ(other.SaveEmployeeRecord(1), 0);
    }
    // A stale lock file of another card in the folder goes with the save.
    const std::string stale = cardLockPath(path.substr(0, path.size() - 29) + "Mar 11 2026 - Mar 17 2026.Crd");
    writeBytes(stale, "");

    // kLater is after the card's week, so no time is "later than now" and the save asks nothing.
    ASSERT_TRUE(s->save(kLater));
    EXPECT_FALSE(s->open());
    EXPECT_FALSE(cardInUse(path));
    EXPECT_FALSE(fileExists(stale));

    const Card saved = *readCard(path).card;
    // The saved time carries a leading star for a manager's edit; the self-edit test below expects
    // two.
    EXPECT_EQ(saved.header().Entries[1], "*04:30 pm");  // read back without its padding
    EXPECT_EQ(saved.header().EntryDates[1], "Mar 04 2026");
    EXPECT_EQ(saved.header().Entries[98], "PSL 08:00");
    EXPECT_EQ(saved.header().DayTips[2], "4.25");
    const CardTotals totals = ComputeCardTotals(saved, 0, nullptr, settings);
    EXPECT_EQ(totals.regular + totals.overtime, 8 * 60 + 30);
    EXPECT_EQ(totals.comp[CompCode::PSL], 480);

    const EmployeeRecord ann = onDisk(1);
    // 960 minus the 480 minutes of paid sick leave; SickUsed rises by the same 480.
    EXPECT_EQ(ann.SickBalance, 960 - 480);
    EXPECT_EQ(ann.SickUsed, 480);
    // Ann's PIN and Bob's balance keep the other station's values, which shows that the save
    // merged into freshly read records by slot.
    EXPECT_EQ(ann.PIN, "9999");  // the other station's change stays
    EXPECT_EQ(onDisk(2).SickBalance, 77);
    // The session also updates the caller's in-memory store.
    EXPECT_EQ(employees.slots[1].SickBalance, 960 - 480);
}

TEST_F(ManagerEdit, ASaveThatCannotWriteKeepsTheEditorAndTheLock) {
    auto s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->editor().setTip(0, "1.00"));
    // The card's folder is out of the way (a file in its place), so the
    // card cannot be written, even by root.
    const std::string dir = path.substr(0, path.rfind('/'));
    // The folder is renamed away and a plain file takes its name, so writing fails whatever the
    // user's permissions are.
    ASSERT_EQ(renameFile(dir, dir + ".away"), 0);
    writeBytes(dir, "not a folder");
    const bool saved = s->save(kLater);
    // The folder is restored before the expectations, so a failing check cannot leave it missing,
    // and the last save can succeed.
    ASSERT_EQ(removeFile(dir), 0);
    ASSERT_EQ(renameFile(dir + ".away", dir), 0);
    EXPECT_FALSE(saved);
    EXPECT_EQ(prompter.shown.back().title, "Time Card Not Saved");
    EXPECT_TRUE(s->open());
    EXPECT_TRUE(cardInUse(path));
    // A failed save leaves the employee file alone: the balance is still the 960 from SetUp.
    EXPECT_EQ(onDisk(1).SickBalance, 960);
    ASSERT_TRUE(s->save(kLater));
}

// Pairs that overlap and times later than now are named before Save; No
// keeps the editor, the lock and the file as they were.
TEST_F(ManagerEdit, ASaveAsksAboutOverlappingPairsAndTimesLaterThanNow) {
    auto s = open();
    ASSERT_NE(s, nullptr);
    CardRecord& h = s->card().header();
    // Two pairs on one day: 12:19 pm to 5:30 pm contains 2:30 pm to 2:33 pm. At threePm, 5:30 pm
    // is later than now, but 2:33 pm is not.
    const char* times[] = {"12:19 pm", "05:30 pm", "02:30 pm", "02:33 pm"};
    for (size_t k = 0; k < 4; ++k) {
        h.Entries[k] = times[k];
        h.EntryDates[k] = "Mar 04 2026";
    }
    const std::string before = readBytes(path);
    const DateTime threePm = DateTime::make(Date{2026, 3, 4}, 15, 0);
    // No answers are scripted, so the question is declined and the save stops without writing.
    EXPECT_FALSE(s->save(threePm));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, " Check the Times");
    EXPECT_EQ(prompter.shown[0].text,
              "Some times on this card cannot all be right:\n\n"
              "Wed Mar 04: 12:19 pm - 5:30 pm overlaps 2:30 pm - 2:33 pm\n"
              "Wed Mar 04: 5:30 pm is later than now\n\n"
              "Save anyway?");
    EXPECT_TRUE(s->open());
    EXPECT_EQ(readBytes(path), before);

    // With Yes, the same save goes through and writes the times as they are.
    prompter.answers = {true};
    ASSERT_TRUE(s->save(threePm));
    EXPECT_EQ(readCard(path).card->header().Entries[3], "02:33 pm");
}

// Pairs that only touch, one after the other, are not doubted.
TEST(PunchDoubts, TouchingPairsAndPastTimesAreFine) {
    Card c = newCard(person("Smith", "Ann", "7"), kWeek, {kGeneralPurpose}, CardCreationSettings{}, kF);
    const char* times[] = {"08:00 am", "12:00 pm", "12:00 pm", "04:00 pm"};
    for (size_t k = 0; k < 4; ++k) {
        c.header().Entries[k] = times[k];
        c.header().EntryDates[k] = "Mar 04 2026";
    }
    // One pair ends at 12:00 pm and the next starts at 12:00 pm, and all times are before kLater,
    // so punchDoubts reports nothing.
    EXPECT_TRUE(punchDoubts(c, Settings{}, kLater).empty());
}

TEST_F(ManagerEdit, CancelLeavesTheFileAsItWas) {
    const std::string before = readBytes(path);
    auto s = open();
    ASSERT_NE(s, nullptr);
    CardEditor& e = s->editor();
    // Erasing the IN and inserting a comp entry give Cancel changes to throw away; the byte
    // compare proves none reached the file, and the balance stays 960.
    ASSERT_EQ(e.erase(), EditResult::Done);
    e.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(e.selectCompCell(0));
    ASSERT_EQ(e.insert(), EditResult::Done);
    s->cancel();
    EXPECT_FALSE(cardInUse(path));
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(onDisk(1).SickBalance, 960);
}

TEST_F(ManagerEdit, UpdateInfoRefreshesThePayDataUnderTheLock) {
    EmployeeRecord ann = employees.slots[1];
    ann.HourlyRate = "15.00";
    ann.FilingStatus = "M";
    ann.MiddleInitial = "";
    ann.EmployeeNumber = " 7 ";

    // A null record stands for an inactive employee and is refused before any question.
    EXPECT_FALSE(UpdateCardInfo(path, nullptr, prompter));
    EXPECT_EQ(prompter.shown.back().text, "You cannot update an In-Active Employee.");
    EXPECT_EQ(prompter.shown.back().title, "Update Filing Status");

    const std::string before = readBytes(path);
    prompter.answers = {false};
    // Declining the question leaves the card alone; the next attempt accepts but meets the other
    // station's lock.
    EXPECT_FALSE(UpdateCardInfo(path, &ann, prompter));
    EXPECT_EQ(prompter.shown.back().text,
              "Update the FILING STATUS for this card to the most recent employee information on file ?");
    {
        Station other("FRONTDESK", "hold-lock|" + path);
        ASSERT_EQ(other.readLine(), "LOCKED");
        prompter.answers.push_back(true);
        EXPECT_FALSE(UpdateCardInfo(path, &ann, prompter));
        EXPECT_EQ(prompter.shown.back().title, "Time Card Not Available");
    }
    EXPECT_EQ(readBytes(path), before);

    prompter.answers.push_back(true);
    // The accepted update copies the pay fields into the header, trims the number to "7", and
    // joins the name with " , " even with an empty middle initial. The time entries and both
    // projects stay, and the lock is released afterwards.
    const auto updated = UpdateCardInfo(path, &ann, prompter);
    ASSERT_TRUE(updated);
    const Card c = *readCard(path).card;
    EXPECT_EQ(c.header().HourlyRate, "15.00");
    EXPECT_EQ(c.header().FilingStatus, "M");
    EXPECT_EQ(c.header().EmployeeName, "Smith , Ann");
    EXPECT_EQ(c.header().EmployeeNumber, "7");
    EXPECT_EQ(c.header().Entries[0], "08:00 am");
    EXPECT_EQ(c.projectCount(), 2);
    EXPECT_FALSE(cardInUse(path));

    // From the open editor: its own lock, the file gets only the header,
    // the buffer both.
    auto s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->editor().erase(), EditResult::Done);  // an unsaved edit
    ann.HourlyRate = "16.00";
    prompter.answers.push_back(true);
    ASSERT_TRUE(s->updateInfo(&ann));
    // The file gets the new rate but keeps the 08:00 am IN; the unsaved erase lives only in the
    // session's buffer, which has both changes.
    EXPECT_EQ(readCard(path).card->header().HourlyRate, "16.00");
    EXPECT_EQ(readCard(path).card->header().Entries[0], "08:00 am");
    EXPECT_EQ(s->card().header().HourlyRate, "16.00");
    EXPECT_EQ(s->card().header().Entries[0], "");
    EXPECT_TRUE(cardInUse(path));
    s->cancel();
}

// ---- The employee's own card at the clock ----------------------------------

class EmployeeEdit : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    ScriptedPrompter prompter;
    ScriptedQuestions questions;
    EmployeeStore employees{folder, prompter};
    MemorySettingsStore store;
    StationState station;
    FixedClock clock{DateTime::make(Date{2026, 3, 5}, 10, 0)};
    std::string path;

    void SetUp() override {
        employees.slots[1] = person("Adams", "Ann", "1");
        employees.slots[1].AccessLimited = "5";
        employees.slots[1].SelfEdit = "Y";
        employees.slots[1].SickBalance = 600;
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);
        const std::string dir = folder.path(cardFolderName(employees.slots[1]));
        createFolder(dir);
        Card c = newCard(employees.slots[1], kWeek, {kGeneralPurpose}, CardCreationSettings{}, kF);
        c.header().Entries[0] = "08:00 am";
        c.header().EntryDates[0] = c.header().DayDates[1];
        path = dir + "/" + cardFileName(kWeek.first, kWeek.last, kF);
        ASSERT_EQ(writeCard(path, c), 0);
    }

    // Each call builds a new clock session over the same folder, station, store and scripted
    // answers.
    ClockSession session() { return ClockSession(folder, station, employees, store, clock, prompter, questions); }
    std::unique_ptr<SelfEdit> edit(ClockSession& s, EditMode mode) {
        // Self-edit needs the card the session has open; the session's calls fillRack(0) and
        // openCard(0) must come first.
        return SelfEdit::open(s, employees, folder, station.settings, prompter, mode);
    }
};

TEST_F(EmployeeEdit, MarksWithTwoStarsAndSavesTheCardAndBalances) {
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    auto ed = edit(s, EditMode::TimeEntries);
    ASSERT_NE(ed, nullptr);
    CardEditor& e = ed->editor();
    // Cell 1 is the OUT after the 08:00 am IN; the keys enter 12:00 pm.
    ASSERT_TRUE(e.selectCell(1));
    for (KeypadKey k : {digitKey(1), digitKey(2), digitKey(0), digitKey(0), KeypadKey::PM})
        ASSERT_EQ(e.press(k), KeyResult::Accepted);
    ASSERT_EQ(e.insert(), EditResult::Done);
    e.setMode(EditMode::OtherCompensation);
    ASSERT_TRUE(e.selectCompCell(2));
    // 2 h 0 min of paid sick leave in comp cell 2, which is 120 minutes: after the save the
    // balance is 600 - 120 and SickUsed is 120.
    e.setCompAmount(2, 0);
    ASSERT_EQ(e.insert(), EditResult::Done);  // paid sick

    EXPECT_STREQ(ed->cancelCaption(), "Finish");
    // finish changes the cancel button's caption from "Finish" to "Done" and does not save: the
    // buffer still has the padded "**12:00 pm ".
    ed->finish();
    EXPECT_STREQ(ed->cancelCaption(), "Done");
    EXPECT_EQ(s.card()->header().Entries[1], "**12:00 pm ");  // still in the buffer

    // Saving also closes the session's card and releases the lock. The stored time loses its
    // trailing space.
    ASSERT_TRUE(ed->save());
    EXPECT_EQ(s.open(), nullptr);  // saved and closed
    EXPECT_FALSE(cardInUse(path));
    const Card c = *readCard(path).card;
    EXPECT_EQ(c.header().Entries[1], "**12:00 pm");
    EXPECT_EQ(c.header().Entries[98], "PSL 02:00");
    ScriptedPrompter p;
    EmployeeStore after(folder, p);
    after.LoadEmployeeList(LoadMode::Full);
    EXPECT_EQ(after.slots[1].SickBalance, 600 - 120);
    EXPECT_EQ(after.slots[1].SickUsed, 120);
}

TEST_F(EmployeeEdit, TheRightDecidesWhatMayBeEdited) {
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    // With SelfEdit set to a space, no editing is allowed; "C" allows compensation only, so
    // TimeEntries is refused and time cells cannot be selected.
    employees.slots[1].SelfEdit = " ";
    EXPECT_EQ(edit(s, EditMode::OtherCompensation), nullptr);
    EXPECT_EQ(prompter.shown.back().title, "Function Not Available");

    employees.slots[1].SelfEdit = "C";
    EXPECT_EQ(edit(s, EditMode::TimeEntries), nullptr);
    auto ed = edit(s, EditMode::OtherCompensation);
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->editor().compensationOnly());
    EXPECT_FALSE(ed->editor().selectCell(0));

    // Paid leave beyond the balance is refused to the employee.
    ASSERT_TRUE(ed->editor().selectCompCell(0));
    // 11 h is 660 minutes, more than the 600-minute balance, so the employee's insert is refused.
    ed->editor().setCompAmount(11, 0);
    EXPECT_EQ(ed->editor().insert(), EditResult::Refused);
    EXPECT_EQ(prompter.shown.back().title, "Balance Exceeded");

    // A closed card is not the employee's to edit.
    s.card()->header().CardClosed = -1;
    employees.slots[1].SelfEdit = "Y";
    EXPECT_EQ(edit(s, EditMode::TimeEntries), nullptr);
    EXPECT_EQ(prompter.shown.back().title, "Time Card Not Available");
    s.card()->header().CardClosed = 0;
    s.close();
}

TEST_F(EmployeeEdit, UndoAllRestoresTheCardAndTheClockOutRecord) {
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    const std::string before = readBytes(path);
    // The clock-out record for slot 1 is saved before the punch, to check that Undo All restores
    // its stamps as well as the card.
    const AutoClockRecord stampsBefore = readAutoClockTable(folder)[1];
    // A punch writes a clock-in stamp; then an edit.
    ASSERT_TRUE(s.punch(PunchKind::In, false));
    ASSERT_TRUE(prompter.shown.empty());  // no question used an answer
    ASSERT_NE(readAutoClockTable(folder)[1].InStamp, stampsBefore.InStamp);
    auto ed = edit(s, EditMode::TimeEntries);
    ASSERT_NE(ed, nullptr);
    ASSERT_EQ(ed->editor().erase(), EditResult::Done);

    // A No keeps the change: the erased first entry is still empty.
    prompter.answers.push_back(false);
    EXPECT_FALSE(ed->undoAll());
    EXPECT_EQ(prompter.shown.back().text, "Are you sure you want to UNDO all changes made to this card ?");
    EXPECT_EQ(prompter.shown.back().title, "Undo Time Card Changes");
    EXPECT_EQ(s.card()->header().Entries[0], "");

    prompter.answers.push_back(true);
    ASSERT_TRUE(ed->undoAll());
    EXPECT_EQ(s.card()->header().Entries[0], "08:00 am");
    EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, stampsBefore.InStamp);
    EXPECT_EQ(readAutoClockTable(folder)[1].LaterStamp, stampsBefore.LaterStamp);
    // The header after the undo matches, byte for byte, the header of the file as it was before
    // the punch.
    EXPECT_EQ(readCard(path).card->header().toBytes(), Card(*cardFromBytes(before).card).header().toBytes());
    s.close();
}

}  // namespace
}  // namespace qvl::test

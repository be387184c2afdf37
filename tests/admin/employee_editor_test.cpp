// The employee database editor's session on a real program folder: the
// lists, New / Edit / Save / Cancel / Delete with every refusal, past
// employees, and Save writing only the edited slot over what another
// station saved meanwhile.
#include <gtest/gtest.h>

#include "admin/employee_editor.h"
#include "admin/employee_editor_text.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

namespace et = employee_editor_text;

// Each test runs on a temporary program folder named HOST. The FixedClock pins today to 2026-03-05
// 09:00, so date defaults such as accrualFrom are known in advance.
class EmployeeEditorTest : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("HOST");
    ScriptedPrompter prompter;
    EmployeeStore store{folder, prompter};
    Settings settings;
    FixedClock clock{DateTime::make(Date{2026, 3, 5}, 9, 0)};
    std::unique_ptr<EmployeeEditor> editor;

    // Employees in slots 1..n, then the editor opened.
    void hire(int n) {
        // Slot 0 is left alone. Employee numbers are 100 plus the slot number, so Worker3 gets
        // number 103.
        for (int i = 1; i <= n; ++i)
            store.slots[size_t(i)] = person(("Worker" + std::to_string(i)).c_str(), "Ann", std::to_string(100 + i).c_str());
        // The employee file is saved first, so the editor opens on what is actually on disk.
        ASSERT_EQ(store.SaveEmployeeFile(), 0);
        openEditor();
    }
    void openEditor() {
        // A separate store reloads the file with FullRebuildIndex. All slots 0..kEmployeeSlots and
        // the rebuilt index are then copied into the session store before the editor is built on
        // it.
        EmployeeStore fresh(folder, prompter);
        fresh.LoadEmployeeList(LoadMode::FullRebuildIndex);
        for (int i = 0; i <= kEmployeeSlots; ++i) store.slots[size_t(i)] = fresh.slots[size_t(i)];
        store.index = fresh.index;
        editor = std::make_unique<EmployeeEditor>(folder, store, settings, prompter, &clock);
        editor->open();
    }
    // The slot is read through a fresh store with a silent prompter, so the result reflects the
    // file and not the editor's memory.
    EmployeeRecord onDisk(int slot) const {
        SilentPrompter p;
        EmployeeStore s(folder, p);
        s.LoadEmployeeList(LoadMode::Full);
        return s.slots[size_t(slot)];
    }
    // ERecs.dat holds one 16-bit flag per slot at offset slot*2, so slot 3 sits at bytes 6 and 7.
    // In these tests, 1 marks a slot in use and 0 a free slot.
    int16_t indexFlag(int slot) const { return getI16(readBytes(t.file("ERecs.dat")), size_t(slot) * 2); }
    // A new employee typed into the panel.
    void fillNew(const std::string& last, const std::string& number, const std::string& pin = "4321") {
        // These fields are just enough for a save to pass. The default PIN of 4321 has the minimum
        // four digits.
        EmployeeForm& f = editor->panel();
        f.text(field::LastName) = last;
        f.text(field::FirstName) = "New";
        f.text(field::Number) = number;
        f.text(field::Pin) = pin;
        f.text(field::HourlyRate) = "11.00";
        f.text(field::RateADay) = "8";
        f.text(field::RateAWeek) = "40";
    }
    const Notice& last() const { return prompter.shown.back(); }
};

// A list line reads "Last , First M - number". Search matches part of a line regardless of case
// and returns its 0-based list position, or -1 when nothing matches: "ker3" finds position 2.
TEST_F(EmployeeEditorTest, OpeningListsEveryEmployeeWithItsCountAndSearchFindsByPartOfTheText) {
    hire(3);
    // Hidden is changed only in the session store after the editor was opened, and the count must
    // still be 3.
    store.slots[3].Hidden = "N";  // hidden from the clock, still listed here
    ASSERT_EQ(editor->count(), 3);
    EXPECT_EQ(editor->countCaption(), "(3)");
    EXPECT_EQ(editor->current()[0].text, "Worker1 , Ann Q - 101");
    EXPECT_EQ(editor->selected(), 0);
    EXPECT_EQ(editor->form().text(field::LastName), "Worker1");
    EXPECT_EQ(editor->form().text(field::DateStarted), "03/15/85");
    EXPECT_EQ(editor->search("ker3"), 2);
    EXPECT_EQ(editor->search("WORKER2 , ann"), 1);
    EXPECT_EQ(editor->search("nobody"), -1);
}

// Nineteen employees leave room for one more. The new employee goes to slot 20, and the next New
// is refused with a notice while the editor stays in Viewing.
TEST_F(EmployeeEditorTest, NewIsRefusedAtTwentyAndTheTwentiethIsAccepted) {
    hire(19);
    ASSERT_TRUE(editor->startNew());
    // New places the cursor on Department, the first field in the edit order.
    EXPECT_EQ(editor->fieldCursor(), field::Department);
    EXPECT_EQ(editor->form().workstation, "Any Workstation");
    EXPECT_EQ(editor->form().accrualFrom, "03/05/2026");
    fillNew("Twenty", "120");
    ASSERT_TRUE(editor->save(""));
    EXPECT_EQ(editor->count(), 20);
    EXPECT_EQ(editor->selectedSlot(), 20);
    EXPECT_EQ(indexFlag(20), 1);
    const EmployeeRecord saved = onDisk(20);
    EXPECT_EQ(saved.LastName, "Twenty");
    // A new record gets twelve dashes as AccrualUpdated, version 6.01, AccessLimited "5", and its
    // workstation stored with a leading "~".
    EXPECT_EQ(saved.AccrualUpdated, "------------");
    EXPECT_FLOAT_EQ(saved.RecordVersion, 6.01f);
    EXPECT_EQ(saved.AccessLimited, "5");
    EXPECT_EQ(saved.CardWorkstation, "~Any Workstation");

    EXPECT_FALSE(editor->startNew());
    EXPECT_EQ(last().title, "20 Employee Limit");
    EXPECT_EQ(last().text, "A maximum of 20 employees has already been entered.\nNo new employees can be entered.");
    EXPECT_EQ(editor->mode(), EditorMode::Viewing);
}

TEST_F(EmployeeEditorTest, CancelOfNewReselectsTheEmployeeShownBefore) {
    hire(3);
    ASSERT_TRUE(editor->select(1));
    ASSERT_TRUE(editor->startNew());
    // The lists refuse a selection while editing, so Cancel must restore position 1 and reload
    // that employee into the form.
    EXPECT_FALSE(editor->select(2));  // the lists wait while editing
    editor->cancel();
    EXPECT_EQ(editor->mode(), EditorMode::Viewing);
    EXPECT_EQ(editor->selected(), 1);
    EXPECT_EQ(editor->form().text(field::LastName), "Worker2");
}

// When A's hours per day is 24, daily overtime is off and B is not compared with A. Otherwise B
// must start after more hours than A and pay more than A. An empty B skips both checks.
TEST_F(EmployeeEditorTest, OvertimeRateBMustLieAboveRateA) {
    const struct {
        const char *aDay, *bDay, *rateA, *rateB;
        bool saved;
    } cases[] = {
        {"24", "8", "18.75", "25.00", true},   // daily overtime off: B's day limit stands alone
        {"24", "8", "18.75", "15.00", true},
        {"10", "8", "18.75", "25.00", false},  // B after fewer hours than A
        {"8", "10", "18.75", "25.00", true},
        {"8", "10", "18.75", "18.75", false},  // B's rate not above A's
        {"8", "", "", "", true},
    };
    for (const auto& c : cases) {
        // Calling hire on every pass rewrites slot 1 and reopens the editor, so each case starts
        // from the same saved employee.
        hire(1);
        ASSERT_TRUE(editor->startEdit());
        EmployeeForm& f = editor->panel();
        f.text(field::RateADay) = c.aDay;
        f.text(field::RateBDay) = c.bDay;
        f.text(field::RateA) = c.rateA;
        f.text(field::RateB) = c.rateB;
        // Clearing the notices leaves last() showing only this case's refusal.
        prompter.shown.clear();
        EXPECT_EQ(editor->save(""), c.saved) << c.aDay << "/" << c.bDay;
        if (!c.saved) {
            EXPECT_EQ(last().title, "Overtime Rate Error");
            EXPECT_EQ(editor->fieldCursor(), field::RateB);
            EXPECT_EQ(editor->mode(), EditorMode::Editing);
        }
    }
}

// A PIN shorter than 4 digits is refused in two places, each with its own text. When leaving the
// field, next returns Stayed and the cursor stays put. On save, the PIN on disk stays at the
// fixture's 1234. A valid PIN moves the cursor on to Exemptions.
TEST_F(EmployeeEditorTest, AShortPinIsRefusedOnLeavingTheFieldAndOnSave) {
    hire(1);
    ASSERT_TRUE(editor->startEdit());
    ASSERT_EQ(editor->click(field::Pin, ""), FieldExit::Moved);
    EXPECT_EQ(editor->next("123"), FieldExit::Stayed);
    EXPECT_EQ(last().title, "Personal Identification Number");
    EXPECT_EQ(last().text, et::PinOnField);
    EXPECT_EQ(editor->fieldCursor(), field::Pin);

    EXPECT_FALSE(editor->save("123"));
    EXPECT_EQ(last().text,
              "PIN numbers must contain at least 4 digits.\nEach employee must have a Personal Indentification Number "
              "(PIN).");
    EXPECT_EQ(onDisk(1).PIN, "1234");

    ASSERT_EQ(editor->next("98765"), FieldExit::Moved);
    EXPECT_EQ(editor->fieldCursor(), field::Exemptions);
    ASSERT_TRUE(editor->save(""));
    EXPECT_EQ(onDisk(1).PIN, "98765");
}

// The typed number is trimmed, so " 102 " matches Worker2. The two refusals differ only by the
// blanks after "...". The employee's own number, 101, is accepted.
TEST_F(EmployeeEditorTest, AnotherEmployeesNumberIsRefusedOnTheFieldAndOnSave) {
    hire(2);
    ASSERT_TRUE(editor->startEdit());
    editor->openField(field::Number);
    EXPECT_EQ(editor->next(" 102 "), FieldExit::Stayed);
    EXPECT_EQ(last().title, "Employee Number In Use");
    EXPECT_EQ(last().text, "This Employee Number is already assigned to ...\nAnn Q Worker2\nPlease enter a new one.");
    EXPECT_FALSE(editor->save("102"));
    EXPECT_EQ(last().text, "This Employee Number is already assigned to ...   \nAnn Q Worker2\nPlease enter a new one.");
    // Its own number is no conflict.
    EXPECT_EQ(editor->next("101"), FieldExit::Moved);
}

// The cases run in order on one open edit. A refused entry keeps the panel's previous text:
// DateStarted stays "03/15/85" after "022930", and DateEnded keeps "12/13/90" after 2/29/2027. An
// accepted date is shown as mm/dd/yy, and a money value is shown with two decimals.
TEST_F(EmployeeEditorTest, FinishingAFieldChecksAndFormatsIt) {
    hire(1);
    ASSERT_TRUE(editor->startEdit());
    const struct {
        int field;
        const char* typed;
        bool accepted;
        const char* shown;  // the panel's text afterwards
        const char* title;  // of the refusal
    } cases[] = {
        {field::Birthdate, "031585", true, "03/15/85", nullptr},
        {field::Birthdate, "", true, "", nullptr},
        {field::DateStarted, "022930", false, "03/15/85", "Invalid Date"},
        {field::DateEnded, "0315", false, "", "Invalid Date"},
        // A four-digit year is taken as that year, kept as the file keeps it.
        {field::DateStarted, "12/01/2026", true, "12/01/26", nullptr},
        {field::DateEnded, "12012026", true, "12/01/26", nullptr},
        {field::DateEnded, "12/13/1990", true, "12/13/90", nullptr},
        {field::DateEnded, "2/29/2027", false, "12/13/90", "Invalid Date"},
        {field::RateADay, "0", false, "8", "Invalid Entry"},
        {field::RateADay, "24", true, "24", nullptr},
        {field::RateBDay, "24.25", false, "", "Max Value Exceeded"},
        {field::AutoClockOut, "24.08", false, "", "Max Value Exceeded"},
        {field::HourlyRate, "12.5", true, "12.50", nullptr},
        {field::MileageRate, "", true, "", nullptr},
        {field::FilingStatus, "m", true, "M", nullptr},
    };
    for (const auto& c : cases) {
        editor->openField(c.field);
        // Clearing the notices makes the "no notice" branch below mean that this case showed none.
        prompter.shown.clear();
        EXPECT_EQ(editor->finishField(c.typed), c.accepted) << c.field << " " << c.typed;
        EXPECT_EQ(editor->form().text(c.field), c.shown) << c.field << " " << c.typed;
        if (c.title) {
            ASSERT_FALSE(prompter.shown.empty());
            EXPECT_EQ(last().title, c.title);
            // A refused date names its field.
            if (std::string(c.title) == "Invalid Date")
                EXPECT_EQ(last().text.rfind(std::string(fieldInfo(c.field).caption) + "\n\n", 0), 0u) << last().text;
        } else {
            EXPECT_TRUE(prompter.shown.empty());
        }
    }
    // editText gives the digits to edit, so "03/15/85" becomes "031585" and empty stays empty.
    EXPECT_EQ(editor->editText(field::Birthdate), "");
    editor->panel().text(field::DateStarted) = "03/15/85";
    EXPECT_EQ(editor->editText(field::DateStarted), "031585");
}

// The text of the open field is checked before anything is saved. 0 hours is refused with a hint
// to enter 24. An AutoClockOut of 25 is above the maximum of 24 and keeps the cursor on that
// field. "8.50" is stored exactly as typed.
TEST_F(EmployeeEditorTest, SaveRefusesHoursOutOfRangeInTheOpenField) {
    hire(1);
    ASSERT_TRUE(editor->startEdit());
    editor->openField(field::RateADay);
    EXPECT_FALSE(editor->save("0"));
    EXPECT_EQ(last().text,
              "You can not enter 0 in this field. Accepted values are 1 to 24\nIf you do not want overtime calculated "
              "on a daily basis, enter 24 into the Hours Per Day Field");
    editor->openField(field::AutoClockOut);
    EXPECT_FALSE(editor->save("25"));
    EXPECT_EQ(last().text, "Maximum value for this field is 24.");
    EXPECT_EQ(editor->fieldCursor(), field::AutoClockOut);
    EXPECT_TRUE(editor->save("8.50"));
    EXPECT_EQ(onDisk(1).AutoClockOutHours, "8.50");
}

TEST_F(EmployeeEditorTest, SaveWritesThePanelIntoTheRecord) {
    hire(1);
    ASSERT_TRUE(editor->startEdit());
    EmployeeForm& f = editor->panel();
    // When overtime is taken as comp time, the rates go to the OvertimeComp fields and
    // OvertimeRateA stays empty.
    f.overtimeAsComp = true;
    f.text(field::RateA) = "1.5";
    f.text(field::RateB) = "2.0";
    f.text(field::RateADay) = "8.25";
    f.text(field::RateAWeek) = "40";
    f.text(field::RateBDay) = "10";
    f.text(field::FirstLeave) = "1";
    f.leaveUnits[0] = LeaveUnit::Hours;
    f.text(field::FirstLeave + 1) = "40";
    f.leaveUnits[1] = LeaveUnit::Minutes;
    f.selfEdit = SelfEditChoice::CompOnly;
    f.secondAuth = false;
    f.limitAccess = false;
    f.workstation = "FRONTDESK";
    f.rights.cardManagement = CardRight::Department;
    f.leavePaid = {true, false, true};
    f.holidayPay = true;
    ASSERT_TRUE(editor->save(""));
    // On success, the last notice shown is titled "Information Update".
    EXPECT_EQ(last().title, "Information Update");

    const EmployeeRecord r = onDisk(1);
    EXPECT_EQ(r.OvertimeAsComp, "1");
    EXPECT_EQ(r.OvertimeCompA, "1.5");
    EXPECT_EQ(r.OvertimeRateA, "");  // the wage rates stay as they were
    // The day and week limits are joined by "/", and an empty week leaves "10/".
    EXPECT_EQ(r.OvertimeAfterA, "8.25/40");
    EXPECT_EQ(r.OvertimeAfterB, "10/");  // "10/ ", trimmed when read
    EXPECT_EQ(r.SickEarnAmount, "1");
    // The first leave unit is singular because its amount is "1". The second is plural minutes.
    EXPECT_EQ(r.SickEarnUnit, "hr.");
    EXPECT_EQ(r.SickPerUnit, "mins.");
    EXPECT_EQ(r.SelfEdit, "C");
    EXPECT_EQ(r.SecondAuth, 0);
    EXPECT_EQ(r.AccessLimited, "5");
    // Turning off limited access stores "5" and a start time of 500.
    EXPECT_EQ(r.AccessStart, 500);
    EXPECT_EQ(r.CardWorkstation, "~FRONTDESK");
    EXPECT_EQ(r.AccessCardManagement, "D");
    // A paid leave is stored as -1 and an unpaid one as 0, while holiday eligibility is stored as
    // 1.
    EXPECT_EQ(r.SickPaid, -1);
    EXPECT_EQ(r.VacationPaid, 0);
    EXPECT_EQ(r.HolidayPayEligible, 1);
    EXPECT_EQ(editor->mode(), EditorMode::Viewing);
    EXPECT_EQ(editor->form().text(field::RateA), "1.5");
}

// Finishing Department as empty drops only the Department card rights: Creation goes to None and
// Any management is kept.
TEST_F(EmployeeEditorTest, ClearingTheDepartmentDropsDepartmentCardRights) {
    hire(1);
    ASSERT_TRUE(editor->startEdit());
    editor->panel().rights.cardCreation = CardRight::Department;
    editor->panel().rights.cardManagement = CardRight::Any;
    editor->openField(field::Department);
    ASSERT_TRUE(editor->finishField(""));
    EXPECT_EQ(editor->form().rights.cardCreation, CardRight::None);
    EXPECT_EQ(editor->form().rights.cardManagement, CardRight::Any);
}

// Two station processes punch slots 1 and 2 while the panel is open, and another store changes
// slot 1's balance and PIN. Save must write only the panel's fields, here the hourly rate, over
// what is on disk.
TEST_F(EmployeeEditorTest, APunchSavedByAnotherStationWhileEditingSurvivesSave) {
    hire(3);
    // The in-memory balance of 480 must lose to the 240 saved by the other store.
    store.slots[1].SickBalance = 480;
    ASSERT_TRUE(editor->startEdit());
    editor->panel().text(field::HourlyRate) = "14.00";

    // Another station punches this employee and a colleague, and pays out
    // some leave, while the editor is open.
    Station a("FRONTDESK", "punch|" + t.path() + "|1|1|front");
    // Each station reports DONE before the test waits for it to exit.
    ASSERT_EQ(a.readLine(), "DONE");
    Station b("BACKOFFICE", "punch|" + t.path() + "|2|1|back");
    ASSERT_EQ(b.readLine(), "DONE");
    a.wait();
    b.wait();
    {
        SilentPrompter p;
        EmployeeStore other(folder, p);
        other.LoadEmployeeList(LoadMode::Full);
        other.slots[1].SickBalance = 240;
        other.slots[1].PIN = "5555";
        ASSERT_EQ(other.SaveEmployeeRecord(1), 0);
    }

    ASSERT_TRUE(editor->save(""));
    const EmployeeRecord one = onDisk(1);
    EXPECT_EQ(one.HourlyRate, "14.00");
    EXPECT_EQ(one.StatusText, "front0");
    EXPECT_EQ(one.SickBalance, 240);
    EXPECT_EQ(one.PIN, "5555");
    EXPECT_EQ(onDisk(2).StatusText, "back0");
}

// The accrual panel's counters are saved as set. The pending comp adjustment is applied to
// CompBalance, 100 + (-75) = 25, and is also kept as CompAdjustment.
TEST_F(EmployeeEditorTest, TheAccrualPanelsCountersAndCompAdjustmentAreSaved) {
    hire(1);
    ASSERT_TRUE(editor->startEdit());
    EmployeeRecord counters = store.slots[1];
    counters.SickEarned = 150;
    counters.SickBalance = 630;
    counters.CompBalance = 100;
    counters.AccrualUpdated = "03/05/2026";
    editor->setAccrual(counters);
    editor->setPendingCompAdjustment(-75);
    ASSERT_TRUE(editor->save(""));
    const EmployeeRecord r = onDisk(1);
    EXPECT_EQ(r.SickEarned, 150);
    EXPECT_EQ(r.SickBalance, 630);
    EXPECT_EQ(r.CompBalance, 25);
    EXPECT_EQ(r.CompAdjustment, -75);
    EXPECT_EQ(r.AccrualUpdated, "03/05/2026");
}

// The first "no" cancels the delete. After the "yes", list position 2 (slot 3) is freed on disk
// and in the index, but its card folder remains. The selection moves to the entry now at that
// position, slot 4. The next New takes the freed slot 3.
TEST_F(EmployeeEditorTest, DeleteFreesTheSlotLeavesTheCardsAndTheNextNewTakesIt) {
    hire(5);
    createFolder(folder.path(cardFolderName(store.slots[3])));
    ASSERT_TRUE(editor->select(2));
    prompter.answers = {false, true};
    EXPECT_FALSE(editor->remove());
    EXPECT_EQ(last().title, "Delete The Current Employee");
    ASSERT_TRUE(editor->remove());
    EXPECT_EQ(editor->count(), 4);
    EXPECT_EQ(editor->selectedSlot(), 4);  // the entry that took its place
    EXPECT_FALSE(onDisk(3).inUse());
    EXPECT_EQ(indexFlag(3), 0);
    EXPECT_TRUE(folderExists(t.file("QVLCards/AnnQWorker3103")));

    ASSERT_TRUE(editor->startNew());
    fillNew("Fresh", "200");
    ASSERT_TRUE(editor->save(""));
    EXPECT_EQ(editor->selectedSlot(), 3);
    EXPECT_EQ(onDisk(3).LastName, "Fresh");
    EXPECT_EQ(indexFlag(3), 1);
}

// Moving position 4 (slot 5) to past employees lowers the count to 19 and clears that slot's index
// flag. A past entry reads "Last , First M    number".
TEST_F(EmployeeEditorTest, MovingToPastAndBackKeepsTheIndexAndTheLimit) {
    hire(20);
    ASSERT_TRUE(editor->select(4));
    prompter.answers = {true};
    ASSERT_TRUE(editor->moveToPast());
    EXPECT_EQ(prompter.shown[0].title, "Change Employee Status");
    EXPECT_EQ(editor->count(), 19);
    ASSERT_EQ(editor->past().size(), 1u);
    EXPECT_EQ(editor->past()[0].text, "Worker5 , Ann Q    105");
    EXPECT_EQ(editor->selectedPast(), 0);
    EXPECT_EQ(indexFlag(5), 0);

    // A new employee fills the twentieth place: re-activation is refused.
    ASSERT_TRUE(editor->startNew());
    fillNew("Other", "300");
    ASSERT_TRUE(editor->save(""));
    // Each push_back supplies the "yes" for the next confirmation the editor asks.
    prompter.answers.push_back(true);
    EXPECT_FALSE(editor->reactivate());
    EXPECT_EQ(last().title, "Unable To Re-Activate Employee");

    // Deleting position 0 frees slot 1, so reactivation fits under the limit again and places
    // Worker5 in slot 1.
    ASSERT_TRUE(editor->select(0));
    prompter.answers.push_back(true);
    ASSERT_TRUE(editor->remove());
    prompter.answers.push_back(true);
    ASSERT_TRUE(editor->reactivate());
    EXPECT_EQ(editor->selectedSlot(), 1);
    EXPECT_EQ(editor->form().text(field::LastName), "Worker5");
    EXPECT_TRUE(editor->past().empty());
    EXPECT_EQ(indexFlag(1), 1);
    EXPECT_EQ(onDisk(1).LastName, "Worker5");
}

// Moving slot 1 to past employees writes only that slot, so slot 2's later punch survives. The
// past record keeps slot 1's own later punch, which RestoreFromPastEmployees brings back.
TEST_F(EmployeeEditorTest, MovingToPastKeepsWhatAnotherStationSavedMeanwhile) {
    hire(3);
    Station a("FRONTDESK", "punch|" + t.path() + "|1|1|gone");
    ASSERT_EQ(a.readLine(), "DONE");
    Station b("BACKOFFICE", "punch|" + t.path() + "|2|1|stays");
    ASSERT_EQ(b.readLine(), "DONE");
    a.wait();
    b.wait();
    ASSERT_TRUE(editor->select(0));
    prompter.answers = {true};
    ASSERT_TRUE(editor->moveToPast());
    EXPECT_EQ(onDisk(2).StatusText, "stays0");  // only the moved slot was written
    SilentPrompter p;
    EmployeeStore after(folder, p);
    after.LoadEmployeeList(LoadMode::Full);
    ASSERT_EQ(after.RestoreFromPastEmployees(1), 1);
    EXPECT_EQ(after.slots[1].StatusText, "gone0");  // the past record has the last punch
}

// copyNow asks two questions, the second about replacing, and only two "yes" answers write the
// copy. The file name is the date, a padded weekday and "EDB.dat", and dailyCopyList returns that
// date and weekday prefix.
TEST_F(EmployeeEditorTest, CopyNeedsBothAnswers) {
    hire(1);
    prompter.answers = {true, false};
    EXPECT_FALSE(editor->copyNow(clock.today()));
    EXPECT_FALSE(fileExists(t.file("2026-03-05    THURSDAY  EDB.dat")));
    EXPECT_EQ(prompter.shown[1].text, "       Are you sure you want to replace it?");
    prompter.answers.insert(prompter.answers.end(), {true, true});
    EXPECT_TRUE(editor->copyNow(clock.today()));
    EXPECT_TRUE(fileExists(t.file("2026-03-05    THURSDAY  EDB.dat")));
    // No past employee yet: no past file to copy, and that is no failure.
    EXPECT_FALSE(fileExists(t.file("2026-03-05    THURSDAY  IADB.dat")));
    EXPECT_EQ(last().title, "Database Copy Complete");
    EXPECT_EQ(dailyCopyList(folder), (std::vector<std::string>{"2026-03-05    THURSDAY "}));
}

}  // namespace
}  // namespace qvl::test

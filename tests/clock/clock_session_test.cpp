// The clock session: opening cards from the rack, punches with their
// questions, Undo, miles and notes, every change on disk at once, and a
// station stopped between the writes of a punch.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "clock/clock_session.h"
#include "clock/punch_reconcile.h"
#include "store/file_lock.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/lock_mode.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::ScriptedQuestions;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

const DateFormats kDates = DateFormats::forCode('1');

// One employee, Ann Adams, with a weekly card from 4 to 10 March 2026
// holding an IN at 4:00 pm on 4 March (yesterday of the 5th).
class Session : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    ScriptedPrompter prompter;
    ScriptedQuestions questions;
    EmployeeStore employees{folder, prompter};
    MemorySettingsStore store;
    StationState station;
    FixedClock clock{DateTime::make(Date{2026, 3, 5}, 0, 40)};
    std::string path;

    void SetUp() override {
        employees.slots[1] = test::person("Adams", "Ann", "1");
        employees.slots[1].AccessLimited = "5";  // any hour
        employees.slots[1].AutoClockOutHours = "10";
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);
        const std::string dir = folder.path(cardFolderName(employees.slots[1]));
        createFolder(dir);
        path = dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, kDates);
        Card c = test::sampleCard(1);
        c.header().Entries.fill("");
        c.header().EntryDates.fill("");
        c.header().ClockRounding = 0;
        c.header().Entries[size_t(timeSlot(0, 0, 0))] = "04:00 pm";
        c.header().EntryDates[size_t(timeSlot(0, 0, 0))] = "Mar 04 2026";
        ASSERT_EQ(writeCard(path, c), 0);
    }

    ClockSession session() { return ClockSession(folder, station, employees, store, clock, prompter, questions); }
    // Employee 1 as the employee file holds it now.
    EmployeeRecord statusOnDisk() {
        EmployeeStore fresh(folder, prompter);
        fresh.LoadEmployeeList(LoadMode::Full);
        return fresh.slots[1];
    }

    static std::string entry(const Card& c, int slot) { return c.header().Entries[size_t(slot)]; }
    std::string onDisk(int slot) const { return entry(*readCard(path).card, slot); }
    EmployeeRecord employeeOnDisk() const {
        ScriptedPrompter p;
        EmployeeStore after(folder, p);
        after.LoadEmployeeList(LoadMode::Full);
        return after.slots[1];
    }
};

TEST_F(Session, EveryPunchIsOnDiskAtOnceAndUndoPutsEverythingBack) {
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    EXPECT_TRUE(cardInUse(path));
    EXPECT_FALSE(s.undoOffered());
    const size_t firstOut = size_t(daySlot(1, 1));

    // An OUT after midnight with yesterday's IN: the carry-over question;
    // the sequence warning (no IN before it today) is answered Yes.
    prompter.answers = {true, true, true};
    questions.carryAnswer = 6;
    ASSERT_TRUE(s.punch(PunchKind::Out, false));
    EXPECT_EQ(questions.carryAsked, std::vector<std::string>{"Carry Time Over To Yesterday"});
    EXPECT_EQ(prompter.shown.back().title, "OUT ERROR");
    EXPECT_EQ(onDisk(int(firstOut)), "c12:40 am");  // on disk without a Save
    EXPECT_EQ(employeeOnDisk().StatusCode, "OUT");
    EXPECT_EQ(readAutoClockTable(folder)[1].LaterStamp, 800400305);
    EXPECT_TRUE(s.undoOffered());

    // Undo writes the card, the status and the stamps as they were.
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(onDisk(int(firstOut)), "");
    EXPECT_EQ(employeeOnDisk().StatusCode, "");
    EXPECT_EQ(readAutoClockTable(folder)[1].LaterStamp, 0);
    EXPECT_FALSE(s.undoOffered());

    // A NO starts a new shift; the next IN of the day is not asked again.
    questions.carryAnswer = 7;
    ASSERT_TRUE(s.punch(PunchKind::Out, false));
    EXPECT_EQ(onDisk(int(firstOut)), "12:40 am");
    clock.set(DateTime::make(Date{2026, 3, 5}, 8, 0));
    questions.carryAsked.clear();
    ASSERT_TRUE(s.punch(PunchKind::In, false));
    EXPECT_TRUE(questions.carryAsked.empty());
    EXPECT_EQ(onDisk(daySlot(1, 2)), "08:00 am");
    EXPECT_EQ(employeeOnDisk().StatusCode, "IN");
    EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, 908000305);

    ASSERT_TRUE(s.save());
    EXPECT_FALSE(s.open());
    EXPECT_FALSE(cardInUse(path));
}

// Everything is written when it changes, so a Save after only looking
// writes nothing; a punch writes only the employee's status into the
// record as it is on disk: what another station changed meanwhile stays.
TEST_F(Session, AnotherStationsChangeToTheEmployeeStays) {
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    const auto card = readWholeFile(path);
    EmployeeStore other(folder, prompter);
    other.LoadEmployeeList(LoadMode::Full);
    other.slots[1].PIN = "9999";
    ASSERT_EQ(other.SaveEmployeeRecord(1), 0);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(readWholeFile(path), card);
    EXPECT_EQ(employeeOnDisk().PIN, "9999");

    other.slots[1].PIN = "5555";
    ASSERT_TRUE(s.openCard(0));
    ASSERT_EQ(other.SaveEmployeeRecord(1), 0);
    clock.set(DateTime::make(Date{2026, 3, 5}, 8, 0));
    ASSERT_TRUE(s.punch(PunchKind::In, false));
    EXPECT_EQ(employeeOnDisk().PIN, "5555");
    EXPECT_EQ(employeeOnDisk().StatusCode, "IN");
}

TEST_F(Session, RefusedPunchesChangeNothing) {
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    clock.set(DateTime::make(Date{2026, 3, 5}, 8, 0));
    const auto before = readWholeFile(path);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* title;  // the notice shown, or "" for a cancelled question
    } cases[] = {
        {"all projects shown", [&] { s.setProject(kAllProjects); }, "Function Not Available"},
        {"carry-over cancelled",
         [&] {
             s.setProject(0);
             questions.carryAnswer = 1;
         },
         ""},
        {"outside the clock-in hours",
         [&] {
             questions.carryAnswer = 7;
             employees.slots[1].AccessLimited = "9";  // 08:00 to 17:30
             clock.set(DateTime::make(Date{2026, 3, 5}, 17, 31));
         },
         "Access Not Allowed"},
    };
    for (const Case& c : cases) {
        c.arrange();
        prompter.shown.clear();
        EXPECT_FALSE(s.punch(PunchKind::In, false)) << c.what;
        if (*c.title) {
            ASSERT_FALSE(prompter.shown.empty()) << c.what;
            EXPECT_EQ(prompter.shown.back().title, c.title) << c.what;
        }
        EXPECT_EQ(readWholeFile(path), before) << c.what;
        EXPECT_FALSE(s.undoOffered()) << c.what;
    }
}

TEST_F(Session, APunchThatCannotBeWrittenIsNotShown) {
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    clock.set(DateTime::make(Date{2026, 3, 5}, 8, 0));
    // The card's folder disappears from the share while the card is open.
    std::filesystem::remove_all(folder.path(cardFolderName(employees.slots[1])));
    EXPECT_FALSE(s.punch(PunchKind::In, false));
    EXPECT_EQ(prompter.shown.back().title, "Time Card Not Saved");
    EXPECT_EQ(entry(s.open()->card, daySlot(1, 0)), "");
    EXPECT_FALSE(s.undoOffered());
    EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, 0);
    // A note typed on the card that cannot be written stays in memory, and
    // Save, which cannot write it either, keeps the card open.
    s.card()->header().EmployeeComment = "Left early";
    EXPECT_FALSE(s.cardEdited());
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(s.open());
}

TEST_F(Session, OpeningNeedsThePinAnOpenCardAndAFreeLock) {
    ClockSession s = session();
    s.fillRack(0);
    questions.pinAccepted = false;
    EXPECT_FALSE(s.openCard(0));
    EXPECT_TRUE(prompter.shown.empty());
    questions.pinAccepted = true;

    {
        Station other("BACKOFFICE", "hold-lock|" + path);
        ASSERT_EQ(other.readLine(), "LOCKED");
        EXPECT_FALSE(s.openCard(0));
        EXPECT_EQ(prompter.shown.back().title, "Time Card Not Available");
    }

    // Without a current card the place says so, not that someone has it.
    ASSERT_EQ(removeFile(path), 0);
    s.fillRack(0);
    EXPECT_FALSE(s.openCard(0));
    EXPECT_EQ(prompter.shown.back().title, "Time Card Missing");
    EXPECT_NE(prompter.shown.back().text.find("no open time card"), std::string::npos);
    EXPECT_FALSE(s.quickView(0));
}

TEST_F(Session, WithoutAWorkingLockNoCardOpens) {
    test::LockModeReset reset;
    ClockSession s = session();
    s.fillRack(0);
    const auto refusesWithTheNotice = [&](const char* how) {
        SCOPED_TRACE(how);
        prompter.shown.clear();
        EXPECT_FALSE(s.openCard(0));
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_STREQ(prompter.shown[0].title.c_str(), lock_text::NoLocksTitle);
        EXPECT_EQ(s.open(), nullptr);
    };
    // Start-up found no lock: refused before the PIN is asked.
    useLockMethod(LockMethod::None);
    refusesWithTheNotice("chosen at start-up");
    EXPECT_TRUE(questions.pinAsked.empty());
    // Locks stopped working since (say the share was mounted again).
    useLockMethod(LockMethod::OpenFileDescription);
    refuseLocksForTesting(LockRefusal::All);
    refusesWithTheNotice("refused on opening");
    EXPECT_FALSE(questions.pinAsked.empty());
    EXPECT_FALSE(cardInUse(path));
}

TEST_F(Session, QuickViewTakesNoLockAndAlwaysClosesWhenIdle) {
    station.quickView = true;
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.quickView(0));
    EXPECT_FALSE(cardInUse(path));
    EXPECT_TRUE(s.idleCloseWanted());  // no ProgSet.rsc: a punching card would stay open
    EXPECT_FALSE(s.punch(PunchKind::In, false));
    EXPECT_FALSE(s.milesToday());
    s.idleClose();
    EXPECT_FALSE(s.open());
    EXPECT_TRUE(prompter.shown.empty());  // a look is closed without the saved-times notice
}

TEST_F(Session, MilesAndTheCardNoteReachTheDisk) {
    clock.set(DateTime::make(Date{2026, 3, 5}, 9, 0));
    ClockSession s = session();
    s.fillRack(0);
    ASSERT_TRUE(s.openCard(0));
    EXPECT_EQ(s.milesToday(), 0);
    ASSERT_TRUE(s.setMiles(42));
    EXPECT_EQ(readCard(path).card->header().DayMiles[1], "042");
    ASSERT_TRUE(s.setCardNote("Doctor at 3"));
    EXPECT_EQ(readCard(path).card->header().EmployeeComment, "Doctor at 3");
}

// A station stopped after each write of a punch (or after all three)
// leaves the punch in an intact card; a lost clock-in stamp comes back
// from the card, so the automatic clock-out still closes the shift.
TEST_F(Session, AStationStoppedBetweenTheWritesOfAPunchLosesNothing) {
    for (int stop : {1, 2, 3, 0}) {
        SCOPED_TRACE(stop);
        SetUp();
        ASSERT_EQ(writeAutoClockRecord(folder, 1, AutoClockRecord{}), 0);
        Station other("BACKOFFICE", "session-punch|" + t.path() + "|1|" + std::to_string(stop) + "|8|15");
        if (stop == 0) {
            ASSERT_EQ(other.readLine(), "PUNCHED");
            other.kill();
        }
        other.wait();
        EXPECT_FALSE(cardInUse(path));
        ASSERT_TRUE(readCard(path).card);
        EXPECT_EQ(onDisk(daySlot(1, 0)), "08:15 am");
        EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, stop == 1 ? 0 : 908150305);

        const auto restored = reconcileClockInStamps(folder, employees, DateTime::make(Date{2026, 3, 5}, 9, 0), {});
        EXPECT_EQ(restored.size(), stop == 1 ? 1u : 0u);
        EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, 908150305);
        // The status, written last, is set from the card when it is behind.
        const bool statusBehind = stop == 1 || stop == 2;
        EXPECT_EQ(statusOnDisk().StatusCode == "IN", !statusBehind);
        const auto statuses = reconcileStatuses(folder, employees, DateTime::make(Date{2026, 3, 5}, 9, 0), {});
        EXPECT_EQ(statuses.size(), statusBehind ? 1u : 0u);
        EXPECT_EQ(statusOnDisk().StatusCode, "IN");
        EXPECT_EQ(statusOnDisk().StatusTime, "08:15 am");

        const auto done = Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 20), {});
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(onDisk(daySlot(1, 1)), "ac06:15 pm");
    }
}

// A shift begun yesterday and still open has no entry today: its IN status
// stands. A status is set from the card only when the card is ahead of it.
TEST_F(Session, AStatusIsSetFromTheCardOnlyWhenTheCardHoldsALaterEntry) {
    Card c = *readCard(path).card;
    c.header().Entries[size_t(daySlot(0, 0))] = "10:00 pm";  // 4 March
    c.header().EntryDates[size_t(daySlot(0, 0))] = "Mar 04 2026";
    ASSERT_EQ(writeCard(path, c), 0);
    ASSERT_EQ(employees.SaveEmployeeStatus(1, "IN", "10:00 pm", "Mar 04 2026", "General Purpose"), 0);
    const DateTime morning = DateTime::make(Date{2026, 3, 5}, 6, 0);
    EXPECT_TRUE(reconcileStatuses(folder, employees, morning, {}).empty());
    EXPECT_EQ(statusOnDisk().StatusCode, "IN");

    // An OUT of today on the card, not yet in the status; a station holding
    // the card is left to write it itself.
    c.header().Entries[size_t(daySlot(0, 1))] = "c06:00 am";
    c.header().EntryDates[size_t(daySlot(0, 1))] = "Mar 05 2026";
    c.header().Entries[size_t(daySlot(1, 0))] = "07:00 am";
    c.header().EntryDates[size_t(daySlot(1, 0))] = "Mar 05 2026";
    c.header().Entries[size_t(daySlot(1, 1))] = "07:30 am";
    c.header().EntryDates[size_t(daySlot(1, 1))] = "Mar 05 2026";
    ASSERT_EQ(writeCard(path, c), 0);
    {
        Station other("BACKOFFICE", "hold-lock|" + path);
        ASSERT_EQ(other.readLine(), "LOCKED");
        EXPECT_TRUE(reconcileStatuses(folder, employees, morning.addSeconds(7200), {}).empty());
    }
    EXPECT_EQ(reconcileStatuses(folder, employees, morning.addSeconds(7200), {}), std::vector<int>{1});
    EXPECT_EQ(statusOnDisk().StatusCode, "OUT");
    EXPECT_EQ(statusOnDisk().StatusTime, "07:30 am");
    EXPECT_EQ(statusOnDisk().StatusDate, "Mar 05 2026");
    EXPECT_TRUE(reconcileStatuses(folder, employees, morning.addSeconds(7200), {}).empty());
}

TEST_F(Session, StampsAreRestoredOnlyForTodaysInOnACardNobodyHolds) {
    Card c = *readCard(path).card;
    c.header().Entries[size_t(daySlot(1, 0))] = "08:15 am";  // 5 March, no stamp
    c.header().EntryDates[size_t(daySlot(1, 0))] = "Mar 05 2026";
    ASSERT_EQ(writeCard(path, c), 0);
    const DateTime nine = DateTime::make(Date{2026, 3, 5}, 9, 0);
    {
        Station other("BACKOFFICE", "hold-lock|" + path);
        ASSERT_EQ(other.readLine(), "LOCKED");
        EXPECT_TRUE(reconcileClockInStamps(folder, employees, nine, {}).empty());
    }
    // The next day the IN is yesterday's: left alone.
    EXPECT_TRUE(reconcileClockInStamps(folder, employees, nine.addSeconds(24 * 3600), {}).empty());
    // An OUT stamped after the IN means the stamps know the day.
    AutoClockRecord out;
    out.InStamp = 908150305;
    out.LaterStamp = 812000305;
    ASSERT_EQ(writeAutoClockRecord(folder, 1, out), 0);
    EXPECT_TRUE(reconcileClockInStamps(folder, employees, nine.addSeconds(4 * 3600), {}).empty());
    // Without stamps it is restored.
    ASSERT_EQ(writeAutoClockRecord(folder, 1, AutoClockRecord{}), 0);
    EXPECT_EQ(reconcileClockInStamps(folder, employees, nine, {}), std::vector<int>{1});
    EXPECT_EQ(readAutoClockTable(folder)[1].InSlot, daySlot(1, 0));
}

}  // namespace

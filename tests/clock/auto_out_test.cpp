/*
 * Tests the automatic clock-out. Punches are kept as stamps in a table record per employee slot,
 * and Auto_Out writes an OUT on the card once the employee's hours have passed since the day's
 * first IN. The fixture saves an employee with 10 hours, a card holding a single 08:15 IN, and a
 * table record for it. Each test runs Auto_Out at set moments, then reads the card, the table and
 * the saved status back from disk. Locked cards and broken stamps must lead to nothing being
 * written, and two stations running at once must write the OUT once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "clock/auto_out.h"
#include "store/card.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

TEST(AutoClockStamps, StampsAndTheirMoments) {
    const DateTime in = DateTime::make(Date{2026, 3, 5}, 8, 15);
    // The expected stamps read as 9 for IN or 8 for OUT, then hour, minute, month and day. So
    // 08:15 on 5 March gives 908150305, and an OUT at 23:59 on 31 December gives 823591231; no
    // year is kept.
    EXPECT_EQ(punchStamp(true, in), 908150305);
    EXPECT_EQ(punchStamp(false, DateTime::make(Date{2026, 12, 31}, 23, 59)), 823591231);

    AutoClockRecord r;
    // The day's first IN fills InStamp and leaves LaterStamp at zero.
    stampPunch(r, true, in, 28, "/srv/qvl/QVLCards/AnnQSmith7/card.Crd");
    EXPECT_EQ(r.CardPath, "QVLCards/AnnQSmith7/card.Crd");  // relative to the program folder
    EXPECT_EQ(r.InStamp, 908150305);
    EXPECT_EQ(r.LaterStamp, 0);
    // A second IN on the same day keeps InStamp, puts its own stamp in LaterStamp and moves
    // InSlot.
    stampPunch(r, true, DateTime::make(Date{2026, 3, 5}, 13, 0), 30, "/srv/qvl/QVLCards/AnnQSmith7/card.Crd");
    EXPECT_EQ(r.InStamp, 908150305);
    EXPECT_EQ(r.LaterStamp, 913000305);
    EXPECT_EQ(r.InSlot, 30);  // a later IN today
    stampPunch(r, false, DateTime::make(Date{2026, 3, 5}, 17, 0), 31, "/srv/qvl/QVLCards/AnnQSmith7/card.Crd");
    // An OUT also goes to LaterStamp: 817000305 is the OUT form of 17:00 on 5 March.
    EXPECT_EQ(r.LaterStamp, 817000305);
    stampPunch(r, true, DateTime::make(Date{2026, 3, 6}, 8, 0), 4, "/srv/qvl/QVLCards/AnnQSmith7/next.Crd");  // a new day
    // A new day replaces InStamp, clears LaterStamp and takes the new card's path.
    EXPECT_EQ(r.InStamp, 908000306);
    EXPECT_EQ(r.LaterStamp, 0);
    EXPECT_EQ(r.CardPath, "QVLCards/AnnQSmith7/next.Crd");

    // The stamp of 31 December seen on 1 January is last year's.
    EXPECT_EQ(stampMoment(923591231, DateTime::make(Date{2027, 1, 1}, 0, 30)),
              DateTime::make(Date{2026, 12, 31}, 23, 59));
    // A zero stamp gives no moment, and neither does a stamp whose hour reads 25.
    EXPECT_FALSE(stampMoment(0, in));
    EXPECT_FALSE(stampMoment(925990305, in));

    // Hours are trimmed and read as a decimal: 10 gives 600 minutes and 8.50 gives 510. Empty,
    // non-numeric and zero values give nothing.
    EXPECT_EQ(autoClockOutMinutes("10"), 600);
    EXPECT_EQ(autoClockOutMinutes(" 8.50 "), 510);
    EXPECT_FALSE(autoClockOutMinutes(""));
    EXPECT_FALSE(autoClockOutMinutes("8h"));
    EXPECT_FALSE(autoClockOutMinutes("0"));
}

class AutoOut : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    SilentPrompter prompter;
    EmployeeStore employees{folder, prompter};
    Settings settings;
    std::string card;
    const int inSlot = timeSlot(0, 1, 0);  // 5 March, first IN

    // Slot 1 gets 10 auto clock-out hours, so the 08:15 IN falls due at 18:15.
    void SetUp() override {
        employees.slots[1] = test::person("Smith", "Ann", "7");
        employees.slots[1].AutoClockOutHours = "10";
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);
        makeCardAndStamp();
    }
    // Rebuilds the card with every entry and date cleared except the IN in inSlot, then rewrites
    // table record 1 with that IN stamped. The broken-input test calls it again after each case to
    // restore both.
    void makeCardAndStamp() {
        Card c = test::sampleCard(1);
        c.header().Entries.fill("");
        c.header().EntryDates.fill("");
        c.header().Entries[static_cast<size_t>(inSlot)] = "08:15 am";
        c.header().EntryDates[static_cast<size_t>(inSlot)] = "Mar 05 2026";
        const std::string dir = folder.path(cardFolderName(employees.slots[1]));
        createFolder(dir);
        card = dir + "/Mar 04 2026 - Mar 10 2026.Crd";
        ASSERT_EQ(writeCard(card, c), 0);
        AutoClockRecord r;
        stampPunch(r, true, DateTime::make(Date{2026, 3, 5}, 8, 15), inSlot, card);
        ASSERT_EQ(writeAutoClockRecord(folder, 1, r), 0);
    }
    // Loads a fresh store from disk, so it sees the status Auto_Out saved rather than this
    // fixture's in-memory copy.
    std::string status() const {
        SilentPrompter p;
        EmployeeStore fresh(folder, p);
        fresh.LoadEmployeeList(LoadMode::Full);
        return fresh.slots[1].StatusCode;
    }
    // Reads the card from disk on every call, so each check sees what Auto_Out wrote.
    std::string entry(int slot) { return readCard(card).card->header().Entries[static_cast<size_t>(slot)]; }
};

// At 18:14 the IN is not yet 10 hours old. At 18:20 the OUT is written as ac followed by the due
// time, 06:15 pm, not the run time, and dated the day of the IN. InStamp is also cleared, so a
// later run finds nothing to do.
TEST_F(AutoOut, AForgottenOutIsWrittenAfterTheHours) {
    EXPECT_TRUE(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 14), settings).empty());
    EXPECT_EQ(entry(inSlot + 1), "");
    const auto done = Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 20), settings);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(entry(inSlot + 1), "ac06:15 pm");
    EXPECT_EQ(readCard(card).card->header().EntryDates[static_cast<size_t>(inSlot + 1)], "Mar 05 2026");
    EXPECT_EQ(done[0].notifyLine, "Smith , Ann Q 7 03/05 6:15pm OUT Auto-Clock Out ");
    EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, 0);
    EXPECT_EQ(test::readBytes(t.file("AC.dat")).size(), 200u * 447u);
    EmployeeStore fresh(folder, prompter);
    fresh.LoadEmployeeList(LoadMode::Full);
    EXPECT_EQ(fresh.slots[1].StatusCode, "OUT");
    EXPECT_EQ(fresh.slots[1].StatusTime, "06:15 pm");
    // Nothing more to do afterwards.
    EXPECT_TRUE(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 19, 0), settings).empty());
}

// A second IN does not move the due time, and an OUT stamped after it leaves nothing to do.
TEST_F(AutoOut, AnOutOrALaterInDecideWhatHappens) {
    AutoClockRecord r = readAutoClockTable(folder)[1];
    stampPunch(r, true, DateTime::make(Date{2026, 3, 5}, 13, 0), inSlot + 2, card);  // a second IN today
    EXPECT_EQ(writeAutoClockRecord(folder, 1, r), 0);
    // The first IN stays the basis: due at 18:15, written after the latest IN.
    ASSERT_EQ(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 16), settings).size(), 1u);
    EXPECT_EQ(entry(inSlot + 3), "ac06:15 pm");

    stampPunch(r, false, DateTime::make(Date{2026, 3, 5}, 17, 0), inSlot + 3, card);  // clocked out
    EXPECT_EQ(writeAutoClockRecord(folder, 1, r), 0);
    // With an OUT in LaterStamp, the run at 20:00 writes nothing, even though 18:15 has passed.
    EXPECT_TRUE(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 20, 0), settings).empty());
}

// While another station holds the card's lock, Auto_Out skips the card and keeps the stamp. Once
// that process is killed, the next minute's run writes the OUT.
TEST_F(AutoOut, ACardOpenOnAStationIsLeftForALaterRun) {
    Station other("BACKOFFICE", "hold-lock|" + card);
    ASSERT_EQ(other.readLine(), "LOCKED");
    EXPECT_TRUE(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 20), settings).empty());
    EXPECT_EQ(entry(inSlot + 1), "");
    EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, 908150305);  // still waiting
    other.kill();
    other.wait();
    EXPECT_EQ(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 21), settings).size(), 1u);
    EXPECT_EQ(entry(inSlot + 1), "ac06:15 pm");
}

TEST_F(AutoOut, AStampKeptByAnotherStationsPathFindsTheCard) {
    // An older table holds the absolute path of a station that mounts the
    // folder elsewhere (or of the folder before it was moved).
    AutoClockRecord r = readAutoClockTable(folder)[1];
    // This absolute path lies outside the program folder, yet Auto_Out still reaches the card in
    // its own folder and writes the OUT.
    r.CardPath = "/mnt/office/Quorvel/qvlcards/AnnQSmith7/Mar 04 2026 - Mar 10 2026.Crd";
    ASSERT_EQ(writeAutoClockRecord(folder, 1, r), 0);
    ASSERT_EQ(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 20), settings).size(), 1u);
    EXPECT_EQ(entry(inSlot + 1), "ac06:15 pm");
    EXPECT_EQ(status(), "OUT");
}

// Each case breaks the card or the record; Auto_Out must then write nothing, keep the IN stamp and
// leave the status short of OUT. Both are rebuilt after each case, and the last check compares the
// rebuilt card with the one first written.
TEST_F(AutoOut, ACardNotWrittenKeepsTheStampAndTheStatus) {
    const std::string before = test::readBytes(card);
    const struct {
        const char* what;
        std::function<void(AutoClockRecord&)> breakIt;
    } cases[] = {
        {"a folder where the card should be", [&](AutoClockRecord&) {
             // The card is replaced by a folder of the same name, which the rmdir after each case
             // removes again.
             std::remove(card.c_str());
             createFolder(card);
         }},
        {"the card is gone", [&](AutoClockRecord&) { std::remove(card.c_str()); }},
        {"the card is damaged", [&](AutoClockRecord&) { test::writeBytes(card, "not a card"); }},
        {"no slot after the IN", [&](AutoClockRecord& r) { r.InSlot = static_cast<int16_t>(kCardTimeSlots - 1); }},
        {"the stamp names no card", [&](AutoClockRecord& r) { r.CardPath = "/elsewhere/card.Crd"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AutoClockRecord r = readAutoClockTable(folder)[1];
        c.breakIt(r);
        ASSERT_EQ(writeAutoClockRecord(folder, 1, r), 0);
        EXPECT_TRUE(Auto_Out(folder, employees, DateTime::make(Date{2026, 3, 5}, 18, 20), settings).empty());
        EXPECT_EQ(readAutoClockTable(folder)[1].InStamp, 908150305);
        EXPECT_NE(status(), "OUT");
        ::rmdir(card.c_str());
        makeCardAndStamp();
    }
    EXPECT_EQ(test::readBytes(card), before);
}

TEST_F(AutoOut, TwoStationsInTheSameMinuteWriteTheOutOnce) {
    // Another employee's stamp must survive both stations' writes.
    employees.slots[2] = test::person("Jones", "Bob", "8");
    ASSERT_EQ(employees.SaveEmployeeFile(), 0);
    AutoClockRecord other;
    stampPunch(other, true, DateTime::make(Date{2026, 3, 5}, 12, 0), 4, "/elsewhere.Crd");
    EXPECT_EQ(writeAutoClockRecord(folder, 2, other), 0);

    // Both stations get the same folder and the same moment, 18:30 on 5 March 2026, and each
    // prints how many OUTs it wrote.
    const std::string args = "auto-out|" + t.path() + "|2026|3|5|18|30";
    Station a("FRONTDESK", args);
    Station b("BACKOFFICE", args);
    // The counts must add up to 1: one station wrote the OUT and the other found nothing left to
    // do.
    const int total = std::stoi(a.readLine()) + std::stoi(b.readLine());
    EXPECT_EQ(total, 1);
    const Card c = *readCard(card).card;
    int outs = 0;
    for (const std::string& e : c.header().Entries)
        if (e.rfind("ac", 0) == 0) ++outs;
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(entry(inSlot + 1), "ac06:15 pm");
    const AutoClockTable table = readAutoClockTable(folder);
    EXPECT_EQ(table[1].InStamp, 0);
    EXPECT_EQ(table[2].InStamp, 912000305);
}

}  // namespace

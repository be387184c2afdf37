#include <gtest/gtest.h>

#include "clock/punch.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

const DateFormats kF = DateFormats::forCode('1');

CardRecord emptyRecord() {
    CardRecord r = test::sampleCard(1).header();
    r.Entries.fill("");
    r.EntryDates.fill("");
    return r;
}

void put(CardRecord& r, int day, int position, const char* entry) {
    r.Entries[static_cast<size_t>(daySlot(day, position))] = entry;
    r.EntryDates[static_cast<size_t>(daySlot(day, position))] = "Mar 05 2026";
}

TEST(Punching, SlotsFollowTheDaysOrder) {
    CardRecord r = emptyRecord();
    const int d = 1;
    EXPECT_EQ(chooseSlot(r, d, PunchKind::In), daySlot(d, 0));
    EXPECT_EQ(chooseSlot(r, d, PunchKind::Out), daySlot(d, 1));  // an OUT with no IN still takes the first OUT
    put(r, d, 0, "08:00 am");
    EXPECT_EQ(chooseSlot(r, d, PunchKind::In), daySlot(d, 2));
    EXPECT_EQ(chooseSlot(r, d, PunchKind::Out), daySlot(d, 1));
    put(r, d, 1, "12:00 pm");
    put(r, d, 2, "12:30 pm");
    put(r, d, 3, "05:00 pm");
    EXPECT_EQ(chooseSlot(r, d, PunchKind::In), daySlot(d, 4));  // line 1 of the day: slot 28 + 4d
    EXPECT_EQ(daySlot(d, 4), 32);
    for (int p = 4; p < 12; ++p) put(r, d, p, "06:00 pm");
    EXPECT_EQ(chooseSlot(r, d, PunchKind::In), -1);
    // An IN after a later OUT goes after that OUT, not into an earlier gap.
    CardRecord g = emptyRecord();
    put(g, 0, 3, "05:00 pm");
    EXPECT_EQ(chooseSlot(g, 0, PunchKind::In), daySlot(0, 4));
}

TEST(Punching, TheCarryOverQuestionAndTheSequenceWarning) {
    CardRecord r = emptyRecord();
    const int d = 2;
    // The first IN of a day after yesterday's entries is a candidate...
    EXPECT_TRUE(carryCandidate(r, d, daySlot(d, 0), true));
    EXPECT_FALSE(carryCandidate(r, d, daySlot(d, 0), false));
    // ...and after a NO the IN stands without "c": the OUT is not asked.
    put(r, d, 0, "08:00 am");
    EXPECT_FALSE(carryCandidate(r, d, daySlot(d, 1), true));
    put(r, d, 0, "c06:00 am");
    EXPECT_TRUE(carryCandidate(r, d, daySlot(d, 1), false));
    put(r, d, 0, "ac06:00 am");  // written by the automatic clock-out, not carried
    EXPECT_FALSE(carryCandidate(r, d, daySlot(d, 1), true));
    // An OUT with the day empty before it: yesterday's shift may go on.
    CardRecord e = emptyRecord();
    EXPECT_TRUE(carryCandidate(e, d, daySlot(d, 1), true));

    EXPECT_TRUE(sequenceWarningDue(e, d, daySlot(d, 1)));
    EXPECT_FALSE(sequenceWarningDue(e, d, daySlot(d, 0)));
    EXPECT_FALSE(sequenceWarningDue(r, d, daySlot(d, 1)));
    EXPECT_EQ(punch_text::sequenceTitle(false), "OUT ERROR");
    EXPECT_EQ(punch_text::sequenceText(false).substr(0, 87),
              "You are attempting to CLOCK-OUT while no corrseponding time is shown in the previous IN");
}

TEST(Punching, TheClockInWindow) {
    EmployeeRecord r = test::person("Smith", "Ann", "7");  // 8:00 am to 5:30 pm, limited
    r.AccessEnd = -1700;
    const Date day{2026, 3, 5};
    EXPECT_FALSE(clockInWindowRefusal(r, DateTime::make(day, 8, 0)));
    EXPECT_FALSE(clockInWindowRefusal(r, DateTime::make(day, 17, 0)));
    const auto late = clockInWindowRefusal(r, DateTime::make(day, 17, 1));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->title, "Access Not Allowed");
    EXPECT_EQ(late->text,
              "You are not allowed to clock in or out at this time.     \n\n Valid times are .....  08:00 am to 05:00 pm");
    EXPECT_TRUE(clockInWindowRefusal(r, DateTime::make(day, 7, 59)));
    r.AccessLimited = "5";  // "Access 24 Hours"
    EXPECT_FALSE(clockInWindowRefusal(r, DateTime::make(day, 23, 0)));
}

TEST(Punching, APunchWritesEntryStatusStampAndNotification) {
    Card card = test::sampleCard(1);
    card.header().Entries.fill("");
    CardRecord& rec = card.header();
    AutoClockRecord stamps;
    NotifyQueue queue;
    Settings settings;
    const EmployeeRecord emp = test::person("Smith", "Ann", "7");
    const DateTime now = DateTime::make(Date{2026, 3, 5}, 12, 0, 42);
    auto punch = [&](int slot, const Punch& p, const DateTime& time) {
        return PrintTimeOnCard(rec, "/f/card.Crd", stamps, queue, emp, slot, p, time, now, settings);
    };
    // A break start: "b", exact time (break punches are never rounded).
    const auto t = roundPunch(now, 150, PunchKind::Out, true);
    ASSERT_TRUE(t.ok());
    const PunchStatusText status = punch(daySlot(1, 1), {PunchKind::Out, true, false}, t.time);
    EXPECT_EQ(rec.Entries[static_cast<size_t>(daySlot(1, 1))], "b12:00 pm");
    EXPECT_EQ(rec.EntryDates[static_cast<size_t>(daySlot(1, 1))], "Mar 05 2026");
    EXPECT_EQ(status.code, "OUT");
    EXPECT_EQ(status.project, "General Purpose");
    EXPECT_EQ(stamps.LaterStamp, 812000305);
    EXPECT_EQ(queue[0], "Smith , Ann Q 7   03/05 12:00:00 PM~  ON BREAK   General Purpose");
    const auto end = roundPunch(DateTime::make(Date{2026, 3, 5}, 12, 31), 150, PunchKind::In, true);
    punch(daySlot(1, 2), {PunchKind::In, true, false}, end.time);
    EXPECT_EQ(rec.Entries[static_cast<size_t>(daySlot(1, 2))], "b12:31 pm");
    EXPECT_NE(queue[1].find("~  OFF BREAK   "), std::string::npos);
    // A carried IN.
    punch(daySlot(1, 4), {PunchKind::In, false, true}, DateTime::make(Date{2026, 3, 5}, 0, 30));
    EXPECT_EQ(rec.Entries[static_cast<size_t>(daySlot(1, 4))], "c12:30 am");
}

}  // namespace

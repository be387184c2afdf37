/*
 * Checks the calendar logic without widgets. calendarMonth lays a month out as 42 cells of day
 * numbers, with 0 for a blank, plus a heading and the index of the highlighted cell; stepMonth
 * moves that grid by whole months. The mode functions give each mode its caption and tell
 * start/end pairs apart. CalendarSession holds a mode, a start/end pair and the shown month: pick
 * chooses a cell, and insert writes the picked date into the pair, reporting whether it changed,
 * the date as text, or a refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/calendar.h"

using namespace qvl;

namespace {

Date d(int y, int m, int day) { return Date{y, m, day}; }

// The cell that shows `day` in the session's month.
int cellOf(const CalendarSession& s, int day) {
    const auto& cells = s.shown().cells;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == day) return static_cast<int>(i);
    return -1;
}

TEST(Calendar, MonthGrid) {
    // December 2026 begins on a Tuesday.
    const CalendarMonth dec = calendarMonth(2026, 12, 12);
    EXPECT_EQ(dec.heading, "December  2026");
    EXPECT_EQ(dec.cells[0], 0);
    EXPECT_EQ(dec.cells[1], 0);
    EXPECT_EQ(dec.cells[2], 1);
    EXPECT_EQ(dec.cells[32], 31);
    EXPECT_EQ(dec.cells[33], 0);
    EXPECT_EQ(dec.highlighted, 13);

    // February 2026 begins on a Sunday and fills four rows exactly.
    const CalendarMonth feb = calendarMonth(2026, 2, 1);
    EXPECT_EQ(feb.cells[0], 1);
    EXPECT_EQ(feb.cells[27], 28);
    EXPECT_EQ(feb.cells[28], 0);
    EXPECT_EQ(feb.highlighted, 0);

    // A month beginning on Saturday with 31 days uses the sixth row.
    const CalendarMonth aug = calendarMonth(2026, 8, 31);
    EXPECT_EQ(aug.cells[6], 1);
    EXPECT_EQ(aug.cells[36], 31);
    EXPECT_EQ(aug.highlighted, 36);
}

TEST(Calendar, ADayTheMonthLacksHighlightsItsLastDay) {
    const struct {
        int year, month, day, shown;
    } cases[] = {{2026, 2, 31, 28}, {2028, 2, 31, 29}, {2026, 4, 31, 30}, {2026, 2, 29, 28}};
    for (const auto& c : cases) {
        const CalendarMonth m = calendarMonth(c.year, c.month, c.day);
        EXPECT_EQ(m.cells[static_cast<size_t>(m.highlighted)], c.shown) << c.year << "-" << c.month;
    }
    // Stepping from 31 January onto February.
    const CalendarMonth feb = stepMonth(calendarMonth(2028, 1, 31), 1, 31);
    EXPECT_EQ(feb.heading, "February  2028");
    EXPECT_EQ(feb.cells[static_cast<size_t>(feb.highlighted)], 29);
    EXPECT_EQ(stepMonth(feb, -2, 31).heading, "December  2027");
    EXPECT_EQ(stepMonth(calendarMonth(2026, 12, 1), 1, 1).heading, "January  2027");
}

TEST(Calendar, CaptionsAndPairs) {
    const struct {
        CalendarMode mode;
        const char* caption;
        bool paired;
    } cases[] = {
        {CalendarMode::ManagerStart, "Start Date", true},        {CalendarMode::ManagerEnd, "End Date", true},
        {CalendarMode::CardCreationStart, "Week Starts On ?", false},
        {CalendarMode::TimeSheetStart, "Start Date", true},      {CalendarMode::TimeSheetEnd, "Select End Date", true},
        {CalendarMode::AccrualStart, "Start Date", true},        {CalendarMode::AccrualEnd, "Select End Date", true},
        {CalendarMode::ArchiveDate, "Select Archive Date", false},
        {CalendarMode::TransferFrom, "Start Date", false},       {CalendarMode::TransferTo, "End Date", false},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(calendarCaption(c.mode), c.caption);
        EXPECT_EQ(pairedMode(c.mode), c.paired) << c.caption;
        // For each mode, the partner's partner is the mode itself, and only card creation closes
        // after Insert.
        EXPECT_EQ(partnerMode(partnerMode(c.mode)), c.mode);
        EXPECT_EQ(closesAfterInsert(c.mode), c.mode == CalendarMode::CardCreationStart);
    }
    EXPECT_EQ(partnerMode(CalendarMode::TimeSheetStart), CalendarMode::TimeSheetEnd);
    EXPECT_EQ(partnerMode(CalendarMode::AccrualEnd), CalendarMode::AccrualStart);
}

TEST(Calendar, OpensOnTheEditedDateOrToday) {
    const Date today = d(2026, 12, 12);
    // The start is empty, so the calendar opens on today. Switching to the end mode shows the end
    // date, March 2027, with the 9th highlighted.
    CalendarSession start(CalendarMode::AccrualStart, {std::nullopt, d(2027, 3, 9)}, today);
    EXPECT_EQ(start.editedDate(), today);
    EXPECT_EQ(start.shown().heading, "December  2026");
    start.switchToPartner();
    EXPECT_EQ(start.mode(), CalendarMode::AccrualEnd);
    EXPECT_EQ(start.shown().heading, "March  2027");
    EXPECT_EQ(start.shown().cells[static_cast<size_t>(start.shown().highlighted)], 9);

    CalendarSession to(CalendarMode::TransferTo, {d(2020, 1, 1), d(2021, 6, 5)}, today);
    EXPECT_EQ(to.editedDate(), d(2021, 6, 5));
    // TransferTo has no partner, so switching leaves its mode unchanged.
    to.switchToPartner();  // not a paired mode
    EXPECT_EQ(to.mode(), CalendarMode::TransferTo);
}

TEST(Calendar, InsertMovesThePartnerWhenTheDatesCross) {
    const Date today = d(2026, 12, 12);
    // The start moved past the end drags the end along.
    CalendarSession s(CalendarMode::ManagerStart, {d(2026, 12, 1), d(2026, 12, 7)}, today);
    s.pick(cellOf(s, 10));
    CalendarInsert r = s.insert();
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.pickedText, "December 10, 2026");
    EXPECT_EQ(s.dates().start, d(2026, 12, 10));
    EXPECT_EQ(s.dates().end, d(2026, 12, 10));

    // An end before the start drags the start back; one after it leaves it.
    s.switchToPartner();
    s.step(-1);
    s.pick(cellOf(s, 5));
    r = s.insert();
    // The picked text does not pad the day, unlike the archive labels. An end of 5 November before
    // the start of 10 December pulls the start back to 5 November.
    EXPECT_EQ(r.pickedText, "November 5, 2026");
    EXPECT_EQ(s.dates().start, d(2026, 11, 5));
    EXPECT_EQ(s.dates().end, d(2026, 11, 5));
    s.pick(cellOf(s, 20));
    s.insert();
    EXPECT_EQ(s.dates().start, d(2026, 11, 5));
    EXPECT_EQ(s.dates().end, d(2026, 11, 20));

    // A single date edits only its own.
    CalendarSession from(CalendarMode::TransferFrom, {d(2026, 1, 1), d(2026, 1, 2)}, today);
    from.pick(cellOf(from, 30));
    from.insert();
    EXPECT_EQ(from.dates().start, d(2026, 1, 30));
    EXPECT_EQ(from.dates().end, d(2026, 1, 2));

    // Empty cells cannot be picked.
    CalendarSession c(CalendarMode::CardCreationStart, {d(2026, 12, 12), std::nullopt}, today);
    // In December 2026, cells 0 and 41 are both blank. Both picks are ignored, so insert keeps the
    // preset 12 December.
    c.pick(0);  // before the 1st
    c.pick(41);
    EXPECT_EQ(c.insert().pickedText, "December 12, 2026");
}

TEST(Calendar, ArchiveDateMustBeSixtyDaysOld) {
    const Date today = d(2026, 12, 12);
    const Date limit = today.addDays(-60);  // 13 October 2026
    // The session opens on October with the limit preset. Picking the 14th, only 59 days back, is
    // refused and leaves the start as it was.
    CalendarSession s(CalendarMode::ArchiveDate, {limit, std::nullopt}, today);
    s.pick(cellOf(s, 14));
    CalendarInsert r = s.insert();
    EXPECT_FALSE(r.changed);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal,
              "Please select a new date.\n\nYou cannot archive cards that are less than 60 days old.     ");
    EXPECT_STREQ(calendar_text::ArchiveTitle, " Invalid Archival Date");
    EXPECT_EQ(s.dates().start, limit);

    // Re-picking the 13th, the date already held, still counts as a change, with no refusal.
    s.pick(cellOf(s, 13));
    r = s.insert();
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.refusal);
    EXPECT_EQ(r.pickedText, "October 13, 2026");
    EXPECT_EQ(s.dates().start, limit);
}

}  // namespace

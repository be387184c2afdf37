/*
 * Checks the text notation of time-card entries. This covers writing punches with their mark
 * prefixes and reading those marks back off. It also covers turning a date text and an entry into
 * a DateTime, reading compensation entries such as "PSL 07.50", the legend captions, and hour
 * totals as h:mm or decimal hours. Each test runs a table of cases and streams the case's text
 * into the failure message.
 */
#include <gtest/gtest.h>

#include "timecalc/entry.h"
#include "timecalc/hours.h"

using namespace qvl;

namespace {

const Date kDay{2026, 3, 4};

// The cases show a fixed prefix order: the edit mark ("*" management, "**" employee, "ac"
// automatic clock-out), then "c" for carried, then "b" for break. "Medium Time" gives a 12-hour
// clock with lower-case am/pm, so hour 0 becomes "12:05 am". "Short Time" gives 24 hours with
// two-digit hours.
TEST(EntryNotation, PunchesAreWrittenWithTheirMarksInOrderAndInLowerCase) {
    struct Case {
        int h, m;
        bool carried, breakPunch;
        EditMark mark;
        const char* format;
        const char* expected;
    } cases[] = {
        {10, 12, false, false, EditMark::None, "Medium Time", "10:12 am"},
        {22, 12, false, false, EditMark::None, "Short Time", "22:12"},
        {0, 5, false, false, EditMark::None, "Medium Time", "12:05 am"},
        {0, 5, false, false, EditMark::None, "Short Time", "00:05"},
        {12, 0, false, true, EditMark::None, "Medium Time", "b12:00 pm"},
        {2, 30, true, true, EditMark::None, "Medium Time", "cb02:30 am"},
        {22, 12, true, true, EditMark::Employee, "Medium Time", "**cb10:12 pm"},
        {7, 30, true, false, EditMark::Management, "Short Time", "*c07:30"},
        {18, 15, false, false, EditMark::AutoClockOut, "Medium Time", "ac06:15 pm"},
    };
    // The 41 seconds never appear in the text.
    for (const Case& c : cases)
        EXPECT_EQ(formatPunch(DateTime::make(kDay, c.h, c.m, 41), c.carried, c.breakPunch, c.mark, c.format), c.expected)
            << c.expected;
}

// Marks come off in the order they are written. Trailing blanks are stripped ("*c07:30  " gives
// "07:30"), and an empty entry yields no marks and an empty time.
TEST(EntryNotation, ReadingRemovesTheMarksInTheirOrder) {
    struct Case {
        const char* entry;
        EditMark mark;
        bool carried, breakMark;
        const char* time;
    } cases[] = {
        {"10:12 am", EditMark::None, false, false, "10:12 am"},
        {"**c10:12 am", EditMark::Employee, true, false, "10:12 am"},
        {"*b12:00 pm", EditMark::Management, false, true, "12:00 pm"},
        {"ac06:15 pm", EditMark::AutoClockOut, false, false, "06:15 pm"},
        {"cb02:30 am", EditMark::None, true, true, "02:30 am"},
        {"**cb22:12", EditMark::Employee, true, true, "22:12"},
        {"*c07:30  ", EditMark::Management, true, false, "07:30"},
        {"", EditMark::None, false, false, ""},
    };
    for (const Case& c : cases) {
        const EntryParts p = readEntry(c.entry);
        EXPECT_EQ(p.mark, c.mark) << c.entry;
        EXPECT_EQ(p.carried, c.carried) << c.entry;
        EXPECT_EQ(p.breakMark, c.breakMark) << c.entry;
        EXPECT_EQ(p.time, c.time) << c.entry;
    }
}

// A trailing blank on the date is accepted. "12:00 am" is midnight and "12:30 pm" is half past
// noon. An hour above 12 with pm, text that is no time, an impossible date like Feb 30, and an
// empty date or entry all give nullopt.
TEST(EntryNotation, DateSlotAndEntryGiveADateTimeOrNothing) {
    const DateFormats f = DateFormats::forCode('1');
    struct Case {
        const char* date;
        const char* entry;
        std::optional<DateTime> expected;
    } cases[] = {
        {"Mar 04 2026", "**c10:12 pm", DateTime::make(kDay, 22, 12)},
        {"Mar 04 2026 ", "22:12", DateTime::make(kDay, 22, 12)},
        {"Mar 04 2026", "12:00 am", DateTime::make(kDay, 0, 0)},
        {"Mar 04 2026", "12:30 pm", DateTime::make(kDay, 12, 30)},
        // Another date order's card pattern still names one day.
        {"04 Mar 2026", "b10:12 am", DateTime::make(kDay, 10, 12)},
        {"Mar 04 2026", "25:99 pm", std::nullopt},
        {"Mar 04 2026", "13:10 pm", std::nullopt},
        {"Mar 04 2026", "lunch", std::nullopt},
        {"Mar 04 2026", "", std::nullopt},
        {"someday", "10:12 am", std::nullopt},
        {"Feb 30 2026", "10:12 am", std::nullopt},
        {"", "10:12 am", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(entryDateTime(c.date, c.entry, f), c.expected) << c.date << " " << c.entry;
}

// Marks are dropped but the time keeps its own form, so "*b9:05 am" keeps its single-digit hour.
// An entry that is no time gives "".
TEST(EntryNotation, ClockTimeIgnoresMarks) {
    struct Case {
        const char* entry;
        const char* expected;
    } cases[] = {
        {"**c10:12 am", "10:12 am"}, {"ac06:15 pm", "06:15 pm"}, {"cb22:12", "22:12"},
        {"*b9:05 am", "9:05 am"},     {"10:12 am", "10:12 am"},   {"lunch", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(entryClockTime(c.entry), c.expected) << c.entry;
}

// entryHasMark ignores case, so "**C10:00 AM" has "c". In the cases with the second argument true,
// "*cb02:30 am" counts as carried but "c06:00 am" does not.
TEST(EntryNotation, MarkTests) {
    EXPECT_TRUE(entryHasMark("cb10:00 am", "cb"));
    EXPECT_TRUE(entryHasMark("**C10:00 AM", "c"));
    EXPECT_TRUE(entryHasMark("*b12:00 pm", "b"));
    EXPECT_FALSE(entryHasMark("10:00 am", "b"));
    EXPECT_FALSE(entryHasMark("c10:00 am", "cb"));
    // The "c" of the automatic clock-out mark is no carry mark.
    EXPECT_TRUE(entryHasMark("ac06:15 pm", "c"));
    EXPECT_FALSE(entryIsCarried("ac06:15 pm"));
    EXPECT_TRUE(entryIsCarried("c06:00 am"));
    EXPECT_TRUE(entryIsCarried("**c06:00 am"));
    EXPECT_TRUE(entryIsCarried("*cb02:30 am", true));
    EXPECT_FALSE(entryIsCarried("c06:00 am", true));
    EXPECT_FALSE(entryIsCarried("b12:00 pm"));
}

// ':' reads hours and minutes, and '.' reads hours and hundredths. "02.33" is 120 + 19.8, rounded
// to 140. "10.10" is 600 + 6. The code ignores case, and an unknown code still reads, with kind
// nullopt. "PHT 0800" has no separator and fails.
TEST(CompensationEntries, SeparatorDecidesMinutesOrHundredths) {
    struct Case {
        const char* entry;
        std::optional<CompCode> kind;
        char separator;
        int minutes;
    } cases[] = {
        {"PHT 08:00", CompCode::PHT, ':', 480},
        {"PSL 07.50", CompCode::PSL, '.', 450},
        {"PVT04:30", CompCode::PVT, ':', 270},
        {"VT 01.25", CompCode::VT, '.', 75},
        {"SL 02.33", CompCode::SL, '.', 140},   // 33 hundredths are 19.8 minutes
        {"PCT 10.10", CompCode::PCT, '.', 606},
        {"PPT 03:15", CompCode::PPT, ':', 195},
        {"PT 00:45", CompCode::PT, ':', 45},
        {"PBT 08.00", CompCode::PBT, '.', 480},
        {"pht 01:00", CompCode::PHT, ':', 60},
        {"XYZ 01:00", std::nullopt, ':', 60},
        {"PSL:08.50", std::nullopt, '.', 510},  // the last separator counts
        {"Comp. 08:00", std::nullopt, ':', 480},
        {"P.T 02:30", std::nullopt, ':', 150},
    };
    for (const Case& c : cases) {
        const auto e = readCompEntry(c.entry);
        // ASSERT ends the test on an unreadable entry, so e is never dereferenced empty.
        ASSERT_TRUE(e) << c.entry;
        EXPECT_EQ(e->kind, c.kind) << c.entry;
        EXPECT_EQ(e->separator, c.separator) << c.entry;
        EXPECT_EQ(e->minutes, c.minutes) << c.entry;
    }
    EXPECT_FALSE(readCompEntry("PHT 0800"));
    EXPECT_FALSE(readCompEntry(""));
}

TEST(CompensationEntries, CodesAndTheirLegendTexts) {
    const char* const expected[][2] = {
        {"PSL", "Paid Sick Leave"},    {"SL", "Unpaid Sick Leave"},    {"PVT", "Paid Vacation Time"},
        {"VT", "Unpaid Vacation Time"}, {"PPT", "Paid Personal Time"}, {"PT", "Unpaid Personal Time"},
        {"PCT", "Paid Comp. Time"},    {"PHT", "Paid Holiday Time"},   {"PBT", "Paid Birthday"},
    };
    // The nine expected rows must match kCompCodes in both length and order. Each code text also
    // converts back to its code, while the partial "PH" does not.
    for (size_t i = 0; i < kCompCodes.size(); ++i) {
        EXPECT_STREQ(compCodeText(kCompCodes[i]), expected[i][0]);
        EXPECT_STREQ(compCodeMeaning(kCompCodes[i]), expected[i][1]);
        EXPECT_EQ(compCodeFromText(expected[i][0]), kCompCodes[i]);
    }
    EXPECT_FALSE(compCodeFromText("PH"));
}

TEST(Legend, SixteenCaptionsReformattedAtStartUp) {
    const char* const expected[kLegendCount] = {
        "*\tManagement Edited Time",
        "**\tEmployee Edited Time",
        "PSL\tPaid Sick Leave",
        "SL\tUnpaid Sick Leave",
        "PVT\tPaid Vacation Time",
        "VT\tUnpaid Vacation Time",
        "PPT\tPaid Personal Time",
        "PT\tUnpaid Personal Time",
        "PCT\tPaid Comp. Time",
        "PHT\tPaid Holiday Time",
        "PBT\tPaid Birthday",
        "B\tBreak Time",
        "C\tCarried Over To Yesterday's Shift",
        "+\tShift Carried Over To Next Time Card",
        "SA\tShift Adjustment",
        "AC\tAutomatically Clocked Out",
    };
    const auto shown = legendMenuCaptions();
    for (int i = 0; i < kLegendCount; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], expected[i]);
    // The stored captions differ in spacing ("PSLPaid Sick Leave", "*  Management...").
    // legendMenuCaptions gives each as code, tab, meaning.
    EXPECT_STREQ(legendCaptions()[2], "PSLPaid Sick Leave");
    EXPECT_STREQ(legendCaptions()[0], "*  Management Edited Time");
}

// HrFormat 0 writes h:mm. HrFormat 1 writes decimal hours, with two decimals for periods and three
// for days. 20 minutes is 0.333..., giving 0.33 and 0.333. 1 minute gives 0.02 and 0.017, showing
// rounding rather than cutting. Negative totals keep the sign. 4193832060 minutes is exactly
// 69897201 hours, a value past 32 bits.
TEST(HourTotals, MinutesOrFractionsByHrFormat) {
    struct Case {
        int64_t minutes;
        const char* minutesForm;
        const char* period;  // HrFormat 1, two decimals
        const char* day;     // HrFormat 1, three decimals
    } cases[] = {
        {510, "8:30", "8.50", "8.500"},     {465, "7:45", "7.75", "7.750"},
        {0, "0:00", "0.00", "0.000"},       {20, "0:20", "0.33", "0.333"},
        {1, "0:01", "0.02", "0.017"},       {59, "0:59", "0.98", "0.983"},
        {605, "10:05", "10.08", "10.083"},  {2400, "40:00", "40.00", "40.000"},
        {-30, "-0:30", "-0.50", "-0.500"},
        {4193832060, "69897201:00", "69897201.00", "69897201.000"},  // past 32 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatPeriodHours(c.minutes, 0), c.minutesForm);
        EXPECT_EQ(formatDayHours(c.minutes, 0), c.minutesForm);
        EXPECT_EQ(formatPeriodHours(c.minutes, 1), c.period);
        EXPECT_EQ(formatDayHours(c.minutes, 1), c.day);
    }
}

}  // namespace

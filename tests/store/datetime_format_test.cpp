/*
 * Checks that date and time text is both written and read back. Fixed values are rendered through
 * every pattern the program uses. Card and numeric dates are round-tripped day by day for each
 * date-order code. Invalid dates and times must be refused, and typed dates must keep their year.
 * Short-date formats map to an order code, and Date and DateTime arithmetic is checked.
 */
#include <gtest/gtest.h>

#include "store/format.h"
#include "store/text.h"

using namespace qvl;

namespace {

// The values are chosen so that forms which look alike give different text: hour 18 is "18" on the
// 24-hour clock and "06" or "6" on the 12-hour clock, and day 4 is "04" under dd but "4" under d.
const DateTime kEvening = DateTime::make(Date{2026, 3, 4}, 18, 15, 9);  // a Wednesday

// The meaning of mm depends on what is around it. In "mm/dd/yyyy" it gives the month, "03", while
// after an hour in "hh:mm ampm" it gives the minutes, "15". Adding ampm switches h to the 12-hour
// clock, so "h:mm:ss" gives "18" and "h:mm:ss ampm" gives "6". The case of the marker sets the
// case of the output: "ampm" gives "pm" and "AM/PM" gives "PM". At 0:05 the 12-hour forms read
// "12:05 am", and noon reads "12:00 pm".
TEST(Format, RendersEveryPatternTheProgramUses) {
    struct Case {
        DateTime t;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {kEvening, "mmm dd yyyy", "Mar 04 2026"},
        {kEvening, "dd mmm yyyy", "04 Mar 2026"},
        {kEvening, "yyyy mmm dd", "2026 Mar 04"},
        {kEvening, "mmm dd, yyyy", "Mar 04, 2026"},
        {kEvening, "mmmm dd, yyyy", "March 04, 2026"},
        {kEvening, "dd mmmm yyyy", "04 March 2026"},
        {kEvening, "mm/dd/yyyy", "03/04/2026"},
        {kEvening, "yy/mm/dd", "26/03/04"},
        {kEvening, "mmddyy", "030426"},
        {kEvening, "dd-mm-yy", "04-03-26"},
        {kEvening, "mmm d, yyyy", "Mar 4, 2026"},
        {kEvening, "dddd", "Wednesday"},
        {kEvening, "ddd", "Wed"},
        {kEvening, "yyyymmdd", "20260304"},
        {kEvening, "Medium Time", "06:15 pm"},
        {kEvening, "Short Time", "18:15"},
        {kEvening, "hh:mm ampm", "06:15 pm"},
        {kEvening, "h:mm:ss", "18:15:09"},
        {kEvening, "h:mm:ss ampm", "6:15:09 pm"},
        {kEvening, "hhmmss", "181509"},
        {kEvening, "hhmmss am/pm", "061509 pm"},
        {kEvening, "hh:mm AM/PM", "06:15 PM"},
        {kEvening, "hh:mmampm   mmm dd", "06:15pm   Mar 04"},
        {DateTime::make(Date{2026, 12, 11}, 0, 5), "Medium Time", "12:05 am"},
        {DateTime::make(Date{2026, 12, 11}, 12, 0), "Medium Time", "12:00 pm"},
        {DateTime::make(Date{2026, 12, 11}, 0, 5), "Short Time", "00:05"},
    };
    // The pattern is streamed with each failure so that the failing row names itself.
    for (const Case& c : cases) EXPECT_EQ(formatDateTime(c.t, c.pattern), c.expected) << c.pattern;
    // The weekday name comes out as "Friday" and upper() raises it to "FRIDAY", the same shape
    // that the daily copy file names use.
    EXPECT_EQ(upper(formatDate(Date{2026, 12, 11}, "yyyy-mm-dd    dddd")), "2026-12-11    FRIDAY");
}

// The span runs from 2023-12-25 to 2026-03-01, so it crosses two year ends and the leap day
// 2024-02-29 for every order code.
TEST(Format, CardDatesReadBackForEveryDateOrder) {
    for (char code : {'1', '2', '3'}) {
        const DateFormats f = DateFormats::forCode(code);
        for (Date d{2023, 12, 25}; d < Date{2026, 3, 2}; d = d.addDays(1)) {
            const std::string text = formatDate(d, f.card);
            // Card dates have a fixed width, as in "Mar 04 2026". ASSERT stops at the first bad
            // day instead of reporting hundreds.
            ASSERT_EQ(text.size(), 11u) << text;
            ASSERT_EQ(parseDate(text, f.card), d) << text;
            ASSERT_EQ(parseDate(formatDate(d, f.numeric), f.numeric), d);
        }
    }
}

// Each text is wrong in a different way: a day the month lacks, an unknown month name, empty text,
// trailing characters, digits where a month name belongs, and a missing day.
TEST(Format, DatesThatAreNotDatesAreRefused) {
    for (const char* text : {"Feb 30 2026", "Foo 01 2026", "", "Jan 05 2026x", "13/45/2026", "Jan  2026"})
        EXPECT_FALSE(parseDate(text, "mmm dd yyyy").has_value()) << text;
    // 2025 is not a leap year, so February 29 is refused, while 2024 accepts it.
    EXPECT_FALSE(parseDate("02/29/2025", "mm/dd/yyyy").has_value());
    EXPECT_EQ(parseDate("02/29/2024", "mm/dd/yyyy"), (Date{2024, 2, 29}));
}

// A date as people type it: a two- or four-digit year, with or without
// separators; two-digit years in 1930..2029; never a date cut short.
TEST(Format, TypedDatesKeepTheirYear) {
    // Here nullopt means the text is refused. The two-digit year window is shown by "010130",
    // which reads as 1930, and "123129", which reads as 2029. "022930" is refused because 1930 has
    // no February 29.
    const struct {
        const char* typed;
        std::optional<Date> read;
    } cases[] = {
        {"120126", Date{2026, 12, 1}},       {"12012026", Date{2026, 12, 1}},
        {"12/01/2026", Date{2026, 12, 1}},   {" 12/1/2026 ", Date{2026, 12, 1}},
        {"12-13-1990", Date{1990, 12, 13}},  {"12.13.90", Date{1990, 12, 13}},
        {"010130", Date{1930, 1, 1}},        {"123129", Date{2029, 12, 31}},
        {"02/29/2028", Date{2028, 2, 29}},   {"02/29/2027", std::nullopt},
        {"022930", std::nullopt},            {"13/01/2026", std::nullopt},
        {"12/01/202", std::nullopt},         {"1201202", std::nullopt},
        {"12/01", std::nullopt},             {"12//2026", std::nullopt},
        {"12/01/2026/1", std::nullopt},      {"", std::nullopt},
        {"00/10/2026", std::nullopt},        {"12/01/0000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseTypedDate(c.typed), c.read) << c.typed;
}

// 12:00 am reads as 0 seconds and 12:30 pm as 45000. Text without a suffix is read on the 24-hour
// clock, so "22:12" is allowed but "13:00 pm" is refused.
TEST(Format, TimesReadBack) {
    struct Case {
        const char* text;
        int seconds;  // -1: refused
    } cases[] = {
        {"10:12 am", 10 * 3600 + 12 * 60}, {"22:12", 22 * 3600 + 12 * 60}, {"12:00 am", 0},
        {"12:30 pm", 12 * 3600 + 1800},    {"06:15pm", 18 * 3600 + 900},    {"7:05:09 PM", 19 * 3600 + 309},
        {"25:99 pm", -1},                  {"13:00 pm", -1},                {"abc", -1},
        {"10:61", -1},                     {"", -1},                        {"10", -1},
        {"10:12 xm", -1},
    };
    for (const Case& c : cases) {
        const auto got = parseTime(c.text);
        if (c.seconds < 0)
            EXPECT_FALSE(got.has_value()) << c.text;
        else
            EXPECT_EQ(got, c.seconds) << c.text;
    }
}

// The cases map month-first formats to '1', day-first to '2' and year-first to '3', whatever the
// separator or whether the year is %y or %Y.
TEST(Format, DateOrderFromTheShortDateFormat) {
    EXPECT_EQ(dateOrderFromShortDateFormat("%m/%d/%y"), '1');
    EXPECT_EQ(dateOrderFromShortDateFormat("%d/%m/%Y"), '2');
    EXPECT_EQ(dateOrderFromShortDateFormat("%d.%m.%y"), '2');
    EXPECT_EQ(dateOrderFromShortDateFormat("%Y-%m-%d"), '3');
    EXPECT_EQ(dateOrderFromShortDateFormat("%y/%m/%d"), '3');
}

TEST(DateTimeValues, WeekdaysAndArithmetic) {
    // Weekdays count from 1 for Sunday, so Friday is 6.
    EXPECT_EQ((Date{2026, 12, 11}).weekday(), 6);  // Friday
    EXPECT_EQ((Date{2000, 1, 2}).weekday(), 1);    // Sunday
    EXPECT_EQ((Date{2024, 2, 28}).addDays(2), (Date{2024, 3, 1}));
    EXPECT_EQ((Date{2026, 12, 31}).addDays(1), (Date{2027, 1, 1}));
    // Adding 45 seconds to 23:59:30 on December 31 carries the day, month and year over at once,
    // giving 00:00:15 on January 1.
    const DateTime late = DateTime::make(Date{2026, 12, 31}, 23, 59, 30);
    EXPECT_EQ(late.addSeconds(45), DateTime::make(Date{2027, 1, 1}, 0, 0, 15));
}

}  // namespace

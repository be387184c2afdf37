/*
 * Tests the holiday text helpers, which read a stored holiday string into month, day, credit hours
 * and an optional floating rule under a date-order code, read the credit alone, find the day a
 * floating rule falls on in a year, and rebuild floating texts for a year. They also test the
 * editor form's load and apply steps. A text reads like "MM/DD  -  8 Hrs." or "MM/DD  -  H : MM"
 * followed by "FD" and two digits, the occurrence then the weekday. The order code '2' puts the
 * day first. Apply either writes the whole entry or leaves it unchanged and reports an error and a
 * field to focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/holidays.h"

using namespace qvl;

namespace {

// Under '1' and '3' the first number is the month, as "12/25" under '3' shows. "FD91" stays a
// fixed day because 9 is not a valid occurrence. Blank or non-numeric texts give no value.
TEST(Holidays, ParseStaticAndFloatingTexts) {
    struct Case {
        const char* text;
        char order;
        std::optional<HolidayText> expected;
    };
    // The builders fill the last three fields as floating flag, occurrence and weekday; a fixed
    // holiday has false, 0 and 0.
    auto fixed = [](int m, int d, int h, int min = 0) { return HolidayText{m, d, h, min, false, 0, 0}; };
    auto floating = [](int m, int d, int h, int min, int occ, int wd) { return HolidayText{m, d, h, min, true, occ, wd}; };
    const std::vector<Case> cases = {
        {"01/01  -  8 Hrs.", '1', fixed(1, 1, 8)},
        {"12/25  -  8 Hrs.", '3', fixed(12, 25, 8)},
        {"25/12  -  12 Hrs.", '2', fixed(12, 25, 12)},
        {"07/04  -  8 Hrs.", '2', fixed(4, 7, 8)},  // the day comes first under '2'
        {"11/22  -  8 Hrs. FD34", '1', floating(11, 22, 8, 0, 3, 4)},
        {"26/11  -  8 : 00 FD34", '2', floating(11, 26, 8, 0, 3, 4)},
        {"05/25  -  10 : 30 FD41", '1', floating(5, 25, 10, 30, 4, 1)},
        {"05/25  -  8 Hrs. FD91", '1', fixed(5, 25, 8)},  // no such occurrence: not floating
        {"", '1', std::nullopt},
        {"                      ", '1', std::nullopt},
        {"ab/01  -  8 Hrs.", '1', std::nullopt},
    };
    for (const auto& c : cases) {
        const auto h = parseHolidayText(c.text, c.order);
        ASSERT_EQ(h.has_value(), c.expected.has_value()) << c.text;
        if (!h) continue;
        EXPECT_EQ(h->month, c.expected->month) << c.text;
        EXPECT_EQ(h->day, c.expected->day) << c.text;
        EXPECT_EQ(h->hours, c.expected->hours) << c.text;
        EXPECT_EQ(h->minutes, c.expected->minutes) << c.text;
        EXPECT_EQ(h->floating, c.expected->floating) << c.text;
        EXPECT_EQ(h->occurrence, c.expected->occurrence) << c.text;
        EXPECT_EQ(h->weekday, c.expected->weekday) << c.text;
    }
}

// The hours start at index 10, just after "MM/DD  -  ". Minutes come only from the digits after
// the first colon, so "24 : 5" gives (24, 5), and "Hrs." texts give 0 minutes.
TEST(Holidays, CreditComesFromCharacter11AndTheFirstColon) {
    using Credit = std::optional<std::pair<int, int>>;
    const std::vector<std::pair<const char*, Credit>> cases = {
        {"01/01  -  8 Hrs.", std::pair{8, 0}},
        {"01/01  -  12 Hrs.", std::pair{12, 0}},
        {"11/26  -  8 : 00 FD34", std::pair{8, 0}},
        {"11/26  -  4 : 30 FD34", std::pair{4, 30}},
        {"11/26  -  24 : 5 FD34", std::pair{24, 5}},
        {"01/01  -  x Hrs.", std::nullopt},
        {"01/01  -  ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, credit] : cases) EXPECT_EQ(holidayCredit(text), credit) << text;
}

// Occurrence counts from 0 for the first weekday of the month, and 4 means the last one. Weekday 0
// is Sunday. For example, November 2026 has its first Thursday on the 5th, so occurrence 3 lands
// three weeks later, on the 26th.
TEST(Holidays, FloatingDay) {
    struct Case {
        int year, month, occurrence, weekday, day;
    };
    const std::vector<Case> cases = {
        {2026, 11, 3, 4, 26},  // 4th Thursday of November 2026
        {2025, 11, 3, 4, 27},
        {2018, 11, 3, 4, 22},
        {2026, 5, 4, 1, 25},  // last Monday of May
        {2026, 9, 0, 1, 7},   // Labor Day
        {2026, 1, 2, 1, 19},  // 3rd Monday of January
        {2024, 2, 4, 4, 29},  // last Thursday of a leap February
        {2026, 3, 4, 2, 31},  // last Tuesday of March, the 31st
        {2026, 2, 1, 0, 8},   // 2nd Sunday
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatingDay(c.year, c.month, c.occurrence, c.weekday), c.day)
            << c.year << "-" << c.month << " " << c.occurrence << "/" << c.weekday;
}

// Entries 3, 4 and 13 are rebuilt whatever their third field holds, while entry 14 with the same
// floating text keeps it. A rebuilt text always takes the "H : MM" form, so "8 Hrs." becomes "8 :
// 00".
TEST(Holidays, RecomputeRebuildsFloatingTextsOfTheShownEntries) {
    CardCreationSettings s = CardCreationSettings::defaults();
    s.holidays[3] = {"Thanksgiving", "11/22  -  8 Hrs. FD34", 1, {}};
    s.holidays[4] = {"Memorial", "05/31  -  10 : 30 FD41", 0, {}};
    s.holidays[13] = {"Labor", "09/01  -  8 Hrs. FD01", 0, {}};
    s.holidays[14] = {"Hidden", "11/22  -  8 Hrs. FD34", 0, {}};  // kept as it is
    // Entry 0 comes from the defaults and is fixed, so recomputing leaves its text as it was.
    recomputeFloatingHolidays(s, 2026, '1');
    EXPECT_EQ(s.holidays[0].text, "01/01  -  8 Hrs.");
    EXPECT_EQ(s.holidays[3].text, "11/26  -  8 : 00 FD34");
    EXPECT_EQ(s.holidays[4].text, "05/25  -  10 : 30 FD41");
    EXPECT_EQ(s.holidays[13].text, "09/07  -  8 : 00 FD01");
    EXPECT_EQ(s.holidays[14].text, "11/22  -  8 Hrs. FD34");
    // A rebuilt text is read back the same, and recomputing again changes nothing.
    EXPECT_EQ(holidayCredit(s.holidays[4].text), (std::pair{10, 30}));
    // The copy is the baseline for checking that a second recompute for the same year rewrites
    // nothing.
    const auto again = s;
    recomputeFloatingHolidays(s, 2026, '1');
    EXPECT_EQ(s.holidays[3].text, again.holidays[3].text);

    CardCreationSettings dayFirst;
    dayFirst.holidays[0] = {"Thanksgiving", "22/11  -  8 Hrs. FD34", 0, {}};
    // Under '2' the rebuilt text stays day first: the fourth Thursday of November 2027 is the
    // 25th, written "25/11".
    recomputeFloatingHolidays(dayFirst, 2027, '2');
    EXPECT_EQ(dayFirst.holidays[0].text, "25/11  -  8 : 00 FD34");
}

// Loading a form splits the text into month, day, hours and minutes strings, padding minutes to
// "00" for an "Hrs." text. It turns each nonzero kHolidayExempt slot into true.
TEST(Holidays, EditorOpensOnTheEntry) {
    HolidayEntry fixed{"Christmas", "12/25  -  8 Hrs.", 1, {kHolidayExempt, 0, 0, 0, 0, 0, kHolidayExempt}};
    HolidayForm f = holidayFormFor(fixed, '1');
    EXPECT_EQ(f.name, "Christmas");
    EXPECT_EQ(f.month, "12");
    EXPECT_EQ(f.day, "25");
    EXPECT_EQ(f.hours, "8");
    EXPECT_EQ(f.minutes, "00");
    EXPECT_FALSE(f.floating);
    EXPECT_EQ(f.exempt, (std::array<bool, 7>{true, false, false, false, false, false, true}));

    HolidayEntry floating{"Thanks", "26/11  -  12 : 30 FD34", 0, {}};
    f = holidayFormFor(floating, '2');
    EXPECT_EQ(f.month, "11");
    EXPECT_EQ(f.day, "26");
    EXPECT_EQ(f.hours, "12");
    EXPECT_EQ(f.minutes, "30");
    EXPECT_TRUE(f.floating);
    EXPECT_EQ(f.occurrence, 3);
    EXPECT_EQ(f.weekday, 4);

    // An empty entry opens with the name "Edit" and blank fields.
    f = holidayFormFor(HolidayEntry{}, '1');
    EXPECT_EQ(f.name, "Edit");
    EXPECT_EQ(f.month, "");
    EXPECT_EQ(f.hours, "");

    // Floating mode: the day follows month, occurrence and weekday.
    f.floating = true;
    f.month = "5";
    f.occurrence = 4;
    f.weekday = 1;
    // Occurrence 4 with weekday 1 is the last Monday, and in May 2026 that is the 25th, which
    // overwrites the day box.
    updateFloatingDay(f, 2026);
    EXPECT_EQ(f.day, "25");
}

// Each invalid case must name the faulty field for focus and keep the entry's name and text as
// they were before the call. The day is checked against the given year, so February 29 fails in
// 2026.
TEST(Holidays, ApplyRefusesInvalidEntries) {
    struct Case {
        const char* month;
        const char* day;
        const char* hours;
        const char* message;
        HolidayField focus;
    };
    const std::vector<Case> cases = {
        {"13", "01", "8", holiday_text::InvalidMonth, HolidayField::Month},
        {"00", "01", "8", holiday_text::InvalidMonth, HolidayField::Month},
        {"", "01", "8", holiday_text::InvalidMonth, HolidayField::Month},
        {"02", "29", "8", holiday_text::InvalidDay, HolidayField::Day},  // 2026 is no leap year
        {"04", "31", "8", holiday_text::InvalidDay, HolidayField::Day},
        {"04", "", "8", holiday_text::InvalidDay, HolidayField::Day},
        {"04", "30", "25", holiday_text::HoursTooHigh, HolidayField::Hours},
        {"04", "30", "0", holiday_text::HoursTooLow, HolidayField::Hours},
        {"04", "30", "", holiday_text::HoursTooLow, HolidayField::Hours},
    };
    for (const auto& c : cases) {
        HolidayEntry entry{"Old", "01/01  -  8 Hrs.", 1, {}};
        const HolidayEntry before = entry;
        HolidayForm f;
        f.name = "New";
        f.month = c.month;
        f.day = c.day;
        f.hours = c.hours;
        // The year argument decides leap-year day checks; '1' reads the boxes month first.
        const auto r = applyHolidayForm(f, 2026, '1', entry);
        ASSERT_TRUE(r.error) << c.month << "/" << c.day << " " << c.hours;
        EXPECT_EQ(r.error->text, c.message);
        EXPECT_EQ(r.error->title, "Invalid Entry");
        EXPECT_EQ(r.focus, c.focus) << c.message;
        EXPECT_EQ(entry.name, before.name);
        EXPECT_EQ(entry.text, before.text);
    }
}

// Apply trims the name and drops leading zeros from the hours. It writes minutes only in the
// floating form, so 45 minutes never reach a fixed text.
TEST(Holidays, ApplyWritesTheEntry) {
    HolidayEntry entry;
    HolidayForm f;
    f.name = "  Leap Day  ";
    f.month = "02";
    f.day = "29";
    f.hours = "08";
    f.minutes = "45";  // the minutes box is not part of the text
    f.exempt[0] = true;
    // 2028 is a leap year, so February 29 passes the day check here.
    auto r = applyHolidayForm(f, 2028, '1', entry);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(entry.name, "Leap Day");
    EXPECT_EQ(entry.text, "02/29  -  8 Hrs.");
    EXPECT_EQ(entry.exempt, (std::array<int16_t, 7>{kHolidayExempt, 0, 0, 0, 0, 0, 0}));

    // Day first, floating: the day is the rule's whatever the box says.
    f = HolidayForm{};
    f.name = "Thanksgiving Day";
    f.month = "11";
    f.day = "01";
    f.hours = "24";
    f.floating = true;
    f.occurrence = 3;
    f.weekday = 4;
    // The day box says 01, but the rule gives the fourth Thursday of November 2026, the 26th. The
    // text keeps the "Hrs." form even though the entry is floating.
    r = applyHolidayForm(f, 2026, '2', entry);
    EXPECT_FALSE(r.error);
    // Names longer than 12 characters are cut at 12.
    EXPECT_EQ(entry.name, "Thanksgiving");  // the file holds 12 characters
    EXPECT_EQ(entry.text, "26/11  -  24 Hrs. FD34");
    EXPECT_EQ(holidayCredit(entry.text), (std::pair{24, 0}));
    EXPECT_EQ(entry.exempt, (std::array<int16_t, 7>{}));

    // A blank name frees the entry.
    f.name = "   ";
    // A blank name resets the entry to "Edit" with an empty text; the error check passes even
    // though the form is floating.
    r = applyHolidayForm(f, 2026, '1', entry);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(entry.name, "Edit");
    EXPECT_EQ(entry.text, "");
}

}  // namespace

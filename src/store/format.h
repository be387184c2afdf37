// Rendering and reading of dates and times by pattern, with English month
// and weekday names whatever the locale.
//
// Patterns use these tokens: yyyy yy, mmmm mmm mm m (months; minutes right
// after an hour token or right before a seconds token), dddd ddd dd d,
// hh h, nn n, ss s, and ampm / am/pm / a/p (12-hour clock; lower case when
// the token is written in lower case). Anything else, text in double quotes
// and a character after a backslash are copied as they stand.
// The named formats "Medium Time" (hh:mm am) and "Short Time" (hh:mm,
// 24-hour) are also understood.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/datetime.h"

namespace qvl {

std::string formatDateTime(const DateTime& t, std::string_view pattern);
inline std::string formatDate(const Date& d, std::string_view pattern) {
    return formatDateTime(DateTime{d, 0}, pattern);
}

const char* monthName(int month);       // "January"
const char* monthAbbrev(int month);     // "Jan"
const char* weekdayName(int weekday);   // 1 = "Sunday"
const char* weekdayAbbrev(int weekday); // 1 = "Sun"

// Reads a date written in a date pattern (the day-month-year tokens and
// their separators; blanks match any run of blanks). Two-digit years fall in
// 1930..2029. Returns nothing for text that is not a real date.
std::optional<Date> parseDate(std::string_view text, std::string_view pattern);

// Reads a date as a person types it, month first: six digits MMDDYY or
// eight MMDDYYYY, or the three numbers apart ("12/1/2026", "12-01-26",
// "12.01.2026"). A two-digit year falls in 1930..2029, as in parseDate.
// Nothing when the text is not one of these or the date does not exist.
std::optional<Date> parseTypedDate(std::string_view typed);

// Reads a time of day: "h:mm", "h:mm:ss", each optionally followed by
// am/pm (with or without a blank, any case). Returns seconds since midnight.
std::optional<int> parseTime(std::string_view text);

// Reads "date time" where the date is in `datePattern`.
std::optional<DateTime> parseDateTime(std::string_view dateText, std::string_view timeText,
                                      std::string_view datePattern);

// The date order code: '1' month first, '2' day first, '3' year first.
// The patterns derived from it.
struct DateFormats {
    char code = '1';
    std::string numeric;       // mm/dd/yyyy
    std::string shortNumeric;  // mm/dd/yy
    std::string compact;       // mmddyy
    std::string card;          // mmm dd yyyy (always 11 characters)
    std::string cardComma;     // mmm dd, yyyy
    std::string longDate;      // mmmm dd, yyyy
    std::string dashed;        // mm-dd-yy
    std::string dayMonth;      // mmm dd

    static DateFormats forCode(char code);
};

// A date slot's text read as a date: the card date pattern of `f` first,
// then the card patterns of the other date orders (month names are English,
// so the three cannot be confused). Nothing for blank or other text.
std::optional<Date> readCardDate(std::string_view text, const DateFormats& f);

// Decides the code the way the program always has: format 30 Dec 2000 and
// 1 Dec 1999 with the short date format `strftimeFormat` (for example the
// locale's "%m/%d/%y"): when the first does not begin with "30" the code is
// '1', else '2'; when the second begins with "1999" or "99" it is '3'.
char dateOrderFromShortDateFormat(std::string_view strftimeFormat);
// The same from this process's LC_TIME locale.
char dateOrderFromLocale();

}  // namespace qvl

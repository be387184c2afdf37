/*
 * Converts dates to and from a day count since 1970-01-01, and derives weekdays, month lengths,
 * validity and second stamps from it.
 */
#include "store/datetime.h"

namespace qvl {

// Howard Hinnant's days-from-civil and civil-from-days.
int64_t Date::serial() const {
    int64_t y = year;
    const unsigned m = static_cast<unsigned>(month);
    const unsigned d = static_cast<unsigned>(day);
    // January and February count as months of the year before, so that each shifted year starts in
    // March and a leap day falls at its end.
    y -= m <= 2;
    // Floor division into 400-year eras of 146097 days: y = -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The day of the shifted year, with March 1 as 0. For 1970-01-01: y = 1969, era 4, yoe 369,
    // doy (153*10+2)/5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Continuing 1970-01-01: doe = 134685 + 92 - 3 + 306 = 135080, and 4*146097 + 135080 = 719468,
    // so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

Date Date::fromSerial(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the 4-, 100- and 400-year leap days within the era, giving a year of the era from
    // 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March, so mp 10 and 11 are January and February of the following year; hence
    // y + (m <= 2).
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return days[month - 1];
}

bool Date::valid(int y, int m, int d) {
    return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

std::optional<Date> Date::make(int y, int m, int d) {
    if (!valid(y, m, d)) return std::nullopt;
    return Date{y, m, d};
}

int Date::weekday() const {
    // 1970-01-01 was a Thursday (5 when Sunday is 1).
    int64_t w = (serial() + 4) % 7;
    // % keeps the sign of the dividend. Serial -5 gives -1, then 6, then weekday 7: 1969-12-27 was
    // a Saturday.
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

DateTime DateTime::fromStamp(int64_t s) {
    int64_t days = s / 86400;
    int64_t rest = s % 86400;
    // Stamp -1 gives days 0 and rest -1, which becomes day -1 at 86399, that is 1969-12-31
    // 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return DateTime{Date::fromSerial(days), static_cast<int>(rest)};
}

}  // namespace qvl

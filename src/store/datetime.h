// Calendar dates and times of day, independent of the system's locale and
// time zone. A Date is a proleptic Gregorian day; a DateTime adds the
// seconds since midnight. Both are plain values that compare and add.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace qvl {

struct Date {
    int year = 1899;
    int month = 12;
    int day = 30;

    // Days since 1970-01-01 (negative before).
    int64_t serial() const;
    static Date fromSerial(int64_t days);
    static bool valid(int year, int month, int day);
    static std::optional<Date> make(int year, int month, int day);

    Date addDays(int64_t n) const { return fromSerial(serial() + n); }
    // 1 = Sunday .. 7 = Saturday.
    int weekday() const;

    auto operator<=>(const Date&) const = default;
};

int daysInMonth(int year, int month);

struct DateTime {
    Date date;
    int seconds = 0;  // 0 .. 86399

    int hour() const { return seconds / 3600; }
    int minute() const { return seconds / 60 % 60; }
    int second() const { return seconds % 60; }
    static DateTime make(Date d, int h, int m, int s = 0) { return {d, h * 3600 + m * 60 + s}; }
    // Whole seconds since 1970-01-01 00:00.
    int64_t stamp() const { return date.serial() * 86400 + seconds; }
    static DateTime fromStamp(int64_t s);
    DateTime addSeconds(int64_t n) const { return fromStamp(stamp() + n); }

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace qvl

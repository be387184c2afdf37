#include "timecalc/overtime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "store/text.h"

namespace qvl {

namespace {

// A number as the card stores it ("8", "7.25", " 40"): the leading number
// of the trimmed text, nothing when the text does not begin with one.
std::optional<double> readNumber(std::string_view text) {
    const std::string t = trim(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    if (i >= t.size() || t[i] < '0' || t[i] > '9') return std::nullopt;
    return val(t);
}

// Hours to whole minutes, kept within a range no card comes near.
int64_t hoursToMinutes(double hours) {
    const double m = std::round(std::clamp(hours, -1.0e6, 1.0e6) * 60.0);
    return static_cast<int64_t>(m);
}

int64_t regularSum(const WeekSplit& days) {
    int64_t s = 0;
    for (const DaySplit& d : days) s += d.regular;
    return s;
}

// The weekly walk with limit L. With a weekly threshold a day that reaches
// the limit brings its overtime into the walk; without one only its regular
// minutes move, and its own overtime stays overtime.
void walkWeek(WeekSplit& days, int64_t limit, bool weekly) {
    int64_t sum = 0;
    for (DaySplit& d : days) {
        int64_t m = d.regular;
        const bool withOvertime = weekly && sum + d.regular >= limit;
        if (withOvertime) m += d.overtime;
        if (sum + m > limit) {
            const int64_t regular = std::max<int64_t>(0, limit - sum);
            d.overtime = (withOvertime ? 0 : d.overtime) + (m - regular);
            d.regular = regular;
        }
        sum += m;
    }
}

}  // namespace

OvertimeThresholds readOvertimeThresholds(std::string_view text, std::optional<int> weeklyOverrideHours,
                                          int64_t weeklyOffsetMinutes) {
    OvertimeThresholds t;
    t.weeklyOffset = weeklyOffsetMinutes;
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const auto day = readNumber(text.substr(0, slash));
        if (day && *day >= 0) t.daily = hoursToMinutes(*day);
        const auto week = readNumber(text.substr(slash + 1));
        if (week && *week > 0) t.weekly = hoursToMinutes(*week);
    }
    if (weeklyOverrideHours && *weeklyOverrideHours >= 20) t.weekly = hoursToMinutes(*weeklyOverrideHours);
    return t;
}

DaySplit splitDay(int64_t minutes, int64_t dailyLimit) {
    if (minutes > dailyLimit) return {dailyLimit, minutes - dailyLimit};
    return {minutes, 0};
}

void splitWeek(WeekSplit& days, const OvertimeThresholds& t) {
    const int64_t regular = regularSum(days);
    const bool run = (t.daily >= 40 * 60 && regular > t.daily) || (t.hasWeekly() && regular > t.weeklyLimit());
    if (run) walkWeek(days, t.weeklyLimit(), t.hasWeekly());
}

void resplitCombinedWeek(WeekSplit& days, const OvertimeThresholds& t) {
    if (t.daily <= 24 * 60) {
        for (DaySplit& d : days)
            if (d.total() > t.daily) d = {t.daily, d.total() - t.daily};
    }
    if (t.hasWeekly() || (t.daily >= 40 * 60 && regularSum(days) > t.daily))
        walkWeek(days, t.hasWeekly() ? t.weeklyLimit() : t.daily, t.hasWeekly());
}

int64_t overtimeBMinutes(const WeekSplit& days, std::string_view afterA, std::string_view afterB,
                     std::string_view rateB) {
    if (val(trim(rateB)) <= 0) return 0;
    const size_t slashA = afterA.find('/');
    double da = slashA == std::string_view::npos ? 8.0 : val(trim(afterA.substr(0, slashA)));
    if (da < 1) da = 8.0;
    const size_t slashB = afterB.find('/');
    const double db = slashB == std::string_view::npos ? 8.0 : val(trim(afterB.substr(0, slashB)));
    if (db <= da) return 0;
    const int64_t limit = hoursToMinutes(db);
    int64_t b = 0;
    for (const DaySplit& d : days)
        if (d.total() > limit) b += d.total() - limit;
    return b;
}

}  // namespace qvl

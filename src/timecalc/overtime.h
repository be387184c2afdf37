// The split of worked minutes into regular and overtime minutes: by the
// daily threshold, then by the weekly threshold over the days walked so far;
// the re-split of the all-projects view; and the overtime B share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qvl {

// The thresholds of a card, in minutes.
struct OvertimeThresholds {
    int64_t daily = 8 * 60;    // D × 60
    int64_t weekly = 0;        // W × 60; 0 means no weekly threshold
    int64_t weeklyOffset = 0;  // minutes added to the weekly limit

    bool hasWeekly() const { return weekly > 0; }
    // The weekly limit L: W × 60 plus the offset, or D × 60 without W.
    int64_t weeklyLimit() const { return hasWeekly() ? weekly + weeklyOffset : daily; }
};

// Reads `OvertimeAfterA` ("8/40": day hours, a slash, week hours; quarter
// hours allowed, "7.25/37.5"). D is the number before the slash, 8 without a
// slash; W the number after it, none when missing. A part that is not a
// number (or is negative) counts as missing: D 8, no W. A weekly override of
// 20 hours or more replaces W (the time sheet's choice; 19 means none).
// `weeklyOffsetMinutes` is added to the weekly limit: the time sheet passes
// minus the minutes already worked in the week before its first day, so that
// they count toward the threshold.
OvertimeThresholds readOvertimeThresholds(std::string_view overtimeAfterA,
                                          std::optional<int> weeklyOverrideHours = std::nullopt,
                                          int64_t weeklyOffsetMinutes = 0);

// One day's regular and overtime minutes.
struct DaySplit {
    int64_t regular = 0;
    int64_t overtime = 0;
    int64_t total() const { return regular + overtime; }
};
using WeekSplit = std::array<DaySplit, 7>;

// The daily rule: above D × 60 minutes the rest is overtime.
DaySplit splitDay(int64_t minutes, int64_t dailyLimit);

// The weekly rule, run after each day's daily split over the days so far
// (days not yet walked are zero). It acts when D is 40 hours or more and the
// regular sum exceeds D × 60, or when there is a weekly threshold and the
// regular sum exceeds the weekly limit. Walking the days in order with a
// running sum S, a day's minutes M are its regular minutes, plus its
// overtime when there is a weekly threshold and S + regular reaches the
// limit L; when S + M exceeds L the day keeps L − S (not below 0) as regular
// and the rest of M is overtime. Days after the limit carry only overtime.
void splitWeek(WeekSplit& days, const OvertimeThresholds& t);

// The all-projects view: the days summed over the project records are split
// again: each day by D when D ≤ 24 hours, then by the weekly walk when there
// is a weekly threshold or (D ≥ 40 hours and the regular sum exceeds D × 60),
// with the limit W × 60 plus the offset (or D × 60).
void resplitCombinedWeek(WeekSplit& days, const OvertimeThresholds& t);

// Overtime B: only when `OvertimeRateB` read as a number is above 0. DA is
// the number before "/" in `OvertimeAfterA` (8 without "/" or below 1), DB
// the number before "/" in `OvertimeAfterB` (8 without "/"); when DB ≤ DA
// there is no overtime B. Otherwise the sum over the days of the minutes
// above DB × 60 (regular + overtime). Overtime A is the period overtime less
// this.
int64_t overtimeBMinutes(const WeekSplit& days, std::string_view overtimeAfterA, std::string_view overtimeAfterB,
                     std::string_view overtimeRateB);

}  // namespace qvl

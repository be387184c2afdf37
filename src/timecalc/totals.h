// The totals of a time card: worked minutes per day from the IN/OUT pairs,
// shifts carried over midnight (also into the next card), paid breaks, the
// shift adjustment, the daily and weekly overtime split, compensation sums,
// miles and the minutes eligible for pay rate adjustment 1.
//
// The card display, card printing, the `qvl card totals` command and the
// time sheet all call ComputeCardTotals; nothing here formats a caption
// (see timecalc/hours.h for the hour texts). All durations are whole
// minutes, 64-bit: a date typed far off (year 9999) makes a pair of
// millions of minutes, and sums of such pairs must not wrap. Bad input never throws: an entry or date slot that does not
// read, or an OUT before its IN, simply counts nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/card.h"
#include "store/datetime.h"
#include "store/settings.h"
#include "timecalc/entry.h"
#include "timecalc/overtime.h"

namespace qvl {

// The project argument for the combined view of all project records
// ("Total All Projects").
inline constexpr int kAllProjects = -1;

struct DateRange {
    Date first;
    Date last;
    bool contains(const Date& d) const { return first <= d && d <= last; }
};

struct TotalsOptions {
    // Time sheet mode: only pairs and breaks whose first date, and leave
    // entries and miles whose card day, lie within the range are counted.
    std::optional<DateRange> range;
    // The time sheet's weekly override in hours: 20 or more replaces the
    // card's weekly threshold; anything less (19 is "None") is ignored.
    std::optional<int> weeklyOverrideHours;
    // Minutes added to the weekly limit. The time sheet's weekly basis
    // passes minus the regular minutes worked in the week before its first
    // day, so that they push this week's hours into overtime sooner.
    int64_t weeklyOffsetMinutes = 0;
};

struct DayTotals {
    std::optional<Date> date;  // the card day's date (`DayDates`), when it reads
    int64_t worked = 0;            // minutes of the day's IN/OUT pairs
    int64_t shiftAdjustment = 0;   // minutes added (+) or taken off (−) by the shift adjustment
    bool shiftAdjusted = false;
    int64_t paidBreaks = 0;        // paid break minutes added to the day
    int64_t regular = 0;           // after the daily and weekly split
    int64_t overtime = 0;
    int firstInWeekday = 0;    // weekday (1 Sunday .. 7 Saturday) of the first counted IN; 0 none
    bool continuesOnNextCard = false;  // the shift runs on into the next card
    double miles = 0;          // the day's miles (0 outside the range)

    // The day marker: "+" when the shift continues on the next card.
    char marker() const { return continuesOnNextCard ? '+' : ' '; }
    int64_t total() const { return regular + overtime; }
};

// Totals of one project record, or the combined totals of all of them.
struct PeriodTotals {
    std::array<DayTotals, 7> days{};  // days past the card's last day stay zero
    int64_t regular = 0;              // period sums of the days
    int64_t overtime = 0;
    int64_t overtimeB = 0;            // the share of `overtime` above the OvertimeAfterB threshold
    int64_t overtimeA = 0;            // overtime − overtimeB
    int64_t rateAdjust1Minutes = 0;   // regular minutes of days that qualify for adjustment 1
    double miles = 0;
};

// In the all-projects view the days are the sums over the records, split
// again by the daily and weekly rules; a day is marked "+" or adjusted when
// any record's day is, and its first-IN weekday is the first record's that
// has one.
struct CardTotals : PeriodTotals {
    int project = kAllProjects;  // the record index (0 = record 1) asked for, or kAllProjects
    int dayCount = 0;            // LastDayIndex + 1
    OvertimeThresholds thresholds;
    CompSums comp;               // compensation of record 1 by code; comp.total() is "other compensation"
    // The totals of each record in turn: in the all-projects view one per
    // record (the shift adjustment spread over them as the combined view
    // applies it), else the shown record alone (equal to the totals above).
    std::vector<PeriodTotals> projects;
};

// Computes the totals of `card` for the record `project` (0-based index;
// kAllProjects for the combined view). `nextCard` is the same employee's
// card that starts the day after this card's last day, or null: its record
// of the same project name supplies the shift carried over from this card's
// last day. `settings.dates` gives the card date pattern of the date slots.
//
// Per day (0..LastDayIndex): IN/OUT pairs of the day's slots, plus the next
// day's slots marked "c" (carried over to this day); carried pairs on the
// day itself are left to the previous day. The shift adjustment (when the
// card has one project or all are shown), the daily split, the weekly split
// over the days so far, then the paid breaks (each break counts up to
// `PaidBreakMinutes` × 5 minutes) and the split again.
//
// Choices where the card's rules leave room:
//  - minutes for pay rate adjustment 1 are gathered on every day whose
//    first IN falls on a qualifying weekday, from the day's final regular
//    minutes (paid breaks included);
//  - every day's own miles are summed, also on cards shorter than a week;
//  - a day without worked time never receives a shift adjustment, so an
//    added adjustment is not paid for a day off and the combined view adds
//    it once per day, on the project that has work;
//  - after paid breaks re-split a day, the weekly split runs again, so a
//    paid break never turns hours beyond the weekly limit back into regular
//    time.
// A project index outside the card gives empty totals.
CardTotals ComputeCardTotals(const Card& card, int project, const Card* nextCard, const Settings& settings,
                             const TotalsOptions& options = {});

// ---------------------------------------------------------------------------
// The pieces of the computation, for callers that walk a record themselves.

// One slot of the work copy, read once.
struct WorkSlot {
    bool dated = false;               // the date text is not blank
    std::optional<DateTime> when;     // date + time, when both read
    bool carried = false;             // read with the carry mark "c"
    bool carryMark = false;           // holds "c" (not counting "ac")
    bool carriedBreakMark = false;    // holds "cb" (not counting "ac")
    bool breakMark = false;           // holds "b"
};

// One record rearranged day by day: card day d occupies slots 12d..12d+11
// (line 0, line 1, line 2 of the day, four slots each); slots 84..95 hold
// the first day of the next card the same way.
struct WorkCopy {
    std::array<WorkSlot, 96> slots{};
};
// `next` is the next card's record of the same project, or null.
WorkCopy buildWorkCopy(const CardRecord& record, const CardRecord* next, const DateFormats& f);

// The slots one day's walk covers.
struct DayWalk {
    int day = 0;
    int firstSlot = 0;       // where the walk starts
    int lastStart = 0;       // last slot a pair may start on (last carried IN, or break start)
    int lastEnd = 0;         // last slot a pair may end on (last carried OUT, or break end)
    int lastOwnSlot = 0;     // 12d + 11
    // The day's date, when it reads. In time sheet mode a pair that starts
    // in the next day's slots (a shift carried over midnight, after a break)
    // belongs to this day and counts when this date lies in the range.
    std::optional<Date> date;
};

struct DayWork {
    int64_t minutes = 0;
    int firstInWeekday = 0;
};

// Worked minutes of one day: for each IN slot with a date, from `firstSlot`
// to `lastStart` in steps of two, the OUT is the next slot with a date up to
// `lastEnd`; the pair counts OUT − IN when both read and that is not
// negative, unless either is carried and both lie in the day's own slots
// (the previous day counted them), or it lies outside `range`: a pair of
// the day's own slots by its IN date, a pair carried in from the next day
// by the day's date (`walk.date`), so that a shift over midnight counts
// whole on the day it began, also after a break past midnight.
DayWork ComputeDayWork(const WorkCopy& w, const DayWalk& walk, const std::optional<DateRange>& range);

// Paid break minutes of one day: the same walk over OUT positions; a pair
// whose OUT and IN both carry "b" is a break of |IN − OUT| minutes and adds
// min(length, allowance).
int64_t ComputeDayBreaks(const WorkCopy& w, const DayWalk& walk, int64_t allowance, const std::optional<DateRange>& range);

// ---------------------------------------------------------------------------
// The pairs themselves, for writing the punches out (a timeclock file).

// One IN/OUT pair that the work pass counts: its minutes (OUT − IN, never
// negative) are part of the worked minutes of card day `day`.
struct WorkedPair {
    int day = 0;
    DateTime in;
    DateTime out;
};

// A start of the walk that gives no counted pair.
enum class PairGap {
    NoOut,        // nothing dated follows it within the walk (an open shift)
    OutBeforeIn,  // its OUT lies before it
    Unreadable,   // the start or its OUT does not read as a date and time
};
struct LeftOutPunch {
    int day = 0;
    PairGap why = PairGap::NoOut;
    std::optional<DateTime> in;   // when it reads
    std::optional<DateTime> out;  // when there is one and it reads
};

struct RecordPairs {
    std::vector<WorkedPair> pairs;     // day by day, in walk order
    std::vector<LeftOutPunch> leftOut;
};

// The pairs of record `project` (0-based) exactly as ComputeCardTotals
// pairs them for the days' worked minutes: per day, the minutes of its
// pairs add up to `DayTotals::worked` of that record, before paid breaks
// and the shift adjustment. A shift carried into `nextCard` is paired on
// this card's last day; one carried in from the card before is left to
// that card. With `range`, only pairs (and left-out starts) of the days the
// time sheet would count are given. A project outside the card gives none.
RecordPairs recordWorkedPairs(const Card& card, int project, const Card* nextCard, const Settings& settings,
                              const std::optional<DateRange>& range = std::nullopt);

}  // namespace qvl

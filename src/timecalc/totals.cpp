/*
 * Computes a card's worked time per day and per period. Each project record is copied into a flat
 * slot array, twelve slots per day and then the next card's first day, and each day's walk pairs
 * start and end slots, reaching into next-day slots marked as carried and beginning after the
 * slots the previous day took. Worked minutes get the shift adjustment and then the daily and
 * running weekly overtime split; a second walk adds paid breaks and splits again. The all-projects
 * view sums the records per day and splits the combined week again.
 */
#include "timecalc/totals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "store/format.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr int kNextCardSlot = 84;  // work slots 84..95: the next card's first day

// A slot is dated when its date text is not blank, and its time is set only when date and time
// both read; carried needs a "c" right after the marks, while carryMark also finds one further in.
WorkSlot readSlot(const std::string& entry, const std::string& date, const DateFormats& f) {
    WorkSlot s;
    s.dated = !trim(date).empty();
    if (s.dated) s.when = entryDateTime(date, entry, f);
    s.carried = readEntry(entry).carried;
    s.carryMark = entryIsCarried(entry);
    s.carriedBreakMark = entryIsCarried(entry, true);
    s.breakMark = entryHasMark(entry, "b");
    return s;
}

// Whole minutes from one date-time to another, counting minute boundaries.
int64_t minuteOf(const DateTime& t) { return t.date.serial() * 1440 + t.seconds / 60; }
// Seconds are dropped before subtracting: 10:12:59 to 10:13:00 counts 1 minute, and the date
// serial carries the count over midnight.
int64_t minutesBetween(const DateTime& from, const DateTime& to) { return minuteOf(to) - minuteOf(from); }

// The first slot of the day after `day`: the next card day, or for the
// card's last day the next card's first day.
int nextDayStart(int day, int lastDay) { return day == lastDay ? kNextCardSlot : 12 * (day + 1); }

// The work walk of one day: IN slots run to the last IN of the next day
// marked as carried, OUT slots to its last carried OUT.
DayWalk planWorkWalk(const WorkCopy& w, int day, int lastDay, int prevLastStart) {
    // Day 2 owns slots 24 to 35; if day 1's walk took carried starts up to slot 26, day 2 starts
    // at 28.
    const int own = 12 * day;
    DayWalk walk;
    walk.day = day;
    walk.firstSlot = std::max(own, prevLastStart + 2);
    walk.lastStart = own + 10;
    walk.lastEnd = own + 11;
    walk.lastOwnSlot = own + 11;
    const int next = nextDayStart(day, lastDay);
    for (int k = 0; k < 12; ++k) {
        // Every marked slot of the next day is looked at, so the last marked start and end win;
        // even offsets are starts, odd ones ends.
        if (!w.slots[static_cast<size_t>(next + k)].carryMark) continue;
        if (k % 2 == 0)
            walk.lastStart = next + k;
        else
            walk.lastEnd = next + k;
    }
    return walk;
}

// The break walk of one day: breaks start on OUT positions and end on IN
// positions; a slot of the next day belongs to this day when marked "cb".
DayWalk planBreakWalk(const WorkCopy& w, int day, int lastDay, int prevLastStart) {
    const int own = 12 * day;
    DayWalk walk;
    walk.day = day;
    // Break walks begin on the first end-of-work position; the -1 passed for the first day makes
    // that slot 1.
    walk.firstSlot = std::max(own + 1, prevLastStart + 2);
    walk.lastStart = own + 11;
    walk.lastEnd = own + 11;
    walk.lastOwnSlot = own + 11;
    const int next = nextDayStart(day, lastDay);
    for (int k = 0; k < 12; ++k) {
        if (!w.slots[static_cast<size_t>(next + k)].carriedBreakMark) continue;
        // Parity is the reverse of the work walk: an odd offset, where work ends, starts a break.
        if (k % 2 == 1)
            walk.lastStart = next + k;
        else
            walk.lastEnd = next + k;
    }
    return walk;
}

// Calls `pair(start, end, carriedIn)` for each pair of the walk, with
// `carriedIn` true for a pair that starts in the next day's slots; `pair`
// is not called for pairs carried over to the previous day (either slot
// carried and both in the day's own slots). `lone(start, carriedIn)` is
// called for a dated start with nothing dated after it in the walk.
template <typename Pair, typename Lone>
void walkPairs(const WorkCopy& w, const DayWalk& walk, Pair pair, Lone lone) {
    const int own = 12 * walk.day;
    int s = walk.firstSlot;
    while (s <= walk.lastStart && s < static_cast<int>(w.slots.size())) {
        const WorkSlot& start = w.slots[static_cast<size_t>(s)];
        // An undated start skips a whole position pair, so starts stay on their parity.
        if (!start.dated) {
            s += 2;
            continue;
        }
        int e = s + 1;
        while (e <= walk.lastEnd && e < static_cast<int>(w.slots.size()) && !w.slots[static_cast<size_t>(e)].dated) ++e;
        if (e > walk.lastEnd || e >= static_cast<int>(w.slots.size())) {
            lone(start, s > walk.lastOwnSlot);
            s += 2;  // no end for this start
            continue;
        }
        const WorkSlot& end = w.slots[static_cast<size_t>(e)];
        const bool ownSlots = s >= own && e <= walk.lastOwnSlot;
        // A pair inside the day's own slots with a carry mark belongs to the previous day's walk,
        // which reached it as next-day slots.
        if (!((start.carried || end.carried) && ownSlots)) pair(start, end, s > walk.lastOwnSlot);
        // The next start is the slot right after the end found, whatever its parity.
        s = e + 1;
    }
}

template <typename Pair>
void walkPairs(const WorkCopy& w, const DayWalk& walk, Pair pair) {
    walkPairs(w, walk, pair, [](const WorkSlot&, bool) {});
}

// Whether a pair of the walk counts within `range`: a pair carried into the
// next day's slots counts on the walk's day, any other on the day of its
// start (the walk's day when the start does not read).
bool pairInRange(const std::optional<DateRange>& range, const DayWalk& walk, const std::optional<DateTime>& start,
                 bool carriedIn) {
    if (!range) return true;
    // A carried start in Tuesday's slots counts on Monday, the walk's day, when Monday's date
    // reads.
    const std::optional<Date> day = carriedIn && walk.date ? walk.date
                                    : start                ? std::optional<Date>(start->date)
                                                           : walk.date;
    return day && range->contains(*day);
}

bool inRange(const std::optional<DateRange>& range, const std::optional<Date>& d) {
    return !range || (d && range->contains(*d));
}

WeekSplit splitOf(const std::array<DayTotals, 7>& days) {
    WeekSplit s{};
    for (size_t d = 0; d < days.size(); ++d) s[d] = {days[d].regular, days[d].overtime};
    return s;
}

void storeSplit(std::array<DayTotals, 7>& days, const WeekSplit& s) {
    for (size_t d = 0; d < days.size(); ++d) {
        days[d].regular = s[d].regular;
        days[d].overtime = s[d].overtime;
    }
}

// The day list is read from index 1 and each entry, trimmed and in any case, is compared with the
// weekday's abbreviation.
bool rateAdjust1Day(const CardRecord& header, int weekday) {
    if (weekday < 1 || weekday > 7) return false;
    for (size_t i = 1; i < header.RateAdjust1Days.size(); ++i)
        if (iequals(trim(header.RateAdjust1Days[i]), weekdayAbbrev(weekday))) return true;
    return false;
}

// Period sums, the overtime B share and the rate adjustment 1 minutes, from
// the days' final values.
void finishPeriod(PeriodTotals& p, const CardRecord& header) {
    // The sums start from zero, so the period values come only from the days' final split.
    p.regular = p.overtime = p.rateAdjust1Minutes = 0;
    p.miles = 0;
    for (const DayTotals& d : p.days) {
        p.regular += d.regular;
        p.overtime += d.overtime;
        p.miles += d.miles;
        // Only regular minutes count, and only when an amount is set and the day's first counted
        // IN fell on a listed weekday.
        if (header.RateAdjust1Amount > 0 && rateAdjust1Day(header, d.firstInWeekday))
            p.rateAdjust1Minutes += d.regular;
    }
    p.overtimeB = overtimeBMinutes(splitOf(p.days), header.OvertimeAfterA, header.OvertimeAfterB,
                                   header.OvertimeRateB);
    p.overtimeA = p.overtime - p.overtimeB;
}

// Records match by project name, trimmed and upper-cased; the first match wins, and no next card
// gives null.
const CardRecord* matchingRecord(const Card* next, const CardRecord& record) {
    if (!next) return nullptr;
    const std::string name = upper(trim(record.ProjectName));
    for (const CardRecord& r : next->records)
        if (upper(trim(r.ProjectName)) == name) return &r;
    return nullptr;
}

// adjustLeft is a reference, so in the all-projects view the records draw on one daily adjustment
// budget in record order.
struct RecordContext {
    const CardRecord& header;
    int dayCount;
    std::array<std::optional<Date>, 7> dates;
    const DateFormats& formats;
    const OvertimeThresholds& thresholds;
    const TotalsOptions& options;
    bool adjust;                      // the shift adjustment may apply
    std::array<int64_t, 7>& adjustLeft;  // the adjustment each day still has
};

PeriodTotals computeRecord(const RecordContext& c, const CardRecord& record, const CardRecord* next) {
    const CardRecord& h = c.header;
    const WorkCopy w = buildWorkCopy(record, next, c.formats);
    const int lastDay = c.dayCount - 1;
    PeriodTotals p;
    WeekSplit split{};

    // -2 makes the first day's walk begin at slot 0.
    int prevLastStart = -2;
    for (int d = 0; d <= lastDay; ++d) {
        DayTotals& day = p.days[static_cast<size_t>(d)];
        day.date = c.dates[static_cast<size_t>(d)];
        DayWalk walk = planWorkWalk(w, d, lastDay, prevLastStart);
        walk.date = c.dates[static_cast<size_t>(d)];
        prevLastStart = walk.lastStart;
        const DayWork work = ComputeDayWork(w, walk, c.options.range);
        day.worked = work.minutes;
        day.firstInWeekday = work.firstInWeekday;
        // A carry mark anywhere in the next card's first day flags the last day as continuing
        // there.
        if (d == lastDay) {
            for (int s = kNextCardSlot; s < kNextCardSlot + 12; ++s)
                if (w.slots[static_cast<size_t>(s)].carryMark) day.continuesOnNextCard = true;
        }

        int64_t minutes = work.minutes;
        int64_t& left = c.adjustLeft[static_cast<size_t>(d)];
        // With 30 minutes left, a 480-minute day becomes 450, or 510 when ShiftAdjustAdd is 9, and
        // uses up the budget; a 20-minute day that passes the threshold drops to 0 and leaves 10
        // for later records.
        if (c.adjust && minutes > 0 && left > 0 && minutes >= shiftAdjustThresholdMinutes(h)) {
            const int64_t before = minutes;
            minutes = h.ShiftAdjustAdd == 9 ? minutes + left : std::max<int64_t>(0, minutes - left);
            day.shiftAdjusted = true;
            day.shiftAdjustment = minutes - before;
            left = std::max<int64_t>(0, left - before);
        }

        // The week walk runs after each day over the days so far, so each day is judged against
        // earlier days only.
        split[static_cast<size_t>(d)] = splitDay(minutes, c.thresholds.daily);
        splitWeek(split, c.thresholds);

        if (inRange(c.options.range, day.date)) day.miles = val(trim(record.DayMiles[static_cast<size_t>(d)]));
    }

    const double steps = val(trim(h.PaidBreakMinutes));
    // PaidBreakMinutes counts steps of five minutes: "3" allows 15 minutes per break, clamped to
    // stay within range.
    const auto allowance = static_cast<int64_t>(std::clamp(std::round(steps * 5.0), 0.0, 1.0e6));
    if (allowance > 0) {
        // -1 makes the first day's break walk begin at slot 1.
        prevLastStart = -1;
        for (int d = 0; d <= lastDay; ++d) {
            DayWalk walk = planBreakWalk(w, d, lastDay, prevLastStart);
            walk.date = c.dates[static_cast<size_t>(d)];
            prevLastStart = walk.lastStart;
            const int64_t paid = ComputeDayBreaks(w, walk, allowance, c.options.range);
            if (paid <= 0) continue;
            p.days[static_cast<size_t>(d)].paidBreaks = paid;
            DaySplit& s = split[static_cast<size_t>(d)];
            // Paid minutes join the day's total, which is split by day again and then by week, so
            // breaks can push a day into overtime.
            s = splitDay(s.total() + paid, c.thresholds.daily);
            splitWeek(split, c.thresholds);
        }
    }

    storeSplit(p.days, split);
    finishPeriod(p, h);
    return p;
}

CompSums compensationSums(const CardRecord& header, const std::array<std::optional<Date>, 7>& dates,
                          const DateFormats& f, const std::optional<DateRange>& range) {
    CompSums sums;
    // Fourteen slots, two per card day: slot c belongs to day c ÷ 2.
    for (int c = 0; c < 14; ++c) {
        const size_t slot = static_cast<size_t>(kFirstCompSlot + c);
        const auto entryDate = readCardDate(header.EntryDates[slot], f);
        if (!entryDate) continue;
        if (range) {
            const auto& dayDate = dates[static_cast<size_t>(c / 2)];
            // A day whose date does not read is judged by the entry's own date instead.
            if (!range->contains(dayDate ? *dayDate : *entryDate)) continue;
        }
        const auto e = readCompEntry(header.Entries[slot]);
        // Entries with no separator or an unknown code add nothing.
        if (e && e->kind) sums[*e->kind] += e->minutes;
    }
    return sums;
}

}  // namespace

WorkCopy buildWorkCopy(const CardRecord& record, const CardRecord* next, const DateFormats& f) {
    WorkCopy w;
    for (int d = 0; d < 7; ++d)
        for (int line = 0; line < 3; ++line)
            for (int k = 0; k < 4; ++k) {
                const size_t slot = static_cast<size_t>(timeSlot(line, d, k));
                w.slots[static_cast<size_t>(12 * d + 4 * line + k)] =
                    readSlot(record.Entries[slot], record.EntryDates[slot], f);
            }
    // Only the next card's first day is copied, into the twelve slots after the seven days.
    if (next) {
        for (int line = 0; line < 3; ++line)
            for (int k = 0; k < 4; ++k) {
                const size_t slot = static_cast<size_t>(timeSlot(line, 0, k));
                w.slots[static_cast<size_t>(kNextCardSlot + 4 * line + k)] =
                    readSlot(next->Entries[slot], next->EntryDates[slot], f);
            }
    }
    return w;
}

DayWork ComputeDayWork(const WorkCopy& w, const DayWalk& walk, const std::optional<DateRange>& range) {
    DayWork out;
    bool first = true;
    walkPairs(w, walk, [&](const WorkSlot& in, const WorkSlot& out_, bool carriedIn) {
        // Pairs with an unreadable time, outside the range, or ending before they start add
        // nothing; the weekday comes from the first pair that counts.
        if (!in.when || !out_.when) return;
        if (!pairInRange(range, walk, in.when, carriedIn)) return;
        const int64_t minutes = minutesBetween(*in.when, *out_.when);
        if (minutes < 0) return;
        out.minutes += minutes;
        if (first) {
            out.firstInWeekday = in.when->date.weekday();
            first = false;
        }
    });
    return out;
}

int64_t ComputeDayBreaks(const WorkCopy& w, const DayWalk& walk, int64_t allowance,
                         const std::optional<DateRange>& range) {
    int64_t paid = 0;
    if (allowance <= 0) return 0;
    walkPairs(w, walk, [&](const WorkSlot& start, const WorkSlot& end, bool carriedIn) {
        if (!start.breakMark || !end.breakMark || !start.when || !end.when) return;
        if (!pairInRange(range, walk, start.when, carriedIn)) return;
        // Each break is paid up to the allowance: with 15 allowed, a 20-minute break pays 15 and a
        // 10-minute one pays 10.
        const int64_t length = std::abs(minutesBetween(*start.when, *end.when));
        paid += std::min(length, allowance);
    });
    return paid;
}

RecordPairs recordWorkedPairs(const Card& card, int project, const Card* nextCard, const Settings& settings,
                              const std::optional<DateRange>& range) {
    RecordPairs out;
    // A project index outside the records gives empty lists.
    if (project < 0 || project >= card.projectCount()) return out;
    const CardRecord& h = card.header();
    const CardRecord& record = card.records[static_cast<size_t>(project)];
    const WorkCopy w = buildWorkCopy(record, matchingRecord(nextCard, record), settings.dates);
    const int lastDay = card.dayCount() - 1;
    int prevLastStart = -2;
    for (int d = 0; d <= lastDay; ++d) {
        DayWalk walk = planWorkWalk(w, d, lastDay, prevLastStart);
        walk.date = readCardDate(h.DayDates[static_cast<size_t>(d + 1)], settings.dates);
        prevLastStart = walk.lastStart;
        walkPairs(
            w, walk,
            [&](const WorkSlot& in, const WorkSlot& o, bool carriedIn) {
                // The range test comes first, so pairs that do not read are reported only when
                // they fall in range.
                if (!pairInRange(range, walk, in.when, carriedIn)) return;
                if (!in.when || !o.when)
                    out.leftOut.push_back({d, PairGap::Unreadable, in.when, o.when});
                else if (minutesBetween(*in.when, *o.when) < 0)
                    out.leftOut.push_back({d, PairGap::OutBeforeIn, in.when, o.when});
                else
                    out.pairs.push_back({d, *in.when, *o.when});
            },
            [&](const WorkSlot& start, bool carriedIn) {
                // A carried start among the day's own slots is the previous
                // day's: that day's walk tells about it.
                if (start.carried && !carriedIn) return;
                if (pairInRange(range, walk, start.when, carriedIn))
                    out.leftOut.push_back({d, PairGap::NoOut, start.when, std::nullopt});
            });
    }
    return out;
}

CardTotals ComputeCardTotals(const Card& card, int project, const Card* nextCard, const Settings& settings,
                             const TotalsOptions& options) {
    CardTotals t;
    t.project = project;
    const int records = card.projectCount();
    // Indexes from kAllProjects up to the last record are accepted; anything else, or a card
    // without records, returns totals holding only the project.
    if (records < 1 || project < kAllProjects || project >= records) return t;
    const CardRecord& h = card.header();
    const DateFormats& f = settings.dates;
    t.dayCount = card.dayCount();
    t.thresholds = readOvertimeThresholds(h.OvertimeAfterA, options.weeklyOverrideHours, options.weeklyOffsetMinutes);

    std::array<std::optional<Date>, 7> dates;
    // DayDates is indexed from 1, so day d reads index d + 1.
    for (size_t d = 0; d < dates.size(); ++d) dates[d] = readCardDate(h.DayDates[d + 1], f);

    // The shift adjustment applies to a card of one project, or to all
    // projects together (spread over the records day by day).
    std::array<int64_t, 7> adjustLeft;
    adjustLeft.fill(h.ShiftAdjustMinutes);
    const bool all = project == kAllProjects;
    // The shift adjustment applies only in the all-projects view or on a card with one record.
    RecordContext c{h, t.dayCount, dates, f, t.thresholds, options, all || records == 1, adjustLeft};

    if (!all) {
        const CardRecord& r = card.records[static_cast<size_t>(project)];
        static_cast<PeriodTotals&>(t) = computeRecord(c, r, matchingRecord(nextCard, r));
        // The single project's totals also become the only entry of projects.
        t.projects.push_back(t);
    } else {
        for (const CardRecord& r : card.records) t.projects.push_back(computeRecord(c, r, matchingRecord(nextCard, r)));
        for (size_t d = 0; d < t.days.size(); ++d) {
            DayTotals& day = t.days[d];
            day.date = dates[d];
            for (const PeriodTotals& p : t.projects) {
                const DayTotals& x = p.days[d];
                day.worked += x.worked;
                day.shiftAdjustment += x.shiftAdjustment;
                day.shiftAdjusted = day.shiftAdjusted || x.shiftAdjusted;
                day.paidBreaks += x.paidBreaks;
                day.regular += x.regular;
                day.overtime += x.overtime;
                // The first record with a nonzero weekday supplies the combined day's.
                if (day.firstInWeekday == 0) day.firstInWeekday = x.firstInWeekday;
                day.continuesOnNextCard = day.continuesOnNextCard || x.continuesOnNextCard;
                day.miles += x.miles;
            }
        }
        WeekSplit split = splitOf(t.days);
        // The summed regular and overtime minutes are split again as one week by the card's
        // thresholds.
        resplitCombinedWeek(split, t.thresholds);
        storeSplit(t.days, split);
        finishPeriod(t, h);
    }
    // Compensation is summed from the header in the same way for one project or for all.
    t.comp = compensationSums(h, dates, f, options.range);
    return t;
}

}  // namespace qvl

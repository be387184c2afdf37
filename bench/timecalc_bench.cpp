// Speed of the card totals: one seven-day card with ten project records,
// every day worked on every project (a split shift with a paid break), a
// shift carried into the next card, compensation entries; the totals of one
// project and of all projects together.
#include <benchmark/benchmark.h>

#include <string>

#include "store/card.h"
#include "store/format.h"
#include "store/settings.h"
#include "timecalc/totals.h"

using namespace qvl;

namespace {

const Date kStart{2026, 3, 1};

void put(CardRecord& r, int day, int pos, const char* entry, const std::string& date) {
    const size_t slot = static_cast<size_t>(timeSlot(pos / 4, day, pos % 4));
    r.Entries[slot] = entry;
    r.EntryDates[slot] = date;
}

// The header holds the card-wide rules and two entries at slots 96 and 99. Each record gets six
// entries on each of the seven days, plus a seventh entry at 10:00 pm on the last day with no
// closing entry, so that shift runs past the card's end.
Card busyCard(const DateFormats& f, Date start, int projects) {
    Card c;
    CardRecord& h = c.header();
    for (int d = 0; d < 7; ++d) h.DayDates[static_cast<size_t>(d + 1)] = formatDate(start.addDays(d), f.card);
    h.LastDayIndex = 6;
    h.OvertimeAfterA = "8/40";
    h.OvertimeAfterB = "12/ ";
    h.OvertimeRateB = "25.00";
    h.PaidBreakMinutes = "3";
    h.ShiftAdjustMinutes = 30;
    h.ShiftAdjustAdd = 0;
    h.RateAdjust1Amount = 150;
    h.RateAdjust1Days[1] = "Sun";
    h.Entries[96] = "PHT 08:00";
    h.EntryDates[96] = h.DayDates[1];
    h.Entries[99] = "PSL 04.50";
    h.EntryDates[99] = h.DayDates[2];
    c.records.resize(static_cast<size_t>(projects));
    for (int p = 0; p < projects; ++p) {
        CardRecord& r = c.records[static_cast<size_t>(p)];
        r.ProjectName = "Project " + std::to_string(p + 1);
        for (int d = 0; d < 7; ++d) {
            const std::string date = h.DayDates[static_cast<size_t>(d + 1)];
            put(r, d, 0, "07:00 am", date);
            put(r, d, 1, "b09:00 am", date);
            put(r, d, 2, "b09:20 am", date);
            put(r, d, 3, "12:00 pm", date);
            put(r, d, 4, "01:00 pm", date);
            put(r, d, 5, "05:30 pm", date);
            r.DayMiles[static_cast<size_t>(d)] = "12";
        }
        put(r, 6, 6, "10:00 pm", h.DayDates[7]);
    }
    return c;
}

struct Fixture {
    Settings settings;
    Card card;
    Card next;
    Fixture() {
        card = busyCard(settings.dates, kStart, 10);
        next = busyCard(settings.dates, kStart.addDays(7), 10);
        // Each record of the following card gets an entry at position 1 of its first day; that
        // card is handed to the totals as &f.next.
        for (CardRecord& r : next.records) put(r, 0, 1, "c02:00 am", next.header().DayDates[1]);
    }
};

void BM_TotalsOneProject(benchmark::State& state) {
    const Fixture f;
    for (auto _ : state) {
        // Index 4 totals the fifth project record alone. The fixture is built once before the
        // loop, so only ComputeCardTotals is timed.
        CardTotals t = ComputeCardTotals(f.card, 4, &f.next, f.settings);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TotalsOneProject);

void BM_TotalsAllProjects(benchmark::State& state) {
    const Fixture f;
    for (auto _ : state) {
        // kAllProjects totals all ten records together against the same following card.
        CardTotals t = ComputeCardTotals(f.card, kAllProjects, &f.next, f.settings);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TotalsAllProjects);

}  // namespace

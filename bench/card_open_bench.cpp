// Speed of opening a card on the clock: the lock, the read, the search for
// the previous, next and six earlier cards (LoadPrevCard) and the card view,
// in a card folder of 500 weekly cards of one employee. The newest card is
// the usual case; the oldest card searches back until the misses run out
// (seven per file of the folder).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cards/card_view.h"
#include "store/card.h"
#include "store/files.h"
#include "store/format.h"
#include "store/settings.h"

using namespace qvl;

namespace {

constexpr int kCards = 500;

void put(CardRecord& r, int day, int pos, const char* entry, const std::string& date) {
    const size_t slot = static_cast<size_t>(timeSlot(pos / 4, day, pos % 4));
    r.Entries[slot] = entry;
    r.EntryDates[slot] = date;
}

// A worked week: five days of a split shift with a break.
Card weekCard(const DateFormats& f, Date start) {
    Card c;
    CardRecord& h = c.header();
    h.EmployeeName = "Smith , Ann B";
    h.EmployeeNumber = "7";
    for (int d = 0; d < 7; ++d) h.DayDates[static_cast<size_t>(d + 1)] = formatDate(start.addDays(d), f.card);
    h.LastDayIndex = 6;
    h.HourlyRate = "18.50";
    h.OvertimeRateA = "27.75";
    h.OvertimeAfterA = "8/40";
    h.OvertimeRateB = "37.00";
    h.OvertimeAfterB = "12/";
    h.PaidBreakMinutes = "3";
    h.MileageRate = "0.55";
    for (int d = 1; d <= 7; ++d) h.DayTips[static_cast<size_t>(d)] = "0.00";
    h.ProjectName = "General Purpose";
    for (int d = 1; d <= 5; ++d) {
        const std::string date = h.DayDates[static_cast<size_t>(d + 1)];
        put(h, d, 0, "07:00 am", date);
        put(h, d, 1, "b09:00 am", date);
        put(h, d, 2, "b09:15 am", date);
        put(h, d, 3, "12:00 pm", date);
        put(h, d, 4, "12:30 pm", date);
        put(h, d, 5, "04:00 pm", date);
        h.DayMiles[static_cast<size_t>(d)] = "14";
    }
    return c;
}

// The card folder, written once and removed at the end.
struct Folder {
    std::string root;
    std::vector<std::string> paths;  // oldest first
    Settings settings;

    Folder() {
        char tmpl[] = "/tmp/qvl-card-open-XXXXXX";
        root = mkdtemp(tmpl);
        const std::string dir = root + "/QVLCards/AnnBSmith7";
        createFolder(dir);
        const Date first = Date{2026, 12, 6}.addDays(-7LL * (kCards - 1));
        for (int i = 0; i < kCards; ++i) {
            const Date start = first.addDays(7LL * i);
            Card c = weekCard(settings.dates, start);
            const std::string path = dir + "/" + cardFileName(start, start.addDays(6), settings.dates);
            if (writeCard(path, c) != 0) std::abort();
            paths.push_back(path);
        }
    }
    ~Folder() { std::filesystem::remove_all(root); }
};

Folder& folder() {
    static Folder f;
    return f;
}

void openCard(benchmark::State& state, const std::string& path) {
    const Settings& s = folder().settings;
    const Date today{2026, 12, 10};
    for (auto _ : state) {
        std::optional<CardLock> lock = CardLock::acquire(path);
        if (!lock) {
            state.SkipWithError("the card is locked");
            return;
        }
        CardReadResult r = readCard(path);
        PrevCardResult prev = LoadPrevCard(path, *r.card, s.dates);
        CardView v = DisplayCardTimes(*r.card, 0, &prev.cards, today, s);
        benchmark::DoNotOptimize(v.back.earnings);
        benchmark::DoNotOptimize(prev.cards.earlier.size());
    }
}

void BM_OpenNewestCard(benchmark::State& state) { openCard(state, folder().paths.back()); }
void BM_OpenMiddleCard(benchmark::State& state) { openCard(state, folder().paths[kCards / 2]); }
void BM_OpenOldestCard(benchmark::State& state) { openCard(state, folder().paths.front()); }

}  // namespace

BENCHMARK(BM_OpenNewestCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenMiddleCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenOldestCard)->Unit(benchmark::kMillisecond);

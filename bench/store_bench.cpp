// Speed of the data store's everyday work: a card read and written, the
// current-card search in a busy card folder, and the employee table load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "clock/clock_session.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/format.h"

using namespace qvl;

namespace {

// A fresh directory under the system temporary folder for each benchmark. The destructor removes
// it and everything in it, and the error_code overload keeps a failed removal from throwing.
struct BenchFolder {
    std::string path;
    BenchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvl-bench-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in the buffer itself, so the template is kept in a writable
        // string.
        path = ::mkdtemp(tmpl.data());
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Fills every slot of each record: even slots get "08:00 am" and odd ones "05:00 pm". Dates run
// over seven days from 2026-03-04 and repeat every 28 slots; slot 33 gives 33 % 28 / 4 = 1, so
// 2026-03-05.
Card fullCard(int projects) {
    Card c;
    c.records.resize(static_cast<size_t>(projects));
    const DateFormats f = DateFormats::forCode('1');
    for (int p = 0; p < projects; ++p) {
        CardRecord& r = c.records[static_cast<size_t>(p)];
        r.ProjectName = "Project " + std::to_string(p + 1);
        for (int s = 0; s < kCardTimeSlots; ++s) {
            r.Entries[static_cast<size_t>(s)] = s % 2 ? "05:00 pm" : "08:00 am";
            r.EntryDates[static_cast<size_t>(s)] = formatDate(Date{2026, 3, 4}.addDays(s % 28 / 4), f.card);
        }
    }
    c.header().EmployeeName = "Smith , Ann B";
    c.header().LastDayIndex = 6;
    return c;
}

// The card is written once before the loop, so only the read is timed, for a card of one record
// and one of ten.
void BM_ReadCard(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.path + "/card.Crd";
    Card c = fullCard(static_cast<int>(state.range(0)));
    if (writeCard(path, c) != 0) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(readCard(path));
}
BENCHMARK(BM_ReadCard)->Arg(1)->Arg(10);

// Each round overwrites the same file with the same card.
void BM_WriteCard(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.path + "/card.Crd";
    Card c = fullCard(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(writeCard(path, c));
}
BENCHMARK(BM_WriteCard)->Arg(1)->Arg(10);

void BM_FindCurrentCard500(benchmark::State& state) {
    BenchFolder dir;
    const DateFormats f = DateFormats::forCode('1');
    Card c = fullCard(1);
    const Date first{2017, 1, 2};
    for (int i = 0; i < 500; ++i) {
        const Date start = first.addDays(7 * i);
        if (writeCard(dir.path + "/" + cardFileName(start, start.addDays(6), f), c) != 0) std::abort();
    }
    // 7 * 499 + 3 days after the first start is the fourth day of the newest card's week, so the
    // card to find is the last of the 500 written.
    const Date day = first.addDays(7 * 499 + 3);
    for (auto _ : state) benchmark::DoNotOptimize(findCurrentCard(dir.path, day, f));
}
BENCHMARK(BM_FindCurrentCard500);

void BM_LoadEmployeeList200(benchmark::State& state) {
    BenchFolder dir;
    const ProgramFolder folder(dir.path, "BENCH");
    SilentPrompter p;
    EmployeeStore store(folder, p);
    // Fills every slot from 1 to kEmployeeSlots, spread over seven departments by n % 7, and saves
    // once so the loop times only the load.
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        EmployeeRecord& r = store.slots[static_cast<size_t>(n)];
        r.InUse = -1;
        r.LastName = "Worker" + std::to_string(n);
        r.FirstName = "Ann";
        r.EmployeeNumber = std::to_string(n);
        r.PIN = "1234";
        r.Department = "Dept" + std::to_string(n % 7);
    }
    if (store.SaveEmployeeFile() != 0) std::abort();
    for (auto _ : state) {
        // FullRebuildIndex makes each round rebuild the index rather than reuse the last one.
        store.LoadEmployeeList(LoadMode::FullRebuildIndex);
        benchmark::DoNotOptimize(store.lists);
    }
}
BENCHMARK(BM_LoadEmployeeList200);

// A punch from the click to the card, the clock-in stamp and the employee
// record on disk, as the clock session writes it after every punch: slot
// choice, the entry, the card staged and renamed, the stamp and the
// employee record written in place.
void BM_PunchToDisk(benchmark::State& state) {
    BenchFolder dir;
    const ProgramFolder folder(dir.path, "BENCH");
    SilentPrompter p;
    EmployeeStore employees(folder, p);
    EmployeeRecord& r = employees.slots[1];
    r.InUse = -1;
    r.LastName = "Smith";
    r.FirstName = "Ann";
    r.PIN = "1234";
    r.AccessLimited = "5";
    if (employees.SaveEmployeeFile() != 0) return state.SkipWithError("employee file not written");
    Card card = fullCard(1);
    // The header's entries and their dates are emptied so the timed punch goes to a blank card.
    for (auto& e : card.header().Entries) e.clear();
    for (auto& e : card.header().EntryDates) e.clear();
    card.header().ClockRounding = 0;
    const DateFormats f = DateFormats::forCode('1');
    // DayDates 1 to 7 become 2026-03-04 to 2026-03-10, the same range as the file name below, and
    // the clock's 2026-03-05 08:15 falls inside it.
    for (int d = 1; d <= 7; ++d) card.header().DayDates[static_cast<size_t>(d)] = formatDate(Date{2026, 3, 3}.addDays(d), f.card);
    const std::string cards = folder.path(cardFolderName(r));
    createFolder(cards);
    const std::string path = cards + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, f);
    MemorySettingsStore store;
    StationState station;
    FixedClock clock(DateTime::make(Date{2026, 3, 5}, 8, 15));
    struct Yes final : ClockQuestions {
        // The PIN check always passes and the other questions get fixed answers, so no round waits
        // on a person.
        bool provePin(int) override { return true; }
        int askCarryOver(const Notice&) override { return 7; }
        int askRounding(int, int) override { return 1; }
    } questions;
    ClockSession session(folder, station, employees, store, clock, p, questions);
    for (auto _ : state) {
        // Rewriting the blank card, filling the rack and opening the card all happen outside the
        // timing, so each timed punch starts from the same state; the close is untimed too.
        state.PauseTiming();
        if (writeCard(path, card) != 0) return state.SkipWithError("card not written");
        session.fillRack(0);
        if (!session.openCard(0)) return state.SkipWithError("card not opened");
        state.ResumeTiming();
        benchmark::DoNotOptimize(session.punch(PunchKind::In, false));
        state.PauseTiming();
        session.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PunchToDisk);

}  // namespace

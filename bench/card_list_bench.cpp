// Speed of the manager panel's "Show Cards": every current employee and a
// one-week range, on a program folder of ten years of weekly cards
// (20 employees x 520 cards), and the same for one employee.
#include <benchmark/benchmark.h>

#include <string>

#include "history_folder.h"
#include "cards/card_list.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/settings.h"

using namespace qvl;
using qvl::bench::HistoryFolder;

namespace {

void findCards(benchmark::State& state, bool everyone) {
    HistoryFolder& h = HistoryFolder::get();
    const ProgramFolder folder(h.path, "BENCH");
    SilentPrompter quiet;
    EmployeeStore store(folder, quiet);
    store.LoadEmployeeList(LoadMode::Full);
    CardSearch search;
    const auto choices = currentEmployeeChoices(store);
    search.employees.assign(choices.begin() + 1, everyone ? choices.end() : choices.begin() + 2);
    // The week two years back: every card folder is read whole either way.
    search.start = Date{2025, 1, 6};
    search.end = Date{2025, 1, 12};
    size_t found = 0;
    for (auto _ : state) found = FindCards(folder, search, h.settings.dates).size();
    state.counters["cards"] = static_cast<double>(found);
}

void BM_FindCardsAllEmployeesOneWeek(benchmark::State& state) { findCards(state, true); }
BENCHMARK(BM_FindCardsAllEmployeesOneWeek)->Unit(benchmark::kMillisecond);

void BM_FindCardsOneEmployeeOneWeek(benchmark::State& state) { findCards(state, false); }
BENCHMARK(BM_FindCardsOneEmployeeOneWeek)->Unit(benchmark::kMillisecond);

}  // namespace

// The cost of the live rack while the clock stands idle: one refresh round
// (is anything the rack shows out of date?) on a program folder of ten
// years of weekly cards (20 employees x 520 cards), and the refill that
// follows a change. An idle clock runs one round every kRackRefreshMs
// (5 s): 720 rounds an hour. Each round stamps files_stamped files and
// folders (one lstat each) and reads nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "history_folder.h"
#include "clock/clock_session.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/settings.h"

using namespace qvl;
using qvl::bench::HistoryFolder;

namespace {

// Answers nothing: the benchmark never opens a card.
class NoQuestions final : public ClockQuestions {
public:
    bool provePin(int) override { return false; }
    int askCarryOver(const Notice&) override { return 1; }
    int askRounding(int, int) override { return 0; }
};

struct Station {
    HistoryFolder& h = HistoryFolder::get();
    ProgramFolder folder{h.path, "BENCH"};
    SilentPrompter quiet;
    EmployeeStore employees{folder, quiet};
    MemorySettingsStore store;
    StationState state;
    NoQuestions questions;
    ClockSession session{folder, state, employees, store, h.clock, quiet, questions};

    Station() {
        employees.LoadEmployeeList(LoadMode::Full);
        session.fillRack(0);
    }
};

// One round on an idle clock: nothing changed.
void BM_IdleRefreshRound(benchmark::State& state) {
    Station s;
    bool stale = false;
    for (auto _ : state) stale = stale || s.session.rackOutOfDate();
    if (stale) state.SkipWithError("the rack looked out of date on an idle folder");
    // CPU per idle hour: this round's CPU time x 720.
    state.counters["files_stamped"] = static_cast<double>(s.session.rackFilesWatched());
}
BENCHMARK(BM_IdleRefreshRound)->Unit(benchmark::kMicrosecond);

// The refill after a change: ten places read from their cards.
void BM_RefillAfterAChange(benchmark::State& state) {
    Station s;
    for (auto _ : state) s.session.refillRack();
}
BENCHMARK(BM_RefillAfterAChange)->Unit(benchmark::kMicrosecond);

}  // namespace

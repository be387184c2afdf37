// The cost of the live rack while the clock stands idle: one refresh round
// (is anything the rack shows out of date?) on a program folder of ten
// years of weekly cards (20 employees x 520 cards), and the refill that
// follows a change. An idle clock runs one round every kRackRefreshMs
// (5 s): 720 rounds an hour. Each round stamps files_stamped files and
// folders (one lstat each) and reads no card; the same round's message
// check reads the bulletin, the birthday choice and the alert list and lists
// the management mailbox.
#include <benchmark/benchmark.h>

#include <string>

#include "history_folder.h"
#include "clock/clock_session.h"
#include "messages/bulletin.h"
#include "messages/clock_mail.h"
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

// The message part of the same round: a bulletin is up and nothing
// changes.
void BM_IdleMessageRound(benchmark::State& state) {
    Station s;
    const DateFormats& dates = s.h.settings.dates;
    if (postBulletin(s.folder, "Inventory on Friday", 24, false, s.h.clock.now(), dates) != 0) {
        state.SkipWithError("the bulletin could not be posted");
        return;
    }
    ClockMail mail(s.folder, s.h.clock, dates);
    (void)mail.check(s.employees.slots);
    bool changed = false;
    for (auto _ : state) changed = changed || mail.check(s.employees.slots).any();
    if (changed) state.SkipWithError("the message check saw a change on an idle folder");
}
BENCHMARK(BM_IdleMessageRound)->Unit(benchmark::kMicrosecond);

// The refill after a change: ten places read from their cards.
void BM_RefillAfterAChange(benchmark::State& state) {
    Station s;
    for (auto _ : state) s.session.refillRack();
}
BENCHMARK(BM_RefillAfterAChange)->Unit(benchmark::kMicrosecond);

}  // namespace

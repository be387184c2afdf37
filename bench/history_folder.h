// The benchmarks' program folder of ten years of weekly cards: the demo of
// 20 employees x 520 weeks up to 7 January 2027, made once per benchmark
// program in a temporary folder and removed at its end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/demo.h"
#include "store/clock.h"
#include "store/settings.h"

namespace qvl::bench {

struct HistoryFolder {
    std::string path;
    FixedClock clock{DateTime::make(Date{2027, 1, 7}, 14, 30)};
    Settings settings;

    HistoryFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvl-bench-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
        cli::DemoOptions o;
        o.employees = 20;
        o.weeks = 520;
        if (cli::makeDemo(ProgramFolder(path, "BENCH"), o, clock, settings).error != 0) std::abort();
    }
    ~HistoryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    static HistoryFolder& get() {
        static HistoryFolder f;
        return f;
    }
};

}  // namespace qvl::bench

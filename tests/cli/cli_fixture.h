// Running qvl commands in a test: in process (with a fixed clock and
// settings) through cli::run, or as the real program.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "store/clock.h"
#include "store/settings.h"
#include "support/temp_folder.h"

namespace qvl::test {

struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

// A program folder and the qvl command standing on a fixed day: Thursday
// 7 January 2027 at 2:30 pm, so that a few weeks back cross Christmas and
// New Year and the current week is half punched.
class QvlFolder {
public:
    TempFolder dir;
    FixedClock clock{DateTime::make(Date{2027, 1, 7}, 14, 30)};
    MemorySettingsStore settings;
    bool probeLocks = false;  // as the qvl program does before each command

    CommandResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--folder", dir.path()});
        return runAnywhere(args);
    }

    CommandResult runAnywhere(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        cli::Environment env{clock, settings, '1', "TESTPC"};
        env.probeLocks = probeLocks;
        CommandResult r;
        r.status = cli::run(args, out, err, env);
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    std::string path(const std::string& relative) const { return dir.file(relative); }
};

class QvlFixture : public ::testing::Test, public QvlFolder {};

// Runs the built qvl program with `args` (each quoted for the shell);
// `configHome` stands in for the user's settings folder when given.
CommandResult runProgram(const std::vector<std::string>& args, const std::string& stdinText = "",
                         const std::string& configHome = "");

// What a shell command writes to its standard output.
std::string commandOutput(const std::string& command);

// Every card file of the folder's card tree, as paths relative to it, sorted.
std::vector<std::string> cardFiles(const std::string& folder);

}  // namespace qvl::test

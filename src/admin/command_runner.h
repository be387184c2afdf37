// Running another program without a shell: the argument vector goes to the
// program as it is, so no character of an argument is ever interpreted.
// An interface, so that tests record what would be run.
#pragma once

#include <string>
#include <vector>

namespace qvl {

struct CommandOutcome {
    // 0 when the program ran; otherwise why it could not be started (an
    // errno: ENOENT when it is not installed).
    int startError = 0;
    int exitCode = -1;  // its exit status; 128 + signal when it was killed
    std::string out;    // what it wrote, each stream cut at 64 KiB
    std::string err;
};

class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // argv[0] is looked up on PATH. The program runs with the C locale, so
    // that its messages can be read.
    virtual CommandOutcome run(const std::vector<std::string>& argv) = 0;
};

// posix_spawn with pipes for both output streams; a program still running
// after `timeoutMs` is killed.
class SpawnRunner final : public CommandRunner {
public:
    explicit SpawnRunner(int timeoutMs = 20000) : timeoutMs_(timeoutMs) {}
    CommandOutcome run(const std::vector<std::string>& argv) override;

private:
    int timeoutMs_;
};

}  // namespace qvl

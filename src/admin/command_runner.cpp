/*
 * Runs a program through posix_spawnp with stdin from /dev/null and stdout and stderr each on its
 * own pipe, then polls both pipes until they close or the deadline passes, killing the child at
 * the deadline. Output past 64 KiB per stream is still read, but dropped, so the child is not held
 * up by a full pipe. The child gets this process's environment with its locale variables replaced
 * by LC_ALL=C. The outcome holds either a start error or the exit status, with 128 plus the signal
 * number for a child ended by a signal.
 */
#include "admin/command_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace qvl {

namespace {

constexpr size_t kMaxOutput = 64 * 1024;

// Owns both ends of a pipe and closes those still open on every return path; closeEnd sets an end
// to -1, so the destructor does not close it twice.
struct Pipe {
    int fd[2] = {-1, -1};
    ~Pipe() {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    void closeEnd(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
};

// This process's environment with the messages of the C locale.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view v(*e);
        // Every LC_*, LANG and LANGUAGE entry is dropped, so none of them competes with the
        // LC_ALL=C added below.
        if (v.starts_with("LC_") || v.starts_with("LANG=") || v.starts_with("LANGUAGE=")) continue;
        env.emplace_back(v);
    }
    env.emplace_back("LC_ALL=C");
    return env;
}

// The pointers point into strings, which must outlive the result and stay unchanged; the trailing
// nullptr ends the array, as exec requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

CommandOutcome SpawnRunner::run(const std::vector<std::string>& argv) {
    CommandOutcome o;
    if (argv.empty()) {
        o.startError = EINVAL;
        return o;
    }
    Pipe out, err;
    // O_CLOEXEC keeps these ends out of the child; only the dup2 copies on descriptors 1 and 2
    // survive exec, since dup2 clears close-on-exec on its target.
    if (::pipe2(out.fd, O_CLOEXEC) != 0 || ::pipe2(err.fd, O_CLOEXEC) != 0) {
        o.startError = errno;
        return o;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    // Copied because the spawn call takes non-const char pointers.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> argp = pointers(args), envp = pointers(env);
    pid_t pid = 0;
    // posix_spawnp returns its error number rather than setting errno.
    const int spawned = ::posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        o.startError = spawned;
        return o;
    }
    // The parent must close its write ends, or read would never see end of file after the child
    // exits.
    out.closeEnd(1);
    err.closeEnd(1);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
    bool killed = false;
    pollfd fds[2] = {{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
    std::string* into[2] = {&o.out, &o.err};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // At the deadline the child is killed and reading stops; whatever is still in the pipes is
        // discarded.
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        const int n = ::poll(fds, 2, static_cast<int>(left.count()));
        // An interrupted poll is retried with the remaining time worked out again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buf[4096];
            const ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
            if (got > 0) {
                // room drops to 0 once a stream holds kMaxOutput bytes; with 65,000 bytes held, a
                // read of 4,096 appends 536 and later reads append nothing.
                const size_t room = kMaxOutput - std::min(kMaxOutput, into[i]->size());
                into[i]->append(buf, std::min(room, static_cast<size_t>(got)));
            } else if (got == 0 || errno != EINTR) {
                fds[i].fd = -1;  // closed by the Pipe
            }
        }
    }
    int status = 0;
    // Reaps the child in every case, including after SIGKILL, retrying when interrupted.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        o.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        o.exitCode = 128 + WTERMSIG(status);
    // A killed child always reports 128 + SIGKILL, overriding whatever waitpid returned.
    if (killed) o.exitCode = 128 + SIGKILL;
    return o;
}

}  // namespace qvl

/*
 * Makes scratch folders, moves whole files as raw bytes, and runs a helper process whose standard
 * output is read back one line at a time. TempFolder creates a unique folder under the system temp
 * directory with mkdtemp and removes it with everything in it when destroyed. Station starts the
 * QVL_STATION program with COMPUTERNAME replaced and its stdout sent into a pipe. Partial reads
 * wait in pending_ until a newline arrives. The destructor kills and reaps the child unless wait()
 * has already reaped it.
 */
#include "support/temp_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace qvl::test {

TempFolder::TempFolder() {
    // mkdtemp overwrites the trailing six X's in place, which is why the writable data() of a
    // std::string is passed.
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvl-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing, for example when the folder is
    // already gone.
    std::filesystem::remove_all(path_, ec);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // Truncation replaces any earlier content. A file that cannot be opened is not reported.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    // A missing or empty file inserts nothing, so the result is "".
    s << f.rdbuf();
    return s.str();
}

Station::Station(const std::string& computer, const std::string& args) {
    int fds[2];
    // With O_CLOEXEC neither pipe end survives exec in the child. Only the dup2 copy on fd 1 does,
    // because dup2 clears that flag. The read end therefore reaches EOF once the child's stdout
    // closes.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    // Arguments are separated by '|' so that paths may hold blanks.
    std::vector<std::string> parts{QVL_STATION};
    std::string cur;
    for (char c : args) {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last piece is always pushed. An args of "" gives one empty argument, and "x||y z" gives
    // "x", "", "y z".
    parts.push_back(cur);
    std::vector<char*> argv;
    // argv points into parts, so parts must live until posix_spawn returns.
    for (auto& p : parts) argv.push_back(p.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings{"COMPUTERNAME=" + computer};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("COMPUTERNAME=", 0) != 0) envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, QVL_STATION, &actions, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("spawn failed");
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    pid_ = pid;
    out_ = fds[0];
}

Station::~Station() {
    // pid_ stays positive only while the child is not yet reaped.
    if (pid_ > 0) {
        kill();
        wait();
    }
    if (out_ >= 0) ::close(out_);
}

// Returns the text before the first newline and keeps the rest. With "ok\nnext" buffered it
// returns "ok" and keeps "next". At EOF it returns what remains, then "" on every later call.
std::string Station::readLine() {
    for (;;) {
        const size_t nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        char buf[256];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        // A read error is handled like EOF.
        if (n <= 0) {
            std::string rest = pending_;
            pending_.clear();
            return rest;
        }
        pending_.append(buf, static_cast<size_t>(n));
    }
}

int Station::wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Clearing pid_ stops the destructor from signalling a process id that may since have been
    // reused.
    pid_ = -1;
    // A child killed by a signal reports 128 plus the signal number, so SIGKILL gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Station::kill() {
    // This only sends the signal; wait() must still reap the child.
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

}  // namespace qvl::test

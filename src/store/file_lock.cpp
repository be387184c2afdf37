#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "store/files.h"

namespace qvl {

namespace {

std::atomic<LockMethod> g_method{LockMethod::OpenFileDescription};
std::atomic<LockRefusal> g_refusal{LockRefusal::Nothing};

bool refused(LockMethod m) {
    const LockRefusal r = g_refusal.load();
    return r == LockRefusal::All || (r == LockRefusal::OpenFileDescription && m == LockMethod::OpenFileDescription);
}

// A file system that does not do this kind of lock answers one of these.
bool unsupported(int err) { return err == ENOLCK || err == EINVAL || err == EOPNOTSUPP; }

// The errno a failed lock reports to callers: EWOULDBLOCK when someone
// holds it, ENOLCK when the lock is not done here, else as it was.
int lockError(int err) {
    if (err == EAGAIN || err == EACCES) return EWOULDBLOCK;
    if (unsupported(err)) return ENOLCK;
    return err;
}

// One write lock on the whole file by method `m`. Returns 0 or an errno.
int setWriteLock(int fd, LockMethod m, bool wait) {
    if (refused(m)) return m == LockMethod::OpenFileDescription ? EINVAL : ENOLCK;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    const int cmd = m == LockMethod::OpenFileDescription ? (wait ? F_OFD_SETLKW : F_OFD_SETLK)
                                                         : (wait ? F_SETLKW : F_SETLK);
    while (::fcntl(fd, cmd, &fl) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Whether a lock by method `m` would be refused to `fd`.
bool lockedAgainst(int fd, LockMethod m) {
    if (refused(m)) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    const int cmd = m == LockMethod::OpenFileDescription ? F_OFD_GETLK : F_GETLK;
    return ::fcntl(fd, cmd, &fl) == 0 && fl.l_type != F_UNLCK;
}

// ---- Classic locks: the process-wide table --------------------------------

using FileKey = std::pair<uint64_t, uint64_t>;  // device, inode

struct Holding {
    int fd = -1;              // the descriptor whose lock this is
    std::vector<int> spares;  // further descriptors of the file, closed only with the lock
};

std::mutex g_tableMutex;
std::map<FileKey, Holding>& table() {
    static std::map<FileKey, Holding> t;
    return t;
}

FileKey keyOf(const struct stat& st) { return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)}; }

// Closes every descriptor of a holding; the kernel drops the lock with the
// first of them.
void closeHolding(Holding& h) {
    ::close(h.fd);
    for (int fd : h.spares) ::close(fd);
}

}  // namespace

LockMethod lockMethod() { return g_method.load(); }

void useLockMethod(LockMethod method) { g_method.store(method); }

const char* lockMethodName(LockMethod method) {
    switch (method) {
    case LockMethod::OpenFileDescription: return "open file description locks";
    case LockMethod::Classic: return "classic record locks";
    case LockMethod::None: break;
    }
    return "none";
}

void refuseLocksForTesting(LockRefusal refusal) { g_refusal.store(refusal); }

// ---- Probe ------------------------------------------------------------------

namespace {

// An open-file-description lock works when a second description of the
// locked file is refused. 0, or why not (-1: the second was not refused).
int probeOpenFileDescription(const std::string& path) {
    const int first = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    const int second = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    int result = errno;
    if (first >= 0 && second >= 0) {
        result = setWriteLock(first, LockMethod::OpenFileDescription, false);
        if (result == 0) {
            const int again = setWriteLock(second, LockMethod::OpenFileDescription, false);
            result = (again == EAGAIN || again == EACCES) ? 0 : (again == 0 ? -1 : again);
        }
    }
    if (first >= 0) ::close(first);
    if (second >= 0) ::close(second);
    return result;
}

// A classic lock belongs to the process, so only another process can show
// that it is refused: a forked child tries it (open, fcntl and _exit only,
// which is safe in the child of a process with threads).
int probeClassic(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return errno;
    int result = setWriteLock(fd, LockMethod::Classic, false);
    if (result == 0) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int own = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (own < 0) ::_exit(2);
            const int err = setWriteLock(own, LockMethod::Classic, false);
            ::_exit(err == EAGAIN || err == EACCES ? 0 : err == 0 ? 1 : 2);
        }
        if (child < 0) {
            result = errno;
        } else {
            int status = 0;
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
            result = code == 0 ? 0 : code == 1 ? -1 : ENOLCK;
        }
    }
    ::close(fd);  // the probe file is ours alone; nothing else of it is locked
    return result;
}

}  // namespace

std::string lockProbeName() { return ".lockprobe." + thisHostTag() + "." + std::to_string(::getpid()); }

std::optional<TemporaryNameParts> parseLockProbeName(std::string_view name) {
    static constexpr std::string_view prefix = ".lockprobe.";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view rest = name.substr(prefix.size());
    const size_t dot = rest.rfind('.');
    const std::string_view pid = dot == std::string_view::npos ? rest : rest.substr(dot + 1);
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(pid)) return std::nullopt;
    TemporaryNameParts parts;  // ".lockprobe.PID" of earlier versions: no writer known
    if (dot == std::string_view::npos) return parts;
    const std::string_view host = rest.substr(0, dot);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        }))
        return std::nullopt;
    parts.host = std::string(host);
    parts.pid = std::stoi(std::string(pid));
    return parts;
}

LockProbe probeLocks(const std::string& folder) {
    LockProbe probe;
    const std::string path = folder + "/" + lockProbeName();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        probe.probeFileError = errno;
        return probe;
    }
    ::close(fd);
    probe.openFileError = probeOpenFileDescription(path);
    if (probe.openFileError == 0) {
        probe.method = LockMethod::OpenFileDescription;
    } else {
        probe.classicError = probeClassic(path);
        if (probe.classicError == 0) probe.method = LockMethod::Classic;
    }
    ::unlink(path.c_str());
    return probe;
}

LockProbe chooseLockMethod(const std::string& folder) {
    LockProbe probe = probeLocks(folder);
    if (probe.probeFileError != 0)
        probe.method = lockMethod();
    else
        useLockMethod(probe.method);
    return probe;
}

// ---- FileLock -----------------------------------------------------------

FileLock::~FileLock() { release(); }

FileLock::FileLock(FileLock&& o) noexcept : fd_(o.fd_), inTable_(o.inTable_), dev_(o.dev_), ino_(o.ino_) { o.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& o) noexcept {
    if (this != &o) {
        release();
        fd_ = o.fd_;
        inTable_ = o.inTable_;
        dev_ = o.dev_;
        ino_ = o.ino_;
        o.fd_ = -1;
    }
    return *this;
}

void FileLock::release() {
    if (fd_ < 0) return;
    if (inTable_) {
        std::lock_guard<std::mutex> g(g_tableMutex);
        const auto it = table().find({dev_, ino_});
        if (it != table().end() && it->second.fd == fd_) {
            closeHolding(it->second);
            table().erase(it);
            fd_ = -1;
            return;
        }
    }
    ::close(fd_);  // closing the description drops its lock
    fd_ = -1;
}

std::optional<FileLock> FileLock::acquire(const std::string& path, int openFlags, Wait wait) {
    const LockMethod m = lockMethod();
    if (m == LockMethod::None) {
        errno = ENOLCK;
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), openFlags | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    FileLock lock;
    if (m == LockMethod::OpenFileDescription) {
        const int err = setWriteLock(fd, m, wait == Wait::Yes);
        if (err != 0) {
            ::close(fd);
            errno = lockError(err);
            return std::nullopt;
        }
        lock.fd_ = fd;
        return lock;
    }

    // Classic: this descriptor may be of a file the table already holds,
    // whose lock its close would drop; so it is checked before anything
    // else and, when held, kept open with the holding.
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // Not knowing the file, closing the descriptor could drop a lock
        // of ours; leave it open (fstat of an open descriptor does not fail
        // in practice).
        errno = EIO;
        return std::nullopt;
    }
    const FileKey key = keyOf(st);
    std::unique_lock<std::mutex> g(g_tableMutex);
    if (const auto it = table().find(key); it != table().end()) {
        it->second.spares.push_back(fd);
        errno = EWOULDBLOCK;  // held in this process
        return std::nullopt;
    }
    table()[key] = Holding{fd, {}};
    // While waiting for another process, the table is free for other
    // threads; the entry already marks the file as taken here.
    if (wait == Wait::Yes) g.unlock();
    const int err = setWriteLock(fd, m, wait == Wait::Yes);
    if (wait == Wait::Yes) g.lock();
    if (err != 0) {
        // Not locked: no lock of ours on the file, so every descriptor may close.
        const auto it = table().find(key);
        closeHolding(it->second);
        table().erase(it);
        errno = lockError(err);
        return std::nullopt;
    }
    lock.fd_ = fd;
    lock.inTable_ = true;
    lock.dev_ = key.first;
    lock.ino_ = key.second;
    return lock;
}

bool fileLockHeld(const std::string& path) {
    const LockMethod m = lockMethod();
    if (m == LockMethod::None) return false;
    if (m == LockMethod::OpenFileDescription) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool held = lockedAgainst(fd, m);
        ::close(fd);
        return held;
    }
    // Classic: a lock of this process does not show to F_GETLK, and a
    // descriptor of a file we hold must not be closed; the table answers.
    std::lock_guard<std::mutex> g(g_tableMutex);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    if (table().count(keyOf(st))) return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::fstat(fd, &st) == 0) {
        if (const auto it = table().find(keyOf(st)); it != table().end()) {
            it->second.spares.push_back(fd);  // replaced by a held file in between
            return true;
        }
    }
    const bool held = lockedAgainst(fd, m);
    ::close(fd);  // not a file this process holds
    return held;
}

}  // namespace qvl

// Write locks on lock files shared between stations, by the lock method
// that works in the program folder.
//
// Stations on other computers reach the folder through a network file
// system, and not every one honours every kind of lock. Start-up probes the
// folder once (probeLocks) and chooses the method (useLockMethod); every
// lock of the program (cards, turns on shared lists, the running instance)
// is then taken through FileLock, which follows that choice:
//
//  - OpenFileDescription: an F_OFD_SETLK lock belongs to one open
//    description; a second description of the same file, in this process
//    or another, is refused. Closing the description drops it.
//  - Classic: an F_SETLK record lock belongs to the process, and the
//    kernel drops all of a process's locks on a file as soon as ANY
//    descriptor of that file in the process is closed. A second lock of the
//    same process is not refused either. So in this mode a process-wide
//    table keyed by the file's device and inode keeps one descriptor per
//    locked file: a second lock of the same file in this process is refused
//    from the table, and a descriptor opened on a file the table holds (the
//    path was checked, then the file was found to be a held one) is kept
//    open beside the holding one until the lock is released, never closed
//    early. Code that wants to look at a held lock file goes through
//    fileLockHeld, which answers from the table without opening it.
//  - None: no lock works here; every lock is refused with ENOLCK and the
//    clock refuses to open cards rather than run without protection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/files.h"

namespace qvl {

enum class LockMethod { OpenFileDescription, Classic, None };

// The method locks use in this process (OpenFileDescription until chosen).
LockMethod lockMethod();
void useLockMethod(LockMethod method);
// "open file description locks", "classic record locks", "none".
const char* lockMethodName(LockMethod method);

struct LockProbe {
    LockMethod method = LockMethod::None;
    int probeFileError = 0;  // the probe file could not be made (errno): nothing was tested
    int openFileError = 0;  // why open-file-description locks were passed over (errno, or 0)
    int classicError = 0;   // why classic locks were passed over (errno, or 0)
};

// Tries the locks on a probe file in `folder` (created and removed again):
// an open-file-description lock whose second description is refused, else
// a classic lock that a second process is refused. Changes nothing else.
LockProbe probeLocks(const std::string& folder);
// The probe file's name: ".lockprobe.HOST.PID", so that one left by a
// process stopped mid-probe is known as stale (see store/stale_temp.h).
std::string lockProbeName();
// The writer a probe file's name tells of; host empty and pid 0 for the
// ".lockprobe.PID" of earlier versions. Nothing when it is no probe name.
std::optional<TemporaryNameParts> parseLockProbeName(std::string_view name);
// Probes `folder` and uses what it found. When the probe file cannot be
// made there (a folder this user cannot write, reported elsewhere), the
// method stays as it was.
LockProbe chooseLockMethod(const std::string& folder);

// Lets tests act as a file system that refuses open-file-description
// locks (EINVAL), or every lock (ENOLCK). Inherited by a forked child.
enum class LockRefusal { Nothing, OpenFileDescription, All };
void refuseLocksForTesting(LockRefusal refusal);

// An exclusive write lock on the whole of one file, held until released
// or destroyed (and dropped with the process).
class FileLock {
public:
    enum class Wait { No, Yes };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& o) noexcept;
    FileLock& operator=(FileLock&& o) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens `path` with `openFlags` (O_CLOEXEC is added; O_CREAT creates it
    // with mode 0666 less the umask) and takes the lock. Nothing when the
    // file cannot be opened (errno from the open), when another holder has
    // it (EWOULDBLOCK; with Wait::Yes only a holder in this same process,
    // which cannot be waited for), or when no lock works here (ENOLCK).
    static std::optional<FileLock> acquire(const std::string& path, int openFlags, Wait wait = Wait::No);

    bool held() const { return fd_ >= 0; }
    // The descriptor, for looking at the file it locks (never to close).
    int fd() const { return fd_; }
    void release();

private:
    int fd_ = -1;
    bool inTable_ = false;        // a classic lock, kept in the process-wide table
    uint64_t dev_ = 0, ino_ = 0;  // its key there
};

// True when someone (another station, or this process) holds the lock of
// the file at `path`. A missing file, or no lock method, is not held.
bool fileLockHeld(const std::string& path);

// What is shown when no file lock works in the program folder: cards are
// not opened or changed there, since two stations could change one card at
// once.
namespace lock_text {
inline constexpr const char* NoLocksTitle = "Time Cards Cannot Be Locked";
inline constexpr const char* NoLocks =
    "Time cards cannot be opened: the program folder does not keep file locks,\n"
    "so two stations could change the same card at the same time.\n"
    "\n"
    "Check how the program folder is mounted on this computer: a CIFS (Windows)\n"
    "share must be mounted without the \"nobrl\" option, an NFS share with NFS\n"
    "version 4. Run \"qvl check\" in the program folder to test the locks, then\n"
    "start the clock again.";
// The same on one line, for the qvl command.
inline constexpr const char* NoLocksLine =
    "time cards cannot be locked: no file lock works in the program folder (see \"qvl check\")";
}  // namespace lock_text

}  // namespace qvl

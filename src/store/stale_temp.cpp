#include "store/stale_temp.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "store/file_lock.h"
#include "store/files.h"

namespace qvl {

namespace {

// Whether process `pid` of this computer still runs (one of another user
// counts: it exists, it may still be writing).
bool processExists(int pid) {
    if (pid <= 0) return true;  // nothing to look up: assume it runs
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool isStale(const std::string& dir, const std::string& name, const TemporaryNameParts& parts, time_t now) {
    struct stat st;
    // Only a regular file: a link or a folder of that name is not ours.
    if (::lstat((dir + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (now - st.st_mtim.tv_sec > kStaleTemporarySeconds) return true;
    // A process id means something only on the computer that wrote it.
    return !parts.host.empty() && parts.host == thisHostTag() && !processExists(parts.pid);
}

// The folders saves write in, relative to the program folder ("" for itself).
std::vector<std::string> savedFolders(const ProgramFolder& folder) {
    // Per-computer files live in the computers' folder under the computer's
    // name, and the computer has a folder of its own there too.
    std::vector<std::string> dirs{"", names::ComputerRoot};
    const std::string computer = folder.computerFolder();
    if (computer.rfind(folder.root(), 0) == 0 && computer.size() > folder.root().size()) {
        std::string rel = computer.substr(folder.root().size());
        while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
        while (!rel.empty() && rel.back() == '/') rel.pop_back();
        if (!rel.empty() && rel != names::ComputerRoot && qvl::folderExists(computer)) dirs.push_back(rel);
    }
    const std::string cards = names::Cards;
    for (const std::string& sub : listMatching(folder.path(cards), "*", true)) dirs.push_back(cards + "/" + sub);
    return dirs;
}

}  // namespace

std::vector<std::string> findStaleTemporaries(const ProgramFolder& folder) {
    std::vector<std::string> out;
    const time_t now = ::time(nullptr);
    for (const std::string& rel : savedFolders(folder)) {
        const std::string dir = rel.empty() ? folder.root() : folder.path(rel);
        for (const std::string& name : listMatching(dir, ".*.tmp")) {
            const auto parts = parseTemporaryName(name);
            if (parts && isStale(resolveCase(dir), name, *parts, now)) out.push_back(rel.empty() ? name : rel + "/" + name);
        }
    }
    // Lock probe files of the program folder, left by a start stopped mid-probe.
    for (const std::string& name : listMatching(folder.root(), ".lockprobe.*")) {
        const auto parts = parseLockProbeName(name);
        if (parts && isStale(resolveCase(folder.root()), name, *parts, now)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int removeStaleTemporaries(const ProgramFolder& folder) {
    int removed = 0;
    for (const std::string& rel : findStaleTemporaries(folder))
        // One that cannot be removed (no right here) is tried at the next start.
        if (::unlink(folder.path(rel).c_str()) == 0) ++removed;
    return removed;
}

std::string escapedName(std::string_view name) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\') {
            out += "\\x";
            out += digits[u >> 4];
            out += digits[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace qvl

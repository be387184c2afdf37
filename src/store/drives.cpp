/*
 * Builds the places a user may choose for exports and backups from the home folder and the mount
 * table text. It leaves out system file system types, system paths, duplicates and folders the
 * writable test rejects. The three-argument storageDrives takes both the text and the test as
 * arguments. The one without arguments passes this process's mount table and an access() check.
 */
#include "store/drives.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

#include "store/files.h"

namespace qvl {

namespace {

// File systems that are the system's own, never a place for a report or a backup.
const std::set<std::string, std::less<>> kSystemTypes = {
    "proc",       "sysfs",  "devtmpfs", "devpts",    "tmpfs",   "cgroup",  "cgroup2", "pstore",    "securityfs",
    "debugfs",    "tracefs", "mqueue",  "hugetlbfs", "configfs", "fusectl", "bpf",    "binfmt_misc", "autofs",
    "efivarfs",   "ramfs",  "rpc_pipefs", "nsfs",    "overlay", "squashfs", "fuse.portal", "fuse.gvfsd-fuse"};

// The mount table writes blanks and tabs in paths as octal escapes.
std::string unescapeMount(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape is a backslash and three octal digits: "\040" becomes a blank. The bound test
        // needs all three digits within the string.
        if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 3)), nullptr, 8));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool writableNow(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace

std::vector<StorageDrive> storageDrives(const std::string& home, std::string_view mounts,
                                      bool (*writable)(const std::string& path)) {
    std::vector<StorageDrive> out;
    std::set<std::string> seen;
    // The home folder comes first and is marked seen, so a mount at the same path is not listed
    // twice.
    if (!home.empty() && writable(home)) {
        out.push_back({"Home (" + home + ")", home});
        seen.insert(home);
    }
    std::istringstream lines{std::string(mounts)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        // A mount line starts with the device, the mount point and the type; lines with fewer
        // fields are skipped.
        if (!(fields >> device >> point >> type)) continue;
        const std::string path = unescapeMount(point);
        // rfind(prefix, 0) tests whether the path starts with the prefix, so "/sysroot" and
        // "/runner" are left out as well as "/sys/..." and "/run/...".
        if (path == "/" || kSystemTypes.count(type) || path.rfind("/proc", 0) == 0 || path.rfind("/sys", 0) == 0 ||
            path.rfind("/dev", 0) == 0 || path.rfind("/run", 0) == 0 || path.rfind("/boot", 0) == 0)
            continue;
        // A path is marked seen before the writable test, so each path is tested at most once.
        if (!seen.insert(path).second || !writable(path)) continue;
        out.push_back({path, path});
    }
    return out;
}

std::vector<StorageDrive> storageDrives() {
    const char* home = std::getenv("HOME");
    // With HOME unset, home is empty and is not listed. With an unreadable mount table, no mounts
    // are listed.
    return storageDrives(home ? home : "", readWholeFile("/proc/self/mounts").value_or(""), writableNow);
}

}  // namespace qvl

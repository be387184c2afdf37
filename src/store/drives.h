// The "drives" a user can choose for exports and backups: the home folder
// and the mounted file systems this user may write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvl {

struct StorageDrive {
    std::string label;  // as listed: "Home (/home/ann)", "/media/ann/USB"
    std::string root;   // the folder the program's own folders are made in
};

// The home folder first, then each mount point of `mounts` (the text of
// /proc/self/mounts) that `writable` accepts, leaving out the system's own
// file systems (proc, sysfs, tmpfs, ...) and the root folder.
std::vector<StorageDrive> storageDrives(const std::string& home, std::string_view mounts,
                                        bool (*writable)(const std::string& path));
// The same for this process: $HOME and /proc/self/mounts, writable now.
std::vector<StorageDrive> storageDrives();

}  // namespace qvl

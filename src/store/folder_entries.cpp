/*
 * Classifies folder entries with lstat, so a symbolic link is reported as itself rather than as
 * its target. entriesOf builds each entry's path as dir + "/" + name and classifies it through
 * entryKindOf. makeRealFolder uses the same check when mkdir finds something already there.
 */
#include "store/folder_entries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "store/text.h"

namespace qvl {

EntryKind entryKindOf(const std::string& path) {
    struct stat st;
    // Any lstat failure, not only absence, yields Missing.
    if (::lstat(path.c_str(), &st) != 0) return EntryKind::Missing;
    if (S_ISREG(st.st_mode)) return EntryKind::File;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

std::vector<FolderEntry> entriesOf(const std::string& dir, int* error) {
    std::vector<FolderEntry> out;
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        if (error) *error = errno;
        return out;
    }
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // The leading-dot test also drops "." and "..".
        if (name.empty() || name.front() == '.') continue;
        out.push_back({name, entryKindOf(dir + "/" + name)});
    }
    ::closedir(d);
    // Byte comparison, so "Zeta" sorts before "alpha".
    std::sort(out.begin(), out.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return out;
}

int makeRealFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    const int err = errno;
    if (err != EEXIST) return err;
    // EEXIST only says something is there, and lstat tells a folder from a link; an entry gone by
    // now reads Missing and gets ENOTDIR.
    switch (entryKindOf(path)) {
        case EntryKind::Folder: return 0;
        case EntryKind::Link: return ELOOP;
        default: return ENOTDIR;
    }
}

bool endsWithNoCase(std::string_view name, std::string_view tail) {
    return name.size() >= tail.size() && iequals(name.substr(name.size() - tail.size()), tail);
}

}  // namespace qvl

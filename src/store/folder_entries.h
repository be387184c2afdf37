// Listing a folder without following links: what each name is, as it
// stands (a link is reported as a link, never as what it points at).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvl {

enum class EntryKind { Missing, File, Folder, Link, Other };

// What stands at `path`, a link not followed; Missing when nothing does (or
// it cannot be looked at). Other is a device, a pipe or a socket.
EntryKind entryKindOf(const std::string& path);

struct FolderEntry {
    std::string name;
    EntryKind kind;
};

// The entries of `dir` sorted by name, without "." and ".." and without
// hidden names (staged files, the desktop's trash folders). Nothing when
// `dir` cannot be read; `error` then holds the errno.
std::vector<FolderEntry> entriesOf(const std::string& dir, int* error = nullptr);

// Makes a real folder, never a link to one. Returns 0 when it is made or a
// real folder is there, ELOOP when a link stands there, ENOTDIR when
// anything else does, or the errno of the making.
int makeRealFolder(const std::string& path);

// Whether `name` ends in `tail`, case ignored.
bool endsWithNoCase(std::string_view name, std::string_view tail);

}  // namespace qvl

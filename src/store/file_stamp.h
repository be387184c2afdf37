// What the file system tells of a file or a folder without reading it:
// enough to notice that another station changed it. A file written whole is
// renamed into place and so gets a new inode; one written in place gets a
// new change time and modification time; a folder's times change when an
// entry is added, removed or renamed in it. Two changes within one tick of
// a coarse file-system clock that keep the size and inode go unseen, so
// small files whose every change matters are read instead.
#pragma once

#include <cstdint>
#include <string>

namespace qvl {

struct FileStamp {
    bool exists = false;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` (names matched without regard to case; a link is
// stamped itself, not followed). A missing path has an empty stamp.
FileStamp stampOf(const std::string& path);

}  // namespace qvl

/*
 * Fills a FileStamp from lstat of the path, retrying under the case-resolved name, so a link is
 * stamped itself and a missing path yields the default empty stamp.
 */
#include "store/file_stamp.h"

#include <sys/stat.h>

#include "store/files.h"

namespace qvl {

FileStamp stampOf(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 && ::lstat(resolveCase(path).c_str(), &st) != 0) return {};
    FileStamp s;
    s.exists = true;
    s.inode = static_cast<uint64_t>(st.st_ino);
    s.size = static_cast<int64_t>(st.st_size);
    s.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.changedNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return s;
}

}  // namespace qvl

/*
 * Records a stamp for each path a fill reads, walking up to the nearest existing folder, and
 * reports a change when any path's current stamp differs.
 */
#include "clock/rack_watch.h"

#include "store/files.h"

namespace qvl {

void RackWatch::begin() {
    paths_.clear();
    stamps_.clear();
    filled_ = false;
}

void RackWatch::watch(const ProgramFolder& folder, const std::string& path) {
    std::string p = resolveCase(path);
    FileStamp s = stampOf(p);
    // Walks up one folder at a time until something exists, and stops at the root of `folder`; the
    // search for '/' starts one character before the end, so a trailing slash is skipped.
    while (!s.exists && p.size() > folder.root().size()) {
        const size_t slash = p.find_last_of('/', p.size() - 2);
        if (slash == std::string::npos) break;
        p = resolveCase(p.substr(0, slash));
        s = stampOf(p);
    }
    watch(p, s);
}

void RackWatch::watch(const std::string& path, const FileStamp& stamp) {
    paths_.push_back(path);
    stamps_.push_back(stamp);
}

bool RackWatch::changed() const {
    if (!filled_) return true;
    for (size_t i = 0; i < paths_.size(); ++i)
        if (stampOf(paths_[i]) != stamps_[i]) return true;
    return false;
}

}  // namespace qvl

/*
 * Maps the fixed-length project-list record: 101 name slots of 20 bytes from offset 0, then 101
 * two-byte flags from 2020 (101 x 20). The rest of the record is carried through raw untouched,
 * and reading and writing share one layout function.
 */
#include "store/projects.h"

#include "store/files.h"
#include "store/record_layout.h"

namespace qvl {

namespace {

constexpr size_t kNamesAt = 0;
constexpr size_t kFlagsAt = 2020;
constexpr size_t kUnusedAt = 2222;  // two blocks of 101 x 8 blanks, kept as read

template <class R, class IO>
void projectLayout(R& r, const IO& io) {
    io.texts(kNamesAt, kProjectNameWidth, r.names);
    for (size_t i = 0; i < r.flags.size(); ++i) io.i16(kFlagsAt + 2 * i, r.flags[i]);
}

}  // namespace

ProjectList::ProjectList() : raw(kProjectListLength, '\0') {
    // A fresh list has blanks over the names and over the trailing unused area, with zero bytes
    // for the flags in between.
    std::fill(raw.begin() + kNamesAt, raw.begin() + kFlagsAt, ' ');
    std::fill(raw.begin() + kUnusedAt, raw.end(), ' ');
}

ProjectList ProjectList::fromBytes(std::string_view bytes) {
    return recordFromBytes<ProjectList>(bytes, kProjectListLength,
                                        [](auto& rec, const auto& io) { projectLayout(rec, io); });
}

std::string ProjectList::toBytes() const {
    return recordToBytes(*this, kProjectListLength, [](const auto& rec, const auto& io) { projectLayout(rec, io); });
}

ProjectList readProjects(const ProgramFolder& folder) {
    const auto rec = readRecord(folder.path(names::Projects), kProjectListLength, 1);
    // No record read gives the blank default list rather than an error.
    if (!rec) return ProjectList{};
    return ProjectList::fromBytes(*rec);
}

int writeProjects(const ProgramFolder& folder, const ProjectList& list) {
    const std::string path = folder.path(names::Projects);
    // The file's attributes are reset before the whole record is replaced.
    ResetFileAttributes(path);
    return writeFileAtomic(path, list.toBytes());
}

}  // namespace qvl

// "Tasks.rsc": the company's project list, at most 100 names, read and
// written whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/program_folder.h"

namespace qvl {

inline constexpr size_t kProjectListLength = 3838;
inline constexpr int kMaxProjectNames = 100;
inline constexpr size_t kProjectNameWidth = 20;
inline constexpr int16_t kProjectInUse = 5;

struct ProjectList {
    // Entries 1..100 (index 0 is not used).
    std::array<std::string, kMaxProjectNames + 1> names;
    std::array<int16_t, kMaxProjectNames + 1> flags{};  // kProjectInUse, else free
    std::string raw;  // the record as read; unused bytes are kept

    ProjectList();
    static ProjectList fromBytes(std::string_view bytes);
    std::string toBytes() const;
};

// `ReadWriteProjects`, the reading half: an empty list when the file is
// missing or short.
ProjectList readProjects(const ProgramFolder& folder);
// The writing half (made writable first). Returns 0 or an errno.
[[nodiscard]] int writeProjects(const ProgramFolder& folder, const ProjectList& list);

}  // namespace qvl

// Creating a shared file once, whole, when several stations may try at the
// same moment: the first one's file takes the name, the others find it there.
#pragma once

#include <string>
#include <string_view>

namespace qvl {

// Writes `bytes` to a staged file beside `path` (a fresh name, never
// following a link), flushes it and gives it the name `path` only while that
// name is free, so that a reader finds no file or the whole one and an
// existing file is never replaced. Returns 0 when this call created the
// file, EEXIST when a file (or anything else) already has the name, or the
// errno of the failing step.
[[nodiscard]] int createFileExclusive(const std::string& path, std::string_view bytes);

}  // namespace qvl

// Named points between the steps of a write that spans several files or
// several writes (close a card: flag, then name). A test arms one point and
// the process ends there at once, as a power cut or a kill would end it, so
// that what an interruption leaves behind is proved step by step rather
// than caught by timing. Unarmed, reaching a point costs one comparison.
#pragma once

#include <string_view>

namespace qvl::crash_point {

// The exit status of a process ended at an armed point.
inline constexpr int kExitCode = 86;

// Ends the process with kExitCode (no destructors, no flushing of this
// process's buffers: the files are as the steps before left them) when
// `name` is the armed point.
void reach(std::string_view name);

// Arms `name` for this process; an empty name disarms. For tests only.
void arm(std::string_view name);

}  // namespace qvl::crash_point

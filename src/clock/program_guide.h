// The program guide, "QVLBasicGuide.pdf": where it is looked for, and what
// the clock says when it cannot be shown. The guide itself is shown by the
// desktop's viewer behind DocumentViewer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/document_viewer.h"
#include "store/prompter.h"

namespace qvl {

inline constexpr const char* kGuideFileName = "QVLBasicGuide.pdf";

// The places the guide may be, in the order they are tried: the program
// folder's own copy (a business may keep its own edition there), the
// installed one in `dataDir`, the one the build made in `buildDir`. An
// empty directory is left out.
std::vector<std::string> guidePlaces(const std::string& programFolder, const std::string& dataDir,
                                     const std::string& buildDir);
// The same with this program's installed data directory and build tree.
std::vector<std::string> guidePlaces(const std::string& programFolder);

// The first place that holds a regular file (a link to one counts).
std::optional<std::string> findGuide(const std::vector<std::string>& places);

// What happened when the guide was asked for; nothing when it was shown.
std::optional<Notice> showGuide(const std::vector<std::string>& places, DocumentViewer& viewer);

namespace guide_text {
inline constexpr const char* Title = "Program Guide";
}  // namespace guide_text

}  // namespace qvl

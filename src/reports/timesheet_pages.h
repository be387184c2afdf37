// The full listing cut into pages for printing and export: sections are
// kept whole, each page headed "Page n of m".
#pragma once

#include <string>
#include <vector>

#include "reports/timesheet_listing.h"

namespace qvl {

inline constexpr int kPageLines = 60;
inline constexpr int kPageSections = 10;

struct SheetPage {
    int number = 0;
    int count = 0;
    std::vector<std::string> lines;
    int sections = 0;

    std::string heading() const { return "Page " + std::to_string(number) + " of " + std::to_string(count); }
};

// A section ends at each line whose number equals its own position (the
// closing line of an employee section or of the grand totals); lines after
// the last such line form a last section. Sections go on page 1 until one
// ends beyond line 60; that one begins page 2, whose limit is line 120 (or
// 60 lines after the page's first line, when that is further), and so on.
// A page holds at most ten sections; a section longer than a page is
// never split. An empty listing gives one empty page.
std::vector<SheetPage> cutPages(const std::vector<ListingLine>& full);

}  // namespace qvl

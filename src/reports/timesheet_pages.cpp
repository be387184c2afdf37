/*
 * Cuts the full listing into pages. It finds the section ends, packs whole sections onto pages
 * under a line limit and a section cap, and numbers the pages last, once their count is known.
 */
#include "reports/timesheet_pages.h"

#include <algorithm>

namespace qvl {

std::vector<SheetPage> cutPages(const std::vector<ListingLine>& full) {
    // Section ends, as line counts from 1.
    std::vector<int> ends;
    for (size_t i = 0; i < full.size(); ++i)
        if (full[i].number == static_cast<int>(i) && i > 0) ends.push_back(static_cast<int>(i) + 1);
    if (ends.empty() || ends.back() < static_cast<int>(full.size())) ends.push_back(static_cast<int>(full.size()));

    std::vector<SheetPage> pages(1);
    int limit = kPageLines;
    int begin = 0;  // the first line (from 0) of the next section
    for (int end : ends) {
        if (end <= begin) continue;
        SheetPage& page = pages.back();
        if (page.sections > 0 && (end > limit || page.sections >= kPageSections)) {
            pages.emplace_back();
            limit = std::max(limit + kPageLines, begin + kPageLines);
        }
        SheetPage& into = pages.back();
        for (int i = begin; i < end; ++i) into.lines.push_back(full[static_cast<size_t>(i)].text);
        ++into.sections;
        begin = end;
    }
    for (size_t p = 0; p < pages.size(); ++p) {
        pages[p].number = static_cast<int>(p) + 1;
        pages[p].count = static_cast<int>(pages.size());
    }
    return pages;
}

}  // namespace qvl

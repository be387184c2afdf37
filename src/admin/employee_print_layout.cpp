/*
 * Lays print blocks out as a PrintDocument. Each line of a block becomes positioned text items in
 * twips, from the block's top downward, and blocks are stacked with a fixed gap between them. Page
 * breaks come from a block count, not from measured heights. There are four blocks to a page, or
 * three when any block carries leave balances.
 */
#include "admin/employee_print_layout.h"

#include <algorithm>

namespace qvl {

namespace ep = employee_print;
namespace text = employee_print_text;

namespace {

// One line's vertical step: the font's line height plus the extra gap.
constexpr int kLineStep = printLineHeight(ep::FontPoints) + ep::LineGap;

void put(PrintPage& page, int x, int y, const std::string& s, bool bold, PrintAlign align = PrintAlign::Left) {
    // Empty texts add no item, so a missing value or note leaves nothing on the page.
    if (s.empty()) return;
    page.texts.push_back({x, y, s, ep::FontPoints, bold, align});
}

// A caption ending at `end`, " : ", then the value from `valueAt` (or
// right-aligned to `valueEnd` when that is set).
void captioned(PrintPage& page, int y, int end, const std::string& caption, const std::string& value, int valueAt,
               int valueEnd = 0) {
    // A row with an empty caption draws nothing at all, not even its value or separator.
    if (caption.empty()) return;
    put(page, end, y, caption, false, PrintAlign::Right);
    // The separator starts where the caption ends, and left-aligned values start SeparatorWidth
    // further on, clear of the " : ".
    put(page, end, y, text::Separator, false);
    if (valueEnd > 0)
        put(page, valueEnd, y, value, true, PrintAlign::Right);
    else
        put(page, valueAt, y, value, true);
}

// Draws one block from `top`; returns the height it took.
int drawBlock(PrintPage& page, const EmployeePrintBlock& block, int top) {
    int y = top;
    for (const PrintLine& line : block.lines) {
        captioned(page, y, ep::Column1End, line.caption1, line.value1, ep::Column1End + ep::SeparatorWidth);
        if (line.value2RightAligned)
            captioned(page, y, ep::Column2End, line.caption2, line.value2, 0, ep::Column2ValueEnd);
        else
            captioned(page, y, ep::Column2End, line.caption2, line.value2,
                      ep::Column2End + ep::SeparatorWidth + ep::TwoBlanks);
        put(page, ep::NoteAt, y, line.note, false);
        y += kLineStep;
    }
    if (!block.leave.empty()) {
        // Half a line of space separates the twelve lines from the leave heading.
        y += kLineStep / 2;
        put(page, ep::Column1End, y, text::LeaveHeading, true, PrintAlign::Right);
        put(page, ep::LeaveEarnedEnd, y, text::Earned, false, PrintAlign::Right);
        put(page, ep::LeaveUsedEnd, y, text::Used, false, PrintAlign::Right);
        put(page, ep::LeaveBalanceEnd, y, text::Balance, false, PrintAlign::Right);
        y += kLineStep;
        for (const auto& row : block.leave) {
            // The leave name is drawn as a column 1 caption with an empty value, so it gets its "
            // : " but no bold text after it.
            captioned(page, y, ep::Column1End, row[0], "", 0);
            put(page, ep::LeaveEarnedEnd, y, row[1], true, PrintAlign::Right);
            put(page, ep::LeaveUsedEnd, y, row[2], true, PrintAlign::Right);
            put(page, ep::LeaveBalanceEnd, y, row[3], true, PrintAlign::Right);
            y += kLineStep;
        }
    }
    return y - top;
}

}  // namespace

PrintDocument employeePrintDocument(const std::vector<EmployeePrintBlock>& blocks) {
    PrintDocument doc;
    doc.title = text::Title;
    doc.font = ep::Font;
    // This is decided once for the whole document, so a single block with leave makes every page
    // hold three blocks.
    const bool withLeave =
        std::any_of(blocks.begin(), blocks.end(), [](const EmployeePrintBlock& b) { return !b.leave.empty(); });
    const int perPage = withLeave ? ep::BlocksPerPageWithLeave : ep::BlocksPerPage;
    int y = ep::Top;
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Every perPage-th block opens a new page and resets y to Top. With four to a page, blocks
        // 0, 4 and 8 each start a page.
        if (i % static_cast<size_t>(perPage) == 0) {
            doc.pages.emplace_back();
            y = ep::Top;
        }
        // The next block starts below this one's height plus BlockGap.
        y += drawBlock(doc.pages.back(), blocks[i], y) + ep::BlockGap;
    }
    return doc;
}

}  // namespace qvl

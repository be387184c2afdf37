// The employee details laid out on pages: where captions and values stand,
// how many employees a page holds, and the leave balances under a block.
#include <gtest/gtest.h>

#include <algorithm>

#include "admin/employee_print_layout.h"

using namespace qvl;

namespace {

EmployeePrintBlock block(const std::string& lastName, bool withLeave = false) {
    EmployeePrintBlock b;
    b.lines[1] = {"Last Name", lastName, "Overtime Rate ' A '", "18.75", "", false};
    b.lines[9] = {"Ended", "", "Auto Clock Out After", "10.00  Hours", "", true};
    b.lines[2] = {"First Name", "Ann Q", "Earned After", "8", "Hours Per Day", false};
    if (withLeave) b.leave.push_back({"Sick", "10:30", "4:00", "6:30"});
    return b;
}

const PrintText* find(const PrintPage& page, const std::string& text) {
    auto it = std::find_if(page.texts.begin(), page.texts.end(), [&](const PrintText& t) { return t.text == text; });
    return it == page.texts.end() ? nullptr : &*it;
}

}  // namespace

TEST(EmployeePrintLayout, CaptionsEndAtTheirColumnAndValuesAreBold) {
    const PrintDocument doc = employeePrintDocument({block("Adams")});
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintPage& page = doc.pages[0];
    const PrintText* caption = find(page, "Last Name");
    const PrintText* value = find(page, "Adams");
    ASSERT_TRUE(caption && value);
    EXPECT_EQ(caption->align, PrintAlign::Right);
    EXPECT_EQ(caption->x, employee_print::Column1End);
    EXPECT_FALSE(caption->bold);
    EXPECT_TRUE(value->bold);
    EXPECT_GT(value->x, employee_print::Column1End);
    EXPECT_EQ(value->y, caption->y);
    EXPECT_EQ(doc.font, "Arial");
    EXPECT_EQ(value->pointSize, 9);

    // Column 2: lines 9 to 12 end their value at the right edge; the note at its column.
    const PrintText* right = find(page, "10.00  Hours");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->align, PrintAlign::Right);
    EXPECT_EQ(right->x, employee_print::Column2ValueEnd);
    const PrintText* note = find(page, "Hours Per Day");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->x, employee_print::NoteAt);
    // The first line stands 300 twips down, each further line one step lower.
    const int step = printLineHeight(9) + employee_print::LineGap;
    EXPECT_EQ(caption->y, employee_print::Top + step);  // line 2
    EXPECT_EQ(find(page, "First Name")->y, caption->y + step);
    // A line without a caption prints nothing in that column.
    EXPECT_FALSE(find(page, ""));
}

TEST(EmployeePrintLayout, FourBlocksAPageThreeWithLeaveBalances) {
    struct Case {
        int blocks;
        bool leave;
        size_t pages;
        size_t onLastPage;
    } cases[] = {{1, false, 1, 1}, {4, false, 1, 4}, {5, false, 2, 1}, {3, true, 1, 3}, {4, true, 2, 1}};
    for (const Case& c : cases) {
        std::vector<EmployeePrintBlock> blocks;
        for (int i = 0; i < c.blocks; ++i) blocks.push_back(block("Name" + std::to_string(i), c.leave));
        const PrintDocument doc = employeePrintDocument(blocks);
        ASSERT_EQ(doc.pages.size(), c.pages) << c.blocks << (c.leave ? " with leave" : "");
        const auto& last = doc.pages.back().texts;
        const size_t names =
            std::count_if(last.begin(), last.end(), [](const PrintText& t) { return t.text.rfind("Name", 0) == 0; });
        EXPECT_EQ(names, c.onLastPage);
        // Every block stays on a letter page's printable height.
        for (const PrintPage& p : doc.pages)
            for (const PrintText& t : p.texts) EXPECT_LT(t.y + printLineHeight(9), 15 * 1440 - 360);
    }
}

TEST(EmployeePrintLayout, LeaveBalancesFollowTheBlock) {
    const PrintDocument doc = employeePrintDocument({block("Adams", true)});
    const PrintPage& page = doc.pages[0];
    const PrintText* sick = find(page, "Sick");
    const PrintText* balance = find(page, "6:30");
    ASSERT_TRUE(sick && balance && find(page, employee_print_text::LeaveHeading));
    EXPECT_EQ(balance->y, sick->y);
    EXPECT_EQ(balance->align, PrintAlign::Right);
    EXPECT_GT(sick->y, find(page, "Ended")->y);
}

/*
 * Lays out the results tables. printresults walks the cards, opening a new page for the first kept
 * card and after every six. drawBlock adds one card's texts and rule line from a given y and
 * returns the y below them, which places the next block.
 */
#include "reports/card_results_print.h"

#include <array>

namespace qvl {

namespace {

namespace r = results_text;

constexpr int kTop = 200;
constexpr int kRight = 11400;  // the right margin of the printable area
// Where each of the ten columns ends: Regular .. Birthday, then Totals at
// the right margin, clear of the wider totals.
constexpr int columnEnd(int c) { return c == 9 ? 11500 : 2800 + c * 950; }
constexpr int kColumns = 10;

PrintText text(int x, int y, std::string s, int points, PrintAlign align = PrintAlign::Left, bool bold = false,
               bool italic = false) {
    PrintText t;
    t.x = x;
    t.y = y;
    t.text = std::move(s);
    t.pointSize = points;
    t.bold = bold;
    t.italic = italic;
    t.align = align;
    return t;
}

// Draws one card's block from `y`; returns the y below its last row.
int drawBlock(PrintPage& page, const CardPrintData& c, int y) {
    page.texts.push_back(text(0, y, c.employeeName + "  " + c.secondName, 11, PrintAlign::Left, true));
    // The filing, exemption and ID line sits on the name's line, 30 twips lower, right-aligned at
    // the margin.
    page.texts.push_back(text(kRight, y + 30,
                              c.filingStatus + r::Exempt + c.exemptions + "     " + c.idLabel + "  " + c.idNumber, 9,
                              PrintAlign::Right));
    y += printLineHeight(11);

    const int h9 = printLineHeight(9);
    page.texts.push_back(text(0, y, c.firstShort + " - " + c.lastShort, 9, PrintAlign::Left, true));
    for (int col = 0; col < kColumns; ++col)
        page.texts.push_back(text(columnEnd(col), y, r::Columns[col], 9, PrintAlign::Right, true));
    y += h9;

    // Writes the label at x 0 and value(col) right-aligned at each column's end, then moves y down
    // one line of that point size.
    auto valueRow = [&](const char* label, auto value, int points, bool bold) {
        page.texts.push_back(text(0, y, label, points, PrintAlign::Left, bold));
        for (int col = 0; col < kColumns; ++col)
            page.texts.push_back(text(columnEnd(col), y, value(col), points, PrintAlign::Right, bold));
        y += printLineHeight(points);
    };
    // Columns 0 to 8 are the nine paid rows; column 9 shows the totals row, whose rate is blank.
    auto paid = [&](int col) -> const PrintedRow& { return col < 9 ? c.paid[static_cast<size_t>(col)] : c.totals; };
    valueRow(r::PaidHours, [&](int col) { return paid(col).hours; }, 9, false);
    valueRow(r::PayRates, [&](int col) { return paid(col).rate; }, 9, false);
    // A rule 10 twips below the rates, then 30 twips of room before the earnings row.
    page.lines.push_back({0, y + 10, columnEnd(kColumns - 1), y + 10, 10});
    y += 30;
    valueRow(r::Earnings, [&](int col) { return paid(col).amount; }, 10, true);

    // Unpaid hours under Sick, Vacation and Personal; declared tips under Totals.
    page.texts.push_back(text(columnEnd(2), y, r::UnPaidHrs, 9, PrintAlign::Right, false, true));
    // The UnPaid Hrs label ends at column 2 so that it sits just left of these values under
    // columns 3 to 5.
    for (int k = 0; k < 3; ++k)
        page.texts.push_back(
            text(columnEnd(3 + k), y, c.unpaid[static_cast<size_t>(k)].hours, 9, PrintAlign::Right, false, true));
    page.texts.push_back(text(columnEnd(8), y, r::DeclaredTips, 9, PrintAlign::Right, false, true));
    page.texts.push_back(text(columnEnd(9), y, c.tips, 9, PrintAlign::Right, false, true));
    return y + h9;
}

}  // namespace

PrintDocument printresults(const std::vector<CardPrintData>& cards, bool omitBlank, const std::string& title) {
    PrintDocument doc;
    doc.title = title;
    int onPage = 0;
    int y = kTop;
    for (const CardPrintData& c : cards) {
        // A left-out card does not count toward the six.
        if (omitBlank && c.blank()) continue;
        // Thirteen kept cards, for example, fill pages of six, six and one.
        if (onPage == 0 || onPage == r::CardsPerPage) {
            doc.pages.emplace_back();
            onPage = 0;
            y = kTop;
        }
        // Five blank lines between blocks.
        if (onPage > 0) y += 5 * printLineHeight(9);
        y = drawBlock(doc.pages.back(), c, y);
        ++onPage;
    }
    return doc;
}

}  // namespace qvl

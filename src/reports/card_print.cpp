/*
 * Lays out time cards as lists of texts and rules, measured in twips, on PrintPage objects. Pen
 * gathers the items for one page. drawCardFront places the names, dates, seven-day IN/OUT grid and
 * totals boxes; drawCardBack places the filing status, the pay table and other compensation. Both
 * draw at a given card corner. PrintCard chooses that corner from the print style: one card per
 * page with its back below, two per page with their backs on the next page, or pre-printed cards
 * where only the texts are kept and backs form a second document.
 */
#include "reports/card_print.h"

#include <algorithm>

namespace qvl {

namespace {

namespace t = card_print_text;
namespace L = card_layout;

// One page being drawn, with or without the card's printed rules (a
// pre-printed card has its frame and grid already).
class Pen {
public:
    // rules_ decides whether rule and box add lines; tickBox writes its lines straight to the page
    // either way.
    Pen(PrintPage& page, bool rules) : page_(page), rules_(rules) {}

    void text(int x, int y, std::string s, int points, PrintAlign align = PrintAlign::Left, bool bold = false,
              bool italic = false) {
        // Empty texts add nothing, so blank fields leave no item on the page.
        if (s.empty()) return;
        PrintText p;
        p.x = x;
        p.y = y;
        p.text = std::move(s);
        p.pointSize = points;
        p.bold = bold;
        p.italic = italic;
        p.align = align;
        page_.texts.push_back(std::move(p));
    }
    void rule(int x1, int y1, int x2, int y2, int width = 10) {
        if (rules_) page_.lines.push_back({x1, y1, x2, y2, width});
    }
    // Four rules of the given width, going round from the top left corner.
    void box(int x1, int y1, int x2, int y2, int width = 10) {
        rule(x1, y1, x2, y1, width);
        rule(x2, y1, x2, y2, width);
        rule(x2, y2, x1, y2, width);
        rule(x1, y2, x1, y1, width);
    }
    // A tick box that is always drawn, with "X" in it when ticked.
    void tickBox(int x, int y, bool ticked) {
        // A 170-twip square from (x, y); the X is centred on it and raised 10 twips.
        page_.lines.push_back({x, y, x + 170, y, 10});
        page_.lines.push_back({x + 170, y, x + 170, y + 170, 10});
        page_.lines.push_back({x + 170, y + 170, x, y + 170, 10});
        page_.lines.push_back({x, y + 170, x, y, 10});
        if (ticked) text(x + 85, y - 10, "X", 9, PrintAlign::Center, true);
    }

private:
    PrintPage& page_;
    bool rules_;
};

// ---- Front geometry (twips from the card's corner) -----------------------
constexpr int kWidth = 11200;
// At 1440 twips to the inch, the card is about 7.78 by 5 inches.
constexpr int kHeight = 7200;
constexpr int kLabelWidth = 1000;                    // the row headings' column
constexpr int kGridLeft = 160;
constexpr int kGridTop = 900;
// With integer division, (11200 - 2*160 - 1000) / 7 = 1411, so the grid's right edge dayLeft(7) is
// 11037, which is 163 twips short of the card's right side.
constexpr int kDayWidth = (kWidth - 2 * kGridLeft - kLabelWidth) / 7;
constexpr int kHeadHeight = 560;                     // weekday and date
constexpr int kEntryHeight = 200;                    // one IN or OUT row
// With these values the entries start at 1460, the daily totals at 3860, other compensation at
// 4260 and tips at 4660, and the grid ends at 4890.
constexpr int kEntriesTop = kGridTop + kHeadHeight;
constexpr int kDailyTop = kEntriesTop + 12 * kEntryHeight;
constexpr int kTwoLineHeight = 400;
constexpr int kOtherTop = kDailyTop + kTwoLineHeight;
constexpr int kTipsTop = kOtherTop + kTwoLineHeight;
constexpr int kGridBottom = kTipsTop + 230;

// d runs from 0 to 7; 0 is the first day column's left edge and 7 is the grid's right edge.
int dayLeft(int d) { return kGridLeft + kLabelWidth + d * kDayWidth; }

// A heavy outer border, with a thin one inset by 60 twips.
void frame(Pen& pen, int x, int y) {
    pen.box(x, y, x + kWidth, y + kHeight, 30);
    pen.box(x + 60, y + 60, x + kWidth - 60, y + kHeight - 60, 8);
}

void drawGrid(Pen& pen, const CardPrintData& c, int x, int y) {
    const int left = x + kGridLeft, right = x + dayLeft(7);
    pen.box(left, y + kGridTop, right, y + kGridBottom, 15);
    // Vertical lines stand at each day edge; the first, which closes the heading column, is drawn
    // heavier.
    for (int d = 0; d <= 7; ++d)
        pen.rule(x + dayLeft(d), y + kGridTop, x + dayLeft(d), y + kGridBottom, d == 0 ? 15 : 8);
    // Entry rows: a light line under each, a heavier one after each bank of four.
    for (int r = 0; r <= 12; ++r) {
        const int ry = y + kEntriesTop + r * kEntryHeight;
        // Rows 0, 4, 8 and 12 span the heading column too, at width 15. The rows between them
        // start at the first day column, at width 5, so each bank holds two IN/OUT pairs.
        pen.rule(r % 4 == 0 ? left : x + dayLeft(0), ry, right, ry, r % 4 == 0 ? 15 : 5);
    }
    // Heavier lines mark the tops of the other compensation and tips bands; the daily band's top
    // is the r = 12 entry line.
    for (int ry : {kOtherTop, kTipsTop}) pen.rule(left, y + ry, right, y + ry, 15);

    // Row headings.
    for (int r = 0; r < 12; ++r)
        pen.text(left + kLabelWidth / 2, y + kEntriesTop + r * kEntryHeight + 15, r % 2 == 0 ? t::In : t::Out, 7,
                 PrintAlign::Center, r % 2 == 1);
    pen.text(left + 80, y + kDailyTop + 20, t::Daily, 8, PrintAlign::Left, true);
    pen.text(left + 80, y + kDailyTop + 200, t::Totals, 8, PrintAlign::Left, true);
    pen.text(left + 80, y + kOtherTop + 20, t::Other, 8, PrintAlign::Left, true);
    pen.text(left + 80, y + kOtherTop + 200, t::Comp, 8, PrintAlign::Left, true);
    pen.text(left + 80, y + kTipsTop + 20, t::Tips, 8, PrintAlign::Left, true);

    // Days past the seventh are not drawn, and a card with fewer days leaves its remaining columns
    // empty.
    for (size_t d = 0; d < c.days.size() && d < 7; ++d) {
        const PrintedDay& day = c.days[d];
        const int dl = x + dayLeft(static_cast<int>(d));
        const int mid = dl + kDayWidth / 2;
        pen.text(mid, y + kGridTop + 20, day.weekday, 14, PrintAlign::Center, true);
        pen.text(mid, y + kGridTop + 350, day.date, 8, PrintAlign::Center);
        for (size_t r = 0; r < 12; ++r)
            pen.text(mid, y + kEntriesTop + static_cast<int>(r) * kEntryHeight + 15, day.entries[r], 7,
                     PrintAlign::Center);
        // Regular above overtime, the shift adjustment marker at the left.
        pen.text(dl + kDayWidth - 80, y + kDailyTop + 30, day.regular, 6, PrintAlign::Right);
        pen.text(dl + kDayWidth - 80, y + kDailyTop + 210, day.overtime, 6, PrintAlign::Right);
        pen.text(dl + 60, y + kDailyTop + 30, day.shiftMarker, 6);
        pen.text(mid, y + kOtherTop + 25, day.other[0], 7, PrintAlign::Center);
        pen.text(mid, y + kOtherTop + 205, day.other[1], 7, PrintAlign::Center);
        pen.text(mid, y + kTipsTop + 25, day.tip, 7, PrintAlign::Center);
    }
}

// Regular, overtime, other and declared tips, each a captioned box.
void drawTotals(Pen& pen, const CardPrintData& c, int x, int y) {
    // The boxes start 200 twips under the grid. Four 2200-wide boxes with 240-twip gaps span 9520
    // twips, from 160 to 9680.
    const int top = y + kGridBottom + 200;
    const int boxWidth = 2200, gap = 240;
    // value refers to a string of c, which outlives items.
    struct Item {
        const char* caption;
        const char* caption2;
        const std::string& value;
    };
    const Item items[] = {{t::Regular, "", c.totalRegular},
                          {t::Overtime, "", c.totalOvertime},
                          {t::OtherHours, "", c.totalOther},
                          {t::Declared, t::Tips, c.tips}};
    int bx = x + kGridLeft;
    for (const Item& it : items) {
        pen.box(bx, top, bx + boxWidth, top + 420, 15);
        // Only the tips box has a second caption line; the others get one larger caption set lower
        // in the 420-tall box.
        if (*it.caption2) {
            pen.text(bx + 100, top + 30, it.caption, 9, PrintAlign::Left, true);
            pen.text(bx + 100, top + 210, it.caption2, 9, PrintAlign::Left, true);
        } else {
            pen.text(bx + 100, top + 110, it.caption, 10, PrintAlign::Left, true);
        }
        pen.text(bx + boxWidth - 120, top + 90, it.value, 12, PrintAlign::Right, true);
        bx += boxWidth + gap;
    }
    // The legend, the shift adjustment line and the note follow 560 twips below the boxes, 200
    // twips apart.
    const int notes = top + 560;
    pen.text(x + kGridLeft, notes, c.hoursLegend, 8, PrintAlign::Left, false, true);
    pen.text(x + kGridLeft, notes + 200, c.shiftAdjustLine, 8);
    pen.text(x + kGridLeft, notes + 400, c.note, 8);

    // The signature line at the foot of the card.
    const int sig = y + kHeight - 420;
    // The line runs from x + 5600 to 300 twips short of the right side and 420 above the card's
    // foot, with the company name right-aligned under its end.
    pen.rule(x + 5600, sig, x + kWidth - 300, sig, 10);
    pen.text(x + 5600, sig + 30, t::Signature, 8, PrintAlign::Left, false, true);
    pen.text(x + kWidth - 300, sig + 30, c.companyName, 8, PrintAlign::Right);
}

// ---- Back ------------------------------------------------------------------
constexpr int kRow = 230;
// Columns of the pay table: unpaid hours end, label start, hours end, rate
// end, "=" start, earnings end.
constexpr int kUnpaidEnd = 1300, kLabel = 1700, kHoursEnd = 5200, kRateEnd = 6900, kEquals = 7100,
              kEarnEnd = 9300;

// Right-aligned columns are placed at their end positions, and the label and "=" at their start
// positions, all at 9 points.
void tableRow(Pen& pen, int x, int y, const std::string& unpaid, const PrintedRow& r, bool bold = false) {
    pen.text(x + kUnpaidEnd, y, unpaid, 9, PrintAlign::Right);
    pen.text(x + kLabel, y, r.label, 9, PrintAlign::Left, bold);
    pen.text(x + kHoursEnd, y, r.hours, 9, PrintAlign::Right, bold);
    pen.text(x + kRateEnd, y, r.rate, 9, PrintAlign::Right);
    // Rows with an empty amount get no "=" either.
    if (!r.amount.empty()) pen.text(x + kEquals, y, "    =", 9);
    pen.text(x + kEarnEnd, y, r.amount, 9, PrintAlign::Right, bold);
}

}  // namespace

void drawCardFront(PrintPage& page, const CardPrintData& c, int x, int y) {
    // Both sides draw with rules on; PrintCard drops the lines for pre-printed cards.
    Pen pen(page, true);
    frame(pen, x, y);
    pen.text(x + 200, y + 150, c.employeeName, 14, PrintAlign::Left, true);
    pen.text(x + kWidth - 200, y + 150, c.secondName, 14, PrintAlign::Right, true);
    // Through joins the first and last dates, as it does on the back.
    pen.text(x + 200, y + 500, c.firstDate + t::Through + c.lastDate, 11);
    pen.text(x + kWidth - 200, y + 520, c.project, 9, PrintAlign::Right, false, true);
    drawGrid(pen, c, x, y);
    drawTotals(pen, c, x, y);
}

void drawCardBack(PrintPage& page, const CardPrintData& c, int x, int y) {
    Pen pen(page, true);
    frame(pen, x, y);
    pen.text(x + 200, y + 150, c.employeeName + "  " + c.secondName, 12, PrintAlign::Left, true);
    pen.text(x + kWidth - 200, y + 170, c.firstDate + t::Through + c.lastDate, 10, PrintAlign::Right);

    // Filing status boxes.
    int fx = x + 300;
    const int fy = y + 650;
    // Exactly four filing captions and tick states are read, placed 2600 twips apart starting at x
    // + 300.
    for (size_t i = 0; i < 4; ++i) {
        pen.tickBox(fx, fy + 20, c.filingTicked[i]);
        pen.text(fx + 260, fy, c.filingCaptions[i], 9);
        fx += 2600;
    }
    pen.text(x + 300, y + 1000,
             t::Exemptions + c.exemptions + "              " + c.idLabel + " :  " + c.idNumber, 9);

    // The pay table.
    int ty = y + 1400;
    const int tx = x + 200;
    pen.text(tx + kUnpaidEnd, ty, t::UnPaid, 9, PrintAlign::Right, true);
    pen.text(tx + kLabel, ty, t::PaidTime, 9, PrintAlign::Left, true);
    pen.text(tx + kHoursEnd, ty, t::Hours, 9, PrintAlign::Right, true);
    pen.text(tx + kRateEnd, ty, t::PayRate, 9, PrintAlign::Right, true);
    pen.text(tx + kEarnEnd, ty, t::Earnings, 9, PrintAlign::Right, true);
    // A heavy rule runs under the column headings; after it, each row steps down by kRow.
    pen.rule(tx, ty + kRow, tx + kEarnEnd + 100, ty + kRow, 15);
    ty += kRow + 40;
    for (size_t i = 0; i < c.paid.size(); ++i) {
        // Unpaid sick, vacation and personal stand beside their paid rows.
        const std::string unpaid = i >= 3 && i <= 5 ? c.unpaid[i - 3].hours : std::string();
        tableRow(pen, tx, ty, unpaid, c.paid[i]);
        ty += kRow;
    }
    pen.rule(tx + kLabel, ty + 20, tx + kEarnEnd + 100, ty + 20, 15);
    ty += 60;
    // The totals row has no rate or amount, so tableRow writes no "=" there. The next two lines
    // put the Earnings caption where "=" would stand and the total amount in the earnings column.
    tableRow(pen, tx, ty, "", {t::TotalHours, c.totals.hours, "", ""}, true);
    pen.text(tx + kEquals, ty, t::Earnings, 9, PrintAlign::Left, true);
    pen.text(tx + kEarnEnd, ty, c.totals.amount, 9, PrintAlign::Right, true);
    pen.rule(tx + kLabel, ty + kRow + 10, tx + kEarnEnd + 100, ty + kRow + 10, 8);

    // Other compensation: comp time earned, mileage and declared tips.
    ty += kRow + 260;
    // The heading follows a gap 260 twips larger than a normal row step.
    pen.text(tx + kLabel, ty, t::OtherCompensation, 10, PrintAlign::Left, true);
    ty += kRow + 30;
    for (const PrintedRow& r : c.compEarned) {
        tableRow(pen, tx, ty, "", {r.label, r.hours, r.rate, r.amount});
        ty += kRow;
    }
    // The mileage hours text fills the row's hours column, and its rate reads with " Per Mile".
    tableRow(pen, tx, ty, "", {c.mileage.label, c.mileage.hours, c.mileage.rate + " Per Mile", c.mileage.amount});
    ty += kRow;
    // Tips have only an amount, placed in the earnings column.
    tableRow(pen, tx, ty, "", {"Tips Declared", "", "", c.tips});

    // The footer sits 900 twips above the card's bottom edge.
    const int foot = y + kHeight - 900;
    pen.text(x + 300, foot, t::Project + std::string(" :") + c.project, 9);
    pen.text(x + 300, foot + 260, t::Company + c.companyName, 9);
    pen.text(x + kWidth - 300, foot + 260, c.note, 8, PrintAlign::Right, false, true);
}

namespace {

// Texts only, for the pre-printed card: what drawCardFront/Back write,
// without the rules.
void textsOnly(PrintPage& page, const PrintPage& drawn) {
    // Texts are appended, so those already on page stay; the drawn page's lines are never copied.
    page.texts.insert(page.texts.end(), drawn.texts.begin(), drawn.texts.end());
}

}  // namespace

CardPrintJobs PrintCard(const std::vector<CardPrintData>& cards, CardPrintStyle style, bool withBack,
                        const std::string& title) {
    CardPrintJobs jobs;
    jobs.front.title = title;
    // left centres the card across the page width. lower is half the page height, the offset used
    // for a second card or for a back.
    const int left = (L::PageWidth - kWidth) / 2;
    const int lower = L::PageHeight / 2;
    switch (style) {
    case CardPrintStyle::OnePerPage:
        for (const CardPrintData& c : cards) {
            PrintPage& page = jobs.front.pages.emplace_back();
            drawCardFront(page, c, left, 0);
            // The back is drawn on the same page, in the lower half.
            if (withBack) drawCardBack(page, c, left, lower);
        }
        break;
    case CardPrintStyle::TwoPerPage:
        for (size_t i = 0; i < cards.size(); i += 2) {
            // n is 1 for an odd last card, so the final page then holds one card.
            const size_t n = std::min<size_t>(2, cards.size() - i);
            PrintPage& page = jobs.front.pages.emplace_back();
            for (size_t k = 0; k < n; ++k) drawCardFront(page, cards[i + k], left, static_cast<int>(k) * lower);
            if (!withBack) continue;
            // Backs go on the following page, in the same slots as their fronts.
            PrintPage& backs = jobs.front.pages.emplace_back();
            for (size_t k = 0; k < n; ++k) drawCardBack(backs, cards[i + k], left, static_cast<int>(k) * lower);
        }
        break;
    case CardPrintStyle::PrePrinted:
        for (const CardPrintData& c : cards) {
            // Each card is drawn on a scratch page, and only its texts reach a page of their own,
            // one card per page at y 0.
            PrintPage drawn;
            drawCardFront(drawn, c, left, 0);
            textsOnly(jobs.front.pages.emplace_back(), drawn);
        }
        if (withBack) {
            // Backs become a second document, so jobs.back stays empty unless withBack is set;
            // each back also gets a page of its own.
            PrintDocument& back = jobs.back.emplace();
            back.title = title;
            for (const CardPrintData& c : cards) {
                PrintPage drawn;
                drawCardBack(drawn, c, left, 0);
                textsOnly(back.pages.emplace_back(), drawn);
            }
        }
        break;
    }
    return jobs;
}

}  // namespace qvl

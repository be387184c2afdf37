/*
 * Turns the time sheet listings into print documents made of positioned texts and rules. The full
 * sheet is first cut into pages by cutPages. Each of those pages prints on as many sheets of
 * LinesPerSheet lines as it needs, and every sheet carries the company name and the page's "Page n
 * of m" heading. The condensed sheet starts a new sheet every LinesPerSheet lines and has no
 * heading.
 */
#include "reports/timesheet_print.h"

#include <algorithm>

#include "reports/timesheet_pages.h"
#include "store/text.h"

namespace qvl {

namespace {

namespace col = sheet_columns;

constexpr int kPoint = 10;

// Column positions are measured from the paper edge; subtracting the margin gives a position
// within the printable area.
int inArea(int twipsFromEdge) { return twipsFromEdge - col::Margin; }

std::string blanksForTabs(std::string s) {
    std::replace(s.begin(), s.end(), '\t', ' ');
    return s;
}

// Fields 1 to 4 and the rest (its tabs as blanks), or nothing for a line
// without a second tab.
std::optional<std::vector<std::string>> printFields(const std::string& line) {
    std::vector<std::string> fields = splitFields(line);
    if (fields.size() < 3) return std::nullopt;
    std::vector<std::string> out(fields.begin() + 1, fields.begin() + std::min<size_t>(fields.size(), 5));
    std::string rest;
    // Fields from the sixth on are joined with single blanks. The resize pads the result to four
    // kept fields, so a line of three fields gives fields 1 and 2, two empty fields and an empty
    // rest.
    for (size_t i = 5; i < fields.size(); ++i) rest += (i > 5 ? " " : "") + fields[i];
    out.resize(4);
    out.push_back(rest);
    return out;
}

PrintText text(int x, int y, std::string s, PrintAlign align = PrintAlign::Left) {
    PrintText t;
    t.x = x;
    t.y = y;
    t.text = std::move(s);
    t.pointSize = kPoint;
    t.align = align;
    return t;
}

}  // namespace

PrintDocument printFullSheet(const std::vector<ListingLine>& full, const std::string& companyName,
                             const std::string& title) {
    PrintDocument doc;
    doc.title = title;
    const int lineHeight = printLineHeight(kPoint);
    for (const SheetPage& page : cutPages(full)) {
        size_t at = 0;
        // A do-while loop, so a page without lines still prints one sheet with its headings. A
        // page longer than LinesPerSheet continues on further sheets under the same heading.
        do {
            PrintPage& sheet = doc.pages.emplace_back();
            sheet.texts.push_back(text(inArea(col::Field1), col::Top, trim(companyName)));
            sheet.texts.push_back(text(inArea(col::Full[3]), col::Top, page.heading(), PrintAlign::Right));
            // Listing lines start two line heights below the heading line.
            int y = col::Top + 2 * lineHeight;
            for (int n = 0; n < col::LinesPerSheet && at < page.lines.size(); ++n, ++at, y += lineHeight) {
                const std::string& line = page.lines[at];
                if (line.find("====") != std::string::npos) {
                    // The double line closing a section, drawn as two rules
                    // from the first column to the last, whatever the font.
                    const int mid = y + lineHeight / 2;
                    for (int dy : {-20, 20})
                        sheet.lines.push_back({inArea(col::Field1), mid + dy, inArea(col::Full[3]), mid + dy, 10});
                    // continue still runs the loop's step, so the double line takes a line slot
                    // just as a text line does.
                    continue;
                }
                const auto fields = printFields(line);
                // A line with fewer than three fields prints nothing but still uses its slot.
                if (!fields) continue;
                // Field 1 is left-aligned at the first column; fields 2 to 4 and the rest are
                // right-aligned at the four Full columns.
                sheet.texts.push_back(text(inArea(col::Field1), y, (*fields)[0]));
                for (size_t c = 0; c < 4; ++c)
                    sheet.texts.push_back(text(inArea(col::Full[c]), y, (*fields)[c + 1], PrintAlign::Right));
            }
        } while (at < page.lines.size());
    }
    return doc;
}

PrintDocument printCondensedSheet(const std::vector<ListingLine>& condensed, const std::string& title) {
    PrintDocument doc;
    doc.title = title;
    const int lineHeight = printLineHeight(kPoint);
    int y = 0;
    for (size_t i = 0; i < condensed.size(); ++i) {
        // A new sheet starts every LinesPerSheet lines, back at the top; an empty listing gives no
        // pages.
        if (i % col::LinesPerSheet == 0) {
            doc.pages.emplace_back();
            y = col::Top;
        }
        PrintPage& sheet = doc.pages.back();
        std::vector<std::string> fields = splitFields(condensed[i].text);
        // Padded to at least four fields so that fields[1] to fields[3] exist; field 0 is not
        // printed.
        fields.resize(std::max<size_t>(fields.size(), 4));
        std::string rest;
        // Fields from the fifth on go into the last column, each followed by a blank that the trim
        // below removes at the end.
        for (size_t f = 4; f < fields.size(); ++f) rest += fields[f] + " ";
        sheet.texts.push_back(text(inArea(col::Field1), y, trim(blanksForTabs(fields[1]))));
        sheet.texts.push_back(text(inArea(col::Condensed[0]), y, trim(blanksForTabs(fields[2])), PrintAlign::Right));
        sheet.texts.push_back(text(inArea(col::Condensed[1]), y, trim(blanksForTabs(fields[3])), PrintAlign::Right));
        sheet.texts.push_back(text(inArea(col::Condensed[2]), y, trim(rest), PrintAlign::Right));
        y += lineHeight;
    }
    return doc;
}

}  // namespace qvl

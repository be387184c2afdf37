/*
 * Lays out the employee alerts on printed pages. wrapPrintedText first splits a text at its line
 * ends, then packs the words greedily into lines whose measured width fits the room.
 * alertPrintDocument sends each alert's right-trimmed text through it, using the room right of
 * TextX (11520 - 6000 = 5520 twips). The name, right-aligned to end at NameEnd, goes only on an
 * alert's first line. A shared line counter and y position start a new page, headed again, once
 * LinesPerPage lines are placed.
 */
#include "messages/alert_print.h"

#include "store/text.h"

namespace qvl {

namespace ap = alert_print;

std::vector<std::string> wrapPrintedText(const std::string& text, int room, int pointSize,
                                         const PrintTextWidth& width) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The `<=` lets an empty text give one empty line, and a text ending in a line end give a last
    // empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        size_t pos = 0;
        while (pos < paragraph.size()) {
            const size_t blank = paragraph.find(' ', pos);
            const size_t wordEnd = blank == std::string::npos ? paragraph.size() : blank;
            const std::string word = paragraph.substr(pos, wordEnd - pos);
            const std::string joined = line.empty() ? word : line + " " + word;
            // A word is never moved to a new line while the line is empty, so a word wider than
            // the room stands alone. Without a width function no break happens at all.
            if (!line.empty() && width && width(joined, pointSize) > room) {
                lines.push_back(line);
                line = word;
            } else {
                line = joined;
            }
            // Skips the blank. At the paragraph's end this passes the size and ends the loop. Runs
            // of blanks give empty words, so inner spacing is kept, but leading blanks are
            // dropped.
            pos = wordEnd + 1;
        }
        // Pushed even when empty, so a blank line between two line ends stays a blank printed
        // line.
        lines.push_back(line);
        if (end == text.size()) break;
        // "\r\n" is one line end.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

PrintDocument alertPrintDocument(const std::vector<PrintedAlert>& alerts, const PrintTextWidth& width) {
    PrintDocument doc;
    doc.title = ap::DocumentTitle;
    const int headingHeight = printLineHeight(ap::HeadingPoints);
    const int lineHeight = printLineHeight(ap::LinePoints);
    // Starting at the limit makes the first nextLine open the first page. With no alerts the
    // document has no pages.
    int linesOnPage = ap::LinesPerPage;  // a new page before the first line
    int y = 0;
    // Counts only text lines; the heading is not counted. So 51 lines give page one 50 lines and
    // page two its heading and 1 line. A new page restarts y two heading heights down.
    auto nextLine = [&]() -> PrintPage& {
        if (linesOnPage == ap::LinesPerPage) {
            doc.pages.emplace_back();
            doc.pages.back().texts.push_back({ap::HeadingX, 0, ap::Heading, ap::HeadingPoints, false, PrintAlign::Left});
            y = headingHeight * 2;
            linesOnPage = 0;
        }
        ++linesOnPage;
        return doc.pages.back();
    };
    const int room = ap::PrintableWidth - ap::TextX;
    for (const PrintedAlert& a : alerts) {
        const std::vector<std::string> parts = wrapPrintedText(trimRight(a.text), room, ap::LinePoints, width);
        for (size_t i = 0; i < parts.size(); ++i) {
            PrintPage& page = nextLine();
            // The name and its "   -" sit beside the first wrapped line only, at the same y.
            if (i == 0)
                page.texts.push_back(
                    {ap::NameEnd, y, trimRight(a.name) + "   -", ap::LinePoints, false, PrintAlign::Right});
            page.texts.push_back({ap::TextX, y, parts[i], ap::LinePoints, false, PrintAlign::Left});
            y += lineHeight;
        }
    }
    return doc;
}

}  // namespace qvl

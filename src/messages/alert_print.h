// The employee alerts on paper: the heading on every page, then one line
// per alert (the name right-aligned before the text), fifty lines a page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/print_document.h"

namespace qvl {

// The width of a text printed in the document's font at a point size, in
// twips; the window measures with the printer's font.
using PrintTextWidth = std::function<int(const std::string& text, int pointSize)>;

namespace alert_print {
inline constexpr const char* Heading = "                                                Employee Alerts";
inline constexpr const char* DocumentTitle = "Employee Alerts";
inline constexpr int HeadingX = 1000;
inline constexpr int HeadingPoints = 14;
inline constexpr int LinePoints = 11;
inline constexpr int NameEnd = 5800;  // "name   -" ends here
inline constexpr int TextX = 6000;
inline constexpr int LinesPerPage = 50;
// The printable width of a Letter page inside the printer's quarter-inch
// margins; an alert's text longer than the room right of TextX goes on
// under itself instead of off the paper.
inline constexpr int PrintableWidth = 11520;
}  // namespace alert_print

struct PrintedAlert {
    std::string name;  // the sender's mailbox name
    std::string text;  // date, time and message as stored
};

// The pages of `alerts` in their order. `width` measures a text; without
// it, each alert's text is one line whatever its length.
PrintDocument alertPrintDocument(const std::vector<PrintedAlert>& alerts, const PrintTextWidth& width = {});

// The words of `text` in lines no wider than `room` twips (a word longer
// than the room stands alone on its line); a carriage return or line feed
// also ends a line.
std::vector<std::string> wrapPrintedText(const std::string& text, int room, int pointSize,
                                         const PrintTextWidth& width);

}  // namespace qvl

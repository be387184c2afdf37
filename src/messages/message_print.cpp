#include "messages/message_print.h"

#include <algorithm>

#include "store/text.h"

namespace qvl {

namespace mp = message_print;

PrintDocument messagePrintDocument(const std::vector<PrintedMessage>& messages, int boxWidth,
                                   const PrintTextWidth& width) {
    PrintDocument doc;
    doc.title = mp::DocumentTitle;
    const int line = printLineHeight(mp::Points);
    // A wide window would otherwise put the ends of long lines off the paper.
    const int room = std::min(boxWidth - mp::WrapAllowance, alert_print::PrintableWidth - mp::Left);
    int y = 0;
    for (const PrintedMessage& m : messages) {
        if (doc.pages.empty() || y >= mp::NewPageAt) {
            doc.pages.emplace_back();
            y = 0;
        }
        PrintPage& page = doc.pages.back();
        y += line;  // the blank line before each message
        for (const std::string& header :
             {m.party + " " + m.name, "Date Sent :  " + m.sent, "Date Read :  " + m.read}) {
            page.texts.push_back({mp::Left, y, header, mp::Points, true, PrintAlign::Left});
            y += line;
        }
        y += line;
        for (const std::string& text : wrapPrintedText(m.text, room, mp::Points, width)) {
            // A long message runs on over the page's end onto a new page.
            if (y > mp::NewPageAt + 2500) {
                doc.pages.emplace_back();
                y = 0;
            }
            doc.pages.back().texts.push_back({mp::Left, y, text, mp::Points, false, PrintAlign::Left});
            y += line;
        }
    }
    return doc;
}

}  // namespace qvl

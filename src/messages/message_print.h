// Messages of the message center on paper: for each message a bold header
// (who sent it or to whom, the dates) and its text wrapped under it; a
// message that starts below 12000 twips starts a new page.
#pragma once

#include <string>
#include <vector>

#include "messages/alert_print.h"
#include "store/print_document.h"

namespace qvl {

namespace message_print {
inline constexpr const char* DocumentTitle = "Messages";
inline constexpr int Left = 600;
inline constexpr int Points = 10;  // the message text's font
inline constexpr int NewPageAt = 12000;
// The text wraps at the width of the window's text box less this, and
// never beyond the printable width of the page.
inline constexpr int WrapAllowance = 450;
}  // namespace message_print

struct PrintedMessage {
    std::string party;  // "Message Sent By :" or "Message Sent To :"
    std::string name;
    std::string sent;
    std::string read;
    std::string text;  // decoded; "\r\n" ends a line
};

// The pages of `messages`; `boxWidth` is the width of the window's text box
// in twips, `width` measures a text (without it nothing is wrapped).
PrintDocument messagePrintDocument(const std::vector<PrintedMessage>& messages, int boxWidth,
                                   const PrintTextWidth& width = {});

}  // namespace qvl

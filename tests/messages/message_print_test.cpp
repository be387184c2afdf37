// The pages of printed alerts and messages: where each text stands, when a
// page is full, and that long texts wrap inside the paper.
#include <gtest/gtest.h>

#include "messages/alert_print.h"
#include "messages/message_print.h"

using namespace qvl;

namespace {

// Every character 100 twips wide, whatever the size.
const PrintTextWidth kFixedWidth = [](const std::string& text, int) { return static_cast<int>(text.size()) * 100; };

// Collects the texts at exactly x, in page order, to pick out one column such as the alert text or
// the message's left margin.
std::vector<std::string> textsAt(const PrintPage& page, int x) {
    std::vector<std::string> out;
    for (const PrintText& t : page.texts)
        if (t.x == x) out.push_back(t.text);
    return out;
}

}  // namespace

// 51 alerts are one more than a page holds, so the last goes alone to a second page, which repeats
// the heading.
TEST(AlertPrint, FiftyLinesAPageUnderTheHeadingOfEachPage) {
    std::vector<PrintedAlert> alerts;
    for (int i = 0; i < 51; ++i) alerts.push_back({"Smith , Ann B", "12/11/2026   10:05 am   Alert " + std::to_string(i)});
    const PrintDocument doc = alertPrintDocument(alerts, kFixedWidth);
    ASSERT_EQ(doc.pages.size(), 2u);
    for (const PrintPage& p : doc.pages) {
        EXPECT_EQ(p.texts.front().text, alert_print::Heading);
        EXPECT_EQ(p.texts.front().x, 1000);
        EXPECT_EQ(p.texts.front().pointSize, 14);
    }
    EXPECT_EQ(textsAt(doc.pages[0], alert_print::TextX).size(), 50u);
    EXPECT_EQ(textsAt(doc.pages[1], alert_print::TextX), std::vector<std::string>({alerts[50].text}));
    // The first name follows the heading with "   -" appended. It is right-aligned so that it ends
    // at x 5800, beside its text.
    const PrintText& name = doc.pages[0].texts[1];
    EXPECT_EQ(name.text, "Smith , Ann B   -");
    EXPECT_EQ(name.x, 5800);
    EXPECT_EQ(name.align, PrintAlign::Right);
    EXPECT_EQ(name.pointSize, 11);
}

// At 100 twips a character, this 86-character text is 8600 twips wide, and the test requires it to
// wrap.
TEST(AlertPrint, ALongAlertWrapsUnderItselfInsideThePaper) {
    const std::string text = "12/11/2026   10:05 am   I could not find my card this morning and clocked in on paper";
    const PrintDocument doc = alertPrintDocument({{"Lee , Cy Q", text}}, kFixedWidth);
    const std::vector<std::string> lines = textsAt(doc.pages[0], alert_print::TextX);
    ASSERT_GT(lines.size(), 1u);
    std::string words;
    for (const std::string& l : lines) {
        // Each wrapped piece, measured at 11 points, must end within the printable width.
        EXPECT_LE(alert_print::TextX + kFixedWidth(l, 11), alert_print::PrintableWidth) << l;
        words += " " + l;
    }
    // Every word is printed, in order.
    auto squeeze = [](std::string s) {
        // Drops leading spaces, collapses runs of spaces to one and trims the end, so "  a  b "
        // becomes "a b". The comparison then ignores where the spaces fell at the line breaks.
        std::string out;
        for (char c : s)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    EXPECT_EQ(squeeze(words), squeeze(text));
    // The name stands once, beside the first line.
    EXPECT_EQ(textsAt(doc.pages[0], alert_print::NameEnd).size(), 1u);
}

// 9000 is the box width the body wraps at, and the body's \r\n splits it into two printed lines.
TEST(MessagePrint, HeaderBoldThenTheTextByItsLines) {
    const PrintDocument doc = messagePrintDocument(
        {{"Message Sent By :", "Smith , Ann B", "12-11-26", "12-12-26", "First line\r\nSecond line"}}, 9000, kFixedWidth);
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::vector<std::string> texts = textsAt(doc.pages[0], message_print::Left);
    EXPECT_EQ(texts, std::vector<std::string>({"Message Sent By : Smith , Ann B", "Date Sent :  12-11-26",
                                               "Date Read :  12-12-26", "First line", "Second line"}));
    // Only the three header lines are bold; texts[3] is the first body line.
    EXPECT_TRUE(doc.pages[0].texts[0].bold);
    EXPECT_FALSE(doc.pages[0].texts[3].bold);
    // One blank line before the header and two line feeds after it.
    const int line = printLineHeight(message_print::Points);
    // The header lines sit at 1, 2 and 3 line heights, so two line feeds put the body at 5.
    EXPECT_EQ(doc.pages[0].texts[0].y, line);
    EXPECT_EQ(doc.pages[0].texts[3].y, 5 * line);
}

TEST(MessagePrint, WrapsAtTheBoxWidthAndNeverOffThePaper) {
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    // The narrow box wraps at its width less the allowance. The wide one is capped by the paper,
    // where 62 characters (6200 twips) must fit on one line.
    for (const int box : {3000, 40000}) {
        const PrintDocument doc = messagePrintDocument({{"Message Sent To :", "Management", "", "", words}}, box, kFixedWidth);
        const int room = std::min(box - message_print::WrapAllowance, alert_print::PrintableWidth - message_print::Left);
        const std::vector<std::string> texts = textsAt(doc.pages[0], message_print::Left);
        // Index 3 skips the header. An empty Date Read still prints its header line, so one
        // unwrapped body line gives exactly 4 texts.
        for (size_t i = 3; i < texts.size(); ++i) EXPECT_LE(kFixedWidth(texts[i], 10), room) << box << ": " << texts[i];
        EXPECT_EQ(texts.size() > 4, box == 3000);
    }
}

TEST(MessagePrint, AMessageStartingBelow12000TwipsStartsANewPage) {
    std::vector<PrintedMessage> messages(12, {"Message Sent By :", "Smith , Ann B", "12-11-26", "", "Hello\r\nAgain"});
    const PrintDocument doc = messagePrintDocument(messages, 9000, kFixedWidth);
    ASSERT_GT(doc.pages.size(), 1u);
    for (const PrintPage& p : doc.pages) {
        EXPECT_EQ(p.texts.front().text, "Message Sent By : Smith , Ann B");  // a page starts with a message
        for (const PrintText& t : p.texts) {
            // rfind at position 0 tests for the prefix. No message header may start lower than
            // NewPageAt + 1000.
            if (t.text.rfind("Message Sent By", 0) == 0) {
                EXPECT_LT(t.y, message_print::NewPageAt + 1000);
            }
        }
    }
}

// qvl card print and qvl card export: the printed PDF's pages and texts
// (read back with poppler's pdfinfo and pdftotext), the export file, and
// the commands' refusals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/cli_fixture.h"
#include "reports/card_export.h"
#include "reports/card_print_fixture.h"

namespace qvl::test {
namespace {

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Counts overlapping matches, since each search starts one past the last hit: "aa" in "aaaa"
    // counts 3.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class CardPrintCommand : public QvlFixture {
protected:
    // Cards of the same week for employees named Card1, Card2, ...: paths
    // relative to the program folder.
    std::vector<std::string> writeCards(int n) {
        std::vector<std::string> paths;
        for (int i = 1; i <= n; ++i) {
            // Each card is the same fixed card under another name, so page texts can be told apart
            // by name alone.
            Card c = fixedCard();
            c.header().EmployeeName = "Card" + std::to_string(i);
            const std::string folder = "QVLCards/Card" + std::to_string(i);
            createFolder(path(folder));
            paths.push_back(folder + "/Mar 01 2026 - Mar 07 2026.Crd");
            EXPECT_EQ(writeCard(path(paths.back()), c), 0);
        }
        return paths;
    }

    // Prints with the built program; the PDF's page count and the text of
    // each page, or nothing when this qvl cannot print or poppler is missing.
    std::optional<std::vector<std::string>> printPdf(std::vector<std::string> args) {
        // Both tools must be on PATH; without them the test skips rather than fails.
        if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") != 0)
            return std::nullopt;
        const std::string pdf = path("cards.pdf");
        // Runs the built program itself, with the test folder as --folder, and sends the PDF to
        // cards.pdf there.
        args.insert(args.begin(), {"--folder", dir.path(), "card", "print"});
        args.insert(args.end(), {"--output", pdf});
        const CommandResult r = runProgram(args);
        // This message means the binary cannot print, which also makes the test skip.
        if (r.err.find("built without its windows") != std::string::npos) return std::nullopt;
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string info = commandOutput("pdfinfo '" + pdf + "'");
        const size_t at = info.find("Pages:");
        if (at == std::string::npos) {
            ADD_FAILURE() << info;
            // An empty list, not nullopt, so the caller's page count check fails rather than
            // skipping.
            return std::vector<std::string>{};
        }
        // atoi skips the spaces after the 6 characters of "Pages:" and reads the count.
        const int pages = std::atoi(info.c_str() + at + 6);
        std::vector<std::string> texts;
        // One pdftotext run per page, with -f and -l both set to that page, -layout to keep
        // columns, and - to write the text to stdout.
        for (int p = 1; p <= pages; ++p)
            texts.push_back(commandOutput("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) +
                                          " '" + pdf + "' -"));
        return texts;
    }
};

TEST_F(CardPrintCommand, TwoCardsAPageGivesPagesOfTwoAndOne) {
    const auto cards = writeCards(3);
    // Three cards at two a page: pages of 2 and then 1.
    const auto pages = printPdf({cards[0], cards[1], cards[2], "--per-page", "2", "--no-back"});
    if (!pages) GTEST_SKIP() << "qvl without printing, or poppler-utils missing";
    ASSERT_EQ(pages->size(), 2u);
    EXPECT_NE((*pages)[0].find("Card1"), std::string::npos) << (*pages)[0];
    EXPECT_NE((*pages)[0].find("Card2"), std::string::npos);
    EXPECT_EQ((*pages)[0].find("Card3"), std::string::npos);
    EXPECT_NE((*pages)[1].find("Card3"), std::string::npos);
    EXPECT_NE((*pages)[1].find("Employee Signature"), std::string::npos);
    EXPECT_NE((*pages)[1].find("08:00 am"), std::string::npos);
    EXPECT_EQ((*pages)[1].find("Paid Time"), std::string::npos);  // no back
}

TEST_F(CardPrintCommand, ResultsOnlyPrintsSixCardsAPage) {
    auto cards = writeCards(7);
    cards.insert(cards.begin(), "--results-only");
    // Seven cards at six to a page: six Paid Hours blocks, then one.
    const auto pages = printPdf(cards);
    if (!pages) GTEST_SKIP() << "qvl without printing, or poppler-utils missing";
    ASSERT_EQ(pages->size(), 2u);
    EXPECT_EQ(occurrences((*pages)[0], "Paid Hours"), 6u) << (*pages)[0];
    EXPECT_EQ(occurrences((*pages)[1], "Paid Hours"), 1u);
    EXPECT_NE((*pages)[1].find("Card7"), std::string::npos);
}

TEST_F(CardPrintCommand, ExportWritesEveryReadableCard) {
    const auto cards = writeCards(2);
    // A missing card in the middle gives status 1 and is named, but the two readable cards are
    // still written.
    const CommandResult r = run({"card", "export", cards[0], "missing.Crd", cards[1], "--plain", "--output", "out.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.Crd: no such card file"), std::string::npos) << r.err;
    // The expected text is built in process from the same fixed card under each name, with no
    // company name, matching the command's output.
    Card c = fixedCard();
    std::vector<CardPrintData> views;
    for (const char* name : {"Card1", "Card2"}) {
        c.header().EmployeeName = name;
        views.push_back(cardPrintData(c, 0, printSettings(0), kSunday));
        views.back().companyName.clear();
    }
    EXPECT_EQ(readBytes(path("out.txt")), exportCardsText(views, CardExportFormat::Plain));
    // Without --plain, export writes the Tabs format.
    EXPECT_EQ(run({"card", "export", cards[0], "--output", "tabs.txt"}).status, 0);
    EXPECT_EQ(readBytes(path("tabs.txt")), exportCardText(views[0], CardExportFormat::Tabs));
}

TEST_F(CardPrintCommand, Refusals) {
    const auto cards = writeCards(1);
    // Export with no --output or no card, --no-back on export, and --plain, --per-page 3 or
    // --keep-blank on print are each refused.
    const std::vector<std::vector<std::string>> refused = {
        {"card", "export", cards[0]},
        {"card", "export", "--output", "x.txt"},
        {"card", "export", cards[0], "--output", "x.txt", "--no-back"},
        {"card", "print", cards[0], "--output", "x.pdf", "--plain"},
        {"card", "print", cards[0], "--output", "x.pdf", "--per-page", "3"},
        {"card", "print", cards[0], "--output", "x.pdf", "--keep-blank"},
    };
    for (const auto& args : refused) {
        const CommandResult r = run(args);
        // Each must exit 2 and say something on stderr.
        EXPECT_EQ(r.status, 2) << args.back() << " " << r.err;
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
}  // namespace qvl::test

// Cards on paper: which views the project choice prints, the figures taken
// from the card display, the Omit Blank Cards rule, the results table six
// cards a page, the drawn cards in their three styles, and the printer
// made current for a job and restored after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/card_print.h"
#include "reports/card_print_fixture.h"
#include "reports/card_results_print.h"
#include "reports/current_printer.h"
#include "timecalc/totals.h"

namespace qvl::test {
namespace {

// Counts the page's texts that equal the string exactly, so a label that each printed block
// repeats once, such as "Regular", counts the blocks on a page.
int count(const PrintPage& page, const std::string& text) {
    return static_cast<int>(
        std::count_if(page.texts.begin(), page.texts.end(), [&](const PrintText& t) { return t.text == text; }));
}

// Returns the first text equal to the string, or nullptr; because the match is exact, strings such
// as "Blank  " stand for a whole name line whose second name is empty.
const PrintText* find(const PrintPage& page, const std::string& text) {
    for (const PrintText& t : page.texts)
        if (t.text == text) return &t;
    return nullptr;
}

// Takes the card by value, so each call renames its own copy; giving cards different names while
// their figures stay the same lets the tests tell printed blocks apart.
CardPrintData named(const std::string& name, Card c = fixedCard()) {
    c.header().EmployeeName = name;
    return cardPrintData(c, 0, printSettings(0), kSunday);
}

// A one-project card yields view 0 for every choice. A three-project card yields only the combined
// view for TotalHours, each project and then the combined view for AllProjects, and for
// DisplayedProject the index of the project whose name matches: " WAREHOUSE " finds project 1
// despite its blanks and letter case, and an unknown name yields no view.
TEST(CardPrintData, ProjectChoiceSelectsTheViews) {
    const Card one = fixedCard();
    Card three = blankCard(7, 3);
    // The rows hold the cards by reference; this holds up because one and three are declared
    // before the array and outlive it.
    const struct {
        const Card& card;
        ProjectChoice choice;
        const char* displayed;
        std::vector<int> views;
    } cases[] = {
        {one, ProjectChoice::TotalHours, "", {0}},
        {one, ProjectChoice::AllProjects, "", {0}},
        {one, ProjectChoice::DisplayedProject, "general purpose", {0}},
        {three, ProjectChoice::TotalHours, "", {kAllProjects}},
        {three, ProjectChoice::AllProjects, "", {0, 1, 2, kAllProjects}},
        {three, ProjectChoice::DisplayedProject, " WAREHOUSE ", {1}},
        {three, ProjectChoice::DisplayedProject, "Nowhere", {}},
    };
    // The choice and the displayed name go into the failure message so that a failing row can be
    // told from the others.
    for (const auto& c : cases)
        EXPECT_EQ(projectsToPrint(c.card, c.choice, c.displayed), c.views)
            << static_cast<int>(c.choice) << " " << c.displayed;
}

TEST(CardPrintData, FiguresAreTheDisplayedOnes) {
    const CardPrintData d = fixedData();
    EXPECT_EQ(d.employeeName, "Adams, Ann");
    EXPECT_EQ(d.secondName, "101");
    EXPECT_EQ(d.firstDate, "Mar 01, 2026");
    EXPECT_EQ(d.lastShort, "03/07/26");
    ASSERT_EQ(d.days.size(), 7u);
    EXPECT_EQ(d.days[1].weekday, "Mon");
    EXPECT_EQ(d.days[1].date, "Mar 02");
    EXPECT_EQ(d.days[1].entries[0], "08:00 am");
    EXPECT_EQ(d.days[1].entries[1], "05:00 pm");
    // Monday runs nine hours; the card shows eight as regular and the ninth as overtime, which
    // sits in its own column.
    EXPECT_EQ(d.days[1].regular, "8:00");
    EXPECT_EQ(d.days[2].other[0], "PSL 04:30");
    EXPECT_EQ(d.filingStatus, "Single");
    // The tip is stored as "12.00*"; the printed figure drops the trailing mark.
    EXPECT_EQ(d.tips, "12.00");
    // 13:30 is 8:00 regular plus 1:00 overtime plus 4:30 paid sick leave; the 2:00 of unpaid sick
    // leave is not counted in it.
    EXPECT_EQ(d.totals.hours, "13:30");
    EXPECT_EQ(d.totals.amount, "140.00");
    EXPECT_EQ(d.companyName, "Harbour Bakery");

    // All projects together: the combined hours of both records, no times.
    Card two = employeeCard("Adams, Ann", "101", kSunday, 7, 2);
    // Two records on Monday: 4 hours on project 0 and 6 hours on project 1.
    work(two, 0, 1, 8 * 60, 12 * 60);
    work(two, 1, 1, 13 * 60, 19 * 60);
    // In the combined view the 10 hours are split as a whole into 8:00 regular and 2:00 overtime,
    // although neither record alone passes 8 hours; the in and out times belong to single records,
    // so entries stay empty.
    const CardPrintData all = cardPrintData(two, kAllProjects, printSettings(0), kSunday);
    EXPECT_EQ(all.project, "Total All Projects");
    EXPECT_EQ(all.days[1].regular, "8:00");
    EXPECT_EQ(all.days[1].overtime, "2:00");
    EXPECT_EQ(all.days[1].entries[0], "");
}

// A card counts as blank only when nothing on it counts: tips of any nonzero amount count whatever
// their trailing mark, and so do unpaid hours, while tips of 0.00 do not.
TEST(CardPrintData, BlankCards) {
    Card tipsOnly = blankCard();
    tipsOnly.header().DayTips[3] = "0.50**";
    Card unpaidOnly = blankCard();
    leave(unpaidOnly, 1, "VT 01:00");
    Card zeroTips = blankCard();
    zeroTips.header().DayTips[3] = "0.00*";
    const struct {
        const char* what;
        Card card;
        bool blank;
    } cases[] = {{"nothing on it", blankCard(), true},
                 {"worked hours", fixedCard(), false},
                 {"declared tips only", tipsOnly, false},
                 {"unpaid vacation only", unpaidOnly, false},
                 {"tips of 0.00", zeroTips, true}};
    // Both hour formats are tried, so the blank rule must not depend on how hours are shown.
    for (const auto& c : cases)
        for (int hr : {0, 1})
            EXPECT_EQ(cardPrintData(c.card, 0, printSettings(hr), kSunday).blank(), c.blank) << c.what << " " << hr;
}

// Seven cards at six a page make two pages; since "Regular" appears once per block, counting it
// counts the blocks on each page.
TEST(CardResults, SixCardsAPage) {
    std::vector<CardPrintData> cards;
    for (int i = 1; i <= 7; ++i) cards.push_back(named("Card " + std::to_string(i)));
    const PrintDocument doc = printresults(cards, true, "Time Cards");
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(count(doc.pages[0], "Regular"), 6);
    EXPECT_EQ(count(doc.pages[1], "Regular"), 1);
    const PrintText* first = find(doc.pages[0], "Card 1  101");
    const PrintText* seventh = find(doc.pages[1], "Card 7  101");
    ASSERT_TRUE(first && seventh);
    // The first block of every page starts at the same height, so the seventh card's name line
    // sits where the first card's does.
    EXPECT_EQ(first->y, 200);
    EXPECT_EQ(seventh->y, 200);
    EXPECT_TRUE(first->bold);
    EXPECT_EQ(first->pointSize, 11);
    // Every line of a full page stays on the paper.
    for (const PrintText& t : doc.pages[0].texts) EXPECT_LT(t.y + printLineHeight(t.pointSize), card_layout::PageHeight);
}

// The filing status line is right-aligned, and each figure must share its heading's x and sit
// below it.
TEST(CardResults, BlockOfOneCard) {
    const PrintDocument doc = printresults({fixedData()}, true, "Time Cards");
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintPage& p = doc.pages[0];
    const PrintText* status = find(p, "Single / Exempt  2     Soc. Sec. #  123-45-6789");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->align, PrintAlign::Right);
    ASSERT_TRUE(find(p, "03/01/26 - 03/07/26"));
    // Values stand under their headings: right-aligned at the same x.
    const auto under = [&](const char* heading, const char* value) {
        const PrintText* h = find(p, heading);
        const PrintText* v = find(p, value);
        ASSERT_TRUE(h && v) << heading << " " << value;
        EXPECT_EQ(h->x, v->x) << heading;
        EXPECT_GT(v->y, h->y) << heading;
    };
    under("Sick", "4:30");
    // Paid and unpaid sick hours share the Sick column; the unpaid figure sits in its own italic
    // row.
    under("Sick", "2:00");  // unpaid, in the italic row
    under("Totals", "13:30");
    under("Totals", "140.00");
    under("Totals", "12.00");  // declared tips
    const PrintText* earnings = find(p, "Earnings");
    ASSERT_TRUE(earnings);
    EXPECT_TRUE(earnings->bold);
    EXPECT_EQ(earnings->pointSize, 10);
    EXPECT_TRUE(find(p, "UnPaid Hrs")->italic);
    EXPECT_EQ(find(p, "UnPaid Hrs")->x, find(p, "OTB")->x);
    EXPECT_EQ(find(p, "Declared Tips")->x, find(p, "Birthday")->x);
}

// With Omit Blank Cards on, only the card with nothing on it is dropped, while the card holding
// nothing but tips stays; with the rule off the blank card is printed, and a list holding only
// blank cards gives a document with no pages at all.
TEST(CardResults, OmitBlankCardsKeepsACardWithTips) {
    Card tipsOnly = blankCard();
    tipsOnly.header().DayTips[3] = "5.00*";
    const std::vector<CardPrintData> cards = {named("Blank", blankCard()), named("Tips", tipsOnly),
                                              named("Worked")};
    const PrintDocument omitted = printresults(cards, true, "t");
    ASSERT_EQ(omitted.pages.size(), 1u);
    EXPECT_FALSE(find(omitted.pages[0], "Blank  "));
    EXPECT_TRUE(find(omitted.pages[0], "Tips  "));
    EXPECT_TRUE(find(omitted.pages[0], "Worked  101"));
    EXPECT_TRUE(find(printresults(cards, false, "t").pages[0], "Blank  "));
    EXPECT_TRUE(printresults({named("Blank", blankCard())}, true, "t").pages.empty());
}

// ---- Drawn cards -------------------------------------------------------------

// Every text and line inside the printable area of the page.
void expectOnPaper(const PrintDocument& doc) {
    // Each text must start inside the page and end, top plus line height, no lower than the page's
    // bottom edge; for rules only the two x ends are checked.
    for (const PrintPage& p : doc.pages) {
        for (const PrintText& t : p.texts) {
            EXPECT_GE(t.x, 0) << t.text;
            EXPECT_LE(t.x, card_layout::PageWidth) << t.text;
            EXPECT_GE(t.y, 0) << t.text;
            EXPECT_LE(t.y + printLineHeight(t.pointSize), card_layout::PageHeight) << t.text;
        }
        for (const PrintRule& l : p.lines)
            for (int x : {l.x1, l.x2}) EXPECT_TRUE(x >= 0 && x <= card_layout::PageWidth);
    }
}

// OnePerPage draws a card's back below its front on the same page, so three cards give three pages
// either way. TwoPerPage puts two fronts on a page and, when backs are wanted, their backs on the
// next page: 2 pages without backs, 4 with them. Only PrePrinted makes a separate back job, of one
// page per card.
TEST(CardPrint, PagesOfEachStyle) {
    const std::vector<CardPrintData> three = {named("Ann"), named("Bob"), named("Cy")};
    const struct {
        CardPrintStyle style;
        bool back;
        size_t pages, backPages;
    } cases[] = {
        {CardPrintStyle::OnePerPage, true, 3, 0},
        {CardPrintStyle::OnePerPage, false, 3, 0},
        {CardPrintStyle::TwoPerPage, false, 2, 0},
        {CardPrintStyle::TwoPerPage, true, 4, 0},
        {CardPrintStyle::PrePrinted, false, 3, 0},
        {CardPrintStyle::PrePrinted, true, 3, 3},
    };
    // SCOPED_TRACE puts the style and back flag on every failure inside this loop, telling the six
    // rows apart.
    for (const auto& c : cases) {
        const CardPrintJobs jobs = PrintCard(three, c.style, c.back, "Time Cards");
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.style) << " back " << c.back);
        EXPECT_EQ(jobs.front.pages.size(), c.pages);
        EXPECT_EQ(jobs.back.has_value(), c.backPages > 0);
        if (jobs.back) {
            EXPECT_EQ(jobs.back->pages.size(), c.backPages);
        }
        expectOnPaper(jobs.front);
    }
}

// The first front page holds two fronts: one in the upper half and one in the lower half.
TEST(CardPrint, TwoPerPagePutsTheSecondCardInTheLowerHalf) {
    const CardPrintJobs jobs = PrintCard({named("Ann"), named("Bob"), named("Cy")}, CardPrintStyle::TwoPerPage, true, "t");
    ASSERT_EQ(jobs.front.pages.size(), 4u);
    const PrintText* ann = find(jobs.front.pages[0], "Ann");
    const PrintText* bob = find(jobs.front.pages[0], "Bob");
    ASSERT_TRUE(ann && bob);
    EXPECT_LT(ann->y, card_layout::PageHeight / 2);
    EXPECT_GE(bob->y, card_layout::PageHeight / 2);
    // The page after a pair holds their backs; the last page the third front.
    EXPECT_TRUE(find(jobs.front.pages[1], "Bob  101"));
    EXPECT_TRUE(find(jobs.front.pages[1], "Paid Time"));
    EXPECT_TRUE(find(jobs.front.pages[2], "Cy"));
    EXPECT_FALSE(find(jobs.front.pages[2], "Ann"));
}

// The one-per-page drawing carries every part of the card, its labels and figures both.
TEST(CardPrint, FrontAndBackCarryTheCard) {
    const CardPrintJobs jobs = PrintCard({fixedData()}, CardPrintStyle::OnePerPage, true, "t");
    ASSERT_EQ(jobs.front.pages.size(), 1u);
    const PrintPage& p = jobs.front.pages[0];
    for (const char* text : {"Adams, Ann", "Mar 01, 2026   thru   Mar 07, 2026", "Mon", "Mar 02", "08:00 am",
                             "05:00 pm", "PSL 04:30", "Daily", "Totals", "Other", "Comp.", "Tips", "Regular ",
                             "Overtime ", "Declared", "12.00", "Employee Signature",
                             "Exemptions :  2              Soc. Sec. # :  123-45-6789", "UnPaid", "Paid Time",
                             "Pay Rate", "Total Hours", "140.00", "Other Compensation", "Project :General Purpose",
                             "Company : Harbour Bakery", "Single"})
        EXPECT_TRUE(find(p, text)) << text;
    // The IN and OUT column labels appear six times each.
    EXPECT_EQ(count(p, "IN"), 6);
    EXPECT_EQ(count(p, "OUT"), 6);
    EXPECT_TRUE(find(p, "Employee Signature")->italic);
    EXPECT_EQ(find(p, "Mon")->pointSize, 14);
    // The ticked filing status box holds the X; the card is framed and ruled.
    EXPECT_EQ(count(p, "X"), 1);
    EXPECT_GT(p.lines.size(), 40u);
    // The back lies below the front.
    EXPECT_GT(find(p, "Paid Time")->y, find(p, "Employee Signature")->y);
}

// Pre-printed forms already carry their frame and rules, so neither job draws lines; the back
// texts go only to the back job, never onto the front page.
TEST(CardPrint, PrePrintedCardsGetTextsOnly) {
    const CardPrintJobs jobs = PrintCard({fixedData()}, CardPrintStyle::PrePrinted, true, "t");
    ASSERT_TRUE(jobs.back);
    EXPECT_TRUE(jobs.front.pages[0].lines.empty());
    EXPECT_TRUE(jobs.back->pages[0].lines.empty());
    EXPECT_TRUE(find(jobs.front.pages[0], "08:00 am"));
    EXPECT_FALSE(find(jobs.front.pages[0], "Paid Time"));
    EXPECT_TRUE(find(jobs.back->pages[0], "Paid Time"));
}

// ---- The current printer ---------------------------------------------------------

class FakePrinters final : public PrintService {
public:
    std::vector<PrintTarget> jobs;
    bool fail = false;
    std::vector<std::string> printers() const override { return {"Office", "Label Writer"}; }
    std::string systemDefault() const override { return "Office"; }
    std::optional<std::string> print(const PrintDocument&, const PrintTarget& target) override {
        jobs.push_back(target);
        return fail ? std::optional<std::string>("jammed") : std::nullopt;
    }
};

// SelectPrinter accepts only a name that exactly matches a listed printer, case included, and
// leaves the current printer unchanged when it refuses one. printJob sends the job to the selected
// printer and returns its error, then makes the default given to the constructor current again,
// whether or not the job failed.
TEST(CurrentPrinter, ChosenForAJobAndTheStartupDefaultRestored) {
    FakePrinters service;
    CurrentPrinter printer(service, "Office");
    EXPECT_FALSE(printer.SelectPrinter("label writer"));  // exact names only
    EXPECT_FALSE(printer.SelectPrinter("Nowhere"));
    EXPECT_EQ(printer.current(), "Office");
    EXPECT_TRUE(printer.SelectPrinter("Label Writer"));
    EXPECT_EQ(printer.current(), "Label Writer");

    PrintDocument doc;
    doc.pages.emplace_back();
    EXPECT_FALSE(printer.printJob(service, doc));
    ASSERT_EQ(service.jobs.size(), 1u);
    EXPECT_EQ(service.jobs[0].printer, "Label Writer");
    EXPECT_EQ(printer.current(), "Office");

    // A failed job also gives the default back.
    service.fail = true;
    ASSERT_TRUE(printer.SelectPrinter("Label Writer"));
    EXPECT_EQ(printer.printJob(service, doc), "jammed");
    EXPECT_EQ(printer.current(), "Office");

    // The PDF choice writes the named file.
    service.fail = false;
    // With the PDF choice the job carries the given file path in pdfPath, and the default still
    // returns afterwards.
    ASSERT_TRUE(printer.SelectPrinter(kPdfPrinterChoice));
    EXPECT_FALSE(printer.printJob(service, doc, "/tmp/cards.pdf"));
    EXPECT_EQ(service.jobs.back().pdfPath, "/tmp/cards.pdf");
    EXPECT_EQ(printer.current(), "Office");
}

}  // namespace
}  // namespace qvl::test

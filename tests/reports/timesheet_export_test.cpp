// The time sheet's pages and its export texts.
#include <gtest/gtest.h>

#include "reports/timesheet_export.h"
#include "reports/timesheet_pages.h"

namespace qvl {
namespace {

// A listing whose sections end at the given lines (counted from 1).
std::vector<ListingLine> sectionsEndingAt(std::initializer_list<int> ends) {
    std::vector<ListingLine> lines;
    for (int end : ends) {
        while (static_cast<int>(lines.size()) + 1 < end) lines.push_back({"\tline\t \t \t \t ", 0});
        // Filler lines carry number 0 and each closing rule of 160 '=' carries its own zero-based
        // index. For example, end 40 puts the rule at index 39 with number 39. A nonzero number
        // equal to the index is how these listings mark where a section ends.
        lines.push_back({"\t" + std::string(160, '='), static_cast<int>(lines.size())});
    }
    return lines;
}

// The sections are 40, 35, 35 and 20 lines long. The first page holds one section (40 + 35 = 75
// lines do not fit). The second page holds two (70 lines). The third gets the last section.
TEST(TimesheetPages, SectionsStayWholeAndPagesAreNumbered) {
    const std::vector<SheetPage> pages = cutPages(sectionsEndingAt({40, 75, 110, 130}));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].sections, 1);
    EXPECT_EQ(pages[1].sections, 2);
    EXPECT_EQ(pages[2].sections, 1);
    // The second page's count is 110 - 40 = 70: the two whole 35-line sections, with nothing cut
    // at a page end.
    EXPECT_EQ(pages[0].lines.size(), 40u);
    EXPECT_EQ(pages[1].lines.size(), 70u);
    EXPECT_EQ(pages[1].heading(), "Page 2 of 3");
}

TEST(TimesheetPages, ALongSectionIsNotSplitAndTenSectionsFillAPage) {
    // A 150-line section is longer than any page budget, yet it stays whole on its own page; the
    // following 20-line section starts the next page.
    const std::vector<SheetPage> longOne = cutPages(sectionsEndingAt({150, 170}));
    ASSERT_EQ(longOne.size(), 2u);
    EXPECT_EQ(longOne[0].lines.size(), 150u);
    EXPECT_EQ(longOne[1].lines.size(), 20u);

    // Eleven 3-line sections are only 33 lines, yet the first page stops after ten sections and
    // the eleventh goes to a second page.
    const std::vector<SheetPage> small = cutPages(sectionsEndingAt({3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33}));
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0].sections, 10);
    EXPECT_EQ(small[1].sections, 1);

    // Even an empty listing gives one page, so the heading still reads "Page 1 of 1".
    const std::vector<SheetPage> none = cutPages({});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].heading(), "Page 1 of 1");
}

TEST(TimesheetExport, FullExportSplitsHoursIntoHoursAndMinutes) {
    const std::vector<ListingLine> lines = {
        {"\tAdams , Ann\t \t \t Period : Mar 01 2026  -  Mar 07 2026\t ", 0},
        {"\tSoc. Sec. # : 1\t \tHours\tWages Earned\tComp. Hrs. Earned", 0},
        {"\tDependents : 2\t \t-------------------\t-------------------------\t------------------------------", 0},
        {"\tStatus : Single\tRegular :\t40:30\t$ 405.00\tN/A", 0},
        {"\t" + std::string(160, '='), 4},
    };
    // In the export, the leading tab is dropped and the dashed underline row disappears. "40:30"
    // becomes "40\t30" under "Hrs.\tMins". The first line gains a tab. The '=' rule becomes an
    // empty line, and every line ends with CR LF.
    EXPECT_EQ(exportFullSheet(lines, 0),
              "Adams , Ann\t \t \t\t Period : Mar 01 2026  -  Mar 07 2026\t \r\n"
              "Soc. Sec. # : 1\t \tHrs.\tMins\tWages Earned\tComp. Hrs. Earned\r\n"
              "Status : Single\tRegular :\t40\t30\t$ 405.00\tN/A\r\n"
              "\r\n");
    std::vector<ListingLine> fractions = lines;
    fractions[3].text = "\tStatus : Single\tRegular :\t40.50\t$ 405.00\tN/A";
    // With the second argument 1, a hundredths value such as "40.50" is not split and the heading
    // keeps "Hours".
    const std::string text = exportFullSheet(fractions, 1);
    EXPECT_NE(text.find("Status : Single\tRegular :\t40.50\t$ 405.00\tN/A\r\n"), std::string::npos);
    EXPECT_NE(text.find("Soc. Sec. # : 1\t \tHours\tWages Earned"), std::string::npos);
}

TEST(TimesheetExport, MileageSheetKeepsMilesInOneField) {
    const std::vector<ListingLine> lines = {
        {"\t \t( All Projects )  Total Miles & Fees :\t021\t$ 10.50\t   ", 1},
    };
    // On a mileage sheet only the first tab goes. The zero-padded miles "021" stay one field and
    // no extra line is added.
    EXPECT_EQ(exportFullSheet(lines, 0, SheetKind::Mileage), " \t( All Projects )  Total Miles & Fees :\t021\t$ 10.50\t   \r\n");
}

// Two employees' condensed lines; `sep` is ":" (minutes) or "." (hundredths).
std::vector<ListingLine> condensedOfTwo(const std::string& a, const std::string& b, const std::string& total,
                                        const std::string& sep) {
    // Overtime is 75 minutes either way: "1:15" in the minutes form, "1.25" in the hundredths
    // form.
    const std::string zero = "0" + sep + "00", ot = "1" + sep + (sep == ":" ? "15" : "25");
    return {
        {"\tMar 01 2026  -  Mar 07 2026   Condensed Results\t \t \t ", 1},
        {"\t \t \t \t \t ", 1},
        {"\tAdams , Ann   101\tREG " + a + "\tOTA " + zero + "\tOTB " + zero, 1},
        {"\t \t \t \t \t ", 1},
        {"\tBrown , Bob   102\tREG " + b + "\tOTA " + ot + "\tOTB " + zero, 1},
        {"\t \t \t \t \t ", 1},
        {"\t" + std::string(46, '-') + "\t" + std::string(18, '-') + "\t" + std::string(18, '-') + "\t" + std::string(18, '-'), 1},
        {"\tTIME SHEET TOTALS\tRegular\tOvertime A\tOvertime B", 1},
        {"\t" + std::string(46, '-') + "\t" + std::string(18, '-') + "\t" + std::string(18, '-') + "\t" + std::string(18, '-'), 1},
        {"\t \t" + total + " REG\t" + ot + " OTA\t" + zero + " OTB", 1},
    };
}

std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    // Each pass takes the text between `from` and the next CR LF, then steps past the two-byte
    // terminator.
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) out.push_back(text.substr(from, at - from));
    // If anything follows the last CR LF, `from` stops short of the end and the test fails. Empty
    // text yields no lines.
    EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
    return out;
}

TEST(TimesheetExport, CondensedMileageExportAlignsMilesAndFees) {
    const std::string dashes =
        "\t" + std::string(46, '-') + "\t" + std::string(18, '-') + "\t" + std::string(18, '-') + "\t" + std::string(18, '-');
    const std::vector<ListingLine> lines = {
        {"\tMar 01 2026  -  Mar 07 2026   Condensed Results\t \tMileage\tMileage Fees", 1},
        {"\t \t \t \t \t ", 1},
        {"\tAdams , Ann   101\tAll Projects\t021\t\t10.50\t   ", 1},
        {"\tBrown , Bob   102\tAll Projects\t005\t\t2.50\t   ", 1},
        {dashes, 1},
        {"\tMILEAGE SHEET TOTALS\t   \tMileage\tMileage Fees", 1},
        {dashes, 1},
        {"", 1},
        {"\t \tTotal Miles & Fees :\t026\t\t$ 13.00\t   ", 1},
    };
    // All nine input lines give nine output lines.
    const std::vector<std::string> out = crlfLines(exportCondensedSheet(lines, 0, SheetKind::Mileage));
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[0], "Mar 01 2026  -  Mar 07 2026   Condensed Results \t\t   Mileage\tMileage Fees");
    // The name field is padded to 34 characters. Miles are right-aligned in 10 characters ("021"
    // gains 7 spaces) and fees in 12.
    EXPECT_EQ(out[2], "Adams , Ann   101" + std::string(17, ' ') + "\tAll Projects\t       021\t       10.50");
    // A dashed rule turns into 52 spaces followed by six blank two-space cells.
    EXPECT_EQ(out[6], std::string(52, ' ') + "\t  \t  \t  \t  \t  \t  ");
    // The empty line before the total does not appear here: index 7 is already the total, indented
    // by 32 spaces.
    EXPECT_EQ(out[7], std::string(32, ' ') + "\tTotal Miles & Fees :\t       026\t     $ 13.00");
}

// The totals row sums the hour and minute columns separately: 40 + 38 = 78 hours and 30 + 45 = 75
// minutes. There is no carry, and the listing's own "79:15" is ignored.
TEST(TimesheetExport, CondensedExportSumsTheHourAndMinuteColumnsSeparately) {
    const std::vector<std::string> out =
        crlfLines(exportCondensedSheet(condensedOfTwo("40:30", "38:45", "79:15", ":"), 0, SheetKind::Hours));
    const std::string pad52(52, ' ');
    // This filler line stands where each dashed rule was.
    const std::string filler = pad52 + "\t  \t  \t  \t  \t  \t  ";
    // The header text, 47 characters, is padded to the 52-character first column.
    const std::string name = [] {
        std::string s = "Mar 01 2026  -  Mar 07 2026   Condensed Results";
        return s + std::string(52 - s.size(), ' ');
    }();
    const std::vector<std::string> want = {
        name + "\tREG\t\tOTA\t\tOTB\t",
        " " + std::string(51, ' ') + "\tHrs\tMins\tHrs\tMins\tHrs\tMins",
        "Adams , Ann   101" + std::string(35, ' ') + "\t40\t30\t0\t00\t0\t00",
        " " + std::string(51, ' ') + "\t \t \t \t \t \t ",
        "Brown , Bob   102" + std::string(35, ' ') + "\t38\t45\t1\t15\t0\t00",
        " " + std::string(51, ' ') + "\t \t \t \t \t \t ",
        filler,
        std::string(35, ' ') + "Time Sheet Totals\t78\t75\t1\t15\t0\t0",
        filler,
        pad52 + "\tREG\t \tOTA\t \tOTB\t ",
        pad52 + "\tHours\t \tHours\t \tHours\t ",
    };
    // Zero totals under OTB come out as "0\t0", while the employee lines keep "00" minutes.
    EXPECT_EQ(out, want);
}

TEST(TimesheetExport, CondensedExportWithFractionsKeepsEachValueWhole) {
    const std::vector<std::string> out =
        crlfLines(exportCondensedSheet(condensedOfTwo("40.50", "38.75", "79.25", "."), 1, SheetKind::Hours));
    ASSERT_GE(out.size(), 8u);
    // In hundredths mode, each REG, OTA and OTB value takes one padded cell followed by a blank
    // cell instead of a minutes column.
    EXPECT_EQ(out[0].substr(52), "\tREG \t \tOTA \t \tOTB \t ");
    EXPECT_EQ(out[1].substr(52), "\tHrs  \t \tHrs  \t \tHrs  \t ");
    EXPECT_EQ(out[2].substr(52), "\t40.50\t \t0.00\t \t0.00\t ");
    // The totals come to 40.50 + 38.75 = 79.25, kept whole as "79.25".
    EXPECT_EQ(out[7], std::string(35, ' ') + "Time Sheet Totals\t79.25\t \t1.25\t \t0.00\t ");
}

}  // namespace
}  // namespace qvl

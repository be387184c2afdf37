// Cards as text: the export file (tab-delimited and plain, hours in
// minutes and in hundredths) line by line on a fixed card, the e-mail text,
// the name box's filter and checks, and the export button's questions and
// failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/card_export.h"
#include "reports/card_print_fixture.h"
#include "reports/export_name.h"
#include "store/files.h"

namespace qvl::test {
namespace {

// Splits text on CR LF; a trailing piece without CR LF fails the test and is dropped, so "a\r\nb"
// gives {"a"} plus a failure, and empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// sp gives n spaces, r pads on the left and l on the right, so r("8", 7) is six spaces then "8".
std::string sp(size_t n) { return std::string(n, ' '); }
// Right-aligned in `w`.
std::string r(const std::string& s, size_t w) { return sp(w - s.size()) + s; }
// Left-justified in `w`.
std::string l(const std::string& s, size_t w) { return s + sp(w - s.size()); }

// Each plain day heading is 13 wide (10 spaces plus the name); each tab-delimited one is a tab
// followed by 11 characters.
const std::string kDays = "          Sun          Mon          Tue          Wed          Thu          Fri          Sat";
const std::string kTabDays =
    "\t        Sun\t        Mon\t        Tue\t        Wed\t        Thu\t        Fri\t        Sat";

// One day value in each of the seven plain columns (Monday's given).
std::string plainDays(const std::string& monday, const std::string& tuesday = "") {
    // This covers the seven 12-wide day cells, 84 characters in all: a blank Sunday, Monday and
    // Tuesday right-aligned, and 48 blanks for the other four days.
    return sp(12) + r(monday, 12) + r(tuesday, 12) + sp(48);
}

// One expectation: a label for failure messages, a 0-based line index, and the expected
// tab-delimited and plain forms of that line.
struct LineCase {
    const char* what;
    size_t line;  // 0-based
    std::string tabs, plain;
};

// Both line lists are range-checked first, because ASSERT ends the test before an out-of-range
// index is read.
void expectLines(const std::vector<std::string>& tabs, const std::vector<std::string>& plain,
                 const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        ASSERT_LT(c.line, tabs.size()) << c.what;
        ASSERT_LT(c.line, plain.size()) << c.what;
        EXPECT_EQ(tabs[c.line], c.tabs) << c.what;
        EXPECT_EQ(plain[c.line], c.plain) << c.what;
    }
}

// fixedData(0) reports partial hours in minutes: Monday has 8:00 regular and 1:00 overtime, and
// 4:30 sick at 10.00 gives 45.00.
TEST(CardExport, LinesOfTheFixedCardWithMinutes) {
    const CardPrintData d = fixedData(0);
    const auto tabs = lines(exportCardText(d, CardExportFormat::Tabs));
    const auto plain = lines(exportCardText(d, CardExportFormat::Plain));
    ASSERT_EQ(tabs.size(), plain.size());
    // The totals follow from the card: 8 + 1 + 4:30 = 13 hrs 30 mins, and 80.00 + 15.00 + 45.00 =
    // 140.00; mileage is 12 × 0.50 = 6.00.
    const std::vector<LineCase> cases = {
        {"header", 0, "Mar 01, 2026 to Mar 07, 2026\t " + kTabDays, l("Mar 01, 2026 to Mar 07, 2026", 45) + kDays},
        {"line 1: name and the day's first IN", 1, "Adams, Ann  -  101\t IN\t\t08:00 am\t\t\t\t\t",
         l("Adams, Ann  -  101", 38) + " IN" + sp(4) + plainDays("08:00 am")},
        {"line 2: project, OUT", 2, "General Purpose\tOUT\t\t05:00 pm\t\t\t\t\t",
         l("General Purpose", 38) + "OUT" + sp(4) + plainDays("05:00 pm")},
        {"line 3: ID", 3, "Soc. Sec. # : 123-45-6789\t IN\t\t\t\t\t\t\t",
         l("Soc. Sec. # : 123-45-6789", 38) + " IN" + sp(4) + sp(84)},
        {"line 4: filing status", 4, "Single\tOUT\t\t\t\t\t\t\t", l("Single", 38) + "OUT" + sp(88)},
        {"line 5: exemptions", 5, "Exemptions : 2\t IN\t\t\t\t\t\t\t", l("Exemptions : 2", 38) + " IN" + sp(88)},
        {"line 6: no shift adjustment", 6, "\tOUT\t\t\t\t\t\t\t", sp(38) + "OUT" + sp(88)},
        {"line 12", 12, "\tOUT\t\t\t\t\t\t\t", sp(38) + "OUT" + sp(88)},
        {"separator", 13, " \t \t \t \t \t \t \t ", "  "},
        {"regular hours", 14, "\tReg. Hrs.\t0:00\t8:00\t0:00\t0:00\t0:00\t0:00\t0:00",
         sp(32) + "Reg. Hrs." + sp(4) + r("0:00", 12) + r("8:00", 12) + r("0:00", 12) + r("0:00", 12) +
             r("0:00", 12) + r("0:00", 12) + r("0:00", 12)},
        {"overtime hours and the hours legend", 15,
         "Partial Hours Shown In Minutes\tO.T. Hrs.\t0:00\t1:00\t0:00\t0:00\t0:00\t0:00\t0:00",
         l("Partial Hours Shown In Minutes", 32) + "O.T. Hrs." + sp(4) + r("0:00", 12) + r("1:00", 12) +
             r("0:00", 12) + r("0:00", 12) + r("0:00", 12) + r("0:00", 12) + r("0:00", 12)},
        {"blank before other compensation", 16, "", ""},
        {"other compensation heading", 17, "\tOther Compensation" + kTabDays,
         sp(23) + "Other Compensation  " + kDays},
        {"first compensation line", 18, "\t\t\t\tPSL 04:30\tSL 02:00\t\t\t",
         sp(49) + sp(26) + r("PSL 04:30", 13) + r("SL 02:00", 13) + sp(39)},
        {"second compensation line", 19, "\t\t\t\t\t\t\t\t", sp(49) + sp(91)},
        {"summary heading", 21, "\tHours\tMins\tPayrate\tEarnings", sp(36) + "Hours   Mins        Payrate        Earnings"},
        {"regular", 22, "Regular Rate\t8\t00\t10.00\t80.00",
         l("Regular Rate", 34) + r("8", 7) + r("00", 7) + r("10.00", 15) + r("80.00", 15)},
        {"overtime A", 23, "Overtime Rate A\t1\t00\t15.00\t15.00",
         l("Overtime Rate A", 34) + r("1", 7) + r("00", 7) + r("15.00", 15) + r("15.00", 15)},
        {"sick", 25, "Sick Leave\t4\t30\t10.00\t45.00",
         l("Sick Leave", 34) + r("4", 7) + r("30", 7) + r("10.00", 15) + r("45.00", 15)},
        {"birthday", 30, "Birthday Pay\t0\t00\t10.00\t.00",
         l("Birthday Pay", 34) + r("0", 7) + r("00", 7) + r("10.00", 15) + r(".00", 15)},
        {"totals", 32, "Total Hrs. / Earnings\t13\t30\t\t140.00",
         l("Total Hrs. / Earnings", 34) + r("13", 7) + r("30", 7) + sp(15) + r("140.00", 15)},
        {"unpaid sick", 34, "UnPaid Sick\t2\t00", l("UnPaid Sick", 34) + r("2", 7) + r("00", 7)},
        {"unpaid personal", 36, "UnPaid Personal\t0\t00", l("UnPaid Personal", 34) + r("0", 7) + r("00", 7)},
        {"comp earned A", 38, "Comp. Overtime Rate A Hrs.\t0\t00\t Per Hr.\t0.00",
         l("Comp. Overtime Rate A Hrs.", 34) + r("0", 7) + r("00", 7) + r(" Per Hr.", 15) + r("0.00", 15)},
        {"two blank lines before the mileage", 40, "", ""},
        {"mileage", 42, "Mileage\t\t12\t0.50 Per Mile\t6.00",
         "Mileage" + sp(7) + r("12", 10) + r("0.50 Per Mile", 15) + r("6.00", 15)},
        {"note", 44, "night shift", "night shift"},
    };
    expectLines(tabs, plain, cases);
    EXPECT_EQ(tabs.size(), 45u);
}

// fixedData(1) reports hundredths: 4:30 becomes 04.50 and 4.50, the total becomes 13.50, and the
// summary loses its Mins column.
TEST(CardExport, FractionsDropTheMinutesColumn) {
    const CardPrintData d = fixedData(1);
    const auto tabs = lines(exportCardText(d, CardExportFormat::Tabs));
    const auto plain = lines(exportCardText(d, CardExportFormat::Plain));
    const std::vector<LineCase> cases = {
        // Daily hours as the display shows them, in thousandths.
        {"overtime line and legend", 15,
         "Partial Hours Shown In Fractions\tO.T. Hrs.\t0.000\t1.000\t0.000\t0.000\t0.000\t0.000\t0.000",
         "Partial Hours Shown In Fractions" + std::string("O.T. Hrs.") + sp(4) + r("0.000", 12) + r("1.000", 12) +
             r("0.000", 12) + r("0.000", 12) + r("0.000", 12) + r("0.000", 12) + r("0.000", 12)},
        {"compensation in hundredths", 18, "\t\t\t\tPSL 04.50\tSL 02.00\t\t\t",
         sp(75) + r("PSL 04.50", 13) + r("SL 02.00", 13) + sp(39)},
        {"summary heading", 21, "\tHours\tPayrate\tEarnings", sp(33) + "Hours    Payrate   Earnings"},
        {"sick", 25, "Sick Leave\t4.50\t10.00\t45.00",
         l("Sick Leave", 34) + r("4.50", 7) + r("10.00", 15) + r("45.00", 15)},
        {"totals", 32, "Total Hrs. / Earnings\t13.50\t\t140.00",
         l("Total Hrs. / Earnings", 34) + r("13.50", 7) + sp(15) + r("140.00", 15)},
        {"unpaid", 34, "UnPaid Sick\t2.00", l("UnPaid Sick", 34) + r("2.00", 7)},
    };
    expectLines(tabs, plain, cases);
}

TEST(CardExport, ShiftAdjustmentAndNoFilingStatusOnTheirLines) {
    Card c = fixedCard();
    c.header().FilingStatus = " ";
    c.header().ShiftAdjustMinutes = 30;
    c.header().ShiftAdjustAdd = 9;
    const auto tabs = lines(exportCardText(cardPrintData(c, 0, printSettings(0), kSunday), CardExportFormat::Tabs));
    ASSERT_GT(tabs.size(), 6u);
    EXPECT_EQ(tabs[4].substr(0, tabs[4].find('\t')), "No Filing Status");
    EXPECT_EQ(tabs[6].substr(0, tabs[6].find('\t')), "ARS =  + 30 Mins.");
}

TEST(CardExport, SeveralCardsFollowEachOther) {
    const CardPrintData d = fixedData();
    const std::string one = exportCardText(d, CardExportFormat::Plain);
    // Cards are joined with nothing between them, so two copies are exactly one card's text twice.
    EXPECT_EQ(exportCardsText({d, d}, CardExportFormat::Plain), one + one);
}

// E-mail lines always use hundredths with fixed widths: hours 3.2, rate $3.2, amount $4.2, as in
// "008.00 hrs.   X   $010.00   =   $0080.00".
TEST(CardEmail, LinesOfTheFixedCard) {
    CardPrintData d = fixedData();
    const auto got = lines(emailCardText(d));
    const std::vector<std::string> expected = {
        "Employee : Adams, Ann   101",
        "Soc. Sec. # :    123-45-6789     Exemptions :    2  Status : Single",
        "Card Dates :    Mar 01, 2026  -  Mar 07, 2026",
        "Project : General Purpose",
        "Regular Hours   \t008.00 hrs.   X   $010.00   =   $0080.00",
        "Overtime Rate A \t001.00 hrs.   X   $015.00   =   $0015.00",
        "Overtime Rate B \t000.00 hrs.   X   $000.00   =   $0000.00",
        "Sick Leave      \t004.50 hrs.   X   $010.00   =   $0045.00",
        "Vacation Time   \t000.00 hrs.   X   $010.00   =   $0000.00",
        "Personal Time   \t000.00 hrs.   X   $010.00   =   $0000.00",
        "Birthday Pay    \t000.00 hrs.   X   $010.00   =   $0000.00",
    };
    EXPECT_EQ(got, expected);
    // The same hours in hundredths; no filing status reads "None".
    d = fixedData(1);
    // An empty filing status reads "None"; the sick line is the same in either hours mode.
    d.filingStatus.clear();
    const auto fractions = lines(emailCardText(d));
    ASSERT_EQ(fractions.size(), expected.size());
    EXPECT_EQ(fractions[1], "Soc. Sec. # :    123-45-6789     Exemptions :    2  Status : None");
    EXPECT_EQ(fractions[7], expected[7]);
}

TEST(CardEmail, FileIsWrittenAnewInTheComputerFolder) {
    TempFolder dir;
    const ProgramFolder folder = dir.folder();
    const std::string path = emailTextPath(folder);
    EXPECT_EQ(path, folder.computerFile("QVLemail.txt"));
    folder.ensureComputerFolder();
    // A longer file already in place must be fully replaced by the card text, not partly
    // overwritten.
    ASSERT_EQ(writeFileAtomic(path, std::string(5000, 'x')), 0);
    ASSERT_EQ(writeEmailText(folder, {fixedData()}), 0);
    EXPECT_EQ(readBytes(path), emailCardText(fixedData()));
}

// ---- The name box and the export button ------------------------------------

TEST(ExportName, TypedCharacters) {
    // Letters, digits, underscore, space, backtick and non-ASCII letters such as é are accepted.
    for (char32_t c : {U'a', U'Z', U'_', U'0', U'9', U' ', U'`', U'\u00e9'})
        EXPECT_TRUE(exportNameCharAccepted(c)) << static_cast<uint32_t>(c);
    // The U"" literal includes its terminating null, which is skipped so that only the punctuation
    // is checked.
    for (char32_t c : U"-./!\"#$%&'()*+,:;<=>?@[\\]^{|}~") {
        if (c == 0) continue;
        EXPECT_FALSE(exportNameCharAccepted(c)) << static_cast<char>(c);
    }
    // Filtering removes each refused character: "week-10/Ann's.txt" becomes "week10Annstxt".
    EXPECT_EQ(filterExportName("week-10/Ann's.txt"), "week10Annstxt");
}

TEST(ExportName, RefusedNamesSayWhy) {
    EXPECT_FALSE(exportNameNotice("March Cards"));
    const auto blank = exportNameNotice("   ");
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->text, "You have entered an invalid file name. ");
    EXPECT_EQ(blank->title, "Invalid File Name");
    EXPECT_EQ(blank->icon, Icon::Critical);
    const auto digit = exportNameNotice("2026 March");
    ASSERT_TRUE(digit);
    EXPECT_EQ(digit->text, "You have entered an invalid file name. \n\nFile name cannot begin with a number.");
    // Names the box could not have taken, pasted or passed by a caller.
    for (const char* name : {"..", "a/b", "a\tb", "x\n"}) EXPECT_TRUE(exportNameNotice(name)) << name;
    // The path is the drive, then "QVL Timesheets/", then name plus ".txt"; a trailing slash on
    // the drive is not doubled.
    EXPECT_EQ(exportFilePath("/media/usb/", "March"), "/media/usb/QVL Timesheets/March.txt");
    EXPECT_EQ(exportFilePath("/", "March"), "/QVL Timesheets/March.txt");
}

// The drive is a temporary folder, prompts answer from the script, formatAsked counts format
// questions, and an empty answer acts as Cancel.
class CardExportButton : public ::testing::Test {
protected:
    TempFolder drive;
    ScriptedPrompter prompter;
    int formatAsked = 0;
    std::optional<CardExportFormat> answer = CardExportFormat::Plain;

    std::optional<std::string> exportAs(const std::string& name) {
        // The card source always yields the one fixed card; the format callback records each
        // question and returns the current answer.
        return exportCards(
            drive.path(), name, [] { return std::vector<CardPrintData>{fixedData()}; },
            [this] {
                ++formatAsked;
                return answer;
            },
            prompter);
    }
    std::string target() const { return drive.file("QVL Timesheets/March.txt"); }
};

// The first export writes plain text and reports the full path; the second finds the file, asks to
// overwrite, is told yes, and writes tab-delimited text.
TEST_F(CardExportButton, WritesTheChosenFormatIntoTheFolder) {
    const auto path = exportAs("March");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, target());
    EXPECT_EQ(readBytes(target()), exportCardText(fixedData(), CardExportFormat::Plain));
    // Where it went, in full.
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "The export file was written to:\n\n" + target());
    answer = CardExportFormat::Tabs;
    prompter.answers = {true};
    prompter.shown.clear();
    ASSERT_TRUE(exportAs("March"));
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].title, "File Already Exists");
    EXPECT_EQ(prompter.shown[0].text, "A file already exist with this name.        \n\nDo want to overwrite it ?");
    EXPECT_EQ(readBytes(target()), exportCardText(fixedData(), CardExportFormat::Tabs));
}

TEST_F(CardExportButton, StopsWithoutWriting) {
    // A refused name: its notice, no question about the format.
    EXPECT_FALSE(exportAs("1st"));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Invalid File Name");
    EXPECT_EQ(formatAsked, 0);
    // Cancel at the format question.
    answer.reset();
    EXPECT_FALSE(exportAs("March"));
    EXPECT_FALSE(std::filesystem::exists(target()));
    // No to overwriting: the old file stays.
    createFolder(drive.file("QVL Timesheets"));
    ASSERT_EQ(writeFileAtomic(target(), "old"), 0);
    answer = CardExportFormat::Plain;
    prompter.answers = {false};
    EXPECT_FALSE(exportAs("March"));
    EXPECT_EQ(readBytes(target()), "old");
}

TEST_F(CardExportButton, UnwritableTargetIsReported) {
    // A folder standing where the file goes cannot be replaced by it.
    createFolder(target());
    writeBytes(target() + "/keep", "x");
    EXPECT_FALSE(exportAs("March"));
    ASSERT_FALSE(prompter.shown.empty());
    EXPECT_EQ(prompter.shown.back().title, "Unable Create File");
    EXPECT_EQ(prompter.shown.back().text,
              "Cannot write to this file.\n\nFile with this name is currently being accessed by another program.");
    EXPECT_EQ(readBytes(target() + "/keep"), "x");
}

}  // namespace
}  // namespace qvl::test

// qvl timesheet: the same figures as the card totals, a damaged card named
// and left out, the refusals and the output formats.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "cli/cli_fixture.h"
#include "store/card.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// Each test starts from a demo folder of 6 employees over 5 weeks with a fixed seed, so the
// figures compared below repeat from run to run.
class TimesheetCommand : public QvlFixture {
protected:
    void SetUp() override {
        const CommandResult made = run({"demo", "--employees", "6", "--weeks", "5", "--seed", "7"});
        ASSERT_EQ(made.status, 0) << made.err;
        cards = cardFiles(dir.path());
        // Six employees over five weeks give 30 cards. The tests below index into this list, so a
        // different count would change which card cards[2] is.
        ASSERT_EQ(cards.size(), 30u);
    }
    // Card paths relative to the program folder. They go through path() to reach the file, and are
    // used as they are where a command takes or prints a card name.
    std::vector<std::string> cards;
};

// Money written with two decimals, read back in cents.
long long cents(const json& amount) { return std::llround(amount.get<double>() * 100); }

// A timesheet over exactly one card's days must agree, field by field, with card totals for that
// card's employee. The counters require overtime, leave, miles and tips to appear on some card, so
// the equalities are not all between zeros.
TEST_F(TimesheetCommand, EachCardAloneGivesTheFiguresOfItsCardTotals) {
    const DateFormats f = DateFormats::forCode('1');
    int withOvertime = 0, withLeave = 0, withMiles = 0, withTips = 0;
    for (const std::string& rel : cards) {
        SCOPED_TRACE(rel);
        const Card card = *readCard(path(rel)).card;
        // The first day comes from DayDates[1], read in the card date format of code '1'. The last
        // day is dayCount()-1 days later, so a 7-day card from 2026-12-07 gives --to 2026-12-13.
        const Date first = *parseDate(card.header().DayDates[1], f.card);
        const Date last = first.addDays(card.dayCount() - 1);
        const CommandResult sheet = run({"timesheet", "--from", formatDate(first, "yyyy-mm-dd"), "--to",
                                         formatDate(last, "yyyy-mm-dd")});
        ASSERT_EQ(sheet.status, 0) << sheet.err;
        const json s = json::parse(sheet.out);
        const CommandResult totals = run({"card", "totals", rel, "--project", "all"});
        ASSERT_EQ(totals.status, 0) << totals.err;
        const json t = json::parse(totals.out);

        // The sheet is searched by the trimmed header name. If several entries match, the last one
        // wins; if none matches, the card fails.
        const std::string name = trim(card.header().EmployeeName);
        const json* e = nullptr;
        for (const json& x : s["employees"])
            if (x["name"] == name) e = &x;
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ((*e)["regular"], t["regular"]);
        EXPECT_EQ((*e)["overtime_a"], t["overtime_a"]);
        EXPECT_EQ((*e)["overtime_b"], t["overtime_b"]);
        // Every leave code in the card's compensation must show the same minutes under the sheet's
        // leave. Codes that appear only in the sheet are not checked.
        for (const auto& [code, minutes] : t["compensation"].items()) EXPECT_EQ((*e)["leave"][code], minutes) << code;
        EXPECT_EQ((*e)["miles"], t["miles"]);
        // The sheet gives tips as a number and the totals give them as a two-decimal string, so
        // both are turned into whole cents. llround keeps a value like 0.29*100 = 28.999... at 29.
        EXPECT_EQ(cents((*e)["tips"]), std::llround(val(t["tips"].get<std::string>()) * 100));
        // Regular pay at the card's rate, to the cent.
        const double rate = val(trim(card.header().HourlyRate));
        const int reg = t["regular"];
        // Whole hours are paid at the rate and leftover minutes at rate/60; reg/60 is integer
        // division. For example, 2430 minutes at 12.50 give 40*12.50 + 30*12.50/60 = 506.25, which
        // is 50625 cents.
        EXPECT_EQ(cents((*e)["wages"]["regular"]), std::llround((reg / 60 * rate + reg % 60 * rate / 60) * 100));

        withOvertime += t["overtime"] > 0;
        withMiles += t["miles"] > 0;
        // Totals give tips as a string, so a card without tips shows 0.00.
        withTips += t["tips"] != "0.00";
        for (const auto& [code, minutes] : t["compensation"].items()) withLeave += minutes > 0;
    }
    EXPECT_GT(withOvertime, 0);
    EXPECT_GT(withLeave, 0);
    EXPECT_GT(withMiles, 0);
    EXPECT_GT(withTips, 0);
}

// A card cut short makes the run exit with status 1 and name the card. Its sheet must still match,
// byte for byte, the sheet made after the card is deleted.
TEST_F(TimesheetCommand, ADamagedCardIsNamedAndTheSheetIsThatWithoutIt) {
    // Both runs use the same arguments, so the only difference is whether the card is present.
    const std::vector<std::string> args = {"timesheet", "--from", "2026-12-07", "--to", "2027-01-10"};
    const std::string damaged = cards[2];  // the first employee's third week
    const std::string bytes = readBytes(path(damaged));
    // Keeping only the first 700 bytes is enough to make the file fail to read as a card.
    writeBytes(path(damaged), bytes.substr(0, 700));
    const CommandResult r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(damaged + ": not a card"), std::string::npos) << r.err;

    ASSERT_EQ(removeFile(path(damaged)), 0);
    const CommandResult without = run(args);
    EXPECT_EQ(without.status, 0) << without.err;
    EXPECT_EQ(r.out, without.out);
    // There are still six employees: losing one week's card leaves that employee's other weeks on
    // the sheet.
    EXPECT_EQ(json::parse(r.out)["employees"].size(), 6u);
}

TEST_F(TimesheetCommand, RefusalsAndAnEmptySheet) {
    // Wednesday 6 January 2027 with weeks beginning on Friday.
    CommandResult r = run({"timesheet", "--from", "2027-01-06", "--to", "2027-01-10", "--basis", "fri"});
    // A start day that comes before the weekly basis day is refused with status 2. The message
    // begins with the setting heading, names both days, and nothing is printed to standard output.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("qvl: Invalid Setting: The Weekly Basis setting is invalid.", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("The WEEKLY BASIS is set to FRIDAY which is greater than the timesheet STARTING DAY of "
                         "WEDNESDAY (January 06, 2027)"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(r.out.empty());

    // Each of these options, added alone to an otherwise good one-week run, is refused with status
    // 2. bad[0] labels the failing case.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--format", "pdf"}, {"--override", "40"}, {"--by-project"}, {"--basis", "xyz"}, {"--employee", "0"}}) {
        std::vector<std::string> args = {"timesheet", "--from", "2027-01-04", "--to", "2027-01-10"};
        args.insert(args.end(), bad.begin(), bad.end());
        EXPECT_EQ(run(args).status, 2) << bad[0];
    }
    // The message for the refused pdf format contains the word pdf.
    EXPECT_NE(run({"timesheet", "--from", "2027-01-04", "--to", "2027-01-10", "--format", "pdf"}).err.find("pdf"),
              std::string::npos);

    // A project that matches nothing still exits with 0. The notice goes to standard error and the
    // JSON holds an empty employees list.
    r = run({"timesheet", "--from", "2027-01-04", "--to", "2027-01-10", "--project", "No Such Project"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "qvl: No data found for the selected date range.\n");
    EXPECT_TRUE(json::parse(r.out)["employees"].empty());
}

TEST_F(TimesheetCommand, ListingAndExportFormats) {
    // One week for employee 1; each run below adds its own options to these arguments.
    const std::vector<std::string> base = {"timesheet", "--from", "2026-12-28", "--to", "2027-01-03", "--employee", "1"};
    auto with = [&](std::initializer_list<std::string> more) {
        std::vector<std::string> a = base;
        a.insert(a.end(), more);
        return run(a);
    };
    const CommandResult listing = with({"--format", "listing"});
    ASSERT_EQ(listing.status, 0) << listing.err;
    // The listing begins with a tab, and its regular line is laid out as tab, label, tab.
    EXPECT_EQ(listing.out.rfind("\t", 0), 0u);
    EXPECT_NE(listing.out.find("\tRegular :\t"), std::string::npos);
    EXPECT_NE(with({"--format", "condensed"}).out.find("Condensed Results"), std::string::npos);
    EXPECT_NE(with({"--format", "listing", "--no-earnings"}).out.find("- - - - - - -"), std::string::npos);

    const CommandResult exported = with({"--format", "export"});
    ASSERT_EQ(exported.status, 0);
    EXPECT_NE(exported.out.find("Regular :\t"), std::string::npos);
    // The last two bytes check that export lines end with CR LF.
    EXPECT_EQ(exported.out.substr(exported.out.size() - 2), "\r\n");
    ASSERT_EQ(with({"--format", "export", "--output", "sheet.txt"}).status, 0);
    // --output writes to the file exactly the bytes the export prints to standard output.
    EXPECT_EQ(readBytes(path("sheet.txt")), exported.out);
    EXPECT_NE(with({"--format", "condensed-export"}).out.find("Time Sheet Totals"), std::string::npos);

    const json mileage = json::parse(with({"--mileage", "--by-project"}).out);
    // Each employee listed on the mileage sheet must show miles above zero.
    for (const json& e : mileage["employees"]) EXPECT_GT(e["miles"].get<double>(), 0);
}

// The printed pages as a PDF file, read back as text: the company name
// and the page heading over the full listing's sections; the condensed
// listing's lines. Needs the built program (it draws with Qt) and
// poppler's pdftotext.
TEST_F(TimesheetCommand, PdfHoldsThePrintedPages) {
    // Without pdftotext the PDF cannot be read back, so the test is skipped rather than failed.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    TempFolder config;
    createFolder(config.file("Quorvel Basic"));
    // This settings file in config names the company. runProgram is given config.path(), and the
    // PDF text must then show that name.
    ASSERT_EQ(writeFileAtomic(config.file("Quorvel Basic/Quorvel Basic.ini"),
                              "[Setup]\nCompanyName=Harbour Bakery\n"), 0);
    // Runs the built program to write one PDF and checks that it ran with no error output and that
    // the file starts with %PDF. It then returns the text pdftotext extracts from the file,
    // keeping the layout.
    const auto pdfText = [&](const char* format, const std::string& file) {
        const CommandResult r = runProgram({"--folder", dir.path(), "timesheet", "--from", "2026-12-28", "--to",
                                            "2027-01-31", "--format", format, "--output", path(file)},
                                           "", config.path());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(readBytes(path(file)).rfind("%PDF", 0), 0u);
        return commandOutput("pdftotext -layout '" + path(file) + "' -");
    };
    // A build without printing says so on standard error; this probe run finds that out before any
    // other check.
    if (runProgram({"--folder", dir.path(), "timesheet", "--from", "2026-12-28", "--to", "2027-01-03", "--format",
                    "pdf", "--output", path("probe.pdf")})
            .err.find("built without its windows") != std::string::npos)
        GTEST_SKIP() << "qvl is built without printing";
    // A listing of the same dates supplies every employee ID that the PDF must hold.
    const CommandResult listing =
        run({"timesheet", "--from", "2026-12-28", "--to", "2027-01-31", "--format", "listing"});
    const std::string full = pdfText("pdf", "sheet.pdf");
    EXPECT_NE(full.find("Harbour Bakery"), std::string::npos) << full;
    EXPECT_NE(full.find("Page 1 of "), std::string::npos);
    EXPECT_NE(full.find("TIME SHEET TOTALS"), std::string::npos);
    EXPECT_NE(full.find("Regular :"), std::string::npos);
    EXPECT_NE(full.find("Sub-Total :"), std::string::npos);
    // Every employee's section is on paper.
    for (size_t at = listing.out.find("Emp. ID : "); at != std::string::npos;
         at = listing.out.find("Emp. ID : ", at + 1)) {
        // Each ID is cut from its label up to the next tab, so the search is for the label
        // together with its number.
        const std::string id = listing.out.substr(at, listing.out.find('\t', at) - at);
        EXPECT_NE(full.find(id), std::string::npos) << id;
    }
    const std::string condensed = pdfText("condensed-pdf", "condensed.pdf");
    EXPECT_NE(condensed.find("Condensed Results"), std::string::npos) << condensed;
    EXPECT_NE(condensed.find("REG "), std::string::npos);
    // The condensed PDF has no page numbering, unlike the full one.
    EXPECT_EQ(condensed.find("Page 1 of"), std::string::npos);
}

TEST_F(TimesheetCommand, PdfNeedsAnOutputFile) {
    const CommandResult r = run({"timesheet", "--from", "2026-12-28", "--to", "2027-01-03", "--format", "pdf"});
    // Asking for pdf without --output is refused with status 2, and the message names the missing
    // option.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--output"), std::string::npos);
    // The library's callers without printing (this test's own environment).
    const CommandResult without = run({"timesheet", "--from", "2026-12-28", "--to", "2027-01-03", "--format",
                                       "pdf", "--output", "x.pdf"});
    EXPECT_EQ(without.status, 2);
    EXPECT_NE(without.err.find("built without its windows"), std::string::npos);
}

}  // namespace
}  // namespace qvl::test

// The listed lines of the time sheet: hour and money texts, the labels,
// the lines left out without Details, Earnings off, the grand totals, the
// condensed lines and the navigation.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/timesheet_listing.h"

namespace qvl {
namespace {

// This is the one period used by options(); it is listed as "Mar 01 2026  -  Mar 07 2026".
const Date kStart{2026, 3, 1}, kEnd{2026, 3, 7};

// Regular pay is minutes × 1000 / 60, i.e. $10.00 an hour with integer truncation. 2400 minutes
// give 40000 cents ($400.00), and 440 minutes give 7333 cents ($73.33).
EmployeeSection section(const std::string& name, const std::string& number, int regular) {
    EmployeeSection s;
    s.name = name;
    s.number = number;
    s.ssn = "123-45-6789";
    s.exemptions = "2";
    s.filingStatus = "S";
    s.figures.regular = regular;
    s.figures.regularCents = regular * 1000 / 60;
    return s;
}

// The helper builds a result as a sheet run would: names go to navigation in order and figures are
// added into the totals. Each section is moved only after its name and figures have been read,
// since a moved-from section cannot be relied on.
TimesheetResult sheetOf(std::vector<EmployeeSection> sections) {
    TimesheetResult r;
    for (EmployeeSection& s : sections) {
        r.navigation.push_back(s.name);
        r.totals += s.figures;
        r.sections.push_back(std::move(s));
    }
    return r;
}

// Only the period is set; details, projects, earnings and the basis keep their defaults.
TimesheetOptions options() {
    TimesheetOptions o;
    o.start = kStart;
    o.end = kEnd;
    return o;
}

std::vector<std::string> texts(const std::vector<ListingLine>& lines) {
    std::vector<std::string> out;
    for (const ListingLine& l : lines) out.push_back(l.text);
    return out;
}

// The first line containing the text is returned. "(none)" stands for no match, so an absent line
// can be compared like any other.
std::string lineWith(const std::vector<ListingLine>& lines, const std::string& part) {
    for (const ListingLine& l : lines)
        if (l.text.find(part) != std::string::npos) return l.text;
    return "(none)";
}

// One employee with 40 regular hours produces an eleven-line section that closes with the '='
// rule.
TEST(TimesheetListing, OneEmployeesSectionLineByLine) {
    Settings s;
    const TimesheetListing l = listTimesheet(sheetOf({section("Adams , Ann", "101", 40 * 60)}), options(), s);
    const std::string sep = "\t \t \t-------------------\t-------------------------\t------------------------------";
    const std::vector<std::string> want = {
        "\tAdams , Ann\t \t \t Period : Mar 01 2026  -  Mar 07 2026\t ",
        "\tEmp. ID : 101\t \t \t \t ",
        "\tSoc. Sec. # : 123-45-6789\t \tHours\tWages Earned\tComp. Hrs. Earned",
        "\tDependents : 2\t \t-------------------\t-------------------------\t------------------------------",
        "\tStatus : Single\tRegular :\t40:00\t$ 400.00\tN/A",
        sep,
        "\t \t( All Projects )  Sub-Total :\t40:00\t$ 400.00\t0:00",
        sep,
        "\tTips : $ 0.00\tTotal :\t40:00\t$ 400.00\t ",
        "\tMileage : $ 0.00  ( 000 Miles )\t\t \t \t ",
        "\t" + std::string(160, '='),
    };
    EXPECT_EQ(texts(l.full), want);
    // The closing rule's number equals its index, the section-end mark used when cutting pages.
    EXPECT_EQ(l.full.back().number, static_cast<int>(want.size()) - 1);  // closes the section
    // A single section gets no grand totals.
    EXPECT_FALSE(l.grandTotals);
    EXPECT_EQ(l.navigation, std::vector<std::string>{"Adams , Ann"});
    EXPECT_EQ(texts(l.condensed),
              (std::vector<std::string>{"\tMar 01 2026  -  Mar 07 2026   Condensed Results\t \t \t ", "\t \t \t \t \t ",
                                        "\tAdams , Ann   101\tREG 40:00\tOTA 0:00\tOTB 0:00", "\t \t \t \t \t "}));
    // Every condensed line carries number 1, not a section-end mark.
    EXPECT_TRUE(std::all_of(l.condensed.begin(), l.condensed.end(), [](const ListingLine& x) { return x.number == 1; }));
}

TEST(TimesheetListing, HoursReadAsMinutesOrHundredths) {
    Settings s;
    const TimesheetResult r = sheetOf({section("Adams , Ann", "101", 7 * 60 + 20)});
    // 440 minutes are shown as 7:20 by default. With hrFormat 1 they are shown as 7.33 (440 / 60 =
    // 7.333…).
    EXPECT_EQ(lineWith(listTimesheet(r, options(), s).full, "Regular :"), "\tStatus : Single\tRegular :\t7:20\t$ 73.33\tN/A");
    s.hrFormat = 1;
    EXPECT_EQ(lineWith(listTimesheet(r, options(), s).full, "Regular :"), "\tStatus : Single\tRegular :\t7.33\t$ 73.33\tN/A");
}

// The codes M, S, H and E are spelled out; an unknown code such as X is shown as given. One hour
// lists as 1:00 and $10.00.
TEST(TimesheetListing, FilingStatusCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"M", "Married"}, {"S", "Single"}, {"H", "Head of Household"}, {"E", "Exempt"}, {"X", "X"}};
    for (const auto& [code, shown] : cases) {
        EmployeeSection e = section("Adams , Ann", "101", 60);
        e.filingStatus = code;
        const TimesheetListing l = listTimesheet(sheetOf({e}), options(), Settings{});
        EXPECT_EQ(lineWith(l.full, "Status : "), std::string("\tStatus : ") + shown + "\tRegular :\t1:00\t$ 10.00\tN/A");
    }
}

// With earnings off, every amount, including overtime, sick leave, mileage and both employees'
// lines, becomes "- - - - - - -", so no '$' appears anywhere.
TEST(TimesheetListing, WithoutEarningsEveryAmountIsDashesAndNoCurrencyShows) {
    EmployeeSection e = section("Adams , Ann", "101", 40 * 60);
    e.figures.overtimeA = 90;
    e.figures.overtimeACents = 2250;
    e.figures.leave[CompCode::PSL] = 480;
    e.figures.leaveCents[static_cast<size_t>(CompCode::PSL)] = 8000;
    TimesheetOptions o = options();
    o.earnings = false;
    const TimesheetListing l = listTimesheet(sheetOf({e, section("Brown , Bob", "102", 60)}), o, Settings{});
    for (const ListingLine& line : l.full) EXPECT_EQ(line.text.find('$'), std::string::npos) << line.text;
    EXPECT_EQ(lineWith(l.full, "Regular :"), "\tStatus : Single\tRegular :\t40:00\t- - - - - - -\tN/A");
    EXPECT_EQ(lineWith(l.full, "Sick :"), "\t \tSick :\t8:00\t- - - - - - -\t0:00");
    EXPECT_EQ(lineWith(l.full, "Mileage : "), "\tMileage : - - - - - - -  ( 000 Miles )\t\t \t \t ");
}

TEST(TimesheetListing, DetailsListZeroLinesAndProjectsListTheirHours) {
    EmployeeSection e = section("Adams , Ann", "101", 60);
    e.projects.add("Yard", 0, 0, 0);
    e.projects.add("Office", 60, 0, 0);
    TimesheetOptions o = options();
    o.projects = true;
    std::vector<std::string> plain = texts(listTimesheet(sheetOf({e}), o, Settings{}).full);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "\t \tOffice:\t1:00\t \t "), 1);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "\t \tYard:\t0:00\t \t "), 0);
    // Without details, a zero Overtime A line is left out entirely.
    EXPECT_EQ(lineWith(listTimesheet(sheetOf({e}), o, Settings{}).full, "Overtime A"), "(none)");

    // With details on, the zero "Yard" project, the zero Overtime A line and all six leave labels
    // are listed.
    o.details = true;
    const TimesheetListing l = listTimesheet(sheetOf({e}), o, Settings{});
    EXPECT_EQ(lineWith(l.full, "Yard:"), "\t \tYard:\t0:00\t \t ");
    EXPECT_EQ(lineWith(l.full, "Overtime A"), "\t \tOvertime A :\t0:00\t$ 0.00\t0:00");
    for (const char* label : {"Holiday :", "Birthday :", "Vacation :", "Sick :", "Comp.:", "Personal :"})
        EXPECT_NE(lineWith(l.full, label), "(none)") << label;
}

TEST(TimesheetListing, AWeeklyBasisMarksOvertimeAAndAddsTheNote) {
    EmployeeSection e = section("Adams , Ann", "101", 60);
    e.figures.overtimeA = 30;
    TimesheetOptions o = options();
    o.basisDay = 2;
    const TimesheetListing l = listTimesheet(sheetOf({e}), o, Settings{});
    // A nonzero basisDay prefixes the Overtime A label with "* * * " and sets the weekly note. 30
    // minutes show as 0:30, and the pay is $0.00 because no overtime cents were set.
    EXPECT_EQ(lineWith(l.full, "Overtime A"), "\t \t* * * Overtime A :\t0:30\t$ 0.00\t0:00");
    EXPECT_EQ(l.note, timesheet_text::WeeklyNote);
}

// Regular minutes are 2400 + 2325 = 4725 (78:45) and pay is 40000 + 38750 = 78750 cents. Vacation
// is 480 + 240 = 720 minutes (12:00) and 8000 + 5025 cents. The total is 90:45 and $917.75.
TEST(TimesheetListing, TwoEmployeesGetGrandTotalsSummingTheirSections) {
    EmployeeSection ann = section("Adams , Ann", "101", 40 * 60);
    ann.figures.leave[CompCode::PVT] = 480;
    ann.figures.leaveCents[static_cast<size_t>(CompCode::PVT)] = 8000;
    ann.figures.tipsCents = 123456;
    EmployeeSection bob = section("Brown , Bob", "102", 38 * 60 + 45);
    bob.figures.leave[CompCode::PVT] = 240;
    bob.figures.leaveCents[static_cast<size_t>(CompCode::PVT)] = 5025;
    const TimesheetListing l = listTimesheet(sheetOf({ann, bob}), options(), Settings{});
    ASSERT_TRUE(l.grandTotals);
    // With grand totals, "Time Sheet Totals" leads the navigation, ahead of the employees.
    EXPECT_EQ(l.navigation, (std::vector<std::string>{"Time Sheet Totals", "Adams , Ann", "Brown , Bob"}));

    const auto totals = std::find_if(l.full.begin(), l.full.end(), [](const ListingLine& x) {
        return x.text.find("TIME SHEET TOTALS") != std::string::npos;
    });
    ASSERT_NE(totals, l.full.end());
    const std::vector<ListingLine> grand(totals, l.full.end());
    EXPECT_EQ(lineWith(grand, "Regular :"), "\t \tRegular :\t78:45\t$ 787.50\tN/A");
    EXPECT_EQ(lineWith(grand, "Vacation :"), "\t \tVacation :\t12:00\t$ 130.25\t0:00");
    // Tips of 123456 cents are shown with a thousands separator, as $ 1,234.56.
    EXPECT_EQ(lineWith(grand, "Tips : "), "\tTips : $ 1,234.56\tTotal :\t90:45\t$ 917.75\t ");
    // The grand totals block also ends in a rule whose number is its index.
    EXPECT_EQ(l.full.back().number, static_cast<int>(l.full.size()) - 1);
    EXPECT_EQ(l.condensed.back().text, "\t \t78:45 REG\t0:00 OTA\t0:00 OTB");
    // On the condensed line, the leave amount sits in its own column after empty tab cells, with
    // no name or regular hours.
    EXPECT_EQ(lineWith(l.condensed, "VD "), "\t\t\t\tVD 8:00");  // only the amounts shown
}

// The card records 21 miles worth 1050 cents, listed with the miles zero-padded to three digits
// ("021") and the fee as $ 10.50.
TEST(TimesheetListing, MileageSheetLines) {
    EmployeeSection e = section("Adams , Ann", "101", 0);
    e.figures.miles = 21;
    e.figures.mileageCents = 1050;
    e.projects.add("Deliveries", 0, 21, 1050);
    TimesheetOptions o = options();
    o.kind = SheetKind::Mileage;
    o.byProjects = true;
    const TimesheetListing l = listTimesheet(sheetOf({e}), o, Settings{});
    EXPECT_EQ(lineWith(l.full, "Deliveries"), "\t \tDeliveries :\t021\t$ 10.50\t ");
    const std::string total = "\t \t( All Projects )  Total Miles & Fees :\t021\t$ 10.50\t   ";
    EXPECT_EQ(lineWith(l.full, "Total Miles"), total);
    // Every copy of the mileage total line carries number 1.
    for (const ListingLine& x : l.full)
        if (x.text == total) {
            EXPECT_EQ(x.number, 1);
        }
    EXPECT_EQ(lineWith(l.condensed, "Adams"), "\tAdams , Ann   101\tAll Projects\t021\t\t10.50\t   ");
}

}  // namespace
}  // namespace qvl

// Everything a printout, an export or the e-mail text needs of one card,
// taken from the card display's own view (DisplayCardTimes), so that what
// is printed equals what the display shows. Also which views of a card are
// printed for the print window's project choice.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_view.h"
#include "store/card.h"
#include "store/settings.h"

namespace qvl {

// The print window's project choice.
enum class ProjectChoice {
    TotalHours,        // all of the card's projects together (the single record on a one-project card)
    DisplayedProject,  // the record named as the display's project (any case)
    AllProjects,       // each record in turn, then all of them together
};

// The views of `card` to print, in order: record indexes (0 = record 1) or
// kAllProjects. `displayedProject` is the project name the display shows;
// a Displayed Project that no record carries prints nothing.
std::vector<int> projectsToPrint(const Card& card, ProjectChoice choice, std::string_view displayedProject);

// One day (column) of a printed card.
struct PrintedDay {
    std::string weekday;                  // "ddd": "Mon"
    std::string date;                     // day and month pattern: "Mar 03"
    // Entry rows 0..11: bank r / 4, position r % 4 (even IN, odd OUT), as
    // the display's cells show them (a blank and the entry; trimmed here).
    std::array<std::string, 12> entries;
    std::string regular, overtime;        // the day's hours
    std::string shiftMarker;              // "SA + 30" on an adjusted day, else blank
    std::array<std::string, 2> other;     // the two compensation cells (trimmed)
    std::string tip;                      // the day's declared tips as written
};

// A priced row of the results: label, hours, rate, amount.
struct PrintedRow {
    std::string label, hours, rate, amount;
};

struct CardPrintData {
    std::string employeeName;   // trimmed `EmployeeName`
    std::string secondName;     // trimmed `EmployeeNumber`, the name's second part
    std::string project;        // the shown project's caption ("Total All Projects" for the combined view)
    std::string idLabel;        // the "Emp ID" setting, trimmed
    std::string idNumber;       // trimmed `SSN`
    std::string exemptions;     // trimmed
    std::array<std::string, 4> filingCaptions;  // "Single", "Married", "Head Of Household", "Tax Exempt"
    std::array<bool, 4> filingTicked{};
    std::string filingStatus;   // the ticked caption, blank when none
    std::string shiftAdjustLine;  // the shift adjustment line when shown, else blank
    std::string companyName;    // trimmed
    std::string currency = "$";
    int hrFormat = 0;           // 1: hundredths
    char timeSeparator = ':';

    std::string firstDate, lastDate;            // card date pattern with comma, as displayed
    std::string firstShort, lastShort;          // the two-digit-year pattern of the date order
    std::vector<PrintedDay> days;               // the card's days, at most seven

    std::string totalRegular, totalOvertime, totalOther;  // front totals
    std::string tips;                                     // declared tips total, "0.00"
    std::string hoursLegend;    // "Partial Hours Shown In Fractions" / "... Minutes"
    std::string note;           // the closing note line: the card's comment (lower case) as the back shows it

    // Regular, Overtime A, Overtime B, Sick, Vacation, Personal, Comp,
    // Holiday, Birthday: label (as on the back), hours, rate, amount.
    std::array<PrintedRow, 9> paid;
    PrintedRow totals;                  // "Total Hours": hours and earnings
    std::array<PrintedRow, 3> unpaid;   // Sick, Vacation, Personal: label and hours
    std::array<PrintedRow, 2> compEarned;  // overtime A and B hours, factor, time earned
    PrintedRow mileage;                 // miles, rate per mile, fee

    // Left out of the results table under Omit Blank Cards: no unpaid
    // hours, no total hours and no declared tips above 0.
    bool blank() const;
};

// The printed figures of `card` in view `project` (a record index or
// kAllProjects), computed by DisplayCardTimes with `settings` (hour format,
// date order, ID label, company name, currency). `today` only places the
// display's today marker, which printing does not use.
CardPrintData cardPrintData(const Card& card, int project, const Settings& settings, const Date& today);

// Every view the project choice prints of `card`, in order.
std::vector<CardPrintData> cardPrintViews(const Card& card, ProjectChoice choice, std::string_view displayedProject,
                                          const Settings& settings, const Date& today);

// "1:30" / "1.50" split into hours and minutes at the time separator
// (":" only); "0" and "00" when the text has none.
std::pair<std::string, std::string> splitHours(std::string_view hours);

}  // namespace qvl

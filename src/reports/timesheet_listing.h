// The lines of the time sheet: the full listing (one section per employee
// and a grand-total section) and the condensed listing. Each line is a
// text of tab-separated fields, the first always empty; printing and
// export read these same lines.
#pragma once

#include <string>
#include <vector>

#include "reports/timesheet.h"
#include "reports/timesheet_options.h"
#include "store/settings.h"

namespace qvl {

struct ListingLine {
    std::string text;
    // 1 on condensed lines and on the mileage sheet's "Total Miles & Fees"
    // line of each employee; the line's own position (from 0) on the line
    // that closes a section; 0 otherwise.
    int number = 0;
};

struct TimesheetListing {
    std::vector<ListingLine> full;
    std::vector<ListingLine> condensed;
    // "Show Me . . . .": "Time Sheet Totals" first when the grand-total
    // section is listed, then every employee whose cards were read.
    std::vector<std::string> navigation;
    bool grandTotals = false;
    // Shown under the list when a weekly basis day is set.
    std::string note;

    bool empty() const { return full.empty(); }
};

// Tab stops of the list, in dialog units (negative: aligned right).
inline constexpr int kFullTabStops[] = {2, -135, -164, -215, -279, 394, -470};
inline constexpr int kCondensedTabStops[] = {2, -170, -225, -243, -278, -296, -312, -342, -387};

namespace timesheet_text {
inline constexpr const char* NoData = "No data found for the selected date range.                 ";
inline constexpr const char* NoDataTitle = " No Data Available";
// Create with a date still blank.
inline constexpr const char* ChooseDates = "Choose the first and last day of the sheet.";
inline constexpr const char* ChooseDatesTitle = " Time Sheet Dates";
inline constexpr const char* NoPayPeriod =
    "The pay period cannot be told from the card settings and the cards here.\n\n"
    "Choose the first and last day of the sheet.";
inline constexpr const char* WeeklyNote =
    "* * *    Any weekly overtime results may be based on hours worked prior to the START date entered.";
inline constexpr const char* Condense = "Condense             Results";
inline constexpr const char* Expand = "     Expand             Results";
inline constexpr const char* NoEarnings = "- - - - - - -";
}  // namespace timesheet_text

TimesheetListing listTimesheet(const TimesheetResult& result, const TimesheetOptions& o, const Settings& settings);

// Shared pieces of the lines.
// A line of fields after the leading empty one.
std::string listingFields(std::initializer_list<std::string> fields);
// The fields of a line, the leading empty one included.
std::vector<std::string> splitFields(const std::string& line);
// "Standard": thousands separators and two decimals ("1,234.50").
std::string standardMoney(int64_t cents);
// Whole miles with at least three digits ("012").
std::string milesText(double miles);
// The filing status as shown: "M" Married, "S" Single, "H" Head of
// Household, "E" Exempt; any other code as stored.
std::string filingStatusText(const std::string& code);

}  // namespace qvl

// The time card as the clock window shows it, worked out without a window.
//
// DisplayCardTimes turns the card buffer (one time card file, read and
// unscrambled), the shown project, the neighbouring cards of the same
// employee, today's date and the station's settings into a CardView: every
// text, number and colour of the card's front and back, which controls are
// shown, the link cells of the day before and after the card with the
// messages of their buttons, the project menu, the legend menu and the
// notes. The window only draws it. Card printing, the manager's view of a
// card and the leave accrual (totals only) call the same function.
//
// LoadPrevCard finds the neighbouring cards beside a card file: the previous
// card, up to six earlier cards (newest first) and the next card.
//
// All texts are bytes (Latin-1); windows convert them at the edge.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/card.h"
#include "store/neighbour_cards.h"
#include "store/prompter.h"
#include "store/settings.h"
#include "timecalc/entry.h"
#include "timecalc/money.h"
#include "timecalc/totals.h"

namespace qvl {

// Stores a note typed into the note panel: `CardNotes` (employee) or
// `CardNotes2` (management) element `weekday` (1 Sunday .. 7 Saturday) of
// record `record` (0-based), cut to its 70 characters. Nothing for a record
// or weekday outside the card.
void SetCardNote(Card& card, int record, int weekday, bool management, std::string_view text);

// ---------------------------------------------------------------------------
// The view

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Time cells: white paper, dark grey ink on IN cells and dark red on OUT cells.
inline constexpr Rgb kCellPaper{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kInInk{0x40, 0x40, 0x40};
inline constexpr Rgb kOutInk{0x80, 0x40, 0x40};

// What the caller wants of one DisplayCardTimes.
enum class DisplayRequest {
    Normal,
    // After a punch: the time cells stay as the window has them
    // (CardView::timeCellsDrawn is false); everything else is drawn.
    KeepCells,
    // The leave accrual: only the results are wanted; nothing of the front
    // is drawn and the comp values follow the totals-only rule (Results).
    TotalsOnly,
};

// One time cell (also a link cell): a blank and the trimmed entry, the
// trimmed date as its tool tip.
struct CellView {
    std::string caption;
    std::string toolTip;
    Rgb ink = kInInk;
    Rgb paper = kCellPaper;
};

// One row of the front: card day `day` (rows past the card's last day are
// not shown and carry only their zero totals).
struct DayRowView {
    bool shown = false;          // a day of the card (rows 0..LastDayIndex, with a readable first date)
    int weekday = 0;             // 1 Sunday .. 7 Saturday; the `Days` and `CardNote` controls of that weekday sit here
    std::string weekdayCaption;  // "SUN" .. "SAT"
    std::string date;            // `Label14`: the day's date in the day and month pattern
    bool noteWritten = false;    // `CardNote`: record 1 holds an employee or a management note for the weekday
    std::string miles;           // `Label50` 7 + day
    std::string milesNote;       // its tag: the note kept with the miles
    std::string tip;             // `EnterTip`: the day's declared tips as written
    std::string regular;         // `RegHours`
    std::string overtime;        // `OTHours`
    bool shiftAdjusted = false;  // `ASRLabel` shown
    std::string shiftMarker;     // `ASRLabel`: "SA +" and the minutes, as "SA + 30"
};

struct CardFrontView {
    std::string employeeName;    // `EmpName` 0
    std::string employeeNumber;  // `EmpName` 1
    std::string firstDate;       // `Label5` 0: card date pattern with comma
    std::string lastDate;        // `Label5` 1
    std::string projectCaption;  // `Label54`
    bool allProjects = false;    // the all-projects indicator

    std::array<DayRowView, 7> rows;
    // `TimeLabel` 0..83, index = line × 28 + day × 4 + k, as the card slot.
    std::array<CellView, kCardTimeSlots> timeCells;
    // False after a KeepCells or TotalsOnly request: leave the time cells as
    // they are.
    bool timeCellsDrawn = true;
    // `OtherHrs` 0..13: cells 2d and 2d + 1 belong to card day d.
    std::array<std::string, 14> compCells;

    std::string totalRegular;   // `TotalHours` 0
    std::string totalOvertime;  // `TotalHours` 1
    std::string totalOther;     // `TotalHours` 2: other compensation
    std::string totalMiles;     // `Label20` 7, "0000"
    std::string tipsTotal;      // `Label29` 1
    std::string tipsCaption;    // beside it

    std::string hoursLegend;    // `Label24`: fractions or minutes
    std::string editLegend;     // `Label36` 0
    std::string shiftLegend;    // `Label36` 1
    bool shiftLegendShown = false;

    // The today column: the card day whose weekday is today's, also on a
    // card of another week; -1 when none. Punches use it.
    int todayColumn = -1;
    bool todayMarkerShown = false;  // hidden in the all-projects view
};

// One priced row of the back: hours, rate and amount cells.
struct PayRowView {
    std::string caption;
    std::string hours;
    std::string rate;
    std::string amount;
};

struct CardBackView {
    // Pay rows in the order the back lists them. Control numbers (hours,
    // rate, amount): regular 20, overtime A 21, overtime B 22, sick 25,
    // vacation 26, personal 27, comp 28, holiday 29, birthday 8; rate
    // adjustment 1: hours 1, rate 1, amount 2; mileage: hours 0 (miles),
    // rate 0, amount 1.
    PayRowView regular, overtimeA, overtimeB;
    PayRowView sick, vacation, personal, comp, holiday, birthday;
    PayRowView rateAdjust1, rateAdjust2;  // rate adjustment 2 is never priced
    PayRowView mileage;
    std::string rateCaption;   // beside the mileage rate: "Per Mile"

    // Comp time earned from overtime (hours 33/34, factor 33/34 as stored,
    // earned 33/34): when the card takes overtime as comp time, the hours of
    // overtime A and B and the time each earns; otherwise zero.
    PayRowView compEarnedA, compEarnedB;

    // Unpaid hours 30, 31, 32 (no rate, no amount).
    std::string unpaidCaption;
    PayRowView unpaidSick, unpaidVacation, unpaidPersonal;

    std::string totalHoursCaption, totalHours;  // hours 40
    std::string earningsCaption, earnings;      // amount 40
    std::string earningsWithMileage;            // amount 9: earnings + mileage
    std::string tipsCaption, tips;              // amount 0

    std::string firstDate, lastDate, through;   // `Label21` 1, 2 with "thru" between
    std::string employeeName, employeeNumber;   // `Label21` 3, 4
    std::string idCaption;                      // `Label13` 5: the "Emp ID" setting
    std::string idValue;                        // `SSNLabel`
    std::string exemptions;                     // `EarnLabel` 0
    // The filing status boxes "Single", "Married", "Head Of Household",
    // "Tax Exempt"; the one matching `FilingStatus` is ticked.
    std::array<std::string, 4> filingCaptions;
    std::array<bool, 4> filingTicked{};
    std::string comment;                        // `Label10` 1, lower case
    std::string shiftAdjustLine;                // `Label15`
    bool shiftAdjustShown = false;

    // The pay rows in the order the back shows them.
    std::array<const PayRowView*, 11> paidRows() const {
        return {&regular, &overtimeA, &overtimeB, &sick, &vacation, &personal,
                &comp,    &holiday,   &birthday,  &rateAdjust1, &rateAdjust2};
    }
};

// The panel of one day of a neighbouring card, opened by the day buttons
// (`Picture7` 2 the day before the card, 0 the day after). The cells of the
// day before are also what a punch looks at to learn whether the day before
// the card has entries.
struct LinkDayView {
    // The panel opens; otherwise the button shows `message`.
    bool available = false;
    std::string weekday;  // `Label25` 0: upper-case "ddd"
    std::string date;     // `Label25` 1: day and month pattern
    // `TimeLabel` 84..95: cell 4 × line + k shows slot k of line `line`.
    std::array<CellView, 12> cells;
    Notice message;
};

struct ProjectMenuEntry {
    std::string caption;  // the trimmed project name, or "Total All Projects"
    int project = 0;      // record index (0 = record 1), or kAllProjects
    bool visible = false; // entries of blank names stay hidden
};

// What a caller reads back besides the captions.
struct CardViewResults {
    int64_t regular = 0;    // period minutes
    int64_t overtime = 0;
    int64_t overtimeA = 0;
    int64_t overtimeB = 0;
    // After TotalsOnly: overtime A × `OvertimeCompA` and overtime B ×
    // `OvertimeCompB` when the card takes overtime as comp time, else 0 and
    // 0. Otherwise: the overtime A and overtime B minutes.
    double compEarnedA = 0;
    double compEarnedB = 0;
    CardTotals totals;  // the full computation behind the captions
};

struct CardView {
    bool hasCard = false;  // false: nothing to draw (no employee name shown)
    int project = 0;       // record index shown, or kAllProjects
    DisplayRequest request = DisplayRequest::Normal;

    CardFrontView front;
    CardBackView back;

    LinkDayView dayBefore;  // `Picture7` 2
    LinkDayView dayAfter;   // `Picture7` 0

    // The project menu: entries 0..9 for the records, then "Total All
    // Projects", shown when a record after the first has a name.
    std::vector<ProjectMenuEntry> projectMenu;
    bool allProjectsOffered = false;
    // The legend menu of entry marks, as shown ("PSL\tPaid Sick Leave").
    std::array<std::string, kLegendCount> legendMenu;

    // The note panel's texts per weekday (1..7; element 0 unused), trimmed,
    // from record `noteRecord` (the shown project's record; record 1 in the
    // all-projects view).
    int noteRecord = 0;
    std::array<std::string, 8> employeeNotes;
    std::array<std::string, 8> managementNotes;

    CardViewResults results;
};

// Computes the whole view of `card` for `project` (0-based record index,
// or kAllProjects). `neighbours` may be null (no previous or next card).
// `today` places the today marker; `settings` gives the hour format and
// the date patterns.
//
// Choices where the card's rules leave room:
//  - the day after the card shows the next card's record of the shown
//    project (the one whose absence the button reports);
//  - in the all-projects view the day panels and the note panel use record 1;
//    the miles cells show each day's miles summed over the records;
//  - when the card takes overtime as comp time, overtime is not also priced
//    as wages: the overtime A and B rows show no hours and no amount, and
//    the comp rows show overtime A and B with the time each earns (minutes
//    × `OvertimeCompA` or `OvertimeCompB`), as the leave accrual credits it.
CardView DisplayCardTimes(const Card& card, int project, const NeighbourCards* neighbours, const Date& today,
                          const Settings& settings, DisplayRequest request = DisplayRequest::Normal);

// Whether the day before the card (the last day of the previous card, in
// its record of the shown project) holds a time, as the link cells show it.
bool dayBeforeHasTimes(const Card& card, int project, const NeighbourCards& neighbours);

// ---------------------------------------------------------------------------
// Pieces of the drawing, for printing and for the tests.

// A compensation cell: the entry split into its head and its last two
// characters, the part converted to the hour format, head + separator +
// part + " "; blank when that is three characters or fewer. "PSL 04:30"
// with "HrFormat" 1 shows as "PSL 04.50 ".
std::string compCellCaption(std::string_view entry, int hrFormat);

// The texts of the card, in one place.
namespace card_text {
// The `Days` captions by weekday (1 Sunday .. 7 Saturday).
inline constexpr std::array<const char*, 8> Weekdays = {"", "SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
inline constexpr const char* AllProjects = "Total All Projects";
inline constexpr const char* HoursInFractions = "Partial Hours Shown In Fractions";
inline constexpr const char* HoursInMinutes = "Partial Hours Shown In Minutes";
inline constexpr const char* EditLegend = "Edited by  * Management   ** Employee";
inline constexpr const char* ShiftLegend = "Shift Adjustments (SA) are in Minutes";
inline constexpr const char* DeclaredTips = "Employee Declared Tips";
inline constexpr const char* ShiftAdjustment = "Shift Adjustment =  ";
inline constexpr const char* ShiftAdjustMins = " Mins.";
inline constexpr const char* ShowBackside = "  Show Card Backside  ";
inline constexpr const char* ShowFrontside = "  Show Card Frontside  ";

inline constexpr const char* RegularRate = "Regular Rate";
inline constexpr const char* OvertimeRateA = "Overtime Rate A";
inline constexpr const char* OvertimeRateB = "Overtime Rate B";
inline constexpr const char* SickLeave = "Sick Leave";
inline constexpr const char* VacationTime = "Vacation Time";
inline constexpr const char* PersonalTime = "Personal Time";
inline constexpr const char* CompTime = "Comp. Time";
inline constexpr const char* HolidayPay = "Holiday Pay";
inline constexpr const char* BirthdayPay = "Birthday Pay";
inline constexpr const char* RateAdjustment1 = "Rate Adjustment 1";
inline constexpr const char* RateAdjustment2 = "Rate Adjustment 2";
inline constexpr const char* Mileage = "Mileage";
inline constexpr const char* PerMile = "Per Mile";
inline constexpr const char* UnpaidHours = "Unpaid Hours";
inline constexpr const char* Sick = "Sick";
inline constexpr const char* Vacation = "Vacation";
inline constexpr const char* Personal = "Personal";
inline constexpr const char* OvertimeRateAHrs = "Overtime Rate A Hrs.";
inline constexpr const char* OvertimeRateBHrs = "Overtime Rate B Hrs.";
inline constexpr const char* TotalHours = "Total Hours";
inline constexpr const char* Earnings = "Earnings";
inline constexpr const char* TipsDeclared = "Tips Declared";
inline constexpr const char* Through = "thru";
inline constexpr const char* Single = "Single";
inline constexpr const char* Married = "Married";
inline constexpr const char* HeadOfHousehold = "Head Of Household";
inline constexpr const char* TaxExempt = "Tax Exempt";

inline constexpr const char* NoDataFoundTitle = "No Data Found";
inline constexpr const char* CardWith = "A time card with ";
inline constexpr const char* PreviousCardWith = "Your previous time card with ";
inline constexpr const char* OnItNotFound = " on it could not be found.";
inline constexpr const char* BelieveError = "If you believe this is in error, please contact management.";
inline constexpr const char* ProjectNotFoundTitle = "Project Not Found On Previous Card";
inline constexpr const char* ProjectNotOnPrevious =
    "Your previous time card does not contain the PROJECT you are currently viewing.        ";
inline constexpr const char* YesterdayNotFound = "A time card with yesterday on it could not be found.       ";
inline constexpr const char* BelieveErrorNoStop = "If you believe this is in error, please contact management";

}  // namespace card_text

}  // namespace qvl

// Time cards on paper: the drawn card (a framed card with a column per day,
// IN/OUT rows, daily totals, the totals block and a signature line) and the
// back of the card with the pay details, laid out as print documents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/card_print_data.h"
#include "store/print_document.h"

namespace qvl {

enum class CardPrintStyle {
    OnePerPage = 0,  // front, and the back below it, one card a page
    TwoPerPage = 1,  // two fronts a page (the second in the lower half), their backs on the page after
    PrePrinted = 2,  // one front a page for a pre-printed card; backs as a job of their own
};

// The print jobs of one PrintCard run: the fronts (with their backs in
// styles 0 and 1), and in style 2 the backs as a second job, printed after
// the first has ended.
struct CardPrintJobs {
    PrintDocument front;
    std::optional<PrintDocument> back;
};

// `withBack`: print the backs (style 2: the answer Yes to the back-of-card
// question).
CardPrintJobs PrintCard(const std::vector<CardPrintData>& cards, CardPrintStyle style, bool withBack,
                        const std::string& title);

// Pieces of the layout, each drawn with its top left corner at (x, y) in
// twips of the page's printable area.
void drawCardFront(PrintPage& page, const CardPrintData& card, int x, int y);
void drawCardBack(PrintPage& page, const CardPrintData& card, int x, int y);

// The printable area of a letter page with quarter-inch margins, and the
// height each card takes.
namespace card_layout {
inline constexpr int PageWidth = 11520;
inline constexpr int PageHeight = 15120;
inline constexpr int CardHeight = 7440;
}  // namespace card_layout

namespace card_print_text {
inline constexpr const char* Through = "   thru   ";
inline constexpr const char* Daily = "Daily";
inline constexpr const char* Totals = "Totals";
inline constexpr const char* Other = "Other";
inline constexpr const char* Comp = "Comp.";
inline constexpr const char* In = "IN";
inline constexpr const char* Out = "OUT";
inline constexpr const char* Tips = "Tips";
inline constexpr const char* Regular = "Regular ";
inline constexpr const char* Overtime = "Overtime ";
inline constexpr const char* OtherHours = "Other ";
inline constexpr const char* Declared = "Declared";
inline constexpr const char* Signature = "Employee Signature";
inline constexpr const char* Exemptions = "Exemptions :  ";
inline constexpr const char* UnPaid = "UnPaid";
inline constexpr const char* PaidTime = "Paid Time";
inline constexpr const char* Hours = "Hours";
inline constexpr const char* PayRate = "Pay Rate";
inline constexpr const char* Earnings = "Earnings";
inline constexpr const char* TotalHours = "Total Hours";
inline constexpr const char* OtherCompensation = "Other Compensation";
inline constexpr const char* Project = "Project";
inline constexpr const char* Company = "Company : ";
// The style 2 question (Yes/No/Cancel): Yes prints the backs as a second
// job, No the fronts only, Cancel nothing.
inline constexpr const char* BackTitle = " Print Back Of Card";
inline constexpr const char* BackQuestion =
    "Do you want to print the employee information onto the back of each card ?\n\n"
    "If you select YES, load each card individually and after a card has\n"
    "been printed, re-insert the card in order to print the backside.\n\n"
    "Click NO if you want to print the front of the card only.";
}  // namespace card_print_text

}  // namespace qvl

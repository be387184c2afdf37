// "Card Results Only": the results table of each card, six cards a page,
// laid out as a print document.
#pragma once

#include <string>
#include <vector>

#include "reports/card_print_data.h"
#include "store/print_document.h"

namespace qvl {

// Under `omitBlank` a blank card (CardPrintData::blank) is left out. No
// page at all when every card is left out.
PrintDocument printresults(const std::vector<CardPrintData>& cards, bool omitBlank, const std::string& title);

namespace results_text {
inline constexpr const char* Exempt = " / Exempt  ";
inline constexpr const char* Columns[] = {"Regular", "OTA",     "OTB",     "Sick",     "Vacation",
                                          "Personal", "Comp.", "Holiday", "Birthday", "Totals"};
inline constexpr const char* PaidHours = "Paid Hours";
inline constexpr const char* PayRates = "Pay Rates";
inline constexpr const char* Earnings = "Earnings";
inline constexpr const char* UnPaidHrs = "UnPaid Hrs";
inline constexpr const char* DeclaredTips = "Declared Tips";
inline constexpr int CardsPerPage = 6;
}  // namespace results_text

}  // namespace qvl

// The punches of time cards as a timeclock file, the plain text that
// ledger and hledger total as hours:
//
//   i 2027/01/04 08:00:00 Adams, Ann Q:General Purpose
//   o 2027/01/04 12:00:00
//
// The pairs are the IN/OUT pairs the time computation counts for the
// days' worked minutes (recordWorkedPairs), so that the file's total is
// the cards' worked time before paid breaks and the shift adjustment. A
// shift carried into the next card is paired across the two; leave and
// other compensation are no punches and never appear.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_list.h"
#include "store/settings.h"
#include "timecalc/totals.h"

namespace qvl {

// The account part for a card without a project name.
inline constexpr const char* kTimeclockNoProject = "No Project";
// The employee part for a card without an employee name.
inline constexpr const char* kTimeclockNoName = "Unnamed Employee";

// `text` (UTF-8) made fit to be one part of a timeclock account: control
// characters (tabs, line ends) become blanks, ':' (which would start a
// sub-account) a blank and ';' (a comment to hledger) a ','; runs of blanks
// become one and the ends are trimmed, so that no two blanks in a row end
// the account early; a blank before ',' goes. A part that begins with '('
// or '[' or ends with ')' or ']' loses all its brackets, so that no account
// reads as a virtual one. Nothing left gives `fallback`.
std::string timeclockAccountPart(std::string_view text, std::string_view fallback);

struct TimeclockExport {
    std::string text;                   // the timeclock file (UTF-8)
    std::vector<std::string> notices;   // starts left out of the file, one line each (UTF-8)
    std::vector<std::string> problems;  // cards that do not read, pairs that do not count, one line each
    int64_t pairs = 0;
    int64_t minutes = 0;                // the sum of the pairs written
};

// The timeclock file of `cards` (as FindCards lists them, inside the cards
// folder `cardsRoot`), each employee's pairs in time order, the employees
// in the order of their first card. Each card's next card (read from its
// folder, listed or not) supplies the end of a shift carried into it. With
// `range`, only the pairs of days within it are written.
//
// The account is the employee's name as the card holds it ("Adams, Ann Q")
// and the record's project, both made fit (timeclockAccountPart); two
// employees with the same name get their employee numbers added. An IN
// with no OUT after it (a shift still open, a forgotten clock-out) is left
// out, not written as an open clock-in that ledger would count up to now,
// and told in `notices`; an OUT before its IN, a time that does not read
// and a card that cannot be read are told in `problems`.
TimeclockExport exportTimeclock(const std::string& cardsRoot, const std::vector<ListedCard>& cards,
                                const std::optional<DateRange>& range, const Settings& settings);

}  // namespace qvl

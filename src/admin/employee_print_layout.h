// The employee details on paper: the print blocks of the employee editor
// placed on pages in twips, ready for any printer or a PDF file.
#pragma once

#include <vector>

#include "admin/employee_print.h"
#include "store/print_document.h"

namespace qvl {

namespace employee_print {
// Where the value of a column starts after its caption's " : ".
inline constexpr int SeparatorWidth = 130;
// Lines 1..8 of column 2 put two blanks before the value.
inline constexpr int TwoBlanks = 100;
// The leave balances under a block: the kind's label as a column 1
// caption, then earned, used and balance right-aligned to these.
inline constexpr int LeaveEarnedEnd = 4000;
inline constexpr int LeaveUsedEnd = 5300;
inline constexpr int LeaveBalanceEnd = 6600;
// Blocks carrying the leave balances are taller: three to a page.
inline constexpr int BlocksPerPageWithLeave = 3;
}  // namespace employee_print

namespace employee_print_text {
inline constexpr const char* Title = "Employee Information";
inline constexpr const char* Separator = " : ";
inline constexpr const char* LeaveHeading = "Leave Balances";
inline constexpr const char* Earned = "Earned";
inline constexpr const char* Used = "Used";
inline constexpr const char* Balance = "Balance";
}  // namespace employee_print_text

// The pages of `blocks`: a block of twelve lines (and its leave balances
// when it has them) per employee, four blocks to a page (three with the
// leave balances).
PrintDocument employeePrintDocument(const std::vector<EmployeePrintBlock>& blocks);

}  // namespace qvl

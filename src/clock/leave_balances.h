// The employee's leave balances as the back of the time card shows them:
// one line per leave kind (under its label from "labels.dat") and one for
// comp time, with what is available in the paid and the unpaid group, and
// when the balances were last brought up to date.
//
// Each line takes the balance columns of the employee window's balance
// table: the group the employee's setting makes paid (or unpaid) shows the
// balance, the other group "-------"; comp time counts as paid. A figure is
// hours, the separator and two digits in the station's hour format, with
// "- " before a negative balance.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "store/employee.h"
#include "store/settings.h"

namespace qvl {

struct LeaveBalanceLine {
    std::string label;   // the leave label (its first 9 characters), or "Comp. Time"
    std::string paid;    // the balance of paid leave, or "-------"
    std::string unpaid;  // the balance of unpaid leave, or "-------"
};

struct LeaveBalances {
    // Sick, vacation, personal (by their labels) and comp time.
    std::array<LeaveBalanceLine, 4> lines;
    // "Results Based on ... Hours    Updated : " and the date of the last
    // update, or "Never".
    std::string updated;
};

LeaveBalances leaveBalances(const EmployeeRecord& e, const Labels& labels, const Settings& settings);

// The balances of the employee in `slot` of the table: nothing when the
// slot is out of range or holds no employee. The labels are read from the
// program folder at each call, so a label renamed at another station shows.
std::optional<LeaveBalances> leaveBalancesOfSlot(const EmployeeStore& employees, int slot,
                                                 const ProgramFolder& folder, const Settings& settings);

namespace leave_balance_text {
inline constexpr const char* Title = "Leave Balances";
inline constexpr const char* Paid = "Paid";
inline constexpr const char* Unpaid = "Unpaid";
}  // namespace leave_balance_text

}  // namespace qvl

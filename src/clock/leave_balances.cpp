/*
 * Turns an employee's balance table into the card's four leave lines, keeping each row's label and
 * its two balance columns, with the update caption. A lookup by slot checks the slot first and
 * reads the labels anew.
 */
#include "clock/leave_balances.h"

#include "admin/accrual_view.h"

namespace qvl {

LeaveBalances leaveBalances(const EmployeeRecord& e, const Labels& labels, const Settings& settings) {
    // The balance columns of the employee window's table: the third figure
    // of each group.
    constexpr size_t kPaidBalance = 2;
    constexpr size_t kUnpaidBalance = 5;
    const auto rows = balanceRows(e, labels, settings.hrFormat);
    LeaveBalances out;
    // Each row fills the line of the same index; lines holds four, so the table is expected to
    // give no more than four rows.
    for (size_t i = 0; i < rows.size(); ++i) {
        out.lines[i] = {rows[i].label, rows[i].figures[kPaidBalance], rows[i].figures[kUnpaidBalance]};
    }
    out.updated = storedCaption(e, settings.dates);
    return out;
}

std::optional<LeaveBalances> leaveBalancesOfSlot(const EmployeeStore& employees, int slot,
                                                 const ProgramFolder& folder, const Settings& settings) {
    // Slot 0 never counts as an employee: usable slots run from 1 to size minus 1.
    if (slot < 1 || slot >= static_cast<int>(employees.slots.size())) return std::nullopt;
    const EmployeeRecord& e = employees.slots[static_cast<size_t>(slot)];
    if (!e.inUse()) return std::nullopt;
    return leaveBalances(e, readLabels(folder), settings);
}

}  // namespace qvl

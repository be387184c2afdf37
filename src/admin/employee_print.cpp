/*
 * Turns employee records into plain print data. printChoiceOf maps the print dialog's numeric
 * answer to a PrintChoice. printBlocks uses that choice to pick the slots of the store to print,
 * and printBlock turns each record into twelve caption and value lines, plus a leave table when
 * asked. The two local helpers format minute counts as hours and split the overtime limits text.
 * Placing the blocks on pages happens in the layout code, not here.
 */
#include "admin/employee_print.h"

#include <cstdio>

#include "admin/employee_access.h"
#include "store/text.h"

namespace qvl {

namespace {

// Minutes become hours with two decimals: 90 gives "1.50" and 45 gives "0.75".
std::string hoursText(int32_t minutes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", minutes / 60.0);
    return buf;
}

// Splits a limits text at its first '/'. Part 0 is the text before the slash, or the whole text
// when there is none. Part 1 is the text after it, or "" when there is none. Anything from " hr."
// on is cut, then the rest is trimmed, so "8 hr./40 hr." gives "8" for part 0 and "40" for part 1.
std::string limitsPart(const std::string& s, int part) {
    const size_t slash = s.find('/');
    std::string t = part == 0 ? s.substr(0, slash) : (slash == std::string::npos ? "" : s.substr(slash + 1));
    if (const size_t hr = t.find(" hr."); hr != std::string::npos) t.erase(hr);
    return trim(t);
}

}  // namespace

// Only 8, 10, 16 and 18 map to a choice, as {all, withLeave}. Any other answer yields nothing, and
// the caller then prints nothing.
std::optional<PrintChoice> printChoiceOf(int answer) {
    switch (answer) {
    case 8: return PrintChoice{true, false};
    case 10: return PrintChoice{false, false};
    case 16: return PrintChoice{true, true};
    case 18: return PrintChoice{false, true};
    default: return std::nullopt;
    }
}

EmployeePrintBlock printBlock(const EmployeeRecord& r, int slot, const Settings& settings, bool withLeave,
                              const Labels* labels) {
    EmployeePrintBlock b;
    b.slot = slot;
    // The overtime rate lines show the comp multipliers instead of the wage rates only when
    // OvertimeAsComp trims to exactly "1".
    const bool comp = trim(r.OvertimeAsComp) == "1";
    const std::string self = trim(r.SelfEdit);
    const std::string autoOut = trim(r.AutoClockOutHours);
    std::string access = "Access 24 Hours";
    // Access prints as a time range only when AccessLimited is "9" and both stored times parse. If
    // either time fails to parse, it stays "Access 24 Hours".
    if (trim(r.AccessLimited) == "9") {
        const auto start = accessTimeOf(r.AccessStart), end = accessTimeOf(r.AccessEnd);
        if (start && end) access = start->text() + " - " + end->text();
    }
    const auto two = [](const std::string& v) { return "  " + v; };
    b.lines = {{
        {"Department", trim(r.Department), "Hourly Pay Rate", two(trim(r.HourlyRate)), ""},
        {"Last Name", trim(r.LastName), "Overtime Rate ' A '", two(trim(comp ? r.OvertimeCompA : r.OvertimeRateA)), ""},
        {"First Name", trim(r.FirstName) + " " + trim(r.MiddleInitial), "Earned After",
         two(limitsPart(r.OvertimeAfterA, 0)), "Hours Per Day"},
        {settings.empIdLabel, trim(r.SSN), "Earned After", two(limitsPart(r.OvertimeAfterA, 1)), "Hours Per Week"},
        {"Employee #", trim(r.EmployeeNumber), "Overtime Rate ' B '", two(trim(comp ? r.OvertimeCompB : r.OvertimeRateB)),
         ""},
        {"Personal ID #", std::string(trim(r.PIN).size(), '*'), "Earned After", two(limitsPart(r.OvertimeAfterB, 0)),
         "Hours Per Day"},
        {" Exemptions", trim(r.Exemptions), "", "", ""},
        {"Filing Status", trim(r.FilingStatus), "Holiday Pay Eligible", two(r.HolidayPayEligible == 1 ? "Yes" : "No"),
         ""},
        {"Date Started", dateNumberText(r.DateStarted), "Self Edit Time Card",
         self == "Y" ? "All Hours" : self == "C" ? "Other Hours" : "No", "", true},
        {"Ended", dateNumberText(r.DateEnded), "Auto Clock Out After",
         autoOut.empty() ? ".00  Hours" : autoOut + "  Hours", "", true},
        {"Birthdate", dateNumberText(r.Birthdate), "Limit Access", access, "", true},
        {"", "", "View Cards On", shownWorkstation(r.CardWorkstation), "", true},
    }};
    if (withLeave) {
        // Without labels, a default Labels supplies the leave names. It lives to the end of this
        // block, so the reference stays valid while the rows are added.
        const Labels none;
        const Labels& l = labels ? *labels : none;
        const auto row = [&](std::string name, int32_t earned, int32_t used, int32_t balance) {
            b.leave.push_back({std::move(name), hoursText(earned), hoursText(used), hoursText(balance)});
        };
        // Used is the sum of the kind's two used counters. The balance is the paid balance when
        // the kind is paid, else the unpaid one. Comp time has a single used and balance.
        row(l.leaveName(1), r.SickEarned, r.SickUsed + r.SickUsedOther,
            r.SickPaid ? r.SickBalance : r.SickBalanceUnpaid);
        row(l.leaveName(2), r.VacationEarned, r.VacationUsed + r.VacationUsedOther,
            r.VacationPaid ? r.VacationBalance : r.VacationBalanceUnpaid);
        row(l.leaveName(3), r.PersonalEarned, r.PersonalUsed + r.PersonalUsedOther,
            r.PersonalPaid ? r.PersonalBalance : r.PersonalBalanceUnpaid);
        row("Comp Time", r.CompEarned, r.CompUsed, r.CompBalance);
    }
    return b;
}

std::vector<EmployeePrintBlock> printBlocks(const EmployeeStore& store, const std::vector<int>& slots,
                                            int selectedSlot, const PrintChoice& choice, const Settings& settings,
                                            const Labels* labels) {
    std::vector<EmployeePrintBlock> out;
    // Slots outside 1..kEmployeeSlots and slots not in use are skipped without notice, so the
    // result can be shorter than asked or empty.
    const auto add = [&](int slot) {
        if (slot < 1 || slot > kEmployeeSlots) return;
        const EmployeeRecord& r = store.slots[static_cast<size_t>(slot)];
        if (r.inUse()) out.push_back(printBlock(r, slot, settings, choice.withLeave, labels));
    };
    if (choice.all)
        for (int slot : slots) add(slot);
    else
        add(selectedSlot);
    return out;
}

}  // namespace qvl

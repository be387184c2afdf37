/*
 * Holds the compensation type table and the text and balance helpers of the card editor. kTypes
 * lists the 11 types in list order, and the lookups scan it linearly by index or code. kCounters
 * maps types 0..6 to member pointers of EmployeeRecord, so BalanceCopy::of, storeInto and
 * applyBalanceChange all loop over the same pairs. A caller takes a copy, calls take as entries
 * change, then passes the original and changed copies to applyBalanceChange, which writes only the
 * difference.
 */
#include "cards/leave_balance.h"

#include <cstdio>
#include <cstdlib>

#include "store/format.h"
#include "store/text.h"

namespace qvl {

namespace {

// Every code except mileage's is non-empty; compTypeByCode rejects blank input, so mileage is
// never found by code.
constexpr std::array<CompType, 11> kTypes = {{
    {0, "Paid Sick        ", "PSL", true, true},
    {1, "Un-Paid Sick        ", "SL", true, false},
    {2, "Paid Vacation        ", "PVT", true, true},
    {3, "Un-Paid Vacation        ", "VT", true, false},
    {4, "Paid Personal       ", "PPT", true, true},
    {5, "Un-Paid Personal         ", "PT", true, false},
    {6, " Paid Comp.       ", "PCT", true, true},
    {7, "Un-Paid Comp.        ", "CT", false, false},
    {kCompTypeMileage, "Mileage       ", "", false, false},
    {kCompTypeBirthday, "Paid Birthday        ", "PBT", false, false},
    {kCompTypeHoliday, "Paid Holiday       ", "PHT", false, false},
}};

// The balance and used counter of a type 0..6.
struct CounterFields {
    // Member pointers let one loop read or write any pair; the array order must match type indexes
    // 0..6.
    int32_t EmployeeRecord::*balance;
    int32_t EmployeeRecord::*used;
};
constexpr std::array<CounterFields, kBalanceTypes> kCounters = {{
    {&EmployeeRecord::SickBalance, &EmployeeRecord::SickUsed},
    {&EmployeeRecord::SickBalanceUnpaid, &EmployeeRecord::SickUsedOther},
    {&EmployeeRecord::VacationBalance, &EmployeeRecord::VacationUsed},
    {&EmployeeRecord::VacationBalanceUnpaid, &EmployeeRecord::VacationUsedOther},
    {&EmployeeRecord::PersonalBalance, &EmployeeRecord::PersonalUsed},
    {&EmployeeRecord::PersonalBalanceUnpaid, &EmployeeRecord::PersonalUsedOther},
    {&EmployeeRecord::CompBalance, &EmployeeRecord::CompUsed},
}};

// Hours, separator and two digits: minutes, or hundredths rounded down.
std::string hoursAndPart(int minutes, int hrFormat, bool twoDigitHours) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    // With format 1, 510 minutes gives 8 hours and 30 left, and 30*100/60 = 50, so "8.50"; 20 left
    // gives 33. Any other format gives "8:30".
    const int part = hrFormat == 1 ? rest * 100 / 60 : rest;
    char buf[32];
    // Padded hours print as "08"; 100 or more hours print in full.
    std::snprintf(buf, sizeof buf, twoDigitHours ? "%02d%c%02d" : "%d%c%02d", hours, hrFormat == 1 ? '.' : ':', part);
    return buf;
}

}  // namespace

const std::array<CompType, 11>& compTypes() { return kTypes; }

const CompType* compTypeByIndex(int index) {
    for (const CompType& t : kTypes)
        if (t.index == index) return &t;
    return nullptr;
}

const CompType* compTypeByCode(std::string_view code) {
    // "psl " is trimmed and upper-cased, so it matches "PSL".
    const std::string c = upper(trim(code));
    if (c.empty()) return nullptr;
    for (const CompType& t : kTypes)
        if (c == t.code) return &t;
    return nullptr;
}

std::string compEntryText(std::string_view code, int minutes, int hrFormat) {
    // Negative minutes are shown as zero.
    return std::string(code) + " " + hoursAndPart(std::max(minutes, 0), hrFormat, true) + " ";
}

std::string availableText(int minutes, int hrFormat) {
    // -90 minutes gives "- 1:30".
    const std::string text = hoursAndPart(std::abs(minutes), hrFormat, false);
    return minutes < 0 ? "- " + text : text;
}

std::string birthdayText(int32_t birthdate) {
    const std::string shown = dateNumberText(birthdate);  // "mm/dd/yy" or blank
    if (shown.size() < 5) return "N/A";
    // The month and day are read from characters 0..1 and 3..4 of the shown date; out-of-range
    // values fall back to "N/A".
    const int month = std::atoi(shown.substr(0, 2).c_str());
    const int day = std::atoi(shown.substr(3, 2).c_str());
    if (month < 1 || month > 12 || day < 1 || day > 31) return "N/A";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s %02d", monthAbbrev(month), day);
    return buf;
}

BalanceCopy BalanceCopy::of(const EmployeeRecord& e) {
    BalanceCopy b;
    for (size_t t = 0; t < kCounters.size(); ++t) {
        b.balance[t] = e.*kCounters[t].balance;
        b.used[t] = e.*kCounters[t].used;
    }
    return b;
}

void BalanceCopy::storeInto(EmployeeRecord& e) const {
    for (size_t t = 0; t < kCounters.size(); ++t) {
        e.*kCounters[t].balance = balance[t];
        e.*kCounters[t].used = used[t];
    }
}

void BalanceCopy::take(int type, int minutes) {
    if (type < 0 || type >= kBalanceTypes) return;
    balance[static_cast<size_t>(type)] -= minutes;
    used[static_cast<size_t>(type)] += minutes;
}

// If the record's balance is 600 and the copies say 600 before and 480 now, the record drops by
// 120 even when another value was stored there in between.
void applyBalanceChange(EmployeeRecord& e, const BalanceCopy& before, const BalanceCopy& now) {
    for (size_t t = 0; t < kCounters.size(); ++t) {
        e.*kCounters[t].balance += now.balance[t] - before.balance[t];
        e.*kCounters[t].used += now.used[t] - before.used[t];
    }
}

}  // namespace qvl

// The compensation types of the card editor and the working copy of the
// employee's leave balances that compensation entries take from and give
// back to: the codes and captions, the entry texts in both hour formats,
// the "Available" texts and the birthday text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/employee.h"

namespace qvl {

// The "Select Compensation Type" list, by its list index.
struct CompType {
    int index = 0;          // 0..7, 13 mileage, 14 birthday, 15 holiday
    const char* caption;    // as the list shows it
    const char* code;       // "" for mileage
    bool hasBalance;        // 0..6 take from a balance
    bool paid;              // a paid balance (0, 2, 4, 6)
};
inline constexpr int kCompTypeMileage = 13;
inline constexpr int kCompTypeBirthday = 14;
inline constexpr int kCompTypeHoliday = 15;
inline constexpr int kBalanceTypes = 7;  // 0..6

// The list in its order (11 entries).
const std::array<CompType, 11>& compTypes();
// The type of a list index; nothing for indexes not in the list.
const CompType* compTypeByIndex(int index);
// The type of an entry code ("PSL"); nothing for other codes.
const CompType* compTypeByCode(std::string_view code);

// The entry text of a compensation: code, " ", two digits of hours, the
// separator and two digits, " ". With `hrFormat` 1 the separator is "."
// and the digits are the hundredths of the hour, rounded down
// ("PSL 08.50 "); else ":" and minutes ("PSL 08:30 ").
std::string compEntryText(std::string_view code, int minutes, int hrFormat);

// A balance as whole hours, the separator and two digits (minutes, or
// hundredths with `hrFormat` 1, rounded down); "- " before a negative one.
std::string availableText(int minutes, int hrFormat);
// The birthday as "mmm dd", or "N/A" when none is recorded.
std::string birthdayText(int32_t birthdate);

// The seven balances and used counters of one employee (type 0..6).
struct BalanceCopy {
    std::array<int32_t, kBalanceTypes> balance{};
    std::array<int32_t, kBalanceTypes> used{};

    static BalanceCopy of(const EmployeeRecord& e);
    // Writes balances and used counters into the record.
    void storeInto(EmployeeRecord& e) const;
    // Takes `minutes` of a type (negative gives back). Types outside 0..6
    // change nothing.
    void take(int type, int minutes);
};

// Adds the difference between `now` and `before` to the record's counters,
// so that what another station changed in them meanwhile stays.
void applyBalanceChange(EmployeeRecord& e, const BalanceCopy& before, const BalanceCopy& now);

}  // namespace qvl

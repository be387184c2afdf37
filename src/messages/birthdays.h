// Birthdays: the list of coming birthdays the clock's birthday menu shows
// and the announcement that scrolls with the bulletin. The choice lives in
// "ABD.TXT" as one two-byte integer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/employee.h"
#include "store/program_folder.h"

namespace qvl {

enum class BirthdayChoice : int16_t { Never = 0, OnBirthday = 1, WithinTwoDays = 2, WithinFiveDays = 3 };
// The menu's entries, by choice.
inline constexpr const char* kBirthdayChoiceTexts[] = {"Never", "On Birthday", "Within 2 Days of Birthday",
                                                       "Within 5 Days of Birthday"};

// "ABD.TXT"; Never when missing or unreadable.
BirthdayChoice readBirthdayChoice(const ProgramFolder& folder);
[[nodiscard]] int writeBirthdayChoice(const ProgramFolder& folder, BirthdayChoice choice);

// Days ahead the list covers (14 for Never) and the announcement covers.
int birthdayListWindow(BirthdayChoice c);
int birthdayAnnounceWindow(BirthdayChoice c);

struct BirthdayEntry {
    int daysAhead = 0;
    std::string date;  // "mmm dd"
    std::string name;  // "First Last"
    int slot = 0;
    // The menu's caption: "mmm dd - First Last".
    std::string caption() const;
    bool operator==(const BirthdayEntry&) const = default;
};

struct BirthdayList {
    std::vector<BirthdayEntry> entries;  // slot order, at most 15
    // "Happy Birthday to..  Ann Smith (Dec 12) and ..."; blank when nothing
    // is announced.
    std::string announcement;
    // The clock's birthday icon shows.
    bool iconVisible = false;
    bool operator==(const BirthdayList&) const = default;
};

// The birthdays of the slots in use from `today` on, compared within the
// current year (a January birthday is not seen in December).
BirthdayList birthdayList(const std::array<EmployeeRecord, kEmployeeSlots + 1>& slots, const Date& today,
                          BirthdayChoice choice);

}  // namespace qvl

// Paid holidays of the card creation settings: the holiday text, floating
// holidays (the 4th Thursday of November), and the holiday editor's rules.
//
// A holiday text reads "MM/DD  -  H Hrs." (day first for date order '2'),
// credit hours from character 11; a floating holiday adds " FD" with the
// occurrence (0 1st .. 3 4th, 4 last) and the weekday (0 Sunday .. 6
// Saturday). When the window opens, floating texts are rebuilt for the
// current year as "MM/DD  -  H : MM FDow".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_settings.h"
#include "store/prompter.h"

namespace qvl {

// What a holiday text says.
struct HolidayText {
    int month = 1;
    int day = 1;
    int hours = 8;
    int minutes = 0;
    bool floating = false;
    int occurrence = 0;  // 0 1st .. 3 4th, 4 last
    int weekday = 0;     // 0 Sunday .. 6 Saturday
};

// Reads a holiday text; nothing when it is blank or its date numbers are
// not numbers.
std::optional<HolidayText> parseHolidayText(std::string_view text, char dateOrder);
// The credit of a text as the card creation takes it: hours from
// characters 11-12, minutes after the first ": " ("00" when none).
std::optional<std::pair<int, int>> holidayCredit(std::string_view text);

// The day of the month of a floating holiday in a year: the 1st .. 4th
// given weekday of the month, or the last one for occurrence 4.
int floatingDay(int year, int month, int occurrence, int weekday);
// Rebuilds every floating holiday text of entries 0..13 for `year`.
void recomputeFloatingHolidays(CardCreationSettings& s, int year, char dateOrder);

// ---- The holiday editor ("Edit Paid Holiday")

struct HolidayForm {
    std::string name;
    std::string month;    // two digits
    std::string day;      // two digits
    std::string hours;
    std::string minutes = "00";
    bool floating = false;
    int occurrence = 0;   // "1st" .. "Last"
    int weekday = 0;      // "Sun" .. "Sat"
    std::array<bool, 7> exempt{};  // "Sun" .. "Sat" under "Exempt From"
};

enum class HolidayField { None, Name, Month, Day, Hours, Minutes };

struct HolidayApplyResult {
    std::optional<Notice> error;               // titled "Invalid Entry"
    HolidayField focus = HolidayField::None;  // where the cursor goes back
};

// The editor opened on an entry.
HolidayForm holidayFormFor(const HolidayEntry& entry, char dateOrder);
// In floating mode the day follows month, occurrence and weekday for `year`.
void updateFloatingDay(HolidayForm& form, int year);
// "Apply": checks the form and, when it is sound, writes it into the entry
// (a blank name resets the entry to "Edit" with a blank text).
HolidayApplyResult applyHolidayForm(const HolidayForm& form, int year, char dateOrder, HolidayEntry& entry);

namespace holiday_text {
inline constexpr const char* EditorCaption = "Edit Paid Holiday";
inline constexpr const char* InvalidTitle = "Invalid Entry";
inline constexpr const char* InvalidMonth = "You have entered an invalid month.";
inline constexpr const char* InvalidDay = "You have entered an invalid day.";
inline constexpr const char* HoursTooHigh = "Credit Hours cannot exceed 24 hrs.";
inline constexpr const char* HoursTooLow = "Credit Hours must be a minimum of 1 hour.";
inline constexpr const char* const Occurrences[5] = {"1st", "2nd", "3rd", "4th", "Last"};
}  // namespace holiday_text

}  // namespace qvl

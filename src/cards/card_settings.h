// "NCards.TXT": the settings of the card creation window and its holiday
// list, one record of 1142 bytes shared by every station.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/program_folder.h"

namespace qvl {

inline constexpr size_t kCardCreationLength = 1142;
inline constexpr int kHolidayEntries = 19;
// The window shows and edits entries 0..13; 14..18 are kept as they are.
inline constexpr int kShownHolidays = 14;
// "Auto-Create Missing Card" when enabled.
inline constexpr int16_t kAutoCreateOn = 5;
// A holiday not credited on a weekday.
inline constexpr int16_t kHolidayExempt = 5;

// The pay period kinds, in the order of the window's options.
enum class PayPeriodKind : int16_t {
    OneWeek = 0,
    TwoWeek = 1,
    BiMonthly = 2,
    OneDay = 3,
    TwoDay = 4,
    ThreeDay = 5,
    FourDay = 6,
    FiveDay = 7,
    SixDay = 8,
    Monthly = 9,
};
inline constexpr int kPayPeriodKinds = 10;

struct HolidayEntry {
    std::string name = "Edit";  // the check box caption; "Edit" when unused
    std::string text;           // "01/01  -  8 Hrs.", blank when unused
    int16_t checked = 0;        // 1 credited
    std::array<int16_t, 7> exempt{};  // by weekday, 0 = Sunday; kHolidayExempt or 0
};

struct CardCreationSettings {
    std::array<HolidayEntry, kHolidayEntries> holidays;
    int16_t kind = 0;               // PayPeriodKind
    int16_t rounding = 0;           // 0 none, 1 15 minutes prior, 2 30 minutes prior, 3 nearest fraction
    int16_t fraction = 0;           // 0..3: 1/4, 1/6, 1/10, 1/12 hour
    int16_t paidBreaks = 0;         // 1 paid
    int16_t breakAllowance = 1;     // units of 5 minutes, 1..18
    int16_t carryOver = 0;          // 1 "Allow Shift Carry Over"
    int16_t shiftAdjust = 0;        // 1 "Shift Adjustment"
    int16_t shiftAdjustAmount = 1;  // units of 5 minutes, 1..24
    int16_t period1Begins = 0;      // list position of "Period 1 Begins" (0 = "1st")
    int16_t period2Begins = 0;      // list position in the Period 2 list of that day
    int16_t monthBegins = 0;        // list position of "Month Begins" (0 = "1st" .. 30 = "31st")
    int16_t shiftThreshold = 1;     // 1..12: value v means (v + 1) / 2 hours
    int16_t shiftDirection = 0;     // 0 add, 1 subtract
    int16_t autoCreateMissing = 0;  // kAutoCreateOn or 0

    // The record as read; bytes no field names are written back unchanged.
    std::string raw;

    // The settings of a folder without the file: the three default holidays.
    static CardCreationSettings defaults();
    // Values outside their ranges are read as the nearest allowed one.
    static CardCreationSettings fromBytes(std::string_view bytes);
    std::string toBytes() const;

    PayPeriodKind payPeriodKind() const { return static_cast<PayPeriodKind>(kind); }
    bool autoCreate() const { return autoCreateMissing == kAutoCreateOn; }
};

// The numbers of the record by name, with the values each may hold: `lo`
// .. `hi`; for a mark, 0 or `hi` only. A value outside them is read as the
// nearest allowed one, except that an unknown kind or mark reads as 0.
struct CardSettingNumber {
    enum class Rule { Nearest, ElseZero, Mark };
    const char* name;
    int16_t CardCreationSettings::*field;
    int16_t lo;
    int16_t hi;
    Rule rule;

    bool allows(int16_t v) const { return rule == Rule::Mark ? v == 0 || v == hi : v >= lo && v <= hi; }
    int16_t allowed(int16_t v) const;
};
extern const std::array<CardSettingNumber, 14> kCardSettingNumbers;
// A holiday entry's numbers: checked 0..1, each exemption 0 or kHolidayExempt.
extern const CardSettingNumber kHolidayChecked;
extern const CardSettingNumber kHolidayExemption;
inline constexpr size_t kHolidayNameWidth = 12;
inline constexpr size_t kHolidayTextWidth = 22;

// The folder's settings; the defaults when the file is missing or short.
CardCreationSettings readCardCreationSettings(const ProgramFolder& folder);
// Writes the file (made writable first). Returns 0 or an errno.
[[nodiscard]] int writeCardCreationSettings(const ProgramFolder& folder, const CardCreationSettings& s);

}  // namespace qvl

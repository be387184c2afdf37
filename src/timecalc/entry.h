// The notation of card entries: how a punch is written into a slot, how the
// time is read back, the marks an entry may carry, compensation entries and
// the legend of marks shown from the card.
//
// A time entry is at most 12 characters: an optional edit mark ("*"
// management, "**" employee, "ac" automatic clock-out), an optional carry
// mark "c" (the time belongs to the previous card day's shift), an optional
// break mark "b", then the time of day in the time display format, in lower
// case ("10:12 am", or "22:12" in 24-hour mode). Its date lives in the
// parallel date slot, in the card date pattern.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/datetime.h"
#include "store/format.h"

namespace qvl {

enum class EditMark { None, Management, Employee, AutoClockOut };

// "", "*", "**" or "ac".
const char* editMarkText(EditMark mark);

// The entry for a punch: edit mark, "c" when carried over to the previous
// day's shift, "b" for a break punch, then the time in `timeDisplayFormat`
// ("Medium Time" or "Short Time", see Settings::timeDisplayFormat), all in
// lower case. Seconds are not shown.
std::string formatPunch(const DateTime& time, bool carried, bool breakPunch, EditMark mark,
                        std::string_view timeDisplayFormat);

// An entry taken apart. The marks are removed in this order: a leading "**"
// or "ac", then a leading "*", then a leading "c" (carried), then a leading
// "b"; what is left (trimmed) is the time text.
struct EntryParts {
    EditMark mark = EditMark::None;
    bool carried = false;
    bool breakMark = false;
    std::string time;
};
EntryParts readEntry(std::string_view entry);


// The date-time of an entry: its date slot's text and the entry's time text
// (marks removed). Nothing when either does not read ("25:99 pm", a date
// slot that is not a date, stray text).
std::optional<DateTime> entryDateTime(std::string_view dateText, std::string_view entry, const DateFormats& f);

// The clock time of an entry ignoring its marks: the digits before the
// first ":" and everything from the ":" on ("**c10:12 am" gives "10:12 am").
// Blank when the entry has no ":". Used to compare the latest times of a day.
std::string entryClockTime(std::string_view entry);

// The mark test: true when a case-insensitive search finds `mark` ("c",
// "b" or "cb") in the entry.
bool entryHasMark(std::string_view entry, std::string_view mark);

// The carry test used to find shifts carried over to the previous day: the
// entry holds "c" (or, with `breakToo`, "cb") once a leading automatic
// clock-out mark "ac" is set aside. The "c" of "ac" says who wrote the
// entry, not that it was carried; taking it for a carry mark would pair a
// forgotten clock-out with the next day's first IN.
bool entryIsCarried(std::string_view entry, bool breakToo = false);

// ---------------------------------------------------------------------------
// Compensation entries (slots 96..109): a code, an optional blank, two digits
// of hours, a separator and two digits: minutes after ":", hundredths of an
// hour after "." ("PHT 08:00", "PSL 07.50").

enum class CompCode { PSL, SL, PVT, VT, PPT, PT, PCT, PHT, PBT };
inline constexpr int kCompCodeCount = 9;
inline constexpr std::array<CompCode, kCompCodeCount> kCompCodes = {
    CompCode::PSL, CompCode::SL, CompCode::PVT, CompCode::VT, CompCode::PPT,
    CompCode::PT,  CompCode::PCT, CompCode::PHT, CompCode::PBT};

const char* compCodeText(CompCode c);     // "PSL"
const char* compCodeMeaning(CompCode c);  // "Paid Sick Leave"
// The code for its text (trimmed, any case); nothing for other texts.
std::optional<CompCode> compCodeFromText(std::string_view text);

struct CompEntry {
    std::string code;              // the text before the hours, trimmed
    std::optional<CompCode> kind;  // when the code is one of the nine
    char separator = ':';          // ':' minutes, '.' hundredths
    int minutes = 0;               // hours × 60 + minutes
};

// Reads a compensation entry. The separator is the entry's last "." or ":"; the last two characters are the minutes (or hundredths, turned
// into minutes as value ÷ 100 × 60 rounded); the two characters before the
// separator are the hours; the text before them is the code. Nothing when
// the entry holds neither separator.
std::optional<CompEntry> readCompEntry(std::string_view entry);

// Minutes of compensation by code.
struct CompSums {
    std::array<int, kCompCodeCount> minutes{};
    int& operator[](CompCode c) { return minutes[static_cast<size_t>(c)]; }
    int operator[](CompCode c) const { return minutes[static_cast<size_t>(c)]; }
    // The other-compensation total: the sum of the nine.
    int total() const;
};

// ---------------------------------------------------------------------------
// The card legend: the sixteen captions of the legend menu, in menu order,
// as written ("PSLPaid Sick Leave"), and as shown once reformatted at
// start-up: the first three characters right-trimmed, a tab, the rest
// ("PSL\tPaid Sick Leave"). "+" and "SA" are display marks of the card and
// are never stored in an entry.
inline constexpr int kLegendCount = 16;
const std::array<const char*, kLegendCount>& legendCaptions();
std::string reformatLegendCaption(std::string_view caption);
std::array<std::string, kLegendCount> legendMenuCaptions();

}  // namespace qvl

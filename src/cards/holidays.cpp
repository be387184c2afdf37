/*
 * Reads and writes the fixed-column holiday texts of the card creation settings and backs the
 * holiday editor's rules. parseHolidayText and holidayCredit read the date, credit and floating
 * mark by position. floatingDay finds a month's nth weekday, and recomputeFloatingHolidays uses it
 * to rewrite floating texts for a given year. holidayFormFor turns an entry into the editor's
 * string form, and updateFloatingDay keeps that form's day following its rule. applyHolidayForm
 * checks month, then day, then hours; it stops at the first failure with the notice and the field
 * to focus, and only writes the entry when every check passes.
 */
#include "cards/holidays.h"

#include <algorithm>

#include "store/datetime.h"
#include "store/text.h"

namespace qvl {

namespace {

// In "11/28  -  8 Hrs." the date fills indexes 0..4 and "  -  " fills 5..9, so the credit hours
// begin at index 10.
constexpr size_t kCreditAt = 10;  // character 11: where the credit hours start
constexpr const char* kFloatingMark = "FD";
// Searching from index 4 keeps the first date characters from ever being read as the mark.
constexpr size_t kFloatingMarkFrom = 4;  // "FD" counts from character 5 on
// Occurrence 4 is "Last"; floatingDigits rejects anything above it.
constexpr int kLastOccurrence = 4;

// Pads a single digit, so 5 becomes "05"; longer numbers pass unchanged.
std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Accepts only trimmed, all-digit text up to 9999, so "-3", "1 2", "" and "12345" all give
// nothing, while "00" gives 0.
std::optional<int> number(std::string_view s) {
    const std::string t = trim(s);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto v = parseInt(t);
    if (!v || *v > 9999) return std::nullopt;
    return static_cast<int>(*v);
}

// The two date numbers joined by "/", month first unless the date order
// puts the day first.
std::string datePart(int month, int day, char dateOrder) {
    // With month 11 and day 28, order '2' gives "28/11" and every other order gives "11/28".
    return dateOrder == '2' ? twoDigits(day) + "/" + twoDigits(month) : twoDigits(month) + "/" + twoDigits(day);
}

// Where a text's floating mark is; npos for a static holiday.
size_t floatingMarkAt(std::string_view text) { return text.find(kFloatingMark, kFloatingMarkFrom); }

// Occurrence and weekday from the two digits after "FD"; nothing when they
// are not a known occurrence and weekday.
std::optional<std::pair<int, int>> floatingDigits(std::string_view text, size_t markAt) {
    const size_t at = markAt + 2;
    // Both digits after the mark must exist, or the text is not floating.
    if (at + 2 > text.size()) return std::nullopt;
    // A non-digit character lands outside 0..4 or 0..6 after subtracting '0', so the range check
    // below rejects it.
    const int occ = text[at] - '0';
    const int wd = text[at + 1] - '0';
    if (occ < 0 || occ > kLastOccurrence || wd < 0 || wd > 6) return std::nullopt;
    return std::pair{occ, wd};
}

// The text after the first ": " (two characters), "00" when there is none.
std::string minutesText(std::string_view text) {
    // In "11/28  -  8 : 30 FD34" the first ": " follows the "8 ", so the two characters after it
    // give "30"; "8 Hrs." has no ": " and yields "00".
    const size_t at = text.find(": ");
    if (at == std::string_view::npos) return "00";
    return trim(text.substr(at + 2, 2));
}

// Every editor error shares the "Invalid Entry" title and the exclamation icon.
Notice invalid(const char* text) { return Notice{text, holiday_text::InvalidTitle, Icon::Exclamation}; }

}  // namespace

std::optional<HolidayText> parseHolidayText(std::string_view text, char dateOrder) {
    // The date numbers sit at 0..1 and 3..4, so shorter texts cannot be read.
    if (trim(text).empty() || text.size() < 5) return std::nullopt;
    const auto first = number(text.substr(0, 2));
    const auto second = number(text.substr(3, 2));
    if (!first || !second) return std::nullopt;
    HolidayText h;
    h.month = dateOrder == '2' ? *second : *first;
    h.day = dateOrder == '2' ? *first : *second;
    if (const auto credit = holidayCredit(text)) {
        h.hours = credit->first;
        h.minutes = credit->second;
    } else {
        // An unreadable credit reads as 0:00 here, not the struct's default of 8 hours.
        h.hours = 0;
        h.minutes = 0;
    }
    const size_t mark = floatingMarkAt(text);
    if (mark != std::string_view::npos) {
        // A mark followed by bad digits leaves the holiday static.
        if (const auto digits = floatingDigits(text, mark)) {
            h.floating = true;
            h.occurrence = digits->first;
            h.weekday = digits->second;
        }
    }
    return h;
}

std::optional<std::pair<int, int>> holidayCredit(std::string_view text) {
    // number trims, so the two characters "8 " at index 10 read as 8 hours, and "12" reads as 12.
    if (text.size() <= kCreditAt) return std::nullopt;
    const auto hours = number(text.substr(kCreditAt, 2));
    const auto minutes = number(minutesText(text));
    if (!hours || !minutes) return std::nullopt;
    return std::pair{*hours, *minutes};
}

int floatingDay(int year, int month, int occurrence, int weekday) {
    // Month outside 1..12 gives day 0.
    if (month < 1 || month > 12) return 0;
    int found = 0;
    int last = 0;
    for (int day = 1; day <= daysInMonth(year, month); ++day) {
        // weekday() minus one is compared with this file's 0 Sunday..6 Saturday numbering.
        if (Date{year, month, day}.weekday() - 1 != weekday) continue;
        last = day;
        // Occurrence 0 returns the first match. If the matching days are 1, 8, 15, 22 and 29,
        // occurrence 3 gives 22. Occurrence 4 only matches a fifth day, 29, which is the last one
        // anyway.
        if (found++ == occurrence) return day;
    }
    // A month with only four matching days also reaches here for occurrence 4, returning the
    // fourth.
    return last;  // "Last", or an occurrence the month does not have
}

void recomputeFloatingHolidays(CardCreationSettings& s, int year, char dateOrder) {
    for (int i = 0; i < kShownHolidays; ++i) {
        HolidayEntry& e = s.holidays[static_cast<size_t>(i)];
        const auto h = parseHolidayText(e.text, dateOrder);
        // Unreadable and static texts stay as they are.
        if (!h || !h->floating || h->month < 1 || h->month > 12) continue;
        const int day = floatingDay(year, h->month, h->occurrence, h->weekday);
        // The rewritten form "11/28  -  8 : 00 FD34" still puts hours at index 10 and adds ": "
        // minutes, so holidayCredit reads it back as (8, 0).
        e.text = datePart(h->month, day, dateOrder) + "  -  " + std::to_string(h->hours) + " : " +
                 twoDigits(h->minutes) + " " + kFloatingMark + std::to_string(h->occurrence) +
                 std::to_string(h->weekday);
    }
}

// ---- The holiday editor ------------------------------------------------------

HolidayForm holidayFormFor(const HolidayEntry& entry, char dateOrder) {
    HolidayForm f;
    f.name = entry.name;
    const std::string_view text = entry.text;
    // Texts shorter than five characters leave month and day blank.
    if (text.size() >= 5) {
        const std::string first = trim(text.substr(0, 2));
        const std::string second = trim(text.substr(3, 2));
        f.month = dateOrder == '2' ? second : first;
        f.day = dateOrder == '2' ? first : second;
    }
    const size_t dash = text.find('-');
    const size_t mark = floatingMarkAt(text);
    const auto digits = mark != std::string_view::npos ? floatingDigits(text, mark) : std::nullopt;
    if (digits) {
        f.floating = true;
        f.occurrence = digits->first;
        f.weekday = digits->second;
        // The dash sits at index 7, so dash + 3 is index 10, where the credit hours start.
        if (dash != std::string_view::npos && dash + 3 < text.size()) f.hours = trim(text.substr(dash + 3, 2));
    } else if (dash != std::string_view::npos) {
        // For "11/28  -  8 Hrs." the text after the dash is "  8 Hrs."; trimming it and dropping "
        // Hrs." leaves "8".
        std::string_view after = text.substr(dash + 1);
        const std::string_view suffix = " Hrs.";
        const std::string trimmed = trimRight(after);
        after = trimmed;
        if (after.size() >= suffix.size() && after.substr(after.size() - suffix.size()) == suffix)
            after.remove_suffix(suffix.size());
        f.hours = trim(after);
    }
    f.minutes = minutesText(text);
    // A text ending right after ": " gives an empty minutes string, which is shown as "00".
    if (f.minutes.empty()) f.minutes = "00";
    // Only the kHolidayExempt value counts as exempt.
    for (size_t w = 0; w < 7; ++w) f.exempt[w] = entry.exempt[w] == kHolidayExempt;
    return f;
}

void updateFloatingDay(HolidayForm& form, int year) {
    if (!form.floating) return;
    const auto month = number(form.month);
    // Static forms and months outside 1..12 keep the day box as it is.
    if (!month || *month < 1 || *month > 12) return;
    form.day = twoDigits(floatingDay(year, *month, form.occurrence, form.weekday));
}

HolidayApplyResult applyHolidayForm(const HolidayForm& form, int year, char dateOrder, HolidayEntry& entry) {
    const std::string name = trim(form.name);
    // A blank name clears the entry and counts as success, with no checks.
    if (name.empty()) {
        entry.name = "Edit";
        entry.text.clear();
        return {};
    }
    // A month of 0 or none at all is as wrong as one above 12.
    const auto month = number(form.month);
    if (!month || *month < 1 || *month > 12) return {invalid(holiday_text::InvalidMonth), HolidayField::Month};
    // A floating form whose occurrence or weekday is out of range is saved as static, using the
    // day box.
    const bool floating = form.floating && form.occurrence >= 0 && form.occurrence <= kLastOccurrence &&
                          form.weekday >= 0 && form.weekday <= 6;
    // A floating holiday's day always follows its rule, whatever the box says.
    const auto day = floating ? std::optional<int>(floatingDay(year, *month, form.occurrence, form.weekday))
                              : number(form.day);
    // Checked against `year`, so 02/29 fails in a non-leap year.
    if (!day || !Date::valid(year, *month, *day)) return {invalid(holiday_text::InvalidDay), HolidayField::Day};
    const auto hours = number(form.hours);
    // "25" fails as too high; "", "0" and non-digits fail as too low.
    if (hours && *hours > 24) return {invalid(holiday_text::HoursTooHigh), HolidayField::Hours};
    if (!hours || *hours < 1) return {invalid(holiday_text::HoursTooLow), HolidayField::Hours};

    // The caption is cut to what the file holds, so the window shows what is saved.
    entry.name = name.substr(0, kHolidayNameWidth);
    // A floating holiday is written as "11/28  -  8 Hrs. FD34"; recomputeFloatingHolidays later
    // turns it into the " : MM" form.
    entry.text = datePart(*month, *day, dateOrder) + "  -  " + std::to_string(*hours) + " Hrs.";
    if (floating) entry.text += " " + std::string(kFloatingMark) + std::to_string(form.occurrence) +
                                std::to_string(form.weekday);
    // Cut to the width the stored text holds.
    entry.text.resize(std::min(entry.text.size(), kHolidayTextWidth));
    for (size_t w = 0; w < 7; ++w) entry.exempt[w] = form.exempt[w] ? kHolidayExempt : 0;
    return {};
}

}  // namespace qvl

/*
 * Keeps the birthday choice as one two-byte integer in the program folder, and builds the birthday
 * list from the employee slots. For each slot in use, birthdayList takes the birthday in today's
 * year and counts the days from today. It keeps the birthday when that count falls within the
 * choice's list window, up to 15 entries. Entries within the smaller announce window are joined
 * into the announcement. Never still lists 14 days ahead, but it hides the icon and announces
 * nobody.
 */
#include "messages/birthdays.h"

#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

BirthdayChoice readBirthdayChoice(const ProgramFolder& folder) {
    const auto bytes = readWholeFile(folder.path(names::BirthdayChoice), 64);
    // A missing file, or one shorter than two bytes, reads as Never.
    if (!bytes || bytes->size() < 2) return BirthdayChoice::Never;
    const int16_t v = getI16(*bytes, 0);
    // Values outside 0 to 3 also read as Never, so the cast below always names an enumerator.
    if (v < 0 || v > 3) return BirthdayChoice::Never;
    return static_cast<BirthdayChoice>(v);
}

// The result of writeFileAtomic is returned unchanged for the caller to check.
int writeBirthdayChoice(const ProgramFolder& folder, BirthdayChoice choice) {
    std::string bytes(2, '\0');
    putI16(bytes, 0, static_cast<int16_t>(choice));
    return writeFileAtomic(folder.path(names::BirthdayChoice), bytes);
}

int birthdayListWindow(BirthdayChoice c) {
    switch (c) {
    case BirthdayChoice::OnBirthday: return 0;
    case BirthdayChoice::WithinTwoDays: return 2;
    case BirthdayChoice::WithinFiveDays: return 5;
    case BirthdayChoice::Never: break;
    }
    // Never falls through to here, as does any value outside the enumerators.
    return 14;
}

int birthdayAnnounceWindow(BirthdayChoice c) {
    // For Never, -1 is below every entry's daysAhead (never negative), so nobody is announced.
    return c == BirthdayChoice::Never ? -1 : birthdayListWindow(c);
}

std::string BirthdayEntry::caption() const { return date + " - " + name; }

namespace {

// The birthday in `year` of a birth date number (1MMDDYY); nothing when the
// number shows no date. A February 29 falls on February 28 in other years.
std::optional<Date> birthdayIn(int year, int32_t birthdate) {
    const std::string text = dateNumberText(birthdate);  // "mm/dd/yy"
    // Anything other than the 8-character "mm/dd/yy" form counts as no date.
    if (text.size() != 8) return std::nullopt;
    const int month = std::stoi(text.substr(0, 2));
    int day = std::stoi(text.substr(3, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // A February 29 birthday moves to February 28 when the year has no 29th: born 02/29/96, in
    // 2023 it falls on Feb 28 2023.
    if (month == 2 && day == 29 && !Date::valid(year, 2, 29)) day = 28;
    return Date::make(year, month, day);
}

// The most entries the list keeps.
constexpr size_t kMostEntries = 15;

}  // namespace

BirthdayList birthdayList(const std::array<EmployeeRecord, kEmployeeSlots + 1>& slots, const Date& today,
                          BirthdayChoice choice) {
    BirthdayList list;
    const int window = birthdayListWindow(choice);
    // Slots run from 1, so index 0 is never read. The loop stops at 15 entries, so later slots are
    // left out even when their birthdays are nearer.
    for (int n = 1; n <= kEmployeeSlots && list.entries.size() < kMostEntries; ++n) {
        const EmployeeRecord& r = slots[static_cast<size_t>(n)];
        if (!r.inUse()) continue;
        const auto birthday = birthdayIn(today.year, r.Birthdate);
        if (!birthday) continue;
        // The year never wraps. On Dec 30, a Jan 2 birthday is this year's Jan 2, about -362 days
        // away, and is skipped even with the five-day choice.
        const int64_t days = birthday->serial() - today.serial();
        if (days < 0 || days > window) continue;
        list.entries.push_back({static_cast<int>(days), formatDate(*birthday, "mmm dd"),
                                trim(r.FirstName) + " " + trim(r.LastName), n});
    }
    list.iconVisible = !list.entries.empty() && choice != BirthdayChoice::Never;
    const int announce = birthdayAnnounceWindow(choice);
    std::string names;
    // Entries keep slot order, for example "Happy Birthday to..  A B (Dec 12) and C D (Dec 13)".
    for (const BirthdayEntry& e : list.entries) {
        if (e.daysAhead > announce) continue;
        if (!names.empty()) names += " and ";
        names += e.name + " (" + e.date + ")";
    }
    if (!names.empty()) list.announcement = "Happy Birthday to..  " + names;
    return list;
}

}  // namespace qvl

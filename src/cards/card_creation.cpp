/*
 * Builds new time cards and the text around them: the employee list of the creation window, a
 * card's header taken from the employee record and the creation settings, one record per project,
 * paid holiday credit and the new card's path. newCard sizes the project records, then fills the
 * header, then sets the project count, then credits holidays. That order matters because
 * creditHolidays reads the DayDates that fillHeader writes.
 */
#include "cards/card_creation.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/holidays.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace creation_text {

// The given name is placed after a blank line, at the start of the last sentence.
std::string inUse(const std::string& employee) {
    return "A card already exists that contains one or more of the same dates\n"
           "as this new card will contain.\n\n" +
           employee + " is currently accessing their card and a new card can not be created until the employee is finished.";
}

// The middle initial and its trailing space are added only when the initial is non-blank after
// trimming, so a missing initial never leaves a double space.
std::string employeeName(const EmployeeRecord& e) {
    std::string name = trim(e.FirstName) + " ";
    const std::string mi = trim(e.MiddleInitial);
    if (!mi.empty()) name += mi + " ";
    return name + trim(e.LastName);
}

std::string employeeNameAndNumber(const EmployeeRecord& e) { return employeeName(e) + " " + trim(e.EmployeeNumber); }

}  // namespace creation_text

// Slots are read from 1 to kEmployeeSlots, so slot 0 is never listed. Each entry keeps its slot
// number n, so a selection in the list maps back to the employee store.
std::vector<EmployeeListEntry> creationEmployees(const EmployeeStore& employees, const std::string& department) {
    const bool restricted = department != kNoDepartmentRestriction;
    std::vector<EmployeeListEntry> out;
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(n)];
        if (!r.inUse() || r.hidden()) continue;
        if (restricted && !iequals(trim(r.Department), trim(department))) continue;
        out.push_back({clockListText(r), n});
    }
    return out;
}

namespace {

// Rounding 1 gives 15, 2 gives 30, and 3 gives 150 plus ten times the fraction clamped to 0..3, so
// fraction 2 gives 170. Any other rounding value gives 0.
int16_t clockRoundingCode(const CardCreationSettings& s) {
    switch (s.rounding) {
        case 1: return 15;
        case 2: return 30;
        case 3: return static_cast<int16_t>(150 + 10 * std::clamp<int>(s.fraction, 0, 3));
        default: return 0;
    }
}

int32_t shiftAdjustHoursField(int16_t thresholdScroll) {
    // Scroll value v means (v + 1) / 2 hours: odd values are whole hours,
    // even ones a half hour more, kept as minus their minutes.
    const int v = std::clamp<int>(thresholdScroll, 1, 12);
    if (v % 2 == 1) return (v + 1) / 2;
    // For v = 4 this is -(5 × 30) = -150, which is 2.5 hours as minutes; for v = 3 the odd branch
    // gives 2.
    return -((v + 1) * 30);
}

// The header of a new card from the employee record and the settings.
void fillHeader(CardRecord& h, const EmployeeRecord& e, const CardRange& range, const CardCreationSettings& s,
                const DateFormats& f) {
    h.EmployeeName = cardHeaderName(e);
    h.EmployeeNumber = trim(e.EmployeeNumber);
    h.SSN = trim(e.SSN);
    // Ranges longer than seven days are cut to seven dates in DayDates 1..7. The PeriodKey and
    // LastDayIndex (zero-based, so 6 for a full week) follow the days actually written, not
    // range.last.
    const int days = std::clamp(range.days(), 1, 7);
    for (int d = 0; d < days; ++d)
        h.DayDates[static_cast<size_t>(d + 1)] = formatDate(range.first.addDays(d), f.card);
    h.PeriodKey = periodKey(range.first, range.first.addDays(days - 1));
    h.LastDayIndex = static_cast<int16_t>(days - 1);
    h.HourlyRate = trim(e.HourlyRate);
    h.OvertimeRateA = trim(e.OvertimeRateA);
    h.OvertimeAfterA = trim(e.OvertimeAfterA);
    h.OvertimeRateB = trim(e.OvertimeRateB);
    h.OvertimeAfterB = trim(e.OvertimeAfterB);
    h.Exemptions = trim(e.Exemptions);
    h.FilingStatus = trim(e.FilingStatus);
    h.ClockRounding = clockRoundingCode(s);
    // With paid breaks on, the allowance is clamped to 1..18 and stored as text; otherwise it is
    // "0".
    h.PaidBreakMinutes = s.paidBreaks == 1 ? std::to_string(std::clamp<int>(s.breakAllowance, 1, 18)) : "0";
    h.CarryOverMode = s.carryOver == 1 ? 0 : 500;
    if (s.shiftAdjust == 1) {
        // The amount is clamped to 1..24 steps of five minutes, which is 5..120 minutes. The add
        // flag is 9 only when the direction is 0.
        h.ShiftAdjustMinutes = std::clamp<int>(s.shiftAdjustAmount, 1, 24) * 5;
        h.ShiftAdjustAdd = s.shiftDirection == 0 ? 9 : 0;
        // The chosen threshold goes on the card, so that the totals apply
        // the adjustment only to days worked that long.
        h.ShiftAdjustHours = shiftAdjustHoursField(s.shiftThreshold);
    }
    h.OvertimeAsComp = e.OvertimeAsComp;
    h.OvertimeCompA = e.OvertimeCompA;
    h.OvertimeCompB = e.OvertimeCompB;
    h.MileageRate = trim(e.MileageRate);
    // A '1' at character k-1 of the days string puts weekday k's abbreviation into slot k. A
    // shorter string leaves the later days blank.
    auto rateDays = [](const std::string& days, std::array<std::string, 8>& out) {
        for (int k = 1; k <= 7; ++k)
            if (static_cast<size_t>(k) <= days.size() && days[static_cast<size_t>(k - 1)] == '1')
                out[static_cast<size_t>(k)] = weekdayAbbrev(k);
    };
    if (e.Pra1ByDays == 1) {
        h.RateAdjust1Amount = e.Pra1Amount;
        rateDays(e.Pra1Days, h.RateAdjust1Days);
    }
    if (e.Pra2ByDays == 1) {
        h.RateAdjust2Amount = e.Pra2Amount;
        rateDays(e.Pra2Days, h.RateAdjust2Days);
    }
    for (int d = 1; d <= 7; ++d) h.DayTips[static_cast<size_t>(d)] = "0.00";
}

}  // namespace

Card newCard(const EmployeeRecord& employee, const CardRange& range, const std::vector<std::string>& projects,
             const CardCreationSettings& settings, const DateFormats& f) {
    Card card;
    // There is always at least one record and never more than kMaxProjects, so extra projects are
    // dropped. An empty list yields one "General Purpose" record, because k < projects.size() is
    // false for it.
    const size_t count = std::clamp<size_t>(projects.size(), 1, kMaxProjects);
    card.records.resize(count);
    for (size_t k = 0; k < count; ++k)
        card.records[k].ProjectName = k < projects.size() ? projects[k] : std::string(kGeneralPurpose);
    fillHeader(card.header(), employee, range, settings, f);
    card.header().ProjectCount = static_cast<int16_t>(count);
    creditHolidays(card, employee, settings, f);
    return card;
}

void creditHolidays(Card& card, const EmployeeRecord& employee, const CardCreationSettings& settings,
                    const DateFormats& f) {
    // Only an employee whose HolidayPayEligible is exactly 1 receives any credit.
    if (employee.HolidayPayEligible != 1) return;
    CardRecord& h = card.header();
    // Entries in order: a later holiday on the same day overwrites an earlier one.
    for (int n = 0; n < kShownHolidays; ++n) {
        const HolidayEntry& holiday = settings.holidays[static_cast<size_t>(n)];
        if (holiday.checked != 1 || trim(holiday.text).empty()) continue;
        const auto when = parseHolidayText(holiday.text, f.code);
        const auto credit = holidayCredit(holiday.text);
        if (!when || !credit) continue;
        // All ten DayDates are scanned, but fillHeader writes at most seven. Blank dates fail to
        // parse and are skipped.
        for (int k = 1; k <= 10; ++k) {
            const std::string& text = h.DayDates[static_cast<size_t>(k)];
            const auto day = parseDate(trim(text), f.card);
            if (!day || day->month != when->month) continue;
            // A floating holiday falls on its weekday of the card's own year:
            // cards made ahead for next November credit next year's
            // Thanksgiving, not this year's date.
            const int holidayDay =
                when->floating ? floatingDay(day->year, when->month, when->occurrence, when->weekday) : when->day;
            if (day->day != holidayDay) continue;
            if (holiday.exempt[static_cast<size_t>(day->weekday() - 1)] == kHolidayExempt) continue;
            // Each day owns every second slot from kFirstCompSlot, so day 3 uses kFirstCompSlot +
            // 4. A slot at or past kCardSlots gets no credit.
            const auto slot = static_cast<size_t>(kFirstCompSlot + 2 * (k - 1));
            if (slot >= static_cast<size_t>(kCardSlots)) continue;
            h.EntryDates[slot] = trim(text);
            // A credit of {8, 0} is written as "PHT 08:00".
            h.Entries[slot] = fmt::format("PHT {:02d}:{:02d}", credit->first, credit->second);
        }
    }
}

std::string newCardPath(const ProgramFolder& folder, const EmployeeRecord& employee, const CardRange& range,
                        const DateFormats& f) {
    return folder.path(cardFolderName(employee)) + "/" + cardFileName(range.first, range.last, f);
}

}  // namespace qvl

// A small card as card creation writes it, for the card tests.
#pragma once

#include "store/card.h"

namespace qvl::test {

// Record 0 is the header, and each further project record is named "Warehouse" with one entry on
// the second day. ProjectCount matches the number of records.
inline Card sampleCard(int projects = 2) {
    Card c;
    CardRecord& h = c.header();
    h.EmployeeName = "Smith , Ann B";
    h.EmployeeNumber = "7";
    h.SSN = "123-45-6789";
    const DateFormats f = DateFormats::forCode('1');
    // The seven days run from Mar 4 to Mar 10 2026 in DayDates[1] to DayDates[7]. For example, d =
    // 1 gives Mar 3 plus one day, Mar 4; index 0 is not set.
    for (int d = 1; d <= 7; ++d) h.DayDates[static_cast<size_t>(d)] = formatDate(Date{2026, 3, 3}.addDays(d), f.card);
    h.PeriodKey = "2026030420260310";
    h.LastDayIndex = 6;
    h.HourlyRate = "12.50";
    h.OvertimeRateA = "18.75";
    h.OvertimeAfterA = "8/40";
    h.OvertimeRateB = "25.00";
    h.OvertimeAfterB = "12/";
    h.FilingStatus = "S";
    h.ClockRounding = 150;
    h.PaidBreakMinutes = "3";
    h.ShiftAdjustAdd = 9;
    h.OvertimeAsComp = "0";
    h.MileageRate = "0.55";
    for (int d = 1; d <= 7; ++d) h.DayTips[static_cast<size_t>(d)] = "0.00";
    h.ProjectName = "General Purpose";
    h.Entries[0] = "08:00 am";
    h.EntryDates[0] = h.DayDates[1];
    h.Entries[1] = "**12:00 pm";
    h.EntryDates[1] = h.DayDates[1];
    // Slot 96 is one of the fields the card file keeps unscrambled.
    h.Entries[96] = "PHT 08:00";
    h.EntryDates[96] = h.DayDates[1];
    h.DayMiles[0] = "12";
    h.CardNotes[4] = "dentist at 3";
    // The second day's date is copied before records is resized; afterwards the header is reached
    // through c.header(), not through h.
    const std::string day2 = h.DayDates[2];
    c.records.resize(static_cast<size_t>(projects));
    for (int p = 1; p < projects; ++p) {
        c.records[static_cast<size_t>(p)].ProjectName = "Warehouse";
        c.records[static_cast<size_t>(p)].Entries[4] = "c07:30 am";
        c.records[static_cast<size_t>(p)].EntryDates[4] = day2;
    }
    c.header().ProjectCount = static_cast<int16_t>(projects);
    return c;
}

}  // namespace qvl::test

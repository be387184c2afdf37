// The fields of the card and employee records by their stored names, as
// lists that a visitor walks (JSON output and input, checks of what was
// read), and the check that every text of a record decodes to printable
// characters.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/card.h"
#include "store/employee.h"

namespace qvl {

// The header fields of a card's record 1, in file order.
template <class R, class V>
void cardHeaderFields(R& r, V&& v) {
    // Each call hands the visitor a key and a reference to the field. With a non-const record
    // those references are writable, so one list serves both reading a record out and filling it
    // in. The key is the name visitors report; FindUnprintable gives "EmployeeName" here.
    v("EmployeeName", r.EmployeeName);
    v("EmployeeNumber", r.EmployeeNumber);
    v("SSN", r.SSN);
    v("DayDates", r.DayDates);
    v("PeriodKey", r.PeriodKey);
    // Fields differ in type (texts, numbers, arrays), and the visitor's overload set picks what to
    // do. A visitor must accept every type that appears in the list, or the call does not compile.
    v("LastDayIndex", r.LastDayIndex);
    v("CardClosed", r.CardClosed);
    v("HourlyRate", r.HourlyRate);
    v("OvertimeRateA", r.OvertimeRateA);
    v("OvertimeAfterA", r.OvertimeAfterA);
    v("OvertimeRateB", r.OvertimeRateB);
    v("OvertimeAfterB", r.OvertimeAfterB);
    v("Exemptions", r.Exemptions);
    v("FilingStatus", r.FilingStatus);
    v("ClockRounding", r.ClockRounding);
    v("PaidBreakMinutes", r.PaidBreakMinutes);
    v("EmployeeComment", r.EmployeeComment);
    v("CarryOverMode", r.CarryOverMode);
    v("ShiftAdjustMinutes", r.ShiftAdjustMinutes);
    v("ShiftAdjustHours", r.ShiftAdjustHours);
    v("ShiftAdjustAdd", r.ShiftAdjustAdd);
    v("OvertimeAsComp", r.OvertimeAsComp);
    v("OvertimeCompA", r.OvertimeCompA);
    v("OvertimeCompB", r.OvertimeCompB);
    v("MileageRate", r.MileageRate);
    v("RateAdjust1Amount", r.RateAdjust1Amount);
    v("RateAdjust1Days", r.RateAdjust1Days);
    v("RateAdjust1Holidays", r.RateAdjust1Holidays);
    v("RateAdjust2Amount", r.RateAdjust2Amount);
    v("RateAdjust2Days", r.RateAdjust2Days);
    v("RateAdjust2Holidays", r.RateAdjust2Holidays);
    // New header fields belong at their file position in this list, since visitors see them in
    // exactly this order.
    v("DayTips", r.DayTips);
}

// The fields of every project record.
template <class R, class V>
void cardRecordFields(R& r, V&& v) {
    // Walked once per project record. firstUnprintableText stops before the next record once a key
    // is found, and prefixes keys with "records[i].", giving e.g. "records[0].Entries[5]".
    v("ProjectName", r.ProjectName);
    v("RecordFlag", r.RecordFlag);
    v("Entries", r.Entries);
    v("EntryDates", r.EntryDates);
    v("DayMiles", r.DayMiles);
    v("DayMilesNote", r.DayMilesNote);
    v("CardNotes", r.CardNotes);
    // CardNotes2 ends the project-record list; fields missing here are neither checked nor
    // reported.
    v("CardNotes2", r.CardNotes2);
}

// The fields of an employee record.
template <class R, class V>
void employeeFields(R& r, V&& v) {
    // Walked with an empty prefix, so keys are reported bare, e.g. "LastName".
    v("InUse", r.InUse);
    v("LastName", r.LastName);
    v("FirstName", r.FirstName);
    v("MiddleInitial", r.MiddleInitial);
    // The card header list uses the same key "SSN", so a reported key alone does not say which
    // record type it came from.
    v("SSN", r.SSN);
    v("EmployeeNumber", r.EmployeeNumber);
    v("PIN", r.PIN);
    v("Exemptions", r.Exemptions);
    v("DateStarted", r.DateStarted);
    v("DateEnded", r.DateEnded);
    v("FilingStatus", r.FilingStatus);
    v("Birthdate", r.Birthdate);
    v("HourlyRate", r.HourlyRate);
    v("OvertimeRateA", r.OvertimeRateA);
    v("OvertimeAfterA", r.OvertimeAfterA);
    v("OvertimeRateB", r.OvertimeRateB);
    v("OvertimeAfterB", r.OvertimeAfterB);
    v("CardWorkstation", r.CardWorkstation);
    v("AccessStart", r.AccessStart);
    v("AccessEnd", r.AccessEnd);
    v("StatusText", r.StatusText);
    v("StatusCode", r.StatusCode);
    v("StatusTime", r.StatusTime);
    v("StatusDate", r.StatusDate);
    v("AccessTools", r.AccessTools);
    v("AccessEmployeeInfo", r.AccessEmployeeInfo);
    v("AccessStatus", r.AccessStatus);
    v("AccessCardCreation", r.AccessCardCreation);
    v("AccessCardManagement", r.AccessCardManagement);
    v("AccessOptions", r.AccessOptions);
    v("AccessSecurity", r.AccessSecurity);
    v("AccessMgmtMail", r.AccessMgmtMail);
    v("AccessStartup", r.AccessStartup);
    v("AccessTermination", r.AccessTermination);
    v("AccessAll", r.AccessAll);
    v("AccessProjects", r.AccessProjects);
    v("Hidden", r.Hidden);
    // Sick, vacation and personal leave each repeat one key pattern: EarnAmount/Unit,
    // PerAmount/Unit, PresetAmount/Unit, then Paid.
    v("SickEarnAmount", r.SickEarnAmount);
    v("SickEarnUnit", r.SickEarnUnit);
    v("SickPerAmount", r.SickPerAmount);
    v("SickPerUnit", r.SickPerUnit);
    v("SickPresetAmount", r.SickPresetAmount);
    v("SickPresetUnit", r.SickPresetUnit);
    v("SickPaid", r.SickPaid);
    v("VacationEarnAmount", r.VacationEarnAmount);
    v("VacationEarnUnit", r.VacationEarnUnit);
    v("VacationPerAmount", r.VacationPerAmount);
    v("VacationPerUnit", r.VacationPerUnit);
    v("VacationPresetAmount", r.VacationPresetAmount);
    v("VacationPresetUnit", r.VacationPresetUnit);
    v("VacationPaid", r.VacationPaid);
    v("PersonalEarnAmount", r.PersonalEarnAmount);
    v("PersonalEarnUnit", r.PersonalEarnUnit);
    v("PersonalPerAmount", r.PersonalPerAmount);
    v("PersonalPerUnit", r.PersonalPerUnit);
    v("PersonalPresetAmount", r.PersonalPresetAmount);
    v("PersonalPresetUnit", r.PersonalPresetUnit);
    v("PersonalPaid", r.PersonalPaid);
    v("OvertimeAsComp", r.OvertimeAsComp);
    v("AccrualFrom", r.AccrualFrom);
    v("AccrualTo", r.AccrualTo);
    v("AccrualRegularOnly", r.AccrualRegularOnly);
    v("AccrualUpdated", r.AccrualUpdated);
    v("Department", r.Department);
    v("OvertimeCompA", r.OvertimeCompA);
    v("OvertimeCompB", r.OvertimeCompB);
    v("Pra1AlsoOvertime", r.Pra1AlsoOvertime);
    v("Pra1OvertimePercent", r.Pra1OvertimePercent);
    v("Pra2AlsoOvertime", r.Pra2AlsoOvertime);
    v("Pra2OvertimePercent", r.Pra2OvertimePercent);
    // Earned, used and balance figures come as triples for each leave kind, followed by comp time.
    v("SickEarned", r.SickEarned);
    v("SickUsed", r.SickUsed);
    v("SickBalance", r.SickBalance);
    v("VacationEarned", r.VacationEarned);
    v("VacationUsed", r.VacationUsed);
    v("VacationBalance", r.VacationBalance);
    v("PersonalEarned", r.PersonalEarned);
    v("PersonalUsed", r.PersonalUsed);
    v("PersonalBalance", r.PersonalBalance);
    v("CompEarned", r.CompEarned);
    v("CompUsed", r.CompUsed);
    v("CompBalance", r.CompBalance);
    v("SickLimitAmount", r.SickLimitAmount);
    v("SickLimitUnit", r.SickLimitUnit);
    v("VacationLimitAmount", r.VacationLimitAmount);
    v("VacationLimitUnit", r.VacationLimitUnit);
    v("PersonalLimitAmount", r.PersonalLimitAmount);
    v("PersonalLimitUnit", r.PersonalLimitUnit);
    v("SickUsedOther", r.SickUsedOther);
    v("SickBalanceUnpaid", r.SickBalanceUnpaid);
    v("VacationUsedOther", r.VacationUsedOther);
    v("VacationBalanceUnpaid", r.VacationBalanceUnpaid);
    v("PersonalUsedOther", r.PersonalUsedOther);
    v("PersonalBalanceUnpaid", r.PersonalBalanceUnpaid);
    v("SecondAuth", r.SecondAuth);
    v("CompAdjustment", r.CompAdjustment);
    v("Pra1Amount", r.Pra1Amount);
    v("Pra1Days", r.Pra1Days);
    v("Pra2Amount", r.Pra2Amount);
    v("Pra2Days", r.Pra2Days);
    v("Pra1Holidays", r.Pra1Holidays);
    v("HolidayPayEligible", r.HolidayPayEligible);
    v("Pra1ByDays", r.Pra1ByDays);
    v("Pra1ByHolidays", r.Pra1ByHolidays);
    v("Pra2ByDays", r.Pra2ByDays);
    v("Pra2ByHolidays", r.Pra2ByHolidays);
    v("Pra1ByBirthday", r.Pra1ByBirthday);
    v("Pra2ByBirthday", r.Pra2ByBirthday);
    v("RecordVersion", r.RecordVersion);
    v("SelfEdit", r.SelfEdit);
    v("AccessQuickView", r.AccessQuickView);
    v("AutoClockOutHours", r.AutoClockOutHours);
    v("MileageRate", r.MileageRate);
    v("Pra2Holidays", r.Pra2Holidays);
    // The last employee field; a field left out of this list is invisible to every visitor,
    // including the printable check.
    v("AccessLimited", r.AccessLimited);
}

// True when every byte is a printable Latin-1 character (no control codes).
bool printable(std::string_view bytes);

// Finds the first text field holding an unprintable byte.
struct FindUnprintable {
    // Held by reference so that every copy of this visitor, including the temporary passed to the
    // field-list functions, writes into the caller's one string. Once it is set, it also stops all
    // further checking.
    std::string& found;  // the first key, empty until one is found
    // Prepended to each reported key, e.g. "records[2]." while walking a card's third project
    // record.
    std::string prefix;
    // Only the first unprintable text is recorded: once found is set, later calls change nothing.
    void operator()(const char* k, const std::string& s) const {
        if (found.empty() && !printable(s)) found = prefix + k;
    }
    template <size_t N>
    void operator()(const char* k, const std::array<std::string, N>& a) const {
        for (size_t i = 0; i < N && found.empty(); ++i)
            if (!printable(a[i])) found = prefix + k + "[" + std::to_string(i) + "]";
    }
    // Catch-all for every other field type. The string and string-array overloads above win over
    // it because they match more specifically, so numbers and any other types are skipped.
    template <class T>
    void operator()(const char*, const T&) const {}
};

// The first text of the card holding a byte that is not printable
// ("records[0].Entries[5]"); empty when every text is printable.
std::string firstUnprintableText(const Card& card);
// The same for a plain employee record.
std::string firstUnprintableText(const EmployeeRecord& r);

}  // namespace qvl

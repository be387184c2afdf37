/*
 * Describes the employee panel's thirty-two fields with a fixed table and an edit order, and
 * copies values between an EmployeeRecord and an EmployeeForm. fieldInfo reads the table, and
 * nextField and previousField walk kOrder in a cycle. formFromRecord trims the stored texts,
 * splits the overtime-after pairs, and decodes the flags and access rights. formToRecord writes
 * the panel back and leaves record fields the panel does not own untouched. Both go through
 * leaveTexts, so reading and writing visit the twelve leave amount/unit pairs in the order of
 * fields 14 to 25.
 */
#include "admin/employee_fields.h"

#include <algorithm>

#include "admin/employee_editor_text.h"
#include "store/text.h"

namespace qvl {

namespace {

// One table row: the caption drawn by the field, the kind of keys it accepts, and how many
// characters the in-place editor takes.
struct FieldRow {
    const char* caption;
    FieldKind kind;
    int maxChars;
};

// Widths follow the record's fields; the hours fields take "24.75".
constexpr FieldRow kFields[field::Count] = {
    {"Last Name", FieldKind::Text, 24},
    {"First Name", FieldKind::Text, 24},
    {"", FieldKind::Text, 1},
    {"S.S.N.", FieldKind::EmployeeId, 12},
    {"Employee #", FieldKind::Text, 10},
    {"Personal ID #", FieldKind::Pin, 16},
    {" Exemptions", FieldKind::Text, 2},
    {"Filing Status", FieldKind::FilingStatus, 1},
    {"Hourly Pay Rate", FieldKind::Money, 10},
    {"Overtime Rate ' A '", FieldKind::Money, 6},
    {"Hours Per Day", FieldKind::QuarterHours, 5},
    {"Hours Per Week", FieldKind::QuarterHours, 5},
    {"Overtime Rate ' B '", FieldKind::Money, 6},
    {"Hours Per Day", FieldKind::QuarterHours, 5},
    {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4},
    {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4},
    {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4}, {"", FieldKind::Leave, 4},
    {"Department", FieldKind::Department, 16},
    {"Hours", FieldKind::FiveMinutes, 5},
    {"Per Mile", FieldKind::Money, 6},
    // Room for "12/01/2026": a four-digit year is taken, never cut.
    {"Date Started", FieldKind::Date, 10},
    {"Ended", FieldKind::Date, 10},
    {"Birthdate", FieldKind::Date, 10},
};

// Fields reached by Enter and Tab, in visiting order. The leave fields and MileageRate are absent,
// so moving from them yields field::None.
constexpr int kOrder[] = {field::Department, field::LastName,    field::FirstName, field::MiddleInitial,
                          field::EmployeeId, field::Number,      field::Pin,       field::Exemptions,
                          field::FilingStatus, field::DateStarted, field::DateEnded, field::Birthdate,
                          field::AutoClockOut, field::HourlyRate, field::RateA,     field::RateADay,
                          field::RateAWeek,  field::RateB,       field::RateBDay};
// Nineteen entries; nextField and previousField wrap modulo this count.
constexpr int kOrderLength = static_cast<int>(std::size(kOrder));

// Linear search for a field's place in kOrder. Returns -1 for a field outside the order, such as
// any leave field from 14 to 25.
int orderPlace(int number) {
    for (int i = 0; i < kOrderLength; ++i)
        if (kOrder[i] == number) return i;
    return -1;
}

// Hours limits as stored: " hr." dropped, blanks trimmed.
std::string hoursPart(std::string_view s) {
    std::string out(s);
    // Erases every occurrence, not only the first, so "8 hr." becomes "8" before trimming.
    for (size_t at; (at = out.find(" hr.")) != std::string::npos;) out.erase(at, 4);
    return trim(out);
}

// The record's leave formula texts, in field order (earn, per, preset,
// limit for sick, vacation and personal).
template <typename R>
auto leaveTexts(R& r) {
    // Templated on R so that a const record yields pointers to const strings for reading, and a
    // mutable one yields writable pointers for formToRecord. Pair i belongs to field FirstLeave +
    // i.
    return std::array<std::pair<decltype(&r.SickEarnAmount), decltype(&r.SickEarnUnit)>, 12>{{
        {&r.SickEarnAmount, &r.SickEarnUnit},
        {&r.SickPerAmount, &r.SickPerUnit},
        {&r.SickPresetAmount, &r.SickPresetUnit},
        {&r.SickLimitAmount, &r.SickLimitUnit},
        {&r.VacationEarnAmount, &r.VacationEarnUnit},
        {&r.VacationPerAmount, &r.VacationPerUnit},
        {&r.VacationPresetAmount, &r.VacationPresetUnit},
        {&r.VacationLimitAmount, &r.VacationLimitUnit},
        {&r.PersonalEarnAmount, &r.PersonalEarnUnit},
        {&r.PersonalPerAmount, &r.PersonalPerUnit},
        {&r.PersonalPresetAmount, &r.PersonalPresetUnit},
        {&r.PersonalLimitAmount, &r.PersonalLimitUnit},
    }};
}

// "Y" gives Any and "D" gives Department; anything else, blank included, gives None.
CardRight cardRightOf(const std::string& s) {
    const std::string t = trim(s);
    if (t == "Y") return CardRight::Any;
    if (t == "D") return CardRight::Department;
    return CardRight::None;
}

// Only an exact "Y" after trimming counts as set, so "y" or a blank reads as false.
bool yes(const std::string& s) { return trim(s) == "Y"; }
std::string yn(bool b) { return b ? "Y" : "N"; }

}  // namespace

// Numbers out of range, field::None included, give a default FieldInfo: number None, empty
// caption, Text kind and zero width.
FieldInfo fieldInfo(int number, bool overtimeAsComp) {
    if (number < 0 || number >= field::Count) return {};
    const FieldRow& row = kFields[number];
    FieldInfo info{number, row.caption, row.kind, row.maxChars};
    // Rates A and B narrow from 6 to 4 characters when overtime is kept as comp.
    if ((number == field::RateA || number == field::RateB) && overtimeAsComp) info.maxChars = 4;
    return info;
}

int nextField(int number) {
    const int at = orderPlace(number);
    if (at < 0) return field::None;
    // Wraps around, so the last field, RateBDay, steps on to Department.
    return kOrder[(at + 1) % kOrderLength];
}

int previousField(int number) {
    const int at = orderPlace(number);
    if (at < 0) return field::None;
    // Adding kOrderLength before the modulo keeps the index non-negative, so Department steps back
    // to RateBDay.
    return kOrder[(at + kOrderLength - 1) % kOrderLength];
}

std::string leaveUnitText(LeaveUnit unit, std::string_view amount) {
    // The singular needs a non-blank amount whose value is exactly 1. For hours, "1" gives "hr.",
    // while "2" or a blank gives "hrs.".
    const bool one = !trim(amount).empty() && val(amount) == 1.0;
    return std::string(unit == LeaveUnit::Hours ? "hr" : "min") + (one ? "." : "s.");
}

LeaveUnit leaveUnitOf(std::string_view stored) {
    const std::string t = trim(stored);
    // A blank or any text containing "hr", such as "hrs." or "hr.", gives hours; "mins." gives
    // minutes.
    if (t.empty() || icontains(t, "hr")) return LeaveUnit::Hours;
    return LeaveUnit::Minutes;
}

EmployeeForm formFromRecord(const EmployeeRecord& r) {
    EmployeeForm f;
    f.text(field::LastName) = trim(r.LastName);
    f.text(field::FirstName) = trim(r.FirstName);
    f.text(field::MiddleInitial) = trim(r.MiddleInitial);
    f.text(field::EmployeeId) = trim(r.SSN);
    f.text(field::Number) = trim(r.EmployeeNumber);
    f.text(field::Pin) = trim(r.PIN);
    f.text(field::Exemptions) = trim(r.Exemptions);
    f.text(field::FilingStatus) = trim(r.FilingStatus);
    f.text(field::HourlyRate) = trim(r.HourlyRate);
    // Only "1" selects comp; the rate fields then show the comp values instead of the wage rates.
    f.overtimeAsComp = trim(r.OvertimeAsComp) == "1";
    f.text(field::RateA) = trim(f.overtimeAsComp ? r.OvertimeCompA : r.OvertimeRateA);
    f.text(field::RateB) = trim(f.overtimeAsComp ? r.OvertimeCompB : r.OvertimeRateB);
    const std::string afterA = r.OvertimeAfterA;
    // OvertimeAfterA holds "day/week". For example, "8 hr./40 hr." gives RateADay "8" and
    // RateAWeek "40". Without a slash, the whole text is the day and the week stays blank.
    const size_t slash = afterA.find('/');
    f.text(field::RateADay) = hoursPart(afterA.substr(0, slash));
    f.text(field::RateAWeek) = slash == std::string::npos ? std::string() : hoursPart(afterA.substr(slash + 1));
    // Only the part before any slash is read for B, since B has no week field.
    f.text(field::RateBDay) = hoursPart(r.OvertimeAfterB.substr(0, r.OvertimeAfterB.find('/')));
    const auto leave = leaveTexts(r);
    for (size_t i = 0; i < leave.size(); ++i) {
        // Leave pair i fills field FirstLeave + i and unit slot i.
        f.text(field::FirstLeave + static_cast<int>(i)) = trim(*(leave[i].first));
        f.leaveUnits[i] = leaveUnitOf(*(leave[i].second));
    }
    f.text(field::Department) = trim(r.Department);
    f.text(field::AutoClockOut) = trim(r.AutoClockOutHours);
    f.text(field::MileageRate) = trim(r.MileageRate);
    f.text(field::DateStarted) = dateNumberText(r.DateStarted);
    f.text(field::DateEnded) = dateNumberText(r.DateEnded);
    f.text(field::Birthdate) = dateNumberText(r.Birthdate);

    // Any non-zero stored flag reads as paid; formToRecord writes -1 for paid.
    f.leavePaid = {r.SickPaid != 0, r.VacationPaid != 0, r.PersonalPaid != 0};
    f.holidayPay = r.HolidayPayEligible == 1;
    const std::string self = trim(r.SelfEdit);
    f.selfEdit = self == "Y" ? SelfEditChoice::All : self == "C" ? SelfEditChoice::CompOnly : SelfEditChoice::No;
    // Only the exact value 500 reads as on, matching the 500 or 0 that formToRecord writes.
    f.secondAuth = r.SecondAuth == 500;
    f.limitAccess = trim(r.AccessLimited) == "9";
    // Access times are read only when access is limited. Otherwise, or when accessTimeOf finds no
    // time, the form keeps its default window.
    if (f.limitAccess) {
        if (auto t = accessTimeOf(r.AccessStart)) f.accessStart = *t;
        if (auto t = accessTimeOf(r.AccessEnd)) f.accessEnd = *t;
    }
    f.workstation = shownWorkstation(r.CardWorkstation);

    AccessRights& a = f.rights;
    a.security = yes(r.AccessSecurity);
    a.cardCreation = cardRightOf(r.AccessCardCreation);
    a.cardManagement = cardRightOf(r.AccessCardManagement);
    a.options = yes(r.AccessOptions);
    a.employeeInfo = yes(r.AccessEmployeeInfo);
    a.status = yes(r.AccessStatus);
    a.tools = yes(r.AccessTools);
    a.mgmtMail = yes(r.AccessMgmtMail);
    a.startup = yes(r.AccessStartup);
    a.termination = yes(r.AccessTermination);
    a.projects = yes(r.AccessProjects);
    a.all = yes(r.AccessAll);
    a.quickView = yes(r.AccessQuickView);

    f.adjustments = adjustmentsOf(r);
    f.accrualFrom = trim(r.AccrualFrom);
    f.accrualTo = trim(r.AccrualTo);
    return f;
}

// Texts are written exactly as the panel holds them, without the trimming formFromRecord applies.
void formToRecord(const EmployeeForm& f, EmployeeRecord& r) {
    r.InUse = -1;
    const AccessRights& a = f.rights;
    r.AccessSecurity = yn(a.security);
    // Each card right is stored as the single character of its enum value.
    r.AccessCardCreation = std::string(1, static_cast<char>(a.cardCreation));
    r.AccessCardManagement = std::string(1, static_cast<char>(a.cardManagement));
    r.AccessOptions = yn(a.options);
    r.AccessEmployeeInfo = yn(a.employeeInfo);
    r.AccessStatus = yn(a.status);
    r.AccessTools = yn(a.tools);
    r.AccessMgmtMail = yn(a.mgmtMail);
    r.AccessStartup = yn(a.startup);
    r.AccessTermination = yn(a.termination);
    r.AccessProjects = yn(a.projects);
    r.AccessAll = yn(a.all);
    r.AccessQuickView = yn(a.quickView);

    r.LastName = f.text(field::LastName);
    r.FirstName = f.text(field::FirstName);
    r.MiddleInitial = f.text(field::MiddleInitial);
    r.SSN = f.text(field::EmployeeId);
    r.EmployeeNumber = f.text(field::Number);
    r.MileageRate = f.text(field::MileageRate);
    r.PIN = f.text(field::Pin);
    r.Exemptions = f.text(field::Exemptions);
    r.FilingStatus = f.text(field::FilingStatus);
    r.HourlyRate = f.text(field::HourlyRate);
    // Only the active pair is written. The other rate pair keeps what r already held, so switching
    // the comp flag back shows the earlier values.
    if (f.overtimeAsComp) {
        r.OvertimeCompA = f.text(field::RateA);
        r.OvertimeCompB = f.text(field::RateB);
    } else {
        r.OvertimeRateA = f.text(field::RateA);
        r.OvertimeRateB = f.text(field::RateB);
    }
    // Stored as "day/week"; B has no week and gets "/ " after its day.
    r.OvertimeAfterA = f.text(field::RateADay) + "/" + f.text(field::RateAWeek);
    r.OvertimeAfterB = f.text(field::RateBDay) + "/ ";
    const auto leave = leaveTexts(r);
    // Units are recomputed from each amount, so a unit of hours stores "hr." for an amount of "1"
    // and "hrs." for other amounts.
    for (size_t i = 0; i < leave.size(); ++i) {
        const std::string& amount = f.text(field::FirstLeave + static_cast<int>(i));
        *(leave[i].first) = amount;
        *(leave[i].second) = leaveUnitText(f.leaveUnits[i], amount);
    }
    r.AccrualFrom = f.accrualFrom;
    r.AccrualTo = f.accrualTo;
    r.Department = f.text(field::Department);
    r.OvertimeAsComp = f.overtimeAsComp ? "1" : "0";
    // No is stored as a blank, which formFromRecord reads back as No, like any text other than "Y"
    // or "C".
    r.SelfEdit = f.selfEdit == SelfEditChoice::All ? "Y" : f.selfEdit == SelfEditChoice::CompOnly ? "C" : " ";
    r.HolidayPayEligible = f.holidayPay ? 1 : 0;
    r.RecordVersion = 6.01f;
    r.AutoClockOutHours = f.text(field::AutoClockOut);
    putAdjustments(f.adjustments, r);
    // The stored workstation carries a leading "~" before the name the panel shows.
    r.CardWorkstation = "~" + f.workstation;
    r.SecondAuth = f.secondAuth ? 500 : 0;
    r.SickPaid = f.leavePaid[0] ? -1 : 0;
    r.VacationPaid = f.leavePaid[1] ? -1 : 0;
    r.PersonalPaid = f.leavePaid[2] ? -1 : 0;
    // Text that dateNumberFromText cannot read, blank included, stores date number 1.
    r.DateStarted = dateNumberFromText(f.text(field::DateStarted)).value_or(1);
    r.DateEnded = dateNumberFromText(f.text(field::DateEnded)).value_or(1);
    r.Birthdate = dateNumberFromText(f.text(field::Birthdate)).value_or(1);
    // Unlimited access stores "5" and 500 for both times; formFromRecord treats only "9" as
    // limited.
    if (f.limitAccess) {
        r.AccessLimited = "9";
        r.AccessStart = timeNumberOf(f.accessStart);
        r.AccessEnd = timeNumberOf(f.accessEnd);
    } else {
        r.AccessLimited = "5";
        r.AccessStart = r.AccessEnd = 500;
    }
}

EmployeeForm newEmployeeForm(const std::string& today) {
    EmployeeForm f;
    f.workstation = employee_editor_text::AnyWorkstation;
    f.accrualFrom = f.accrualTo = today;
    return f;
}

// With an empty middle initial both blanks remain: "Ann", "" and "Lee" give "Ann  Lee".
std::string fullNameOf(const EmployeeForm& f) {
    return trim(f.text(field::FirstName)) + " " + trim(f.text(field::MiddleInitial)) + " " +
           trim(f.text(field::LastName));
}

}  // namespace qvl

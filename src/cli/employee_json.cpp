#include "cli/employee_json.h"

namespace qvl::cli {

namespace {

template <class R, class V>
void employeeFields(R& r, V&& v) {
    v("InUse", r.InUse);
    v("LastName", r.LastName);
    v("FirstName", r.FirstName);
    v("MiddleInitial", r.MiddleInitial);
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
    v("AccessLimited", r.AccessLimited);
}

constexpr const char* kSlot = "slot";

Json fieldsJson(const EmployeeRecord& r) {
    Json j = Json::object();
    employeeFields(r, FieldsToJson{j});
    return j;
}

}  // namespace

Json employeeToJson(int slot, const EmployeeRecord& r) {
    Json j = Json::object();
    j[kSlot] = slot;
    employeeFields(r, FieldsToJson{j});
    return j;
}

ImportedEmployee employeeFromJson(const Json& j, const std::string& prefix) {
    const std::string self = prefix.empty() ? std::string("employee") : prefix.substr(0, prefix.size() - 1);
    if (!j.is_object()) throw InputError(self, "must be an object");
    std::set<std::string> names{kSlot};
    EmployeeRecord probe;
    employeeFields(probe, FieldNames{names});
    refuseUnknownKeys(j, names, prefix);

    ImportedEmployee e;
    const auto it = j.find(kSlot);
    if (it == j.end()) throw InputError(prefix + kSlot, "is missing: every employee names its slot");
    e.slot = static_cast<int>(FieldsFromJson::integer(*it, prefix + kSlot, 1, kEmployeeSlots));
    e.record.coded = false;
    employeeFields(e.record, FieldsFromJson{j, prefix});

    // A text longer than its field would be cut when written.
    EmployeeRecord back = EmployeeRecord::fromBytes(e.record.toBytes());
    const std::string key = firstDifference(fieldsJson(e.record), fieldsJson(back), prefix);
    if (!key.empty()) throw InputError(key, "is longer than its field");
    return e;
}

std::string firstUnprintableText(const EmployeeRecord& r) {
    std::string found;
    employeeFields(r, FindUnprintable{found, ""});
    return found;
}

}  // namespace qvl::cli

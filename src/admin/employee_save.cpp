/*
 * Saves an edit without dropping other stations' changes to fields this editor left alone.
 * readSlotFromDisk supplies a fresh copy of the slot in plain form. mergeEdited starts from that
 * copy and lays over it only the fields whose edited value differs from the value when editing
 * began. FieldMerge applies that per-field test to each member pointer it is given.
 */
#include "admin/employee_save.h"

#include "store/files.h"

namespace qvl {

namespace {

// Takes each named field from `edited` where it differs from `before`.
struct FieldMerge {
    const EmployeeRecord& before;
    const EmployeeRecord& edited;
    EmployeeRecord& out;

    // This is a fold over the comma operator. For each member pointer in turn, it compares edited
    // with before and assigns the edited value to out only when they differ. A field typed back to
    // its starting value counts as unchanged, so the disk value wins.
    template <typename... M>
    void operator()(M... members) {
        ((edited.*members != before.*members ? void(out.*members = edited.*members) : void()), ...);
    }
};

}  // namespace

EmployeeRecord mergeEdited(const EmployeeRecord& before, const EmployeeRecord& edited, const EmployeeRecord& onDisk) {
    using R = EmployeeRecord;
    // Starting from onDisk means any field not named in the calls below always keeps its disk
    // value.
    EmployeeRecord out = onDisk;
    FieldMerge m{before, edited, out};
    // A field reaches the saved record from the editor only if it appears in one of these lists;
    // one left out keeps whatever is on disk.
    m(&R::InUse, &R::LastName, &R::FirstName, &R::MiddleInitial, &R::SSN, &R::EmployeeNumber, &R::PIN, &R::Exemptions,
      &R::DateStarted, &R::DateEnded, &R::FilingStatus, &R::Birthdate, &R::HourlyRate, &R::OvertimeRateA,
      &R::OvertimeAfterA, &R::OvertimeRateB, &R::OvertimeAfterB, &R::CardWorkstation, &R::AccessStart, &R::AccessEnd);
    m(&R::StatusText, &R::StatusCode, &R::StatusTime, &R::StatusDate);
    m(&R::AccessTools, &R::AccessEmployeeInfo, &R::AccessStatus, &R::AccessCardCreation, &R::AccessCardManagement,
      &R::AccessOptions, &R::AccessSecurity, &R::AccessMgmtMail, &R::AccessStartup, &R::AccessTermination,
      &R::AccessAll, &R::AccessProjects, &R::Hidden);
    m(&R::SickEarnAmount, &R::SickEarnUnit, &R::SickPerAmount, &R::SickPerUnit, &R::SickPresetAmount,
      &R::SickPresetUnit, &R::SickPaid, &R::VacationEarnAmount, &R::VacationEarnUnit, &R::VacationPerAmount,
      &R::VacationPerUnit, &R::VacationPresetAmount, &R::VacationPresetUnit, &R::VacationPaid,
      &R::PersonalEarnAmount, &R::PersonalEarnUnit, &R::PersonalPerAmount, &R::PersonalPerUnit,
      &R::PersonalPresetAmount, &R::PersonalPresetUnit, &R::PersonalPaid);
    m(&R::OvertimeAsComp, &R::AccrualFrom, &R::AccrualTo, &R::AccrualRegularOnly, &R::AccrualUpdated, &R::Department,
      &R::OvertimeCompA, &R::OvertimeCompB, &R::Pra1AlsoOvertime, &R::Pra1OvertimePercent, &R::Pra2AlsoOvertime,
      &R::Pra2OvertimePercent);
    m(&R::SickEarned, &R::SickUsed, &R::SickBalance, &R::VacationEarned, &R::VacationUsed, &R::VacationBalance,
      &R::PersonalEarned, &R::PersonalUsed, &R::PersonalBalance, &R::CompEarned, &R::CompUsed, &R::CompBalance);
    m(&R::SickLimitAmount, &R::SickLimitUnit, &R::VacationLimitAmount, &R::VacationLimitUnit, &R::PersonalLimitAmount,
      &R::PersonalLimitUnit, &R::SickUsedOther, &R::SickBalanceUnpaid, &R::VacationUsedOther,
      &R::VacationBalanceUnpaid, &R::PersonalUsedOther, &R::PersonalBalanceUnpaid, &R::SecondAuth,
      &R::CompAdjustment);
    m(&R::Pra1Amount, &R::Pra1Days, &R::Pra2Amount, &R::Pra2Days, &R::Pra1Holidays, &R::HolidayPayEligible,
      &R::Pra1ByDays, &R::Pra1ByHolidays, &R::Pra2ByDays, &R::Pra2ByHolidays, &R::Pra1ByBirthday, &R::Pra2ByBirthday,
      &R::RecordVersion, &R::SelfEdit, &R::AccessQuickView, &R::AutoClockOutHours, &R::MileageRate,
      &R::Pra2Holidays, &R::AccessLimited);
    return out;
}

std::optional<EmployeeRecord> readSlotFromDisk(const ProgramFolder& folder, int slot) {
    // An out-of-range slot yields nothing without touching the file.
    if (slot < 1 || slot > kEmployeeSlots) return std::nullopt;
    // Reads record number `slot` of kEmployeeRecordLength bytes from the employee file. A failed
    // read yields nothing.
    const auto bytes = readRecord(folder.path(names::EmployeeFile), kEmployeeRecordLength, slot);
    if (!bytes) return std::nullopt;
    EmployeeRecord r = EmployeeRecord::fromBytes(*bytes);
    // A slot not in use yields nothing, the same as a failed read, so callers cannot tell the two
    // apart.
    if (!r.inUse()) return std::nullopt;
    // With false, this gives the plain form that mergeEdited expects for all three records.
    codeEmployeeRecord(r, false);
    return r;
}

}  // namespace qvl

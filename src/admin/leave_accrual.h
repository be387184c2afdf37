// Leave accrual: what an employee earned and used of sick, vacation and
// personal leave and of comp time over one period, computed afresh from the
// cards of that period (`CalcSickVac`), and stored into the employee record
// slot by slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/employee.h"
#include "store/program_folder.h"
#include "store/settings.h"
#include "timecalc/totals.h"

namespace qvl {

// The three leave kinds, in the order of the record and of the window.
enum class LeaveKind { Sick = 0, Vacation = 1, Personal = 2 };
inline constexpr int kLeaveKinds = 3;

// One kind's formula in minutes: "Employee Earns" `earn` "Each Time They
// Work" `per`, "Plus This Preset Amount" `preset`, "But Not to Exceed"
// `limit` (0: no limit).
struct LeaveFormula {
    int earn = 0;
    int per = 0;
    int preset = 0;
    int limit = 0;
};

// A formula amount in minutes: the number text, times 60 when the unit
// text contains "hr" (any case). A text that is no number counts 0.
int formulaAmountMinutes(std::string_view amount, std::string_view unit);
LeaveFormula leaveFormula(const EmployeeRecord& e, LeaveKind kind);
bool leavePaid(const EmployeeRecord& e, LeaveKind kind);

// The minutes a formula earns over `worked` minutes: the preset, plus
// `earn` for each whole `per` worked and the whole percent of a further
// one, capped at the limit; only the preset when `earn` or `per` is 0.
int accruedMinutes(const LeaveFormula& f, int64_t worked);

// Leave taken on the cards of the period, in minutes.
struct UsedLeave {
    std::array<int, kLeaveKinds> paid{};    // "PSL", "PVT", "PPT"
    std::array<int, kLeaveKinds> unpaid{};  // "SL", "VT", "PT"
    int comp = 0;                           // "PCT"

    // Adds one compensation entry ("PSL 08:30", "vt 04.00"): its code is
    // read from the start of the text (any case), its minutes from the two
    // characters before the first "." (else ":") as hours and the last two
    // characters as minutes. Other entries add nothing.
    void add(std::string_view entry);
};

// What the cards of one period hold for an employee.
struct PeriodWork {
    int64_t regular = 0;   // minutes
    int64_t overtime = 0;
    int compEarned = 0;    // overtime earned as comp time (A × multiplier A + B × multiplier B)
    UsedLeave used;
    int cards = 0;       // cards that met the period
};

// Reads the employee's cards ("*.Crd" of the card folder, longer than 1499
// bytes) whose dates meet `period`; on each, the days outside the period
// lose their time entries and count no leave; unreadable cards are
// skipped.
PeriodWork gatherPeriodWork(const ProgramFolder& folder, const EmployeeRecord& e, const DateRange& period,
                            const Settings& settings);

// One leave kind after an update.
struct LeaveResult {
    int earned = 0;
    int used = 0;     // entries of the kind's own setting (paid or unpaid)
    int other = 0;    // entries of the other setting
    int balance = 0;  // earned − used
    bool paid = false;
};

struct AccrualResult {
    std::array<LeaveResult, kLeaveKinds> leave{};
    int64_t worked = 0;  // W: regular minutes, plus overtime when included
    int compEarned = 0;
    int compUsed = 0;
    int compBalance = 0;  // earned + the record's adjustment − used
    bool overtimeIncluded = false;
    int cards = 0;
};

// The update of one employee over `period` (both days included).
AccrualResult CalcSickVac(const ProgramFolder& folder, const EmployeeRecord& e, const DateRange& period,
                          bool includeOvertime, const Settings& settings);

// Writes a result into a record: earned, used, other and the balance of
// each kind (its paid or unpaid balance, 0 in the other), the comp
// counters, the period (program date format), `AccrualRegularOnly` ("no"
// for regular hours only) and `AccrualUpdated` (the date of `today`).
void applyAccrual(EmployeeRecord& e, const AccrualResult& r, const DateRange& period, const Date& today,
                  const DateFormats& f);

// Saves an update into slot `slot`: the slot is read again from the file
// so that what other stations wrote into it meanwhile (a punch status, a
// PIN) stays, the result is applied over it and the slot written alone.
// The table's slot takes the record as written. Returns 0 or an errno.
[[nodiscard]] int saveAccrual(const ProgramFolder& folder, EmployeeStore& employees, int slot,
                              const AccrualResult& r, const DateRange& period, const Date& today,
                              const DateFormats& f);

// Adds a pending comp time adjustment to `CompAdjustment` and `CompBalance`.
void applyCompAdjustment(EmployeeRecord& e, int pendingMinutes);

}  // namespace qvl

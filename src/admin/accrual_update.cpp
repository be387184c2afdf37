/*
 * Runs the accrual update for employee slots. updateCurrent asks only the calculation method;
 * updateAll first asks whether to proceed, then the method. Both hand the answer to run, which the
 * command line also calls directly. run skips slots outside 1..kEmployeeSlots and slots not in
 * use, computes each result with CalcSickVac, saves it with saveAccrual and reports a failed save
 * by the employee's name. A cancelled question returns an empty vector, just as run does when no
 * slot is usable.
 */
#include "admin/accrual_update.h"

#include <cstring>

#include "admin/accrual_view.h"
#include "store/text.h"

namespace qvl {

AccrualUpdate::AccrualUpdate(const ProgramFolder& folder, EmployeeStore& employees, const Settings& settings,
                             Prompter& prompter, AccrualQuestions& questions)
    : folder_(folder), employees_(employees), settings_(settings), prompter_(prompter), questions_(questions) {}

// Yes means overtime is included and No means regular hours only; Cancel gives nullopt, which both
// entry points treat as a stop.
std::optional<bool> AccrualUpdate::askMethod() {
    switch (questions_.askMethod({accrual_text::MethodQuestion, accrual_text::MethodTitle, Icon::Question})) {
        case MethodAnswer::Overtime: return true;
        case MethodAnswer::RegularOnly: return false;
        case MethodAnswer::Cancel: break;
    }
    return std::nullopt;
}

std::vector<AccrualOutcome> AccrualUpdate::updateCurrent(int slot, const DateRange& period, const Date& today) {
    const auto overtime = askMethod();
    if (!overtime) return {};
    return run({slot}, period, *overtime, today);
}

std::vector<AccrualOutcome> AccrualUpdate::updateAll(const std::vector<int>& slots, const DateRange& period,
                                                     const Date& today) {
    if (!prompter_.ask({accrual_text::UpdateAllQuestion, accrual_text::UpdateAllTitle, Icon::Question})) return {};
    const auto overtime = askMethod();
    if (!overtime) return {};
    return run(slots, period, *overtime, today);
}

std::vector<AccrualOutcome> AccrualUpdate::run(const std::vector<int>& slots, const DateRange& period,
                                               bool includeOvertime, const Date& today) {
    std::vector<AccrualOutcome> out;
    for (const int slot : slots) {
        // An invalid or unused slot adds no outcome, so the result can be shorter than `slots`. A
        // failed save still adds one, with saved false.
        if (slot < 1 || slot > kEmployeeSlots) continue;
        const EmployeeRecord& e = employees_.slots[static_cast<size_t>(slot)];
        if (!e.inUse()) continue;
        AccrualOutcome o;
        o.slot = slot;
        o.result = CalcSickVac(folder_, e, period, includeOvertime, settings_);
        const int err = saveAccrual(folder_, employees_, slot, o.result, period, today, settings_.dates);
        o.saved = err == 0;
        if (err) {
            // The name comes from the slot as it stands after saveAccrual, trimmed, followed by
            // the strerror text of the returned code.
            const EmployeeRecord& r = employees_.slots[static_cast<size_t>(slot)];
            prompter_.notify({std::string(accrual_text::NotSaved) + trim(r.FirstName) + " " + trim(r.LastName) +
                                  ".\n\n" + std::strerror(err),
                              accrual_text::NotSavedTitle, Icon::Critical});
        }
        out.push_back(std::move(o));
    }
    return out;
}

}  // namespace qvl

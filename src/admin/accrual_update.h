// The "Update" command of the employee window: its questions, then the
// update of the current employee or of every employee of the list, each
// saved into its own slot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "admin/leave_accrual.h"
#include "store/employee.h"
#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

enum class MethodAnswer { Overtime, RegularOnly, Cancel };

// The questions the message window's plain Yes/No cannot ask: the
// calculation method (Yes / No / Cancel) and the label renaming's input box.
class AccrualQuestions {
public:
    virtual ~AccrualQuestions() = default;
    virtual MethodAnswer askMethod(const Notice& n) = 0;
    // Nothing when the box is cancelled.
    virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                               const std::string& proposal) = 0;
};

// What an update did to one employee.
struct AccrualOutcome {
    int slot = 0;
    AccrualResult result;
    bool saved = false;
};

class AccrualUpdate {
public:
    AccrualUpdate(const ProgramFolder& folder, EmployeeStore& employees, const Settings& settings,
                  Prompter& prompter, AccrualQuestions& questions);

    // "Update Current Employee": asks the method, then updates and saves
    // `slot` over `period`. Empty when cancelled.
    std::vector<AccrualOutcome> updateCurrent(int slot, const DateRange& period, const Date& today);
    // "Update All Employees": asks to proceed and the method, then each
    // slot of `slots` in order over the same period. Empty when stopped.
    std::vector<AccrualOutcome> updateAll(const std::vector<int>& slots, const DateRange& period,
                                          const Date& today);

    // Without questions (the command line): the given slots, saved.
    std::vector<AccrualOutcome> run(const std::vector<int>& slots, const DateRange& period, bool includeOvertime,
                                    const Date& today);

private:
    std::optional<bool> askMethod();

    const ProgramFolder& folder_;
    EmployeeStore& employees_;
    const Settings& settings_;
    Prompter& prompter_;
    AccrualQuestions& questions_;
};

}  // namespace qvl

/*
 * Runs the leave accrual update from the command line for one employee slot or for every slot in
 * use, and turns each saved outcome into one JSON entry. The period is checked first, then the
 * employee table is read and the slots are chosen. AccrualUpdate runs with a prompter that only
 * collects notices and a question object that answers nothing, so no step waits for a person. The
 * collected notices become problem lines, and any one of them makes the status kUsage, while the
 * saved entries are still printed.
 */
#include "cli/employee_accrue.h"

#include "admin/accrual_update.h"
#include "cli/cli.h"
#include "cli/json_fields.h"
#include "store/employee.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

// Keeps the notices of the update (a record that could not be written).
class CollectingPrompter final : public Prompter {
public:
    std::vector<std::string> lines;
    // Joins a notice of several lines into one, so that each notice gives exactly one stderr
    // problem line.
    void notify(const Notice& n) override {
        std::string line = n.text;
        for (char& c : line)
            if (c == '\n') c = ' ';
        lines.push_back(line);
    }
    bool ask(const Notice&) override { return false; }
};

// The command line asks nothing: its options answer the questions.
class NoQuestions final : public AccrualQuestions {
public:
    // Every choice of method is answered with Cancel and every text question with no text.
    MethodAnswer askMethod(const Notice&) override { return MethodAnswer::Cancel; }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

Json leaveJson(const LeaveResult& l) {
    Json j;
    j["earned"] = l.earned;
    j["used"] = l.used;
    j["other"] = l.other;
    j["balance"] = l.balance;
    j["paid"] = l.paid;
    return j;
}

}  // namespace

AccrueResult employeeAccrueCommand(const ProgramFolder& folder, const Settings& settings, const Clock& clock,
                                   const AccrueRequest& request) {
    AccrueResult res;
    if (request.period.last < request.period.first) {
        res.status = kUsage;
        res.problems.push_back("--to lies before --from");
        return res;
    }
    CollectingPrompter prompter;
    EmployeeStore employees(folder, prompter);
    employees.ReadIndexed();

    std::vector<int> slots;
    if (request.slot) {
        // Slot numbers index the table directly, so a number outside 1..kEmployeeSlots, or an
        // unused slot, is a usage error rather than a silent skip.
        if (*request.slot < 1 || *request.slot > kEmployeeSlots ||
            !employees.slots[static_cast<size_t>(*request.slot)].inUse()) {
            res.status = kUsage;
            res.problems.push_back("no employee in slot " + std::to_string(*request.slot));
            return res;
        }
        slots.push_back(*request.slot);
    } else {
        // Without a slot, every slot in use is taken, in ascending order.
        for (int s = 1; s <= kEmployeeSlots; ++s)
            if (employees.slots[static_cast<size_t>(s)].inUse()) slots.push_back(s);
    }

    NoQuestions questions;
    AccrualUpdate update(folder, employees, settings, prompter, questions);
    const std::vector<AccrualOutcome> outcomes = update.run(slots, request.period, request.overtime, clock.today());

    Json list = Json::array();
    for (const AccrualOutcome& o : outcomes) {
        if (!o.saved) continue;
        // The name and comp figures come from the in-memory table as the update left it; the leave
        // figures come from the outcome itself.
        const EmployeeRecord& e = employees.slots[static_cast<size_t>(o.slot)];
        Json j;
        j["slot"] = o.slot;
        j["name"] = latin1ToUtf8(mailboxName(e));
        j["sick"] = leaveJson(o.result.leave[0]);
        j["vacation"] = leaveJson(o.result.leave[1]);
        j["personal"] = leaveJson(o.result.leave[2]);
        Json comp;
        comp["earned"] = e.CompEarned;
        comp["used"] = e.CompUsed;
        comp["balance"] = e.CompBalance;
        comp["adjustment"] = e.CompAdjustment;
        j["comp"] = std::move(comp);
        list.push_back(std::move(j));
    }
    res.out = list.dump(2) + "\n";
    for (const std::string& line : prompter.lines) res.problems.push_back(line);
    // A single notice makes the whole run kUsage, even when other employees were saved and
    // printed.
    res.status = prompter.lines.empty() ? kDone : kUsage;
    return res;
}

}  // namespace qvl::cli

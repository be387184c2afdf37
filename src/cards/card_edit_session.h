// Management's editing of one card: opening it under the card's lock (a
// closed card too), the editor on its buffer, Save (the card written while
// the lock is held, then the lock released; the leave balances saved to the
// employee's slot) and Cancel (the file untouched). Also "Update Info",
// which refreshes the card's pay data from the employee record under the
// card's lock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cards/card_editor.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

class ManagerCardEdit {
public:
    // Opens the card at `cardPath` (absolute) on `project` (record index,
    // or kAllProjects, which is refused with "Function Not Available") for
    // the employee in `employeeSlot` (0 when the employee is not current:
    // no balances are kept). Nothing after the notice when the card's lock
    // is held or the card cannot be read.
    static std::unique_ptr<ManagerCardEdit> open(const ProgramFolder& folder, EmployeeStore& employees,
                                                 const Settings& settings,
                                                 Prompter& prompter, const std::string& cardPath,
                                                 int employeeSlot, int project);

    ManagerCardEdit(const ManagerCardEdit&) = delete;
    ManagerCardEdit& operator=(const ManagerCardEdit&) = delete;
    ~ManagerCardEdit();

    CardEditor& editor() { return *editor_; }
    const CardEditor& editor() const { return *editor_; }
    Card& card() { return card_; }
    const std::string& path() const { return path_; }
    int project() const { return project_; }
    int employeeSlot() const { return slot_; }
    bool open() const { return lock_.has_value(); }

    // "Save": when the card holds pairs that overlap or times later than
    // `now`, first the question naming each ("Save anyway?"). Then the
    // buffer written (scrambled, every record, atomically) while the lock
    // is held, then the lock released and the stale lock files of the
    // card's folder deleted; then the balance changes saved to the
    // employee's slot. False when the manager declined or the card could
    // not be written (the user was told): the editor stays open with the
    // lock.
    [[nodiscard]] bool save(const DateTime& now);
    // "Cancel": the lock released, the stale lock files deleted; the card
    // file is not touched.
    void cancel();

    // Another project of the card chosen while the editor is open: always
    // refused with "Save / Cancel Changes" (false).
    bool chooseProject(int project);
    // The project list window reported a change: "Save Changes". After an
    // "Add", `shownRecord` is the new record, which the editor then edits.
    void projectListChanged(int shownRecord);

    // "Update Info" on the card being edited: works under this editor's
    // lock, writes the refreshed header to the file and into the buffer
    // (the other unsaved edits stay unsaved). `employee` is null for an
    // in-active employee. True when the card was written.
    bool updateInfo(const EmployeeRecord* employee);

private:
    ManagerCardEdit() = default;
    void finish();

    ProgramFolder folder_{"", ""};
    EmployeeStore* employees_ = nullptr;
    Prompter* prompter_ = nullptr;
    Settings settings_;
    std::string path_;
    int project_ = 0;
    int slot_ = 0;
    Card card_;
    std::optional<CardLock> lock_;
    std::unique_ptr<CardEditor> editor_;
};

// Sets the card header's pay data from the employee record as card
// creation does: `EmployeeName`, `EmployeeNumber` (trimmed), `Exemptions`,
// `FilingStatus`, `MileageRate`, `SSN`, the overtime limits and rates,
// `HourlyRate`, `OvertimeAsComp`, `OvertimeCompA` and `OvertimeCompB`.
void applyEmployeeInfo(CardRecord& header, const EmployeeRecord& e);

// "Update Info" for a card shown without the editor: refused for an
// in-active employee (`employee` null); after the question, the card's
// lock is taken ("Time Card Not Available" when a station holds it), the
// file read again, the header refreshed and written, the lock released.
// The refreshed card on success, for the display to show again.
std::optional<Card> UpdateCardInfo(const std::string& cardPath, const EmployeeRecord* employee, Prompter& prompter);

// Saves the change of the balance copy into the employee's slot: the slot
// is read again from the employee file, the differences added, the slot
// written (one record) and kept in the table. Returns 0 or an errno.
[[nodiscard]] int saveBalanceChange(const ProgramFolder& folder, EmployeeStore& employees, int slot, const BalanceCopy& before,
                                    const BalanceCopy& now);

// Deletes the lock files of the card's folder that no station holds.
void deleteStaleLocks(const std::string& cardPath);

}  // namespace qvl

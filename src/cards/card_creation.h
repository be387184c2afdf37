// Creating time cards: for every chosen employee and every card of the
// requested periods, a new card stamped with the clock's rules and the
// employee's pay data, credited with the paid holidays on its days, after
// the employee's existing cards with the same dates have been settled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card_periods.h"
#include "cards/card_settings.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

inline constexpr const char* kGeneralPurpose = "General Purpose";

// ---- The employee list of the window

// Employees in use and not hidden, in slot order; only those of
// `department` (without regard to case) unless it is the "no restriction"
// value. Each line reads "Last , First M   Number".
std::vector<EmployeeListEntry> creationEmployees(const EmployeeStore& employees, const std::string& department);

// ---- One new card

// The new card of an employee for a range: header from the employee
// record and the settings, one record per project (1..10), holiday credit.
Card newCard(const EmployeeRecord& employee, const CardRange& range, const std::vector<std::string>& projects,
             const CardCreationSettings& settings, const DateFormats& f);
// Paid holiday credit: "PHT hh:mm" in record 1's first compensation slot
// of each day that is a checked holiday, for an eligible employee.
void creditHolidays(Card& card, const EmployeeRecord& employee, const CardCreationSettings& settings,
                    const DateFormats& f);
// "QVLCards/<card folder>/<first> - <last>.Crd" inside the folder.
std::string newCardPath(const ProgramFolder& folder, const EmployeeRecord& employee, const CardRange& range,
                        const DateFormats& f);

// ---- Date conflicts

enum class ConflictAnswer { Cancel, Skip, Delete, Transfer };

struct ConflictQuestion {
    std::string employee;              // "First M Last Number"
    std::string newCard;               // the new card's file name
    std::vector<std::string> existing;  // paths of the cards with the same dates
};

// The conflict window; the window layer answers with it, tests from a
// script, the command line from its option.
class ConflictQuestions {
public:
    virtual ~ConflictQuestions() = default;
    virtual ConflictAnswer askConflict(const ConflictQuestion& q) = 0;
};

// Moves the times of `existing` on the dates `card` also has into `card`
// (project by project, by name), and writes the pieces before and after
// those dates (".crd") beside it; their paths are added to `pieces`. The
// existing card itself stays: the caller deletes it once `card` is written,
// so that the moved times are on disk all the while. False when the
// existing card could not be read or a piece not written (nothing changed).
bool transferTimes(const std::string& existingPath, Card& card, const DateFormats& f,
                   std::vector<std::string>& pieces);

// ---- A run

struct CreationRequest {
    std::vector<int> slots;  // employees, in list order
    PeriodRequest periods;
    std::vector<std::string> projects{kGeneralPurpose};
};

struct CreationReport {
    std::vector<std::string> created;  // paths of the new cards written
    std::vector<std::string> skipped;  // new cards not written: skipped or in use
    std::vector<std::string> deleted;  // existing cards deleted
    std::vector<std::string> pieces;   // pieces of existing cards written by a transfer
    std::vector<std::string> inUse;    // existing cards another station holds open
    std::vector<std::string> failed;   // new cards that could not be written
    bool cancelled = false;
    std::vector<std::string> noLocks;  // existing cards not locked: no file lock works in the folder
};

// `CreateCards2`: every card range of the request, and within it every
// employee. An existing card with a common date that another station holds
// open is reported through the prompter ("Card Cannot Be Created") and the
// new card skipped, unless conflicts found before it are answered Delete
// or Transfer. Cancel ends the run; cards written so far stay.
CreationReport CreateCards2(const ProgramFolder& folder, const EmployeeStore& employees,
                            const CardCreationSettings& settings, const CreationRequest& request,
                            const DateFormats& f, ConflictQuestions& questions, Prompter& prompter);

// ---- The employee's own 1-day card

enum class OneDayOutcome { Created, Conflict, Failed };
struct OneDayResult {
    OneDayOutcome outcome = OneDayOutcome::Failed;
    std::string path;
};
// Today's 1-day card for one employee, with the settings of the folder and
// carry-over allowed. A card that already holds today is never touched: the
// new card is not made (Conflict) and management must settle it.
OneDayResult createOneDayCard(const ProgramFolder& folder, const EmployeeStore& employees, int slot,
                              const Date& today, const DateFormats& f);

namespace creation_text {
inline constexpr const char* CreatedTitle = "Time Cards Created";
inline constexpr const char* Created = "New Time Cards Have Been Created.";
inline constexpr const char* OneDayTitle = "A 1 Day Time Card Created";
inline constexpr const char* OneDay = "A Time Card for Today Has Been Created For You.";
inline constexpr const char* InUseTitle = "Card Cannot Be Created";
// The in-use message for the employee "First M Last".
std::string inUse(const std::string& employee);
// "First M Last" and "First M Last Number" of an employee.
std::string employeeName(const EmployeeRecord& e);
std::string employeeNameAndNumber(const EmployeeRecord& e);
}  // namespace creation_text

}  // namespace qvl

// The rack organiser: which employees this computer's personalised racks
// show, spread over racks 1 to 20 of at most ten names each, kept per
// computer in "QVLPersonalized" and guarded by the racks lock
// "screen3.img".
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/employee.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

inline constexpr int kPersonalRacks = 20;
inline constexpr int kNamesPerRack = 10;
inline constexpr size_t kPersonalRecordLength = 80;

struct OrganizerEntry {
    std::string name;  // the clock list text of the employee
    int rack = 0;      // 1..20; 0 for an entry without a rack
    int slot = 0;
    // As the list shows and the file stores it: name, a tab, the rack.
    std::string text() const;
};

class RackOrganizer {
public:
    RackOrganizer(const ProgramFolder& folder, const EmployeeStore& employees);

    bool locked() const { return locked_; }
    const std::vector<OrganizerEntry>& employeeList() const { return employees_; }
    const std::vector<OrganizerEntry>& personal() const { return personal_; }
    // "Make Default" below the personalised list: chosen and enabled.
    bool personalDefault() const { return personalDefault_; }
    bool personalDefaultEnabled() const { return !personal_.empty(); }
    void choosePersonalDefault(bool on);

    // The names each rack holds (index 1..20).
    std::array<int, kPersonalRacks + 1> rackCounts() const;

    // "Copy to Personalized Racks": false (nothing added) when the name is
    // already there; else the name goes to the lowest rack with room.
    bool copy(int employeeIndex);
    void remove(int personalIndex);
    // Gives the entry rack `rack`; the " Rack Full" notice when that rack
    // already holds ten names (the entry counted where it stands).
    std::optional<Notice> assign(int personalIndex, int rack);

    // "Lock Racks": creates or deletes the flag (errors on deleting ignored).
    void setLocked(bool on);

    // "Apply": writes the personalised list. Returns 0 or an errno.
    [[nodiscard]] int apply() const;

private:
    const ProgramFolder& folder_;
    bool locked_ = false;
    std::vector<OrganizerEntry> employees_;
    std::vector<OrganizerEntry> personal_;
    bool personalDefault_ = false;
};

// The personalised list file as "Apply" writes it.
std::string personalRacksBytes(const std::vector<OrganizerEntry>& entries, bool inUse);

namespace organizer_text {
inline constexpr const char* Title = "Organize Racks";
inline constexpr const char* EmployeeList = "Employee List";
inline constexpr const char* PersonalList = " Personalized Racks";
inline constexpr const char* Copy = "Copy to Personalized Racks";
inline constexpr const char* Remove = "Remove From Personalized Racks";
inline constexpr const char* MakeDefault = "Make Default";
inline constexpr const char* LockRacks = "Lock Racks";
inline constexpr const char* Apply = "Apply";
inline constexpr const char* Close = "Close";
inline constexpr const char* More = "More";
inline constexpr const char* RackFullTitle = " Rack Full";
std::string rackFull(int rack);
inline constexpr const char* SelectNameTitle = " Select a Name";
inline constexpr const char* SelectName =
    "You must select a name using the left mouse button before assigning a rack number.   ";
inline constexpr const char* AssignTitle = " Assign Rack";
inline constexpr const char* Assign =
    "Left click on a name in the list to select it.\n\nRight click again to assign the name to a specific rack.   ";
inline constexpr const char* WriteFailedTitle = " Racks Not Saved";
std::string writeFailed(int err);
}  // namespace organizer_text

}  // namespace qvl

// An employee's access: the rights of the "Access" menu, the daily access
// window with its spinners, second authentication and the workstation the
// employee's cards open on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/prompter.h"
#include "store/program_folder.h"

namespace qvl {

// The three states of the card creation and card management rights.
enum class CardRight : char { None = 'N', Any = 'Y', Department = 'D' };

struct AccessRights {
    bool security = false;
    CardRight cardCreation = CardRight::None;
    CardRight cardManagement = CardRight::None;
    bool options = false;
    bool employeeInfo = false;
    bool status = false;
    bool tools = false;
    bool mgmtMail = false;
    bool startup = false;
    bool termination = false;
    bool projects = false;
    bool all = false;
    bool quickView = false;
    bool operator==(const AccessRights&) const = default;
};

// The entries of the "Access" menu, in menu order.
enum class AccessItem {
    SecurityFunctions,
    CardCreation,            // a heading over its pair
    CreationAnyCards,
    CreationDepartmentOnly,
    CardManagement,          // a heading over its pair
    ManagementAnyCards,
    ManagementDepartmentOnly,
    OptionsMenu,
    EmployeeInfo,
    StatusButton,
    ToolsButton,
    ManagementMail,
    ProgramStartup,
    ProgramTermination,
    ProjectList,
    AllFunctions,
    QuickCardView,
};

struct AccessMenuEntry {
    AccessItem item;
    const char* caption;
    bool checked = false;
    bool enabled = true;
    bool heading = false;  // "Card Creation" / "Card Management": no check of its own
};

// The menu as shown for `rights`; the two "Department Cards Only" entries
// are disabled (and unchecked) when `hasDepartment` is false.
std::vector<AccessMenuEntry> accessMenu(const AccessRights& rights, bool hasDepartment);
// A click on an entry: a plain entry toggles; in a pair, checking one
// unchecks the other, clicking a checked one unchecks it. "Department
// Cards Only" without a department does nothing (false). True when the
// rights changed.
bool clickAccess(AccessRights& rights, AccessItem item, bool hasDepartment);
// Department rights dropped when the department is blank.
void dropDepartmentRights(AccessRights& rights);

// A time of the access window as the spinners show it: "hh:mm am".
struct AccessTime {
    int hour = 12;    // 1..12
    int minute = 0;   // 0..59
    bool pm = false;
    std::string text() const;
    bool operator==(const AccessTime&) const = default;
};
// Spinners: hours wrap 12 -> 1 and 1 -> 12, minutes 59 -> 0 and 0 -> 59.
void spinHour(AccessTime& t, int step);
void spinMinute(AccessTime& t, int step);
void toggleAmPm(AccessTime& t);
// Time numbers of the record (-HHMM, 24-hour) and back; a positive number
// is no window: nothing. Midnight is 0 (callers know from `AccessLimited`
// whether a window is set).
int16_t timeNumberOf(const AccessTime& t);
std::optional<AccessTime> accessTimeOf(int16_t timeNumber);

// The question of the "Require 2nd Authentication" box; Yes checks it.
Notice secondAuthQuestion(const std::string& pinCaption, const std::string& employeeIdCaption);

// "Any Workstation", then each "8LVQ/*.bmp" longer than 1000 bytes
// (name without ".bmp"), then `computerName` (each once).
std::vector<std::string> workstationList(const ProgramFolder& folder, const std::string& computerName);
// The record's `CardWorkstation` shown: the name after "~", trimmed, or
// "Any Workstation".
std::string shownWorkstation(const std::string& stored);

}  // namespace qvl

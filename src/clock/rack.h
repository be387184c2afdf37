// The card rack: which employees the clock window shows in its ten card
// places, with each one's current card and the colour of the last punch.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clock/rack_watch.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl {

inline constexpr int kRackPlaces = 10;

// One entry of the rack list: the clock list text and the slot.
using RackEntry = EmployeeListEntry;

// The clock's employee list of the table as it stands (see clockList).
inline std::vector<RackEntry> rackList(const EmployeeStore& employees) { return clockList(employees.slots); }

// A new business's first start shows an empty rack: with no current
// employee the rack explains how to fill it, from the management toolbar
// when this computer has management access, else how to open management
// on this computer first. Nothing when the rack has employees.
std::optional<std::string> emptyRackHint(const EmployeeStore& employees, bool managementAccess);

// "  " + last name + " , " + first name + " " + middle initial.
std::string placeCaption(const EmployeeRecord& r);
// True when the employee's message folder holds new mail ("*New.txt").
bool hasNewMail(const ProgramFolder& folder, const EmployeeRecord& r);

// An employee bound to a workstation ("~" + its name) shows only there,
// unless this computer has management access; "~ANY WORKSTATION" and
// anything without "~" show everywhere.
bool mayUseThisComputer(const EmployeeRecord& r, const std::string& computer, bool managementAccess);

enum class PunchStatus { None = 0, In = 1, Out = 2, Break = 3 };

struct StatusOnCard {
    PunchStatus status = PunchStatus::Out;
    int project = 0;  // record (0-based) of the latest entry today
    int cardSlot = -1;  // its slot
    int seconds = 0;    // its clock time, seconds after midnight
};

// The status from the latest entry of today over all projects: IN at an IN
// position, on break at an OUT position marked "b", else OUT (also with no
// entry today).
StatusOnCard EmployeeStatus(const Card& card, const Date& today, const DateFormats& f);

// The personalised racks of this computer ("QVLPersonalized").
struct PersonalRacks {
    bool inUse = false;                                // record 2 is "yes"
    std::vector<std::pair<std::string, int>> entries;  // list text, rack number
};
PersonalRacks readPersonalRacks(const ProgramFolder& folder);

struct CardPlace {
    int slot = 0;
    std::string caption;
    std::string number;
    std::string cardPath;  // blank when the employee has no current card
    PunchStatus status = PunchStatus::None;
    int project = 0;
    bool newMail = false;
    bool operator==(const CardPlace&) const = default;
};

struct RackRequest {
    int position = 0;                 // rack list index shown in place 0
    std::optional<int> personalRack;  // with personalised racks: the rack number shown
    std::string computer;
    bool managementAccess = false;
};

// Fills the ten places (fewer when the list runs out). With `watch`, each
// folder and card is stamped there just before it is read.
std::vector<CardPlace> EmpSlider(const ProgramFolder& folder, const EmployeeStore& employees,
                                 const std::vector<RackEntry>& list, const RackRequest& request, const Date& today,
                                 const DateFormats& f, RackWatch* watch = nullptr);

// Find your card: the rack position (0..19) and place at which the
// employee's card shows, trying the positions in turn.
struct FoundPlace {
    int position = 0;
    int place = 0;
};
std::optional<FoundPlace> findCardPlace(const ProgramFolder& folder, const EmployeeStore& employees,
                                        const std::vector<RackEntry>& list, RackRequest request, int slot,
                                        const Date& today, const DateFormats& f);

namespace rack_text {
inline constexpr const char* NotAvailableTitle = "Time Card Not Available";
inline constexpr const char* NotAvailable =
    "This employee's time card is currently being accessed.\n\nPlease try again or contact the employee.";
inline constexpr const char* QuickViewTitle = "Quick View";
inline constexpr const char* QuickViewOff = "Time Card Quick View is not enabled.";
inline constexpr const char* Searching = "Searching for your card.......";
inline constexpr const char* ClosedTitle = "Card Has Been Closed";
// The idle-card notice for an employee's name.
std::string idleClosed(const std::string& employeeName);
inline constexpr const char* AlertSentTitle = "Alert Sent";
inline constexpr const char* AlertSent = "An alert has been sent to management.";
inline constexpr const char* EmptyHintTitle = "No employees yet";
inline constexpr const char* EmptyHint =
    "Add your staff with \"Employee Info\" on the toolbar above, "
    "then make their time cards with \"Create Cards\".";
inline constexpr const char* EmptyHintNoManagement =
    "Management is not open on this computer. Click \"Security\" at the bottom of the window, "
    "give the master password and choose Yes for \"Allow Management Functions on Computer\": "
    "the management toolbar then appears, with \"Employee Info\" to add your staff.";
}  // namespace rack_text

}  // namespace qvl

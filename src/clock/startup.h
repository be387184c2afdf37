// The start-up sequence of a station, in order, with every question and
// window reached through hooks so that it runs the same in the program and
// in tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "admin/security_file.h"
#include "admin/security_level.h"
#include "clock/instance_lock.h"
#include "clock/security_choice.h"
#include "store/role.h"
#include "store/alarms.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

struct StartupHooks {
    // Shows the security settings window for `record`; true when the
    // settings were recorded, false when it was cancelled.
    std::function<bool(SecurityRecord& record)> showSecurityWindow;
    // Asks for the password at program start; true when accepted.
    std::function<bool()> askStartPassword;
    // Workstation: shows the clock synchronisation window for a moment
    // (its text says whether security settings were found).
    std::function<void(bool securityFound)> showClockSyncWindow;
    // Workstation: asks the named time server for its clock.
    std::function<void(const std::string& server)> runTimeSync;
    // The present time, for putting right the clock-in stamps and statuses
    // that a station stopped inside a punch left behind its card; without
    // it that is left to the automatic clock-out's first round.
    const Clock* clock = nullptr;
};

// Everything the clock window needs from start-up.
struct StationState {
    Role role = Role::Host;
    SecurityRecord security;
    std::string securityPath;
    Settings settings;
    SecurityLevel level = SecurityLevel::None;
    AlarmTable alarms;
    Labels labels;
    bool quickView = false;
    bool messagingEnabled = false;
    int alertCount = 0;
    InstanceLock instance;
    LockMethod locks = LockMethod::None;  // the file lock that works in the program folder
};

struct StartupResult {
    bool proceed = false;  // false: the program ends (the reason was shown)
    StationState state;
};

namespace startup_text {
inline constexpr const char* UpdateTitle = "Update Program";
extern const char* const UpdateQuestion;
inline constexpr const char* UpdatedTitle = "Update Successful";
inline constexpr const char* Updated = "Program update was successfully installed.";
inline constexpr const char* UpdateFailedTitle = "Upgrade Not Completed";
extern const char* const UpdateFailed;
inline constexpr const char* UpdateAbortedTitle = "Update Aborted by User";
extern const char* const UpdateAborted;
}  // namespace startup_text

// Runs the start-up sequence. `programPath` is the running program file
// (see keepStationProgramsInStep: the host/server keeps "QVLBWS" in the
// program folder a copy of it, or records its version).
StartupResult runStartup(const ProgramFolder& folder, Role role, SettingsStore& store, EmployeeStore& employees,
                         Prompter& prompter, StartupHooks& hooks, char localeDateOrder,
                         const std::string& programPath);

// The version string embedded in a program file, or blank.
std::string programFileVersion(const std::string& path);

// Host/server: puts a copy of the running program in the program folder as
// the workstation program, or offers to update it when its version differs.
void keepWorkstationProgramCurrent(const ProgramFolder& folder, const std::string& programPath, Prompter& prompter);

}  // namespace qvl

// Which security settings file a station starts with.
#pragma once

#include <optional>
#include <string>

#include "admin/security_file.h"
#include "store/program_folder.h"
#include "store/role.h"

namespace qvl {

// Which security settings file this station uses.
struct SecurityChoice {
    std::optional<SecurityRecord> record;
    std::string path;
    bool firstRun = false;           // host/server: no security file yet
    bool cannotStartHere = false;    // workstation before the host/server ever ran
};

inline constexpr const char* kCannotStartTitle = "Cannot Start on a Workstation";
inline constexpr const char* kCannotStartText =
    "You must run QVL on the host/server BEFORE attempting to run QVL on a workstation.";
inline constexpr const char* kAlreadyRunningTitle = "Program Already Running";
inline constexpr const char* kAlreadyRunningText = "Quorvel Basic is already running on this computer.";
inline constexpr const char* kRequiredInformationTitle = "Required Information";
extern const char* const kRequiredInformationText;

// The host/server uses "BFS.DAT", "UIHELP.HLP" or "SCREEN.BMP" (the last
// that exists). A workstation needs one of them to exist, then uses its own
// copy, made from the host/server's the first time: management access and
// the password questions off, clock synchronisation on.
SecurityChoice chooseSecurity(const ProgramFolder& folder, Role role);
// The settings the first run of the host/server proposes: the first
// computer on an empty program folder is the owner's, so management is
// allowed on it, behind the master password the owner is about to give.
SecurityRecord firstRunSecurity();
bool hostSecurityExists(const ProgramFolder& folder);

}  // namespace qvl

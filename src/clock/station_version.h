// The program on each station and the version the host/server runs.
//
// Where the program file lies directly in the program folder (the folder's
// own copy), the host/server keeps the workstation copy "QVLBWS" beside it
// current, and offers the update when the versions differ. A program that
// runs from anywhere else (a package in /usr/bin, a build tree) is installed
// on every computer by itself: nobody runs the folder's copy, so the host
// makes none and asks nothing. It records its version in the program folder
// instead, and a workstation running its own program warns at start-up when
// its version differs from the host/server's.
#pragma once

#include <optional>
#include <string>

#include "store/program_folder.h"
#include "store/prompter.h"
#include "store/role.h"

namespace qvl {

// The host/server's version, one line of text in the program folder.
inline constexpr const char* kHostVersionFile = "QVLHostVersion.txt";

// True when the running program file is not directly in the program folder
// (both compared with links resolved).
bool runsFromOwnInstall(const std::string& programPath, const ProgramFolder& folder);

// The version the host/server recorded; nothing when none is recorded.
std::optional<std::string> recordedHostVersion(const ProgramFolder& folder);
// Records `version` as the host/server's (written only when it changes).
[[nodiscard]] int recordHostVersion(const ProgramFolder& folder, const std::string& version);

// -1, 0 or 1 as dotted version `a` is older than, equal to or newer than
// `b`; nothing when either is not made of numbers joined by ".".
std::optional<int> compareVersions(const std::string& a, const std::string& b);

namespace station_version_text {
inline constexpr const char* DifferTitle = "Program Versions Differ";
std::string differ(const std::string& here, const std::string& host);
}  // namespace station_version_text

// Start-up step for the program file of this station (`programPath`, whose
// embedded version is read from it; a blank path does nothing). The
// host/server records its version and, running the folder's own copy, keeps
// the workstation copy current. A workstation running its own install warns
// once when its version differs from the recorded one, and goes on.
void keepStationProgramsInStep(const ProgramFolder& folder, Role role, const std::string& programPath,
                               Prompter& prompter);

}  // namespace qvl

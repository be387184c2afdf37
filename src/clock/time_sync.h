// Workstations follow the host/server's clock: an SNTP exchange with the
// server named in the security settings, as the stand-in for "net time".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "admin/security_file.h"
#include "store/role.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl {

inline constexpr size_t kSntpPacketLength = 48;

// A client request whose transmit time is `unixMs`.
std::string sntpRequest(int64_t unixMs);
// The clock offset (server minus local, milliseconds) from a server reply:
// sent at t1 and received at t4, both local Unix milliseconds. Nothing for
// a reply that is not a usable server answer.
std::optional<int64_t> sntpOffsetMs(std::string_view reply, int64_t t1, int64_t t4);

// The server of the security record without the backslashes Windows names
// carry ("\\FRONTDESK\" gives "FRONTDESK"); blank when none is named.
std::string timeServerName(const SecurityRecord& r);
// A workstation synchronises when the host/server allows it (NTS flag not
// "1000") and its own record asks for it.
bool wantsTimeSync(Role role, const Settings& s, const SecurityRecord& r);

// A workstation must be able to change files of the program folder; false
// when "NTSFile.rsc" exists but cannot be opened for writing.
bool workstationMayWrite(const ProgramFolder& folder);

namespace time_sync_text {
inline constexpr const char* Synchronizing = "Synchronizing Workstation Clock .......";
inline constexpr const char* Loading = "Loading Program ............";
inline constexpr const char* NoPermissionTitle = "Workstation Does Not Have Permission to Change Files On Server";
extern const char* const NoPermission;
}  // namespace time_sync_text

}  // namespace qvl

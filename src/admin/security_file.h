// The security settings file: master password, management access and the
// password questions of one computer. The host/server keeps it as
// "BFS.DAT" (and identical "UIHELP.HLP" and "SCREEN.BMP"); a workstation
// keeps its own copy as its computer folder name + ".bmp".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/program_folder.h"

namespace qvl {

inline constexpr size_t kSecurityRecordLength = 1938;

struct SecurityRecord {
    std::string SharePath;
    // The master password's stored form: a salted, deliberately slow hash
    // (40 characters), never the password itself. Blank when none is set.
    std::string MasterPassword;
    int16_t RequireMgmtPassword = 0;
    int16_t SyncTime = 0;
    int16_t AllowManagement = 0;
    std::string ServerName;
    int16_t PasswordAtClose = 0;
    int16_t PasswordAtStart = 0;
    int16_t LockOtherPrograms = 0;
    int16_t SecurityServerOnly = 0;

    std::string raw;  // the record as read; unused bytes are written back

    SecurityRecord();
    static SecurityRecord fromBytes(std::string_view bytes);
    std::string toBytes() const;
};

// The stored form of a master password: letters are compared without
// regard to case, so the trimmed password is upper-cased before hashing.
std::string hashMasterPassword(std::string_view plain);
// True when `typed` is the password whose stored form is `stored`;
// compared in constant time. A blank stored form matches nothing.
bool checkMasterPassword(std::string_view stored, std::string_view typed);

std::optional<SecurityRecord> readSecurityFile(const std::string& path);
// The host/server's copy: "BFS.DAT", or "UIHELP.HLP" or "SCREEN.BMP" when
// it is missing.
std::optional<SecurityRecord> readHostSecurity(const ProgramFolder& folder);
// Writes the host/server's three copies. Returns 0 or an errno.
[[nodiscard]] int writeHostSecurity(const ProgramFolder& folder, const SecurityRecord& r);
// The workstation's own copy ("8LVQ/" + computer name + ".bmp").
std::string workstationSecurityPath(const ProgramFolder& folder);
[[nodiscard]] int writeWorkstationSecurity(const ProgramFolder& folder, const SecurityRecord& r);

}  // namespace qvl

// Sharing the program folder with the workstations through a Samba user
// share ("net usershare add"), and what the share window shows of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "admin/command_runner.h"
#include "admin/security_file.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// The results the share window tells apart.
namespace share_result {
inline constexpr int Shared = 0;
inline constexpr int NotEnabled = 2114;  // Samba missing or user shares not allowed
inline constexpr int Exists = 2118;      // a share of that name exists
}  // namespace share_result

inline constexpr size_t kShareNameMax = 12;
inline constexpr const char* kDefaultShareName = "QVL Folder";

// Whether the share name box takes `c`: not one of ?=!#$%^&*()_+{}|:<>,./\;'[]
// nor the at sign, the double quote or a control character.
bool shareNameCharAllowed(char c);
// A name the share may take: 1 to 12 characters the box takes, not blank,
// and not starting with "-" (the sharing command would read it as an option).
bool validShareName(std::string_view name);

// The command lines, one argument each, for no shell to split: the share
// of `name` for `path` (the whole program folder, no guests), and the
// listing of every user's share of that name.
std::vector<std::string> usershareAddCommand(const std::string& name, const std::string& path);
std::vector<std::string> usershareListCommand(const std::string& name);

struct ShareOutcome {
    int code = share_result::Shared;
    std::string hint;  // for NotEnabled: what to install or enable
};
// What a run of the sharing command means.
ShareOutcome shareOutcomeOf(const CommandOutcome& run);
// Shares `path` as `name` unless a share of that name exists.
ShareOutcome ShareAdd(CommandRunner& runner, const std::string& name, const std::string& path);

// The notice for a result other than Shared.
Notice shareFailureNotice(const ShareOutcome& outcome);
// "//HOST/NAME/": how workstations reach the shared program folder.
std::string sharePathFor(std::string_view computer, std::string_view name);
// The share name inside a share path ("//HOST/NAME/" or "\\HOST\NAME\"
// give "NAME"); blank when the path is blank.
std::string shareNameOf(std::string_view sharePath);
// The program folder as the share's path: absolute, without the last "/".
std::string shareFolderPath(const ProgramFolder& folder);

// "Share Folder": shares the program folder; on success the record's
// share path is set and the host/server's copies written (not before the
// settings were first recorded: they have no master password yet), and the
// user is told. Returns the result code.
[[nodiscard]] int shareProgramFolder(const ProgramFolder& folder, CommandRunner& runner, SecurityRecord& record,
                                     const std::string& name, Prompter& prompter);

namespace share_text {
inline constexpr const char* Caption = "Share Program Folder";
inline constexpr const char* HostLabel = "Host / Server Name :";
inline constexpr const char* FolderLabel = "Folder to Share :";
inline constexpr const char* NameLabel = "Enter Share Name :";
inline constexpr const char* AdminRights = "You must have administrator rights to successfully share the folder.";
inline constexpr const char* ShareButton = "Share Folder";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Title = " File Sharing";
inline constexpr const char* Shared = "A shared folder has been successfully created.                       ";
inline constexpr const char* Exists = "A shared folder already exists with this share name.                 ";
inline constexpr const char* NotEnabled =
    "File sharing is not enabled on this computer.                        \n\n"
    "Enable File Sharing and try again.     ";
inline constexpr const char* Failed = "File Sharing Failed    Error Number :  ";
inline constexpr const char* FailedAdvice = "Verify that you are logged in with administrator rights.                   ";
inline constexpr const char* InstallSamba =
    "Install Samba on this computer (Debian: sudo apt install samba), then try again.";
inline constexpr const char* EnableUsershares =
    "Allow user shares in /etc/samba/smb.conf: \"usershare max shares = 100\" in [global].";
inline constexpr const char* JoinGroup =
    "Add this user to the group that may share folders (Debian: sudo usermod -aG sambashare USER), then log in "
    "again.";
inline constexpr const char* OwnFolder =
    "Share a program folder this user owns, or set \"usershare owner only = false\" in /etc/samba/smb.conf.";
}  // namespace share_text

}  // namespace qvl

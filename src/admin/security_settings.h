// Recording the security settings of this computer: the checks and
// questions of "Record Settings" and "Close" of the security settings
// window, without the window.
#pragma once

#include <string>

#include "admin/security_file.h"
#include "admin/time_verify.h"
#include "store/role.h"
#include "store/prompter.h"

namespace qvl {

// What the window's controls hold.
struct SecurityChoices {
    std::string password;  // typed; blank keeps the password already set
    bool allowManagement = false;
    bool requirePassword = false;
    bool passwordAtStart = false;
    bool passwordAtClose = false;
    bool syncTime = false;   // "Synchroniz Date and Time with Server"
    std::string serverName;  // "Host/Server Name"
};

SecurityChoices choicesFrom(const SecurityRecord& r);

enum class RecordResult { Recorded, ServerNotVerified, PasswordInvalid, NotConfirmed, WriteFailed };

// `base` with the choices filled in, as both kinds of recording store them:
// the password hashed when one was typed (a blank box keeps the stored
// one), no management password without management.
SecurityRecord withChoices(const SecurityRecord& base, const SecurityChoices& choices);

// Verifies the time server when synchronisation is chosen (through
// `serverClock`; without one nothing verifies), checks the password, asks
// for confirmation, fills `record` and writes it (host/server: its three
// copies; workstation: its own copy), then tells the user. `record`
// changes only when the settings were recorded.
RecordResult recordSecuritySettings(const ProgramFolder& folder, Role role, SecurityRecord& record,
                                    const SecurityChoices& choices, Prompter& prompter,
                                    ServerClock* serverClock = nullptr);

// "Close" with changes not recorded: true when the user wants to discard them.
bool discardSecurityChanges(Prompter& prompter);

namespace security_text {
inline constexpr const char* WindowCaption = "Security & Data Settings";
inline constexpr const char* PasswordInvalidTitle = "Master Password Not Valid";
inline constexpr const char* PasswordInvalid =
    "This password is required to access Management and Security functions.\n\n"
    "You must enter a Master Password of 4 or more characters.";
inline constexpr const char* RecordTitle = "Record Settings";
inline constexpr const char* RecordQuestion = "Record these settings for this computer ?";
inline constexpr const char* RecordedTitle = "Changes Succesfully Recorded";
inline constexpr const char* Recorded = "Changes have been recorded for this computer.";
inline constexpr const char* DiscardTitle = "Changes Have Been Made";
inline constexpr const char* Discard =
    "You have made changes but have not recorded them.\n\n"
    "To implement the changes you should click Record Settings before closing screen.\n\n"
    "Do you still wish to discard the changes ?";
inline constexpr const char* AllowManagement = "Allow Management Functions on Computer";
inline constexpr const char* RequirePassword = "Require Password to Access Management Functions";
inline constexpr const char* PasswordAtStart = "Require Password to Start Program";
inline constexpr const char* PasswordAtClose = "Require Password to Close Program";
inline constexpr const char* ShowCharacters = "Show Password Characters";
inline constexpr const char* SyncTime = "Synchroniz Date and Time with Server";
inline constexpr const char* ServerName = "Host/Server Name";
inline constexpr const char* Verify = "Verify";
inline constexpr const char* ShareName = "Folder Share Name :";
inline constexpr const char* NotSet = "Not Set";
inline constexpr const char* ShareFolder = "Share Folder";
inline constexpr const char* WorkstationAccess = "Workstation Access";
inline constexpr const char* CurrentSettings = "Current Settings";
inline constexpr const char* Instructions = "Click here for brief instructions.";
inline constexpr const char* Heading = "Security and Data Settings";
inline constexpr const char* MasterPassword = "Master Password";
inline constexpr const char* Password = "Password";
inline constexpr const char* Close = "Close";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Back = "Back";
inline constexpr const char* ChangeBar = "Change Workstation Settings for :  ";
inline constexpr const char* NotAvailableTitle = "Function Not Available";
inline constexpr const char* NotAvailable = "      This function can only be accessed on the host/server computer.";
}  // namespace security_text

}  // namespace qvl

// Recording the security settings of this computer: the checks and
// questions of "Record Settings" and "Close" of the security settings
// window, without the window.
#pragma once

#include <string>

#include "admin/security_file.h"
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
};

SecurityChoices choicesFrom(const SecurityRecord& r);

enum class RecordResult { Recorded, PasswordInvalid, NotConfirmed, WriteFailed };

// Checks the password, asks for confirmation, fills `record` and writes it
// (host/server: its three copies; workstation: its own copy), then tells
// the user. `record` changes only when the settings were recorded.
RecordResult recordSecuritySettings(const ProgramFolder& folder, Role role, SecurityRecord& record,
                                    const SecurityChoices& choices, Prompter& prompter);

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
}  // namespace security_text

}  // namespace qvl

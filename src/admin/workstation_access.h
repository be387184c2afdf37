// The workstations that may use the program: the security settings copy
// each one keeps in "8LVQ/" (its computer name + ".bmp"), listed, shown,
// removed and changed from the security settings window. A workstation
// reads its copy when it starts, so a change takes effect at its next start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "admin/security_settings.h"

namespace qvl {

// The names of the workstation copies: "8LVQ/*.bmp" files of more than
// 1000 bytes, less ".bmp", sorted.
std::vector<std::string> workstationNames(const ProgramFolder& folder);
std::string workstationCopyPath(const ProgramFolder& folder, const std::string& name);

// "Current Settings" of a workstation's copy, one line a value.
Notice currentSettingsNotice(const std::string& name, const SecurityRecord& r);
// The paragraphs of "Setting Workstation Access", for a host/server whose
// share path is `sharePath` (blank: not shared).
std::string workstationInstructions(const std::string& sharePath);

class WorkstationAccess {
public:
    WorkstationAccess(const ProgramFolder& folder, Prompter& prompter);

    const std::vector<std::string>& names() const { return names_; }
    void reload();

    // "Show": the copy's settings, or "No Setup Found".
    void show(const std::string& name);
    // "Delete": after the question, the copy is deleted and the name
    // leaves the list; true when it did.
    bool remove(const std::string& name);
    // "Change": the copy to edit; nothing (and "No Setup Found") when it
    // is gone.
    std::optional<SecurityRecord> load(const std::string& name);
    // "Record Settings" while changing a workstation: asks, then writes the
    // copy with the choices, the host/server's share path and access to
    // the security settings only with management. No server or password
    // check: the host/server decides for the workstation.
    RecordResult record(const std::string& name, const std::string& sharePath, const SecurityRecord& copy,
                        const SecurityChoices& choices);

private:
    const ProgramFolder& folder_;
    Prompter& prompter_;
    std::vector<std::string> names_;
};

namespace workstation_text {
inline constexpr const char* PanelHeading = "Workstations that can access Quorvel";
inline constexpr const char* PanelNote =
    "If you do not see a workstation in the list above then no Security & Data Settings file has been created for "
    "that workstation.";
inline constexpr const char* Show = "Show";
inline constexpr const char* Delete = "Delete";
inline constexpr const char* Change = "Change";
inline constexpr const char* Close = "Close";
inline constexpr const char* NoSetupTitle = "No Setup Found";
inline constexpr const char* NoSetup = "No settings found for this workstation.          ";
inline constexpr const char* CurrentTitle = "Current Settings";
inline constexpr const char* RemoveTitle = "Remove Workstation Access";
inline constexpr const char* Remove =
    "Are you sure you want to delete it from the list ?\n\n"
    "Removing this workstation from the list will prevent access to Quorvel Basic from that station.";
inline constexpr const char* RecordQuestion = "Record these settings for workstation :  ";
inline constexpr const char* RecordedTitle = " Access Created";
inline constexpr const char* Recorded = "Changes have been recorded for this workstation : ";
inline constexpr const char* TakesEffect =
    "These changes will take effect the next time Quorvel Basic is started on this workstation.      ";
inline constexpr const char* InstructionsTitle = "Setting Workstation Access";
inline constexpr const char* SetupTitle = "Setup Workstation Access";
inline constexpr const char* NotShared =
    "The program folder has NOT been shared. Share the program folder and then follow the instructions below.      ";
inline constexpr const char* NotSharedName = "Folder is not shared    ";
// The password cannot be shown: only its salted hash is kept.
inline constexpr const char* PasswordKept = "(set; kept only as a protected hash)";
inline constexpr const char* PasswordNone = "(none)";
}  // namespace workstation_text

}  // namespace qvl

// The rules of the setup menu (the clock window's Options button): which
// entries carry a check mark, what a click saves, and the flags published
// to the workstations.
#pragma once

#include <functional>
#include <string>

#include "admin/password_check.h"
#include "store/clock.h"
#include "store/program_folder.h"
#include "store/prompter.h"
#include "store/role.h"
#include "store/settings.h"

namespace qvl {

// The check marks of the menu.
struct SetupMarks {
    bool sound = true;                  // "Sound On"
    bool printingEnabled = true;        // "Employee Time Card Printing" > "Enabled"
    bool backOfCard = false;            // > "Include Back of Card"
    bool pinChangeDisabled = false;     // "Disable Employee PIN Number Change"
    bool commandAccessDisabled = true;  // "Disable Command/MS-DOS Access"
};

struct SetupHooks {
    // Asks for the password of a protected action; true when accepted.
    std::function<bool(PasswordPurpose)> askPassword;
    // The warning beep.
    std::function<void()> beep;
};

class SetupOptions {
public:
    // The Command/MS-DOS mark is taken from the program folder now, as the
    // station starts: set unless the folder "QVLCOMACCESS" exists.
    SetupOptions(const ProgramFolder& folder, Role role, Settings& settings, SettingsStore& store, const Clock& clock,
                 Prompter& prompter, SetupHooks hooks);

    // The marks as the menu opens, from the settings in memory.
    SetupMarks marks() const;

    void toggleSound();
    // "Enabled" and "Include Back of Card": the "NEPA" flag.
    void clickPrintingEnabled();
    void clickBackOfCard();
    void togglePinChange();
    // Unchecking asks for the password and whether to keep it off at every
    // start; checking needs neither.
    void clickCommandAccess();

private:
    void setNepa(const char* flag);
    void publish();

    const ProgramFolder& folder_;
    Role role_;
    Settings& settings_;
    SettingsStore& store_;
    const Clock& clock_;
    Prompter& prompter_;
    SetupHooks hooks_;
    bool commandAccessDisabled_ = true;
};

namespace setup_text {
inline constexpr const char* EditProgramDefaults = "Edit Program Defaults";
inline constexpr const char* SelectPrinter = "Select Default Printer";
inline constexpr const char* SoundOn = "Sound On";
inline constexpr const char* Printing = "Employee Time Card Printing";
inline constexpr const char* PrintingEnabled = "Enabled";
inline constexpr const char* BackOfCard = "Include Back of Card";
inline constexpr const char* PinChange = "Disable Employee PIN Number Change";
inline constexpr const char* CommandAccess = "Disable Command/MS-DOS Access";
inline constexpr const char* Shortcut = "Create Desktop Shortcut";
inline constexpr const char* BackupRestore = "Backup / Restore Data";
inline constexpr const char* Backup = "Backup Data";
inline constexpr const char* Restore = "Restore Data";
inline constexpr const char* EmailNotifications = "Set Email Notifications";
inline constexpr const char* Alarms = "Set  Alarms";
inline constexpr const char* ProjectList = "Edit Project List";
inline constexpr const char* Messaging = "Enable Employee To Employee Messaging";
inline constexpr const char* TuneUp = "Tune Up";
inline constexpr const char* CreateArchive = "Create Time Card Archive";
inline constexpr const char* RetrieveArchive = "Retrieve Time Card Archive";

inline constexpr const char* DeactivateTitle = "Deactivate Command/MS-DOS Access";
extern const char* const Deactivate;
}  // namespace setup_text

}  // namespace qvl

// The program folder that all stations share, and this computer's place in
// it. Every path the program uses is built here from a relative name.
#pragma once

#include <string>
#include <string_view>

namespace qvl {

class ProgramFolder {
public:
    // `root` is the folder itself; `computer` the name of this computer.
    ProgramFolder(std::string root, std::string computer);

    // The folder with a trailing "/".
    const std::string& root() const { return root_; }
    const std::string& computer() const { return computer_; }

    // root + relative name ("/" separated), matched without regard to case
    // against what is on disk; the name as given when nothing matches yet.
    std::string path(std::string_view relative) const;

    // "8LVQ/" + computer name, as a folder.
    std::string computerFolder() const;
    // A per-computer file: the computer folder's path directly followed by
    // `name` ("8LVQ/FRONTDESKInf.txt").
    std::string computerFile(std::string_view name) const;
    // Creates the computer folder (errors ignored).
    void ensureComputerFolder() const;

    bool exists(std::string_view relative) const;
    bool folderExists(std::string_view relative) const;
    void createFolder(std::string_view relative) const;

private:
    std::string root_;
    std::string computer_;
};

// Names of the program folder's shared files and folders.
namespace names {
inline constexpr const char* Cards = "QVLCards";
inline constexpr const char* Messages = "Messages";
inline constexpr const char* ManagementMessages = "Messages/Management";
inline constexpr const char* CardArchive = "Card Archive";
inline constexpr const char* Backup = "QVL Backup";
inline constexpr const char* AlarmSounds = "Alarm Sounds";
inline constexpr const char* ComputerRoot = "8LVQ";
inline constexpr const char* ComAccess = "QVLCOMACCESS";
inline constexpr const char* ShiftNotifications = "SNF";

inline constexpr const char* EmployeeFile = "QVLEmployeeV6.dat";
inline constexpr const char* PastEmployeeFile = "IAEmployee.dat";
inline constexpr const char* EmployeeIndex = "ERecs.dat";
inline constexpr const char* EmployeeBackup = "QVLEmployeeV6.bak";
inline constexpr const char* AutoClockOut = "AC.dat";
inline constexpr const char* NotifyList = "NotifyList.txt";
inline constexpr const char* Bulletins = "Bulletin.txt";
inline constexpr const char* Alerts = "AlertMessages.txt";
inline constexpr const char* Labels = "labels.dat";
inline constexpr const char* ProgramDefaults = "ProgSet.rsc";
inline constexpr const char* NtsBroadcast = "NTSFile.rsc";
inline constexpr const char* NepaBroadcast = "NEPAFile.rsc";
inline constexpr const char* DateBroadcast = "DFile.rsc";
inline constexpr const char* Projects = "Tasks.rsc";
inline constexpr const char* CardCreation = "NCards.TXT";
inline constexpr const char* PayRateDefaults = "PRADefault.inf";
inline constexpr const char* MailSettings = "QVLSMTPAddresses.inf";
inline constexpr const char* Security = "BFS.DAT";
inline constexpr const char* Workstations = "LANC.DAT";
inline constexpr const char* Alarms = "Alarms.txt";
inline constexpr const char* BirthdayChoice = "ABD.TXT";
inline constexpr const char* Flag24Hour = "24hr.rsc";
inline constexpr const char* FlagNoTimeSync = "NTS.RSC";
inline constexpr const char* FlagMessaging = "EME.RSC";
}  // namespace names

}  // namespace qvl

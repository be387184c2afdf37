/*
 * Decides which security record a station starts from. A host or server uses the last host file
 * that exists, or marks a first run when none exists. A workstation needs one of those files to
 * exist. It then reads its own copy, or builds one from the host's file with management and the
 * password questions off. The server name is then given a trailing backslash.
 */
#include "clock/security_choice.h"

#include <algorithm>
#include <iterator>

#include "store/text.h"

namespace qvl {

const char* const kRequiredInformationText =
    "To run Quorvel Basic you must intialize the following settings....\n\n"
    "Share the program folder on the host/server if workstations will access the software.       \n\n"
    "Select whether or not a computer will have access to Management Functions.\n\n"
    "Enter a Master Password. Management will use this password to access sensitive information.\n\n"
    "Select whether the Master Password is required to access Management Functions.\n\n"
    "Enter the name of the server on the network.\n\n"
    "Select whether the computer will synchronize its date and time to match the servers date and time.\n\n"
    "These settings can be applied to this computer or to any computer running Quorvel Basic on the network.";

namespace {
// The order matters: chooseSecurity keeps the last name in this list that exists.
const char* const kHostSecurityNames[] = {names::Security, "UIHELP.HLP", "SCREEN.BMP"};
}  // namespace

SecurityRecord firstRunSecurity() {
    SecurityRecord r;
    // -1 is the "on" value of these fields, as SyncTime = -1 shows further down.
    r.AllowManagement = -1;
    r.RequireMgmtPassword = -1;
    return r;
}

bool hostSecurityExists(const ProgramFolder& folder) {
    return std::any_of(std::begin(kHostSecurityNames), std::end(kHostSecurityNames),
                       [&](const char* n) { return folder.exists(n); });
}

SecurityChoice chooseSecurity(const ProgramFolder& folder, Role role) {
    SecurityChoice c;
    std::string hostPath;
    for (const char* n : kHostSecurityNames)
        if (folder.exists(n)) hostPath = folder.path(n);
    if (role == Role::Host) {
        // With no host file at all, a first run proposes the names::Security path.
        c.firstRun = hostPath.empty();
        c.path = hostPath.empty() ? folder.path(names::Security) : hostPath;
        if (!hostPath.empty()) c.record = readSecurityFile(hostPath);
        return c;
    }
    if (hostPath.empty()) {
        c.cannotStartHere = true;
        return c;
    }
    c.path = workstationSecurityPath(folder);
    c.record = readSecurityFile(c.path);
    if (!c.record) {
        // The copy is always made from names::Security, even when hostPath found another name; if
        // that file cannot be read, the workstation cannot start.
        auto host = readSecurityFile(folder.path(names::Security));
        if (!host) {
            c.cannotStartHere = true;
            return c;
        }
        // A new workstation starts without management access and without
        // password questions, and follows the host/server's clock.
        host->AllowManagement = 0;
        host->RequireMgmtPassword = 0;
        host->PasswordAtStart = 0;
        host->PasswordAtClose = 0;
        host->SyncTime = -1;
        // Not written: the copy is made again at the next start, from the same file.
        (void)writeWorkstationSecurity(folder, *host);
        c.record = host;
    }
    if (c.record) {
        std::string server = trimRight(c.record->ServerName);
        // For example, "SRV  " becomes "SRV\", and an empty name stays empty.
        if (!server.empty() && server.back() != '\\') server += '\\';
        c.record->ServerName = server;
    }
    return c;
}

}  // namespace qvl

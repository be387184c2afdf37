/*
 * Runs a station's start-up in a fixed order and keeps the workstation copy of the program
 * current. runStartup fills a StationState and returns early with proceed false when this computer
 * may not start, another instance holds the lock, the first-run security window is cancelled or
 * the start password is refused; a missing working file lock is reported but does not stop it.
 * Windows and questions go through StartupHooks and the Prompter, and an empty hook counts as
 * declined where an answer is needed. programFileVersion lets the host compare its own program
 * with the workstation copy without reading its own file.
 */
#include "clock/startup.h"

#include <sys/stat.h>

#include "clock/auto_out.h"
#include "clock/punch_reconcile.h"
#include "clock/station_version.h"
#include "clock/time_sync.h"
#include "messages/employee_alerts.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/stale_temp.h"
#include "store/text.h"
#include "version.h"

namespace qvl {

namespace startup_text {
const char* const UpdateQuestion =
    "The workstation version of this software needs to be updated by the host/server version.\n\n"
    "Please close QVL on all workstation before continuing update.\n\n"
    "Do you want to proceed with the update ?";
const char* const UpdateFailed =
    "Update was not successful.\n\n"
    "Program may be in use on a workstation.\n\n"
    "Close QVL on all workstations and re-start QVL on the host/server to complete the upgrade.";
const char* const UpdateAborted =
    "You choose not update the workstation version at this time.\n\n"
    "Data integrity may be at risk on workstations.\n\n"
    "You can do the update again by re-starting the program.";
}  // namespace startup_text

namespace {

// Marks the copy executable only when the atomic copy succeeded; the chmod outcome is not part of
// the returned code.
int copyProgram(const std::string& from, const std::string& to) {
    const int err = copyFileAtomic(from, to);
    if (err == 0) ::chmod(to.c_str(), 0755);
    return err;
}

}  // namespace

std::string programFileVersion(const std::string& path) {
    // The running program's own version is compiled in; its file (a hundred
    // megabytes with debugging information) need not be read at every start.
    struct stat self {}, file {};
    // Same device and inode means path names the running file itself, so the compiled-in version
    // is the answer.
    if (::stat("/proc/self/exe", &self) == 0 && ::stat(path.c_str(), &file) == 0 && self.st_dev == file.st_dev &&
        self.st_ino == file.st_ino)
        return versionString();
    // Otherwise the version is the text after the mark up to a NUL byte or 32 bytes, whichever
    // comes first; blank when the file cannot be read or has no mark.
    const auto bytes = readWholeFile(path);
    if (!bytes) return {};
    static const std::string mark = "QVL-VERSION:";
    const size_t at = bytes->find(mark);
    if (at == std::string::npos) return {};
    const size_t start = at + mark.size();
    const size_t end = bytes->find('\0', start);
    return bytes->substr(start, std::min<size_t>(end, start + 32) - start);
}

// Does nothing without an existing program path or when both versions are equal. A missing
// workstation copy is created without asking and a failed copy there is not reported; only a
// differing version asks, and a No leaves the old copy in place with a warning.
void keepWorkstationProgramCurrent(const ProgramFolder& folder, const std::string& programPath, Prompter& prompter) {
    if (programPath.empty() || !fileExists(programPath)) return;
    const std::string target = folder.path("QVLBWS");
    if (!fileExists(target)) {
        copyProgram(programPath, target);
        return;
    }
    if (programFileVersion(programPath) == programFileVersion(target)) return;
    if (!prompter.ask({startup_text::UpdateQuestion, startup_text::UpdateTitle, Icon::Question})) {
        prompter.notify({startup_text::UpdateAborted, startup_text::UpdateAbortedTitle, Icon::Exclamation});
        return;
    }
    if (copyProgram(programPath, target) == 0)
        prompter.notify({startup_text::Updated, startup_text::UpdatedTitle, Icon::Information});
    else
        prompter.notify({startup_text::UpdateFailed, startup_text::UpdateFailedTitle, Icon::Critical});
}

StartupResult runStartup(const ProgramFolder& folder, Role role, SettingsStore& store, EmployeeStore& employees,
                         Prompter& prompter, StartupHooks& hooks, char localeDateOrder,
                         const std::string& programPath) {
    StartupResult result;
    StationState& s = result.state;
    s.role = role;

    // Alarms, labels and quick view load before any check that can stop the start, so the state
    // carries them even when proceed is false; quick view is on whenever Inf.txt exists in this
    // computer's folder.
    folder.ensureComputerFolder();
    s.alarms = LoadAlarms(folder);
    s.labels = readLabels(folder);
    s.quickView = fileExists(folder.computerFile("Inf.txt"));

    SecurityChoice choice = chooseSecurity(folder, role);
    if (choice.cannotStartHere) {
        prompter.notify({kCannotStartText, kCannotStartTitle, Icon::Critical});
        return result;
    }
    s.alertCount = countEmployeeAlerts(folder);

    // Every lock of this run (cards, shared lists, this instance) uses the
    // lock that works in the folder; where none does, the clock runs but
    // opens no card.
    s.locks = chooseLockMethod(folder.root()).method;
    if (s.locks == LockMethod::None) prompter.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});

    // Only one instance per computer runs: s.instance holds the lock for as long as the returned
    // state lives, so dropping the result releases it.
    auto instance = InstanceLock::acquire(folder);
    if (!instance) {
        prompter.notify({kAlreadyRunningText, kAlreadyRunningTitle, Icon::Exclamation});
        return result;
    }
    s.instance = std::move(*instance);
    // Saves stopped half-way (a killed writer) leave their temporary files.
    (void)removeStaleTemporaries(folder);

    s.messagingEnabled = folder.exists(names::FlagMessaging);
    // The host/server flag goes to loadSettings, and the security level comes from the scrambled
    // start setting just loaded.
    s.settings = loadSettings(store, folder, role == Role::Host, localeDateOrder);
    s.level = securityLevelFromStart(s.settings.start);

    // Workstation only: the sync window shows first; without write permission no time sync is
    // tried, and a sync also needs a security record whose settings want it and the runTimeSync
    // hook.
    if (role == Role::Workstation) {
        if (hooks.showClockSyncWindow) hooks.showClockSyncWindow(choice.record.has_value());
        if (!workstationMayWrite(folder)) {
            prompter.notify({time_sync_text::NoPermission, time_sync_text::NoPermissionTitle, Icon::Critical});
        } else if (choice.record && wantsTimeSync(role, s.settings, *choice.record) && hooks.runTimeSync) {
            hooks.runTimeSync(timeServerName(*choice.record));
        }
    }

    // The employee table is rebuilt in full before the reconcile passes, which take the loaded
    // table.
    employees.LoadEmployeeList(LoadMode::FullRebuildIndex);
    if (hooks.clock) {
        // The slots put right are only for tests.
        (void)reconcileClockInStamps(folder, employees, hooks.clock->now(), s.settings);
        (void)reconcileStatuses(folder, employees, hooks.clock->now(), s.settings);
    }

    // On a first run the security window edits a fresh record; once it is recorded, chooseSecurity
    // runs again to pick up the file written. Cancelling, or having no window hook, ends the
    // start.
    if (choice.firstRun) {
        prompter.notify({kRequiredInformationText, kRequiredInformationTitle, Icon::Information});
        SecurityRecord fresh = firstRunSecurity();
        if (!hooks.showSecurityWindow || !hooks.showSecurityWindow(fresh)) return result;
        choice = chooseSecurity(folder, role);
    }
    // Without a record s.security keeps its defaults, and the start-password check below reads
    // those.
    if (choice.record) s.security = *choice.record;
    s.securityPath = choice.path;

    keepStationProgramsInStep(folder, role, programPath, prompter);

    // -1 demands the start password; without the hook this counts as refused.
    if (s.security.PasswordAtStart == -1) {
        if (!hooks.askStartPassword || !hooks.askStartPassword()) return result;
    }
    result.proceed = true;
    return result;
}

}  // namespace qvl

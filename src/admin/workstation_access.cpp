/*
 * Manages the per-workstation security copies kept as ".bmp" files under names::ComputerRoot in
 * the program folder. workstationNames lists them, and WorkstationAccess caches that list in
 * names_ at construction and on reload. show and load read a copy, remove deletes one after a
 * confirmation and drops it from names_, and record writes one. Every copy path goes through
 * workstationCopyPath, so names pass through safeComponent. The free functions also build the
 * "Current Settings" text and the setup instructions.
 */
#include "admin/workstation_access.h"

#include "admin/folder_share.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace text = workstation_text;

namespace {

// Files of this size or smaller are not listed even when they end in ".bmp": a 1000-byte file is
// skipped and a 1001-byte one is kept.
constexpr int64_t kMinCopyBytes = 1000;
// Eleven blanks follow every value line of the settings notice.
const char* const kEleven = "           ";

// Any nonzero flag reads "True", so 1 and -1 both do.
std::string truth(int16_t v) { return v != 0 ? "True" : "False"; }

std::string copiesFolder(const ProgramFolder& folder) { return folder.path(names::ComputerRoot); }

}  // namespace

std::vector<std::string> workstationNames(const ProgramFolder& folder) {
    std::vector<std::string> out;
    const std::string dir = copiesFolder(folder);
    for (const std::string& file : listMatching(dir, "*.bmp")) {
        const auto size = fileSize(dir + "/" + file);
        // A file whose size cannot be read is skipped just like a small one.
        if (!size || *size <= kMinCopyBytes) continue;
        // Drops the four characters of ".bmp": "FRONTDESK.bmp" gives "FRONTDESK".
        out.push_back(file.substr(0, file.size() - 4));
    }
    return out;  // sorted by the listing
}

std::string workstationCopyPath(const ProgramFolder& folder, const std::string& name) {
    return folder.path(std::string(names::ComputerRoot) + "/" + safeComponent(name + ".bmp"));
}

Notice currentSettingsNotice(const std::string& name, const SecurityRecord& r) {
    // Only whether a non-blank password is recorded is shown, never the password.
    const std::string password = trim(r.MasterPassword).empty() ? text::PasswordNone : text::PasswordKept;
    const std::pair<const char*, std::string> lines[] = {
        {"Workstation Name : ", upper(name)},
        {"Program Data Folder : ", upper(trim(r.SharePath))},
        {"Workstation has Access to Manager Functions : ", truth(r.AllowManagement)},
        {"Require Password to Access Manager Functions : ", truth(r.RequireMgmtPassword)},
        {"Server Name : ", upper(trim(r.ServerName))},
        {"Synchronize Workstation Time with Server Time : ", truth(r.SyncTime)},
        {"Require Password at Program Start : ", truth(r.PasswordAtStart)},
        {"Require Password at Program Close : ", truth(r.PasswordAtClose)},
        {"Management Functions Password for this Workstation : ", password},
    };
    std::string out;
    // Lines are separated by a blank line, with none before the first.
    for (const auto& [label, value] : lines) out += (out.empty() ? "" : "\n\n") + std::string(label) + value + kEleven;
    return {out, text::CurrentTitle, Icon::Information};
}

std::string workstationInstructions(const std::string& sharePath) {
    const std::string share = shareNameOf(sharePath);
    std::string out;
    // A blank share name switches both this opening warning and the folder line below to the
    // not-shared texts.
    if (share.empty()) out += std::string(text::NotShared) + "\n\n";
    out += "You need to record Security & Data Settings for each workstation that will access the program.    \n\n"
           "Go to the workstation and open the network in its file manager (\"Other Locations\" or \"Network\")\n\n"
           "In the network OPEN (mount) the shared folder :  ";
    out += share.empty() ? std::string(text::NotSharedName) : upper(share) + "    ";
    out += "\n\n"
           "Start the workstation program QVLBWS on the shared folder (for example QVLBWS --folder /mnt/timeclock) "
           "to start Quorvel Basic       \n\n"
           "Follow the instructions for setting up workstation access.       \n\n"
           "After the intial workstation setup any changes must be made at the host/server.\n\n"
           "To later remove this access or change the settings . . .       \n"
           "1.  Go to the host/server and run Quorvel Basic.\n"
           "2.  Click on the Security & Data Settings icon.\n"
           "3.  Click on the Workstation Access button to remove or change settings.";
    return out;
}

WorkstationAccess::WorkstationAccess(const ProgramFolder& folder, Prompter& prompter)
    : folder_(folder), prompter_(prompter) {
    // The list is read once here; files added or removed later appear only after reload.
    reload();
}

void WorkstationAccess::reload() { names_ = workstationNames(folder_); }

std::optional<SecurityRecord> WorkstationAccess::load(const std::string& name) {
    auto r = readSecurityFile(workstationCopyPath(folder_, name));
    // When readSecurityFile gives nothing, the user sees "No Setup Found" and the caller gets an
    // empty optional.
    if (!r) prompter_.notify({text::NoSetup, text::NoSetupTitle, Icon::Exclamation});
    return r;
}

void WorkstationAccess::show(const std::string& name) {
    if (const auto r = load(name)) prompter_.notify(currentSettingsNotice(name, *r));
}

bool WorkstationAccess::remove(const std::string& name) {
    if (!prompter_.ask({text::Remove, text::RemoveTitle, Icon::Question})) return false;
    // Errors ignored: a copy already gone leaves the list all the same.
    (void)removeFile(workstationCopyPath(folder_, name));
    // Removes every entry equal to the name, so the cached list matches the folder without a
    // reload.
    std::erase(names_, name);
    return true;
}

RecordResult WorkstationAccess::record(const std::string& name, const std::string& sharePath,
                                       const SecurityRecord& copy, const SecurityChoices& choices) {
    // Declining writes nothing and leaves the copy as it was.
    if (!prompter_.ask({text::RecordQuestion + name, security_text::RecordTitle, Icon::Question}))
        return RecordResult::NotConfirmed;
    // The copy's own share path is replaced by the host/server's; SecurityServerOnly becomes 0
    // with management and -1 without.
    SecurityRecord next = withChoices(copy, choices);
    next.SharePath = sharePath;
    next.SecurityServerOnly = choices.allowManagement ? 0 : -1;
    // Made before the write, so recording the first workstation has a folder to write into.
    folder_.createFolder(names::ComputerRoot);
    // A nonzero result is the error number shown to the user. record does not add to names_, so a
    // new name appears only after reload.
    if (const int err = writeFileAtomic(workstationCopyPath(folder_, name), next.toBytes())) {
        prompter_.notify({"The settings could not be recorded.\n\nError Number : " + std::to_string(err),
                          security_text::RecordTitle, Icon::Critical});
        return RecordResult::WriteFailed;
    }
    prompter_.notify({text::Recorded + upper(name) + "\n\n" + text::TakesEffect, text::RecordedTitle,
                      Icon::Information});
    return RecordResult::Recorded;
}

}  // namespace qvl

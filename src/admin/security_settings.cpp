/*
 * Converts between the stored security record and the window's choices, and runs the Record
 * Settings sequence in order: time-server check, password check, confirmation, write, then report.
 * Flags are stored as -1 for on and 0 for off, and a blank password box keeps the hash already
 * stored.
 */
#include "admin/security_settings.h"

#include <cctype>

#include "store/text.h"

namespace qvl {

// Only -1 counts as on; any other stored value reads as off.
SecurityChoices choicesFrom(const SecurityRecord& r) {
    SecurityChoices c;
    c.allowManagement = r.AllowManagement == -1;
    c.requirePassword = r.RequireMgmtPassword == -1;
    c.passwordAtStart = r.PasswordAtStart == -1;
    c.passwordAtClose = r.PasswordAtClose == -1;
    c.syncTime = r.SyncTime == -1;
    c.serverName = serverHostName(r.ServerName);
    return c;
}

namespace {
bool lettersAndDigits(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isalnum(c)) return false;
    return true;
}
// On is stored as -1, which is the value choicesFrom tests for.
int16_t flag(bool on) { return on ? -1 : 0; }
}  // namespace

SecurityRecord withChoices(const SecurityRecord& base, const SecurityChoices& choices) {
    SecurityRecord next = base;
    const std::string typed = trim(choices.password);
    // Only the hash is stored; a blank or all-space box leaves base's hash as it was.
    if (!typed.empty()) next.MasterPassword = hashMasterPassword(typed);
    next.ServerName = trim(choices.serverName);
    next.AllowManagement = flag(choices.allowManagement);
    // Stored as on only when management is also allowed, whatever the box says.
    next.RequireMgmtPassword = flag(choices.allowManagement && choices.requirePassword);
    next.SyncTime = flag(choices.syncTime);
    next.PasswordAtStart = flag(choices.passwordAtStart);
    next.PasswordAtClose = flag(choices.passwordAtClose);
    return next;
}

RecordResult recordSecuritySettings(const ProgramFolder& folder, Role role, SecurityRecord& record,
                                    const SecurityChoices& choices, Prompter& prompter, ServerClock* serverClock) {
    // The server is checked first, so a failed check returns before the password is judged or
    // anything is asked.
    if (choices.syncTime && !checkTimeServer(serverClock, choices.serverName).found) {
        prompter.notify({verify_text::NotVerified, verify_text::NotVerifiedTitle, Icon::Information});
        return RecordResult::ServerNotVerified;
    }
    const std::string typed = trim(choices.password);
    // A password is needed: a new one of 4 to 24 letters or digits, or the
    // one already set when the box was left empty.
    const bool keepOld = typed.empty() && !trim(record.MasterPassword).empty();
    // The typed text is trimmed before counting: "ab1" (3 characters) fails, and so does a blank
    // box when no hash is stored yet.
    if (!keepOld && (typed.size() < 4 || typed.size() > 24 || !lettersAndDigits(typed))) {
        prompter.notify({security_text::PasswordInvalid, security_text::PasswordInvalidTitle, Icon::Exclamation});
        return RecordResult::PasswordInvalid;
    }
    if (!prompter.ask({security_text::RecordQuestion, security_text::RecordTitle, Icon::Question}))
        return RecordResult::NotConfirmed;

    const SecurityRecord next = withChoices(record, choices);
    // `record` is left untouched until the write succeeds, so a failed write leaves the caller's
    // record unchanged.
    const int err = role == Role::Host ? writeHostSecurity(folder, next) : writeWorkstationSecurity(folder, next);
    if (err != 0) {
        prompter.notify({"The settings could not be recorded.\n\nError Number : " + std::to_string(err),
                         security_text::RecordTitle, Icon::Critical});
        return RecordResult::WriteFailed;
    }
    record = next;
    prompter.notify({security_text::Recorded, security_text::RecordedTitle, Icon::Information});
    return RecordResult::Recorded;
}

bool discardSecurityChanges(Prompter& prompter) {
    return prompter.ask({security_text::Discard, security_text::DiscardTitle, Icon::Question});
}

}  // namespace qvl

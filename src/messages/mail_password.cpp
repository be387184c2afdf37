/*
 * Decides whether the SMTP password typed on this station may be sealed into the settings, and
 * builds the texts that name the sending station. applySmtpPassword tests, in order, whether the
 * password changed, whether this station is the one SendFrom names, and whether setSmtpPassword
 * succeeded; every path except a successful seal leaves the stored password as it was and sets
 * kept. storedMailValues opens the sealed password for a scheduled send and returns an error text
 * when it cannot.
 */
#include "messages/mail_password.h"

#include "store/text.h"

namespace qvl {

std::string sendingStationName(const NotificationSettings& s) {
    const std::string from = trim(s.SendFrom);
    // A blank SendFrom and "Server" in any case are both shown as "the server".
    return from.empty() || iequals(from, "Server") ? std::string("the server") : from;
}

bool sendsNotifications(const NotificationSettings& s, Role role, std::string_view computer) {
    const std::string from = trim(s.SendFrom);
    // The host sends only when SendFrom says "Server". A workstation sends only when SendFrom
    // matches its own name, compared after trimming both sides and ignoring case, so a blank
    // SendFrom matches no station.
    if (role == Role::Host) return iequals(from, "Server");
    return !from.empty() && iequals(from, trim(computer));
}

PasswordApply applySmtpPassword(NotificationSettings& s, std::string_view typed, bool changed, Role role,
                                std::string_view computer) {
    PasswordApply r;
    // An unchanged password leaves the settings untouched and gives no notice.
    if (!changed) {
        r.kept = true;
        return r;
    }
    if (!sendsNotifications(s, role, computer)) {
        // Sealed here, the password could not be opened where it is needed,
        // and it must never be written in the clear instead.
        r.kept = true;
        r.notice = "The SMTP password was not changed: it is kept only on the computer that sends the "
                   "notifications (" + sendingStationName(s) + ").\n\nEnter the new password in \"Set Email "
                   "Notifications\" on that computer.";
        return r;
    }
    if (setSmtpPassword(s, typed)) {
        r.sealed = true;
        return r;
    }
    // The reasons are tested in order: a password that is too long, then no settings folder for
    // the key, then a key path that could not be used.
    r.kept = true;
    const std::string keyPath = mailKeyPath();
    if (typed.size() > kMaxSmtpPasswordLength)
        r.notice = "The SMTP password was not changed: it is longer than " + std::to_string(kMaxSmtpPasswordLength) +
                   " characters.";
    else if (keyPath.empty())
        // Never stored in the clear instead: without a key the password is refused.
        r.notice = "The SMTP password was not changed: this user has no settings folder to keep its key in "
                   "(neither XDG_CONFIG_HOME nor HOME is set), and it is never stored unsealed.";
    else
        r.notice = "The SMTP password was not changed: its key could not be kept in this user's settings folder (" +
                   keyPath + ").";
    return r;
}

StoredMailValues storedMailValues(const NotificationSettings& s) {
    StoredMailValues r;
    // When the password cannot be opened, no values are filled in and `ok` stays false.
    const auto password = openSmtpPassword(s);
    if (!password) {
        r.error = "The SMTP password was saved on another computer and cannot be read here. Enter it in \"Set "
                  "Email Notifications\" on the computer that sends the notifications (" + sendingStationName(s) +
                  ").";
        return r;
    }
    r.ok = true;
    r.values = mailValuesFrom(s, *password);
    return r;
}

}  // namespace qvl

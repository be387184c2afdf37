// The SMTP password and the sending station.
//
// The password is sealed with a key that only the computer and user who
// saved it hold (notify_settings.h). The station that sends the scheduled
// notifications must therefore be the one that sealed it: the password is
// typed and applied on the sending station itself. "Apply" on any other
// station keeps the stored (sealed) password as it is and says where to
// enter it; its own typing is used only for "Test Settings".
#pragma once

#include <string>
#include <string_view>

#include "messages/notify_mail.h"
#include "messages/notify_settings.h"
#include "store/role.h"

namespace qvl {

// The station named by `SendFrom` for people: "the server" or the
// computer's name.
std::string sendingStationName(const NotificationSettings& s);
// True when this station is the one `SendFrom` names ("Server" on the
// host/server, or this computer's name on a workstation).
bool sendsNotifications(const NotificationSettings& s, Role role, std::string_view computer);

// What "Apply" did with the password typed on the screen.
struct PasswordApply {
    bool sealed = false;  // the typed password was sealed into the settings
    bool kept = false;    // the stored password was kept unchanged
    std::string notice;   // a text for the user; blank when nothing to say
};
// Puts the typed password into `s` when this station is the sending one
// (sealed with this user's key); otherwise keeps the stored value and
// returns a notice naming the station where it must be entered. `typed`
// equal to what the screen was opened with counts as unchanged.
PasswordApply applySmtpPassword(NotificationSettings& s, std::string_view typed, bool changed, Role role,
                                std::string_view computer);

// The values of a scheduled send from the stored settings, or the reason
// they cannot be had (the password was sealed on another computer).
struct StoredMailValues {
    bool ok = false;
    MailValues values;
    std::string error;
};
StoredMailValues storedMailValues(const NotificationSettings& s);

}  // namespace qvl

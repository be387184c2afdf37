#include "messages/mail_password.h"

#include "store/text.h"

namespace qvl {

std::string sendingStationName(const NotificationSettings& s) {
    const std::string from = trim(s.SendFrom);
    return from.empty() || iequals(from, "Server") ? std::string("the server") : from;
}

bool sendsNotifications(const NotificationSettings& s, Role role, std::string_view computer) {
    const std::string from = trim(s.SendFrom);
    if (role == Role::Host) return iequals(from, "Server");
    return !from.empty() && iequals(from, trim(computer));
}

PasswordApply applySmtpPassword(NotificationSettings&, std::string_view, bool, Role, std::string_view) { return {}; }

StoredMailValues storedMailValues(const NotificationSettings&) { return {}; }

}  // namespace qvl

// The e-mail status notification: the values it is sent with, the message
// (subject, body, sender and recipients), the texts that report the
// outcome, and SendNotification, which composes the message and hands it to
// a mail transport (smtp_transport.h sends it over SMTP).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/notify_settings.h"
#include "store/datetime.h"

namespace qvl {

enum class NotifyMode {
    Test = 1,       // the settings screen's "Test Settings": its values as they stand
    Scheduled = 5,  // the notification list, with the stored settings
};

inline constexpr const char* kNotifySubject = "QVL-Notificatiion";
inline constexpr const char* kNotifyTestBody = "Test Notification Successfull";
inline constexpr const char* kNotifyNoActivity = "No NEW activity since last notification.";

// Outcome texts of the test send (message boxes).
inline constexpr const char* kNotifyTestSentText = "Notification Sent Successfully                       .     ";
inline constexpr const char* kNotifyTestSentTitle = "Settings Work";
inline constexpr const char* kNotifyTestErrorTitle = "Error Sending Notification";

// Colours of the clock window's status line, as 0xRRGGBB.
inline constexpr uint32_t kNotifySentColor = 0x008000;    // green
inline constexpr uint32_t kNotifyFailedColor = 0x804040;  // dark red-brown

// Everything one send needs: the SMTP server and log-on, the flags, and
// the three recipient lines with their ticks. The password is in the clear
// here and only in memory.
struct MailValues {
    std::string server;
    uint16_t port = 587;
    std::string sender;    // the sender's address, also the log-on user name
    std::string password;  // blank: no log-on
    bool ssl = false;      // "This server requires an encrypted connection (SSL)"
    bool spa = false;      // "Log on using Secure Password Authentication (SPA)"
    std::array<std::string, 3> recipients;
    std::array<bool, 3> ticked{};
};

// The values of stored settings with the given password (open it with
// openSmtpPassword; see mail_password.h for a station that cannot).
MailValues mailValuesFrom(const NotificationSettings& s, std::string password);

// Who receives the message: the first ticked line is the main recipient;
// every line after it, ticked or not, is a further recipient (blank lines
// skipped). Nothing when no line is ticked.
struct MailRecipients {
    std::string main;
    std::vector<std::string> further;
};
std::optional<MailRecipients> chooseRecipients(const MailValues& v);

// One line of the notification list as it goes into the message: trimmed,
// and when a "~" stands after the fifth character, the four characters six
// to three before it and the "~" itself taken out.
std::string notifyLineForMail(std::string_view line);
// The body of a scheduled notification: each line as above followed by
// CR LF; for an empty list the "No NEW activity" text, CR LF and the time.
std::string notificationBody(const std::vector<std::string>& lines, const DateTime& now);

// A composed message.
struct MailMessage {
    std::string sender;
    MailRecipients to;
    std::string subject;
    std::string body;
};
// The message as sent on the wire: headers (Date, From, To, Cc, Subject,
// MIME plain text), a blank line and the body, every line ended by CR LF.
std::string mailText(const MailMessage& m, const DateTime& now);

// The outcome of one send. `error` is the reason it failed, with the
// server's own reply when there was one.
struct MailResult {
    bool sent = false;
    std::string error;
};

// Progress of a send: bytes of the message sent so far and in all.
using MailProgress = std::function<void(uint64_t sent, uint64_t total)>;
// "Sending... N of M bytes sent"
std::string sendingProgressText(uint64_t sent, uint64_t total);

// The clock window's status line after a scheduled send:
// "Email Notification Sent  -  " or "Email Notification FAILED  -  " and
// the time as "mmm dd  hh:mm ampm".
std::string notifyStatusText(bool sent, const DateTime& now);

// Sends a composed message with the values' server and log-on.
class MailTransport {
public:
    virtual ~MailTransport() = default;
    [[nodiscard]] virtual MailResult send(const MailValues& v, const MailMessage& m, const DateTime& now,
                                          const MailProgress& progress) = 0;
};

// The text used when no recipient line is ticked (nothing is sent).
inline constexpr const char* kNotifyNoRecipient = "No recipient is ticked in the notification settings.";

// Composes the notification of `mode` (the test message, or the body of
// `lines`) and sends it through `transport`. With no ticked recipient
// nothing is sent and the result says why.
[[nodiscard]] MailResult SendNotification(NotifyMode mode, const MailValues& v, const std::vector<std::string>& lines,
                                          const DateTime& now, MailTransport& transport,
                                          const MailProgress& progress = {});

}  // namespace qvl

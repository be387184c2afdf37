#include "cli/notify_cmd.h"

#include <fmt/format.h>

#include "cli/cli.h"
#include "clock/notify_schedule.h"
#include "messages/mail_password.h"
#include "messages/notify_settings.h"
#include "store/files.h"

namespace qvl::cli {

namespace {

// The stored settings with their password, or the reason they cannot be
// used here.
std::optional<MailValues> storedValues(const ProgramFolder& folder, NotifyCommandResult& r) {
    NotificationSettings s;
    if (!fileExists(folder.path(names::MailSettings))) {
        r.status = kProblems;
        r.error = "the e-mail notifications are not set up (no QVLSMTPAddresses.inf)";
        return std::nullopt;
    }
    LoadNotificationSettings(folder, s);
    StoredMailValues v = storedMailValues(s);
    if (!v.ok) {
        r.status = kProblems;
        r.error = v.error;
        return std::nullopt;
    }
    return v.values;
}

}  // namespace

NotifyCommandResult notifyTestCommand(const ProgramFolder& folder, const DateTime& now, MailTransport& transport) {
    NotifyCommandResult r;
    const auto values = storedValues(folder, r);
    if (!values) return r;
    const MailResult sent = SendNotification(NotifyMode::Test, *values, {}, now, transport);
    if (!sent.sent) {
        r.status = kProblems;
        r.error = sent.error;
        return r;
    }
    r.out = "Test notification sent.\n";
    return r;
}

NotifyCommandResult notifySendNowCommand(const ProgramFolder& folder, const DateTime& now, MailTransport& transport) {
    NotifyCommandResult r;
    const auto values = storedValues(folder, r);
    if (!values) return r;
    MailResult sent;
    const NotifyRun run = sendNotifyList(folder, [&](const std::vector<std::string>& lines) {
        sent = SendNotification(NotifyMode::Scheduled, *values, lines, now, transport);
        return sent.sent;
    });
    if (!run.sent) {
        r.status = kProblems;
        r.error = sent.error + "\nThe notification list was kept.";
        return r;
    }
    // A list erased meanwhile on the settings screen is left as it is, so
    // lines not taken off are no failure of the send.
    r.out = fmt::format("Notification sent with {} line{}.\n", run.lines.size(), run.lines.size() == 1 ? "" : "s");
    return r;
}

}  // namespace qvl::cli

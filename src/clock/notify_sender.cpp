/*
 * Sends the clock window's scheduled notification mail. tick takes a due time off the schedule on
 * the calling thread, then gives the MailWorker a job that reads the list, mails it and trims the
 * sent lines. The worker's progress passes straight through, and its finish becomes the status
 * line's text in `ended`.
 */
#include "clock/notify_sender.h"

#include "messages/mail_password.h"
#include "ui/look.h"

namespace qvl {

NotifySender::NotifySender(const ProgramFolder& folder, Role role, const Clock& clock,
                           std::shared_ptr<MailTransport> transport, QObject* parent)
    : QObject(parent), folder_(folder), role_(role), clock_(clock), transport_(std::move(transport)) {
    worker_ = new MailWorker(this);
    connect(worker_, &MailWorker::progress, this, &NotifySender::progress);
    connect(worker_, &MailWorker::finished, this, [this](bool sent, const QString& error) {
        Q_EMIT ended(sent, ui::latin1(notifyStatusText(sent, clock_.now())), error);
    });
}

bool NotifySender::tick(const NotificationSettings& settings) {
    // While a send runs, the schedule is not even checked, so a due time stays on it and is taken
    // on a later tick.
    if (worker_->busy()) return false;
    const DateTime now = clock_.now();
    const NotifyRun run = takeDueNotification(folder_, settings, schedule_, now, role_);
    if (!run.due || !run.sendingStation) return false;
    // The job holds copies only; the list is read and trimmed on its thread
    // under the list's own lock.
    return worker_->start([folder = folder_, stored = storedMailValues(settings), transport = transport_,
                           now](const MailProgress& progress) {
        // Unreadable mail settings fail the job before the list is read, so the list keeps every
        // line.
        if (!stored.ok) return MailResult{false, stored.error};
        MailResult result;
        (void)sendNotifyList(folder, [&](const std::vector<std::string>& lines) {
            result = SendNotification(NotifyMode::Scheduled, stored.values, lines, now, *transport, progress);
            return result.sent;
        });
        return result;
    });
}

}  // namespace qvl

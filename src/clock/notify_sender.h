// The clock window's scheduled e-mail notifications: a due time is taken
// off the day's schedule on the window's thread, so it is taken once, and
// the list is sent off that thread, so a slow server never stops the clock.
// While a send runs no other starts; a time that falls due meanwhile waits
// until it ends.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "clock/notify_schedule.h"
#include "messages/mail_worker.h"
#include "messages/notify_mail.h"
#include "store/clock.h"

namespace qvl {

class NotifySender : public QObject {
    Q_OBJECT
public:
    NotifySender(const ProgramFolder& folder, Role role, const Clock& clock, std::shared_ptr<MailTransport> transport,
                 QObject* parent = nullptr);

    // One run of the schedule at the clock's time; true when a send started.
    bool tick(const NotificationSettings& settings);
    bool busy() const { return worker_->busy(); }
    MailWorker* worker() const { return worker_; }
    const std::shared_ptr<MailTransport>& transport() const { return transport_; }

Q_SIGNALS:
    // "Sending... N of M bytes sent"
    void progress(const QString& caption);
    // The status line's text when a send has ended.
    void ended(bool sent, const QString& status, const QString& error);

private:
    const ProgramFolder folder_;
    Role role_;
    const Clock& clock_;
    std::shared_ptr<MailTransport> transport_;
    NotifySchedule schedule_;
    MailWorker* worker_ = nullptr;
};

}  // namespace qvl

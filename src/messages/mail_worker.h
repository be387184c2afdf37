// Sends one message off the window's thread: the job runs on its own
// thread, its progress and its outcome come back to the window's thread as
// queued signals, and a second job is refused while one runs.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <cstdint>
#include <functional>
#include <string>

#include "messages/notify_mail.h"

namespace qvl {

class MailWorker : public QObject {
    Q_OBJECT
public:
    using Job = std::function<MailResult(const MailProgress&)>;

    explicit MailWorker(QObject* parent = nullptr);
    // Waits for a job still running: it holds copies only, but its
    // outcome has nowhere to go.
    ~MailWorker() override;

    // Starts `job` on its own thread; false (and nothing started) while
    // another job runs.
    bool start(Job job);
    bool busy() const { return thread_ != nullptr; }
    // Waits until the job ends and its outcome has been delivered (tests).
    bool waitDone(int ms);

Q_SIGNALS:
    void progress(const QString& caption);  // "Sending... N of M bytes sent"
    void finished(bool sent, const QString& error);

private:
    QThread* thread_ = nullptr;
};

}  // namespace qvl

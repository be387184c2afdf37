/*
 * Runs one mail job on a thread made by QThread::create. The thread writes a shared MailResult,
 * which the finished handler then reads on the object's own thread. thread_ stays set from start
 * until that handler runs, and busy and the refusal in start both depend on this.
 */
#include "messages/mail_worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <memory>

#include "ui/look.h"

namespace qvl {

MailWorker::MailWorker(QObject* parent) : QObject(parent) {}

MailWorker::~MailWorker() {
    // Blocks until the job's thread has returned.
    if (thread_) thread_->wait();
}

bool MailWorker::start(Job job) {
    if (thread_) return false;
    // Shared so that the job's thread and the finished handler each hold the result; it lives
    // until both are done with it.
    auto outcome = std::make_shared<MailResult>();
    thread_ = QThread::create([this, job = std::move(job), outcome] {
        // Signals of this object emitted here reach the window's thread
        // queued, as the object lives there.
        *outcome = job([this](uint64_t sent, uint64_t total) { Q_EMIT progress(ui::latin1(sendingProgressText(sent, total))); });
    });
    // With `this` as the context, the handler runs on the object's thread. It clears thread_
    // before emitting, so a slot connected to finished can already start the next job.
    connect(thread_, &QThread::finished, this, [this, outcome] {
        thread_->deleteLater();
        thread_ = nullptr;
        Q_EMIT finished(outcome->sent, ui::latin1(outcome->error));
    });
    thread_->start();
    return true;
}

bool MailWorker::waitDone(int ms) {
    QDeadlineTimer deadline(ms);
    while (thread_ && !deadline.hasExpired()) {
        thread_->wait(10);
        // Processing events lets the queued finished handler run and clear thread_; waiting on the
        // thread alone would never see it cleared.
        QCoreApplication::processEvents();
    }
    return thread_ == nullptr;
}

}  // namespace qvl

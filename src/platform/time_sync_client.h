// Asks a time server over SNTP (UDP) and sets this computer's clock from
// the answer. Never blocks: the answer, or nothing, arrives later.
#pragma once

#include <QObject>
#include <QTimer>
#include <QUdpSocket>
#include <cstdint>
#include <functional>

#include "admin/time_verify.h"

namespace qvl {

class TimeSyncClient : public QObject {
    Q_OBJECT
public:
    // Moves the system clock by an offset in milliseconds; false when it
    // could not (setting the clock needs the privilege to do so).
    using ClockSetter = std::function<bool(int64_t offsetMs)>;

    explicit TimeSyncClient(QObject* parent = nullptr);
    void setClockSetter(ClockSetter setter) { setter_ = std::move(setter); }

    // Sends one query to `host` ("name" or "name:port"); a query still
    // waiting for its answer is dropped.
    void query(const QString& host, int timeoutMs = 2000);

    // Asks `host` and waits for the answer (at most `timeoutMs`), setting
    // the clock from it as the asynchronous query does: the security
    // settings window's "Verify".
    TimeCheck queryNow(const QString& host, int timeoutMs = 3000);

    static bool setSystemClock(int64_t offsetMs);

Q_SIGNALS:
    // The offset found and whether the clock was set; not emitted when no
    // usable answer came in time.
    void synchronized(qint64 offsetMs, bool clockSet);

private:
    void readAnswer();

    QUdpSocket socket_;
    QTimer timeout_;
    ClockSetter setter_;
    int64_t sentAt_ = 0;
    bool waiting_ = false;
};

// The time server of the security settings window, through the client.
class SntpServerClock final : public ServerClock {
public:
    explicit SntpServerClock(TimeSyncClient& client) : client_(client) {}
    TimeCheck check(const std::string& server) override {
        return client_.queryNow(QString::fromLatin1(server.c_str()));
    }

private:
    TimeSyncClient& client_;
};

}  // namespace qvl

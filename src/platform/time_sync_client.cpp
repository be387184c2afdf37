/*
 * Sends SNTP requests over UDP, turns an answer into a clock offset, and hands that offset to a
 * replaceable clock setter. query starts an asynchronous exchange on the member socket. readAnswer
 * consumes datagrams while waiting_ is set, and the single-shot timer clears waiting_ so that late
 * answers are dropped. queryNow runs the same exchange on its own socket and blocks until an
 * answer or its deadline. Both use the resolve helper and the same setter_, which defaults to
 * setSystemClock.
 */
#include "platform/time_sync_client.h"

#include <QDateTime>
#include <QHostInfo>
#include <ctime>

#include "clock/time_sync.h"

namespace qvl {

// setter_ starts as setSystemClock, so without setClockSetter every accepted answer moves the real
// clock. The timer only clears waiting_, so a timeout emits nothing.
TimeSyncClient::TimeSyncClient(QObject* parent) : QObject(parent), setter_(&TimeSyncClient::setSystemClock) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] { waiting_ = false; });
    connect(&socket_, &QUdpSocket::readyRead, this, &TimeSyncClient::readAnswer);
}

namespace {

// "name" or "name:port" to an address and port; a null address when the
// name does not resolve.
std::pair<QHostAddress, quint16> resolve(const QString& host) {
    QString name = host;
    // 123 is the standard NTP port, used when no valid port follows the last colon; "ntp:abc" or
    // "ntp:70000" keep the whole text as the name, and a colon at position 0 is never taken as a
    // separator.
    quint16 port = 123;
    const int colon = host.lastIndexOf(':');
    if (colon > 0) {
        bool ok = false;
        const uint p = host.mid(colon + 1).toUInt(&ok);
        if (ok && p > 0 && p < 65536) {
            name = host.left(colon);
            port = static_cast<quint16>(p);
        }
    }
    QHostAddress address(name);
    // A text that is not an address literal is looked up by name, and only the first address found
    // is used.
    if (address.isNull()) {
        const QHostInfo info = QHostInfo::fromName(name);
        if (!info.addresses().isEmpty()) address = info.addresses().first();
    }
    return {address, port};
}

}  // namespace

void TimeSyncClient::query(const QString& host, int timeoutMs) {
    const auto [address, port] = resolve(host);
    if (address.isNull()) return;
    // sentAt_ is shared with readAnswer, which measures the exchange from it; each new query
    // replaces it.
    sentAt_ = QDateTime::currentMSecsSinceEpoch();
    const std::string request = sntpRequest(sentAt_);
    // A failed send leaves waiting_ and the timer as they were, so nothing is emitted for this
    // call.
    if (socket_.writeDatagram(request.data(), static_cast<qint64>(request.size()), address, port) < 0) return;
    waiting_ = true;
    timeout_.start(timeoutMs);
}

void TimeSyncClient::readAnswer() {
    while (socket_.hasPendingDatagrams()) {
        // Every pending datagram is read, even when no query waits, so datagrams arriving outside
        // a query are discarded rather than left queued.
        QByteArray data(static_cast<int>(socket_.pendingDatagramSize()), '\0');
        socket_.readDatagram(data.data(), data.size());
        if (!waiting_) continue;
        const int64_t now = QDateTime::currentMSecsSinceEpoch();
        const auto offset = sntpOffsetMs(std::string_view(data.constData(), static_cast<size_t>(data.size())), sentAt_, now);
        // An answer that sntpOffsetMs rejects leaves the query waiting for another datagram until
        // the timer fires.
        if (!offset) continue;
        // Clearing waiting_ here makes any further datagrams in the same batch be read and
        // discarded, so synchronized fires at most once per query.
        waiting_ = false;
        timeout_.stop();
        const bool set = setter_ ? setter_(*offset) : false;
        Q_EMIT synchronized(*offset, set);
    }
}

TimeCheck TimeSyncClient::queryNow(const QString& host, int timeoutMs) {
    TimeCheck result;
    const auto [address, port] = resolve(host);
    if (address.isNull()) return result;
    QUdpSocket socket;
    const int64_t sent = QDateTime::currentMSecsSinceEpoch();
    const std::string request = sntpRequest(sent);
    if (socket.writeDatagram(request.data(), static_cast<qint64>(request.size()), address, port) < 0) return result;
    const int64_t deadline = sent + timeoutMs;
    // Each pass waits only for the time left before the deadline: with timeoutMs 3000 and 1200 ms
    // already spent, the wait is 1800 ms. A wait that ends with no datagram stops the loop with
    // found still false.
    for (int64_t now = sent; now < deadline; now = QDateTime::currentMSecsSinceEpoch()) {
        if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(static_cast<int>(deadline - now))) break;
        while (socket.hasPendingDatagrams()) {
            QByteArray data(static_cast<int>(socket.pendingDatagramSize()), '\0');
            socket.readDatagram(data.data(), data.size());
            const int64_t received = QDateTime::currentMSecsSinceEpoch();
            const auto offset =
                sntpOffsetMs(std::string_view(data.constData(), static_cast<size_t>(data.size())), sent, received);
            // Rejected datagrams are skipped, and the first accepted one returns at once.
            if (!offset) continue;
            result.found = true;
            result.offsetMs = *offset;
            result.clockSet = setter_ ? setter_(*offset) : false;
            return result;
        }
    }
    return result;
}

// Shifts CLOCK_REALTIME by reading it, adding the offset with carry between seconds and
// nanoseconds, and writing it back. An offset of 0 counts as success without touching the clock.
bool TimeSyncClient::setSystemClock(int64_t offsetMs) {
    if (offsetMs == 0) return true;
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    int64_t ns = static_cast<int64_t>(now.tv_nsec) + (offsetMs % 1000) * 1000000;
    int64_t s = static_cast<int64_t>(now.tv_sec) + offsetMs / 1000;
    // C++ division truncates toward zero, so a negative offset can push ns below zero. For
    // example, offset -1500 with tv_nsec 200000000 gives ns -300000000 and s = sec - 1; the borrow
    // makes ns 700000000 and s = sec - 2, which is 1.5 s earlier.
    if (ns < 0) {
        ns += 1000000000;
        --s;
    } else if (ns >= 1000000000) {
        ns -= 1000000000;
        ++s;
    }
    timespec target{static_cast<time_t>(s), static_cast<long>(ns)};
    return ::clock_settime(CLOCK_REALTIME, &target) == 0;
}

}  // namespace qvl

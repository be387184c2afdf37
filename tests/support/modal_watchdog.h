// A window no test driver answers would block a test for good: this timer
// closes whatever modal window is still open after a while and fails the
// test instead.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace qvl::test {

inline QTimer* startModalWatchdog(QObject* owner, int ms = 5000) {
    auto* watchdog = new QTimer(owner);
    QObject::connect(watchdog, &QTimer::timeout, owner, [] {
        if (auto* m = QApplication::activeModalWidget()) {
            m->close();
            QTest::qFail("a window was left unanswered", __FILE__, __LINE__);
        }
    });
    watchdog->start(ms);
    return watchdog;
}

}  // namespace qvl::test

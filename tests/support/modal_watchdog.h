// Driving modal windows from a test: answering the window a call opens,
// and a watchdog for a window no test driver answers, which would block a
// test for good.
#pragma once

#include <QApplication>
#include <QPointer>
#include <functional>
#include <memory>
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

// Runs `action` on the modal window of type T once it is up, so a test can
// answer a window that blocks in exec(). Gives up (and closes whatever is
// modal) after a few seconds, and closes a window the action left open, so
// a broken window fails the test instead of hanging it.
template <class T>
void whenModal(std::function<void(T*)> action, bool* ran = nullptr) {
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            if (ran) *ran = true;
            QPointer<T> alive(w);
            action(w);
            // A failed check leaves the window open; close it so exec() returns.
            if (alive && alive->isVisible()) alive->close();
        } else if (++*tries > 300) {
            timer->stop();
            timer->deleteLater();
            if (auto* m = QApplication::activeModalWidget()) m->close();
        }
    });
    timer->start(10);
}

}  // namespace qvl::test

// Driving modal windows from a test: answering the window a call opens,
// and a watchdog for a window no test driver answers, which would block a
// test for good.
//
// Nothing here decides by how fast the machine is. A window is answered
// once it is up and active, however long that takes; the only deadline is
// the one for a hung window, long enough that a busy machine never meets it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "support/screenshots.h"
#include "support/waiting.h"

namespace qvl::test {

namespace detail {

// The current test function's helpers: replaced at each init(), so that a
// driver left waiting by one test never answers a window of the next.
inline QPointer<QObject>& testScope() {
    static QPointer<QObject> scope;
    return scope;
}

inline QObject* helperParent() {
    QObject* scope = testScope();
    return scope ? scope : static_cast<QObject*>(qApp);
}

}  // namespace detail

// Starts a fresh scope for the test function about to run (call it from
// init()) and watches it for a modal window that stays up, the same window,
// for kHungWindowMs: that window is closed and the test fails. A window a
// driver is answering is never touched, however slowly the machine runs.
inline QTimer* startModalWatchdog(QObject* owner) {
    delete detail::testScope().data();
    auto* scope = new QObject(owner);
    detail::testScope() = scope;
    auto* watchdog = new QTimer(scope);
    auto seen = std::make_shared<QPointer<QWidget>>();
    auto since = std::make_shared<QElapsedTimer>();
    QObject::connect(watchdog, &QTimer::timeout, scope, [seen, since] {
        QWidget* m = QApplication::activeModalWidget();
        if (m != seen->data()) {
            *seen = m;
            since->start();
        } else if (m && since->elapsed() > kHungWindowMs) {
            QTest::qFail("a window was left unanswered", __FILE__, __LINE__);
            saveFailureShot(m, QStringLiteral("unanswered"));
            m->close();
        }
    });
    watchdog->start(1000);
    return watchdog;
}

// True once `w` is the window a person would be typing into: up, modal on
// top, and active. Focus checks hold only from then on.
inline bool readyForInput(QWidget* w) { return w->isVisible() && w->isActiveWindow(); }

// Runs `action` on the modal window of type T once it is up and active, so
// a test can answer a window that blocks in exec(). A window the action
// left open (a failed check) is closed so that exec() returns; a window
// that never comes leaves `ran` false, and the driver stops after
// kHungWindowMs, closing whatever window then blocks the test.
template <class T>
void whenModal(std::function<void(T*)> action, bool* ran = nullptr) {
    auto* timer = new QTimer(detail::helperParent());
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && readyForInput(w)) {
            timer->stop();
            timer->deleteLater();
            if (ran) *ran = true;
            QPointer<T> alive(w);
            action(w);
            if (alive && alive->isVisible()) {
                saveFailureShot(alive, QString::fromLatin1(T::staticMetaObject.className()));
                alive->close();
            }
        } else if (waited->elapsed() > kHungWindowMs) {
            timer->stop();
            timer->deleteLater();
            if (auto* m = QApplication::activeModalWidget()) m->close();
        }
    });
    timer->start(10);
}

// Lets a timer of the window under test run out now: its timeout is
// delivered at once, as the event loop would when the interval had passed.
inline void fireTimer(QTimer* timer) {
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

}  // namespace qvl::test

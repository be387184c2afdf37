// The miles window driven as an employee would: typed digits and Enter, the
// keypad and the +/- keys, Cancel and Escape.
#include "support/modal_watchdog.h"

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "clock/miles_window.h"

using namespace qvl;

namespace {

// Runs `action` on the miles window once Ask has it up.
void whenUp(std::function<void(MilesWindow*)> action) {
    // Ask blocks in its own modal loop, so the action cannot run before the call; this timer polls
    // every 10 ms inside that loop. It stops and schedules its own deletion before calling action,
    // so each whenUp acts on exactly one window.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, action] {
        // Until the miles window is the active modal widget the cast yields null and the timer
        // simply keeps polling.
        if (auto* w = qobject_cast<MilesWindow*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start(10);
}

// Looks the button up by object name; a missing name fails the check with that name as the
// message.
void click(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The label named "value" holds the three-digit text the entry shows.
QString shown(QWidget* w) { return w->findChild<QLabel*>("value")->text(); }

}  // namespace

class MilesWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fresh watchdog is started for every test function and deleted in cleanup, so none outlives
    // the test that made it.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void typedDigitsAndEnterGiveTheMiles() {
        QString before, typed;
        whenUp([&](MilesWindow* w) {
            before = shown(w);
            QTest::keyClick(w, Qt::Key_4);
            QTest::keyClick(w, Qt::Key_2);
            typed = shown(w);
            QTest::keyClick(w, Qt::Key_Return);
        });
        // The lambda runs while Ask is blocked, so before and typed are only filled once Ask
        // returns. Starting from 7 the window shows "007", the first typed digit replaces it, and
        // 4 then 2 give "042" and the answer 42.
        QCOMPARE(MilesWindow::Ask(nullptr, 7), std::optional<int>(42));
        QCOMPARE(before, QString("007"));
        QCOMPARE(typed, QString("042"));
    }

    void cancelAndEscapeGiveNothing() {
        whenUp([](MilesWindow* w) {
            QTest::keyClick(w, Qt::Key_5);
            click(w, "cancel");
        });
        // Typing a digit before Cancel still gives no answer; the second Ask needs its own whenUp
        // because the first timer deleted itself.
        QCOMPARE(MilesWindow::Ask(nullptr, 12), std::nullopt);
        whenUp([](MilesWindow* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(MilesWindow::Ask(nullptr, 12), std::nullopt);
    }

    void theKeysOnScreenSetTheMilesToo() {
        // Shown without Ask, so each click acts at once. Tracing it: 250 and "more" give 251; 1, 0
        // and 8 replace it with "108" and 5 is refused; erase leaves 10, and "less" gives "009".
        MilesWindow w(250);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Miles"));
        QCOMPARE(w.findChild<QLabel*>("prompt")->text(), QString("Miles driven today:"));
        click(&w, "more");
        QCOMPARE(shown(&w), QString("251"));
        click(&w, "key1");
        click(&w, "key0");
        click(&w, "key8");
        click(&w, "key5");  // a fourth digit: refused
        QCOMPARE(shown(&w), QString("108"));
        click(&w, "keyErase");
        click(&w, "less");
        QCOMPARE(shown(&w), QString("009"));
        click(&w, "keyClear");
        QCOMPARE(shown(&w), QString("000"));
        click(&w, "key3");
        // After clear and 3 the value is 3; OK hides the window and answer() keeps it.
        click(&w, "ok");
        QVERIFY(!w.isVisible());
        QCOMPARE(w.answer(), std::optional<int>(3));
        // Large enough for a finger: no key or button under 60 px.
        for (auto* b : w.findChildren<QPushButton*>())
            QVERIFY2(b->height() >= 50 && b->width() >= 60, qPrintable(QStringLiteral("%1 %2x%3").arg(b->objectName()).arg(b->width()).arg(b->height())));
    }

private:
    // Owned by the test object, made in init and freed in cleanup.
    QTimer* watchdog_ = nullptr;
};

QTEST_MAIN(MilesWindowTest)
#include "miles_window_test.moc"

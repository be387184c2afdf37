// The clock rounding prompt: its words for each direction and its three
// answers, clicked as an employee would.
#include "support/modal_watchdog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "clock/rounding_prompt.h"

using namespace qvl;

namespace {

// A missing label gives a readable placeholder, so the comparison fails with its name instead of
// dereferencing null.
QString labelText(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Clicks the named button of the prompt once it is up.
void clickWhenUp(const char* name) {
    // ShowClockRoundingPrompt blocks in its own event loop, so the click has to come from a timer
    // armed first; it polls every 10 ms and removes itself once the prompt is the active modal
    // widget.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, name] {
        if (auto* w = qobject_cast<ClockRoundingPrompt*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            if (auto* b = w->findChild<QPushButton*>(QLatin1String(name))) QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    timer->start(10);
}

}  // namespace

class RoundingPromptTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a fresh watchdog, deleted in cleanup.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void wordsForEachDirection() {
        {
            // The 15 passed here is the number of minutes line1 is expected to show.
            ClockRoundingPrompt w(kRoundingClockIn, 15);
            QCOMPARE(labelText(&w, "TitleLine"), QStringLiteral(" Clock-In Options"));
            QCOMPARE(labelText(&w, "line1"),
                     QStringLiteral("You can CLOCK-IN up to 15 minutes PRIOR to the START of your shift."));
            QCOMPARE(labelText(&w, "line2"), QStringLiteral("The current time will be rounded to the next half-hour increment."));
            QCOMPARE(labelText(&w, "choiceLabel"), QStringLiteral("Clock In Using"));
            QCOMPARE(w.findChild<QLabel*>("TitleLine")->toolTip(), QStringLiteral(" Drag Bar "));
            QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        }
        ClockRoundingPrompt w(kRoundingClockOut, 30);
        QCOMPARE(labelText(&w, "TitleLine"), QStringLiteral(" Clock-Out Options"));
        QCOMPARE(labelText(&w, "line1"),
                 QStringLiteral("You can CLOCK-OUT up to 30 minutes AFTER the END of your shift."));
        QCOMPARE(labelText(&w, "line2"),
                 QStringLiteral("The current time will be rounded to the previous half-hour increment."));
        QCOMPARE(labelText(&w, "choiceLabel"), QStringLiteral("Clock Out Using"));
        QCOMPARE(labelText(&w, "orLabel"), QStringLiteral("or"));
        QCOMPARE(labelText(&w, "timeLabel"), QStringLiteral("Time"));
        QVERIFY(w.width() >= 428 && w.height() >= 202);  // 6420 x 3030 twips
    }

    void eachButtonGivesItsAnswer_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        // The answers are 0 for cancel, 1 for the exact time and 2 for the rounded time.
        QTest::addRow("cancel") << "cancel" << 0;
        QTest::addRow("exact") << "exact" << 1;
        QTest::addRow("rounded") << "rounded" << 2;
    }
    void eachButtonGivesItsAnswer() {
        QFETCH(QString, button);
        QFETCH(int, answer);
        // The same button must give the same answer in both directions.
        for (int direction : {kRoundingClockIn, kRoundingClockOut}) {
            const QByteArray name = button.toLatin1();
            // The timer is armed before the call, which does not return until a button closes the
            // prompt.
            clickWhenUp(name.constData());
            QCOMPARE(ShowClockRoundingPrompt(nullptr, direction, 30), answer);
        }
    }

    void escapeIsACancel() {
        ClockRoundingPrompt w(kRoundingClockIn, 15);
        w.show();
        // Escape hides the prompt and leaves the cancel answer, 0.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.answer(), 0);
    }

private:
    QTimer* watchdog_ = nullptr;
};

QTEST_MAIN(RoundingPromptTest)
#include "rounding_prompt_test.moc"

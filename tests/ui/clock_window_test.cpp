/*
 * Opens the clock window on a temporary program folder, with in-memory settings and a fixed clock.
 * It then checks that one label shows the clock's time in 12-hour form and another shows its full
 * date.
 */
#include <QtTest>

#include "clock/clock_window.h"
#include "store/files.h"

using namespace qvl;

class ClockWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheTimeOfTheClock() {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path().toStdString(), "TESTPC");
        MemorySettingsStore store;
        const Settings settings = loadSettings(store, folder, true, '1');
        SilentPrompter prompter;
        EmployeeStore employees(folder, prompter);
        // Freezing the clock at 18:15:09 makes the expected label texts exact.
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 18, 15, 9));
        Form1 w(folder, settings, employees, clock, true);
        w.show();
        const auto labels = w.findChildren<QLabel*>();
        QStringList texts;
        for (auto* l : labels) texts << l->text();
        QVERIFY2(texts.contains("6:15:09 pm"), qPrintable(texts.join("|")));
        QVERIFY2(texts.contains("Friday, December 11, 2026"), qPrintable(texts.join("|")));
    }
};

QTEST_MAIN(ClockWindowTest)
#include "clock_window_test.moc"

// Screenshots of windows for a person to look at: drawn only when QVL_SHOTS
// names a folder, as PNG files in it.
#pragma once

#include <QString>
#include <QWidget>
#include <QtTest>

namespace qvl::test {

// The folder screenshots go to; empty when none are wanted.
inline QString screenshotFolder() { return qEnvironmentVariable("QVL_SHOTS"); }

// Shows `w`, waits until it is on screen and settled, and saves it as
// NAME.png in the screenshot folder.
inline void saveScreenshot(QWidget* w, const QString& name, int settleMs = 100) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::qWait(settleMs);
    QVERIFY(w->grab().save(screenshotFolder() + "/" + name + ".png"));
}

}  // namespace qvl::test

// At the top of a screenshot test: skips it when no screenshots are wanted.
#define QVL_SKIP_WITHOUT_SCREENSHOTS()                                                         \
    do {                                                                                       \
        if (::qvl::test::screenshotFolder().isEmpty()) QSKIP("QVL_SHOTS is not set");          \
    } while (false)

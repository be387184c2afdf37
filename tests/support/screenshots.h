// Screenshots of windows for a person to look at: drawn only when QVL_SHOTS
// names a folder, as PNG files in it; and the window a failed test left
// up, drawn into QVL_FAILURE_SHOTS so that a failure can be seen after the
// run.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "support/waiting.h"

namespace qvl::test {

// The folder screenshots go to; empty when none are wanted.
inline QString screenshotFolder() { return qEnvironmentVariable("QVL_SHOTS"); }

// Shows `w`, waits until it is on screen and settled, and saves it as
// NAME.png in the screenshot folder.
inline void saveScreenshot(QWidget* w, const QString& name, int settleMs = 100) {
    w->show();
    QVERIFY(test::waitExposed(w));
    QTest::qWait(settleMs);
    QVERIFY(w->grab().save(screenshotFolder() + "/" + name + ".png"));
}

// When the running test function has failed and QVL_FAILURE_SHOTS names a
// folder: saves `w` as it stands there as PROGRAM-FUNCTION-WHAT.png and
// says where in the test's output.
inline void saveFailureShot(QWidget* w, const QString& what) {
    const QString folder = qEnvironmentVariable("QVL_FAILURE_SHOTS");
    if (folder.isEmpty() || !w || !w->isVisible() || !QTest::currentTestFailed()) return;
    if (!QDir().mkpath(folder)) return;  // the failure itself is reported; the picture is a help
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + "-" +
                   QString::fromLatin1(QTest::currentTestFunction()) + "-" + what;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString file = folder + "/" + name + ".png";
    if (w->grab().save(file)) qWarning("The window as it stood: %s", qPrintable(file));
}

}  // namespace qvl::test

// At the top of a screenshot test: skips it when no screenshots are wanted.
#define QVL_SKIP_WITHOUT_SCREENSHOTS()                                                         \
    do {                                                                                       \
        if (::qvl::test::screenshotFolder().isEmpty()) QSKIP("QVL_SHOTS is not set");          \
    } while (false)

// The folder chooser hands back the folder the user picked, opens near the
// folder it is given, and gives nothing on Cancel.
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "clock/folder_chooser_window.h"
#include "support/screenshots.h"

using namespace qvl;

class FolderChooserWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensNearTheGivenFolderAndHandsBackThePick() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("Business/Time Clock"));
        const QString business = dir.path() + "/Business";
        // The remembered folder is gone: the chooser opens on the nearest folder above it.
        FolderChooserWindow w((business + "/gone/deeper").toStdString());
        QCOMPARE(w.files()->directory().absolutePath(), business);
        w.show();
        w.files()->selectFile(business + "/Time Clock");
        QPushButton* use = nullptr;
        for (QPushButton* b : w.files()->findChildren<QPushButton*>())
            if (b->text() == "Use This Folder") use = b;
        QVERIFY(use);
        use->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(w.chosen());
        QCOMPARE(QString::fromStdString(*w.chosen()), business + "/Time Clock");
    }

    void cancelGivesNothing() {
        FolderChooserWindow w("");
        QCOMPARE(w.files()->directory().absolutePath(), QDir::homePath());
        w.show();
        w.files()->reject();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(!w.chosen());
        QVERIFY(!w.isVisible());
    }

    void screenshot() {
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("Shared/Time Clock"));
        QVERIFY(QDir(dir.path()).mkpath("Documents"));
        FolderChooserWindow w(dir.path().toStdString());
        test::saveScreenshot(&w, "folder_chooser", 300);
    }
};

QTEST_MAIN(FolderChooserWindowTest)
#include "folder_chooser_window_test.moc"

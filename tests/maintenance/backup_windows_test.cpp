// The "Back-Up Data" and "Restore Data" windows on the offscreen platform,
// with a temporary folder standing in for the storage device.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "maintenance/backup.h"
#include "maintenance/backup_session.h"
#include "maintenance/backup_text.h"
#include "maintenance/backup_window.h"
#include "maintenance/backup_widgets.h"
#include "maintenance/restore_window.h"
#include "store/card_fixture.h"
#include "store/employee.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/modal_watchdog.h"
#include "support/screenshots.h"

using namespace qvl;

namespace {

// Every backup made in these tests is stamped from this time, shifted by the seconds given to
// backUp.
const DateTime kNow = DateTime::make(Date{2026, 3, 5}, 18, 15, 9);

// A program folder with one employee and one card, and an empty device.
struct Fixture {
    QTemporaryDir dir;
    // The storage device. Both temporary folders are removed when the fixture is destroyed.
    QTemporaryDir device;
    ProgramFolder folder{dir.path().toStdString(), "FRONTDESK"};
    ScriptedPrompter prompter;
    // Declared after folder and prompter, since members are built in declaration order and the
    // store is given both.
    EmployeeStore employees{folder, prompter};
    // A fixed clock, so every backup a session makes in one test gets the same stamp.
    FixedClock clock{kNow};
    DateFormats formats = DateFormats::forCode('1');
    std::string cardPath;

    // Slot 1 holds Ann Adams, saved to the employee file, with one card for March 4 to 10, 2026 in
    // her card folder.
    Fixture() {
        employees.slots[1] = test::person("Adams", "Ann", "1");
        if (employees.SaveEmployeeFile() != 0) qFatal("employee file");
        const std::string cards = folder.path(cardFolderName(employees.slots[1]));
        createFolder(cards);
        cardPath = cards + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, formats);
        writeSample(1);
    }
    // Writing the card again with a different project count changes its bytes, which the restore
    // tests compare against.
    void writeSample(int projects) {
        Card card = test::sampleCard(projects);
        if (writeCard(cardPath, card) != 0) qFatal("card");
    }
    // A single device, so the backup window's drive list has exactly one row, row 0.
    std::vector<StorageDrive> drives() const { return {{"Home (test)", device.path().toStdString()}}; }
    std::string backupRootPath() const { return backupRoot(device.path().toStdString()); }
    // A backup made directly, `seconds` after kNow.
    std::string backUp(BackupData data, int seconds) {
        const BackupResult r =
            createBackup(folder, device.path().toStdString(), data, kNow.addSeconds(seconds), formats);
        if (r.error != 0) qFatal("backup");
        return r.stamp;
    }
    // An empty string when no notice has been shown yet.
    QString lastTitle() const { return prompter.shown.empty() ? QString() : QString::fromStdString(prompter.shown.back().title); }
};

// An unreadable or missing file reads as an empty array instead of failing.
QByteArray bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stops the run with the missing object's name instead of returning null to the test.
template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no child %s", name);
    return c;
}

QRadioButton* choice(QWidget* w, const char* name) { return child<QRadioButton>(w, name); }

// The restore window once its first device's backups are listed.
void waitForListing(Form15* w, int count) {
    QVL_TRY_COMPARE(child<QListWidget>(w, "File1")->count(), count);
}

}  // namespace

class BackupWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { test::startModalWatchdog(this); }

    void startWritesTheChosenDataIntoANewStampFolder() {
        struct Case {
            const char* option;
            bool cards;
            bool employees;
        };
        // Option3 is all data, Option1 cards only and Option2 employees only, as the expected
        // files in each case show.
        for (const Case c : {Case{"Option3", true, true}, Case{"Option1", true, false}, Case{"Option2", false, true}}) {
            // A new fixture for each case, so the backup root holds only this case's stamp folder,
            // as the entry-list comparison below requires.
            Fixture f;
            BackupSession session(f.folder, f.clock, f.formats, f.prompter, f.drives());
            Form14 w(session);
            // " All Data Files" is chosen when the window opens; the archive choice is never offered.
            QVERIFY(choice(&w, "Option3")->isChecked());
            QVERIFY(!choice(&w, "Option4")->isVisibleTo(&w) && !choice(&w, "Option4")->isEnabled());
            QCOMPARE(child<QListWidget>(&w, "Drive1")->currentRow(), 0);
            choice(&w, c.option)->click();
            child<QPushButton>(&w, "Start")->click();

            QCOMPARE(f.lastTitle(), QString("Data Backup was Successful"));
            // session.last() is the result of the backup the Start click made.
            const QString stampFolder = QString::fromStdString(f.backupRootPath() + "/" + session.last().stamp);
            QCOMPARE(QDir(QString::fromStdString(f.backupRootPath())).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                     QStringList{QString::fromStdString(session.last().stamp)});
            QCOMPARE(QFile::exists(stampFolder + "/QVLEmployeeV6.dat"), c.employees);
            // The card's path below QVLCards, which is where it sits inside the stamp folder.
            const QString card = QString::fromStdString(f.cardPath.substr(f.folder.path("QVLCards/").size()));
            QCOMPARE(QFile::exists(stampFolder + "/" + card), c.cards);
            // The window stays open with its controls back, and says what it made.
            QVERIFY(child<QPushButton>(&w, "Start")->isEnabled() && child<QListWidget>(&w, "Drive1")->isEnabled());
            QVERIFY(child<QLabel>(&w, "status")->text().contains(QString::fromStdString(session.last().stamp)));
        }
    }

    // With no drives listed, Start shows no notice and creates no backup root at all.
    void startWithoutADeviceMakesNoBackup() {
        Fixture f;
        BackupSession session(f.folder, f.clock, f.formats, f.prompter, {});
        Form14 w(session);
        child<QPushButton>(&w, "Start")->click();
        QVERIFY(f.prompter.shown.empty());
        QVERIFY(!QDir(QString::fromStdString(f.backupRootPath())).exists());
    }

    void aSelectedBackupOffersWhatItHolds() {
        Fixture f;
        // One second apart, so each of the three backups gets its own stamp.
        f.backUp(BackupData::Cards, 0);
        f.backUp(BackupData::All, 1);
        f.backUp(BackupData::Employees, 2);
        RestoreSession session(f.folder, f.clock, f.formats, f.prompter, f.drives(), nullptr);
        Form15 w(session);
        waitForListing(&w, 3);
        // With no backup selected yet, neither Restore nor Delete can be pressed.
        QVERIFY(!child<QPushButton>(&w, "Restore")->isEnabled() && !child<QPushButton>(&w, "Delete")->isEnabled());

        struct Case {
            BackupData made;
            bool cards, employees, all;
            const char* chosen;
        };
        const std::vector<std::string> listed = session.backups();
        for (const Case c : {Case{BackupData::Cards, true, false, false, "Option1"},
                             Case{BackupData::All, true, true, true, "Option3"},
                             Case{BackupData::Employees, false, true, false, "Option2"}}) {
            // The row here is the seconds offset the backup was made with (0, 1 or 2), not its
            // place in the list.
            const int row = static_cast<int>(c.made == BackupData::Cards ? 0 : c.made == BackupData::All ? 1 : 2);
            const std::string stamp = backupStamp(kNow.addSeconds(row), f.formats);
            // Its place in the window's list is found by its stamp, so the test does not assume
            // the list's order.
            const auto at = std::find(listed.begin(), listed.end(), stamp);
            QVERIFY(at != listed.end());
            child<QListWidget>(&w, "File1")->setCurrentRow(static_cast<int>(at - listed.begin()));
            // Only the choices the selected backup holds are enabled, and the broadest of them is
            // the one checked.
            QCOMPARE(choice(&w, "Option1")->isEnabled(), c.cards);
            QCOMPARE(choice(&w, "Option2")->isEnabled(), c.employees);
            QCOMPARE(choice(&w, "Option3")->isEnabled(), c.all);
            QVERIFY(choice(&w, c.chosen)->isChecked());
            QVERIFY(child<QPushButton>(&w, "Restore")->isEnabled() && child<QPushButton>(&w, "Delete")->isEnabled());
        }
    }

    void restoreReplacesCardsAndReloadsTheEmployees() {
        Fixture f;
        f.backUp(BackupData::All, 0);
        // The card as backed up, for the restore to bring back.
        const QByteArray backedUp = bytes(f.cardPath);
        // After the backup: the card changes, a new card and a new employee appear.
        f.writeSample(3);
        QVERIFY(bytes(f.cardPath) != backedUp);
        const std::string later = f.cardPath.substr(0, f.cardPath.rfind('/')) + "/" +
                                  cardFileName(Date{2026, 3, 11}, Date{2026, 3, 17}, f.formats);
        Card laterCard = test::sampleCard(1);
        QCOMPARE(writeCard(later, laterCard), 0);
        // Bob is saved only after the backup, so the backed-up employee file does not have him.
        f.employees.slots[2] = test::person("Baker", "Bob", "2");
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);

        // No at the question changes nothing.
        bool reloaded = false;
        bool ran = false;
        test::whenModal<Form15>(
            [&](Form15* w) {
                waitForListing(w, 1);
                child<QListWidget>(w, "File1")->setCurrentRow(0);
                child<QPushButton>(w, "Restore")->click();
            },
            &ran);
        // Run returns whether the employee table was read again, which a refused restore must not
        // do.
        reloaded = Form15::Run(nullptr, f.folder, f.employees, f.clock, f.formats, f.prompter, f.drives());
        QVERIFY(ran);
        QVERIFY(!reloaded);
        QCOMPARE(f.lastTitle(), QString("Restore Data"));
        QVERIFY(bytes(f.cardPath) != backedUp);
        // Kept so the undo can be checked to bring back exactly these bytes.
        const QByteArray beforeRestore = bytes(f.cardPath);

        // One yes, for the restore question.
        f.prompter.answers = {true};
        ran = false;
        test::whenModal<Form15>(
            [&](Form15* w) {
                waitForListing(w, 1);
                child<QListWidget>(w, "File1")->setCurrentRow(0);
                child<QPushButton>(w, "Restore")->click();
                // The buttons and the choices the backup offered are back.
                QVERIFY(child<QPushButton>(w, "Restore")->isEnabled());
                QVERIFY(choice(w, "Option1")->isEnabled() && choice(w, "Option3")->isChecked());
            },
            &ran);
        reloaded = Form15::Run(nullptr, f.folder, f.employees, f.clock, f.formats, f.prompter, f.drives());
        QVERIFY(ran);
        QVERIFY(reloaded);
        QCOMPARE(f.lastTitle(), QString("Backup Data Restored"));
        QCOMPARE(bytes(f.cardPath), backedUp);
        // A card made after the backup is not in it and survives the restore.
        QVERIFY(QFile::exists(QString::fromStdString(later)));
        // The table was read again from the restored file: Bob is gone.
        QVERIFY(f.employees.slots[2].InUse != -1);
        QCOMPARE(QString::fromStdString(f.employees.slots[1].LastName).trimmed(), QString("Adams"));

        // "Undo Last Restore" takes the restore back: Bob and the card as
        // they were before it.
        f.prompter.answers = {true, true};  // the restore's answer, then the undo's
        ran = false;
        test::whenModal<Form15>(
            [&](Form15* w) {
                waitForListing(w, 1);
                QVERIFY(child<QPushButton>(w, "Undo")->isEnabled());
                child<QPushButton>(w, "Undo")->click();
            },
            &ran);
        reloaded = Form15::Run(nullptr, f.folder, f.employees, f.clock, f.formats, f.prompter, f.drives());
        QVERIFY(ran);
        QVERIFY(reloaded);
        QCOMPARE(f.lastTitle(), QString("Backup Data Restored"));
        // The undo brings back the card from before the restore, not the backed-up one.
        QCOMPARE(bytes(f.cardPath), beforeRestore);
        QVERIFY(f.employees.slots[2].inUse());
    }

    void aDamagedBackupIsRefusedNamingItsFiles() {
        Fixture f;
        const std::string stamp = f.backUp(BackupData::All, 0);
        const std::string card = f.cardPath.substr(f.folder.path("QVLCards/").size());
        const std::string copy = f.backupRootPath() + "/" + stamp + "/" + card;
        // Cutting the backed-up card to 100 bytes makes the backup fail the restore's checks.
        QVERIFY(QFile::resize(QString::fromStdString(copy), 100));
        f.writeSample(3);
        const QByteArray current = bytes(f.cardPath);
        // A yes is given, so the refusal comes from the damage and not from the user's answer.
        f.prompter.answers = {true};
        RestoreSession session(f.folder, f.clock, f.formats, f.prompter, f.drives(), nullptr);
        Form15 w(session);
        waitForListing(&w, 1);
        child<QListWidget>(&w, "File1")->setCurrentRow(0);
        child<QPushButton>(&w, "Restore")->click();
        QCOMPARE(f.lastTitle(), QString(backup_text::DamagedTitle));
        QVERIFY(QString::fromStdString(f.prompter.shown.back().text).contains(QString::fromStdString(card)));
        // The refused restore leaves the current card untouched, and Restore can be pressed again.
        QCOMPARE(bytes(f.cardPath), current);
        QVERIFY(child<QPushButton>(&w, "Restore")->isEnabled());
    }

    void deleteRemovesTheBackupAfterItsQuestion() {
        Fixture f;
        // Two backups, so the test can check that only the selected one is deleted.
        const std::string kept = f.backUp(BackupData::Cards, 0);
        const std::string gone = f.backUp(BackupData::All, 1);
        RestoreSession session(f.folder, f.clock, f.formats, f.prompter, f.drives(), nullptr);
        Form15 w(session);
        waitForListing(&w, 2);
        auto* list = child<QListWidget>(&w, "File1");
        const QString goneName = QString::fromStdString(gone);
        // Found by its exact text, since the list's order is not assumed.
        const QList<QListWidgetItem*> found = list->findItems(goneName, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentRow(list->row(found.front()));

        // The first Delete is answered no and must keep the folder; the second is answered yes.
        f.prompter.answers = {false, true};
        child<QPushButton>(&w, "Delete")->click();
        QCOMPARE(f.lastTitle(), QString("Delete Backup Data"));
        QVERIFY(QDir(QString::fromStdString(f.backupRootPath() + "/" + gone)).exists());
        QCOMPARE(list->count(), 2);

        child<QPushButton>(&w, "Delete")->click();
        QVERIFY(!QDir(QString::fromStdString(f.backupRootPath() + "/" + gone)).exists());
        QVERIFY(QDir(QString::fromStdString(f.backupRootPath() + "/" + kept)).exists());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString::fromStdString(kept));
        // After the delete nothing is selected, so the buttons and the choices are disabled and
        // unchecked again.
        QVERIFY(!child<QPushButton>(&w, "Delete")->isEnabled() && !child<QPushButton>(&w, "Restore")->isEnabled());
        QVERIFY(!choice(&w, "Option1")->isEnabled() && !choice(&w, "Option1")->isChecked());
    }

    // With QVL_SHOTS set to a folder, both windows are drawn there as PNGs
    // at the screen's size, for a person to look at.
    void screenshots() {
        // The test is skipped unless screenshots were asked for.
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        const QSize screen = QApplication::primaryScreen()->size();
        const QString size = QString("-%1x%2").arg(screen.width()).arg(screen.height());
        auto save = [&](QWidget* w, const char* name) {
            test::saveScreenshot(w, name + size, 150);
            // Each window must fit a 1024 by 768 screen.
            QVERIFY(w->width() <= 1024 && w->height() <= 768);
        };
        Fixture f;
        // One backup a day before kNow, so the two stamps listed differ in their date.
        f.backUp(BackupData::Cards, -86400);
        f.backUp(BackupData::All, 0);
        std::vector<StorageDrive> drives = f.drives();
        // A second entry for the same device, with a long name, to show how the drive list looks
        // with more than one row.
        drives.push_back({"/media/ann/USB STICK", f.device.path().toStdString()});
        {
            BackupSession session(f.folder, f.clock, f.formats, f.prompter, drives);
            Form14 w(session);
            save(&w, "form14");
        }
        {
            RestoreSession session(f.folder, f.clock, f.formats, f.prompter, drives, nullptr);
            Form15 w(session);
            w.show();
            waitForListing(&w, 2);
            // The second backup is selected, so the picture shows the choices it offers.
            child<QListWidget>(&w, "File1")->setCurrentRow(1);
            save(&w, "form15");
        }
    }
};

// QTEST_MAIN supplies the application object that QApplication::primaryScreen needs.
QTEST_MAIN(BackupWindowsTest)
#include "backup_windows_test.moc"

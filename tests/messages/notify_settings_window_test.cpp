// The notification settings window and the clock window's scheduled
// notifications on the offscreen platform, with a mail transport of the
// test's own in place of a server.
#include <QtTest>

#include <QMenu>
#include <atomic>
#include <mutex>

#include "admin/security_file.h"
#include "clock/notify_sender.h"
#include "clock/notify_status_line.h"
#include "clock/setup_menu.h"
#include "messages/notify_settings_window.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"

using namespace qvl;

namespace {

// Records every message and the thread it was sent on; can hold a send
// until released.
class FakeTransport : public MailTransport {
public:
    // Each call records the values, the message and the calling thread under the lock, then
    // reports 120 of 240 bytes (the numbers the tests later read back as "Sending... 120 of 240
    // bytes sent"), then waits while hold is set, and finally succeeds or fails according to ok.
    MailResult send(const MailValues& v, const MailMessage& m, const DateTime&, const MailProgress& progress) override {
        {
            // The lock is needed because sends run on a worker thread while the test thread reads
            // count() at the same time.
            std::lock_guard<std::mutex> l(mutex);
            values.push_back(v);
            messages.push_back(m);
            threads.push_back(QThread::currentThread());
        }
        // Progress is reported before the hold loop, so a test can read the caption while the send
        // is still held open.
        if (progress) progress(120, 240);
        while (hold.load()) QThread::msleep(5);
        // The value of ok is read only when the send returns, so a test can change ok between
        // sends.
        return {ok, ok ? std::string() : std::string("535 Authentication failed")};
    }
    std::mutex mutex;
    std::vector<MailValues> values;
    std::vector<MailMessage> messages;
    std::vector<QThread*> threads;
    // hold is atomic because the test thread sets it while the sending thread polls it every 5 ms.
    std::atomic<bool> hold{false};
    // ok is a plain bool, so the tests change it only after waitDone, when no send is running.
    bool ok = true;
    // This is the locked way to read the count while a send may be running; the vectors themselves
    // are read directly only after waitDone.
    size_t count() {
        std::lock_guard<std::mutex> l(mutex);
        return messages.size();
    }
};

// The clock starts at 08:00 on Thursday 5 March 2026, and three employees are set up, the third
// marked Hidden "N".
struct Fixture : test::ClockWindowFixture {
    std::shared_ptr<FakeTransport> mail = std::make_shared<FakeTransport>();
    // Thursday 5 March 2026, 08:00 on a host/server.
    Fixture() : ClockWindowFixture(DateTime::make(Date{2026, 3, 5}, 8, 0, 0)) {
        // This points XDG configuration lookups into the fixture's temporary dir instead of the
        // real user's configuration.
        setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLatin1().constData(), 1);
        SecurityRecord rec;
        rec.AllowManagement = -1;
        employees.slots[1] = test::person("Adams", "Ann", "1");
        employees.slots[2] = test::person("Baker", "Bob", "2");
        employees.slots[3] = test::person("Cole", "Cy", "3");
        employees.slots[3].Hidden = "N";  // suspended: not listed
        startHost(rec);
        // From here on every send goes to the recording transport instead of a server.
        hooks.mail = mail;
    }
    std::string settingsFile() const { return folder.path(names::MailSettings); }
};

// Builds a complete, enabled set of settings: one server, port 2525, one ticked recipient,
// 30-minute interval, 08 am to 05 pm every day, sender Server, with employees 2 and 3 monitored.
NotificationSettings watchedSettings() {
    NotificationSettings s;
    s.SmtpServer[1] = "mail.example.com";
    s.SenderAddress[1] = "clock@example.com";
    s.SmtpPort = 2525;
    s.Recipients[1] = "boss@example.com";
    // In these records a tick is stored as -1; the apply test reads -1 back for a recipient ticked
    // on screen.
    s.RecipientTicks[1] = -1;
    s.NotificationsEnabled() = -1;
    s.NotifyInterval = "30 Minutes";
    s.FromHour = "08 ", s.FromAmPm = "am", s.ToHour = "05 ", s.ToAmPm = "pm";
    for (int d = 1; d <= 7; ++d) s.NotifyDays[static_cast<size_t>(d)] = 1;
    s.SettingsApplied = 9;
    // A monitored employee is stored as 9 and an unmonitored one as 0; slot 2 (Baker) shows as the
    // checked second row in the window.
    s.MonitoredEmployees[2] = 9;
    s.MonitoredEmployees[3] = 9;  // suspended, kept by a save
    s.SendFrom = "Server";
    return s;
}

}  // namespace

class NotifySettingsWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs init before every test function, so each test starts with the modal watchdog
    // running.
    void init() { test::startModalWatchdog(this); }

    // Blank settings must show the defaults: 60 Minutes, port 587, No, 08 am to 05 pm, and Monday
    // to Friday only.
    void aFirstOpeningShowsTheDefaults() {
        Fixture f;
        createFolder(f.folder.path("8LVQ"));
        // The test expects the 1001-byte bitmap to be listed as a sender and the 1000-byte one not
        // to be.
        QCOMPARE(writeFileAtomic(f.folder.path("8LVQ/BACKDESK.bmp"), std::string(1001, 'x')), 0);
        QCOMPARE(writeFileAtomic(f.folder.path("8LVQ/SMALL.bmp"), std::string(1000, 'x')), 0);
        NotificationSettings s;
        NotifySettingsForm form(f.folder, s, f.employees, Role::Host);
        NotifySettingsWindow w(form, f.prompter, {});
        QCOMPARE(w.interval()->currentText(), QString("60 Minutes"));
        QCOMPARE(w.port()->text(), QString("587"));
        QVERIFY(w.no()->isChecked());
        QCOMPARE(w.hour(0)->text() + w.hour(1)->text() + w.hour(2)->text() + w.hour(3)->text(),
                 QString("08 am05 pm"));
        // Days are indexed from 0, so only d = 1 to 5 are checked, and d = 0 and d = 6 stay clear.
        for (int d = 0; d < 7; ++d) QCOMPARE(w.day(d)->isChecked(), d >= 1 && d <= 5);
        QCOMPARE(w.senders()->count(), 2);
        QCOMPARE(w.senders()->item(0)->text(), QString("Server"));
        QCOMPARE(w.senders()->item(1)->text(), QString("BACKDESK"));
        QCOMPARE(w.senders()->currentItem()->text(), QString("Server"));
        // Of the three employees only two are listed, because Cole is marked Hidden "N".
        QCOMPARE(w.employees()->count(), 2);
        // simplified() collapses the padding runs inside the row, so only the visible words are
        // compared.
        QCOMPARE(w.employees()->item(0)->text().simplified(), QString("Adams , Ann Q 1"));
        QCOMPARE(w.password()->echoMode(), QLineEdit::Password);
        w.showPassword()->setChecked(true);
        QCOMPARE(w.password()->echoMode(), QLineEdit::Normal);
    }

    // Every screen edit made below must come back from the saved file, and the typed password must
    // not appear in plain text.
    void applyWritesTheScreenAndSealsThePassword() {
        Fixture f;
        NotificationSettings s = watchedSettings();
        NotifySettingsForm form(f.folder, s, f.employees, Role::Host);
        NotifySettingsWindow w(form, f.prompter, {});
        QCOMPARE(w.port()->text(), QString("2525"));
        QCOMPARE(w.employees()->item(1)->checkState(), Qt::Checked);
        QVERIFY(w.yes()->isChecked());
        w.employees()->item(0)->setCheckState(Qt::Checked);
        w.employees()->item(1)->setCheckState(Qt::Unchecked);
        // A blank port is saved as 587, as checked on back.SmtpPort.
        w.port()->setText("");  // blank: 587
        w.server()->setText("smtp.example.org");
        w.password()->setText("s3cret-pass");
        w.recipient(2)->setText("owner@example.com");
        w.recipientTick(2)->setChecked(true);
        w.day(0)->setChecked(false);
        w.interval()->setCurrentText("02 Hours");
        w.findChild<QPushButton*>("Apply")->click();
        // Apply closes the dialog with Accepted.
        QCOMPARE(w.result(), int(QDialog::Accepted));

        const std::string bytes = readWholeFile(f.settingsFile()).value();
        // The settings file is a fixed-length record, whatever the field contents are.
        QCOMPARE(bytes.size(), size_t(kNotifySettingsRecordLength));
        QVERIFY(bytes.find("s3cret-pass") == std::string::npos);
        NotificationSettings back;
        QVERIFY(LoadNotificationSettings(f.folder, back));
        QCOMPARE(back.SmtpServer[1].substr(0, 16), std::string("smtp.example.org"));
        QCOMPARE(int(back.SmtpPort), 587);
        // The password is stored sealed and comes back only through openSmtpPassword.
        QCOMPARE(openSmtpPassword(back).value_or(""), std::string("s3cret-pass"));
        // Screen rows count from 0 and record slots from 1, so recipient(2) lands in slot 3,
        // day(0) in NotifyDays[1], and employee row 0 in MonitoredEmployees[1].
        QCOMPARE(int(back.RecipientTicks[3]), -1);
        QCOMPARE(int(back.NotifyDays[1]), 0);
        QCOMPARE(QString::fromStdString(back.NotifyInterval).trimmed(), QString("02 Hours"));
        QCOMPARE(int(back.MonitoredEmployees[1]), 9);
        QCOMPARE(int(back.MonitoredEmployees[2]), 0);
        // Slot 3 belongs to the hidden employee, who has no row on screen, so the save keeps its
        // 9.
        QCOMPARE(int(back.MonitoredEmployees[3]), 9);  // not listed, kept
        QCOMPARE(int(back.SettingsApplied), 9);
    }

    void thePortTakesFiveDigitsAndTheMenuSetsTheLabel() {
        Fixture f;
        NotificationSettings s = watchedSettings();
        NotifySettingsForm form(f.folder, s, f.employees, Role::Host);
        NotifySettingsWindow w(form, f.prompter, {});
        w.port()->clear();
        // The letter is refused and only five digits fit, so the keys 6,x,5,5,3,5,0 leave "65535".
        QTest::keyClicks(w.port(), "6x55350");
        QCOMPARE(w.port()->text(), QString("65535"));
        // The port label is separate from the box: it starts at 25 even though the box shows 2525.
        QCOMPARE(w.portSetting()->text(), QString("25"));
        QStringList entries;
        for (QAction* a : w.portsMenu()->actions()) entries << a->text();
        QCOMPARE(entries, (QStringList{"2525", "25", "2082", "25025"}));
        // Triggering the third of the four menu entries sets the label to 2082 and leaves the box
        // alone.
        w.portsMenu()->actions().at(2)->trigger();
        QCOMPARE(w.portSetting()->text(), QString("2082"));
        QCOMPARE(w.port()->text(), QString("65535"));  // the box is not changed
        w.findChild<QPushButton*>("Apply")->click();
        NotificationSettings back;
        QVERIFY(LoadNotificationSettings(f.folder, back));
        // The saved port comes from the box (65535), not from the label.
        QCOMPARE(int(back.SmtpPort), 65535);
    }

    void testSettingsSendsTheScreenOffTheWindowThreadAndSavesNothing() {
        Fixture f;
        NotificationSettings s = watchedSettings();
        QCOMPARE(writeNotificationSettings(f.folder, s), 0);
        const std::string before = readWholeFile(f.settingsFile()).value();
        NotifySettingsForm form(f.folder, s, f.employees, Role::Host);
        FakeTransport& mail = *f.mail;
        // The callback builds a Test-mode notification stamped 09:00 and sends it through the
        // recording transport, passing the progress callback through.
        NotifySettingsWindow w(form, f.prompter, [&mail](const MailValues& v, const MailProgress& progress) {
            return SendNotification(NotifyMode::Test, v, {}, DateTime::make(Date{2026, 3, 5}, 9, 0), mail, progress);
        });
        w.server()->setText("unsaved.example.net");
        w.password()->setText("typed-now");
        // Holding the send keeps it open, so the caption and the disabled button can be checked
        // while it runs.
        mail.hold = true;
        w.findChild<QPushButton*>("TestSettings")->click();
        QVL_TRY_COMPARE(w.progressCaption()->text(), QString("Sending... 120 of 240 bytes sent"));
        QVERIFY(!w.findChild<QPushButton*>("TestSettings")->isEnabled());
        mail.hold = false;
        QVERIFY(w.worker()->waitDone(5000));
        QCOMPARE(mail.count(), size_t(1));
        // The send ran on a thread other than the test's window thread.
        QVERIFY(mail.threads[0] != QThread::currentThread());
        // The values sent are the unsaved ones on screen, not the settings the form was opened
        // with.
        QCOMPARE(mail.values[0].server, std::string("unsaved.example.net"));
        QCOMPARE(mail.values[0].password, std::string("typed-now"));
        QCOMPARE(mail.messages[0].body, std::string("Test Notification Successfull"));
        QCOMPARE(f.prompter.shown.back().title, std::string("Settings Work"));

        // On failure the error title is shown, and the transport's text becomes the prompt text.
        mail.ok = false;
        w.findChild<QPushButton*>("TestSettings")->click();
        QVERIFY(w.worker()->waitDone(5000));
        QCOMPARE(f.prompter.shown.back().title, std::string("Error Sending Notification"));
        QCOMPARE(f.prompter.shown.back().text, std::string("535 Authentication failed"));
        w.findChild<QPushButton*>("Close")->click();
        // Neither the file bytes nor the form's settings change after testing and closing.
        QCOMPARE(readWholeFile(f.settingsFile()).value(), before);
        QCOMPARE(s.SmtpServer[1].substr(0, 16), std::string("mail.example.com"));
    }

    void theSetupMenuEntryOpensTheWindow() {
        Fixture f;
        auto w = f.makeWindow();
        // IconButton3 opens the setup menu, and that menu holds the entry under test.
        w->button("IconButton3")->click();
        QAction* entry = w->setupMenu()->entry("Set Email Notifications");
        QVERIFY(entry->isVisible() && entry->isEnabled());
        // The menu is hidden before the entry is triggered, so the settings window opens on its
        // own.
        w->setupMenu()->hide();
        bool ran = false;
        // The handler runs when the dialog goes modal: it checks the title, switches notifications
        // on and applies; ran shows that it ran.
        test::whenModal<NotifySettingsWindow>(
            [](NotifySettingsWindow* d) {
                QCOMPARE(d->windowTitle(), QString("Set Email Notification"));
                d->yes()->setChecked(true);
                d->findChild<QPushButton*>("Apply")->click();
            },
            &ran);
        entry->trigger();
        QVERIFY(ran);
        // Applied at once for the clock's schedule.
        QVERIFY(w->session().notificationSettings().enabled());
    }

    void theScheduledSendRunsOffTheClockAndNeverTwiceAtOnce() {
        Fixture f;
        NotificationSettings s = watchedSettings();
        // The password is sealed into the settings so the scheduled send has one to use.
        QCOMPARE(setSmtpPassword(s, "pw") ? 0 : 1, 0);
        QCOMPARE(writeNotificationSettings(f.folder, s), 0);
        // One pending line is queued; after a successful send the queue must be empty.
        QCOMPARE(appendNotifyLines(f.folder, {"Adams , Ann  IN 08:00 am"}), 0);
        auto w = f.makeWindow();
        // The session's settings are replaced so the window's own schedule uses the same settings
        // as the direct ticks.
        w->session().notificationSettings() = s;
        f.mail->hold = true;
        // 08:00 is due: a send starts and the clock keeps ticking.
        QVERIFY(w->notifySender()->tick(s));
        QVL_TRY_COMPARE(w->notifyStatus()->text(), QString("Sending... 120 of 240 bytes sent"));
        QVERIFY(w->notifyStatus()->isVisible());
        // With the send held, the clock moves to 08:31, so 08:30 is due; yet every tick returns
        // false while a send is running, and mainTick keeps the clock going.
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 8, 31));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!w->notifySender()->tick(s));
            w->mainTick();
        }
        QCOMPARE(f.mail->count(), size_t(1));
        QVERIFY(f.mail->threads[0] != QThread::currentThread());
        f.mail->hold = false;
        QVERIFY(w->notifySender()->worker()->waitDone(5000));
        // The status stamps the clock's time when the send ends, 08:31 rather than the scheduled
        // 08:00.
        QCOMPARE(w->notifyStatus()->text(), QString("Email Notification Sent  -  Mar 05  08:31 am"));
        QVERIFY(readNotifyLines(f.folder).empty());  // sent, so taken off

        // The 08:30 time waited for the send; it goes once, then nothing is due.
        f.mail->ok = false;
        // The due 08:30 send starts now that the first one is done; with ok false it fails, and
        // after it nothing more is due.
        QVERIFY(w->notifySender()->tick(s));
        QVERIFY(w->notifySender()->worker()->waitDone(5000));
        QVERIFY(!w->notifySender()->tick(s));
        QCOMPARE(f.mail->count(), size_t(2));
        // A failure shows in the status text, its reason goes in the tooltip, and clicking the
        // status hides it.
        QVERIFY(w->notifyStatus()->text().startsWith("Email Notification FAILED  -  "));
        QCOMPARE(w->notifyStatus()->toolTip(), QString("535 Authentication failed"));
        QTest::mouseClick(w->notifyStatus(), Qt::LeftButton);
        QVERIFY(!w->notifyStatus()->isVisible());
    }

    void theWindowFitsASmallScreen() {
        Fixture f;
        NotificationSettings s = watchedSettings();
        NotifySettingsForm form(f.folder, s, f.employees, Role::Host);
        NotifySettingsWindow d(form, f.prompter, {});
        d.show();
        QVERIFY(test::waitExposed(&d));
        // The shown window must fit inside 1024 x 768; on failure the message reports the actual
        // size.
        QVERIFY2(d.width() <= 1024 && d.height() <= 768,
                 qPrintable(QString("%1 x %2").arg(d.width()).arg(d.height())));
    }

    void screenshots() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        // Screenshots are taken only when QVL_SHOTS names a folder to save them in.
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        Fixture f;
        NotificationSettings s = watchedSettings();
        s.Recipients[2] = "payroll@example.com";
        NotifySettingsForm form(f.folder, s, f.employees, Role::Host);
        NotifySettingsWindow d(form, f.prompter, {});
        d.password()->setText("secret");
        d.show();
        QVERIFY(test::waitExposed(&d));
        QTest::qWait(100);
        QVERIFY(d.grab().save(shots + "/notify-settings.png"));
        d.hide();

        QCOMPARE(setSmtpPassword(s, "pw") ? 0 : 1, 0);
        auto w = f.makeWindow();
        QVERIFY(test::waitExposed(w.get()));
        // The send is not held here, so it completes with the sealed password "pw" before the
        // grab.
        QVERIFY(w->notifySender()->tick(s));
        QVERIFY(w->notifySender()->worker()->waitDone(5000));
        QTest::qWait(100);
        QVERIFY(w->grab().save(shots + "/clock-notify-status.png"));
    }
};

QTEST_MAIN(NotifySettingsWindowTest)
#include "notify_settings_window_test.moc"

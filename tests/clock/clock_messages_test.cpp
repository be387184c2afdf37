// Messages, bulletins, birthdays and alerts in the clock window, driven on
// the offscreen platform: the scrolling bulletin, the rack's mail markers,
// the buttons that open the message center, the birthday menu, the alert
// caption and the setup menu's employee messaging switch.
#include <QtTest>

#include <QMenu>
#include <QTextEdit>
#include <QTreeWidget>

#include "admin/security_file.h"
#include "clock/clock_messages.h"
#include "clock/clock_window.h"
#include "clock/management_bar.h"
#include "clock/manager_panel.h"
#include "clock/rack_view.h"
#include "clock/setup_menu.h"
#include "messages/alert_view_window.h"
#include "messages/bulletin.h"
#include "messages/bulletin_ticker.h"
#include "messages/employee_alerts.h"
#include "messages/message_center_window.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::whenModal;

namespace {

const Date kToday{2026, 12, 11};

struct Fixture : test::ClockWindowFixture {
    explicit Fixture(bool requirePassword = false) : ClockWindowFixture(DateTime::make(kToday, 9, 0)) {
        SecurityRecord rec;
        rec.AllowManagement = -1;
        rec.RequireMgmtPassword = requirePassword ? -1 : 0;
        employees.slots[1] = test::person("Adams", "Ann", "101");
        employees.slots[2] = test::person("Baker", "Bob", "102");
        startHost(rec);
    }
    void send(const std::string& from, const std::string& to, const std::string& text) {
        SendRequest r;
        r.sender = from;
        r.recipients = {to};
        r.text = text;
        if (!sendMessage(folder, r, clock.now(), started.state.settings.dates).ok()) QFAIL("message not written");
    }
};

BulletinTicker* ticker(Form1* w) { return w->findChild<BulletinTicker*>(); }

}  // namespace

class ClockMessagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { test::startModalWatchdog(this); }

    // A posted bulletin scrolls across the clock window until its hour has
    // run out; a suspended one never shows.
    void postedBulletinScrollsAndSuspendedDoesNot() {
        Fixture f;
        const DateFormats& dates = f.started.state.settings.dates;
        QCOMPARE(postBulletin(f.folder, "Staff meeting at 3", 1, false, f.clock.now(), dates), 0);
        auto w = f.makeWindow();
        QVERIFY(ticker(w.get())->isHidden());
        w->messages()->check();
        BulletinTicker* t = ticker(w.get());
        QVERIFY(t->scrolling());
        QVERIFY(!t->isHidden());
        QCOMPARE(t->caption(), QString("Staff meeting at 3 ........."));
        const int before = t->offset();
        t->step();
        t->step();
        QCOMPARE(t->offset(), before - 8);  // 60 twips a step

        f.clock.advance(61 * 60);
        w->messages()->check();
        QVERIFY(!t->scrolling());
        QVERIFY(t->isHidden());

        QCOMPARE(postBulletin(f.folder, "Closed on Monday", 24, true, f.clock.now(), dates), 0);
        w->messages()->check();
        QVERIFY(!t->scrolling());

        // The first check runs by itself soon after start-up.
        QCOMPARE(postBulletin(f.folder, "Closed on Monday", 24, false, f.clock.now(), dates), 0);
        auto second = f.makeWindow();
        QVERIFY(!ticker(second.get())->scrolling());
        test::fireTimer(second->messages()->firstCheckTimer());
        QVERIFY(ticker(second.get())->scrolling());
    }

    // Management writes to an employee: the employee's card in the rack
    // shows the mail marker; a click on it asks the PIN and opens that
    // employee's messages, and once read the marker goes.
    void mailMarkerOpensTheEmployeesMessages() {
        Fixture f;
        f.send(kManagementMailbox, "Adams , Ann Q", "Please see me at noon.");
        auto w = f.makeWindow();
        RackPlace* ann = w->rack()->place(0);
        QCOMPARE(ann->caption(), QString("Adams , Ann Q"));
        QVERIFY(!ann->mailMarker()->isHidden());
        QVERIFY(w->rack()->place(1)->mailMarker()->isHidden());

        f.questions.pinAccepted = false;
        bool opened = false;
        QTest::mouseClick(ann->mailMarker(), Qt::LeftButton);
        QCOMPARE(f.questions.pinAsked, std::vector<int>({1}));
        QVERIFY(!w->openCardState());

        f.questions.pinAccepted = true;
        whenModal<Form10>(
            [](Form10* d) {
                d->fill();
                QCOMPARE(d->center().mailbox(), std::string("Adams , Ann Q"));
                QCOMPARE(d->list(MessageList::Received)->topLevelItemCount(), 1);
                d->clickRow(MessageList::Received, 0);
                QCOMPARE(d->messageText()->toPlainText(), QString("Please see me at noon."));
                d->accept();
            },
            &opened);
        QTest::mouseClick(ann->mailMarker(), Qt::LeftButton);
        QVERIFY(opened);
        QVERIFY(!w->openCardState());  // the marker opens no card
        QVERIFY(w->rack()->place(0)->mailMarker()->isHidden());
    }

    // "Messages": the employee's name and PIN, then that mailbox. An
    // employee's message to management lights the management message
    // center button, which opens the management mailbox after the password.
    void messagesButtonsOpenTheRightMailbox() {
        Fixture f(true);
        f.hooks.askMessagesName = [] { return std::optional<int>(2); };
        auto w = f.makeWindow();
        std::string mailbox;
        whenModal<Form10>([&](Form10* d) {
            mailbox = d->center().mailbox();
            QVERIFY(d->center().employeeView());
            d->accept();
        });
        w->findChild<QPushButton*>("Image31")->click();
        QCOMPARE(mailbox, std::string("Baker , Bob Q"));

        f.send("Baker , Bob Q", kManagementMailbox, "Running late today.");
        w->messages()->check();
        QPushButton* center = w->findChild<QPushButton*>("Image13_2");
        QVERIFY(center->property("newMail").toBool());

        f.acceptPassword = false;
        center->click();
        QCOMPARE(f.asked.back(), PasswordPurpose::MessageCenter);
        f.acceptPassword = true;
        whenModal<Form10>([&](Form10* d) {
            d->fill();
            mailbox = d->center().mailbox();
            d->clickRow(MessageList::Received, 0);
            d->accept();
        });
        center->click();
        QCOMPARE(mailbox, std::string(kManagementMailbox));
        QVERIFY(!center->property("newMail").toBool());
    }

    // The birthday menu lists the birthdays coming; choosing "On Birthday"
    // is kept in "ABD.TXT" and today's birthday scrolls as an announcement.
    void birthdayMenuAnnouncesToday() {
        Fixture f;
        f.employees.slots[1].Birthdate = dateNumberFromText("12/11/90").value();
        f.employees.slots[2].Birthdate = dateNumberFromText("12/20/85").value();
        auto w = f.makeWindow();
        w->messages()->check();
        QMenu* menu = w->messages()->birthdayMenu();
        QStringList captions;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu()) captions << a->text();
        QCOMPARE(captions, QStringList({"Dec 11 - Ann Adams", "Dec 20 - Bob Baker"}));
        QVERIFY(ticker(w.get())->isHidden());  // "Never" announces nothing

        w->messages()->chooseBirthday(BirthdayChoice::OnBirthday);
        QCOMPARE(readBirthdayChoice(f.folder), BirthdayChoice::OnBirthday);
        QVERIFY(ticker(w.get())->scrolling());
        QVERIFY(ticker(w.get())->caption().contains("Happy Birthday to..  Ann Adams (Dec 11)"));
        QVERIFY(!ticker(w.get())->caption().contains("Bob"));
        QVERIFY(w->findChild<QPushButton*>("Image7_0")->property("birthdays").toBool());
    }

    // The alert caption opens the alert view; alerts deleted there leave
    // the caption's count current.
    void alertCaptionOpensTheAlertView() {
        Fixture f;
        const DateFormats& dates = f.started.state.settings.dates;
        QVERIFY(sendEmployeeAlert(f.folder, "Adams , Ann Q", "Forgot to clock out", f.clock.now(), dates));
        QVERIFY(sendEmployeeAlert(f.folder, "Baker , Bob Q", "Card missing", f.clock.now(), dates));
        auto w = f.makeWindow();
        QLabel* caption = w->findChild<QLabel*>("alertCaption");
        f.prompter.answers = {true};
        bool opened = false;
        whenModal<AlertViewWindow>(
            [](AlertViewWindow* d) {
                QCOMPARE(d->list()->topLevelItemCount(), 2);
                d->list()->topLevelItem(0)->setSelected(true);
                d->deleteSelected();
                d->accept();
            },
            &opened);
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(opened);
        QCOMPARE(caption->text(), QString("         (1) Employee Alerts"));
    }

    // Another station posts a bulletin, sends an alert and suspends the
    // bulletin: each shows here on the next round of the live rack, even
    // with the manager panel up, and a round that finds nothing new redraws
    // nothing.
    void otherStationsBulletinsAndAlertsShowOnTheNextRound() {
        Fixture f;
        auto w = f.makeWindow();
        w->show();
        QTimer* round = w->timer("rackRefresh");
        BulletinTicker* t = ticker(w.get());
        QLabel* caption = w->findChild<QLabel*>("alertCaption");
        test::fireTimer(round);
        QVERIFY(!t->scrolling());
        QSignalSpy checks(w->messages(), &ClockMessages::checked);
        test::fireTimer(round);
        QCOMPARE(checks.count(), 0);

        const std::string dir = f.folder.root();
        auto elsewhere = [&](const std::string& args) {
            test::Station other("BACKOFFICE", args);
            QCOMPARE(other.readLine(), std::string("DONE"));
            QCOMPARE(other.wait(), 0);
        };
        elsewhere("post-bulletin|" + dir + "|2026|12|11|start|Inventory on Friday");
        w->button("IconButton6")->click();  // the manager panel is up
        QVERIFY(w->managerPanel()->isVisible());
        test::fireTimer(round);
        QVERIFY(t->scrolling());
        QCOMPARE(t->caption(), QString("Inventory on Friday ........."));
        const int offset = t->offset();
        t->step();
        test::fireTimer(round);
        QCOMPARE(t->offset(), offset - 4);  // the strip runs on, not restarted

        elsewhere("push-alerts|" + dir + "|1|Adams , Ann Q");
        test::fireTimer(round);
        QCOMPARE(caption->text(), QString("         (1) Employee Alerts"));

        elsewhere("post-bulletin|" + dir + "|2026|12|11|suspend|Inventory on Friday");
        test::fireTimer(round);
        QVERIFY(!t->scrolling());
    }

    // The setup menu shows "Enable Employee To Employee Messaging" to
    // management; it ticks itself and keeps the flag file "EME.RSC".
    void setupMenuSwitchesEmployeeMessaging() {
        Fixture f;
        auto w = f.makeWindow();
        QAction* entry = w->setupMenu()->entry("Enable Employee To Employee Messaging");
        QVERIFY(entry);
        QVERIFY(entry->isVisible());
        QVERIFY(entry->isEnabled());
        QVERIFY(!entry->isChecked());
        entry->trigger();
        QVERIFY(fileExists(f.folder.path("EME.RSC")));
        QVERIFY(entry->isChecked());
        entry->trigger();
        QVERIFY(!fileExists(f.folder.path("EME.RSC")));
        QVERIFY(!entry->isChecked());
    }

    // With QVL_SHOTS set to a folder, the clock window with a scrolling
    // bulletin is drawn there as a PNG.
    void screenshot() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        Fixture f;
        f.send(kManagementMailbox, "Adams , Ann Q", "Please see me at noon.");
        QCOMPARE(postBulletin(f.folder, "Staff meeting at 3 pm in the break room. Bring your time sheets.", 8, false,
                              f.clock.now(), f.started.state.settings.dates),
                 0);
        auto w = f.makeWindow();
        w->resize(1024, 768);
        w->messages()->check();
        for (int i = 0; i < 160; ++i) ticker(w.get())->step();
        QVERIFY(test::waitExposed(w.get()));
        QTest::qWait(150);
        QVERIFY(w->grab().save(shots + "/clock-bulletin.png"));
    }
};

QTEST_MAIN(ClockMessagesTest)
#include "clock_messages_test.moc"

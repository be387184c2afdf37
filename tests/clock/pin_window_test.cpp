// The PIN window driven as an employee would: the keypad, the keyboard,
// the name list and the buttons.
#include "support/modal_watchdog.h"
#include <functional>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "clock/pin_window.h"
#include "messages/panel_window.h"
#include "store/employee_fixture.h"

using namespace qvl;
using qvl::test::whenModal;

namespace {


// Looks a push button up by object name; null when no child has that name, so every test depends
// on the window's object names rather than its layout.
QPushButton* button(QWidget* w, const QString& name) { return w->findChild<QPushButton*>(name); }
void click(QWidget* w, const QString& name) {
    QPushButton* b = button(w, name);
    // QVERIFY2 returns from this helper only, so a missing button skips the click and records a
    // failure naming it, while the calling test goes on.
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}
QString label(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QLatin1String(name));
    // A missing label gives a readable placeholder, so QCOMPARE reports a mismatch instead of
    // dereferencing null.
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}
// Null when the window has no entry field; the time card test relies on that to prove the field is
// absent.
PinEntry* entry(QWidget* w) { return w->findChild<PinEntry*>(QStringLiteral("entry")); }

}  // namespace

// Each test slot gets a new employee store written to a fresh temporary folder, and a clock that
// only moves when a test advances it, which is what drives the idle timeout.
class PinWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before every test; the folder must exist before the store, and the store
    // must be saved before the context is built from it.
    void init() {
        watchdog_ = test::startModalWatchdog(this);

        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = std::make_unique<ProgramFolder>(dir_->path().toStdString(), "TESTPC");
        store_ = std::make_unique<EmployeeStore>(*folder_, silent_);
        store_->slots[3] = test::person("Smith", "Ann", "7", "1234");
        // The middle initial is why Smith's captions read "Smith , Ann B".
        store_->slots[3].MiddleInitial = "B";
        store_->slots[3].SecondAuth = 0;
        store_->slots[5] = test::person("Cole", "Ben", "9", "5150");  // asks for the ID value too
        store_->slots[8] = test::person("Adams", "Zoe", "2", "2222");
        // A non-zero result means the employee file was not written, and the test stops here.
        QCOMPARE(store_->SaveEmployeeFile(), 0);
        settings_ = Settings{};
        notices_ = ScriptedPrompter{};
        // The predicate is true only for slot 5, the one employee the tests see asked for a second
        // authorisation; notices go to the scripted prompter instead of dialogs.
        context_ = std::make_unique<PinContext>(
            PinContext{*store_, settings_, clock_, [](int slot) { return slot == 5; }, &notices_});
    }
    // The context is dropped before the store it was built from; dir_ and folder_ are replaced by
    // the next init.
    void cleanup() {
        delete watchdog_;
        context_.reset();
        store_.reset();
    }

    // Slot 3's PIN is 1234, so acceptance of "12-3.4" shows the dash and the point typed between
    // digits do not stop the PIN from matching.
    void aPinTypedWithDashesOnKeypadAndKeyboardIsAccepted() {
        Form7 w(*context_, {PinPurpose::Check, 3, "  Smith , Ann B"});
        w.show();
        // The leading spaces of the given caption do not appear in the title or the name label.
        QCOMPARE(w.windowTitle(), QString("Smith , Ann B"));
        QCOMPARE(label(&w, "name"), QString("Smith , Ann B"));
        QCOMPARE(label(&w, "prompt"), QString("Enter Your Personal ID Number"));
        QCOMPARE(label(&w, "note"), QString("You can also use your keyboard"));
        QCOMPARE(button(&w, "enter")->text(), QString("ENTER"));
        QCOMPARE(entry(&w)->echoMode(), QLineEdit::Password);
        click(&w, "key1");
        click(&w, "key2");
        QTest::keyClicks(entry(&w), "-3");
        click(&w, "keyDot");
        click(&w, "key4");
        QCOMPARE(entry(&w)->text(), QString("12-3.4"));
        click(&w, "enter");
        QVERIFY(!w.isVisible());
        QVERIFY(w.result().accepted);
        QCOMPARE(w.result().slot, 3);
        // A correct PIN shows no notice at all.
        QVERIFY(notices_.shown.empty());
    }

    void aWrongPinIsRefusedInThePanelWindowAndTheWindowStays() {
        // The window's own notices: the panel window's message panel.
        PinContext panels{*store_, settings_, clock_, nullptr, nullptr};
        QString text, title;
        bool stayed = false, emptied = false;
        whenModal<Form7>([&](Form7* w) {
            QTest::keyClicks(entry(w), "4321");
            // Registered inside the Form7 callback so that it catches the panel opened by the
            // Return key that follows.
            whenModal<Form22>([&](Form22* p) {
                text = p->findChild<QLabel*>("text")->text();
                title = p->windowTitle();
                QTest::keyClick(p, Qt::Key_Return);  // Enter closes the refusal
            });
            // After the panel closes, the window must still be open with an empty entry; the
            // keypad Enter key then submits the correct PIN.
            QTest::keyClick(entry(w), Qt::Key_Return);
            stayed = w->isVisible();
            emptied = entry(w)->text().isEmpty();
            QTest::keyClicks(entry(w), "1234");
            QTest::keyClick(entry(w), Qt::Key_Enter);
        });
        // Returns only after the scripted callback has finished; the result keeps the caption with
        // its leading spaces.
        const PinResult r = Form7::AskPin(nullptr, panels, 3);
        QCOMPARE(text, QString("You have entered an invalid PIN number."));
        QCOMPARE(title, QString("Access Denied"));
        QVERIFY(stayed);
        QVERIFY(emptied);
        QVERIFY(r.accepted);
        QCOMPARE(r.caption, QString("  Smith , Ann B").toStdString());
    }

    // After slot 5's correct PIN, the same window switches to a second entry: the dot key becomes
    // "-" and changing the PIN is disabled.
    void theSecondAuthorisationAsksForTheIdValue() {
        Form7 w(*context_, {PinPurpose::Check, 5});
        w.show();
        QTest::keyClicks(entry(&w), "5150");
        QTest::keyClick(entry(&w), Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(label(&w, "status"), QString("A Second Authorization is required !"));
        QCOMPARE(label(&w, "prompt"), QString("Enter your SOC. SEC. #"));
        QCOMPARE(button(&w, "keyDot")->text(), QString("-"));
        QVERIFY(!button(&w, "changePin")->isEnabled());
        QVERIFY(entry(&w)->text().isEmpty());

        // Typing the PIN again as the second value is refused with a notice, and the refusal text
        // is left visible in the unmasked entry.
        QTest::keyClicks(entry(&w), "5150");
        click(&w, "enter");
        QCOMPARE(notices_.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(notices_.shown[0].title), QString("Authorization Failed"));
        QCOMPARE(entry(&w)->text(), QString("  Invalid Entry"));
        QCOMPARE(entry(&w)->echoMode(), QLineEdit::Normal);

        // The next key starts a fresh, masked entry; the "-" key types dashes.
        for (const char* k : {"key1", "key2", "key3", "keyDot", "key4", "key5", "keyDot", "key6", "key7", "key8", "key9"})
            click(&w, k);
        QCOMPARE(entry(&w)->text(), QString("123-45-6789"));
        QCOMPARE(entry(&w)->echoMode(), QLineEdit::Password);
        QTest::keyClick(entry(&w), Qt::Key_Enter);
        QVERIFY(!w.isVisible());
        QVERIFY(w.result().accepted);
    }

    // The entry holds at most 12 characters: of 14 typed, "m" and "n" are dropped. After Backspace
    // removes "l", Home does not move the insertion point, so "Z" lands at the end:
    // "abcdefghijkZ".
    void theEntryKeepsTwelveCharactersAndTheKeysEditIt() {
        Form7 w(*context_, {PinPurpose::Check, 3});
        w.show();
        QTest::keyClicks(entry(&w), "abcdefghijklmn");
        QCOMPARE(entry(&w)->text(), QString("abcdefghijkl"));
        QTest::keyClick(entry(&w), Qt::Key_Backspace);
        QTest::keyClick(entry(&w), Qt::Key_Home);
        QTest::keyClicks(entry(&w), "Z");
        QCOMPARE(entry(&w)->text(), QString("abcdefghijkZ"));
        click(&w, "keyClear");
        QCOMPARE(entry(&w)->text(), QString());
        // Escape closes the window as a cancel.
        QTest::keyClick(entry(&w), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.result().accepted);
    }

    // After the current PIN is entered, changePin asks for a new one. "777" is refused with "
    // Invalid PIN", and "7777" is recorded with " New PIN Recorded" and written to slot 3. The
    // window stays open afterwards.
    void changePinWritesTheNewPinAndCanBeSwitchedOff() {
        Form7 w(*context_, {PinPurpose::Check, 3});
        w.show();
        QVERIFY(button(&w, "changePin")->isVisible());
        QTest::keyClicks(entry(&w), "1234");
        click(&w, "changePin");
        QTest::keyClicks(entry(&w), "777");
        click(&w, "enter");
        QTest::keyClicks(entry(&w), "7777");
        click(&w, "enter");
        QCOMPARE(notices_.shown.size(), size_t(3));
        QCOMPARE(QString::fromStdString(notices_.shown[1].title), QString(" Invalid PIN"));
        QCOMPARE(QString::fromStdString(notices_.shown[2].title), QString(" New PIN Recorded"));
        QCOMPARE(store_->slots[3].PIN, std::string("7777"));
        QVERIFY(w.isVisible());

        // With this pinChange value, a window opened afterwards hides the change button.
        settings_.pinChange = "1000";
        Form7 off(*context_, {PinPurpose::Check, 3});
        off.show();
        QVERIFY(!button(&off, "changePin")->isVisible());
    }

    // The name list holds all three employees in surname order, Adams, Cole, Smith. The flag at
    // Qt::UserRole + 1 is set for Cole and clear for Smith.
    void theNameListLeadsToThePinOfTheChosenEmployee() {
        Form7 w(*context_, {PinPurpose::AlertName});
        w.show();
        QCOMPARE(w.windowTitle(), QString("Send Alert Message"));
        QCOMPARE(label(&w, "nameHint"), QString("Select your name and click Ok"));
        auto* list = w.findChild<QListWidget*>("names");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QString("Cole , Ben Q"));
        QVERIFY(list->item(1)->data(Qt::UserRole + 1).toBool());  // new mail
        QVERIFY(!list->item(2)->data(Qt::UserRole + 1).toBool());
        // No PIN before a name: the keys beep rather than vanish later.
        QTest::keyClicks(entry(&w), "99");
        click(&w, "key1");
        QCOMPARE(entry(&w)->text(), QString());

        // The STU group selects the first name in that group, Smith; chooseName then turns the
        // window into Smith's PIN entry.
        click(&w, "groupSTU");
        QCOMPARE(list->currentItem()->text(), QString("Smith , Ann B"));
        click(&w, "chooseName");
        QCOMPARE(w.windowTitle(), QString("Smith , Ann B"));
        QCOMPARE(label(&w, "name"), QString("Smith , Ann B"));
        QTest::keyClicks(entry(&w), "1234");
        QTest::keyClick(entry(&w), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result().slot, 3);
        // The mailbox name is the caption without its leading spaces.
        QCOMPARE(w.result().mailboxName, std::string("Smith , Ann B"));
    }

    // The clock's "Messages" asks the name under its own caption.
    void theMessagesButtonSaysWhatItOpens() {
        // Set by whenModal when the window opens, so the test proves the window was shown, not
        // only that the call came back unaccepted.
        bool asked = false;
        whenModal<Form7>(
            [](Form7* w) {
                QCOMPARE(w->windowTitle(), QString("Open Your Messages"));
                w->reject();
            },
            &asked);
        QVERIFY(!Form7::AskMessagesName(nullptr, *context_).accepted);
        QVERIFY(asked);
    }

    // Finding a card needs no PIN: there is no entry field and the change button is hidden. The
    // ABC group selects Adams, and the result carries the caption and the employee number.
    void findYourCardHandsBackTheChosenName() {
        whenModal<Form7>([](Form7* w) {
            QCOMPARE(w->windowTitle(), QString("Find Your Time Card"));
            QCOMPARE(label(w, "nameHint"), QString("Select your name and click Find"));
            QVERIFY(!entry(w));
            QVERIFY(!button(w, "changePin")->isVisible());
            QCOMPARE(button(w, "chooseName")->text(), QString("Find"));
            click(w, "groupABC");
            click(w, "chooseName");
        });
        const PinResult r = Form7::FindCard(nullptr, *context_);
        QVERIFY(r.accepted);
        QCOMPARE(r.caption, std::string("  Adams , Zoe Q"));
        QCOMPARE(r.employeeNumber, std::string("2"));
    }

    // The tips entry is not masked. The letter "a" is dropped and a second point is refused, so
    // "1a2.5", then point, then 5 gives "12.55". The result gets a trailing "*", and cancel gives
    // an empty optional.
    void tipsTakeDigitsAndOnePoint() {
        whenModal<Form7>([](Form7* w) {
            QCOMPARE(label(w, "prompt"), QString("Enter Total Tips To Declare"));
            QCOMPARE(entry(w)->echoMode(), QLineEdit::Normal);
            QTest::keyClicks(entry(w), "1a2.5");
            click(w, "keyDot");  // a second point is refused
            click(w, "key5");
            QCOMPARE(entry(w)->text(), QString("12.55"));
            click(w, "enter");
        });
        const auto tips = Form7::AskTips(nullptr, *context_, false);
        QVERIFY(tips);
        QCOMPARE(*tips, std::string("12.55*"));
        whenModal<Form7>([](Form7* w) { click(w, "cancel"); });
        QVERIFY(!Form7::AskTips(nullptr, *context_, true));
    }

    // For this purpose a wrong password is shown in the window's own label, not as a notice; the
    // next key press hides the label again.
    void theManagementAlertSaysInvalidPasswordInTheWindow() {
        Form7 w(*context_, {PinPurpose::ManagementAlert, 3});
        w.show();
        QCOMPARE(button(&w, "enter")->text(), QString("SEND"));
        auto* invalid = w.findChild<QLabel*>("invalid");
        QVERIFY(!invalid->isVisible());
        QTest::keyClicks(entry(&w), "9999");
        click(&w, "enter");
        QVERIFY(invalid->isVisible());
        QCOMPARE(invalid->text(), QString("INVALID PASSWORD"));
        QVERIFY(notices_.shown.empty());
        QVERIFY(entry(&w)->text().isEmpty());
        click(&w, "key1");
        QVERIFY(!invalid->isVisible());
        QTest::keyClicks(entry(&w), "234");
        click(&w, "enter");
        QVERIFY(w.result().accepted);
    }

    // ---- Left alone ------------------------------------------------------------

    void leftAloneTheWindowClosesAsCancel() {
        // Both purposes wait 60 seconds. Typing "12" comes before the clock moves, so after 59
        // seconds 1 remains and the window stays. One more second brings it to 0, and the next
        // timer check rejects exactly once. After the close, idleRemaining reports -1.
        for (PinPurpose purpose : {PinPurpose::Check, PinPurpose::AlertName}) {
            Form7 w(*context_, {purpose, 3, "  Smith , Ann B"});
            QCOMPARE(w.idleSeconds(), 60);
            QSignalSpy rejected(&w, &QDialog::rejected);
            w.show();
            if (purpose == PinPurpose::Check) QTest::keyClicks(entry(&w), "12");
            clock_.advance(59);
            test::fireTimer(w.idleCheckTimer());
            QVERIFY(w.isVisible());
            QCOMPARE(w.idleRemaining(), 1);
            clock_.advance(1);
            test::fireTimer(w.idleCheckTimer());
            QVERIFY(!w.isVisible());
            QCOMPARE(rejected.count(), 1);
            QVERIFY(!w.result().accepted);
            QCOMPARE(w.idleRemaining(), -1);
        }
    }

    // Each kind of touch must bring the wait back to 60 seconds. After 45 seconds, 15 remain, and
    // the touch resets it. The timer check between steps keeps the window open, even though 225
    // seconds pass in total.
    void everyKeyAndClickStartsTheWaitAgain() {
        Form7 w(*context_, {PinPurpose::AlertName});
        w.show();
        auto* list = w.findChild<QListWidget*>("names");
        const std::vector<std::pair<const char*, std::function<void()>>> touches{
            {"letter group", [&] { click(&w, "groupSTU"); }},
            {"name in the list", [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center()); }},
            {"keypad key", [&] { click(&w, "key1"); }},
            {"keyboard key", [&] { QTest::keyClick(entry(&w), Qt::Key_5); }},
            {"Backspace", [&] { QTest::keyClick(entry(&w), Qt::Key_Backspace); }},
        };
        for (const auto& [what, touch] : touches) {
            clock_.advance(45);
            QVERIFY2(w.idleRemaining() == 15, what);
            touch();
            QVERIFY2(w.idleRemaining() == 60, what);
            test::fireTimer(w.idleCheckTimer());
        }
        QVERIFY(w.isVisible());
    }

private:
    // Created in init and deleted in cleanup, once per test.
    QTimer* watchdog_ = nullptr;
    // Idle times are measured on this clock, which only moves when a test calls advance.
    FixedClock clock_{DateTime::make(Date{2026, 3, 2}, 9, 0)};
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ProgramFolder> folder_;
    // The store's own prompts go here; the window's notices go to notices_.
    SilentPrompter silent_;
    ScriptedPrompter notices_;
    Settings settings_;
    std::unique_ptr<EmployeeStore> store_;
    std::unique_ptr<PinContext> context_;
};

QTEST_MAIN(PinWindowTest)
#include "pin_window_test.moc"

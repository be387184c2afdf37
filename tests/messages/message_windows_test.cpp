// The message window's modes, the panel window's message and missing-card
// panels, the password prompt, the window prompter and Escape in the windows that guard
// the start-up, driven as a person would: by clicking buttons and pressing
// keys.
#include "support/modal_watchdog.h"
#include "support/waiting.h"
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "admin/password_prompt.h"
#include "admin/security_window.h"
#include "messages/message_window.h"
#include "messages/employee_alerts.h"
#include "messages/missing_card_panel.h"
#include "messages/panel_window.h"
#include "store/files.h"
#include "store/employee_fixture.h"
#include "messages/window_prompter.h"
#include "support/typing.h"

using namespace qvl;
using qvl::test::whenModal;

namespace {


// Buttons are found by object name, so their captions can change without breaking the lookups.
QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QLatin1String(name)); }

// Captions of visible buttons are collected in a fixed order of names: yes, no, cancel, ok, send.
// A hidden or absent button is skipped, so the list holds only what a person could click.
QStringList visibleButtons(QWidget* w) {
    QStringList captions;
    for (const char* name : {"yes", "no", "cancel", "ok", "send"})
        if (auto* b = button(w, name); b && b->isVisible()) captions << b->text();
    return captions;
}

// A missing label gives a marked placeholder, so a failed lookup shows in the comparison instead
// of dereferencing null.
QString labelText(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

}  // namespace

// QtTest runs each private slot as a test, calling init before and cleanup after each one.
class MessageWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A window no driver answers would block the test for good: close it
    // and fail instead.
    void init() {
        watchdog_ = test::startModalWatchdog(this);
    }
    // Deleting the watchdog stops it, so it cannot close a later test's window.
    void cleanup() { delete watchdog_; }

    // ---- The message window ------------------------------------------------

    void everyModeHasItsButtonsAndAnswers_data() {
        // Each row gives a mode and the captions it must show, in the order visibleButtons reports
        // them.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("buttons");
        const QStringList yesNo{"Yes", "No"}, ok{"Ok"};
        for (int m : {100, 200, 300, 400, 500, 900, 1000, 1500, 1600, 1700, 2400, 2405, 8888})
            QTest::addRow("%d", m) << m << yesNo;
        for (int m : {600, 700, 800, 1100, 1200, 1300, 1400, 2000, 2100, 2200, 2300, 2410, 2420, 2425, 9999, 7777})
            QTest::addRow("%d", m) << m << ok;
        // 2430 is the only mode with three choices.
        QTest::addRow("2430") << 2430 << QStringList{"Yes", "No", "Cancel"};
    }

    void everyModeHasItsButtonsAndAnswers() {
        QFETCH(int, mode);
        QFETCH(QStringList, buttons);
        // The fourth value is the shrink that sets the window's height. 3000 is used for every
        // mode.
        const MessageRequest request{mode, "Body text.", "Title", 3000};
        for (int i = 0; i < buttons.size(); ++i) {
            // Each button gets a fresh window, since a click closes it.
            Form26 w(request);
            w.show();
            QCOMPARE(visibleButtons(&w), buttons);
            QPushButton* b = w.findChildren<QPushButton*>()[i];
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY(!w.isVisible());
            const QString caption = b->text();
            // Yes answers 6 and Cancel answers 1. No and Ok leave the answer at the mode the
            // window was built with.
            const int expected = caption == "Yes" ? 6 : caption == "Cancel" ? 1 : mode;
            QCOMPARE(w.answer(), expected);
        }

        // Enter closes a one-button window and leaves the answer; it does
        // nothing where there is a choice to make. Escape never answers.
        Form26 w(request);
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Return);
        // With one button Return closes the window; with two or three it stays open.
        QCOMPARE(w.isVisible(), buttons.size() > 1);
        // Either way the answer is still the mode.
        QCOMPARE(w.answer(), mode);
    }

    void fixedModesShowTheirLinesInPlace() {
        {
            // A fixed mode supplies its own title and lines. line1 is empty and line4 is blank but
            // visible, while line6 is hidden because this mode uses fewer lines.
            Form26 w({message_mode::ChangeToPastEmployee});
            w.show();
            QCOMPARE(w.windowTitle(), QString("Change Employee Status"));
            QCOMPARE(labelText(&w, "line1"), QString());
            QCOMPARE(labelText(&w, "line2"), QString("       You are about to move the selected employee from the"));
            QCOMPARE(labelText(&w, "line3"), QString("       Current Employees List to the Past Employees List."));
            QCOMPARE(labelText(&w, "line5"), QString("       Are you sure you want to move the employee?"));
            QVERIFY(w.findChild<QLabel*>("line4")->isVisible());  // the blank line keeps its place
            QVERIFY(!w.findChild<QLabel*>("line6")->isVisible());
        }
        {
            // The value the caller passes goes at the end of its line.
            Form26 w({message_mode::CopyUnsuccessful, "53"});
            QCOMPARE(labelText(&w, "line4"), QString("  Error Number : 53"));
            Form26 r({message_mode::RebuildWarning, "2026-12-10    THURSDAY"});
            QCOMPARE(r.windowTitle(), QString("WARNING !!!"));
            QCOMPARE(labelText(&r, "line2"), QString("the backup database : 2026-12-10    THURSDAY"));
            QCOMPARE(labelText(&r, "line11"), QString("Do you want to rebuild the employee database ?"));
        }
        {
            // This mode shows its fixed text and ignores the passed value.
            Form26 w({message_mode::TimeSyncFailed, "ignored"});
            QCOMPARE(labelText(&w, "text"),
                     QString("Time synchronization verification has failed.\n\nCould not find a server with this name."));
            // Here the passed value is the whole text.
            Form26 b({message_mode::BackupSuccessful, "A backup of x was successful."});
            QCOMPARE(b.windowTitle(), QString("Data Backup was Successful"));
            QCOMPARE(labelText(&b, "text"), QString("A backup of x was successful."));
        }
    }

    void callerTextModesShowTheTextAndFitIt() {
        // CR LF becomes a single line break, and the single byte \xe9 is read as the character in
        // the expected string.
        Form26 w({message_mode::NoticeSized, "First line\r\n\r\nThird line \xe9", " Alert Sent "});
        QCOMPARE(w.windowTitle(), QString(" Alert Sent "));
        QCOMPARE(labelText(&w, "text"), QString("First line\n\nThird line \u00e9"));

        // The caller's height: a larger shrink gives a lower window.
        Form26 tall({message_mode::QuestionWithCancel, "Short.", "T", 1000});
        Form26 low({message_mode::QuestionWithCancel, "Short.", "T", 4000});
        // The height is (7140 - shrink) / 15: a shrink of 1000 gives 6140 / 15 = 409, and 4000
        // gives 3140 / 15 = 209.
        QCOMPARE(tall.height(), 6140 / 15);
        QCOMPARE(low.height(), 3140 / 15);
        // Without a given shrink each mode has its own height, lower for Question than for
        // QuestionLarge.
        Form26 smallest({message_mode::Question, "Short.", "T"});
        Form26 largest({message_mode::QuestionLarge, "Short.", "T"});
        QVERIFY(smallest.height() < largest.height());

        // A text longer than the mode's height grows the window instead of
        // being cut off.
        QString longText;
        // Fourteen lines that wrap are more than a Notice of height 2140 / 15 holds.
        for (int i = 0; i < 14; ++i) longText += QString("Line %1 of a long notice that wraps across the window.\n").arg(i);
        Form26 grown({message_mode::Notice, longText.toStdString(), "Long"});
        grown.show();
        QVERIFY(grown.height() > 2140 / 15);
        auto* shown = grown.findChild<QLabel*>("text");
        // The label gets at least the height its wrapped text needs, and no scroll area is made.
        QVERIFY(shown->height() >= shown->heightForWidth(shown->width()));
        QVERIFY(!grown.findChild<QScrollArea*>());

        // A text laid out in short lines keeps them: no word is left hanging
        // on a line of its own (the restore question).
        const char* restore = "       Importing this data will replace any exisiting data\n       of the same name.\n\n"
                              "       Do you want to continue?";
        Form26 question({message_mode::Question, restore, "Restore Data"});
        question.show();
        auto* lines = question.findChild<QLabel*>("text");
        QVL_TRY_VERIFY(lines->isVisible());
        const QFontMetrics metrics(lines->font());
        // Each short line must fit within the label's width, so none wraps and leaves a word
        // alone.
        for (const QString& line : QString(restore).split('\n'))
            QVERIFY2(metrics.horizontalAdvance(line) <= lines->contentsRect().width(), qPrintable(line));

        // A text taller than the screen scrolls inside a window that fits.
        Form26 huge({message_mode::NoticeFull, longText.repeated(8).toStdString(), "Huge"});
        // Eight times the long text, 112 lines, cannot fit on the screen. The window stays within
        // the available height and the scroll bar gets a range.
        huge.show();
        QVERIFY(huge.height() <= huge.screen()->availableGeometry().height());
        QVERIFY(huge.findChild<QScrollArea*>()->verticalScrollBar()->maximum() > 0);
    }

    void theAlertFormSendsAShortMessage() {
        // 18:05 shows as 06:05 pm, and the date is written out with its weekday.
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 18, 5));
        Form26 w(clock);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Send Alert Message"));
        QCOMPARE(labelText(&w, "alertTime"), QString("06:05 pm"));
        QCOMPARE(labelText(&w, "alertDate"), QString("Dec 11, 2026 - Friday"));
        auto* entry = w.findChild<QLineEdit*>("alertEntry");
        auto* send = button(&w, "send");
        // Send stays disabled while the entry is empty or holds only blanks.
        QVERIFY(!send->isEnabled());
        QTest::keyClicks(entry, "   ");
        QVERIFY(!send->isEnabled());
        entry->clear();
        // Typing 102 characters stops at 50, the entry's limit, and the sent text is those first
        // 50.
        QTest::keyClicks(entry, QString("Forklift battery low near dock 2. ").repeated(3));
        QCOMPARE(entry->text().size(), 50);
        QVERIFY(send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(w.answer(), kAlertSent);
        QCOMPARE(w.alertText(), QString("Forklift battery low near dock 2. ").repeated(3).left(50).toStdString());

        Form26 c(clock);
        c.show();
        QTest::keyClicks(c.findChild<QLineEdit*>("alertEntry"), "Never mind");
        // Cancel closes without sending, and the answer stays at the AlertForm mode.
        QTest::mouseClick(button(&c, "cancel"), Qt::LeftButton);
        QVERIFY(!c.isVisible());
        QCOMPARE(c.answer(), message_mode::AlertForm);
    }

    void theAlertFormRefusesWhatTheAlertListCannotHold() {
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 18, 5));
        ScriptedPrompter prompter;
        // The prompter is passed in, so the refusal notice can be observed instead of shown.
        Form26 w(clock, nullptr, &prompter);
        w.show();
        auto* entry = w.findChild<QLineEdit*>("alertEntry");
        test::typeText(entry, QString::fromUtf8("Dock 2 \u2014 \u00bd full \u26a0"));
        // The window stays open and one notice is shown. The refused character, the last one
        // typed, is selected, so one Backspace removes it.
        QTest::mouseClick(button(&w, "send"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(prompter.shown[0].title), QString("Character Not Allowed"));
        QCOMPARE(entry->selectedText(), QString::fromUtf8("\u26a0"));
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::mouseClick(button(&w, "send"), Qt::LeftButton);
        QCOMPARE(w.answer(), kAlertSent);
        // What is stored is the single-byte form of the text, as the expected bytes show.
        QCOMPARE(w.alertText(), std::string("Dock 2 - \xbd" " full "));
    }

    void theWindowPrompterAnswersWithTheMessageWindow() {
        WindowPrompter prompter;
        QString shownText;
        int shownMode = 0;
        // whenModal answers the window once it opens modally, so notify and ask below can block as
        // they would for a person.
        whenModal<Form26>([&](Form26* w) {
            shownText = labelText(w, "text");
            shownMode = w->mode();
            QCOMPARE(visibleButtons(w), QStringList{"Ok"});
            QTest::mouseClick(button(w, "no"), Qt::LeftButton);
        });
        // notify shows a Notice-mode window with only Ok visible.
        prompter.notify({"Saved.\n\nDone.", "Saved", Icon::Information});
        QCOMPARE(shownText, QString("Saved.\n\nDone."));
        QCOMPARE(shownMode, message_mode::Notice);

        for (const char* press : {"yes", "no"}) {
            whenModal<Form26>([&](Form26* w) {
                QCOMPARE(visibleButtons(w), (QStringList{"Yes", "No"}));
                QTest::mouseClick(button(w, press), Qt::LeftButton);
            });
            // ask returns true only when Yes was pressed.
            QCOMPARE(prompter.ask({"Replace it?", "Replace"}), QString(press) == "yes");
        }
    }

    // ---- The panel window's message panel ----------------------------------

    void theMessagePanelFollowsItsText() {
        // Shorter than the minimum: the minimum width, and the height of
        // one line of text plus the panel's own room, never below 115.
        Form22 small(PanelMode::Message, {"Hi.", "Note"});
        // The height of one line of "Hi." in the label's font.
        const int lineHeight = QFontMetrics(small.findChild<QLabel*>("text")->font())
                                   .boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, "Hi.")
                                   .height();
        // The minimum width is 4650 / 15 = 310. The height is one line plus 1500 / 15 = 100, but
        // never under 1725 / 15 = 115.
        QCOMPARE(small.size(), QSize(4650 / 15, std::max(1725 / 15, lineHeight + 1500 / 15)));
        QCOMPARE(small.windowTitle(), QString("Note"));

        const QString line = "This notice has a line a good deal wider than the smallest panel allows.";
        Form22 wide(PanelMode::Message, {line.toStdString(), "Note"});
        const int textWidth = QFontMetrics(wide.findChild<QLabel*>("text")->font())
                                  .boundingRect(QRect(0, 0, 2000, 1000), Qt::AlignLeft, line)
                                  .width();
        // A wide line sets the width: its text width plus 1320 / 15 = 88, plus 32 and 12.
        QCOMPARE(wide.width(), textWidth + 1320 / 15 + 32 + 12);
        Form22 tall(PanelMode::Message, {(line + "\n\n" + line + "\n" + line).toStdString(), "Note"});
        // More lines grow only the height. The width stays set by the widest line.
        QVERIFY(tall.height() > wide.height() + 40);
        QCOMPARE(tall.width(), wide.width());
    }

    void theMessagePanelAnswers() {
        Form22 notice(PanelMode::Message, {"Saved.", " Saved "});
        notice.show();
        // An ordinary notice shows only OK.
        QCOMPARE(visibleButtons(&notice), QStringList{"OK"});
        QTest::keyClick(&notice, Qt::Key_Return);
        QVERIFY(notice.isVisible());  // Enter closes only the refusal notice
        QTest::mouseClick(button(&notice, "ok"), Qt::LeftButton);
        QVERIFY(!notice.isVisible());

        for (const char* press : {"yes", "no"}) {
            Form22 q(PanelMode::YesNoMessage, {"Proceed?", "Question"});
            q.show();
            QCOMPARE(visibleButtons(&q), (QStringList{"Yes", "No"}));
            QTest::mouseClick(button(&q, press), Qt::LeftButton);
            QVERIFY(!q.isVisible());
            // Yes answers kPanelYes, and No answers anything else.
            QCOMPARE(q.answer() == kPanelYes, QString(press) == "yes");
        }

        Form22 denied(PanelMode::Message, {"No.", " Access Denied"});
        denied.show();
        // The title's leading blank is dropped, and Return closes this refusal where it did
        // nothing on the plain notice.
        QCOMPARE(denied.windowTitle(), QString("Access Denied"));
        QTest::keyClick(&denied, Qt::Key_Return);
        QVERIFY(!denied.isVisible());
    }

    // ---- The missing-card panel -----------------------------------------------

    void theMissingCardPanelSendsTheAlertOnlyAfterThePin() {
        // Each test builds its own folder and store, so alerts from one never count in another.
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path().toStdString(), "FRONTDESK");
        ScriptedPrompter prompter;
        EmployeeStore employees(folder, prompter);
        employees.slots[3] = test::person("Smith", "Ann", "7");
        const FixedClock clock(DateTime::make(Date{2026, 12, 11}, 9, 5));
        // The card is for slot 3. The panel calls back for the PIN, and the callback counts how
        // often it was asked.
        MissingCard card(folder, employees, 3, clock, DateFormats::forCode('1'));
        bool pinProved = false;
        int pinAsked = 0;
        MissingCardPanel panel(card, [&] { ++pinAsked; return pinProved; }, prompter, false);
        QSignalSpy finished(&panel, &MissingCardPanel::finished);
        panel.show();
        QCOMPARE(labelText(&panel, "heading"), QString("Time card could not be found. Dec 11, 2026 - Friday"));
        QCOMPARE(labelText(&panel, "time"), QString("09:05 am"));
        // The fifth action is chosen at first. Choosing action0 below decides the text the stored
        // alert carries.
        QVERIFY(panel.findChild<QRadioButton*>("action4")->isChecked());
        QCOMPARE(panel.findChild<QRadioButton*>("action0")->text(), QString("Clock Me In"));
        // "Auto-Create Missing Card" is off: no 1-day card.
        QVERIFY(!button(&panel, "createCard")->isEnabled());

        panel.findChild<QRadioButton*>("action0")->click();
        // The first send asks for the PIN, which fails, so nothing is stored and finished is not
        // emitted.
        QTest::mouseClick(button(&panel, "send"), Qt::LeftButton);
        QCOMPARE(pinAsked, 1);
        QCOMPARE(countEmployeeAlerts(folder), 0);  // a wrong PIN stores no alert
        QCOMPARE(finished.count(), 0);
        pinProved = true;
        // With the PIN proved the alert is stored, finished fires once and the answer reports one
        // alert.
        QTest::mouseClick(button(&panel, "send"), Qt::LeftButton);
        QCOMPARE(countEmployeeAlerts(folder), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(panel.answer().alertSent);
        QVERIFY(!panel.answer().cardCreated);
        QCOMPARE(panel.answer().alertCount, std::optional<int>(1));
        const auto alerts = readWholeFile(folder.path("AlertMessages.txt"));
        // The stored alert names the chosen action.
        QVERIFY(alerts && alerts->find("Clock Me In") != std::string::npos);

        // In the panel window: the caption, and "Cancel" does nothing.
        whenModal<Form22>([](Form22* w) {
            QCOMPARE(w->windowTitle(), QString("Time Card Missing"));
            QTest::mouseClick(button(w, "cancel"), Qt::LeftButton);
        });
        // Show runs the panel in its own modal window. Cancel returns an answer with nothing done,
        // and no alert is added.
        const MissingCardAnswer cancelled = MissingCardPanel::Show(nullptr, card, [] { return true; }, prompter, false);
        QVERIFY(!cancelled.alertSent && !cancelled.cardCreated);
        QCOMPARE(countEmployeeAlerts(folder), 1);
    }

    void theMissingCardPanelMakesTodaysCardAfterThePin() {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path().toStdString(), "FRONTDESK");
        ScriptedPrompter prompter;
        EmployeeStore employees(folder, prompter);
        employees.slots[3] = test::person("Smith", "Ann", "7");
        const Date today{2026, 12, 11};
        const FixedClock clock(DateTime::make(today, 9, 5));
        const DateFormats dates = DateFormats::forCode('1');
        // Auto-create is turned on in the stored settings before the card object is built, and
        // that enables the button.
        CardCreationSettings settings = CardCreationSettings::defaults();
        settings.autoCreateMissing = kAutoCreateOn;
        QCOMPARE(writeCardCreationSettings(folder, settings), 0);
        MissingCard card(folder, employees, 3, clock, dates);
        bool pinProved = false;
        MissingCardPanel panel(card, [&] { return pinProved; }, prompter, false);
        panel.show();
        QVERIFY(button(&panel, "createCard")->isEnabled());
        // The path the one-day card for today would take.
        const std::string path = newCardPath(folder, employees.slots[3], {today, today}, dates);

        // The employee proves who they are before a card is made in their name.
        QTest::mouseClick(button(&panel, "createCard"), Qt::LeftButton);
        // Without the PIN there is no card, no alert and no notice.
        QVERIFY(!fileExists(path));
        QCOMPARE(countEmployeeAlerts(folder), 0);
        QVERIFY(prompter.shown.empty());

        pinProved = true;
        QTest::mouseClick(button(&panel, "createCard"), Qt::LeftButton);
        // With the PIN the card is made, the employee is told and management gets an alert saying
        // no action is needed.
        QVERIFY(fileExists(path));
        QCOMPARE(QString::fromStdString(prompter.shown.at(0).title), QString("A 1 Day Time Card Created"));
        QCOMPARE(QString::fromStdString(prompter.shown.at(0).text),
                 QString("A Time Card for Today Has Been Created For You."));
        QVERIFY(panel.answer().cardCreated);
        QVERIFY(panel.answer().alertSent);
        const auto alerts = readWholeFile(folder.path("AlertMessages.txt"));
        QVERIFY(alerts && alerts->find("Take No Action - 1 Day Card Created") != std::string::npos);

        // A second time the card for today exists: nothing is made, management is told.
        prompter.shown.clear();
        // The second press finds today's card already there. It makes no new card, shows a See
        // Management notice and stores a second alert.
        QTest::mouseClick(button(&panel, "createCard"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(prompter.shown.at(0).title), QString("See Management"));
        QCOMPARE(countEmployeeAlerts(folder), 2);
    }

    // ---- The password prompt -----------------------------------------------

    void initTestCase() {
        // The longest master password the security settings accept.
        security_.MasterPassword = hashMasterPassword("FrontDeskOfTheWarehouse9");
        // Slot 2 holds PIN 5150 with the start-up and termination rights. Slot 5 holds PIN 8080
        // with card-management right D and a department padded with blanks. initTestCase runs
        // once, so these are set for every test.
        slots_[2] = test::person("Cole", "Ben", "7", "5150");
        slots_[2].AccessStartup = "Y";
        slots_[2].AccessTermination = "Y";
        slots_[5] = test::person("Diaz", "Eva", "9", "8080");
        slots_[5].Department = "Warehouse      ";
        slots_[5].AccessCardManagement = "D";
    }

    void thePromptAcceptsTheMasterPasswordAndEntitledPins_data() {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("restriction");
        using P = PasswordPurpose;
        QTest::newRow("master password, any case") << int(P::SecurityFunctions) << "FRONTDESKOFTHEWAREHOUSE9" << 7 << "Mine";
        QTest::newRow("PIN with the start-up right") << int(P::StartUp) << "5150" << 1 << "***none***";
        QTest::newRow("PIN closing the program") << int(P::CloseProgram) << "5150" << 5 << "***none***";
        QTest::newRow("department right") << int(P::CardManagement) << "8080" << 5 << "Warehouse";
    }

    void thePromptAcceptsTheMasterPasswordAndEntitledPins() {
        QFETCH(int, purpose);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, restriction);
        const auto p = static_cast<PasswordPurpose>(purpose);
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 8, 0));
        std::string department = "Mine";
        // The department is passed by reference, and the prompt writes its restriction into it.
        PasswordPromptContext context{security_, slots_, clock, std::nullopt, department};
        Form12 w(p, context);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Password Required"));
        QCOMPARE(labelText(&w, "heading"), QString(password_text::heading(p)));
        QCOMPARE(labelText(&w, "prompt"), QString("Please enter your password or PIN number."));
        // Return submits the typed text, and the window closes once it is accepted.
        QTest::keyClicks(w.findChild<QLineEdit*>("entry"), typed);
        QTest::keyClick(w.findChild<QLineEdit*>("entry"), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.answer(), answer);
        QCOMPARE(QString::fromStdString(department), restriction);
    }

    void aPinWithoutTheRightIsRefusedAndThePromptStays() {
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 8, 0));
        std::string department = "Warehouse";
        PasswordPromptContext context{security_, slots_, clock, std::nullopt, department};
        bool refusalShown = false;
        QString refusal, refusalTitle;
        int answer = -1;
        whenModal<Form12>([&](Form12* w) {
            auto* entry = w->findChild<QLineEdit*>("entry");
            QTest::keyClick(entry, Qt::Key_Return);  // blank: nothing happens
            QVERIFY(w->isVisible());
            // A nested handler answers the refusal panel with Return and records that it appeared.
            whenModal<Form22>(
                [&](Form22* panel) {
                    refusal = labelText(panel, "text");
                    refusalTitle = panel->windowTitle();
                    QTest::keyClick(panel, Qt::Key_Return);
                },
                &refusalShown);
            QTest::keyClicks(entry, "5150");  // holds no employee-database right
            QTest::keyClick(entry, Qt::Key_Return);
            // The refusal appeared, the prompt is still open and the entry was cleared for another
            // try.
            QVERIFY(refusalShown);
            QVERIFY(w->isVisible());
            QCOMPARE(entry->text(), QString());
            QTest::mouseClick(button(w, "cancel"), Qt::LeftButton);
        });
        // AskPassword blocks while the handler above drives the prompt to its end.
        answer = AskPassword(PasswordPurpose::EmployeeDatabase, context);
        QCOMPARE(refusal, QString("You have entered an invalid password or PIN number."));
        QCOMPARE(refusalTitle, QString("Access Denied"));
        // Cancel answers 0, and the department ends as ***none*** after the refused PIN.
        QCOMPARE(answer, 0);
        QCOMPARE(department, std::string("***none***"));
    }

    void cancelAnswersZero() {
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 8, 0));
        std::string department = "Warehouse";
        PasswordPromptContext context{security_, slots_, clock, std::nullopt, department};
        whenModal<Form12>([](Form12* w) { QTest::mouseClick(button(w, "cancel"), Qt::LeftButton); });
        // Cancelling without any attempt leaves the department untouched.
        QCOMPARE(AskPassword(PasswordPurpose::StartUp, context), 0);
        QCOMPARE(department, std::string("Warehouse"));
    }

    void theEntryTakesLettersAndDigitsAtTheEnd() {
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 8, 0));
        std::string department;
        PasswordPromptContext context{security_, slots_, clock, std::nullopt, department};
        Form12 w(PasswordPurpose::StartUp, context);
        w.show();
        auto* entry = w.findChild<QLineEdit*>("entry");
        // The entry hides what is typed.
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        // Only letters and digits are kept: "a-b 1!" gives "ab1".
        QTest::keyClicks(entry, "a-b 1!");
        QCOMPARE(entry->text(), QString("ab1"));
        // Home, Left and Delete change nothing. The cursor stays at the end, so Z goes after 1.
        for (auto key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Delete}) QTest::keyClick(entry, key);
        QTest::keyClicks(entry, "Z");
        QCOMPARE(entry->text(), QString("ab1Z"));
        QTest::keyClick(entry, Qt::Key_Backspace);
        // The entry holds at most 24 characters: "ab1" plus the first 21 digits.
        QTest::keyClicks(entry, "123456789012345678901234");
        QCOMPARE(entry->text(), QString("ab1123456789012345678901"));  // 24, the longest master password
        // Escape leaves the prompt open.
        QTest::keyClick(entry, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }

    // ---- Escape --------------------------------------------------------------

    // Escape closes none of these windows, wherever the focus is: at
    // start-up a closed password prompt or security window ends the
    // program, and a question closed by a key would answer "No" unasked.
    void escapeClosesNoneOfTheWindows() {
        FixedClock clock(DateTime::make(Date{2026, 12, 11}, 8, 0));
        std::string department;
        PasswordPromptContext context{security_, slots_, clock, std::nullopt, department};
        Form12 prompt(PasswordPurpose::StartUp, context);
        const ProgramFolder folder("/nonexistent", "FRONTDESK");
        SecurityRecord record;
        ScriptedPrompter prompter;
        Form20 security(folder, Role::Host, record, prompter);
        Form22 question(PanelMode::YesNoMessage, {"Proceed?", "Question"});
        Form26 yesNo({message_mode::Question, "Proceed?", "Question"});
        // Each window gets Escape pressed from every visible child that takes focus, then on the
        // window itself.
        for (QDialog* w : std::initializer_list<QDialog*>{&prompt, &security, &question, &yesNo}) {
            w->show();
            int focusable = 0;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisible() || c->focusPolicy() == Qt::NoFocus) continue;
                ++focusable;
                c->setFocus();
                QTest::keyClick(c, Qt::Key_Escape);
                QVERIFY2(w->isVisible(), qPrintable(w->objectName() + " closed from " + c->metaObject()->className()));
            }
            // At least two focusable children were found, so the loop really pressed keys.
            QVERIFY(focusable >= 2);
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(w->isVisible());
        }
        QVERIFY(prompter.shown.empty());  // nothing asked about discarding changes
        // Escape left both answers at their modes, as if nothing was chosen.
        QCOMPARE(question.answer(), int(PanelMode::YesNoMessage));
        QCOMPARE(yesNo.answer(), message_mode::Question);
        // Their own buttons still close them.
        QTest::mouseClick(button(&prompt, "cancel"), Qt::LeftButton);
        QVERIFY(!prompt.isVisible());
        // The security window's Close button hides it and reports it cancelled.
        QTest::mouseClick(button(&security, "Close"), Qt::LeftButton);
        QVERIFY(!security.isVisible());
        QVERIFY(security.cancelled());
    }

private:
    // Set in init and deleted in cleanup.
    QTimer* watchdog_ = nullptr;
    // Shared by the password tests and filled once in initTestCase.
    SecurityRecord security_;
    EmployeeSlots slots_;
};

// QTEST_MAIN builds the application the widgets need and runs every slot. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(MessageWindowsTest)
#include "message_windows_test.moc"

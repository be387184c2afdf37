// The message center, the new message window, the bulletin editor and the
// alert view, driven on the offscreen platform over a temporary program
// folder: what one person writes, the other reads.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "messages/alert_view_window.h"
#include "messages/bulletin_window.h"
#include "messages/employee_alerts.h"
#include "messages/message_center_window.h"
#include "messages/new_message_window.h"
#include "messages/panel_window.h"
#include "messages/print_choice_panel.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/text.h"
#include "support/modal_watchdog.h"
#include "support/screenshots.h"

using namespace qvl;
using qvl::test::whenModal;

namespace {

// Printers that keep what they were given.
class RecordingPrinters final : public PrintService {
public:
    std::vector<PrintDocument> printed;
    std::vector<PrintTarget> targets;
    std::vector<std::string> printers() const override { return {"Front Desk Laser"}; }
    std::string systemDefault() const override { return "Front Desk Laser"; }
    std::optional<std::string> print(const PrintDocument& doc, const PrintTarget& target) override {
        printed.push_back(doc);
        targets.push_back(target);
        return std::nullopt;
    }
};

// Every text of a printed document, page after page.
QStringList printedTexts(const PrintDocument& doc) {
    QStringList texts;
    for (const PrintPage& p : doc.pages)
        for (const PrintText& t : p.texts) texts << QString::fromLatin1(t.text.c_str());
    return texts;
}

constexpr const char* kAnn = "Smith , Ann B";

// A program folder with three employees and what the message windows need.
struct Mailroom {
    QTemporaryDir dir;
    ProgramFolder folder{dir.path().toStdString(), "FRONTDESK"};
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    FixedClock clock{DateTime::make(Date{2026, 12, 11}, 10, 5, 7)};
    DateFormats dates = DateFormats::forCode('1');
    RecordingPrinters printers;
    MessageCenterContext context{folder, employees.slots, clock, dates, prompter, {&printers, "", {}, {}}};

    Mailroom() {
        employees.slots[1] = test::person("Smith", "Ann", "101");
        employees.slots[1].MiddleInitial = "B";
        employees.slots[2] = test::person("Jones", "Bob", "102");
        employees.slots[2].MiddleInitial = " ";
        employees.slots[3] = test::person("Lee", "Cy", "103");
    }

    void send(const std::string& from, const std::string& to, const std::string& text, bool generated = false) {
        SendRequest r;
        r.sender = from;
        r.recipients = {to};
        r.text = text;
        r.generated = generated;
        if (!sendMessage(folder, r, clock.now(), dates).ok()) QFAIL("message not written");
    }

    QStringList recipients(bool employeeView, int ownSlot) {
        Form13 w(context, employeeView ? kAnn : kManagementMailbox, employeeView, ownSlot);
        QStringList names;
        for (int i = 0; i < w.recipients()->count(); ++i) names << w.recipients()->item(i)->text();
        return names;
    }
};

QStringList row(QTreeWidget* list, int r) {
    QStringList columns;
    for (int c = 0; c < list->columnCount(); ++c) columns << list->topLevelItem(r)->text(c);
    return columns;
}

}  // namespace

class MessageCenterWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { test::startModalWatchdog(this); }

    // An employee writes to management from the new message window;
    // management finds it in its message center, opens it (it turns read,
    // and the employee's sent copy says it was viewed).
    void employeeWritesAndManagementReads() {
        Mailroom f;
        {
            Form13 w(f.context, kAnn, true, 1);
            QCOMPARE(w.recipients()->count(), 1);
            QCOMPARE(w.recipients()->item(0)->text(), QString(" Management"));
            QVERIFY(w.recipients()->item(0)->isSelected());
            QCOMPARE(w.sendDate()->text(), QString("12/11/2026"));
            w.textBox()->setPlainText(QString::fromUtf8("My card misses Tuesday\xe2\x80\x99s hours.\nPlease look."));
            w.send(false);
            QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString(kMessageSentTitle));
        }
        Form10 m(f.context, kManagementMailbox, false);
        m.fill();
        QTreeWidget* received = m.list(MessageList::Received);
        QCOMPARE(received->topLevelItemCount(), 1);
        QCOMPARE(m.count(MessageList::Received)->text(), QString("1"));
        QCOMPARE(row(received, 0).mid(1), QStringList({kAnn, "New"}));

        m.clickRow(MessageList::Received, 0);
        QCOMPARE(m.party()->text(), QString("Message Sent By :"));
        QCOMPARE(m.name()->text(), QString(kAnn));
        // Typographic punctuation is stored plain; lines stay lines.
        QCOMPARE(m.messageText()->toPlainText(), QString("My card misses Tuesday's hours.\nPlease look."));
        QVERIFY(m.dateRead()->text().contains('-'));
        QVERIFY(m.generatedNote()->isHidden());
        // In the management mailbox a read message has no status.
        QCOMPARE(row(received, 0).at(2), QString());
        QVERIFY(!CheckMgrMail(f.folder));

        Form10 e(f.context, kAnn, true, 1);
        e.fill();
        QCOMPARE(row(e.list(MessageList::Sent), 0), QStringList({"Management", "Y"}));
        e.clickRow(MessageList::Sent, 0);
        QCOMPARE(e.party()->text(), QString("Message Sent To :"));
    }

    // Management may write to everyone; an employee to " Management" only,
    // unless employee messaging is on (then to the others, never to self).
    void recipientsFollowEmployeeMessaging() {
        Mailroom f;
        QCOMPARE(f.recipients(true, 1), QStringList({" Management"}));
        QCOMPARE(f.recipients(false, 0), QStringList({"Smith , Ann B ", "Jones , Bob  ", "Lee , Cy Q "}));
        QCOMPARE(setEmployeeMessaging(f.folder, true), 0);
        QCOMPARE(f.recipients(true, 1), QStringList({" Management", "Jones , Bob  ", "Lee , Cy Q "}));
    }

    // Sending to all names writes one message per recipient; a typed
    // "Verified 292" never earns the program's own mark, which only the
    // program's generated messages carry.
    void typedTextNeverEarnsTheGeneratedMark() {
        Mailroom f;
        {
            Form13 w(f.context, kManagementMailbox, false, 0);
            w.textBox()->setPlainText("This message was written by hand. Verified 292 by the program!");
            w.send(true);
        }
        f.send(kManagementMailbox, "Lee , Cy Q", "Your card was closed automatically at 6:00 pm.", true);
        for (const char* who : {kAnn, "Jones , Bob", "Lee , Cy Q"}) {
            Form10 e(f.context, who, true);
            e.fill();
            const int rows = e.list(MessageList::Received)->topLevelItemCount();
            for (int r = 0; r < rows; ++r) {
                e.clickRow(MessageList::Received, r);
                const bool generated = e.messageText()->toPlainText().contains("automatically");
                QCOMPARE(!e.generatedNote()->isHidden(), generated);
            }
            QCOMPARE(rows, QString(who).startsWith("Lee") ? 2 : 1);
        }
    }

    // An employee whose mailbox holds more than 100 received messages is
    // asked to delete some; exactly 100 is fine. Management never is.
    void fullMailboxWarnsTheEmployee() {
        for (int count : {100, 101}) {
            Mailroom f;
            for (int i = 0; i < count; ++i) f.send(kManagementMailbox, kAnn, "Note " + std::to_string(i));
            Form10 e(f.context, kAnn, true, 1);
            e.fill();
            QCOMPARE(e.list(MessageList::Received)->topLevelItemCount(), count);
            QCOMPARE(f.prompter.shown.size(), size_t(count > 100 ? 1 : 0));
            if (count > 100)
                QCOMPARE(QString::fromStdString(f.prompter.shown[0].title), QString(" Please Delete Read Messages"));
        }
    }

    // "Delete Selected Message Only" removes the one file, "Delete All
    // Messages In List" the rest; both say so and clear the display.
    void deletesOneOrAll() {
        Mailroom f;
        f.send(kAnn, kManagementMailbox, "First");
        f.clock.advance(1);
        f.send("Jones , Bob", kManagementMailbox, "Second");
        f.clock.advance(1);
        f.send("Lee , Cy Q", kManagementMailbox, "Third");
        Form10 m(f.context, kManagementMailbox, false);
        m.fill();
        m.clickRow(MessageList::Received, 1);
        const QString shown = m.messageText()->toPlainText();
        m.deleteSelected(MessageList::Received);
        QCOMPARE(m.count(MessageList::Received)->text(), QString("2"));
        QVERIFY(m.messageText()->toPlainText().isEmpty());
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString(" Messages Deleted"));
        Form10 again(f.context, kManagementMailbox, false);
        again.fill();
        QCOMPARE(again.list(MessageList::Received)->topLevelItemCount(), 2);
        for (int r = 0; r < 2; ++r) {
            again.clickRow(MessageList::Received, r);
            QVERIFY(again.messageText()->toPlainText() != shown);
        }
        again.deleteAll(MessageList::Received);
        QCOMPARE(again.list(MessageList::Received)->topLevelItemCount(), 0);
        QVERIFY(listMatching(f.folder.path("Messages/Management"), "*New.txt").empty());
        QVERIFY(listMatching(f.folder.path("Messages/Management"), "*Read.txt").empty());
    }

    // "Print" with nothing selected says so; a selected message goes to the
    // chosen printer with its header and its text.
    void printsTheSelectedMessage() {
        Mailroom f;
        f.send(kAnn, kManagementMailbox, "Please check my Friday punch.\r\nThanks");
        int asked = 0;
        f.context.printing.askRequest = [&]() -> std::optional<PrintRequest> {
            ++asked;
            PrintRequest r;
            r.target.pdfPath = (f.dir.path() + "/message.pdf").toStdString();
            return r;
        };
        Form10 m(f.context, kManagementMailbox, false);
        m.show();
        QVERIFY(test::waitExposed(&m));
        m.fill();
        m.print(false);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString(" No Messages Selected"));
        QCOMPARE(asked, 0);

        m.clickRow(MessageList::Received, 0);
        m.print(false);
        QCOMPARE(f.printers.printed.size(), size_t(1));
        QCOMPARE(f.printers.targets[0].pdfPath, (f.dir.path() + "/message.pdf").toStdString());
        const QStringList texts = printedTexts(f.printers.printed[0]);
        QVERIFY(texts.contains(QString("Message Sent By : ") + kAnn));
        QVERIFY(texts.contains("Please check my Friday punch."));
        QVERIFY(texts.contains("Thanks"));
    }

    // The bulletin editor starts a bulletin for the chosen hours, shows it
    // again when reopened, and suspends it.
    void bulletinEditorStartsAndSuspends() {
        Mailroom f;
        {
            BulletinWindow w(f.folder, f.clock, f.dates, f.prompter);
            QVERIFY(w.period(2)->isChecked());  // "8 Hrs."
            QVERIFY(!w.button("Suspend")->isEnabled());
            w.textBox()->setText(QString::fromUtf8("Staff meeting at 3 \xe2\x80\x94 break room"));
            w.period(0)->setChecked(true);
            w.start();
            QVERIFY(w.changed());
        }
        const std::optional<BulletinRecord> r = readBulletin(f.folder);
        QVERIFY(r);
        QCOMPARE(r->PeriodHours, 1);
        QCOMPARE(r->Suspended, int16_t(0));
        QCOMPARE(QString::fromStdString(trimRight(r->Text)), QString("Staff meeting at 3 - break room"));
        {
            BulletinWindow w(f.folder, f.clock, f.dates, f.prompter);
            QCOMPARE(w.textBox()->text(), QString("Staff meeting at 3 - break room"));
            QVERIFY(w.period(0)->isChecked());
            QVERIFY(w.suspendedNote()->isHidden());
            QVERIFY(w.button("Suspend")->isEnabled());
            w.suspend();
        }
        BulletinWindow w(f.folder, f.clock, f.dates, f.prompter);
        QVERIFY(!w.suspendedNote()->isHidden());
        QVERIFY(!w.button("Suspend")->isEnabled());
        QCOMPARE(readBulletin(f.folder)->Suspended, int16_t(-1));
    }

    // The alert view lists the alerts newest first, a search of three or
    // more characters selects the lines holding it, and "Delete" removes the
    // selected alerts after the question.
    void alertViewSearchesAndDeletes() {
        Mailroom f;
        const DateTime t = f.clock.now();
        for (const auto& [who, text] : std::vector<std::pair<std::string, std::string>>{
                 {kAnn, "Forgot to clock out"}, {"Jones , Bob", "Card missing"}, {"Lee , Cy Q", "Forgot my break"}})
            QVERIFY(sendEmployeeAlert(f.folder, who, text, t, f.dates));
        AlertViewWindow w(f.folder, f.prompter, {&f.printers, "", {}, {}});
        QCOMPARE(w.list()->topLevelItemCount(), 3);
        QCOMPARE(w.list()->topLevelItem(0)->text(0), QString("Lee , Cy Q  -"));
        QVERIFY(w.heading()->text().contains("(3) Employee Alerts"));

        w.search("fo");
        QVERIFY(w.selectedRows().empty());
        w.search("FORGOT");
        QCOMPARE(w.selectedRows(), std::vector<size_t>({0, 2}));

        f.prompter.answers = {false, true};
        w.deleteSelected();
        QCOMPARE(countEmployeeAlerts(f.folder), 3);
        w.deleteSelected();
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Delete Selected Alerts"));
        QCOMPARE(w.list()->topLevelItemCount(), 1);
        QCOMPARE(readEmployeeAlerts(f.folder).at(0).name, std::string("Jones , Bob"));
        QVERIFY(w.heading()->text().contains("(1) Employee Alerts"));
    }

    // "Print" asks the alert print choice; the selected alerts go to a PDF
    // file, each with the sender before the text, under the heading.
    void alertViewPrintsTheSelectedAlertsToPdf() {
        Mailroom f;
        const DateTime t = f.clock.now();
        QVERIFY(sendEmployeeAlert(f.folder, kAnn, "Forgot to clock out", t, f.dates));
        QVERIFY(sendEmployeeAlert(f.folder, "Jones , Bob", "Card missing", t, f.dates));
        const std::string pdf = (f.dir.path() + "/alerts.pdf").toStdString();
        MessagePrinting printing{&f.printers, "", {}, [&]() -> std::optional<std::string> { return pdf; }};
        AlertViewWindow w(f.folder, f.prompter, printing);
        w.list()->topLevelItem(1)->setSelected(true);
        bool answered = false;
        whenModal<Form22>(
            [](Form22* d) {
                auto* panel = d->findChild<PrintChoicePanel*>();
                auto* selected = panel->findChild<QRadioButton*>("secondOption");
                QCOMPARE(selected->text(), QString("Print selected alerts."));
                QVERIFY(selected->isEnabled());
                selected->setChecked(true);
                panel->findChild<QComboBox*>("printer")->setCurrentText(kPdfPrinterChoice);
                panel->print();
            },
            &answered);
        w.print();
        QVERIFY(answered);
        QCOMPARE(f.printers.targets.size(), size_t(1));
        QCOMPARE(f.printers.targets[0].pdfPath, pdf);
        const PrintDocument& doc = f.printers.printed[0];
        QCOMPARE(doc.pages.size(), size_t(1));
        const QStringList texts = printedTexts(doc);
        QCOMPARE(texts.at(0).trimmed(), QString("Employee Alerts"));
        QVERIFY(texts.contains(QString(kAnn) + "   -"));
        QVERIFY(!texts.contains("Jones , Bob   -"));
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& s) { return s.endsWith("Forgot to clock out"); }));
    }

    // With QVL_SHOTS set to a folder, the message center, the new message
    // window and the alert view are drawn there as PNGs.
    void screenshots() {
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        Mailroom f;
        f.send(kAnn, kManagementMailbox, "My card is missing Tuesday's lunch break.\r\nCould you add it please?");
        f.clock.advance(3700);
        f.send("Jones , Bob", kManagementMailbox, "I will be late on Friday, dentist at 9.");
        f.send(kManagementMailbox, "Lee , Cy Q", "Please see me about your overtime.");
        f.send(kManagementMailbox, kAnn, "Your Tuesday break has been added.");
        Form10 m(f.context, kManagementMailbox, false);
        m.fill();
        m.clickRow(MessageList::Received, 0);
        test::saveScreenshot(&m, "message-center", 150);

        QCOMPARE(setEmployeeMessaging(f.folder, true), 0);
        Form13 w(f.context, kAnn, true, 1);
        w.textBox()->setPlainText("Can someone swap shifts with me on Saturday?");
        test::saveScreenshot(&w, "new-message", 150);

        const DateTime t = f.clock.now();
        QVERIFY(sendEmployeeAlert(f.folder, kAnn, "Forgot to clock out yesterday", t, f.dates));
        QVERIFY(sendEmployeeAlert(f.folder, "Jones , Bob", "Card missing from the rack", t, f.dates));
        QVERIFY(sendEmployeeAlert(f.folder, "Lee , Cy Q", "Forgot my break at noon", t, f.dates));
        AlertViewWindow a(f.folder, f.prompter, {&f.printers, "", {}, {}});
        a.search("Forgot");
        test::saveScreenshot(&a, "alert-view", 150);

        BulletinWindow b(f.folder, f.clock, f.dates, f.prompter);
        b.textBox()->setText("Staff meeting at 3 pm in the break room.");
        test::saveScreenshot(&b, "bulletin-editor", 150);
    }
};

QTEST_MAIN(MessageCenterWindowsTest)
#include "message_center_windows_test.moc"

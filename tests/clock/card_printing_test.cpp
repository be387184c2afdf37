// Printing, e-mailing and transporting cards from the clock window: the
// manager panel's "Email Cards" writing the e-mail text and handing it to
// the mail program, its "Transport" carrying cards out of one program
// folder and into another through a storage device, and the employee's
// ribbon "Print" with its card menu as the station's setting allows.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "admin/security_file.h"
#include "cards/card_creation.h"
#include "clock/card_panel.h"
#include "clock/clock_ribbon.h"
#include "clock/manager_panel.h"
#include "reports/card_export.h"
#include "reports/card_transport.h"
#include "reports/print_cards_window.h"
#include "store/employee_fixture.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

const Date kToday{2026, 12, 11};  // a Friday
// Monday of the week holding kToday, so card(slot, kMonday) covers 7 to 13 December;
// kMonday.addDays(-7) gives the week before, 30 November to 6 December.
const Date kMonday{2026, 12, 7};

// A mail program that records the messages it was asked to open.
class RecordingMail final : public MailProgram {
public:
    // Read by available(); a test sets it false to check that compose is then not called and the
    // user is told where the e-mail file is instead.
    bool installed = true;
    // Every compose call appends its subject and body here in call order, and compose always
    // reports success.
    std::vector<std::pair<std::string, std::string>> opened;
    bool available() const override { return installed; }
    bool compose(const std::string& subject, const std::string& body) override {
        opened.emplace_back(subject, body);
        return true;
    }
};

// Offers one printer as both the list and the system default; print ignores the target, keeps each
// document in jobs and returns an empty optional, so tests can search what would have printed.
class RecordingPrinters final : public PrintService {
public:
    std::vector<PrintDocument> jobs;
    std::vector<std::string> printers() const override { return {"Office Laser"}; }
    std::string systemDefault() const override { return "Office Laser"; }
    std::optional<std::string> print(const PrintDocument& doc, const PrintTarget&) override {
        jobs.push_back(doc);
        return std::nullopt;
    }
};

struct Station : test::ClockWindowFixture {
    // Owned by the test and must outlive the Station, because the storageDrives hook reads
    // drive.path() each time it is called.
    test::TempFolder& drive;
    // Stays empty until build(), so the cards written by card() already exist when the window is
    // made.
    std::unique_ptr<Form1> window;

    Station(test::TempFolder& d, std::vector<EmployeeRecord> people) : ClockWindowFixture(DateTime::make(kToday, 10, 0)), drive(d) {
        SecurityRecord rec;
        // -1 is the on value for these security flags, as the messages fixture also uses for
        // RequireMgmtPassword.
        rec.AllowManagement = -1;
        // people[i] goes to slot i + 1, so the first person is slot 1 and slot 0 is left as it
        // was; two people fill slots 1 and 2.
        for (size_t i = 0; i < people.size(); ++i) employees.slots[i + 1] = people[i];
        // Reports a single drive named "Test drive" at the temp folder, so transports out land
        // under drive.file(...) and transports in read from there.
        hooks.storageDrives = [this] { return std::vector<StorageDrive>{{"Test drive", drive.path()}}; };
        startHost(rec);
    }

    // Writes a new week-long card for the employee in the slot, starting at first, and returns its
    // path; with in, the first record's first entry holds that time, dated the card's second day.
    std::string card(int slot, const Date& first, const char* in = nullptr) {
        const EmployeeRecord& e = employees.slots[size_t(slot)];
        const CardRange week{first, first.addDays(6)};
        const DateFormats& f = started.state.settings.dates;
        Card c = newCard(e, week, {kGeneralPurpose}, CardCreationSettings::defaults(), f);
        if (in) {
            c.records[0].Entries[0] = in;
            c.records[0].EntryDates[0] = c.header().DayDates[1];
        }
        const std::string path = newCardPath(folder, e, week, f);
        // The employee's card folder may not exist yet; a failed write ends the run.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (writeCard(path, c) != 0) qFatal("card");
        return path;
    }

    void build() { window = makeWindow(); }
    ManagerPanel* panel() const { return window->managerPanel(); }
    // IconButton6 brings up the manager panel; the list runs from `from` to kToday, so from
    // kMonday.addDays(-7) both weekly cards are listed.
    void listCards(const Date& from) {
        window->button("IconButton6")->click();
        panel()->session().setFromCalendar({from, kToday});
        panel()->showCards();
    }
    // Searches the menu, and each submenu in turn, for an exact caption; a caption that is not
    // found ends the run with qFatal.
    QAction* entry(QMenu* menu, const char* caption) const {
        for (QAction* a : menu->actions()) {
            if (a->text() == QLatin1String(caption)) return a;
            if (a->menu())
                if (QAction* inner = entry(a->menu(), caption)) return inner;
        }
        qFatal("no entry %s", caption);
    }
};

}  // namespace

class CardPrintingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // init and cleanup run around each test function, so each test gets its own watchdog timer.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void emailCardsWritesTheTextAndOffersItToTheMailProgram() {
        test::TempFolder drive;
        Station s(drive, {test::person("Adams", "Ann", "101"), test::person("Baker", "Bob", "102")});
        RecordingMail mail;
        // The no-op deleter leaves the stack object owned by the test; the hook never deletes it.
        s.hooks.mailProgram = std::shared_ptr<MailProgram>(&mail, [](MailProgram*) {});
        // Adams' card gets a punch; Baker's card stays blank, so the e-mail text shows which cards
        // were included.
        s.card(1, kMonday, "08:00 am");
        s.card(2, kMonday);
        s.build();
        s.listCards(kMonday);
        const std::string file = emailTextPath(s.folder);

        // The selected card (the first listed), offered to the mail program.
        s.prompter.answers = {true};
        // "Selected Cards" uses only the first listed card, Adams; the prompt names the file, and
        // the mail body equals the file text.
        s.entry(s.panel()->emailMenu(), "Selected Cards")->trigger();
        QVERIFY(!s.prompter.shown.empty());
        QVERIFY(s.prompter.shown.back().text.find(file) != std::string::npos);
        QCOMPARE(mail.opened.size(), size_t(1));
        const std::string text = test::readBytes(file);
        QVERIFY(text.rfind("Employee : ", 0) == 0);
        QVERIFY(text.find("Adams") != std::string::npos);
        QVERIFY(text.find("Baker") == std::string::npos);
        QCOMPARE(mail.opened[0].second, text);

        // Every listed card; without a mail program the user is told where the file is.
        mail.installed = false;
        // Recorded so that exactly one more prompt, the notice naming the file, is checked for.
        const size_t asked = s.prompter.shown.size();
        s.entry(s.panel()->emailMenu(), "All Cards Listed")->trigger();
        QCOMPARE(s.prompter.shown.size(), asked + 1);
        QCOMPARE(s.prompter.shown.back().title, std::string("Email Cards"));
        QVERIFY(s.prompter.shown.back().text.find(file) != std::string::npos);
        // Still one message: with installed false, compose is not called.
        QCOMPARE(mail.opened.size(), size_t(1));
        const std::string both = test::readBytes(file);
        QVERIFY(both.find("Adams") != std::string::npos && both.find("Baker") != std::string::npos);
    }

    void transportCarriesCardsToAnotherProgramFolderAndBack() {
        test::TempFolder drive;
        Station office(drive, {test::person("Adams", "Ann", "101", "4321")});
        const std::string thisWeek = office.card(1, kMonday, "08:00 am");
        const std::string lastWeek = office.card(1, kMonday.addDays(-7), "09:00 am");
        office.build();
        office.listCards(kMonday.addDays(-7));
        // Two cards, because the listing starts at the earlier Monday.
        QCOMPARE(office.panel()->session().cards().size(), size_t(2));

        bool ran = false;
        // The handler is registered before the trigger that opens the modal Form17; ran becomes
        // true only if it ran.
        test::whenModal<Form17>(
            [](Form17* w) {
                QCOMPARE(w->windowTitle(), QString("Transport Cards to Storage Device"));
                auto* action = w->findChild<QPushButton*>("action");
                QVERIFY(!action->isEnabled());  // no name yet
                QTest::keyClicks(w->findChild<QLineEdit*>("transportName"), "Friday");
                QVERIFY(action->isEnabled());
                action->click();
            },
            &ran);
        office.entry(office.panel()->transportMenu(), "Transport cards to a storage device")->trigger();
        QVERIFY(ran);
        QCOMPARE(office.prompter.shown.back().title, std::string("Transport Successful"));
        // The typed name "Friday" becomes the folder "QVL Transport/Friday TSP" on the drive.
        const std::filesystem::path folder = drive.file("QVL Transport/Friday TSP");
        QVERIFY(office.prompter.shown.back().text.ends_with("\n\n" + folder.string()));
        // The employee's card folder name is kept inside the transport folder, alongside the
        // employee file and both cards.
        const auto sub = folder / std::filesystem::path(thisWeek).parent_path().filename();
        QVERIFY(std::filesystem::exists(sub / kTransportEmployeeFile));
        QVERIFY(std::filesystem::exists(sub / std::filesystem::path(thisWeek).filename()));
        QVERIFY(std::filesystem::exists(sub / std::filesystem::path(lastWeek).filename()));

        // A computer that does not know Adams: the cards come in, Adams
        // gets the free slot, and the panel's chooser lists Adams.
        Station offsite(drive, {test::person("Baker", "Bob", "102")});
        offsite.build();
        offsite.window->button("IconButton6")->click();
        int refreshed = 0;
        // Counts cardsChanged; the transport in must emit it exactly once.
        QObject::connect(offsite.panel(), &ManagerPanel::cardsChanged, [&] { ++refreshed; });
        ran = false;
        test::whenModal<Form17>(
            [](Form17* w) {
                QCOMPARE(w->windowTitle(), QString("Transport Cards from Storage Device"));
                auto* files = w->findChild<QListWidget*>("transportFiles");
                // Only the transport folder written above is on the drive.
                QCOMPARE(files->count(), 1);
                files->setCurrentRow(0);
                w->findChild<QPushButton*>("action")->click();
            },
            &ran);
        offsite.entry(offsite.panel()->transportMenu(), "Transport cards from a storage device")->trigger();
        QVERIFY(ran);
        QCOMPARE(offsite.prompter.shown.back().title, std::string("Tranpsort In Successful"));
        // Slot 1 already holds Baker, so Adams takes slot 2; only the first five characters of
        // LastName are compared.
        QCOMPARE(offsite.employees.slots[2].LastName.substr(0, 5), std::string("Adams"));
        // The card arrives under QVLCards in a folder of the same name and must match the original
        // byte for byte.
        const std::string arrived = offsite.folder.path("QVLCards/" + sub.filename().string()) + "/" +
                                    std::filesystem::path(thisWeek).filename().string();
        QCOMPARE(test::readBytes(arrived), test::readBytes(thisWeek));
        QCOMPARE(refreshed, 1);
        auto* chooser = offsite.panel()->findChild<QComboBox*>("employees");
        // Greater than 0, not at least 0: Adams is not the chooser's first entry.
        QVERIFY(chooser->findText("Adams", Qt::MatchContains) > 0);
        offsite.listCards(kMonday.addDays(-7));
        QCOMPARE(offsite.panel()->session().cards().size(), size_t(2));
    }

    void theEmployeePrintsTheOpenCardAsTheSettingAllows() {
        test::TempFolder drive;
        Station s(drive, {test::person("Adams", "Ann", "101")});
        RecordingPrinters printers;
        s.hooks.printers = std::shared_ptr<PrintService>(&printers, [](PrintService*) {});
        s.card(1, kMonday.addDays(-7), "07:00 am");
        s.card(1, kMonday);
        // With "0000" the ribbon Print shows and backs are not allowed; with "1000" Print is
        // hidden and printEntry prints nothing.
        s.started.state.settings.nepa = "0000";  // the front only
        s.build();
        s.window->openCard(0);
        QVERIFY(s.window->openCardState());
        CardPanel* panel = s.window->cardPanel();
        QVERIFY(panel->ribbon()->button("RibbonPrint")->isVisible());
        // The open card has punches not yet on disk: the print shows them.
        QVERIFY(panel->ribbon()->button("RibbonIn"));
        // Changed in memory only; finding "10:15" in the job shows the print uses the open card,
        // not the disk copy.
        s.window->session().card()->records[0].Entries[4] = "10:15 am";
        s.window->session().card()->records[0].EntryDates[4] = s.window->session().card()->header().DayDates[2];

        bool ran = false;
        test::whenModal<Form17>(
            [](Form17* w) {
                QCOMPARE(w->windowTitle(), QString("Print Selected Card"));
                QVERIFY(!w->session().backsAllowed());
                w->findChild<QPushButton*>("action")->click();
            },
            &ran);
        // Entry 0 prints the open card, entry 1 the earlier week's card.
        panel->printEntry(0);
        QVERIFY(ran);
        QCOMPARE(printers.jobs.size(), size_t(1));
        // True when any text on any page of the document contains the substring.
        auto has = [&](const PrintDocument& d, const std::string& text) {
            for (const PrintPage& p : d.pages)
                for (const PrintText& t : p.texts)
                    if (t.text.find(text) != std::string::npos) return true;
            return false;
        };
        QVERIFY(has(printers.jobs[0], "10:15"));
        QVERIFY(!has(printers.jobs[0], "Company : "));

        // The earlier card is the menu's second entry.
        ran = false;
        test::whenModal<Form17>([](Form17* w) { w->findChild<QPushButton*>("action")->click(); }, &ran);
        panel->printEntry(1);
        QVERIFY(ran);
        QCOMPARE(printers.jobs.size(), size_t(2));
        QVERIFY(has(printers.jobs[1], "07:00"));
        // Saved so the card can be opened again under the new setting.
        s.window->cardPanel()->save();

        // "1000": employees may not print.
        s.started.state.settings.nepa = "1000";
        // Reopened so the ribbon reflects the changed setting.
        s.window->openCard(0);
        QVERIFY(!panel->ribbon()->button("RibbonPrint")->isVisible());
        panel->printEntry(0);
        QCOMPARE(printers.jobs.size(), size_t(2));
        panel->save();
    }

private:
    QTimer* watchdog_ = nullptr;
};

// Supplies main, which runs every private slot with init and cleanup around each.
QTEST_MAIN(CardPrintingTest)
#include "card_printing_test.moc"

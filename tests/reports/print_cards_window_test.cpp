// The print window in its print and export modes, driven as a manager
// would: names refused as they are typed and when the export starts, the
// export written after the format question, cards printed on a chosen
// printer or into a PDF file through a recording printer service with the
// start-up default made current again, and the backs of pre-printed cards
// asked about. With QVL_SHOTS set, pictures of the window in each mode.
#include <QtTest>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "cards/card_creation.h"
#include "reports/card_export.h"
#include "reports/card_transport.h"
#include "reports/export_name.h"
#include "messages/message_window.h"
#include "reports/print_cards_window.h"
#include "reports/yes_no_cancel_window.h"
#include "store/employee_fixture.h"
#include "support/modal_watchdog.h"
#include "support/temp_folder.h"
#include "timecalc/card_builder.h"

using namespace qvl;

namespace {

// The fixed clock below reads 10:00 am on this date, so anything the window stamps with "now"
// falls on this Friday.
const Date kToday{2026, 12, 11};  // a Friday
// The Monday of the same week; each card made by Cards runs from here through the following
// Sunday, seven days.
const Date kMonday{2026, 12, 7};

// Two printers, the office one the default, and every job recorded.
class RecordingPrinters final : public PrintService {
public:
    // One call to print, kept whole so a test can count the jobs, check the chosen printer or PDF
    // path, and search the pages that were sent.
    struct Job {
        PrintDocument doc;
        PrintTarget target;
    };
    std::vector<Job> jobs;

    // The order here is the order the window is given; "Office Laser" is also the system default,
    // which is why it starts out highlighted.
    std::vector<std::string> printers() const override { return {"Office Laser", "Back Room"}; }
    std::string systemDefault() const override { return "Office Laser"; }
    // Every job is stored and no error text comes back, so each print in these tests goes through
    // and the window goes on as after a good job.
    std::optional<std::string> print(const PrintDocument& doc, const PrintTarget& target) override {
        jobs.push_back({doc, target});
        return std::nullopt;
    }
};

// A program folder with `count` employees, each with a worked week's card.
struct Cards {
    // Members are built in declaration order, so dir and folder exist before employees, which is
    // built from folder.
    test::TempFolder dir;
    // Offered to the window as the drive "Test drive"; the exports and the transport folders below
    // are written and looked for under it.
    test::TempFolder driveDir;
    ProgramFolder folder = dir.folder();
    ScriptedPrompter prompter;
    ScriptedYesNoCancel questions;
    EmployeeStore employees{folder, prompter};
    Settings settings;
    FixedClock clock{DateTime::make(kToday, 10, 0)};
    RecordingPrinters printers;
    // Card paths in creation order: paths[i] belongs to the employee in slot i + 1.
    std::vector<std::string> paths;

    // count may be at most seven, one per entry in names; a larger count would read past the
    // array.
    explicit Cards(int count) {
        settings.companyName = "Harbour Bakery";
        const char* names[] = {"Adams", "Baker", "Clark", "Dixon", "Evans", "Frank", "Grant"};
        for (int i = 0; i < count; ++i) {
            const int slot = i + 1;
            // Slot 0 stays empty, and the employee number is 100 plus the slot, so Adams is 101
            // and Baker 102.
            employees.slots[size_t(slot)] = test::person(names[i], "Ann", std::to_string(100 + slot).c_str());
            const EmployeeRecord& e = employees.slots[size_t(slot)];
            const CardRange week{kMonday, kMonday.addDays(6)};
            Card c = newCard(e, week, {kGeneralPurpose}, CardCreationSettings::defaults(), settings.dates);
            // Days 0 to 4, Monday to Friday, each get IN 08:00 am and OUT 04:30 pm in columns 0
            // and 1: 8.5 hours a day, 42.5 for the week.
            for (int d = 0; d < 5; ++d) {
                test::put(c.records[0], d, 0, "08:00 am", test::dayDate(c, d));
                test::put(c.records[0], d, 1, "04:30 pm", test::dayDate(c, d));
            }
            const std::string path = newCardPath(folder, e, week, settings.dates);
            // writeCard is given a full path, so the employee's card folder is made first.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            // A card that fails to write stops the whole run, since every test depends on these
            // files.
            if (writeCard(path, c) != 0) qFatal("card");
            paths.push_back(path);
        }
        // The employee file is written and then read back in full, so the store's list matches
        // what is on disk before any window opens.
        if (employees.SaveEmployeeFile() != 0) qFatal("employee file");
        employees.LoadEmployeeList(LoadMode::Full);
    }

    // Lists the first cards paths; cards must not exceed the count given to the constructor.
    std::unique_ptr<Form17> window(PrintCardsMode mode, int cards) {
        std::vector<CardToPrint> list;
        for (int i = 0; i < cards; ++i) list.push_back({paths[size_t(i)], {}, {}});
        PrintCardsContext ctx{folder,    &employees, &settings, &clock, &prompter, &questions,
                              &printers, {{"Test drive", driveDir.path()}}};
        auto w = std::make_unique<Form17>(mode, std::move(ctx), std::move(list), std::vector<ListedCard>{});
        // Shown at once, because isVisible on a child stays false while its window is hidden and
        // the tests check visibility.
        w->show();
        return w;
    }
};

// Stops the run with the widget's name instead of handing back null, so a renamed widget shows up
// as a clear failure.
template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qFatal("no child %s", name);
    return c;
}

// Selects the row whose text matches name exactly.
void choosePrinter(Form17* w, const char* name) {
    auto* list = child<QListWidget>(w, "printers");
    const auto found = list->findItems(QLatin1String(name), Qt::MatchExactly);
    if (found.isEmpty()) qFatal("no printer %s", name);
    list->setCurrentItem(found.front());
}

// Substring search over every text item of the page, so a label and the value after it can be
// matched in one go.
bool pageHas(const PrintPage& page, const std::string& text) {
    for (const PrintText& t : page.texts)
        if (t.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

class PrintCardsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before each test function, so each test gets its own watchdog.
    void init() { test::startModalWatchdog(this); }

    void eachModeShowsItsCaptionAndPanel() {
        Cards c(1);
        const struct {
            PrintCardsMode mode;
            const char* caption;
            const char* action;
            bool printers, exportName, transportName, transportFiles;
        } cases[] = {
            {PrintCardsMode::PrintSelected, "Print Selected Card", "Print", true, false, false, false},
            {PrintCardsMode::PrintAll, "Print All Listed Cards", "Print", true, false, false, false},
            {PrintCardsMode::ExportSelected, "Export Selected Card", "Export", false, true, false, false},
            {PrintCardsMode::ExportAll, "Export All Cards Listed", "Export", false, true, false, false},
            {PrintCardsMode::TransportOut, "Transport Cards to Storage Device", "Transport Out", false, false, true,
             false},
            {PrintCardsMode::TransportIn, "Transport Cards from Storage Device", "Transport  In", false, false, false,
             true},
        };
        for (const auto& k : cases) {
            auto w = c.window(k.mode, 1);
            QCOMPARE(w->windowTitle(), QLatin1String(k.caption));
            QCOMPARE(child<QPushButton>(w.get(), "action")->text(), QLatin1String(k.action));
            // A widget the mode never builds counts as hidden, the same as one built and hidden.
            auto shown = [&](const char* name) {
                auto* x = w->findChild<QWidget*>(QLatin1String(name));
                return x && x->isVisible();
            };
            QCOMPARE(shown("printers"), k.printers);
            QCOMPARE(shown("exportName"), k.exportName);
            QCOMPARE(shown("transportName"), k.transportName);
            QCOMPARE(shown("transportFiles"), k.transportFiles);
            QCOMPARE(shown("delete"), k.mode == PrintCardsMode::TransportIn);
        }
        // Cards per page belong to the drawn cards.
        auto w = c.window(PrintCardsMode::PrintAll, 1);
        // Only the drawn-card layouts offer a per-page choice; switching to results only hides it.
        QVERIFY(child<QWidget>(w.get(), "onePerPage")->isVisible());
        child<QRadioButton>(w.get(), "resultsOnly")->setChecked(true);
        QVERIFY(!child<QWidget>(w.get(), "onePerPage")->isVisible());
    }

    void exportRefusesBadNamesAndWritesTheChosenFormat() {
        Cards c(2);
        auto w = c.window(PrintCardsMode::ExportAll, 2);
        auto* name = child<QLineEdit>(w.get(), "exportName");
        // Refused characters never reach the box, typed or pasted.
        QTest::keyClicks(name, "we-ek.5/0");
        // Each refused key is dropped as typed: "we-ek.5/0" loses '-', '.' and '/' and leaves
        // "week50".
        QCOMPARE(name->text(), QString("week50"));
        name->clear();
        // insert goes through the same filter as a paste, so the colon never lands in the box.
        name->insert("a:b");  // a paste is filtered as the typing is
        QTest::keyClicks(name, "c");
        QVERIFY(!name->text().contains(':'));

        const struct {
            const char* name;
            const char* text;
        } refused[] = {
            {"", "You have entered an invalid file name. "},
            {"2026 week", "You have entered an invalid file name. \n\nFile name cannot begin with a number."},
        };
        // Each refused name gives exactly one message and leaves the window open.
        for (const auto& r : refused) {
            name->setText(QLatin1String(r.name));
            c.prompter.shown.clear();
            w->runAction();
            QVERIFY(w->isVisible());
            QCOMPARE(c.prompter.shown.size(), size_t(1));
            QCOMPARE(c.prompter.shown[0].title, std::string("Invalid File Name"));
            QCOMPARE(c.prompter.shown[0].text, std::string(r.text));
        }
        // No refused name created the export folder on the drive.
        QVERIFY(!std::filesystem::exists(c.driveDir.file("QVL Timesheets")));

        // Cancel on the format question writes nothing and keeps the window.
        name->setText("Week 50");
        // The scripted answers are taken in order; this one answers the format question.
        c.questions.answers = {Answer3::Cancel};
        w->runAction();
        QVERIFY(w->isVisible());
        // The title is compared exactly, leading space included.
        QCOMPARE(c.questions.asked.back().title, std::string(" Export Data"));
        // Exports go to the drive's "QVL Timesheets" folder as the typed name plus ".txt".
        const std::string file = c.driveDir.file("QVL Timesheets/Week 50.txt");
        QVERIFY(!std::filesystem::exists(file));

        // Yes: tab-delimited, both cards, and the window closes.
        c.questions.answers.push_back(Answer3::Yes);
        w->runAction();
        QVERIFY(!w->isVisible());
        QVERIFY(w->result().done);
        const std::string text = test::readBytes(file);
        // A tab in the output shows the delimited format was chosen.
        QVERIFY(text.find('\t') != std::string::npos);
        QVERIFY(text.find("Adams") != std::string::npos);
        QVERIFY(text.find("Baker") != std::string::npos);

        // An existing file asks first; No leaves it as it was, Yes with No
        // to the format question writes plain text.
        auto again = c.window(PrintCardsMode::ExportSelected, 1);
        child<QLineEdit>(again.get(), "exportName")->setText("Week 50");
        // The first run declines the overwrite question, the second accepts it.
        c.prompter.answers = {false, true};
        again->runAction();
        QCOMPARE(c.prompter.shown.back().title, std::string("File Already Exists"));
        // Declining leaves the earlier export unchanged byte for byte.
        QCOMPARE(test::readBytes(file), text);
        // No to the format question means plain text, and since this window lists only Adams's
        // card, Baker is absent.
        c.questions.answers.push_back(Answer3::No);
        again->runAction();
        QVERIFY(!again->isVisible());
        const std::string plain = test::readBytes(file);
        QVERIFY(plain.find('\t') == std::string::npos);
        QVERIFY(plain.find("Adams") != std::string::npos);
        QVERIFY(plain.find("Baker") == std::string::npos);
    }

    void printsOnTheChosenPrinterAndMakesTheDefaultCurrentAgain() {
        Cards c(7);
        // Seven cards' results: six blocks a page.
        auto w = c.window(PrintCardsMode::PrintAll, 7);
        // Before any choice the system default is the current row.
        QCOMPARE(child<QListWidget>(w.get(), "printers")->currentItem()->text(), QString("Office Laser"));
        choosePrinter(w.get(), "Back Room");
        child<QRadioButton>(w.get(), "resultsOnly")->setChecked(true);
        w->runAction();
        QVERIFY(!w->isVisible());
        QCOMPARE(c.printers.jobs.size(), size_t(1));
        QCOMPARE(c.printers.jobs[0].target.printer, std::string("Back Room"));
        // Seven result blocks at six a page make two pages: six on the first, one on the second.
        QCOMPARE(c.printers.jobs[0].doc.pages.size(), size_t(2));
        // The session keeps the printer the job went to, while the current printer is the default
        // again.
        QCOMPARE(w->session().lastJobPrinter(), std::string("Back Room"));
        QCOMPARE(w->session().currentPrinter(), std::string("Office Laser"));

        // Three drawn cards two a page into a PDF file.
        c.printers.jobs.clear();
        auto pdf = c.window(PrintCardsMode::PrintAll, 3);
        // The PDF choice in the list brings up the file box, and its text becomes the job's
        // pdfPath.
        choosePrinter(pdf.get(), kPdfPrinterChoice);
        auto* pdfFile = child<QLineEdit>(pdf.get(), "pdfFile");
        QVERIFY(pdfFile->isVisible());
        pdfFile->setText(QString::fromStdString(c.dir.file("cards.pdf")));
        child<QRadioButton>(pdf.get(), "twoPerPage")->setChecked(true);
        pdf->runAction();
        QCOMPARE(c.printers.jobs.size(), size_t(1));
        const RecordingPrinters::Job& job = c.printers.jobs[0];
        QCOMPARE(job.target.pdfPath, c.dir.file("cards.pdf"));
        // The expected page count comes from calling PrintCard on the same session views, so the
        // test follows the layout code instead of a fixed number.
        const CardPrintJobs expected =
            PrintCard(pdf->session().views(ProjectChoice::TotalHours), CardPrintStyle::TwoPerPage, true, "x");
        QCOMPARE(job.doc.pages.size(), expected.front.pages.size());
        // Two to a page: Adams and Baker share page one, and Clark goes to the next.
        QVERIFY(pageHas(job.doc.pages[0], "Adams") && pageHas(job.doc.pages[0], "Baker"));
        QVERIFY(!pageHas(job.doc.pages[0], "Clark"));
        QCOMPARE(pdf->session().currentPrinter(), std::string("Office Laser"));
    }

    void prePrintedCardsAskAboutTheirBacks() {
        Cards c(2);
        auto w = c.window(PrintCardsMode::PrintAll, 2);
        child<QRadioButton>(w.get(), "prePrinted")->setChecked(true);
        // Cancel prints nothing and leaves the choices open.
        c.questions.answers = {Answer3::Cancel, Answer3::Yes};
        w->runAction();
        QVERIFY(w->isVisible());
        QVERIFY(c.printers.jobs.empty());
        QCOMPARE(c.questions.asked[0].title, std::string(" Print Back Of Card"));
        // Yes: the fronts, then the backs as a job of their own.
        w->runAction();
        QCOMPARE(c.printers.jobs.size(), size_t(2));
        // Only the backs carry the "Company : " label, so the second job is the backs and the
        // first the fronts.
        QVERIFY(pageHas(c.printers.jobs[1].doc.pages[0], "Company : "));
        QVERIFY(!pageHas(c.printers.jobs[0].doc.pages[0], "Company : "));

        // An employee without "Include Back of Card" is not asked.
        c.printers.jobs.clear();
        auto employee = c.window(PrintCardsMode::PrintSelected, 1);
        // With backs not allowed, the pre-printed choice goes straight to one front job without
        // the question.
        employee->setBacksAllowed(false);
        child<QRadioButton>(employee.get(), "prePrinted")->setChecked(true);
        employee->runAction();
        // Still the two questions from the first window; this window asked none.
        QCOMPARE(c.questions.asked.size(), size_t(2));
        QCOMPARE(c.printers.jobs.size(), size_t(1));
    }

    void transportInListsTheDriveAndDeletesAfterTheQuestion() {
        Cards c(1);
        // No cards and no transport folder on the drive yet, so the list shows a placeholder row
        // and the action stays disabled.
        auto w = c.window(PrintCardsMode::TransportIn, 0);
        auto* files = child<QListWidget>(w.get(), "transportFiles");
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), QString("No Transport Files Found"));
        QVERIFY(!child<QPushButton>(w.get(), "action")->isEnabled());

        // Each folder under the drive's "QVL Transport" folder is listed by its own name.
        std::filesystem::create_directories(c.driveDir.file("QVL Transport/Friday TSP"));
        w->listTransportFiles();
        files->setCurrentRow(0);
        QCOMPARE(files->currentItem()->text(), QString("Friday TSP"));
        QVERIFY(child<QPushButton>(w.get(), "action")->isEnabled());
        // The first delete is declined and keeps the folder; the second is accepted.
        c.prompter.answers = {false, true};
        w->deleteTransport();
        QVERIFY(std::filesystem::exists(c.driveDir.file("QVL Transport/Friday TSP")));
        // The row is chosen again before the second delete.
        files->setCurrentRow(0);
        w->deleteTransport();
        QVERIFY(!std::filesystem::exists(c.driveDir.file("QVL Transport/Friday TSP")));
        // Once the last transport is gone the placeholder comes back and delete is disabled.
        QCOMPARE(files->item(0)->text(), QString("No Transport Files Found"));
        QVERIFY(!child<QPushButton>(w.get(), "delete")->isEnabled());
    }

    // With QVL_SHOTS set to a folder, the window in each mode is drawn there.
    void screenshots() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        // Pictures are optional; without a target folder the test is skipped, not failed.
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        Cards c(2);
        // Two transport folders give the transport-in picture a list to show.
        std::filesystem::create_directories(c.driveDir.file("QVL Transport/Friday TSP"));
        std::filesystem::create_directories(c.driveDir.file("QVL Transport/Main Street TSP"));
        const struct {
            PrintCardsMode mode;
            const char* file;
        } modes[] = {{PrintCardsMode::PrintAll, "form17-print"},
                     {PrintCardsMode::ExportSelected, "form17-export"},
                     {PrintCardsMode::TransportOut, "form17-transport-out"},
                     {PrintCardsMode::TransportIn, "form17-transport-in"}};
        for (const auto& m : modes) {
            auto w = c.window(m.mode, 2);
            // Only the modes that have these boxes fill them; findChild returns null in the
            // others.
            if (auto* name = w->findChild<QLineEdit*>("transportName")) name->setText("Friday");
            if (auto* name = w->findChild<QLineEdit*>("exportName")) name->setText("Week 50");
            // A short wait lets the window finish laying out and painting before it is grabbed.
            QTest::qWait(50);
            // Each mode's window must fit a 1024 by 768 screen.
            QVERIFY(w->width() <= 1024 && w->height() <= 768);
            QVERIFY(w->grab().save(shots + "/" + m.file + ".png"));
        }
        // The three-answer questions in the message window.
        const Notice questions[] = {
            {card_export_text::FormatQuestion, card_export_text::FormatTitle, Icon::Question},
            {card_print_text::BackQuestion, card_print_text::BackTitle, Icon::Question}};
        int n = 0;
        for (const Notice& q : questions) {
            // Set up before ask, because ask blocks until the message window closes; the callback
            // saves the picture and rejects to end it.
            test::whenModal<Form26>([&](Form26* m) {
                QVERIFY(m->height() <= 768);
                // n counts up before use, so the files are numbered 1 and 2.
                QVERIFY(m->grab().save(shots + QString("/form17-question-%1.png").arg(++n)));
                m->reject();
            });
            WindowYesNoCancel(nullptr).ask(q);
        }
    }
};

// Builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(PrintCardsWindowTest)
#include "print_cards_window_test.moc"

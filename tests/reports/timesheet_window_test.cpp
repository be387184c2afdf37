// The "Time Sheet" window driven as a manager would: opened from the
// manager panel, Create over a small folder, condensed and expanded, the
// weekly basis refused, a run cancelled with Escape, the sheet exported
// and printed to a PDF file. With QVL_SHOTS set, pictures of the windows
// and of a printed page.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <filesystem>

#include "admin/security_file.h"
#include "cards/card_creation.h"
#include "clock/clock_window.h"
#include "clock/manager_panel.h"
#include "reports/export_dialog.h"
#include "platform/qt_print_service.h"
#include "messages/printer_window.h"
#include "reports/timesheet_export.h"
#include "reports/timesheet_listing_view.h"
#include "reports/timesheet_options_panel.h"
#include "reports/timesheet_progress.h"
#include "reports/timesheet_window.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"
#include "timecalc/card_builder.h"

using namespace qvl;

namespace {

// The clock's today, a Friday, lies inside the Monday-to-Sunday week that every card written here
// covers, so "This Pay Period" and the default sheet dates find those cards.
const Date kToday{2026, 12, 11};   // a Friday
const Date kMonday{2026, 12, 7};
const Date kWednesday{2026, 12, 9};

// "08:00 am" for minutes after midnight.
std::string clockText(int minutes) {
    // Hours past noon wrap to 1–11 and hour 0 or 12 shows as 12: 17 * 60 gives h = 17, m = 0,
    // "05:00 pm"; 12 * 60 gives "12:00 pm"; 0 gives "12:00 am".
    const int h = minutes / 60, m = minutes % 60;
    return QString::asprintf("%02d:%02d %s", h % 12 == 0 ? 12 : h % 12, m, h < 12 ? "am" : "pm").toStdString();
}

// Writes a week's card from Monday for the employee in `slot`, worked from
// 8:00 to `out` (minutes after midnight) on `days` days.
void writeWeek(const ProgramFolder& folder, const EmployeeStore& employees, int slot, int days, int out,
               const DateFormats& f) {
    // The slot is indexed directly, so it must already hold a person set by the caller.
    const EmployeeRecord& e = employees.slots[size_t(slot)];
    // The card spans seven days, Monday through Sunday, the same span as the Sheet's default
    // dates.
    const CardRange week{kMonday, kMonday.addDays(6)};
    Card c = newCard(e, week, {kGeneralPurpose}, CardCreationSettings::defaults(), f);
    // Day d gets the in time 8:00 in field 0 and the out time in field 1, so each day worked is
    // out − 480 minutes: 17 * 60 gives 9 hours, 16 * 60 gives 8, 12 * 60 gives 4.
    for (int d = 0; d < days; ++d) {
        test::put(c.records[0], d, 0, clockText(8 * 60), test::dayDate(c, d));
        test::put(c.records[0], d, 1, clockText(out), test::dayDate(c, d));
    }
    const std::string path = newCardPath(folder, e, week, f);
    // The card's parent folder is created before writing, so the card has a folder to go into.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A nonzero result stops the whole test program, because no test can run without its cards.
    if (writeCard(path, c) != 0) qFatal("card");
}

// A folder with three employees and their cards of one week.
struct Sheet {
    test::TempFolder dir;
    ProgramFolder folder = dir.folder();
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    Settings settings;
    FixedClock clock{DateTime::make(kToday, 10, 0)};
    TimesheetDates dates{kMonday, kMonday.addDays(6)};
    QtPrintService printers;  // the program's printing: the PDF files are real

    // Three people go in slots 1 to 3. The employee file is saved and reloaded before the cards
    // are written. The weeks come to 45 hours (5 × 9), 32 hours (4 × 8) and 12 hours (3 × 4).
    Sheet() {
        settings.companyName = "Harbour Bakery";
        employees.slots[1] = test::person("Adams", "Ann", "101");
        employees.slots[2] = test::person("Baker", "Bob", "102");
        employees.slots[3] = test::person("Clark", "Cleo", "103");
        if (employees.SaveEmployeeFile() != 0) qFatal("employee file");
        employees.LoadEmployeeList(LoadMode::Full);
        writeWeek(folder, employees, 1, 5, 17 * 60, settings.dates);  // 9 hours a day
        writeWeek(folder, employees, 2, 4, 16 * 60, settings.dates);
        writeWeek(folder, employees, 3, 3, 12 * 60, settings.dates);
    }

    // The window keeps references to this Sheet's folder, store, settings, clock, prompter and
    // dates, so the Sheet must outlive it. Changing s.dates after this line shows up in the
    // window.
    std::unique_ptr<Form8> window() {
        auto w = std::make_unique<Form8>(folder, employees, settings, clock, prompter, dates, &printers);
        w->show();
        return w;
    }
};

// rows and texts turn the view and the listing into the same shape, so one comparison checks every
// line and its order.
QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

QStringList texts(const std::vector<ListingLine>& lines) {
    QStringList out;
    for (const ListingLine& l : lines) out << QString::fromLatin1(l.text.c_str());
    return out;
}

// A computer with one printer, which prints nothing.
class OnePrinter final : public PrintService {
public:
    // Offers a single named printer, which is also the system default, and print does nothing.
    std::vector<std::string> printers() const override { return {"Office Laser"}; }
    std::string systemDefault() const override { return "Office Laser"; }
    std::optional<std::string> print(const PrintDocument&, const PrintTarget&) override { return std::nullopt; }
};

bool havePdfTools() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// pdftotext writes the layout text to stdout ("-"). The wait is at most 20 s, and if the tool
// fails the result is empty.
QString pdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TimesheetWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test slot, so each test has a watchdog for modal windows.
    void init() { test::startModalWatchdog(this); }

    // The handler is registered before the button click, so the modal Form8 is handled while the
    // click blocks. The handler records the title and presses Back, which ends the modal loop.
    // Afterward the manager panel must still be showing.
    void openedFromTheManagerPanel() {
        test::ClockWindowFixture f(DateTime::make(kToday, 10, 0));
        SecurityRecord rec;
        rec.AllowManagement = -1;
        f.employees.slots[1] = test::person("Adams", "Ann", "101");
        f.startHost(rec);
        auto window = f.makeWindow();
        window->button("IconButton6")->click();
        ManagerPanel* panel = window->managerPanel();
        QVERIFY(panel->isVisible());
        bool ran = false;
        QString caption;
        test::whenModal<Form8>(
            [&](Form8* w) {
                caption = w->windowTitle();
                w->findChild<QPushButton*>("Back")->click();
            },
            &ran);
        window->findChild<QPushButton*>("timesheet")->click();
        QVERIFY(ran);
        QCOMPARE(caption, QStringLiteral("Time Sheet"));
        QVERIFY(panel->isVisible());
    }

    void createListsTheSheetAndCondenses() {
        Sheet s;
        auto w = s.window();
        // Create over the Sheet's three cards ends with the listing shown. The view must then hold
        // exactly the full listing lines.
        QCOMPARE(w->create(), CreateOutcome::Shown);
        const TimesheetListing& listing = w->session().listing();
        QListWidget* list = w->listingView();
        QCOMPARE(rows(list), texts(listing.full));
        QVERIFY(rows(list).join('\n').contains("Adams"));
        QVERIFY(rows(list).join('\n').contains("Clark"));
        // Three employees: the grand totals and the navigation with them first.
        auto* nav = w->findChild<QComboBox*>("Combo3");
        QVERIFY(nav->isEnabled());
        QCOMPARE(nav->itemText(0), QStringLiteral("Time Sheet Totals"));
        const int baker = nav->findText("Baker", Qt::MatchContains);
        QVERIFY(baker > 0);
        // showMe selects the navigation entry's line and scrolls the list until that line sits
        // inside the viewport.
        w->showMe(baker);
        QVERIFY(list->currentItem()->text().contains("Baker"));
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));

        auto* condense = w->findChild<QPushButton*>("Command3");
        QVERIFY(condense->isEnabled());
        QCOMPARE(condense->text(), QStringLiteral("Condense             Results"));
        // Condense swaps both the lines and the tab stops. A second click brings back the full
        // lines and the full stops.
        condense->click();
        QCOMPARE(condense->text(), QStringLiteral("     Expand             Results"));
        QCOMPARE(rows(list), texts(listing.condensed));
        QCOMPARE(std::vector<int>(w->listingView()->tabStops()),
                 std::vector<int>(std::begin(kCondensedTabStops), std::end(kCondensedTabStops)));
        condense->click();
        QCOMPARE(rows(list), texts(listing.full));
        QCOMPARE(std::vector<int>(w->listingView()->tabStops()),
                 std::vector<int>(std::begin(kFullTabStops), std::end(kFullTabStops)));

        // A changed choice clears the listing.
        w->findChild<QCheckBox*>("details")->click();
        // Any change of option invalidates the shown sheet, so Condense and Print are turned off
        // with it.
        QCOMPARE(list->count(), 0);
        QVERIFY(!condense->isEnabled());
        QVERIFY(!w->findChild<QPushButton*>("Print")->isEnabled());
    }

    void fieldsStandAtTheirTabStops() {
        // Stops in dialog units of a 8-pixel character: 2 → 4 px, −135 → ends at 270 px.
        const std::vector<int> xs = TimesheetListingView::fieldPositions({50, 40, 30}, kFullTabStops, 8);
        QCOMPARE(xs, (std::vector<int>{4, 270 - 40, 328 - 30}));
        // A field that would run into the one before goes to the next stop
        // in the condensed listing, and stays at its own in the full one.
        const std::vector<int> pushed = TimesheetListingView::fieldPositions({400, 20}, kCondensedTabStops, 8);
        QCOMPARE(pushed[1], 450 - 20);
        // With the last argument false, the second field keeps its own stop, 270 − 20 = 250, even
        // though the 300-pixel field before it reaches 304.
        const std::vector<int> own = TimesheetListingView::fieldPositions({300, 20}, kFullTabStops, 8, false);
        QCOMPARE(own[1], 270 - 20);
    }

    void weeklyBasisRefusals() {
        Sheet s;
        s.dates = {kWednesday, kWednesday.addDays(6)};
        auto w = s.window();
        // Up to the start's own weekday (Wednesday, 4) the spinner goes; Thursday is refused.
        for (int i = 0; i < 4; ++i) w->session().stepBasis(1);
        QCOMPARE(w->session().basisDay(), 4);
        QVERIFY(s.prompter.shown.empty());
        QVERIFY(w->session().overrideEnabled());
        w->session().stepBasis(1);
        QCOMPARE(w->session().basisDay(), 4);
        QCOMPARE(s.prompter.shown.size(), size_t(1));
        QCOMPARE(s.prompter.shown[0].title, std::string("Invalid Setting"));
        QCOMPARE(s.prompter.shown[0].text, weeklyBasisSpinnerText(5, kWednesday, s.settings.dates.longDate));
        QVERIFY(s.prompter.shown[0].text.find("THURSDAY which is greater than\n") != std::string::npos);

        // Moving the start back to Tuesday leaves Wednesday set: Create refuses it.
        w->session().stepStart(-1);
        QCOMPARE(w->create(), CreateOutcome::Refused);
        QCOMPARE(s.prompter.shown.size(), size_t(2));
        TimesheetOptions o = w->session().options();
        QCOMPARE(s.prompter.shown[1].text, *weeklyBasisRefusal(o, s.settings.dates.longDate));
        QVERIFY(s.prompter.shown[1].text.find("The WEEKLY BASIS is set to WEDNESDAY") != std::string::npos);
        QCOMPARE(w->listingView()->count(), 0);
    }

    void escapeCancelsARun() {
        Sheet s;
        auto w = s.window();
        // The Escape key event is posted rather than sent, so it waits in the queue until Create
        // processes events during its run, and the run stops there.
        QCoreApplication::postEvent(w.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCOMPARE(w->create(), CreateOutcome::Cancelled);
        QCOMPARE(w->listingView()->count(), 0);
        QVERIFY(!w->session().shown());
        // A cancelled run leaves nothing listed, no sheet marked as shown and no prompt. The
        // progress panel still names the first employee reviewed, the stacked widget is back on
        // page 0 and no busy cursor remains.
        QVERIFY(w->isVisible());  // Escape stopped the run, not the window
        QVERIFY(w->progressPanel()->reviewingText().contains("Adams"));
        QCOMPARE(w->findChild<QStackedWidget*>()->currentIndex(), 0);
        QVERIFY(s.prompter.shown.empty());
        QVERIFY(!QApplication::overrideCursor());
        // The next Create runs to its end.
        QCOMPARE(w->create(), CreateOutcome::Shown);
    }

    // Blank dates are asked for, never taken as a one-day sheet of today.
    void createWithBlankDatesAsksForThem() {
        Sheet s;
        // With empty dates, Create must ask once and leave both dates empty, without filling in a
        // date itself.
        s.dates = {};
        auto w = s.window();
        QCOMPARE(w->create(), CreateOutcome::NoDates);
        QCOMPARE(s.prompter.shown.size(), size_t(1));
        QCOMPARE(s.prompter.shown[0].text, std::string("Choose the first and last day of the sheet."));
        QVERIFY(!w->session().shown());
        QVERIFY(!s.dates.start && !s.dates.end);
    }

    // Weekly cards are the default kind: "This Pay Period" is the week of
    // the card that holds today; with no card over today the weeks cannot
    // be told, and the user is asked for the dates.
    void payPeriodButtonsFillTheDates() {
        Sheet s;
        s.dates = {};
        // Ten days after Monday is the week after the cards, so no card covers today and the
        // last-period button can only prompt. Setting the clock back to Friday lets "This Pay
        // Period" fill Monday to Sunday.
        s.clock.set(DateTime::make(kMonday.addDays(10), 9, 0));  // the week after the cards
        auto w = s.window();
        w->findChild<QPushButton*>("lastPayPeriod")->click();
        QCOMPARE(s.prompter.shown.size(), size_t(1));  // no card holds today: the weeks cannot be told
        s.clock.set(DateTime::make(kToday, 9, 0));
        w->findChild<QPushButton*>("thisPayPeriod")->click();
        QCOMPARE(s.dates.start, std::optional<Date>(kMonday));
        QCOMPARE(s.dates.end, std::optional<Date>(kMonday.addDays(6)));
        QCOMPARE(w->findChild<QLabel*>("DateLbl2")->text(), QString("December 07, 2026"));
        QCOMPARE(w->create(), CreateOutcome::Shown);
    }

    void noDataIsSaid() {
        Sheet s;
        // The span of 30 to 20 days before Monday has no cards. The title keeps its leading space.
        s.dates = {kMonday.addDays(-30), kMonday.addDays(-20)};
        auto w = s.window();
        QCOMPARE(w->create(), CreateOutcome::NoData);
        QCOMPARE(s.prompter.shown.size(), size_t(1));
        QCOMPARE(s.prompter.shown[0].title, std::string(" No Data Available"));
    }

    void exportWritesTheCoreExportByteForByte() {
        Sheet s;
        test::TempFolder drive;
        auto w = s.window();
        // The drive list is replaced with one drive inside a temp folder, so the export dialog
        // writes there.
        w->setExportDrives([&] { return std::vector<StorageDrive>{{"usb", drive.path()}}; });
        QCOMPARE(w->create(), CreateOutcome::Shown);
        const struct {
            bool condensed;
            const char* name;
        } jobs[] = {{false, "full"}, {true, "condensed"}};
        for (const auto& job : jobs) {
            // The toggle runs only when the state differs, so each job exports the form it names:
            // first full, then condensed.
            if (w->session().condensed() != job.condensed) w->toggleCondense();
            test::whenModal<ExportDialog>([&](ExportDialog* d) {
                d->findChild<QLineEdit*>("fileName")->setText(job.name);
                d->findChild<QPushButton*>("Start")->click();
            });
            w->findChild<QPushButton*>("ExportSheet")->click();
            const TimesheetListing& l = w->session().listing();
            // The expected bytes come from the same listing through the export functions. The file
            // must match them exactly under "QVL Timesheets/<name>.txt".
            const std::string expected = job.condensed
                                             ? exportCondensedSheet(l.condensed, s.settings.hrFormat, SheetKind::Hours)
                                             : exportFullSheet(l.full, s.settings.hrFormat, SheetKind::Hours);
            const auto written = readWholeFile(drive.file(std::string("QVL Timesheets/") + job.name + ".txt"));
            QVERIFY2(written.has_value(), job.name);
            QVERIFY(*written == expected);
        }
        // A name beginning with a digit keeps the dialog open with its message.
        bool stayed = false;
        test::whenModal<ExportDialog>([&](ExportDialog* d) {
            d->findChild<QLineEdit*>("fileName")->setText("2026");
            // start is called directly. A name that begins with a digit is refused, so the dialog
            // stays visible until reject closes it.
            d->start();
            stayed = d->isVisible();
            d->reject();
        });
        w->exportSheet();
        QVERIFY(stayed);
        QCOMPARE(s.prompter.shown.back().title, std::string("Invalid File Name"));
    }

    void printsToAPdfFile() {
        if (!havePdfTools()) QSKIP("pdftotext is not installed");
        Sheet s;
        test::TempFolder out;
        auto w = s.window();
        QCOMPARE(w->create(), CreateOutcome::Shown);
        const QString file = QString::fromStdString(out.file("sheet.pdf"));
        int copies = 0;
        test::whenModal<Form18>([&](Form18* d) {
            auto* list = d->findChild<QListWidget*>("printers");
            list->setCurrentItem(list->findItems(kPdfPrinterChoice, Qt::MatchExactly).front());
            d->findChild<QLineEdit*>("pdfFile")->setText(file);
            // One step raises the copies from 1 to 2. Both copies go into the same PDF, so "Page 1
            // of 1" appears twice in its text.
            d->stepCopies(1);
            copies = d->copies();
            d->print();
        });
        w->print();
        QCOMPARE(copies, 2);
        const QString text = pdfText(file);
        QVERIFY2(text.contains("Harbour Bakery"), qPrintable(text));
        QCOMPARE(text.count("Page 1 of 1"), 2);  // both copies in the file
        QVERIFY(text.contains("TIME SHEET TOTALS"));
        QVERIFY(text.contains("Regular :"));
        QVERIFY(text.contains("Baker"));

        // Condensed: job 8.
        w->toggleCondense();
        // The condensed sheet is printed to the same file path, and its text is read again to find
        // the condensed heading.
        test::whenModal<Form18>([&](Form18* d) {
            auto* list = d->findChild<QListWidget*>("printers");
            list->setCurrentItem(list->findItems(kPdfPrinterChoice, Qt::MatchExactly).front());
            d->findChild<QLineEdit*>("pdfFile")->setText(file);
            d->print();
        });
        w->print();
        const QString condensed = pdfText(file);
        QVERIFY2(condensed.contains("Condensed Results"), qPrintable(condensed));
        QVERIFY(condensed.contains("REG "));
    }

    void printerWindowWantsAPrinter() {
        ScriptedPrompter prompter;
        OnePrinter printers;
        Form18 w(printers, "", "", prompter);
        // Row −1 clears the choice, so the label reads "None Selected". Printing then gives a
        // false answer and one " Printer Error" prompt.
        w.findChild<QListWidget*>("printers")->setCurrentRow(-1);
        QCOMPARE(w.findChild<QLabel*>("printTo")->text(), QStringLiteral("None Selected"));
        w.print();
        QVERIFY(!w.answer());
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(prompter.shown[0].text, std::string(" No printer selected ......    "));
        QCOMPARE(prompter.shown[0].title, std::string(" Printer Error"));
        // 120 steps each way show that copies are clamped between 1 and 99.
        for (int i = 0; i < 120; ++i) w.stepCopies(1);
        QCOMPARE(w.copies(), 99);
        for (int i = 0; i < 120; ++i) w.stepCopies(-1);
        QCOMPARE(w.copies(), 1);
    }

    // With QVL_SHOTS set to a folder, the windows and a printed page are
    // drawn there as PNG files, for a person to look at.
    void screenshots() {
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        const QString shots = test::screenshotFolder();
        Sheet s;
        const char* more[][2] = {{"Dixon", "Dan"}, {"Evans", "Eve"}, {"Foster", "Finn"}};
        // Three more people fill slots 4 to 6 with numbers 104 to 106.
        for (int i = 0; i < 3; ++i) s.employees.slots[size_t(4 + i)] = test::person(more[i][0], more[i][1], std::to_string(104 + i).c_str());
        if (s.employees.SaveEmployeeFile() != 0) qFatal("employee file");
        s.employees.LoadEmployeeList(LoadMode::Full);
        // Employee i works 5 − i days, ending at (16 + i) * 60 + 15 * i: 16:00, 17:15 and 18:30.
        for (int i = 0; i < 3; ++i) writeWeek(s.folder, s.employees, 4 + i, 5 - i, (16 + i) * 60 + 15 * i, s.settings.dates);
        auto w = s.window();
        // Projects are switched on in the session, and the options panel is refreshed so it shows
        // that before Create.
        w->session().setProjects(true);
        w->optionsPanel()->refresh();
        QCOMPARE(w->create(), CreateOutcome::Shown);
        test::saveScreenshot(w.get(), "timesheet-full");
        w->toggleCondense();
        test::saveScreenshot(w.get(), "timesheet-condensed");
        // Toggled back, so the printed page further down is the full sheet.
        w->toggleCondense();

        OnePrinter printers;
        ScriptedPrompter prompter;
        Form18 printer(printers, "", "/home/manager/Time Sheet.pdf", prompter);
        test::saveScreenshot(&printer, "printer-window");
        test::TempFolder drive;
        ExportDialog exporter({{"Home (/home/manager)", "/home/manager"}, {"/media/manager/USB STICK", drive.path()}},
                              "", prompter);
        exporter.findChild<QLineEdit*>("fileName")->setText("Week 49");
        test::saveScreenshot(&exporter, "export-dialog");

        if (!havePdfTools()) QSKIP("pdftoppm is not installed");
        const QString pdf = shots + "/timesheet-printed.pdf";
        test::whenModal<Form18>([&](Form18* d) {
            auto* list = d->findChild<QListWidget*>("printers");
            list->setCurrentItem(list->findItems(kPdfPrinterChoice, Qt::MatchExactly).front());
            d->findChild<QLineEdit*>("pdfFile")->setText(pdf);
            d->print();
        });
        w->print();
        // pdftoppm renders only page 1 (-f 1 -l 1) at 80 dpi into a PNG named from the given
        // prefix.
        QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", pdf, shots + "/timesheet-printed-page"});
    }
};

// Creates the application and runs each private slot as a test. The .moc include is needed because
// a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TimesheetWindowTest)
#include "timesheet_window_test.moc"

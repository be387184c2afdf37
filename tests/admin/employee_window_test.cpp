// The employee database window driven on the offscreen platform: opening
// it from the clock window, hiring an employee by typing into the
// in-place editor, refused keys and the PIN rule, the past list, printing
// into a PDF file, and the panel window's printer panels.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "admin/accrual_section.h"
#include "admin/employee_editor_text.h"
#include "admin/employee_lists_view.h"
#include "admin/employee_options.h"
#include "admin/employee_panel.h"
#include "admin/employee_window.h"
#include "admin/pay_rate_window.h"
#include "clock/rack_view.h"
#include "clock/setup_menu.h"
#include "messages/default_printer_panel.h"
#include "messages/panel_window.h"
#include "messages/print_choice_panel.h"
#include "messages/rebuild_panel.h"
#include "platform/qt_print_service.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/text.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"

using namespace qvl;

namespace {

const Date kToday{2026, 12, 11};

// Printers of a made-up computer.
class FakePrinters final : public PrintService {
public:
    std::vector<std::string> names{"Front Desk Laser", "Back Office"};
    std::string fallback = "Front Desk Laser";
    std::vector<std::string> printers() const override { return names; }
    std::string systemDefault() const override { return fallback; }
    std::optional<std::string> print(const PrintDocument&, const PrintTarget&) override { return std::nullopt; }
};

class NoAccrualQuestions final : public AccrualQuestions {
public:
    MethodAnswer askMethod(const Notice&) override { return MethodAnswer{}; }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// A program folder with employees and the employee window over it.
struct WindowFixture {
    QTemporaryDir dir;
    ProgramFolder folder{dir.path().toStdString(), "FRONTDESK"};
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    Settings settings;
    FixedClock clock{DateTime::make(kToday, 10, 0)};
    NoAccrualQuestions questions;
    QtPrintService printers;
    EmployeeWindowHooks hooks;
    std::unique_ptr<Form3> window;

    explicit WindowFixture(std::vector<EmployeeRecord> staff = {}) {
        for (size_t i = 0; i < staff.size(); ++i) employees.slots[i + 1] = staff[i];
        if (employees.SaveEmployeeFile() != 0) qFatal("employee file");
    }
    void open() {
        window = std::make_unique<Form3>(
            EmployeeWindowContext{folder, employees, settings, clock, prompter, questions, &printers}, hooks);
        window->resize(1010, 730);
        window->show();
        QVERIFY(test::waitExposed(window.get()));
    }
    QLineEdit* box() const { return window->panel()->fieldEditor(); }
    void type(const char* text, bool enter = true) {
        QTest::keyClicks(box(), QLatin1String(text));
        if (enter) QTest::keyClick(box(), Qt::Key_Return);
    }
    bool shown(const char* title) const {
        for (const Notice& n : prompter.shown)
            if (n.title == title) return true;
        return false;
    }
    // The employee file as another station reads it.
    std::optional<EmployeeRecord> onDisk(const char* lastName) const {
        ScriptedPrompter quiet;
        EmployeeStore fresh(folder, quiet);
        fresh.LoadEmployeeList(LoadMode::Full);
        for (int n = 1; n <= kEmployeeSlots; ++n) {
            const EmployeeRecord& r = fresh.slots[size_t(n)];
            if (r.inUse() && trim(r.LastName) == lastName) return r;
        }
        return std::nullopt;
    }
};

std::vector<EmployeeRecord> twoEmployees() {
    return {test::person("Adams", "Ann", "101", "1111"), test::person("Baker", "Bob", "102", "2222")};
}

}  // namespace

class EmployeeWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { test::startModalWatchdog(this); }

    // "Employee Info" asks the password first; the window's answer that the
    // list changed refills the rack, and the empty rack's hint goes away
    // with the first employee.
    void employeeInfoOpensTheWindowAfterThePassword() {
        test::ClockWindowFixture f(DateTime::make(kToday, 9, 0));
        SecurityRecord rec;
        rec.AllowManagement = -1;
        rec.RequireMgmtPassword = -1;
        f.startHost(rec);
        int opened = 0;
        f.hooks.showEmployeeDatabase = [&] {
            ++opened;
            f.employees.slots[1] = test::person("Adams", "Ann", "101");
            return true;
        };
        auto w = f.makeWindow();
        auto* hint = w->findChild<RackView*>()->emptyHint();
        QVERIFY(hint->isVisible());

        f.acceptPassword = false;
        w->findChild<QPushButton*>(QStringLiteral("IconButton2"))->click();
        QCOMPARE(opened, 0);
        QVERIFY(hint->isVisible());

        f.acceptPassword = true;
        w->findChild<QPushButton*>(QStringLiteral("IconButton2"))->click();
        QCOMPARE(opened, 1);
        QCOMPARE(f.asked.back(), PasswordPurpose::EmployeeDatabase);
        QVERIFY(!hint->isVisible());
    }

    // Without management access on this computer the empty rack says how
    // to open management here, since the toolbar it would point to is not
    // shown.
    void withoutManagementAccessTheHintLeadsToSecurity() {
        test::ClockWindowFixture f(DateTime::make(kToday, 9, 0));
        SecurityRecord rec;
        rec.AllowManagement = 0;
        f.startHost(rec);
        auto w = f.makeWindow();
        QLabel* hint = w->findChild<RackView*>()->emptyHint();
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().contains("Click &quot;Security&quot; at the bottom"));
        QVERIFY(!hint->text().contains("on the toolbar above"));
    }

    // New, typing through the edit order with Enter, Save: the employee
    // file holds the new employee; a key a field refuses leaves its text
    // as it was.
    void newEmployeeTypedAndSaved() {
        WindowFixture f(twoEmployees());
        f.open();
        f.window->command("New")->click();
        QVERIFY(f.box()->isVisible());
        QCOMPARE(f.window->editor().fieldCursor(), field::Department);
        QVERIFY(!f.window->command("New")->isVisible());
        QVERIFY(f.window->command("Save")->isVisible());

        f.type("Kitchen");
        f.type("Cole");
        QTest::keyClicks(f.box(), QStringLiteral("Ca#t"));  // "#" is refused in a name
        QCOMPARE(f.box()->text(), QStringLiteral("Cat"));
        QTest::keyClick(f.box(), Qt::Key_Return);
        f.type("J", false);
        QTest::keyClick(f.box(), Qt::Key_Tab);  // Tab moves on as Enter does
        QCOMPARE(f.window->editor().fieldCursor(), field::EmployeeId);
        f.type("987-65-4321");
        f.type("107");
        f.type("4321");
        QCOMPARE(f.window->panel()->value(field::Pin)->text(), QStringLiteral("****"));
        f.window->command("Save")->click();

        QVERIFY(!f.window->editor().editing());
        QCOMPARE(f.window->lists()->countCaption()->text(), QStringLiteral("Current Employees (3)"));
        const auto saved = f.onDisk("Cole");
        QVERIFY(saved);
        QCOMPARE(trim(saved->FirstName), std::string("Cat"));
        QCOMPARE(trim(saved->EmployeeNumber), std::string("107"));
        QCOMPARE(trim(saved->PIN), std::string("4321"));
        QCOMPARE(trim(saved->Department), std::string("Kitchen"));
        QVERIFY(f.window->listChanged());

        // "Finished" leaves the clock's name list with the new employee.
        f.window->command("Finished")->click();
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.employees.lists.employees.size(), size_t(3));
    }

    // The leave formulas and the comp time adjustment live in the accrual
    // section; Save takes them into the record once (the adjustment is not
    // counted twice).
    void accrualSectionReachesTheRecordOnSave() {
        std::vector<EmployeeRecord> staff = twoEmployees();
        staff[1].CompBalance = 100;
        WindowFixture f(staff);
        f.open();
        f.window->lists()->search(QStringLiteral("Baker"));
        f.window->command("Edit")->click();
        AccrualSection* accrual = f.window->accrual();
        accrual->formula(LeaveKind::Sick).amount[0]->setText(QStringLiteral("2"));
        accrual->formula(LeaveKind::Sick).paid->setChecked(true);
        for (int i = 0; i < 3; ++i) accrual->adjustStep(true, false);
        f.window->command("Save")->click();
        QVERIFY(!f.window->editor().editing());
        const auto saved = f.onDisk("Baker");
        QVERIFY(saved);
        QCOMPARE(trim(saved->SickEarnAmount), std::string("2"));
        QCOMPARE(saved->SickPaid, int16_t(-1));
        QCOMPARE(saved->CompAdjustment, 3);
        QCOMPARE(saved->CompBalance, 103);
        QCOMPARE(accrual->adjustment().total(), 0);
    }

    // The access menu: its entries answer only while editing, "Department
    // Cards Only" stays disabled for an employee without a department, and
    // a checked right is saved.
    void accessMenuRights() {
        std::vector<EmployeeRecord> staff = twoEmployees();
        staff[0].Department = "";
        WindowFixture f(staff);
        f.open();
        QMenu* menu = f.window->options()->accessMenu();
        auto entry = [&](const char* caption) -> QAction* {
            Q_EMIT menu->aboutToShow();
            for (QAction* a : menu->findChildren<QAction*>())
                if (a->text() == QLatin1String(caption) && !a->menu()) return a;
            return nullptr;
        };
        QVERIFY(entry("Employee Info"));
        QVERIFY(!entry("Employee Info")->isEnabled());  // viewing

        f.window->command("Edit")->click();
        QVERIFY(entry("Employee Info")->isEnabled());
        QVERIFY(!entry("Department Cards Only")->isEnabled());
        entry("Employee Info")->trigger();
        QVERIFY(entry("Employee Info")->isChecked());
        f.window->command("Save")->click();
        const auto saved = f.onDisk("Adams");
        QVERIFY(saved);
        QCOMPARE(saved->AccessEmployeeInfo, std::string("Y"));
    }

    // A PIN of three characters is refused when the field is left and
    // again on Save; nothing reaches the file.
    void shortPinIsRefused() {
        WindowFixture f(twoEmployees());
        f.open();
        f.window->command("New")->click();
        for (const char* t : {"", "Dunn", "Dee", "", "", "108"}) f.type(t);
        QCOMPARE(f.window->editor().fieldCursor(), field::Pin);
        f.type("123");
        QVERIFY(f.shown(employee_editor_text::PinTitle));
        QCOMPARE(f.window->editor().fieldCursor(), field::Pin);
        QCOMPARE(f.box()->text(), QStringLiteral("123"));

        f.prompter.shown.clear();
        f.window->command("Save")->click();
        QVERIFY(f.shown(employee_editor_text::PinTitle));
        QVERIFY(f.window->editor().editing());
        QVERIFY(!f.onDisk("Dunn"));
    }

    // The selected employee moves to the past list and back, each after
    // its question.
    void pastListMoveAndReactivate() {
        WindowFixture f(twoEmployees());
        f.open();
        auto* lists = f.window->lists();
        QCOMPARE(lists->currentList()->count(), 2);
        QVERIFY(!lists->reactivateButton()->isEnabled());

        f.prompter.answers = {false, true, true};
        lists->toPastButton()->click();  // "No": nothing moves
        QCOMPARE(lists->currentList()->count(), 2);
        lists->toPastButton()->click();
        QCOMPARE(lists->currentList()->count(), 1);
        QCOMPARE(lists->pastList()->count(), 1);
        QVERIFY(lists->reactivateButton()->isEnabled());
        QCOMPARE(lists->countCaption()->text(), QStringLiteral("Current Employees (1)"));
        QVERIFY(f.shown(employee_editor_text::MoveTitle));

        lists->reactivateButton()->click();
        QCOMPARE(lists->currentList()->count(), 2);
        QCOMPARE(lists->pastList()->count(), 0);
        QVERIFY(f.onDisk("Adams") && f.onDisk("Baker"));
    }

    // The window, laid out, fits a 1024 x 768 screen with its frame.
    void fitsASmallScreen() {
        WindowFixture f(twoEmployees());
        f.open();
        const QSize least = f.window->minimumSizeHint().expandedTo(f.window->minimumSize());
        QVERIFY2(least.width() <= 1024 && least.height() <= 736,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    }

    // Typing in the current list and Enter finds an entry by part of its text.
    void searchByTyping() {
        WindowFixture f(twoEmployees());
        f.open();
        auto* list = f.window->lists()->currentList();
        list->lineEdit()->setText(QStringLiteral("bak"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.window->editor().selectedSlot(), 2);
        QCOMPARE(trim(f.window->editor().form().text(field::LastName)), std::string("Baker"));
    }

    // "Print" with the selected employee into a PDF file: the file's text
    // holds the employee's block.
    void printSelectedEmployeeToPdf() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        WindowFixture f(twoEmployees());
        const QString pdf = f.dir.filePath(QStringLiteral("employees.pdf"));
        f.hooks.askPdfPath = [&] { return std::optional<std::string>(pdf.toStdString()); };
        f.open();
        f.window->lists()->search(QStringLiteral("Baker"));
        bool answered = false;
        test::whenModal<Form22>(
            [](Form22* w) {
                w->findChild<QRadioButton*>(QStringLiteral("secondOption"))->setChecked(true);
                auto* printer = w->findChild<QComboBox*>(QStringLiteral("printer"));
                printer->setCurrentText(QLatin1String(kPdfPrinterChoice));
                w->findChild<QPushButton*>(QStringLiteral("print"))->click();
            },
            &answered);
        f.window->command("Print")->click();
        QVERIFY(answered);
        QVERIFY(QFileInfo::exists(pdf));
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(10000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Baker")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Last Name")));
        QVERIFY(text.contains(QStringLiteral("Overtime Rate ' A '")));
        QVERIFY(!text.contains(QStringLiteral("Adams")));
    }

    // The print choice answers what and how: 8 or 10, plus 8 with the
    // leave balances ticked; Cancel answers nothing.
    void printChoiceAnswers() {
        FakePrinters printers;
        struct Case {
            bool selected, leave;
            int answer;
        } cases[] = {{false, false, 8}, {true, false, 10}, {false, true, 16}, {true, true, 18}};
        for (const Case& c : cases) {
            PrintChoicePanel panel(employeePrintOptions(), printers, "Back Office");
            QCOMPARE(panel.findChild<QComboBox*>(QStringLiteral("printer"))->currentText(), QStringLiteral("Back Office"));
            panel.findChild<QRadioButton*>(c.selected ? "secondOption" : "firstOption")->setChecked(true);
            panel.findChild<QCheckBox*>(QStringLiteral("include"))->setChecked(c.leave);
            panel.print();
            QCOMPARE(panel.choice().answer, c.answer);
            QCOMPARE(panel.choice().printer, std::string("Back Office"));
        }
        PrintChoicePanel cancelled(employeePrintOptions(), printers, "");
        cancelled.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        QVERIFY(cancelled.choice().cancelled());
    }

    // "Select Default Printer": the choice is kept as the setting
    // "Printer"; "Select" with nothing chosen says so and keeps the setting.
    void defaultPrinterIsSaved() {
        FakePrinters printers;
        MemorySettingsStore store;
        ScriptedPrompter prompter;
        std::string setting = "Gone Printer";  // no longer installed: the system's default is shown
        DefaultPrinterPanel panel(printers, store, setting, prompter);
        auto* list = panel.findChild<QListWidget*>(QStringLiteral("printers"));
        QCOMPARE(list->count(), 3);  // the two printers and the PDF file
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Front Desk Laser"));

        list->clearSelection();
        panel.select();
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(prompter.shown[0].title, std::string(default_printer_text::NoneSelectedTitle));
        QVERIFY(!store.read(keys::Setup, keys::Printer));

        list->setCurrentRow(1);
        panel.select();
        QVERIFY(panel.selected());
        QCOMPARE(setting, std::string("Back Office"));
        QCOMPARE(store.read(keys::Setup, keys::Printer).value_or(""), std::string("Back Office"));
    }

    // The setup menu's "Select Default Printer" opens the panel with this
    // computer's printers and keeps the choice for the station.
    void setupMenuSelectsTheDefaultPrinter() {
        test::ClockWindowFixture f(DateTime::make(kToday, 9, 0));
        SecurityRecord rec;
        rec.AllowManagement = -1;
        f.startHost(rec);
        f.hooks.printers = std::make_shared<FakePrinters>();
        auto w = f.makeWindow();
        bool answered = false;
        test::whenModal<Form22>(
            [](Form22* panel) {
                QCOMPARE(panel->windowTitle(), QStringLiteral("Select Default Printer"));
                panel->findChild<QListWidget*>(QStringLiteral("printers"))->setCurrentRow(1);
                panel->findChild<QPushButton*>(QStringLiteral("select"))->click();
            },
            &answered);
        w->findChild<SetupMenu*>()->entry("Select Default Printer")->trigger();
        QVERIFY(answered);
        QCOMPARE(f.store.read(keys::Setup, keys::Printer).value_or(""), std::string("Back Office"));
        QCOMPARE(f.started.state.settings.printer, std::string("Back Office"));
    }

    // The rebuild panel lists the daily copies newest first and rebuilds
    // the employee file from the chosen one after both questions.
    void rebuildFromADailyCopy() {
        WindowFixture f(twoEmployees());
        f.employees.MakeDailyCopies(Date{2026, 12, 9});
        f.employees.slots[3] = test::person("Cole", "Cat", "103");
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        f.employees.MakeDailyCopies(Date{2026, 12, 10});
        DatabaseRebuildPanel panel(f.folder, f.employees, f.prompter);
        auto* copies = panel.findChild<QListWidget*>(QStringLiteral("copies"));
        auto* restore = panel.findChild<QPushButton*>(QStringLiteral("restore"));
        QCOMPARE(copies->count(), 2);
        QVERIFY(copies->item(0)->text().startsWith(QStringLiteral("2026-12-10")));
        QVERIFY(!restore->isEnabled());
        copies->setCurrentRow(1);  // the copy before Cole was hired
        QVERIFY(restore->isEnabled());
        f.prompter.answers = {true, true};
        restore->click();
        QVERIFY(panel.rebuilt());
        QVERIFY(f.onDisk("Adams"));
        QVERIFY(!f.onDisk("Cole"));
    }

    // With QVL_SHOTS set to a folder, the window and its panels are drawn
    // there as PNGs for a person to look at.
    void screenshots() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        QDir().mkpath(shots);
        std::vector<EmployeeRecord> staff = twoEmployees();
        staff.push_back(test::person("Cole", "Cat", "103"));
        staff[1].SickEarnAmount = "1";
        staff[1].SickEarnUnit = "hr.";
        staff[1].SickPerAmount = "40";
        staff[1].SickPerUnit = "hrs.";
        staff[1].SickEarned = 630;
        staff[1].SickUsed = 240;
        staff[1].SickBalance = 390;
        staff[1].SickPaid = -1;
        staff[1].VacationEarned = 2400;
        staff[1].VacationBalance = 2400;
        staff[1].VacationPaid = -1;
        WindowFixture f(staff);
        f.open();
        f.window->lists()->search(QStringLiteral("Baker"));
        QTest::qWait(50);
        QVERIFY(f.window->grab().save(shots + "/employee-window.png"));
        QVERIFY(f.window->accrual()->grab().save(shots + "/employee-balance-table.png"));

        f.window->command("Edit")->click();
        f.window->panel()->value(field::FirstName)->clicked(field::FirstName);
        QTest::keyClicks(f.box(), QStringLiteral("by"));
        QTest::qWait(50);
        QVERIFY(f.window->grab().save(shots + "/employee-editing.png"));

        QMenu* access = f.window->options()->accessMenu();
        access->popup(f.window->options()->accessButton()->mapToGlobal(QPoint(0, 0)));
        QTest::qWait(50);
        QVERIFY(access->grab().save(shots + "/employee-access-menu.png"));
        access->close();

        bool shot = false;
        test::whenModal<PayRateWindow>(
            [&](PayRateWindow* w) {
                QTest::keyClicks(w->amount(), QStringLiteral("1.50"));
                QTest::qWait(30);
                QVERIFY(w->grab().save(shots + "/employee-pay-rate-adjustment.png"));
                w->reject();
            },
            &shot);
        f.window->payRateAdjust(1);
        QVERIFY(shot);
        f.window->command("Cancel")->click();

        FakePrinters printers;
        Form22 print(PanelMode::EmployeePrint, new PrintChoicePanel(employeePrintOptions(), printers, ""),
                     QStringLiteral("Print Employee Info"));
        print.show();
        QTest::qWait(30);
        QVERIFY(print.grab().save(shots + "/print-choice.png"));

        test::ClockWindowFixture clock(DateTime::make(kToday, 9, 0));
        SecurityRecord rec;
        rec.AllowManagement = -1;
        clock.startHost(rec);
        auto w = clock.makeWindow();
        w->resize(1024, 768);
        QTest::qWait(50);
        QVERIFY(w->grab().save(shots + "/empty-rack-hint.png"));

        test::ClockWindowFixture plain(DateTime::make(kToday, 9, 0));
        plain.startHost(SecurityRecord{});
        auto bare = plain.makeWindow();
        bare->resize(1024, 768);
        QTest::qWait(50);
        QVERIFY(bare->grab().save(shots + "/empty-rack-no-management.png"));
    }
};

QTEST_MAIN(EmployeeWindowTest)
#include "employee_window_test.moc"

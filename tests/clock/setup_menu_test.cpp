// The setup menu of the Options button, the rack's quick view menu and the
// minimise menu, driven through the clock window on the offscreen platform.
#include <QtTest>

#include <QListWidget>
#include <QMenu>
#include <QPainter>

#include "admin/program_defaults_window.h"
#include "admin/project_list_window.h"
#include "admin/security_file.h"
#include "cards/archive_window.h"
#include "clock/clock_window.h"
#include "clock/quick_view_menu.h"
#include "clock/rack_view.h"
#include "clock/setup_menu.h"
#include "clock/startup.h"
#include "messages/panel_window.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"
#include "support/scripted_questions.h"
#include "ui/look.h"
#include "clock/window_minimizer.h"
#include "support/desktop_entry.h"
#include <QSystemTrayIcon>
#include "maintenance/backup_window.h"
#include "maintenance/restore_window.h"

using namespace qvl;

namespace {

// Each test builds its own Fixture, so every case starts from a fresh program folder, settings
// store and scripted prompter; the clock is fixed at 18:15:09 on 5 March 2026, which the window
// shows as 06:15 pm or 18:15.
struct Fixture : test::ClockWindowFixture {
    // A host/server with or without management access, one employee with a
    // card for this week.
    explicit Fixture(bool management, bool requirePassword = true)
        : ClockWindowFixture(DateTime::make(Date{2026, 3, 5}, 18, 15, 9)) {
        SecurityRecord rec;
        // The security record keeps its switches as -1 for on and 0 for off, so the bools are
        // mapped that way.
        rec.AllowManagement = management ? -1 : 0;
        rec.RequireMgmtPassword = requirePassword ? -1 : 0;
        employees.slots[1] = test::person("Adams", "Ann", "1");
        // The card folder is named from the employee in slot 1, inside the fixture's program
        // folder, and is created before the card is written into it.
        const std::string cards = folder.path(cardFolderName(employees.slots[1]));
        createFolder(cards);
        Card card = test::sampleCard(1);
        // The card covers 4 to 10 March 2026, the week holding the fixture's date; a nonzero
        // result from writeCard stops the whole test run through qFatal rather than failing a
        // single test.
        if (writeCard(cards + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, DateFormats::forCode('1')), card) != 0)
            qFatal("card");
        startHost(rec);
        // This path is what the shortcut and autostart tests expect on the Exec line, ahead of
        // --folder and the fixture directory.
        hooks.programPath = dir.path().toStdString() + "/QVLBasic";
    }
    // Each call builds a new clock window, so settings changed on f.started before the call show
    // up in that window.
    std::unique_ptr<Form1> window() { return makeWindow(); }
    // Joins a name onto the fixture directory, for files written next to the program such as
    // 24hr.rsc and QVLCOMACCESS.
    std::string file(const char* name) const { return dir.path().toStdString() + "/" + name; }
};

// Finds a label by object name anywhere under the widget; the tests read the clock caption through
// it.
QString labelText(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

}  // namespace

class SetupMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every test function, so the modal watchdog is started afresh for
    // each one.
    void init() { test::startModalWatchdog(this); }

    void optionsAsksForThePasswordWhereManagementHasIt() {
        // One row per security setup: management and require go into the record, accept is the
        // password answer, and asked and shown are the expected prompt and menu visibility.
        struct Case {
            bool management;
            bool require;
            bool accept;
            bool asked;
            bool shown;
        };
        // Management with a required password prompts and opens the menu only when accepted;
        // management without the requirement opens it with no prompt; no management opens it with
        // no prompt even though a password is required.
        for (const Case c : {Case{true, true, false, true, false}, Case{true, true, true, true, true},
                             Case{true, false, false, false, true}, Case{false, true, false, false, true}}) {
            Fixture f(c.management, c.require);
            f.acceptPassword = c.accept;
            auto w = f.window();
            w->button("IconButton3")->click();
            // asked collects every password purpose the window requested, so an empty list means
            // there was no prompt.
            QCOMPARE(!f.asked.empty(), c.asked);
            if (c.asked) QCOMPARE(f.asked.front(), PasswordPurpose::ProgramOptions);
            QCOMPARE(w->setupMenu()->isVisible(), c.shown);
            // Management's entries only with management.
            QCOMPARE(w->setupMenu()->entry("Edit Program Defaults")->isVisible(), c.management);
            QCOMPARE(w->setupMenu()->entry("Employee Time Card Printing")->isVisible(), c.management);
            QCOMPARE(w->setupMenu()->entry("Disable Command/MS-DOS Access")->isVisible(), c.management);
            QCOMPARE(w->setupMenu()->entry("Backup / Restore Data")->isVisible(), c.management);
            QCOMPARE(w->setupMenu()->entry("Edit Project List")->isVisible(), c.management);
            // QAction::isVisible reports the entry's own visible flag, so these checks hold
            // whether or not the menu opened; Sound On and Create Desktop Shortcut are offered in
            // every row.
            QVERIFY(w->setupMenu()->entry("Sound On")->isVisible());
            QVERIFY(w->setupMenu()->entry("Create Desktop Shortcut")->isVisible());
            QCOMPARE(w->setupMenu()->entry("Set Email Notifications")->isVisible(), c.management);
            // Entries are looked up by their exact text, the two spaces included.
            QCOMPARE(w->setupMenu()->entry("Set  Alarms")->isVisible(), c.management);
            QCOMPARE(w->setupMenu()->entry("Tune Up")->isVisible(), c.management);
            w->setupMenu()->hide();
        }
    }

    void theMarksFollowTheSettingsAndAClickSavesIt() {
        Fixture f(true);
        // These settings set the first marks: nepa 0005 checks Enabled and Include Back of Card,
        // pinChange 1000 checks Disable Employee PIN Number Change, and sound false leaves Sound
        // On clear.
        f.started.state.settings.nepa = "0005";
        f.started.state.settings.pinChange = "1000";
        f.started.state.settings.sound = false;
        auto w = f.window();
        w->button("IconButton3")->click();
        SetupMenu* menu = w->setupMenu();
        QVERIFY(menu->isVisible());
        QVERIFY(menu->entry("Enabled")->isChecked());
        QVERIFY(menu->entry("Include Back of Card")->isChecked());
        QVERIFY(menu->entry("Disable Employee PIN Number Change")->isChecked());
        QVERIFY(!menu->entry("Sound On")->isChecked());
        QVERIFY(menu->entry("Disable Command/MS-DOS Access")->isChecked());

        // Clearing Include Back of Card turns the stored NEPA value from 0005 to 0000 while
        // Enabled stays checked, and the same 0000 appears in field 1 of the NEPA broadcast.
        menu->entry("Include Back of Card")->trigger();
        QCOMPARE(f.store.get(keys::Setup, keys::NEPA, ""), std::string("0000"));
        QVERIFY(menu->entry("Enabled")->isChecked());
        QVERIFY(!menu->entry("Include Back of Card")->isChecked());
        QCOMPARE((*readBroadcast(f.folder, names::NepaBroadcast))[1], std::string("0000"));

        menu->entry("Sound On")->trigger();
        // Sound is stored as the text True and the live setting in f.started flips as well.
        QCOMPARE(f.store.get(keys::Setup, keys::Sound, ""), std::string("True"));
        QVERIFY(f.started.state.settings.sound);

        // The Command/MS-DOS question, answered Yes: off at every start.
        f.prompter.answers = {true};
        // The trigger asks for the CommandPrograms password as well as the question; afterwards a
        // QVLCOMACCESS folder exists beside the program and the mark is clear.
        menu->entry("Disable Command/MS-DOS Access")->trigger();
        QCOMPARE(f.asked.back(), PasswordPurpose::CommandPrograms);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Deactivate Command/MS-DOS Access"));
        QVERIFY(folderExists(f.file("QVLCOMACCESS")));
        QVERIFY(!menu->entry("Disable Command/MS-DOS Access")->isChecked());
    }

    // Without a printing service "Select Default Printer" still offers PDF files.
    void withoutPrintersTheDefaultPrinterIsAPdfFile() {
        Fixture f(true);
        auto w = f.window();
        bool answered = false;
        QStringList offered;
        // whenModal has to be armed before the trigger that opens Form22, since the handler runs
        // once that panel is shown modally; answered tells whether it ran.
        test::whenModal<Form22>(
            [&](Form22* panel) {
                auto* list = panel->findChild<QListWidget*>(QStringLiteral("printers"));
                for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
                // The offered names are copied out before rejecting, which closes the panel and
                // lets the trigger return.
                panel->reject();
            },
            &answered);
        w->setupMenu()->entry("Select Default Printer")->trigger();
        QVERIFY(answered);
        // With no printers known the list holds exactly one entry, the PDF file choice.
        QCOMPARE(offered, QStringList({QString(kPdfPrinterChoice)}));
    }

    void tuneUpOpensTheArchivePanels() {
        Fixture f(true);
        auto w = f.window();
        bool archive = false, retrieve = false;
        // Each panel is rejected at once; only the opening of the panel is checked.
        test::whenModal<ArchiveWindow>([](ArchiveWindow* a) { a->reject(); }, &archive);
        w->setupMenu()->entry("Create Time Card Archive")->trigger();
        QVERIFY(archive);
        test::whenModal<RetrieveWindow>([](RetrieveWindow* r) { r->reject(); }, &retrieve);
        w->setupMenu()->entry("Retrieve Time Card Archive")->trigger();
        QVERIFY(retrieve);
    }

    void backupAndRestoreOpenTheirWindowsOnTheOfferedDevices() {
        Fixture f(true);
        QTemporaryDir device;
        // storageDrives is replaced so the backup is offered a single drive whose root is a
        // temporary folder.
        f.hooks.storageDrives = [&] { return std::vector<StorageDrive>{{"Home (test)", device.path().toStdString()}}; };
        auto w = f.window();
        bool ran = false;
        // start runs the backup from inside the modal panel; success is reported through the
        // prompter with the title checked below.
        test::whenModal<Form14>([](Form14* d) { d->start(); }, &ran);
        w->setupMenu()->entry("Backup Data")->trigger();
        QVERIFY(ran);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Data Backup was Successful"));
        const QDir backups(device.path() + "/QVL Backup");
        // The backup lands in a QVL Backup folder on the drive as exactly one subfolder.
        QCOMPARE(backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        // A second employee after the backup; the restore takes the table back.
        f.employees.slots[2] = test::person("Baker", "Bob", "2");
        // Baker is saved only after the backup, so restoring that backup has to bring back a table
        // without him.
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        // One scripted Yes is ready for the question the restore asks.
        f.prompter.answers = {true};
        ran = false;
        test::whenModal<Form15>(
            [](Form15* d) {
                auto* list = d->findChild<QListWidget*>("File1");
                // The File1 list should offer the single backup made above; row 0 is selected
                // before restore runs.
                QVL_TRY_COMPARE(list->count(), 1);
                list->setCurrentRow(0);
                d->restore();
            },
            &ran);
        w->setupMenu()->entry("Restore Data")->trigger();
        QVERIFY(ran);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Backup Data Restored"));
        // After the restore slot 2 is no longer marked -1, which shows that the table from before
        // Baker came back.
        QVERIFY(f.employees.slots[2].InUse != -1);
    }

    void programDefaultsRefreshTheCompanyNameAndTheClock() {
        Fixture f(true);
        auto w = f.window();
        // The fixture's 18:15 is shown in twelve-hour form before the defaults change.
        QCOMPARE(labelText(w.get(), "timeCaption"), QString("06:15 pm"));
        bool ran = false;
        test::whenModal<Form16>(
            [](Form16* d) {
                // The company name field holds the focus when the window opens.
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->companyName()));
                d->companyName()->setText("Acme Foods");
                d->twentyFourHour()->setChecked(true);
                // applyClicked saves both changes; the checks after the trigger look for them in
                // the window, the program directory and the defaults file.
                d->applyClicked();
            },
            &ran);
        w->setupMenu()->entry("Edit Program Defaults")->trigger();
        QVERIFY(ran);
        bool companyShown = false;
        // The company name may sit in any label, so every label of the window is searched.
        for (QLabel* l : w->findChildren<QLabel*>()) companyShown = companyShown || l->text() == "Acme Foods";
        QVERIFY(companyShown);
        // With 24-hour time on, the same clock reads 18:15, and a 24hr.rsc flag file appears in
        // the program directory.
        QCOMPARE(labelText(w.get(), "timeCaption"), QString("18:15"));
        QVERIFY(fileExists(f.file("24hr.rsc")));
        QCOMPARE(readProgramDefaults(f.folder)->companyName, std::string("Acme Foods"));
    }

    void editProjectListOpensTheListOnTheFolder() {
        Fixture f(true);
        ProjectList list;
        // Only slot 4 holds a name and it is marked in use, so the list window should open with
        // one row.
        list.names[4] = "Roofing";
        list.flags[4] = kProjectInUse;
        QCOMPARE(writeProjects(f.folder, list), 0);
        auto w = f.window();
        QVERIFY(w->setupMenu()->entry("Edit Project List")->isEnabled());
        bool ran = false;
        test::whenModal<Form23>(
            [](Form23* d) {
                QCOMPARE(d->list()->count(), 1);
                QCOMPARE(d->list()->item(0)->text(), QString("Roofing"));
                QVERIFY(d->button("New")->isVisible());
                // A null result means the window has no Add button, while New is shown.
                QVERIFY(!d->button("Add"));
                d->button("Cancel")->click();
            },
            &ran);
        w->setupMenu()->entry("Edit Project List")->trigger();
        QVERIFY(ran);
    }

    void theShortcutGoesOnTheDesktopAndIntoTheApplicationsMenu() {
        Fixture f(false);
        QTemporaryDir home;
        // The old values are kept so the environment can be put back for the tests that follow.
        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        // HOME and both XDG folders point into a temporary home, so the desktop file, menu entry
        // and icon land there.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        auto w = f.window();
        f.prompter.answers = {true};
        w->setupMenu()->entry("Create Desktop Shortcut")->trigger();
        // The environment is restored right after the trigger and before any check, because a
        // failing QCOMPARE returns from the test and would skip a restore placed after it.
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString(" Create Shortcut"));
        const QString desktop = home.path() + "/Desktop/quorvel-basic.desktop";
        const QString menu = home.path() + "/data/applications/quorvel-basic.desktop";
        // Both copies must be executable; the Exec line quotes the program path from the fixture
        // and passes the program folder after --folder.
        QVERIFY(QFileInfo(desktop).isExecutable());
        QVERIFY(QFileInfo(menu).isExecutable());
        const std::string text = readWholeFile(desktop.toStdString()).value_or("");
        QVERIFY(text.find("Exec=\"" + f.dir.path().toStdString() + "/QVLBasic\" --folder \"" +
                          f.dir.path().toStdString() + "\"\n") != std::string::npos);
        QVERIFY(text.find("Path=" + f.dir.path().toStdString() + "\n") != std::string::npos);
        // The icon goes into the data folder's hicolor theme at 256 by 256 pixels, and the entry
        // names it by full path.
        const QString icon = home.path() + "/data/icons/hicolor/256x256/apps/quorvel-basic.png";
        QVERIFY(text.find("Icon=" + icon.toStdString() + "\n") != std::string::npos);
        QCOMPARE(QImage(icon).size(), QSize(256, 256));
    }

    void quickViewIsSwitchedOnWithThePasswordAndOffAgain() {
        Fixture f(false);
        auto w = f.window();
        QuickViewMenu* menu = w->quickViewMenu();
        QPushButton* button = w->rack()->quickViewButton();
        // The rack's quick view button is shown even without management access.
        QVERIFY(button->isVisible());
        button->click();
        QVERIFY(menu->isVisible());
        menu->hide();
        // Before quick view is on only the enable entry is usable; the two swap once it is
        // switched on.
        QVERIFY(menu->enableEntry()->isEnabled());
        QVERIFY(!menu->disableEntry()->isEnabled());

        menu->informationEntry()->trigger();
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Card Quick View"));
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().text),
                 QString("When Quick View is enabled you can RIGHT CLICK on any card in the rack to view the "
                         "employee's current status.       \n\nYou CANNOT edit the card while Quick View mode.\n"));

        // With the QuickView password refused the state stays off.
        f.acceptPassword = false;
        menu->enableEntry()->trigger();
        QCOMPARE(f.asked.back(), PasswordPurpose::QuickView);
        QVERIFY(!f.started.state.quickView);

        f.acceptPassword = true;
        menu->enableEntry()->trigger();
        QVERIFY(f.started.state.quickView);
        // Switching on writes an Inf.txt named for this computer under 8LVQ; switching off removes
        // it again.
        QVERIFY(fileExists(f.file("8LVQ/FRONTDESKInf.txt")));
        QVERIFY(!menu->enableEntry()->isEnabled());
        QVERIFY(menu->disableEntry()->isEnabled());
        // Card 0 opened now carries the quick view mark in its open state.
        w->quickView(0);
        QVERIFY(w->openCardState() && w->openCardState()->quickView);

        // Switched off while a card is on show: the card is put away.
        menu->disableEntry()->trigger();
        QVERIFY(!w->openCardState());
        QVERIFY(!f.started.state.quickView);
        QVERIFY(!fileExists(f.file("8LVQ/FRONTDESKInf.txt")));
        QVERIFY(menu->enableEntry()->isEnabled());
        // Once off, a quick view request only shows the not-enabled message.
        w->quickView(0);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().text), QString("Time Card Quick View is not enabled."));
    }

    void aMinimiseChoiceIsSavedAndCarriedOut() {
        Fixture f(false);
        auto w = f.window();
        QMenu* menu = w->findChild<WindowMinimizer*>()->menu();
        // The task bar choice is taken by its position, the first action of the minimise menu.
        QAction* toTaskBar = menu->actions().at(0);
        QCOMPARE(toTaskBar->text(), QString("Minimize To Task Bar"));
        toTaskBar->trigger();
        // The choice is stored as 0 under Setup/Minimize as well as carried out.
        QCOMPARE(f.store.get(keys::Setup, keys::Minimize, ""), std::string("0"));
        QVL_TRY_VERIFY(w->isMinimized());
    }

    void theStartAtLogInEntrySwitchesTheAutostartEntry() {
        Fixture f(false);
        QTemporaryDir config;
        // XDG_CONFIG_HOME is redirected so the autostart entry is written under a temporary
        // folder.
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const std::string entry = config.path().toStdString() + "/autostart/quorvel-basic.desktop";
        auto w = f.window();
        QAction* start = w->setupMenu()->entry("Start the clock when this user logs in");
        // The entry is offered without management access and starts unchecked because no autostart
        // file exists yet.
        QVERIFY(start && start->isVisible() && start->isCheckable());
        QVERIFY(!start->isChecked());

        start->trigger();
        QVERIFY(start->isChecked());
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Start At Log-In"));
        QCOMPARE(f.prompter.shown.back().icon, Icon::Information);
        const std::vector<std::string> exec =
            test::desktopExecArguments(test::desktopValue(readWholeFile(entry).value_or(""), "Exec"));
        QCOMPARE(exec, (std::vector<std::string>{f.hooks.programPath, "--folder", f.dir.path().toStdString()}));

        // Off again; and a desktop that switched the entry off unchecks it.
        start->trigger();
        QVERIFY(!start->isChecked());
        // Turning it off deletes the file rather than hiding it.
        QVERIFY(!fileExists(entry));
        start->trigger();
        // Hidden=true is appended by hand, the way a desktop switches an entry off; aboutToShow
        // rereads the file, so the mark follows it.
        QVERIFY(writeFileAtomic(entry, readWholeFile(entry).value_or("") + "Hidden=true\n") == 0);
        Q_EMIT w->setupMenu()->aboutToShow();
        QVERIFY(!start->isChecked());

        // A config folder that cannot hold it: the error is shown, the mark stays off.
        QVERIFY(removeFile(entry) == 0);
        // A plain file stands where the config folder should be, so the autostart folder under it
        // cannot be created.
        const QString blocker = config.path() + "/blocker";
        QVERIFY(writeFileAtomic(blocker.toStdString(), "a file") == 0);
        qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
        start->trigger();
        // The real value is put back before the checks run.
        qputenv("XDG_CONFIG_HOME", old);
        QVERIFY(!start->isChecked());
        QCOMPARE(f.prompter.shown.back().icon, Icon::Exclamation);
        // The error text carries an error number, and the check mark stays clear.
        QVERIFY(f.prompter.shown.back().text.find("Error Number : ") != std::string::npos);
    }

    void theTrayIconIsTheProgramsAndItsMenuRestoresOrCloses() {
        Fixture f(false);
        // With a close password set, Exit has to ask for it.
        f.started.state.security.PasswordAtClose = -1;
        auto w = f.window();
        WindowMinimizer* m = w->findChild<WindowMinimizer*>();
        QSystemTrayIcon* tray = m->trayIcon();
        // Both images are converted to ARGB32 so a difference of pixel format alone cannot fail
        // the comparison.
        QCOMPARE(tray->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
                 ui::programIconPixmap(32).toImage().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(tray->contextMenu(), m->trayMenu());
        // The tray icon stays hidden while the window is on screen.
        QVERIFY(!tray->isVisible());
        QAction* show = m->trayMenu()->actions().at(0);
        QAction* exit = m->trayMenu()->actions().last();
        QCOMPARE(show->text(), QString("Show Clock"));
        QCOMPARE(exit->text(), QString("Exit"));

        // Hidden to the tray: the menu, a click or a double click bring it back.
        for (const int way : {0, 1, 2}) {
            w->hide();
            // Way 0 goes through the Show Clock action, way 1 emits a Trigger activation and way 2
            // a DoubleClick.
            if (way == 0)
                show->trigger();
            else
                Q_EMIT tray->activated(way == 1 ? QSystemTrayIcon::Trigger : QSystemTrayIcon::DoubleClick);
            // The way number is the failure message, so a failing pass names which restore broke;
            // every restore hides the tray icon again.
            QVERIFY2(w->isVisible(), std::to_string(way).c_str());
            QVERIFY(!tray->isVisible());
        }
        // A right click (the context menu) does not restore by itself.
        w->hide();
        Q_EMIT tray->activated(QSystemTrayIcon::Context);
        QVERIFY(!w->isVisible());

        // "Exit" takes the close button's road: the close password first.
        f.acceptPassword = false;
        // Refusing the close password leaves the window on screen.
        exit->trigger();
        QVERIFY(!f.asked.empty());
        QCOMPARE(f.asked.back(), PasswordPurpose::CloseProgram);
        QVERIFY(w->isVisible());
        f.acceptPassword = true;
        exit->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(f.prompter.shown.size(), size_t{0});  // no reminder for an employee
    }

    // With QVL_SHOTS set to a folder: the program defaults window, the
    // setup menu with a submenu open, and the quick view menu, each over
    // the clock window, as PNG files for a person to look at.
    void screenshots() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        // Management is on but no password is required, so the Options click opens the menu
        // straight away.
        Fixture f(true, false);
        f.started.state.settings.companyName = "Acme Foods";
        f.started.state.settings.nepa = "0005";
        auto w = f.window();
        // The short waits let each window paint before it is grabbed.
        QTest::qWait(100);
        // Menus are windows of their own: painted over the window's picture
        // where they stand.
        auto over = [&](std::initializer_list<QWidget*> menus, const char* name) {
            QPixmap pm = w->grab();
            QPainter p(&pm);
            for (QWidget* m : menus) p.drawPixmap(w->mapFromGlobal(m->pos()), m->grab());
            p.end();
            QVERIFY(pm.save(shots + "/" + name + ".png"));
        };
        w->button("IconButton3")->click();
        SetupMenu* menu = w->setupMenu();
        QVERIFY(test::waitExposed(menu));
        QMenu* printing = menu->entry("Employee Time Card Printing")->menu();
        menu->setActiveAction(printing->menuAction());
        // The printing submenu is opened by hand at the menu's right edge, 4 pixels in, level with
        // the top of its own entry.
        printing->popup(menu->pos() + QPoint(menu->width() - 4, menu->actionGeometry(printing->menuAction()).top()));
        QVERIFY(test::waitExposed(printing));
        QTest::qWait(100);
        over({menu, printing}, "setup-menu");
        printing->hide();
        menu->hide();

        w->rack()->quickViewButton()->click();
        QVERIFY(test::waitExposed(w->quickViewMenu()));
        QTest::qWait(100);
        over({w->quickViewMenu()}, "quick-view-menu");
        w->quickViewMenu()->hide();

        // Form16 is built directly over its form so it can be shown without the menu and grabbed
        // on its own.
        ProgramDefaultsForm form(f.folder, f.started.state.settings, f.store, f.prompter);
        Form16 d(form);
        d.show();
        QVERIFY(test::waitExposed(&d));
        QTest::qWait(100);
        QVERIFY(d.grab().save(shots + "/form16.png"));
        // The window is closed before the program icon is saved at 128 pixels.
        d.closeClicked();
        QVERIFY(ui::programIconPixmap(128).save(shots + "/program-icon.png"));
    }
};

// QTEST_MAIN supplies main and the application object; the moc include is needed because
// SetupMenuTest is a Q_OBJECT declared in this source file.
QTEST_MAIN(SetupMenuTest)
#include "setup_menu_test.moc"

// The clock window and the start-up sequence, driven on the offscreen
// platform with questions answered from a script.
#include <QtTest>

#include "admin/security_file.h"
#include "cards/card_settings.h"
#include "clock/clock_window.h"
#include "clock/rack_organizer_window.h"
#include "clock/status_board_window.h"
#include "messages/employee_alerts.h"
#include "messages/missing_card_panel.h"
#include "messages/panel_window.h"
#include "support/modal_watchdog.h"
#include "clock/startup.h"
#include "platform/time_sync_client.h"
#include "clock/time_sync.h"
#include "store/files.h"

#include <QUdpSocket>

#include "clock/rack_view.h"
#include "clock/note_window.h"
#include "clock/manager_panel.h"
#include "clock/pin_window.h"
#include "clock/auto_out.h"
#include "store/card_fixture.h"
#include "store/employee_fixture.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"
#include "clock/card_display.h"
#include "clock/clock_ribbon.h"
#include <QMenu>

using namespace qvl;

namespace {

// Shared start-up rig built anew by each test, so every test gets an empty temporary program
// folder. Members are initialised in declaration order, and later ones use earlier ones: folder
// uses dir, and employees uses folder and prompter. Reordering the fields would hand them unbuilt
// objects.
struct Fixture {
    QTemporaryDir dir;
    // The folder for the host computer; start() builds other ProgramFolder objects on the same
    // directory when a test plays a second computer.
    ProgramFolder folder{dir.path().toStdString(), "FRONTDESK"};
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    // The window and start-up read time only through this clock, so its value is fixed; tests move
    // it with set() or advance() before the step that must see the new time.
    FixedClock clock{DateTime::make(Date{2026, 12, 11}, 18, 15, 9)};
    test::ScriptedQuestions questions;
    StartupHooks hooks;
    // Counters and switches the hooks below read and update, so a test can script start-up's
    // answers and then check how often each question came.
    int securityWindowShown = 0;
    SecurityRecord offered;  // what the security window opened with
    int passwordAsked = 0;
    bool recordInWindow = true;
    // When false, the start password hook refuses, which start-up treats as a reason to end the
    // program.
    bool acceptPassword = true;

    Fixture() {
        // Stands in for the security settings window: it records what start-up offered, then
        // either cancels or fills in and saves a record as a user would.
        hooks.showSecurityWindow = [this](SecurityRecord& r) {
            ++securityWindowShown;
            offered = r;
            // Returning false plays a cancelled window.
            if (!recordInWindow) return false;
            // Turns management and the start password on, so a later start finds a record that
            // asks for the password.
            r.AllowManagement = -1;
            r.PasswordAtStart = -1;
            r.MasterPassword = "x";
            // A failed write of the host security file is reported as a cancelled window rather
            // than ignored.
            if (writeHostSecurity(folder, r) != 0) return false;
            return true;
        };
        hooks.askStartPassword = [this] {
            ++passwordAsked;
            return acceptPassword;
        };
    }
    // Plays a start on the named computer against the same directory; only the computer name
    // differs, which is how the tests tell the host from a workstation such as BACKOFFICE or WS1.
    StartupResult start(Role role, const std::string& computer = "FRONTDESK") {
        ProgramFolder f(dir.path().toStdString(), computer);
        return runStartup(f, role, store, employees, prompter, hooks, '1', "");
    }
};

}  // namespace

// Each private slot is one QtTest case, run in declaration order on the offscreen platform; each
// builds its own Fixture and window, so no state passes between cases.
class ClockWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstRunAsksForTheSecuritySettingsAndEndsWhenCancelled() {
        Fixture f;
        // Cancelled window: nothing is written, so start-up has no security record and must stop.
        f.recordInWindow = false;
        StartupResult r = f.start(Role::Host);
        QVERIFY(!r.proceed);
        QCOMPARE(f.securityWindowShown, 1);
        // Before the window comes an explanatory message; only its title and the start of its text
        // are checked.
        QCOMPARE(QString::fromStdString(f.prompter.shown.at(0).title), QString("Required Information"));
        QVERIFY(f.prompter.shown.at(0).text.rfind("To run Quorvel Basic you must intialize", 0) == 0);
        // The first computer on an empty folder is the owner's: management
        // on this computer, behind the master password.
        QCOMPARE(f.offered.AllowManagement, int16_t(-1));
        QCOMPARE(f.offered.RequireMgmtPassword, int16_t(-1));
    }

    void firstRunRecordedGoesOnAndAsksThePasswordAtStart() {
        Fixture f;
        // Nothing is on disk yet, so the hook writes the record, and the password-at-start rule it
        // set is applied at once in the same start.
        StartupResult r = f.start(Role::Host);
        QVERIFY(r.proceed);
        QCOMPARE(r.state.security.AllowManagement, int16_t(-1));
        QCOMPARE(f.passwordAsked, 1);
        // The first result still holds this computer's instance lock; without releasing it the
        // second start would be refused as already running, not for the password.
        r.state.instance = InstanceLock();  // let the next start run

        // Refusing the password at start ends the program.
        f.acceptPassword = false;
        StartupResult again = f.start(Role::Host);
        QVERIFY(!again.proceed);
        // The record written by the first run is found, so the second start goes straight to the
        // password and the security window is not shown again.
        QCOMPARE(f.securityWindowShown, 1);
    }

    void aWorkstationNeedsTheHostToHaveRunFirst() {
        Fixture f;
        // No host security file exists in the folder, so a workstation cannot start.
        StartupResult r = f.start(Role::Workstation, "BACKOFFICE");
        QVERIFY(!r.proceed);
        QCOMPARE(QString::fromStdString(f.prompter.shown.at(0).title), QString("Cannot Start on a Workstation"));
        QCOMPARE(QString::fromStdString(f.prompter.shown.at(0).text),
                 QString("You must run QVL on the host/server BEFORE attempting to run QVL on a workstation."));
    }

    void aSecondStartOnTheSameComputerIsRefused() {
        Fixture f;
        SecurityRecord rec;
        // A default record written to the folder stands in for an earlier host run, so no security
        // window is involved here.
        QCOMPARE(writeHostSecurity(f.folder, rec), 0);
        StartupResult first = f.start(Role::Host);
        QVERIFY(first.proceed);
        // `first` still holds the instance lock for FRONTDESK, so the same computer is refused.
        StartupResult second = f.start(Role::Host);
        QVERIFY(!second.proceed);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Program Already Running"));
        // Another computer name is not blocked by that lock, and a workstation gets management
        // off.
        StartupResult workstation = f.start(Role::Workstation, "BACKOFFICE");
        QVERIFY(workstation.proceed);
        QCOMPARE(workstation.state.security.AllowManagement, int16_t(0));
    }

    void theWindowShowsTheClockAndManagementOnlyWhenAllowed() {
        Fixture f;
        SecurityRecord rec;
        // Management on in the host record is what makes managementShown() true below.
        rec.AllowManagement = -1;
        QCOMPARE(writeHostSecurity(f.folder, rec), 0);
        StartupResult r = f.start(Role::Host);
        QVERIFY(r.proceed);
        int played = 0;
        ClockWindowHooks hooks;
        // Counts sounds so the window needs no audio device; the count is not checked here.
        hooks.playSound = [&](const std::string&) { ++played; };
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        // The fixture clock's 18:15:09 is shown on a 12-hour clock without seconds: "06:15 pm".
        QCOMPARE(w.findChild<QLabel*>("timeCaption")->text(), QString("06:15 pm"));
        QCOMPARE(w.findChild<QLabel*>("weekdayCaption")->text(), QString("Friday"));
        QCOMPARE(w.findChild<QLabel*>("dateCaption")->text(), QString("December 11, 2026"));
        QVERIFY(w.managementShown());
        QVERIFY(w.button("IconButton2")->isVisible());
        QVERIFY(w.button("IconButton3")->isVisible());
        const auto helpCaptions = [&] {
            QStringList c;
            // Reads the help menu's current captions each time it is called, so the same lambda
            // shows the menu before and after management is hidden.
            for (QAction* a : w.button("IconButton0")->menu()->actions()) c << a->text();
            return c;
        };
        // With management shown only the first two entries are fixed; after hiding, the whole menu
        // is compared.
        QCOMPARE(helpCaptions().mid(0, 2), (QStringList{"Program Guide", "About"}));
        w.SetManagementControls(false);
        QVERIFY(!w.button("IconButton2")->isVisible());
        // Options stays, out of the hidden toolbar; the help menu is the short one.
        QVERIFY(w.button("IconButton3")->isVisible());
        QCOMPARE(helpCaptions(), (QStringList{"Program Guide", "About ...", "Cancel"}));

        // Every timer with its interval.
        const std::pair<const char*, int> timers[] = {{"Timer1", 1200},   {"Timer4", 900},  {"Timer8", 63000},
                                                      {"Timer14", 59000}, {"Timer15", 5000}};
        for (const auto& [name, ms] : timers) QCOMPARE(w.timer(name)->interval(), ms);
        // Timer1 runs from the start, while the alarm repeat timer Timer15 waits for an alarm.
        QVERIFY(w.timer("Timer1")->isActive());
        QVERIFY(!w.timer("Timer15")->isActive());
        // After its first tick the main timer switches from 1200 ms to 7000 ms.
        w.mainTick();
        QCOMPARE(w.timer("Timer1")->interval(), 7000);

        // "Status" opens the status board (no password asked here).
        bool opened = false;
        // Sets a handler for the next modal StatusBoardWindow; it rejects the dialog so click()
        // can return, and `opened` records that the dialog did appear.
        test::whenModal<StatusBoardWindow>([](StatusBoardWindow* board) { board->reject(); }, &opened);
        w.button("Image29")->click();
        QVERIFY(opened);
        // "Organize Racks" opens the rack organiser.
        opened = false;
        test::whenModal<RackOrganizerWindow>([](RackOrganizerWindow* racks) { racks->reject(); }, &opened);
        w.button("RackOrganizer")->click();
        QVERIFY(opened);
    }

    void createCardsAsksThePasswordAndRefillsTheRack() {
        Fixture f;
        // The clock is moved into the card week used for the path below, so the card this test
        // writes counts as the current card.
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 14, 0));
        SecurityRecord rec;
        rec.AllowManagement = -1;
        QCOMPARE(writeHostSecurity(f.folder, rec), 0);
        // Slot 1 is the rack's first place (place 0); the tests map each slot n to place n - 1.
        f.employees.slots[1] = test::person("Adams", "Ann", "1");
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        StartupResult r = f.start(Role::Host);
        std::vector<PasswordPurpose> asked;
        // Starts as a refusal, so the first click checks that a refused password keeps the
        // creation window shut.
        bool accept = false;
        int opened = 0;
        ClockWindowHooks hooks;
        hooks.askPassword = [&](PasswordPurpose p) {
            asked.push_back(p);
            return accept;
        };
        // The file name a card gets for the week that holds the clock's day, in the date format of
        // code '1'.
        const std::string path = f.folder.path(cardFolderName(f.employees.slots[1])) + "/" +
                                 cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, DateFormats::forCode('1'));
        // Stands in for the card creation window, writing a card where the rack will look for it
        // once the window closes.
        hooks.showCardCreation = [&] {
            ++opened;
            // The window makes a card for this week.
            createFolder(f.folder.path(cardFolderName(f.employees.slots[1])));
            Card c = test::sampleCard(1);
            QCOMPARE(writeCard(path, c), 0);
        };
        // Set after start-up but before the window is built; the window reads the password rule
        // from this state.
        r.state.security.RequireMgmtPassword = -1;
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        // With no card for slot 1 yet, its place has no status.
        QCOMPARE(w.rack()->place(0)->statusName(), QString(""));
        w.button("IconButton4")->click();
        QCOMPARE(opened, 0);
        accept = true;
        w.button("IconButton4")->click();
        QCOMPARE(opened, 1);
        // Both clicks asked once each, with the card creation purpose, whatever the answer.
        QCOMPARE(asked, (std::vector<PasswordPurpose>{PasswordPurpose::CardCreation, PasswordPurpose::CardCreation}));
        // The new card shows in the rack at once.
        QVERIFY(!w.rack()->place(0)->statusName().isEmpty());
        // Without the security settings' password rule nothing is asked.
        r.state.security.RequireMgmtPassword = 0;
        w.button("IconButton4")->click();
        QCOMPARE(opened, 2);
        // The third click asked nothing: the list still holds only the first two questions.
        QCOMPARE(asked.size(), size_t{2});
    }

    void findYourCardOffersTheMissingCardPanel() {
        Fixture f;
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 14, 0));
        // A default host record: no management and no password rules.
        QCOMPARE(writeHostSecurity(f.folder, SecurityRecord{}), 0);
        f.employees.slots[1] = test::person("Adams", "Ann", "1");
        f.employees.slots[2] = test::person("Baker", "Bob", "2");
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        StartupResult r = f.start(Role::Host);
        ClockWindowHooks hooks;
        // Answers "Find your card" with slot 2, Bob, whose place is index 1.
        hooks.askFindName = [] { return std::optional<int>(2); };
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        // Without the panel the rack says the card was not found.
        w.findYourCard();
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Time Card Missing"));

        // With it: the employee makes today's card, which the rack then marks.
        CardCreationSettings settings = CardCreationSettings::defaults();
        // Turns on automatic creation of a missing card, which lets the panel offer its create
        // button.
        settings.autoCreateMissing = kAutoCreateOn;
        QCOMPARE(writeCardCreationSettings(f.folder, settings), 0);
        std::vector<int> panelSlots;
        // Stands in for the missing card panel: it records the slot, builds the panel's data and
        // presses "createCard" once the Form22 dialog is modal.
        hooks.showMissingCard = [&](int slot) {
            panelSlots.push_back(slot);
            MissingCard card(f.folder, f.employees, slot, f.clock, r.state.settings.dates);
            test::whenModal<Form22>([](Form22* panel) {
                QTest::mouseClick(panel->findChild<QPushButton*>("createCard"), Qt::LeftButton);
            });
            // Returns the panel's own result, so the window acts as it would after the real panel.
            return MissingCardPanel::Show(nullptr, card, [] { return true; }, f.prompter, false);
        };
        // A second window, built after the hook was set, so it holds this hooks object.
        Form1 w2(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w2.show();
        // Cleared so front() below is the first message of this run, not the earlier "Time Card
        // Missing".
        f.prompter.shown.clear();
        w2.findYourCard();
        QCOMPARE(panelSlots, std::vector<int>{2});
        // Slot 2 is place 1, which is marked; Ann's place 0 is not.
        QVERIFY(w2.rack()->place(1)->highlighted());
        QVERIFY(!w2.rack()->place(0)->highlighted());
        QCOMPARE(QString::fromStdString(f.prompter.shown.front().title), QString("A 1 Day Time Card Created"));
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Alert Sent"));
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().text), QString("An alert has been sent to management."));
        // Creating the card from the panel also left one alert in the folder for management.
        QCOMPARE(countEmployeeAlerts(f.folder), 1);
    }

    void anAlarmSoundsItsRepeatCount() {
        Fixture f;
        SecurityRecord rec;
        QCOMPARE(writeHostSecurity(f.folder, rec), 0);
        StartupResult r = f.start(Role::Host);
        // One alarm at 07:00 am; the clock below is set two seconds after it.
        r.state.alarms.alarms[0] = {"Bell.wav", "07:00 am", 1};
        r.state.alarms.repeatCount = 3;
        // Every weekday enabled, so the alarm fires whatever day the fixed clock falls on.
        r.state.alarms.weekdays.fill(1);
        r.state.alarms.visual = 1;
        // Set before the window exists, so its first mainTick already sees the alarm time.
        f.clock.set(DateTime::make(Date{2026, 12, 11}, 7, 0, 2));
        std::vector<std::string> played;
        ClockWindowHooks hooks;
        hooks.playSound = [&](const std::string& p) { played.push_back(p); };
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        // The main tick finds the alarm due and starts the repeat timer instead of playing at
        // once.
        w.mainTick();
        QVERIFY(w.timer("Timer15")->isActive());
        // Each alarm tick plays once; moving the clock 5 s matches Timer15's 5000 ms interval.
        for (int i = 0; i < 3; ++i) {
            w.alarmTick();
            f.clock.advance(5);
        }
        // Three plays, one for each of repeatCount 3, after which the repeat timer is stopped.
        QCOMPARE(played.size(), size_t(3));
        // The sound is looked up under the folder's Alarm Sounds directory by its file name.
        QVERIFY(played[0].find("Alarm Sounds/Bell.wav") != std::string::npos);
        QVERIFY(!w.timer("Timer15")->isActive());
    }

    void aWorkstationFollowsTheServersClockWhenAsked() {
        Fixture f;
        SecurityRecord rec;
        // The workstation syncs with the computer named here, which is the fixture's host name.
        rec.ServerName = "FRONTDESK";
        rec.SyncTime = -1;  // copied to new workstations as on
        QCOMPARE(writeHostSecurity(f.folder, rec), 0);
        std::vector<std::string> servers;
        std::vector<bool> windows;
        // Recorded instead of contacting a server, so the test checks only which server was asked
        // and what the sync window was told.
        f.hooks.runTimeSync = [&](const std::string& s) { servers.push_back(s); };
        f.hooks.showClockSyncWindow = [&](bool found) { windows.push_back(found); };
        StartupResult r = f.start(Role::Workstation, "WS1");
        QVERIFY(r.proceed);
        QCOMPARE(servers, (std::vector<std::string>{"FRONTDESK"}));
        QCOMPARE(windows, (std::vector<bool>{true}));
        // Releases WS1's instance lock so the second start runs.
        r.state.instance = InstanceLock();

        // The host/server's NTS flag keeps workstations off its clock.
        QCOMPARE(writeBroadcast(f.folder, names::NtsBroadcast, {"", "1000", "", ""}), 0);
        servers.clear();
        StartupResult again = f.start(Role::Workstation, "WS1");
        QVERIFY(again.proceed);
        // With the broadcast entry in the folder no sync is run, though the host record still asks
        // for one.
        QVERIFY(servers.empty());
    }

    void theTimeClientSetsTheClockFromTheServersAnswer() {
        // A small SNTP server on the loopback that answers 90 s ahead.
        QUdpSocket server;
        // Port 0 lets the system pick a free loopback port, read back below with localPort().
        QVERIFY(server.bind(QHostAddress::LocalHost, 0));
        // Answers every datagram with a reply stamped 90 s after the real time, so the client must
        // see a 90 s offset.
        QObject::connect(&server, &QUdpSocket::readyRead, [&] {
            QByteArray in(int(server.pendingDatagramSize()), 0);
            QHostAddress from;
            quint16 port = 0;
            server.readDatagram(in.data(), in.size(), &from, &port);
            // The server's time for this reply: now plus 90 000 ms.
            const int64_t now = QDateTime::currentMSecsSinceEpoch() + 90'000;
            std::string out = sntpRequest(now);
            // In the NTP layout bytes 32–39 are the receive timestamp and 40–47 the transmit
            // timestamp; copying one over the other makes both give the same shifted instant.
            out.replace(32, 8, out.substr(40, 8));
            out[0] = 0x24;  // version 4, server
            // Byte 1 of an NTP packet is the stratum field.
            out[1] = 2;
            server.writeDatagram(out.data(), qint64(out.size()), from, port);
        });
        TimeSyncClient client;
        std::vector<int64_t> moved;
        // Records each requested move of the clock instead of changing the system time; returning
        // false makes the setting fail.
        client.setClockSetter([&](int64_t ms) {
            moved.push_back(ms);
            return false;  // as without the privilege
        });
        QSignalSpy spy(&client, &TimeSyncClient::synchronized);
        client.query(QString("127.0.0.1:%1").arg(server.localPort()));
        // Waits for the synchronized signal, bounded by the test suite's hung-window limit.
        QVERIFY(spy.wait(test::kHungWindowMs));
        QCOMPARE(moved.size(), size_t(1));
        // The requested move is the offset, 90 000 ms, allowed 1 s for the loopback round trip.
        QVERIFY(std::abs(moved[0] - 90'000) < 1000);
        // The signal's second argument is false because the clock setter failed.
        QCOMPARE(spy.at(0).at(1).toBool(), false);
    }

    void theRackShowsEachCardsStatusAndOpensOnlyFreeOpenCards() {
        Fixture f;
        // The sample card's week holds this day, so every card written below is its employee's
        // current card.
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 14, 0));  // the sample card's second day
        QCOMPARE(writeHostSecurity(f.folder, SecurityRecord{}), 0);
        const char* names[] = {"Adams", "Baker", "Clark", "Dixon"};
        // Slots 1 to 4 get the four surnames, so places 0 to 3 follow the same order.
        for (int n = 1; n <= 4; ++n) f.employees.slots[size_t(n)] = test::person(names[n - 1], "Ann", std::to_string(n).c_str());
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        const DateFormats fmt = DateFormats::forCode('1');
        std::vector<std::string> paths;
        for (int n = 1; n <= 4; ++n) {
            Card c = test::sampleCard(1);
            // Every entry cleared, so each card's state comes only from the punches set below.
            c.header().Entries.fill("");
            // The first time slot of the card's second day, the day the clock is on.
            const size_t day = size_t(timeSlot(0, 1, 0));
            // Entries starting with "b" are break punches.
            if (n == 1) {  // a break ended by a later IN: green
                c.header().Entries[day] = "08:00 am";
                c.header().Entries[day + 1] = "b12:00 pm";
                c.header().Entries[day + 2] = "b12:30 pm";
            }
            if (n == 2) {  // on break: yellow
                c.header().Entries[day] = "08:00 am";
                c.header().Entries[day + 1] = "b12:00 pm";
            }
            // A closed card, so Dixon's place shows no current card.
            if (n == 4) c.header().CardClosed = -1;
            const std::string dir = f.folder.path(cardFolderName(f.employees.slots[size_t(n)]));
            createFolder(dir);
            paths.push_back(dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, fmt));
            QCOMPARE(writeCard(paths.back(), c), 0);
        }
        StartupResult r = f.start(Role::Host);
        QVERIFY(r.proceed);
        ClockWindowHooks hooks;
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        RackView* rack = w.rack();
        QCOMPARE(rack->place(0)->statusName(), QString("IN"));
        QCOMPARE(rack->place(1)->statusName(), QString("BREAK"));
        QCOMPARE(rack->place(2)->statusName(), QString("OUT"));  // no entry today
        QCOMPARE(rack->place(3)->statusName(), QString(""));     // a closed card is no current card
        QCOMPARE(rack->place(0)->caption(), QString("Adams , Ann Q"));

        // Another station holds Clark's card.
        test::Station other("BACKOFFICE", "hold-lock|" + paths[2]);
        QCOMPARE(QString::fromStdString(other.readLine()), QString("LOCKED"));
        // Place 2 is Clark, whose card is locked elsewhere.
        w.openCard(2);
        QVERIFY(!w.openCardState());
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Time Card Not Available"));
        // A card without a current (open) card is not available either.
        w.openCard(3);
        QVERIFY(!w.openCardState());
        // The PIN was asked for slots 3 and 4 before either refusal, so each check comes after the
        // PIN.
        QCOMPARE(f.questions.pinAsked, (std::vector<int>{3, 4}));

        // Baker's card opens, is locked for other stations and leaves a safety copy.
        w.openCard(1);
        QVERIFY(w.openCardState());
        QVERIFY(cardInUse(paths[1]));
        // Opening leaves a safety copy next to the card at cardSafetyPath.
        QVERIFY(fileExists(cardSafetyPath(paths[1])));
        QVERIFY(w.timer("Timer8")->isActive() == false);  // no ProgSet.rsc: no automatic close
        // Saving closes the card and gives up its lock.
        w.cardPanel()->save();
        QVERIFY(!w.openCardState());
        QVERIFY(!cardInUse(paths[1]));

        // Quick view: refused while switched off, a look without the lock when on.
        w.quickView(0);
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Quick View"));
        // Turned on after the window was built; the next quickView call sees it.
        r.state.quickView = true;
        w.quickView(0);
        QVERIFY(w.openCardState() && w.openCardState()->quickView);
        // A quick view does not take the card's lock.
        QVERIFY(!cardInUse(paths[0]));
        // No punch buttons, but "Hide Quick View", and the idle close runs.
        QVERIFY(!w.button("RibbonIn")->isVisible());
        QVERIFY(w.button("HideQuickView")->isVisible());
        QVERIFY(w.timer("Timer8")->isActive());
        w.button("HideQuickView")->click();
        QVERIFY(!w.openCardState());
        QVERIFY(w.rack()->isVisible());
    }

    void anIdleCardIsClosedWithANotice() {
        Fixture f;
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 14, 0));
        QCOMPARE(writeHostSecurity(f.folder, SecurityRecord{}), 0);
        ProgramDefaults d;
        // aClose '1' in the program defaults turns on the automatic close of an idle card.
        d.aClose = '1';
        QCOMPARE(writeProgramDefaults(f.folder, d), 0);
        f.employees.slots[1] = test::person("Adams", "Ann", "1");
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        const std::string dir = f.folder.path(cardFolderName(f.employees.slots[1]));
        createFolder(dir);
        const std::string path = dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, DateFormats::forCode('1'));
        Card c = test::sampleCard(1);
        QCOMPARE(writeCard(path, c), 0);
        StartupResult r = f.start(Role::Host);
        ClockWindowHooks hooks;
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        w.openCard(0);
        QVERIFY(w.openCardState());
        // The back is shown: the ribbon is put away.
        CardDisplay* display = w.cardPanel()->display();
        // Shows the back of the card, which hides the ribbon.
        display->flip(true);
        QVERIFY(!w.cardPanel()->ribbon()->isVisible());
        QTimer* t = w.timer("Timer8");
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 63000);
        // Fires the 63 s timer at once instead of waiting.
        test::fireTimer(t);  // the minute has passed
        QVERIFY(!w.openCardState());
        QVERIFY(!cardInUse(path));
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString("Card Has Been Closed"));
        // The notice opens with the name as the card itself carries it, which here differs from
        // the employee record's name.
        QVERIFY(f.prompter.shown.back().text.rfind("SMITH , ANN B . . . .", 0) == 0);
        // The next opening shows the card face up with its ribbon.
        w.openCard(0);
        // The display object is reused, so this shows the flip was undone when the card opened
        // again.
        QVERIFY(!display->backShown());
        QVERIFY(w.cardPanel()->ribbon()->isVisible());
    }

    // Another station's punch, seen by the rack's refresh round; never
    // while this station's card is open, a menu is up or the manager panel
    // is shown, but as soon as the rack is shown again.
    void theRackFollowsOtherStationsOnlyWhileNobodyUsesIt() {
        Fixture f;
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 14, 0));
        SecurityRecord managed;
        managed.AllowManagement = -1;
        QCOMPARE(writeHostSecurity(f.folder, managed), 0);
        f.employees.slots[1] = test::person("Adams", "Ann", "1");
        f.employees.slots[2] = test::person("Baker", "Bob", "2");
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        std::vector<std::string> paths;
        for (int slot : {1, 2}) {
            const std::string dir = f.folder.path(cardFolderName(f.employees.slots[size_t(slot)]));
            createFolder(dir);
            paths.push_back(dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, DateFormats::forCode('1')));
            Card c = test::sampleCard(1);
            c.header().Entries.fill("");
            c.header().EntryDates.fill("");
            QCOMPARE(writeCard(paths.back(), c), 0);
        }
        // What another station's punch on 5 March leaves on Bob's card:
        // entry k of the day's first line (IN, OUT, IN, OUT).
        auto punchBobElsewhere = [&](int k, const char* time) {
            // Reads the latest file each time, so earlier punches are kept.
            Card c = *readCard(paths[1]).card;
            c.header().Entries[size_t(daySlot(1, k))] = time;
            c.header().EntryDates[size_t(daySlot(1, k))] = "Mar 05 2026";
            QCOMPARE(writeCard(paths[1], c), 0);
        };
        // Bob's status as the window's session holds it, the data the rack draws from.
        auto bob = [](Form1& w) { return w.session().places().at(1).status; };
        StartupResult r = f.start(Role::Host);
        ClockWindowHooks hooks;
        hooks.askFindName = [] { return std::optional<int>(1); };
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        QTimer* round = w.timer("rackRefresh");
        // The refresh round runs on its own timer with the interval kRackRefreshMs.
        QCOMPARE(round->interval(), kRackRefreshMs);
        QCOMPARE(bob(w), PunchStatus::Out);

        // Ann found her card with "Find your card": the refresh redraws Bob's
        // place and leaves hers highlighted.
        w.findYourCard();
        QVERIFY(w.rack()->place(0)->highlighted());
        punchBobElsewhere(0, "08:00 am");
        // Firing the round by hand makes each step deterministic; nobody is using the rack, so
        // Bob's IN shows.
        test::fireTimer(round);
        QCOMPARE(bob(w), PunchStatus::In);
        QCOMPARE(w.rack()->place(1)->statusName(), QString("IN"));
        // The refresh keeps the "Find your card" mark on Ann's place.
        QVERIFY(w.rack()->place(0)->highlighted());

        // Ann's card is open here: Bob's punch elsewhere waits for the rack.
        w.openCard(0);
        QVERIFY(w.openCardState());
        punchBobElsewhere(1, "12:00 pm");
        // Ann's card is open, so the round leaves the session alone and Bob stays IN.
        test::fireTimer(round);
        QVERIFY(w.openCardState());
        QVERIFY(w.cardPanel()->isVisible());
        QCOMPARE(bob(w), PunchStatus::In);
        w.cardPanel()->save();
        QVERIFY(!w.openCardState());
        // Closing the card shows the rack again and it catches up: IN then OUT gives OUT.
        QCOMPARE(bob(w), PunchStatus::Out);  // filled when shown again

        // A menu is up: nothing moves under it.
        QMenu menu;
        menu.addAction("Something");
        menu.popup(w.mapToGlobal(QPoint(10, 10)));
        // Waits until the menu really is the active popup, so the next round runs under it.
        QVL_TRY_VERIFY(QApplication::activePopupWidget() == &menu);
        punchBobElsewhere(2, "12:30 pm");
        test::fireTimer(round);
        QCOMPARE(bob(w), PunchStatus::Out);
        menu.close();
        test::fireTimer(round);
        // With the menu closed the round catches up: the third punch, an IN, gives IN.
        QCOMPARE(bob(w), PunchStatus::In);

        // The PIN window is up (someone is typing): the rack waits.
        PinContext pins{f.employees, r.state.settings, f.clock, nullptr, nullptr};
        bool asked = false;
        // While the modal PIN window is up the handler punches Bob out and fires the round; Bob
        // must still read IN.
        test::whenModal<Form7>(
            [&](Form7* pin) {
                punchBobElsewhere(3, "01:00 pm");
                test::fireTimer(round);
                QCOMPARE(bob(w), PunchStatus::In);
                pin->reject();
            },
            &asked);
        Form7 pin(pins, {PinPurpose::Check, 1, "  Adams , Ann Q"}, &w);
        pin.exec();
        QVERIFY(asked);
        // After the PIN window closes the round sees the fourth punch: IN, OUT, IN, OUT gives OUT.
        test::fireTimer(round);
        QCOMPARE(bob(w), PunchStatus::Out);

        // The manager panel is shown: the rack behind it waits too.
        w.button("IconButton6")->click();
        QVERIFY(w.managerPanel()->isVisible());
        punchBobElsewhere(2, "01:30 pm");
        test::fireTimer(round);
        QVERIFY(w.managerPanel()->isVisible());
        QCOMPARE(bob(w), PunchStatus::Out);
    }

    void theRibbonOffersUndoAndNoteAfterTheFirstPunch() {
        Fixture f;
        SecurityRecord managed;
        managed.AllowManagement = -1;  // the management toolbar takes its room too
        QCOMPARE(writeHostSecurity(f.folder, managed), 0);
        f.employees.slots[1] = test::person("Adams", "Ann", "1");
        // Lets Ann punch at the clock's 8:00 am.
        f.employees.slots[1].AccessLimited = "5";  // any hour
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        const std::string dir = f.folder.path(cardFolderName(f.employees.slots[1]));
        createFolder(dir);
        const std::string path = dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, DateFormats::forCode('1'));
        Card c = test::sampleCard(1);
        c.header().Entries.fill("");
        c.header().EntryDates.fill("");
        // No rounding, so the punch is stored as the clock's time, "08:00 am".
        c.header().ClockRounding = 0;
        // Two shifts a day on the other days, as a busy card has them.
        for (int day : {0, 2, 3, 4, 5, 6})
            for (int slot : {timeSlot(0, day, 0), timeSlot(0, day, 1), timeSlot(1, day, 0), timeSlot(1, day, 1)})
                c.header().Entries[size_t(slot)] = slot % 2 ? "12:00 pm" : "08:00 am";
        QCOMPARE(writeCard(path, c), 0);
        // Moves the clock to 8:00 am on the card's second day, day 1.
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 8, 0));
        StartupResult r = f.start(Role::Host);
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, {});
        // Also leaves room for the management toolbar, which is on here.
        w.resize(1024, 740);  // the window on a 1024x768 screen
        w.show();
        w.openCard(0);
        QVERIFY(w.openCardState());
        // Lets the layout settle before widget positions are read.
        QCoreApplication::processEvents();
        // The open card gets the room its layout needs: the tips caption
        // stands below the tips total, not across it.
        auto* caption = w.cardPanel()->findChild<QLabel*>("Label29_caption");
        auto* total = w.cardPanel()->findChild<QLabel*>("Label29_1");
        QVERIFY(caption && total);
        // Both boxes are mapped into the window's coordinates so their tops and bottoms compare
        // directly.
        const QRect captionBox(caption->mapTo(&w, QPoint(0, 0)), caption->size());
        const QRect totalBox(total->mapTo(&w, QPoint(0, 0)), total->size());
        QVERIFY2(captionBox.top() > totalBox.bottom(),
                 qPrintable(QString("caption from %1, total to %2").arg(captionBox.top()).arg(totalBox.bottom())));
        // Undo and Note stay disabled until this opening has punched.
        QVERIFY(!w.button("RibbonUndo")->isEnabled());
        QVERIFY(!w.button("RibbonNote")->isEnabled());
        w.button("RibbonIn")->click();
        // The IN punch is saved to the card file at once and shown in the display's first cell of
        // day 1.
        QCOMPARE(QString::fromStdString(readCard(path).card->header().Entries[size_t(daySlot(1, 0))]), QString("08:00 am"));
        QCOMPARE(QString::fromStdString(w.cardPanel()->display()->view().front.timeCells[size_t(daySlot(1, 0))].caption).trimmed(), QString("08:00 am"));
        QVERIFY(w.button("RibbonUndo")->isEnabled());
        QVERIFY(w.button("RibbonNote")->isEnabled());
        // Answers yes to the undo question.
        f.prompter.answers = {true};
        w.button("RibbonUndo")->click();
        QVERIFY(!w.button("RibbonUndo")->isEnabled());
        // Undo removed the punch from the file, not only from the view.
        QCOMPARE(QString::fromStdString(readCard(path).card->header().Entries[size_t(daySlot(1, 0))]), QString(""));
    }

    // The employee who opens the card finds the leave balances on its back,
    // under the folder's leave labels; a quick view (no PIN) shows none.
    void theBackOfAnOpenCardShowsTheEmployeesLeaveBalances() {
        Fixture f;
        QCOMPARE(writeHostSecurity(f.folder, SecurityRecord{}), 0);
        Labels labels;
        // The folder's own name for leave kind 3; the row below shows it as "Floating ".
        labels.setLeaveName(3, "Floating Holidays");
        QCOMPARE(writeLabels(f.folder, labels), 0);
        EmployeeRecord& ann = f.employees.slots[1];
        ann = test::person("Adams", "Ann", "1");
        // With the paid flag set the balance shows in the paid column.
        ann.SickPaid = -1;
        // 40 * 60 + 30 = 2430 minutes, shown as "40:30".
        ann.SickBalance = 40 * 60 + 30;
        // -(2 * 60 + 15) = -135 minutes in the unpaid column, shown as "- 2:15".
        ann.VacationBalanceUnpaid = -(2 * 60 + 15);
        ann.PersonalPaid = -1;
        // 480 minutes, shown as "8:00".
        ann.PersonalBalance = 8 * 60;
        // 90 minutes, shown as "1:30".
        ann.CompBalance = 90;
        ann.AccrualUpdated = "03/01/2026";
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        const std::string dir = f.folder.path(cardFolderName(ann));
        createFolder(dir);
        const std::string path = dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, DateFormats::forCode('1'));
        Card card = test::sampleCard(1);
        QCOMPARE(writeCard(path, card), 0);
        f.clock.set(DateTime::make(Date{2026, 3, 5}, 14, 0));
        StartupResult r = f.start(Role::Host);
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, {});
        w.resize(1024, 740);
        w.show();
        w.openCard(0);
        QVERIFY(w.openCardState());
        CardDisplay* display = w.cardPanel()->display();
        // Returns a visible text for a missing label instead of null, so a failing comparison
        // names the label that was not found.
        auto text = [display](const char* name) {
            auto* l = display->findChild<QLabel*>(name);
            return l ? l->text() : QString("<no %1>").arg(name);
        };
        display->flip(true);
        QVERIFY(display->leaveBalancesShown());
        QVERIFY(display->findChild<QWidget*>("leaveBalances")->isVisible());
        // A row for each leave kind: caption, paid balance, unpaid balance; "-------" marks the
        // column that holds nothing.
        const QString expected[4][3] = {{"Sick Time", "40:30", "-------"},
                                        {"Vacation ", "-------", "- 2:15"},
                                        {"Floating ", "8:00", "-------"},
                                        {"Comp. Time", "1:30", "-------"}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(text(qPrintable(QString("balanceLabel_%1").arg(i))), expected[i][0]);
            QCOMPARE(text(qPrintable(QString("balancePaid_%1").arg(i))), expected[i][1]);
            QCOMPARE(text(qPrintable(QString("balanceUnpaid_%1").arg(i))), expected[i][2]);
        }
        QVERIFY(text("balancesUpdated").endsWith("Updated : 03/01/2026"));
        // When QVL_SHOTS names a folder, a picture of the card back is saved there; otherwise this
        // step is skipped.
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        if (!shots.isEmpty()) {
            QTest::qWait(50);
            QVERIFY(w.grab().save(shots + "/card-back-balances.png"));
        }
        w.cardPanel()->save();
        QVERIFY(!w.openCardState());

        // Quick view opens the card without the PIN: no balances.
        r.state.quickView = true;
        w.quickView(0);
        QVERIFY(w.openCardState() && w.openCardState()->quickView);
        // The same display object, now in quick view, shows no balances.
        QVERIFY(!display->leaveBalancesShown());
        w.button("HideQuickView")->click();
    }

    void theNoteWindowStoresWhatItShould() {
        Form19 status(Form19::Panel::StatusMessage, "##%");
        QCOMPARE(status.box()->text(), QString(""));
        QCOMPARE(status.box()->maxLength(), 60);
        // A blank text at OK keeps the starting text "##%" as the result.
        status.box()->setText("   ");
        status.ok();
        QCOMPARE(QString::fromStdString(*status.result()), QString("##%"));
        // The starting note is trimmed into the box, which allows 50 characters.
        Form19 note(Form19::Panel::CardNote, "  Left early Friday   ");
        QCOMPARE(note.box()->text(), QString("Left early Friday"));
        QCOMPARE(note.box()->maxLength(), 50);
        note.box()->setText("  Doctor at 3  ");
        note.ok();
        // The result is trimmed as well.
        QCOMPARE(QString::fromStdString(*note.result()), QString("Doctor at 3"));
        Form19 closed(Form19::Panel::CardNote, "x");
        closed.reject();
        // A rejected window gives no result at all.
        QVERIFY(!closed.result());
    }

    void programGuideAndF1OpenTheProgramFoldersGuideInTheViewer() {
        Fixture f;
        SecurityRecord rec;
        QCOMPARE(writeHostSecurity(f.folder, rec), 0);
        StartupResult r = f.start(Role::Host);
        QVERIFY(r.proceed);
        // A viewer double that records each path and returns `starts` as its answer, so no real
        // viewer is launched.
        struct Viewer : DocumentViewer {
            bool starts = true;
            std::vector<std::string> opened;
            bool open(const std::string& path) override {
                opened.push_back(path);
                return starts;
            }
        };
        auto viewer = std::make_shared<Viewer>();
        ClockWindowHooks hooks;
        hooks.documentViewer = viewer;
        const std::string guide = f.folder.path("QVLBasicGuide.pdf");
        // Writes a minimal PDF header so the guide file exists in the program folder.
        test::writeBytes(guide, "%PDF-1.4\n");
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        // Waits until the window is exposed, so the F1 key click reaches it.
        QVERIFY(test::waitExposed(&w));
        QAction* entry = w.button("IconButton0")->menu()->actions().value(0);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString("Program Guide"));
        entry->trigger();
        QTest::keyClick(&w, Qt::Key_F1);
        // The menu entry and F1 both opened the same file in the program folder.
        QCOMPARE(viewer->opened, (std::vector<std::string>{guide, guide}));
        QVERIFY(f.prompter.shown.empty());

        // A viewer that cannot start is said, with where the guide is.
        viewer->starts = false;
        entry->trigger();
        QCOMPARE(f.prompter.shown.size(), size_t(1));
        QCOMPARE(f.prompter.shown[0].title, std::string("Program Guide"));
        QVERIFY(f.prompter.shown[0].text.find(guide) != std::string::npos);
    }

    void closingAsksForThePasswordWhenRequired() {
        Fixture f;
        SecurityRecord rec;
        // The host record asks for the password before closing.
        rec.PasswordAtClose = -1;
        QCOMPARE(writeHostSecurity(f.folder, rec), 0);
        StartupResult r = f.start(Role::Host);
        std::vector<std::string> asked;
        bool accept = false;
        ClockWindowHooks hooks;
        hooks.askPassword = [&](PasswordPurpose purpose) {
            asked.push_back(password_text::heading(purpose));
            return accept;
        };
        Form1 w(f.folder, r.state, f.employees, f.store, f.clock, f.prompter, f.questions, hooks);
        w.show();
        // The password is refused, so the window stays open.
        w.closeProgram();
        QVERIFY(w.isVisible());
        accept = true;
        w.closeProgram();
        QVERIFY(!w.isVisible());
        QCOMPARE(asked, (std::vector<std::string>{"Close Program", "Close Program"}));
    }
};

// Builds the application and runs the test slots; the .moc include must follow because
// ClockWindowTest is a Q_OBJECT declared in this .cpp file.
QTEST_MAIN(ClockWindowTest)
#include "clock_window_test.moc"

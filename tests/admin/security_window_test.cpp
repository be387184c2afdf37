// The security settings window driven on the offscreen platform: sharing
// the program folder, the workstation panel and its instructions, "Verify".
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "admin/security_window.h"
#include "admin/share_window.h"
#include "admin/workstation_panel.h"
#include "clock/time_sync.h"
#include "platform/time_sync_client.h"
#include "store/files.h"
#include "support/modal_watchdog.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Keeps every argv it is given and answers {0, 0, "", ""} without running anything, so the share
// commands can be checked.
class RecordingRunner final : public CommandRunner {
public:
    std::vector<std::vector<std::string>> ran;
    CommandOutcome run(const std::vector<std::string>& argv) override {
        ran.push_back(argv);
        return {0, 0, "", ""};
    }
};

// Gives back answer for any server name; tests set answer before the call they drive.
class FakeServerClock final : public ServerClock {
public:
    TimeCheck answer;
    TimeCheck check(const std::string&) override { return answer; }
};

// Finds a button by object name; qFatal stops the run when the name is not found.
QPushButton* button(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(QLatin1String(name));
    if (!b) qFatal("no button %s", name);
    return b;
}

}  // namespace

class SecurityWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The watchdog is kept so that cleanup can delete it after each slot.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void shareFolderNamesTheShareAndRecordsItsPath() {
        TempFolder t;
        const ProgramFolder folder = t.folder("FRONTDESK");
        SecurityRecord record;
        record.MasterPassword = hashMasterPassword("Bake4u");
        ScriptedPrompter prompter;
        RecordingRunner runner;
        // The last argument pairs a command runner with a server clock; this test gives only the
        // runner.
        Form20 w(folder, Role::Host, record, prompter, {&runner, nullptr});
        w.show();
        QCOMPARE(w.findChild<QLabel*>("shareName")->text(), QString("Not Set"));
        bool ran = false;
        // The callback drives the Form2 share dialog opened by the ShareFolder click below, and
        // ran shows that it was reached.
        test::whenModal<Form2>(
            [](Form2* share) {
                QCOMPARE(share->nameBox()->text(), QString("QVL Folder"));
                share->nameBox()->clear();
                QVERIFY(!button(share, "ShareFolder")->isEnabled());
                // The slash and colon are dropped and the space is kept: "FrontDesk" is 9
                // characters, then a space and "12" make 12, and the rest is cut.
                QTest::keyClicks(share->nameBox(), "Front/Desk: 1234567890");  // refused characters beep
                QCOMPARE(share->nameBox()->text(), QString("FrontDesk 12"));   // 12 at most
                button(share, "ShareFolder")->click();
            },
            &ran);
        button(&w, "ShareFolder")->click();
        QVERIFY(ran);
        // Sharing runs two commands; the name ends up as the fourth argument (index 3) of the
        // second.
        QCOMPARE(runner.ran.size(), size_t(2));
        QCOMPARE(QString::fromStdString(runner.ran[1][3]), QString("FrontDesk 12"));
        // The path is built as //computer/share/ from the folder's computer name, FRONTDESK.
        QCOMPARE(record.SharePath, std::string("//FRONTDESK/FrontDesk 12/"));
        QCOMPARE(w.findChild<QLabel*>("shareName")->text(), QString("//FRONTDESK/FrontDesk 12/"));
        QCOMPARE(QString::fromStdString(prompter.shown.back().title), QString(" File Sharing"));
        // Sharing writes the host security record at once, not only on RecordSettings.
        QVERIFY(readHostSecurity(folder).has_value());
        // The share counts as a change: closing asks.
        button(&w, "Close")->click();
        QCOMPARE(QString::fromStdString(prompter.shown.back().title), QString("Changes Have Been Made"));
        // The question leaves the window open.
        QVERIFY(w.isVisible());
    }

    void workstationAccessWithoutCopiesShowsTheInstructions() {
        TempFolder t;
        const ProgramFolder folder = t.folder("FRONTDESK");
        SecurityRecord record;
        ScriptedPrompter prompter;
        // No SharePath is set, so workstation access is refused.
        Form20 w(folder, Role::Host, record, prompter);
        w.show();
        button(&w, "WorkstationAccess")->click();
        QVERIFY(!w.panelShown());
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(prompter.shown[0].title), QString("Setup Workstation Access"));
        QVERIFY(prompter.shown[0].text.starts_with("The program folder has NOT been shared."));
        // The instructions button shows the longer text under its own title.
        button(&w, "instructions")->click();
        QCOMPARE(QString::fromStdString(prompter.shown.back().title), QString("Setting Workstation Access"));
    }

    void thePanelShowsChangesAndDeletesWorkstationCopies() {
        TempFolder t;
        const ProgramFolder folder = t.folder("FRONTDESK");
        SecurityRecord record;
        record.SharePath = "//FRONTDESK/QVL Folder/";
        // -1 is used as true in these records; the Show text elsewhere prints it as True.
        record.AllowManagement = -1;
        SecurityRecord copy;
        // The trailing backslash is dropped in the server box, and SyncTime -1 leaves
        // synchronisation on.
        copy.ServerName = "FRONTDESK\\";
        copy.SyncTime = -1;
        // Workstation copies are .bmp files in the 8LVQ folder; GARAGE sorts first, so SHIPPING is
        // row 1.
        createFolder(t.file("8LVQ"));
        test::writeBytes(t.file("8LVQ/SHIPPING.bmp"), copy.toBytes());
        test::writeBytes(t.file("8LVQ/GARAGE.bmp"), copy.toBytes());
        ScriptedPrompter prompter;
        Form20 w(folder, Role::Host, record, prompter);
        w.show();
        button(&w, "WorkstationAccess")->click();
        QVERIFY(w.panelShown());
        QListWidget* list = w.workstationPanel()->list();
        QCOMPARE(list->count(), 2);
        // Change stays disabled until a row is chosen.
        QVERIFY(!button(&w, "Change")->isEnabled());
        list->setCurrentRow(1);  // SHIPPING
        button(&w, "Show")->click();
        QCOMPARE(QString::fromStdString(prompter.shown.back().title), QString("Current Settings"));

        button(&w, "Change")->click();
        QVERIFY(!w.panelShown());
        // Change turns the main form into the editor for that workstation: a new heading,
        // relabelled buttons and sharing disabled.
        QCOMPARE(w.findChild<QLabel*>("heading")->text(), QString("Change Workstation Settings for :  SHIPPING"));
        QVERIFY(!button(&w, "ShareFolder")->isEnabled());
        QCOMPARE(button(&w, "WorkstationAccess")->text(), QString("Current Settings"));
        QCOMPARE(button(&w, "Close")->text(), QString("Back"));
        QCOMPARE(w.serverBox()->text(), QString("FRONTDESK"));
        w.yesButton("Allow Management Functions on Computer")->click();
        // Synchronisation stays on with no server that answers: a
        // workstation's settings are recorded without that check.
        prompter.answers = {true};
        button(&w, "RecordSettings")->click();
        QCOMPARE(QString::fromStdString(prompter.shown.back().title), QString(" Access Created"));
        QVERIFY(w.panelShown());
        const auto back = readSecurityFile(t.file("8LVQ/SHIPPING.bmp"));
        QVERIFY(back.has_value());
        QCOMPARE(back->AllowManagement, int16_t(-1));
        // Management is allowed, so SecurityServerOnly is written as 0.
        QCOMPARE(back->SecurityServerOnly, int16_t(0));
        QCOMPARE(back->SharePath, std::string("//FRONTDESK/QVL Folder/"));
        QVERIFY(!readHostSecurity(folder).has_value());  // this computer's settings untouched

        list->setCurrentRow(0);  // GARAGE
        // push_back queues the Yes for the delete question after any answers still left.
        prompter.answers.push_back(true);
        button(&w, "Delete")->click();
        QCOMPARE(list->count(), 1);
        QVERIFY(!fileExists(t.file("8LVQ/GARAGE.bmp")));

        // PanelClose goes back to this computer's settings; the management Yes comes from the host
        // record set up above, not from the workstation edit.
        button(&w, "PanelClose")->click();
        QVERIFY(!w.panelShown());
        QCOMPARE(w.findChild<QLabel*>("heading")->text(), QString("Security and Data Settings"));
        QCOMPARE(button(&w, "Close")->text(), QString("Cancel"));
        QVERIFY(w.yesButton("Allow Management Functions on Computer")->isChecked());
    }

    void theWorkstationBuildOpensOnThePanel() {
        TempFolder t;
        const ProgramFolder folder = t.folder("SHIPPING");
        SecurityRecord record;
        createFolder(t.file("8LVQ"));
        test::writeBytes(t.file("8LVQ/SHIPPING.bmp"), record.toBytes());
        ScriptedPrompter prompter;
        // In the workstation role the window opens on the panel, listing this computer's own copy.
        Form20 w(folder, Role::Workstation, record, prompter);
        w.show();
        QVERIFY(w.panelShown());
        QCOMPARE(w.workstationPanel()->list()->count(), 1);
        w.workstationPanel()->list()->setCurrentRow(0);
        button(&w, "Change")->click();
        QCOMPARE(w.findChild<QGroupBox*>("passwordGroup")->title(), QString("Password"));
        button(&w, "Close")->click();  // "Back"
        QVERIFY(w.panelShown());
        // Leaving the panel here closes the window as cancelled, with no message shown.
        button(&w, "PanelClose")->click();
        QVERIFY(!w.isVisible());
        QVERIFY(w.cancelled());
        QVERIFY(prompter.shown.empty());
    }

    void verifyAndRecordUseTheTimeServer() {
        TempFolder t;
        const ProgramFolder folder = t.folder("FRONTDESK");
        SecurityRecord record;
        ScriptedPrompter prompter;
        FakeServerClock server;
        Form20 w(folder, Role::Host, record, prompter, {nullptr, &server});
        w.show();
        // The server box shows this computer's name and stays disabled until synchronisation is
        // switched on.
        QCOMPARE(w.serverBox()->text(), QString("FRONTDESK"));  // this computer when none is named
        QVERIFY(!w.serverBox()->isEnabled());
        w.yesButton("Synchroniz Date and Time with Server")->click();
        QVERIFY(w.serverBox()->isEnabled());
        w.serverBox()->clear();
        // The space is refused, so "back office.lan" becomes "backoffice.lan".
        QTest::keyClicks(w.serverBox(), "back office.lan");
        QCOMPARE(w.serverBox()->text(), QString("backoffice.lan"));
        QTest::keyClicks(w.passwordBox(), "Bake4u");
        // With answer left at its default, the check reports that no server was found.
        button(&w, "Verify")->click();
        QCOMPARE(QString::fromStdString(prompter.shown.back().text),
                 QString("Time synchronization verification has failed.\n\nCould not find a server with this name."));
        // Recording is refused while the server is unverified, and the host file is not written.
        button(&w, "RecordSettings")->click();
        QCOMPARE(QString::fromStdString(prompter.shown.back().title), QString(" Server Name Not Verified"));
        QVERIFY(!readHostSecurity(folder).has_value());

        // The server is found 300 ms off and the clock is not set; the field order is found,
        // offset, clock set, as offsetLine shows elsewhere.
        server.answer = {true, 300, false};
        // True confirms the recording question, after which the window closes.
        prompter.answers = {true};
        button(&w, "RecordSettings")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(readHostSecurity(folder)->ServerName, std::string("backoffice.lan"));
    }

    // "Verify" waits for the answer: a server on its own thread on the
    // loopback answers 90 s ahead.
    void verifyAsksTheServerOverSntpAndWaits() {
        // A UDP socket on the loopback with port 0 lets the system choose a port, which
        // getsockname then reads back.
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        // A 3-second receive timeout ends the thread if no request comes.
        timeval wait{3, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::thread server([fd] {
            char in[48];
            sockaddr_in from{};
            socklen_t fromLen = sizeof from;
            // An SNTP packet is 48 bytes; anything else ends the thread without a reply.
            if (::recvfrom(fd, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &fromLen) != 48) return;
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            // The packet carries a transmit time 90 s ahead; copying bytes 40 to 47 over 32 to 39
            // makes the receive timestamp the same time.
            std::string out = sntpRequest(now + 90'000);
            out.replace(32, 8, out.substr(40, 8));
            out[0] = 0x24;  // version 4, server
            // Byte 1 is the stratum; 2 marks a server that is not a reference clock.
            out[1] = 2;
            ::sendto(fd, out.data(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
        });
        TimeSyncClient client;
        std::vector<int64_t> moved;
        // The setter records the milliseconds it is given and refuses, so nothing on this computer
        // changes.
        client.setClockSetter([&](int64_t ms) {
            moved.push_back(ms);
            return false;  // as without the right to set the clock
        });
        SntpServerClock clock(client);
        const TimeCheck found = clock.check("127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
        // The join comes before close, so the thread is done with fd before it is closed.
        server.join();
        ::close(fd);
        QVERIFY(found.found);
        // A margin of 1 s allows for the round trip and the time between the two clock readings.
        QVERIFY(std::abs(found.offsetMs - 90'000) < 1000);
        QVERIFY(!found.clockSet);
        QCOMPARE(moved.size(), size_t(1));
        // The .invalid top-level name is reserved and never resolves, so the check reports not
        // found.
        QVERIFY(!clock.check("qvl-no-such-host.invalid").found);
    }

    // With QVL_SHOTS set to a folder, the windows are drawn there as PNGs.
    void screenshots() {
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        TempFolder t;
        const ProgramFolder folder = t.folder("FRONTDESK");
        SecurityRecord record;
        record.SharePath = "//FRONTDESK/QVL Folder/";
        record.AllowManagement = -1;
        record.RequireMgmtPassword = -1;
        record.MasterPassword = hashMasterPassword("Bake4u");
        createFolder(t.file("8LVQ"));
        // Four copies in name order make row 2 SHIPPING for the panel shot.
        for (const char* n : {"BACKOFFICE", "GARAGE", "SHIPPING", "WAREHOUSE-2"})
            test::writeBytes(t.file(std::string("8LVQ/") + n + ".bmp"), record.toBytes());
        ScriptedPrompter prompter;
        RecordingRunner runner;
        Form20 w(folder, Role::Host, record, prompter, {&runner, nullptr});
        test::saveScreenshot(&w, "security-window");
        // The share window is built directly, without the click that opens it.
        Form2 share(folder, runner, record, prompter);
        test::saveScreenshot(&share, "share-window");
        share.close();
        button(&w, "WorkstationAccess")->click();
        w.workstationPanel()->list()->setCurrentRow(2);
        test::saveScreenshot(&w, "workstation-panel");
        button(&w, "Change")->click();
        test::saveScreenshot(&w, "workstation-change");
    }

private:
    // Set by init and deleted by cleanup, once for each slot.
    QTimer* watchdog_ = nullptr;
};

QTEST_MAIN(SecurityWindowTest)
#include "security_window_test.moc"

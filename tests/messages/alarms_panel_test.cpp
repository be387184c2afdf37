// The alarm panel driven on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "messages/alarms_panel.h"
#include "messages/panel_window.h"
#include "store/files.h"
#include "support/modal_watchdog.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

// Each slot builds its own temporary folder and alarm table; init and cleanup put a modal watchdog
// around every slot.
class AlarmsPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A fresh watchdog timer is started for each slot and deleted after it.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void applyTakesThePanelsValuesIntoTheClockAndTheFile() {
        TempFolder t;
        const ProgramFolder folder = t.folder();
        AlarmTable live;
        live.alarms[2] = {"Bell", "08:15 am", 1};
        ScriptedPrompter prompter;
        std::vector<std::string> played;
        AlarmEditor editor(folder, live);
        AlarmsPanel panel(editor, [&](const std::string& p) { played.push_back(p); }, prompter);
        panel.show();
        // The panel shows alarms 1 to 9 from the editor's table; an unset alarm's sound reads
        // None.
        QCOMPARE(panel.timeButton(2)->text(), QString("08:15 am"));
        QCOMPARE(panel.soundButton(2)->text(), QString("Bell"));
        QVERIFY(panel.onBox(2)->isChecked());
        QCOMPARE(panel.soundButton(0)->text(), QString("None"));
        QVERIFY(!panel.findChild<QPushButton*>("time10"));  // alarm 10 is not shown

        // The time editor's buttons step values as AlarmEditor does: hour 07 to 08, minute 00 back
        // to 59 without touching the hour, and am to pm. The time button shows 08:59 pm at once.
        QFrame* editorFrame = panel.openTimeEditor(0);
        editorFrame->findChild<QToolButton*>("hoursForward")->click();
        editorFrame->findChild<QToolButton*>("minutesBack")->click();
        editorFrame->findChild<QToolButton*>("ampmForward")->click();
        QCOMPARE(panel.timeButton(0)->text(), QString("08:59 pm"));
        editorFrame->close();
        panel.onBox(0)->setChecked(true);
        panel.repeatBar()->setValue(3);
        panel.dayBox(1)->setChecked(true);
        panel.silenceBox()->setChecked(true);

        // Right-clicking a sound button plays its file through the callback, which receives the
        // full path under Alarm Sounds with .wav added.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), panel.soundButton(2)->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(panel.soundButton(2), &rightClick);
        QCOMPARE(played, (std::vector<std::string>{t.file("Alarm Sounds/Bell.wav")}));
        QCOMPARE(live.alarms[0].time, std::string("07:00 am"));  // nothing until Apply

        // Apply copies everything into the live table, including alarm 10's sound Bell.wav
        // recorded by the preview. It also writes the file that LoadAlarms reads.
        panel.findChild<QPushButton*>("apply")->click();
        QVERIFY(panel.applied());
        QCOMPARE(live.alarms[0].time, std::string("08:59 pm"));
        QCOMPARE(live.alarms[0].on, 1);
        QCOMPARE(live.repeatCount, 3);
        QCOMPARE(live.weekdays[1], 1);
        QCOMPARE(live.visual, 1);
        QCOMPARE(live.alarms[9].sound, std::string("Bell.wav"));
        QCOMPARE(LoadAlarms(folder).alarms[0].time, std::string("08:59 pm"));
    }

    void cancelLeavesEverythingAsItWas() {
        TempFolder t;
        const ProgramFolder folder = t.folder();
        AlarmTable live;
        ScriptedPrompter prompter;
        bool ran = false;
        // The handler runs once the Form22 window is shown modally, and ran reports that it did.
        // It ticks alarm 5 and presses Cancel, so Show must return false with the table and folder
        // unchanged.
        test::whenModal<Form22>(
            [](Form22* w) {
                QCOMPARE(w->windowTitle(), QString("Set Alarms"));
                w->findChild<AlarmsPanel*>()->onBox(4)->setChecked(true);
                w->findChild<QPushButton*>("cancel")->click();
            },
            &ran);
        QVERIFY(!AlarmsPanel::Show(nullptr, folder, live, nullptr, prompter));
        QVERIFY(ran);
        QCOMPARE(live.alarms[4].on, 0);
        QVERIFY(!fileExists(t.file("Alarms.txt")));
    }

    // With QVL_SHOTS set to a folder, the panel is drawn there as a PNG.
    void screenshot() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        TempFolder t;
        const ProgramFolder folder = t.folder();
        AlarmTable live;
        live.alarms[0] = {"Rooster", "06:45 am", 1};
        live.alarms[1] = {"Bell", "12:00 pm", 1};
        live.alarms[2] = {"Bell", "12:30 pm", 0};
        live.alarms[3] = {"Whistle", "05:00 pm", 1};
        live.repeatCount = 3;
        live.weekdays = {0, 1, 1, 1, 1, 1, 0};
        live.visual = 1;
        ScriptedPrompter prompter;
        AlarmEditor editor(folder, live);
        auto* panel = new AlarmsPanel(editor, nullptr, prompter);
        // The panel is wrapped in the alarms window with its title. waitExposed and a short wait
        // let it paint before the grab.
        Form22 w(PanelMode::Alarms, panel, "Set Alarms");
        w.show();
        QVERIFY(test::waitExposed(&w));
        QTest::qWait(100);
        QVERIFY(w.grab().save(shots + "/alarms-panel.png"));
    }

private:
    // Set in init and deleted in cleanup.
    QTimer* watchdog_ = nullptr;
};

QTEST_MAIN(AlarmsPanelTest)
#include "alarms_panel_test.moc"

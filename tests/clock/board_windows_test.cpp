// The status board and the rack organiser windows on the offscreen
// platform: the board's filters, indicators, scrolling and Find; the
// organiser's lock behind its password, its notices and "Apply".
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

#include "clock/rack.h"
#include "clock/rack_watch.h"
#include "clock/rack_organizer_window.h"
#include "clock/status_board_window.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/modal_watchdog.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

const DateFormats kDates = DateFormats::forCode('1');
const Date kToday{2026, 12, 12};

// Twelve employees on file: the odd ones clocked in this morning, the even
// ones went out yesterday; slot 12 is on break.
struct Staff {
    test::TempFolder dir;
    ProgramFolder folder = dir.folder("FRONTDESK");
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};

    Staff() {
        const char* names[] = {"Adams", "Baker",  "Clark", "Dixon", "Evans", "Foster",
                               "Garcia", "Hughes", "Irwin", "Jones", "Klein", "Lopez"};
        for (int n = 1; n <= 12; ++n) {
            EmployeeRecord r = test::person(names[n - 1], "Ann", std::to_string(100 + n).c_str());
            const bool in = n % 2 == 1;
            r.StatusCode = n == 12 ? "BRK" : in ? "IN" : "OUT";
            r.StatusTime = in ? "8:0" + std::to_string(n % 10) + " am" : "5:15 pm";
            r.StatusDate = formatDate(in || n == 12 ? kToday : kToday.addDays(-1), kDates.card);
            r.StatusText = n <= 4 ? "Dock" : "General Purpose";
            employees.slots[static_cast<size_t>(n)] = r;
        }
        if (employees.SaveEmployeeFile() != 0) qFatal("employee file");
        employees.LoadEmployeeList(LoadMode::Full);
    }
};

QString colourOf(QLabel* box) { return box->isVisible() ? box->property("state").toString() : QString("hidden"); }

}  // namespace

class BoardWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theBoardShowsWhoIsInWithItsIndicators() {
        Staff s;
        ProjectList projects;
        projects.names[1] = "Dock";
        StatusBoardWindow w(s.employees, projects, kToday, kDates);
        w.show();
        QCOMPARE(w.list()->count(), 36);
        QCOMPARE(w.findChild<QLabel*>("heading")->text(), QString("Today's Status"));
        QCOMPARE(w.list()->item(3)->text(), QString("\tBaker, Ann Q\tNo Activity Today"));
        QCOMPARE(colourOf(w.indicator(0)), QString("in"));
        QCOMPARE(colourOf(w.indicator(1)), QString("out"));

        // Scrolling down a line moves to the next entry; the indicators follow.
        w.list()->verticalScrollBar()->setValue(1);
        QCOMPARE(w.list()->verticalScrollBar()->value(), 3);
        QCOMPARE(w.board().top(), 3);
        QCOMPARE(colourOf(w.indicator(0)), QString("out"));
        w.list()->verticalScrollBar()->setValue(5);
        QCOMPARE(w.list()->verticalScrollBar()->value(), 6);
        w.list()->verticalScrollBar()->setValue(4);  // up again
        QCOMPARE(w.list()->verticalScrollBar()->value(), 3);

        // Only those in today; then a project.
        w.findChild<QRadioButton*>("In")->click();
        QCOMPARE(w.list()->count(), 18);
        for (int k = 0; k < 6; ++k) QCOMPARE(colourOf(w.indicator(k)), QString("in"));
        QCOMPARE(colourOf(w.indicator(6)), QString("hidden"));
        w.projects()->setCurrentIndex(2);
        w.chooseProject(2);
        QCOMPARE(w.findChild<QPushButton*>("filterLabel")->text(), QString("  Dock"));
        QCOMPARE(w.list()->count(), 6);  // Adams and Clark
        w.findChild<QRadioButton*>("Recent")->click();
        QCOMPARE(w.findChild<QLabel*>("heading")->text(), QString("Most Recent Status"));
    }

    void findSelectsTheLineAndKeepsEntriesTogether() {
        Staff s;
        StatusBoardWindow w(s.employees, ProjectList(), kToday, kDates);
        w.show();
        QTest::keyClicks(w.findBox(), "lopez");
        QCOMPARE(w.list()->currentRow(), 33);
        QCOMPARE(w.board().top() % 3, 0);
        QVERIFY(w.board().top() <= 33 && 33 < w.board().top() + 24);
        QCOMPARE(colourOf(w.indicator((33 - w.board().top()) / 3)), QString("out"));  // on break

        // The arrow keys search on from the selected line.
        w.findBox()->clear();
        QTest::keyClicks(w.findBox(), "Ann Q");
        QCOMPARE(w.list()->currentRow(), 0);
        QTest::keyClick(w.findBox(), Qt::Key_Down);
        QCOMPARE(w.list()->currentRow(), 3);
        QTest::keyClick(w.findBox(), Qt::Key_Up);
        QCOMPARE(w.list()->currentRow(), 0);
        QCOMPARE(w.board().top(), 0);
    }

    // Another station punches while the board is open: the board shows it
    // within one round, leaving the scroll position and the selected line
    // where the person using it left them; a round with nothing new changes
    // nothing.
    void theBoardFollowsOtherStationsInPlace() {
        Staff s;
        StatusBoardWindow w(s.employees, ProjectList(), kToday, kDates);
        w.show();
        QCOMPARE(w.refreshTimer()->interval(), kRackRefreshMs);
        QTest::keyClicks(w.findBox(), "lopez");
        const int selected = w.list()->currentRow();
        w.list()->verticalScrollBar()->setValue(6);
        QCOMPARE(w.board().top(), 6);
        w.list()->item(6)->setData(Qt::UserRole, 42);  // a mark that a rebuild would lose
        test::fireTimer(w.refreshTimer());
        QCOMPARE(w.list()->item(6)->data(Qt::UserRole).toInt(), 42);

        // Clark (line 6) is in; another station clocks him out at noon.
        QCOMPARE(colourOf(w.indicator(0)), QString("in"));
        ScriptedPrompter quiet;
        EmployeeStore other(s.folder, quiet);
        other.LoadEmployeeList(LoadMode::Full);
        other.slots[3].StatusCode = "OUT";
        other.slots[3].StatusTime = "12:00 pm";
        QCOMPARE(other.SaveEmployeeRecord(3), 0);
        test::fireTimer(w.refreshTimer());
        QVERIFY2(w.list()->item(6)->text().contains("OUT  12:00 pm"), qPrintable(w.list()->item(6)->text()));
        QCOMPARE(colourOf(w.indicator(0)), QString("out"));
        QCOMPARE(w.board().top(), 6);
        QCOMPARE(w.list()->verticalScrollBar()->value(), 6);
        QCOMPARE(w.list()->currentRow(), selected);
    }

    void theLockWantsItsPasswordAndApplyWritesTheRacks() {
        Staff s;
        RackOrganizer organizer(s.folder, s.employees);
        std::vector<PasswordPurpose> asked;
        bool give = false;
        RackOrganizerWindow w(organizer, s.prompter, [&](PasswordPurpose p) {
            asked.push_back(p);
            return give;
        });
        w.show();
        QVERIFY(w.lockNo()->isChecked());

        // Refused: "No" stays and the lists stay enabled.
        w.lockYes()->click();
        QCOMPARE(asked, std::vector<PasswordPurpose>{PasswordPurpose::LockRacks});
        QVERIFY(w.lockNo()->isChecked());
        QVERIFY(w.employeeList()->isEnabled());
        QVERIFY(!fileExists(s.folder.computerFile("screen3.img")));
        give = true;
        w.lockYes()->click();
        QVERIFY(w.lockYes()->isChecked());
        QVERIFY(!w.employeeList()->isEnabled());
        QVERIFY(fileExists(s.folder.computerFile("screen3.img")));
        w.lockNo()->click();
        QCOMPARE(asked.back(), PasswordPurpose::UnlockRacks);
        QVERIFY(w.employeeList()->isEnabled());

        // A right click needs a selected name first.
        w.rightClicked(QPoint(5, 5));
        QCOMPARE(s.prompter.shown.back().title, std::string(" Select a Name"));
        w.employeeList()->setCurrentRow(4);
        w.copySelected();
        w.copySelected();  // the same name again: nothing added
        QCOMPARE(w.personalList()->count(), 1);
        QCOMPARE(w.personalList()->item(0)->text(), QString("Evans , Ann Q   105\tRack 1"));
        w.personalList()->setCurrentRow(0);
        w.assignRack(14);
        QCOMPARE(w.personalList()->item(0)->text(), QString("Evans , Ann Q   105\tRack 14"));
        QVERIFY(w.findChild<QRadioButton*>("defaultPersonal")->isEnabled());
        w.findChild<QRadioButton*>("defaultPersonal")->click();
        w.apply();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const PersonalRacks racks = readPersonalRacks(s.folder);
        QVERIFY(racks.inUse);
        QCOMPARE(racks.entries.size(), size_t(1));
        QCOMPARE(racks.entries[0].second, 14);
    }

    // With QVL_SHOTS set to a folder, the windows are drawn there as PNGs.
    void screenshots() {
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        Staff s;
        ProjectList projects;
        projects.names[1] = "Dock";
        projects.names[2] = "Front Desk";
        StatusBoardWindow board(s.employees, projects, kToday, kDates);
        QTest::keyClicks(board.findBox(), "Hughes");
        test::saveScreenshot(&board, "status-board");

        RackOrganizer organizer(s.folder, s.employees);
        for (int i : {0, 2, 3, 7, 9}) QVERIFY(organizer.copy(i));
        QVERIFY(!organizer.assign(3, 2));
        RackOrganizerWindow racks(organizer, s.prompter, nullptr);
        racks.employeeList()->setCurrentRow(5);
        racks.personalList()->setCurrentRow(3);
        test::saveScreenshot(&racks, "rack-organizer");
    }
};

QTEST_MAIN(BoardWindowsTest)
#include "board_windows_test.moc"

// The accrual section of the employee window on the offscreen platform:
// the stored balances shown, the update refused while editing and run from
// its menu choice, the formulas copied back for Save, the comp adjustment
// control, the period panel with its calendar, renaming a leave label.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "admin/accrual_period_panel.h"
#include "admin/accrual_section.h"
#include "cards/card_creation.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"
#include "support/waiting.h"
#include "ui/look.h"

namespace qvl {
namespace {

// The expected dates in these tests read as month/day/year, e.g. "03/02/2026".
const DateFormats kF = DateFormats::forCode('1');

// Each answer is taken from the front of its queue. An empty queue answers Cancel or no text, so a
// test that queues too few answers sees a cancel instead of waiting for input.
struct ScriptedAccrualQuestions final : AccrualQuestions {
    std::vector<MethodAnswer> methods;
    std::vector<std::optional<std::string>> texts;
    std::vector<std::string> prompts, proposals;
    MethodAnswer askMethod(const Notice&) override {
        if (methods.empty()) return MethodAnswer::Cancel;
        const MethodAnswer a = methods.front();
        methods.erase(methods.begin());
        return a;
    }
    std::optional<std::string> askText(const std::string&, const std::string& prompt,
                                       const std::string& proposal) override {
        // The prompt and proposal are recorded before the queue is checked, so a cancelled
        // question can still be inspected.
        prompts.push_back(prompt);
        proposals.push_back(proposal);
        if (texts.empty()) return std::nullopt;
        auto a = texts.front();
        texts.erase(texts.begin());
        return a;
    }
};

// Ann with a sick formula of 1 hr per 40 hrs plus 8 hrs, paid, stored
// balances of an update of 2 to 8 March, and a card of that week: five
// 8-hour days and 8 hours of paid sick leave on the Monday.
struct Fixture {
    test::TempFolder t;
    // Members are built in declaration order, so the folder exists before the store, which uses
    // it.
    ProgramFolder folder = t.folder("BACKOFFICE");
    ScriptedPrompter prompter;
    ScriptedAccrualQuestions questions;
    EmployeeStore employees{folder, prompter};
    Settings settings;
    // The fixed clock makes every update in these tests carry the date 03/12/2026.
    FixedClock clock{DateTime::make(Date{2026, 3, 12}, 10, 0)};

    Fixture() {
        // Slot 1 holds the first person, because showEmployee(0) below means nobody is selected.
        EmployeeRecord& ann = employees.slots[1] = test::person("Smith", "Ann", "7");
        ann.SickEarnAmount = "1";
        ann.SickEarnUnit = "hr.";
        ann.SickPerAmount = "40";
        ann.SickPerUnit = "hrs.";
        ann.SickPresetAmount = "8";
        ann.SickPresetUnit = "hrs.";
        ann.SickPaid = -1;
        ann.VacationEarnAmount = "30";
        ann.VacationEarnUnit = "mins.";
        // Balances are in minutes. 540 shows as 9:00, 60 as 1:00, and -90 as "- 1:30". Comp time
        // is 600 plus the 30 adjustment, giving 630, which shows as 10:30.
        ann.SickEarned = 540;
        ann.SickUsed = 480;
        ann.SickBalance = 60;
        ann.VacationBalanceUnpaid = -90;
        ann.CompEarned = 600;
        ann.CompAdjustment = 30;
        ann.CompBalance = 630;
        ann.AccrualFrom = "03/02/2026";
        ann.AccrualTo = "03/08/2026";
        ann.AccrualRegularOnly = "no";
        ann.AccrualUpdated = "03/09/2026";
        employees.slots[2] = test::person("Jones", "Bob", "8");
        // Writing the file now gives onDisk the same starting state that the store holds in
        // memory.
        if (employees.SaveEmployeeFile() != 0) qFatal("cannot write the employee file");

        const CardRange week{Date{2026, 3, 2}, Date{2026, 3, 8}};
        const std::string dir = folder.path(cardFolderName(ann));
        createFolder(dir);
        Card c = newCard(ann, week, {kGeneralPurpose}, CardCreationSettings{}, kF);
        CardRecord& r = c.header();
        // Monday to Friday, clocked in at 8 and out at 4, is 40 hours of regular time, the amount
        // the sick formula earns on.
        for (int d = 0; d < 5; ++d) {
            r.Entries[size_t(timeSlot(0, d, 0))] = "08:00 am";
            r.Entries[size_t(timeSlot(0, d, 1))] = "04:00 pm";
            r.EntryDates[size_t(timeSlot(0, d, 0))] = r.DayDates[size_t(d + 1)];
            r.EntryDates[size_t(timeSlot(0, d, 1))] = r.DayDates[size_t(d + 1)];
        }
        // This comp slot entry is the 8 hours of paid sick leave on the Monday; after an update it
        // appears as 8:00 used.
        r.Entries[size_t(kFirstCompSlot)] = "PSL 08:00";
        if (writeCard(dir + "/" + cardFileName(week.first, week.last, kF), c) != 0) qFatal("cannot write the card");
    }

    // A fresh store and prompter read the file itself, so changes in f.employees that were only
    // held in memory cannot make a check pass.
    EmployeeRecord onDisk(int slot) const {
        ScriptedPrompter p;
        EmployeeStore s(folder, p);
        s.LoadEmployeeList(LoadMode::Full);
        return s.slots[size_t(slot)];
    }
};

// Reads the text of a table cell by row and column.
QString cell(const AccrualSection& s, int row, int column) { return s.table()->item(row, column)->text(); }

}  // namespace

class AccrualSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheStoredBalancesFormulasAndPeriod() {
        Fixture f;
        AccrualSection s(f.folder, f.employees, f.settings, f.prompter, f.questions, f.clock);
        s.showEmployee(1);
        QCOMPARE(cell(s, 0, 0), QString("Sick Time"));
        // Column 1 shows SickEarned (540) and column 3 the balance (60).
        QCOMPARE(cell(s, 0, 1), QString("9:00"));
        QCOMPARE(cell(s, 0, 3), QString("1:00"));
        QCOMPARE(cell(s, 0, 4), QString("-------"));
        // Row 1, column 6 shows VacationBalanceUnpaid, -90 minutes.
        QCOMPARE(cell(s, 1, 6), QString("- 1:30"));
        QCOMPARE(cell(s, 3, 0), QString("Comp. Time"));
        QCOMPARE(cell(s, 3, 1), QString("10:30"));
        QCOMPARE(s.resultCaption()->text(), QString("Results Based on Regular Hours Only    Updated : 03/09/2026"));
        QCOMPARE(s.periodPanel()->startText()->text(), QString("03/02/2026"));
        QCOMPARE(s.periodPanel()->endText()->text(), QString("03/08/2026"));
        const FormulaFields& sick = s.formula(LeaveKind::Sick);
        QCOMPARE(sick.amount[1]->text(), QString("40"));
        QCOMPARE(sick.unit[1]->currentText(), QString("hrs."));
        // "1 hr." reads as stored, and the unit follows the amount typed.
        QCOMPARE(sick.amount[0]->text(), QString("1"));
        QCOMPARE(sick.unit[0]->currentText(), QString("hr."));
        // The unit box follows the amount: "1" picks the singular "hr.", and "40" switches back to
        // "hrs.".
        sick.amount[1]->setText("1");
        QCOMPARE(sick.unit[1]->currentText(), QString("hr."));
        sick.amount[1]->setText("40");
        QCOMPARE(sick.unit[1]->currentText(), QString("hrs."));
        QVERIFY(sick.paid->isChecked());
        QCOMPARE(s.formula(LeaveKind::Vacation).unit[0]->currentText(), QString("mins."));
        // A unit that was stored empty shows as "hrs.".
        QCOMPARE(s.formula(LeaveKind::Vacation).unit[3]->currentText(), QString("hrs."));  // empty unit
        QVERIFY(sick.amount[0]->isReadOnly());

        // New: nothing of Ann's balances stays in the table.
        s.clearForNew();
        QCOMPARE(cell(s, 0, 1), QString());
        QCOMPARE(cell(s, 3, 1), QString());
        QCOMPARE(s.resultCaption()->text(), QString());

        // Nobody selected: blank fields and table.
        s.showEmployee(1);
        // Showing Ann first proves that slot 0 clears fields that were filled, rather than fields
        // that were already blank.
        s.showEmployee(0);
        QCOMPARE(cell(s, 0, 1), QString());
        QCOMPARE(sick.amount[1]->text(), QString());
    }

    void theUpdateIsRefusedWhileEditingAndSavesItsResultOtherwise() {
        Fixture f;
        AccrualSection s(f.folder, f.employees, f.settings, f.prompter, f.questions, f.clock);
        s.setEmployeeList({1, 2});
        s.showEmployee(1);
        // While editing, updateClicked only shows the refusal notice, and no method question is
        // asked.
        s.setEditing(true);
        s.updateClicked();
        QCOMPARE(f.prompter.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].title), QString("Update Accrued Hours"));
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].text),
                 QString("This function is not available while editing employee information."));
        s.setEditing(false);

        // Cancel on the method changes nothing.
        QSignalSpy updated(&s, &AccrualSection::employeesUpdated);
        f.questions.methods = {MethodAnswer::Cancel};
        // With false, only the employee shown is updated. The queued Cancel stops the update
        // before anything is written.
        s.runUpdate(false);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(f.onDisk(1).AccrualUpdated, std::string("03/09/2026"));

        f.questions.methods = {MethodAnswer::Overtime};
        s.runUpdate(false);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(s.resultCaption()->text(), QString("Results Based on Regular + O.T. Hours   Update :  03/12/2026"));
        // The 8-hour preset plus 1 hour for the week's 40 regular hours gives 9:00; column 2 shows
        // the 8 hours of sick leave used.
        QCOMPARE(cell(s, 0, 1), QString("9:00"));  // 8 hrs preset + 1 hr for 40 hrs
        QCOMPARE(cell(s, 0, 2), QString("8:00"));
        // With no overtime on the card, earned comp becomes 0, and the stored adjustment of 30
        // minutes alone makes 0:30.
        QCOMPARE(cell(s, 3, 1), QString("0:30"));  // no overtime: the adjustment alone
        const EmployeeRecord ann = f.onDisk(1);
        QCOMPARE(ann.AccrualUpdated, std::string("03/12/2026"));
        // The overtime method stores an empty AccrualRegularOnly, where the fixture had "no".
        QCOMPARE(ann.AccrualRegularOnly, std::string(""));
        QCOMPARE(ann.CompEarned, 0);

        // All employees: the proceed question, then the method.
        f.prompter.answers = {true};
        f.questions.methods = {MethodAnswer::RegularOnly};
        s.runUpdate(true);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(f.onDisk(2).AccrualUpdated, std::string("03/12/2026"));
        // Bob gets the period shown in the panel, which is Ann's, and not a period of his own.
        QCOMPARE(f.onDisk(2).AccrualTo, std::string("03/08/2026"));  // the period shown for Ann
        QVERIFY(s.resultCaption()->text().startsWith("Results Based on Regular Hours Only   Update :  "));
    }

    void theCompAdjustmentStepsWhileEditingAndGoesWithTheFormulasIntoTheRecord() {
        Fixture f;
        AccrualSection s(f.folder, f.employees, f.settings, f.prompter, f.questions, f.clock);
        s.showEmployee(1);
        QVERIFY(!s.adjustCaption()->isVisibleTo(&s));
        // Steps are ignored while viewing, so the adjustment total stays 0.
        s.adjustStep(true, false);  // not while viewing
        QCOMPARE(s.adjustment().total(), 0);

        s.setEditing(true);
        QVERIFY(s.adjustCaption()->isVisibleTo(&s));
        QVERIFY(!s.formula(LeaveKind::Sick).amount[0]->isReadOnly());
        QCOMPARE(s.adjustCaption()->text(), QString("Adjust Earned Comp Time"));
        // These twelve back steps add up to 75 minutes subtracted, as the caption shows.
        for (int i = 0; i < 7; ++i) s.adjustStep(false, true);
        s.adjustStep(false, false);
        s.adjustStep(false, false);
        s.adjustStep(false, false);
        s.adjustStep(false, false);
        s.adjustStep(false, false);
        QCOMPARE(s.adjustCaption()->text(), QString("Subtract 1 hrs. 15 mins."));

        const FormulaFields& vac = s.formula(LeaveKind::Vacation);
        // Unit index 0 reads back as "hr."/"hrs." and index 1 as "mins.", giving a formula of 1 hr
        // per 20 hrs plus 45 mins.
        vac.amount[0]->setText("1");
        vac.unit[0]->setCurrentIndex(0);
        vac.amount[1]->setText("20");
        vac.unit[1]->setCurrentIndex(0);
        vac.amount[2]->setText("45");
        vac.unit[2]->setCurrentIndex(1);
        vac.paid->setChecked(true);
        s.formula(LeaveKind::Sick).paid->setChecked(false);

        EmployeeRecord e = f.employees.slots[1];
        s.applyTo(e);
        QCOMPARE(e.VacationEarnAmount, std::string("1"));
        QCOMPARE(e.VacationEarnUnit, std::string("hr."));
        QCOMPARE(e.VacationPerUnit, std::string("hrs."));
        QCOMPARE(e.VacationPresetAmount, std::string("45"));
        QCOMPARE(e.VacationPresetUnit, std::string("mins."));
        // A ticked paid box is stored as -1 and an unticked one as 0.
        QCOMPARE(e.VacationPaid, int16_t(-1));
        QCOMPARE(e.SickPaid, int16_t(0));
        // applyTo adds the -75 step total to both the stored adjustment (30) and the comp balance
        // (630).
        QCOMPARE(e.CompAdjustment, 30 - 75);
        QCOMPARE(e.CompBalance, 630 - 75);
        QCOMPARE(e.AccrualFrom, std::string("03/02/2026"));

        // A click on the caption resets it; so does leaving the edit.
        QTest::mouseClick(s.adjustCaption(), Qt::LeftButton);
        QCOMPARE(s.adjustment().total(), 0);
        s.adjustStep(true, true);
        s.setEditing(false);
        QCOMPARE(s.adjustment().total(), 0);
        QCOMPARE(s.adjustCaption()->text(), QString("Adjust Earned Comp Time"));
    }

    void thePeriodPanelPicksTheDatesTheUpdateUses() {
        Fixture f;
        AccrualSection s(f.folder, f.employees, f.settings, f.prompter, f.questions, f.clock);
        // The section must be shown for isVisible to reflect whether the panel is open.
        s.show();
        s.showEmployee(1);
        QVERIFY(!s.periodPanel()->isVisible());
        // moreInfoClicked returns true only when it opened the panel, and false when the panel was
        // already open.
        QVERIFY(s.moreInfoClicked());
        QVERIFY(s.periodPanel()->isVisible());
        QVERIFY(!s.moreInfoClicked());  // already shown

        CalendarMode asked{};
        // The stub stands in for the calendar: it records the mode it was asked for and moves the
        // end date to 4 March.
        s.periodPanel()->setPicker([&](CalendarMode mode, const CalendarDates& dates, const Date&) {
            asked = mode;
            CalendarDates out = dates;
            out.end = Date{2026, 3, 4};
            return std::optional<CalendarDates>(out);
        });
        // Passing true picks the end date, which is why the mode asked for is AccrualEnd.
        s.periodPanel()->pickDate(true);
        QCOMPARE(int(asked), int(CalendarMode::AccrualEnd));
        QCOMPARE(s.periodPanel()->endText()->text(), QString("03/04/2026"));

        f.questions.methods = {MethodAnswer::RegularOnly};
        s.runUpdate(false);
        const EmployeeRecord ann = f.onDisk(1);
        QCOMPARE(ann.AccrualTo, std::string("03/04/2026"));
        // From 2 to 4 March there are 3 days of 8 hours, so 24 hours. At 1 hour per 40, that earns
        // 24/40 hour, which is 36 minutes, on top of the 480-minute preset.
        QCOMPARE(ann.SickEarned, 480 + 36);  // 24 hrs worked: 60% of one hour

        QTest::mouseClick(s.periodPanel()->closeButton(), Qt::LeftButton);
        QVERIFY(!s.periodPanel()->isVisible());
    }

    void aRightClickOnALeaveLabelRenamesItForTheWholeFolder() {
        Fixture f;
        AccrualSection s(f.folder, f.employees, f.settings, f.prompter, f.questions, f.clock);
        s.showEmployee(1);
        QSignalSpy changed(&s, &AccrualSection::labelsChanged);
        QLabel* sick = s.formula(LeaveKind::Sick).label;

        // The first right-click gets no text, which cancels; the second gets "Accrue Wellness
        // Days".
        f.questions.texts = {std::nullopt, std::string("Accrue Wellness Days")};
        QTest::mouseClick(sick, Qt::RightButton);  // cancelled
        QCOMPARE(changed.count(), 0);
        // A cancelled rename writes no labels file.
        QVERIFY(!fileExists(f.folder.path(names::Labels)));
        QTest::mouseClick(sick, Qt::RightButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.questions.proposals.front(), std::string("Sick Time"));
        QVERIFY(f.questions.prompts.front().find("\nSICK TIME\n") != std::string::npos);
        // The name is stored without the "Accrue " lead. The label and the table row show a
        // shorter "Wellness ".
        QCOMPARE(readLabels(f.folder).leaveName(1), std::string("Wellness Days"));
        QCOMPARE(sick->text(), QString("Wellness "));
        QCOMPARE(cell(s, 0, 0), QString("Wellness "));
        QTest::mouseClick(sick, Qt::LeftButton);  // only the right button asks
        // Still two prompts: the left click asked nothing.
        QCOMPARE(f.questions.prompts.size(), size_t(2));
    }

    // With QVL_SHOTS set to a folder, the section is drawn there as PNGs
    // (viewing with the period panel, and editing with an adjustment).
    void screenshots() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        // The test is skipped unless QVL_SHOTS names a folder.
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        Fixture f;
        QWidget frame;
        ui::applyDialogLook(&frame);
        auto* layout = new QVBoxLayout(&frame);
        auto* s = new AccrualSection(f.folder, f.employees, f.settings, f.prompter, f.questions, f.clock, &frame);
        layout->addWidget(s);
        s->showEmployee(1);
        frame.show();
        // Waiting until the window is exposed keeps the grab from capturing a frame that has not
        // been drawn yet.
        QVERIFY(test::waitExposed(&frame));
        s->moreInfoClicked();
        frame.adjustSize();
        // A short wait after adjustSize lets the new layout be drawn before the grab.
        QTest::qWait(100);
        QVERIFY(frame.grab().save(shots + "/accrual-section-viewing.png"));
        s->periodPanel()->hide();
        s->setEditing(true);
        for (int i = 0; i < 8; ++i) s->adjustStep(false, true);
        frame.adjustSize();
        QTest::qWait(100);
        QVERIFY(frame.grab().save(shots + "/accrual-section-editing.png"));
    }
};

}  // namespace qvl

QTEST_MAIN(qvl::AccrualSectionTest)
#include "accrual_section_test.moc"

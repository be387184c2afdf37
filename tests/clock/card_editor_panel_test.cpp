// The card editor in the clock window, driven as its users would: a
// manager through "Edit Card" of the manager panel (cells chosen on the
// card, times typed on the keypad and the keyboard, compensation taken
// from the balances, Save and Cancel), an employee through the ribbon's
// "Edit" and "Comp." on the open card, and "Update Info" on the card's back.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "admin/project_list_window.h"
#include "admin/security_file.h"
#include "cards/card_creation.h"
#include "cards/card_editor_text.h"
#include "clock/card_display.h"
#include "clock/card_editor_panel.h"
#include "clock/card_panel.h"
#include "clock/clock_ribbon.h"
#include "clock/clock_window.h"
#include "clock/manager_panel.h"
#include "store/card.h"
#include "store/employee_fixture.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

// The clock's date for every fixture. The card week starts on kMonday and runs seven days, so
// Friday is row 4 and, at 4 cells per row, its IN cell is TimeLabel_16.
const Date kToday{2026, 12, 11};  // a Friday
const Date kMonday{2026, 12, 7};

// Reads a file whole as bytes, so that a cancelled edit can be shown to leave it exactly as it
// was.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A clock window host with one employee in slot 1. selfEdit is that employee's self-edit right,
// which decides whether the ribbon shows Edit and Comp (see the table test).
struct Fixture : test::ClockWindowFixture {
    std::unique_ptr<Form1> window;

    explicit Fixture(const char* selfEdit = " ") : ClockWindowFixture(DateTime::make(kToday, 10, 0)) {
        SecurityRecord rec;
        // Management is allowed in the security record the host starts with.
        rec.AllowManagement = -1;
        employees.slots[1] = test::person("Adams", "Ann", "101");
        employees.slots[1].SelfEdit = selfEdit;
        employees.slots[1].Birthdate = 1032290;  // March 22, 1990
        // Balances are held in minutes: 40 x 60 = 2400 shows as 40:00, and 16 x 60 + 30 = 990 as
        // 16:30.
        employees.slots[1].SickBalance = 40 * 60;
        employees.slots[1].VacationBalance = 16 * 60 + 30;
        startHost(rec);
    }

    // Writes a new card for slot 1's week with the given projects into the host folder, creating
    // the folder first, and returns its path; a failed write ends the run.
    std::string card(const std::vector<std::string>& projects = {kGeneralPurpose}) {
        const EmployeeRecord& e = employees.slots[1];
        const CardRange week{kMonday, kMonday.addDays(6)};
        const DateFormats& f = started.state.settings.dates;
        Card c = newCard(e, week, projects, CardCreationSettings::defaults(), f);
        const std::string path = newCardPath(folder, e, week, f);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (writeCard(path, c) != 0) qFatal("card");
        return path;
    }
    // Reads the card back from disk, to tell saved data apart from what the display shows; an
    // unreadable card ends the run.
    Card onDisk(const std::string& path) const {
        CardReadResult r = readCard(path);
        if (!r.card) qFatal("card unreadable");
        return std::move(*r.card);
    }

    ManagerPanel* panel() const { return window->managerPanel(); }
    CardEditorPanel* managerEditor() const { return panel()->editorPanel(); }
    template <class T>
    T* child(QWidget* in, const char* name) const {
        T* w = in->findChild<T*>(QLatin1String(name));
        if (!w) qFatal("no %s", name);
        return w;
    }
    QLabel* cell(CardDisplay* d, const char* name) const { return child<QLabel>(d, name); }
    void click(QWidget* in, const char* name) const { child<QPushButton>(in, name)->click(); }
    // "Manage Cards", "Show Cards" and "Edit Card" on the first card.
    void editFirstCard() {
        window = makeWindow();
        window->button("IconButton6")->click();
        click(panel(), "showCards");
        click(panel(), "editCard");
    }
    // Title of the newest prompt, or empty when none was shown.
    std::string lastTitle() const { return prompter.shown.empty() ? "" : prompter.shown.back().title; }
};

// A cell is clicked on the card as a user does it.
void clickCell(QLabel* cell) { QTest::mouseClick(cell, Qt::LeftButton); }

}  // namespace

class CardEditorPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test function gets its own watchdog, created before it runs and deleted after it.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void aManagerTypesATimeIntoAChosenCellAndSavesIt() {
        Fixture f;
        const std::string path = f.card();
        // Held by another station: refused, and the panel stays as it was.
        {
            // Another station takes the card's lock. The block's end drops that station, and the
            // next Edit Card below then succeeds.
            test::Station other("BACKOFFICE", "hold-lock|" + path);
            QCOMPARE(QString::fromStdString(other.readLine()), QString("LOCKED"));
            f.editFirstCard();
            // The attempt is refused with the not-available prompt: nothing is being edited, and
            // the card list and the employee box stay usable.
            QCOMPARE(f.lastTitle(), std::string(editor_text::NotAvailableTitle));
            QVERIFY(!f.panel()->editing());
            QVERIFY(f.panel()->cardList()->isVisible() && f.panel()->cardList()->isEnabled());
            QVERIFY(f.child<QComboBox>(f.panel(), "employees")->isEnabled());
        }
        f.click(f.panel(), "editCard");
        QVERIFY(f.panel()->editing());
        CardEditorPanel* editor = f.managerEditor();
        QVERIFY(editor->isVisible());
        // The lists wait and the other commands are put away; Finished stays, refused.
        QVERIFY(!f.child<QComboBox>(f.panel(), "employees")->isEnabled());
        QVERIFY(!f.panel()->cardList()->isVisible());
        QVERIFY(!f.child<QPushButton>(f.panel(), "changeStatus")->isVisible());
        // Finished is refused while editing, with a prompt, and the panel stays up.
        f.click(f.panel(), "finished");
        QCOMPARE(f.lastTitle(), std::string("Editing a Time Card"));
        QVERIFY(f.panel()->isVisible());
        QCOMPARE(editor->findChild<QLabel*>("selectText")->text(), QString(editor_text::Select));

        // The OUT cell of Monday's first line, chosen on the card: red.
        CardDisplay* d = f.panel()->display();
        // Choosing cell 1, the OUT of the first line, marks it red; the IN cell 0 is not marked
        // green.
        clickCell(f.cell(d, "TimeLabel_1"));
        QCOMPARE(editor->editor()->selectedCell(), 1);
        QVERIFY(f.cell(d, "TimeLabel_1")->styleSheet().contains("#c00000"));
        QVERIFY(!f.cell(d, "TimeLabel_0")->styleSheet().contains("#00a000"));

        // 0, 8, then 7 is no first minute digit: the boxes stay as they were.
        f.click(editor, "key0");
        f.click(editor, "key8");
        QCOMPARE(editor->boxesText(), QString("08____"));
        f.click(editor, "key7");
        QCOMPARE(editor->boxesText(), QString("08____"));
        // A half-filled time is not inserted.
        f.click(editor, "insertTime");
        QCOMPARE(f.cell(d, "TimeLabel_1")->text().trimmed(), QString());
        f.click(editor, "key3");
        f.click(editor, "key0");
        // PM completes the boxes as 0830PM.
        f.click(editor, "keyPM");
        QCOMPARE(editor->boxesText(), QString("0830PM"));
        f.click(editor, "insertTime");
        // A time inserted by a manager carries one star; the file stays untouched until Save.
        QCOMPARE(f.cell(d, "TimeLabel_1")->text().trimmed(), QString("*08:30 pm"));
        QVERIFY(f.onDisk(path).records[0].Entries[1].find_first_not_of(' ') == std::string::npos);

        // Save writes the entry with a date beside it, ends editing, releases the lock and gives
        // the card list back.
        f.click(editor, "editorSave");
        QVERIFY(!f.panel()->editing());
        QVERIFY(!editor->isVisible());
        QVERIFY(f.panel()->cardList()->isVisible() && f.panel()->cardList()->isEnabled());
        QVERIFY(!cardInUse(path));
        const Card saved = f.onDisk(path);
        QCOMPARE(QString::fromStdString(saved.records[0].Entries[1]).trimmed(), QString("*08:30 pm"));
        QVERIFY(!QString::fromStdString(saved.records[0].EntryDates[1]).trimmed().isEmpty());
        // The card shown again is the file's, and Finished goes back to the rack.
        QCOMPARE(f.cell(d, "TimeLabel_1")->text().trimmed(), QString("*08:30 pm"));
        f.click(f.panel(), "finished");
        QVERIFY(!f.panel()->isVisible());
    }

    void cancelLeavesTheFileAsItWasAndAnotherProjectWaits() {
        Fixture f;
        const std::string path = f.card({kGeneralPurpose, "Sales"});
        const std::string before = bytesOf(path);
        f.editFirstCard();
        CardEditorPanel* editor = f.managerEditor();
        CardDisplay* d = f.panel()->display();
        QCOMPARE(editor->editor()->selectedCell(), 0);  // the first cell of line 0 to begin with

        // The keyboard: Down to the next cell, Right to the line below,
        // digits, "+" for AM and Enter for "Insert Time".
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClick(editor, Qt::Key_Right);
        QCOMPARE(editor->editor()->selectedCell(), 29);
        QTest::keyClicks(editor, "0945");
        // Backspace drops the last digit and 5 puts it back, leaving 0945.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_5);
        // Plus sets AM and Enter inserts, giving *09:45 am.
        QTest::keyClick(editor, Qt::Key_Plus);
        QTest::keyClick(editor, Qt::Key_Enter);
        QCOMPARE(f.cell(d, "TimeLabel_29")->text().trimmed(), QString("*09:45 am"));

        // Another project of the card: save or cancel first.
        d->chooseProject(1);
        QCOMPARE(f.lastTitle(), std::string(editor_text::SaveOrCancelTitle));
        QCOMPARE(d->shownProject(), 0);
        QCOMPARE(f.cell(d, "TimeLabel_29")->text().trimmed(), QString("*09:45 am"));

        // Cancel ends editing, leaves the file byte for byte as it was, clears the unsaved cell
        // and releases the lock.
        f.click(editor, "editorCancel");
        QVERIFY(!f.panel()->editing());
        QVERIFY(bytesOf(path) == before);
        QCOMPARE(f.cell(d, "TimeLabel_29")->text().trimmed(), QString());
        QVERIFY(!cardInUse(path));
    }

    void theProjectListAddsAProjectThatSaveWrites() {
        Fixture f;
        const std::string path = f.card();
        f.editFirstCard();
        CardDisplay* d = f.panel()->display();
        // Runs when the project list window opens modally: its first row is chosen and added.
        test::whenModal<Form23>([](Form23* w) {
            w->list()->setCurrentRow(0);  // the employee's department
            w->button("Add")->click();
        });
        // Opening the project list adds that project as record 1, and the display and the editor
        // both move to it, at cell 0.
        f.click(f.managerEditor(), "projectList");
        QCOMPARE(f.lastTitle(), std::string(editor_text::ProjectListChangedTitle));
        // The added project is the one shown and edited now: a time typed
        // goes into its record, and the first project keeps its cells.
        QCOMPARE(d->shownProject(), 1);
        QCOMPARE(f.managerEditor()->editor()->record(), 1);
        QCOMPARE(f.managerEditor()->editor()->selectedCell(), 0);
        // 0700 with Plus and Enter gives *07:00 am in record 1's first cell, while record 0 stays
        // blank.
        QTest::keyClicks(f.managerEditor(), "0700");
        QTest::keyClick(f.managerEditor(), Qt::Key_Plus);
        QTest::keyClick(f.managerEditor(), Qt::Key_Enter);
        QCOMPARE(f.cell(d, "TimeLabel_0")->text().trimmed(), QString("*07:00 am"));
        // Collects the visible project menu items, which now include Sales.
        QStringList menu;
        for (QAction* a : d->findChild<QMenu*>("menu_Project")->actions())
            if (a->isVisible()) menu << a->text().trimmed();
        QVERIFY(menu.contains("Sales"));
        // The file keeps one project until Save, which writes both, the new one with its time.
        QCOMPARE(f.onDisk(path).projectCount(), 1);
        f.click(f.managerEditor(), "editorSave");
        const Card saved = f.onDisk(path);
        QCOMPARE(saved.projectCount(), 2);
        QCOMPARE(QString::fromStdString(saved.records[1].ProjectName).trimmed(), QString("Sales"));
        QCOMPARE(QString::fromStdString(saved.records[1].Entries[0]).trimmed(), QString("*07:00 am"));
        QVERIFY(saved.records[0].Entries[0].find_first_not_of(' ') == std::string::npos);
    }

    void compensationTakesFromTheBalanceShownBesideItsType() {
        Fixture f;
        // SickPaid is set and the employee file is saved before the card is made, so the card's
        // back shows the paid sick balance, 40:00.
        f.employees.slots[1].SickPaid = -1;
        QCOMPARE(f.employees.SaveEmployeeFile(), 0);
        const std::string path = f.card();
        f.editFirstCard();
        CardEditorPanel* editor = f.managerEditor();
        CardDisplay* d = f.panel()->display();
        QCOMPARE(f.cell(d, "balancePaid_0")->text(), QString("40:00"));
        // Compensation mode shows each type's available balance: sick 40:00 and vacation 16:30.
        f.child<QRadioButton>(editor, "otherCompensation")->click();
        QVERIFY(f.child<QLabel>(editor, "available_0")->isVisible());
        QCOMPARE(f.child<QLabel>(editor, "available_0")->text(), QString("40:00"));
        QCOMPARE(f.child<QLabel>(editor, "available_2")->text(), QString("16:30"));
        // Time cells are not chosen in this mode; compensation cells are.
        clickCell(f.cell(d, "TimeLabel_4"));
        QCOMPARE(editor->editor()->selectedCell(), 0);
        clickCell(f.cell(d, "OtherHrs_2"));  // Tuesday
        QCOMPARE(editor->editor()->selectedCompCell(), 2);
        f.child<QRadioButton>(editor, "compType_0")->click();
        // 8 hours and 0 minutes show as 08. Insert writes PSL 08:00 and lowers the sick balance to
        // 40:00 - 8:00 = 32:00.
        editor->setCompAmount(8, 0);
        QCOMPARE(f.child<QLabel>(editor, "compHoursValue")->text(), QString("08"));
        f.click(editor, "editorInsert");
        QCOMPARE(f.cell(d, "OtherHrs_2")->text().trimmed(), QString("PSL 08:00"));
        QCOMPARE(f.child<QLabel>(editor, "available_0")->text(), QString("32:00"));
        // Undo gives the hours back.
        f.click(editor, "editorUndo");
        QCOMPARE(f.child<QLabel>(editor, "available_0")->text(), QString("40:00"));
        QCOMPARE(f.cell(d, "OtherHrs_2")->text().trimmed(), QString());
        f.click(editor, "editorInsert");

        // Mileage: the miles cells are chosen, the list gives the value.
        f.child<QRadioButton>(editor, "compType_13")->click();
        QVERIFY(!f.child<QPushButton>(editor, "editorInsert")->isEnabled());
        QVERIFY(f.child<QListWidget>(editor, "milesList")->isVisible());
        clickCell(f.cell(d, "Label50_9"));  // Wednesday
        editor->chooseMiles(42);
        QCOMPARE(f.cell(d, "Label50_9")->text().trimmed(), QString("042"));

        // Save writes the compensation at Entries[96 + 2] and the miles into DayMiles[2]. The
        // employee file gets a sick balance of 32 x 60 = 1920 minutes and 480 minutes used.
        f.click(editor, "editorSave");
        const Card saved = f.onDisk(path);
        QCOMPARE(QString::fromStdString(saved.records[0].Entries[96 + 2]).trimmed(), QString("PSL 08:00"));
        QCOMPARE(QString::fromStdString(saved.records[0].DayMiles[2]), QString("042"));
        EmployeeStore reread(f.folder, f.prompter);
        reread.LoadEmployeeList(LoadMode::Full);
        QCOMPARE(reread.slots[1].SickBalance, 32 * 60);
        QCOMPARE(reread.slots[1].SickUsed, 8 * 60);
        // The card shown again after the save carries the new balance on its back.
        QVERIFY(!f.panel()->editing());
        QCOMPARE(f.cell(d, "balancePaid_0")->text(), QString("32:00"));
        QVERIFY(d->leaveBalancesShown());
    }

    void anEmployeeEditsTheOpenCardFromTheRibbonAndSavesWithTwoStars() {
        Fixture f("Y");
        const std::string path = f.card();
        f.window = f.makeWindow();
        f.window->openCard(0);
        QVERIFY(f.window->openCardState());
        CardPanel* cp = f.window->cardPanel();
        QVERIFY(f.window->button("RibbonEdit")->isVisible());
        QVERIFY(f.window->button("RibbonComp")->isVisible());
        f.window->button("RibbonEdit")->click();
        CardEditorPanel* editor = cp->editorPanel();
        QVERIFY(editor->isVisible());
        // For this employee Cancel reads Finish, and Update Info is hidden.
        QCOMPARE(f.child<QPushButton>(editor, "editorCancel")->text(), QString(editor_text::Finish));
        QVERIFY(!f.child<QPushButton>(editor, "editorUpdateInfo")->isVisible());
        // The clock session's lock is the one held: no second lock was taken.
        QVERIFY(cardInUse(path));

        // The chosen IN cell is marked green; the time an employee inserts carries two stars.
        clickCell(f.cell(cp->display(), "TimeLabel_16"));  // Friday, IN
        QVERIFY(f.cell(cp->display(), "TimeLabel_16")->styleSheet().contains("#00a000"));
        QTest::keyClicks(editor, "0800");
        f.click(editor, "keyAM");
        f.click(editor, "insertTime");
        QCOMPARE(f.cell(cp->display(), "TimeLabel_16")->text().trimmed(), QString("**08:00 am"));
        // Finish hides the editor but keeps the edit, which the ribbon's Undo can still take back.
        f.click(editor, "editorCancel");  // "Finish": the editor goes, the edit waits
        QVERIFY(!editor->isVisible());
        QVERIFY(f.window->button("RibbonUndo")->isEnabled());
        QCOMPARE(f.cell(cp->display(), "TimeLabel_16")->text().trimmed(), QString("**08:00 am"));

        // Save ends the open card, releases the lock and writes the entry.
        f.window->button("RibbonSave")->click();
        QVERIFY(!f.window->openCardState());
        QVERIFY(!cardInUse(path));
        QCOMPARE(QString::fromStdString(f.onDisk(path).records[0].Entries[16]).trimmed(), QString("**08:00 am"));

        // Opened again: an edit undone from the ribbon leaves the card as opened.
        f.window->openCard(0);
        f.window->button("RibbonEdit")->click();
        clickCell(f.cell(cp->display(), "TimeLabel_17"));
        QTest::keyClicks(editor, "1200");
        // Minus sets PM, and Return inserts just as Enter does.
        QTest::keyClick(editor, Qt::Key_Minus);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(f.cell(cp->display(), "TimeLabel_17")->text().trimmed(), QString("**12:00 pm"));
        // The queued yes answers the undo-all prompt. Only this opening's edit is undone, the
        // saved 08:00 am stays, and the editor closes.
        f.prompter.answers.push_back(true);
        f.window->button("RibbonUndo")->click();
        QCOMPARE(f.lastTitle(), std::string(editor_text::UndoAllTitle));
        QVERIFY(!editor->isVisible());
        QCOMPARE(f.cell(cp->display(), "TimeLabel_17")->text().trimmed(), QString());
        QCOMPARE(f.cell(cp->display(), "TimeLabel_16")->text().trimmed(), QString("**08:00 am"));
        f.window->button("RibbonSave")->click();
        QVERIFY(QString::fromStdString(f.onDisk(path).records[0].Entries[17]).trimmed().isEmpty());
    }

    void anEmployeeDeclaresTipsFromTheTipsCellOfTheOpenCard() {
        Fixture f;
        const std::string path = f.card();
        std::vector<bool> asked;
        // Clicking a tips cell on the open card asks through this hook, passing true for an
        // employee, and writes the answer into the cell.
        f.hooks.card.askTips = [&](bool byEmployee) -> std::optional<std::string> {
            asked.push_back(byEmployee);
            return std::string("12.50**");
        };
        f.window = f.makeWindow();
        f.window->openCard(0);
        CardDisplay* d = f.window->cardPanel()->display();
        clickCell(f.cell(d, "EnterTip_4"));
        QCOMPARE(asked, std::vector<bool>{true});
        QCOMPARE(f.cell(d, "EnterTip_4")->text().trimmed(), QString("12.50**"));
        // The tips total drops the stars: 12.50.
        QCOMPARE(f.cell(d, "Label29_1")->text().trimmed(), QString("12.50"));
        // On disk at once, as every change of the open card is.
        QCOMPARE(QString::fromStdString(f.onDisk(path).header().DayTips[5]).trimmed(), QString("12.50**"));
        // Save closes this card before the quick view below.
        f.window->button("RibbonSave")->click();

        // A quick view only looks.
        f.started.state.quickView = true;
        f.window->quickView(0);
        QVERIFY(f.window->openCardState() && f.window->openCardState()->quickView);
        clickCell(f.cell(d, "EnterTip_3"));
        QCOMPARE(asked.size(), size_t(1));
    }

    void theSelfEditRightDecidesWhichRibbonButtonsShow() {
        // Each right paired with whether Edit and Comp show: Y shows both, C only Comp, and blank
        // and N neither.
        const struct {
            const char* right;
            bool edit, comp;
        } cases[] = {{"Y", true, true}, {"C", false, true}, {" ", false, false}, {"N", false, false}};
        for (const auto& c : cases) {
            Fixture f(c.right);
            f.card();
            f.window = f.makeWindow();
            f.window->openCard(0);
            QCOMPARE(f.window->button("RibbonEdit")->isVisible(), c.edit);
            QCOMPARE(f.window->button("RibbonComp")->isVisible(), c.comp);
            if (!c.comp) continue;
            // Comp opens the editor in compensation mode; time entries can be chosen only when
            // Edit is allowed as well.
            f.window->button("RibbonComp")->click();
            CardEditorPanel* editor = f.window->cardPanel()->editorPanel();
            QVERIFY(editor->isVisible());
            QVERIFY(f.child<QRadioButton>(editor, "otherCompensation")->isChecked());
            QCOMPARE(f.child<QRadioButton>(editor, "timeEntries")->isEnabled(), c.edit);
        }
    }

    void updateInfoOnTheBackRefreshesThePayData() {
        Fixture f;
        const std::string path = f.card();
        f.window = f.makeWindow();
        f.window->button("IconButton6")->click();
        f.click(f.panel(), "showCards");
        CardDisplay* d = f.panel()->display();
        d->flip(true);
        auto* update = f.child<QPushButton>(d, "updateInfo");
        QVERIFY(update->isVisible());
        QCOMPARE(f.cell(d, "RateLabel_20")->text(), QString("12.50"));

        // The rate changes in the store; answering No leaves the card's 12.50 on disk.
        f.employees.slots[1].HourlyRate = "15.75";
        f.prompter.answers.push_back(false);  // No: nothing changes
        update->click();
        QCOMPARE(f.lastTitle(), std::string(editor_text::UpdateTitle));
        QCOMPARE(QString::fromStdString(f.onDisk(path).header().HourlyRate).trimmed(), QString("12.50"));
        f.prompter.answers.push_back(true);
        // Yes writes 15.75 to the card and redraws the back, which stays shown.
        update->click();
        QCOMPARE(QString::fromStdString(f.onDisk(path).header().HourlyRate).trimmed(), QString("15.75"));
        QVERIFY(d->backShown());
        QCOMPARE(f.cell(d, "RateLabel_20")->text(), QString("15.75"));

        // While the card is edited the back has no "Update Info"; the editor has.
        f.click(f.panel(), "editCard");
        d->flip(true);
        QVERIFY(!update->isVisible());
        QVERIFY(f.child<QPushButton>(f.managerEditor(), "editorUpdateInfo")->isVisible());
    }

    // With QVL_SHOTS set to a folder, the editor is drawn there as PNGs.
    void screenshots() {
        // The test is skipped unless QVL_SHOTS names a folder.
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        {
            Fixture f;
            f.card();
            f.editFirstCard();
            f.window->resize(1024, 768);
            CardEditorPanel* editor = f.managerEditor();
            CardDisplay* d = f.panel()->display();
            clickCell(f.cell(d, "TimeLabel_0"));
            QTest::keyClicks(editor, "0815");
            QTest::keyClick(editor, Qt::Key_Plus);
            QTest::keyClick(editor, Qt::Key_Enter);
            clickCell(f.cell(d, "TimeLabel_1"));
            // A half-typed time is left in the boxes for the picture.
            QTest::keyClicks(editor, "043");
            // A short wait lets the window paint before it is grabbed.
            QTest::qWait(50);
            QVERIFY(f.window->grab().save(shots + "/editor-time-entries.png"));
            f.child<QRadioButton>(editor, "otherCompensation")->click();
            clickCell(f.cell(d, "OtherHrs_4"));
            f.child<QRadioButton>(editor, "compType_2")->click();
            editor->setCompAmount(4, 30);
            f.click(editor, "editorInsert");
            QTest::qWait(50);
            QVERIFY(f.window->grab().save(shots + "/editor-compensation.png"));
            f.child<QRadioButton>(editor, "compType_13")->click();
            clickCell(f.cell(d, "Label50_8"));
            QTest::qWait(50);
            QVERIFY(f.window->grab().save(shots + "/editor-miles.png"));
        }
        Fixture f("Y");
        f.card();
        f.window = f.makeWindow();
        f.window->resize(1024, 768);
        f.window->openCard(0);
        f.window->button("RibbonEdit")->click();
        CardPanel* cp = f.window->cardPanel();
        clickCell(f.cell(cp->display(), "TimeLabel_16"));
        QTest::keyClicks(cp->editorPanel(), "07");
        QTest::qWait(50);
        QVERIFY(f.window->grab().save(shots + "/editor-employee.png"));
        f.window->cardPanel()->save();

        // A third fixture shows a card's back with Update Info, from the manager panel.
        Fixture m;
        m.card();
        m.window = m.makeWindow();
        m.window->resize(1024, 768);
        m.window->button("IconButton6")->click();
        m.click(m.panel(), "showCards");
        m.panel()->display()->flip(true);
        QTest::qWait(50);
        QVERIFY(m.window->grab().save(shots + "/card-back-update-info.png"));
    }

private:
    // Created in init and deleted in cleanup for each test function.
    QTimer* watchdog_ = nullptr;
};

QTEST_MAIN(CardEditorPanelTest)
#include "card_editor_panel_test.moc"

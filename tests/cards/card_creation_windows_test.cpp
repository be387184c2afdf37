// The windows of card creation driven as a manager would: the creation
// window on a real program folder, a date conflict answered in its window,
// the holiday editor and the calendar.
#include "support/modal_watchdog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "admin/password_check.h"
#include "cards/calendar_window.h"
#include "cards/card_creation_window.h"
#include "cards/card_scan_panel.h"
#include "cards/conflict_window.h"
#include "cards/holiday_editor.h"
#include "messages/missing_card_panel.h"
#include "messages/panel_window.h"
#include "store/card.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/text.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::whenModal;

namespace {

// The fixture clock is set to kMonday, so the creation window's start date and weekday labels are
// expected to show this day; weekCard builds its path from kMonday and kSunday.
const Date kMonday{2026, 12, 7};
const Date kSunday{2026, 12, 13};

// Builds a program folder in a temporary directory with two employees in slots 1 and 2, and wraps
// them in the context the card windows take. Members initialise in declaration order, so context
// must stay after every member it is built from.
struct Fixture {
    test::TempFolder dir;
    ProgramFolder folder = dir.folder();
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    // The clock is fixed at 9:00 on kMonday, so each run sees the same "now" and the same default
    // start date.
    FixedClock clock{DateTime::make(kMonday, 9, 0)};
    std::string department = kNoDepartmentRestriction;
    DateFormats dates = DateFormats::forCode('1');
    CardCreationContext context{folder, employees, department, clock, dates, prompter};

    Fixture() {
        employees.slots[1] = test::person("Adams", "Ann", "1");
        employees.slots[2] = test::person("Baker", "Bob", "2");
    }
    // Path of the card the window should create for that slot's employee for the kMonday to
    // kSunday week, so a test can check whether that file exists.
    std::string weekCard(int slot) const { return newCardPath(folder, employees.slots[size_t(slot)], {kMonday, kSunday}, dates); }
    // Titles of every notice the scripted prompter has shown, in order, so a test can compare the
    // whole dialogue sequence at once.
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const Notice& n : prompter.shown) t.push_back(n.title);
        return t;
    }
};

// Looks a widget up by object name. It logs the missing name before returning null, so a renamed
// widget shows up in the output and is not just a null pointer.
template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qWarning("missing %s", name);
    return c;
}

// Returns an empty string when the label is missing, so a comparison fails instead of
// dereferencing null.
QString labelText(QWidget* w, const char* name) {
    auto* l = child<QLabel>(w, name);
    return l ? l->text() : QString();
}

// Chooses an entry of the menu a call opens, by keyboard.
void chooseFromMenu(int entry) {
    // The timer is parented to the application, so it outlives the click that opens the menu. The
    // click blocks in the menu's own event loop, and only this timer, firing every 10 ms inside
    // that loop, can answer it.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The menu may not have popped up yet, so it is polled until it appears; only then does
        // the timer stop and delete itself.
        if (!menu) return;
        timer->stop();
        timer->deleteLater();
        menu->setActiveAction(menu->actions().at(entry));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    timer->start(10);
}

}  // namespace

class CardCreationWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test runs under a fresh modal watchdog, and cleanup deletes it, so a dialog left open
    // by one test cannot hang the next.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void aWeekOfCardsForTheMarkedEmployee() {
        Fixture f;
        Form4 w(f.context);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Create Time Cards"));
        // Everything fits a 1024x768 screen below a title bar.
        QVERIFY2(w.minimumSizeHint().width() <= 1024 && w.minimumSizeHint().height() <= 700,
                 qPrintable(QString("%1x%2").arg(w.minimumSizeHint().width()).arg(w.minimumSizeHint().height())));
        // Before any box is checked, the first kind of card is the default and the "selected
        // employees" choice is disabled; checking Baker's box (row 1, slot 2) enables and selects
        // it.
        QVERIFY(child<QRadioButton>(&w, "kind0")->isChecked());
        QCOMPARE(labelText(&w, "startDate"), QString("12/07/2026"));
        QCOMPARE(labelText(&w, "startWeekday"), QString("Monday"));
        auto* list = child<QListWidget>(&w, "employees");
        QCOMPARE(list->count(), 2);
        QVERIFY(!child<QRadioButton>(&w, "selectedEmployees")->isEnabled());
        list->item(1)->setCheckState(Qt::Checked);
        QVERIFY(child<QRadioButton>(&w, "selectedEmployees")->isChecked());

        // One Yes answers the "Create Cards" question. The menu choice must be queued before the
        // click, because the click opens the menu and does not return until an entry is taken.
        f.prompter.answers = {true};
        chooseFromMenu(1);  // "Create Cards for Selected Employees Only"
        child<QPushButton>(&w, "createCards")->click();
        QCOMPARE(f.titles(), (std::vector<std::string>{"Create Cards", "Time Cards Created"}));
        QVERIFY(f.prompter.shown[0].text.find("each check marked employee") != std::string::npos);
        // Only Baker was checked, so slot 2 gets a card and slot 1 does not.
        QVERIFY(fileExists(f.weekCard(2)));
        QVERIFY(!fileExists(f.weekCard(1)));
        QVERIFY(w.cardsCreated());
        // The card carries the window's rules and the employee.
        const auto card = readCard(f.weekCard(2));
        QVERIFY(card.card);
        QCOMPARE(QString::fromStdString(trim(card.card->header().EmployeeNumber)), QString("2"));

        // A question answered No creates nothing more.
        f.prompter.shown.clear();
        // With no answer scripted, the question is declined, so the only notice is the question
        // itself and slot 1 still has no card.
        w.startCreation(false);
        QCOMPARE(f.titles(), std::vector<std::string>{"Create Cards"});
        QVERIFY(!fileExists(f.weekCard(1)));
        QTest::keyClick(&w, Qt::Key_Escape);  // would drop the settings: ignored
        QVERIFY(w.isVisible());

        // A right click edits a holiday; a left click on an unused entry
        // edits it instead of checking it.
        auto* newYears = child<HolidayBox>(&w, "holiday0");
        // The tooltip shows the holiday's date and hours in the same text form the holiday editor
        // writes into HolidayEntry::text.
        QCOMPARE(newYears->text(), QString("New Years"));
        QCOMPARE(newYears->toolTip(), QString(" 01/01  -  8 Hrs.  Right Click To Edit  "));
        int edited = 0;
        // whenModal runs this handler once the editor opens modally, so the right click below
        // returns only after "hide" closes it.
        whenModal<HolidayEditor>([&](HolidayEditor* e) {
            ++edited;
            child<QPushButton>(e, "hide")->click();
        });
        QTest::mouseClick(newYears, Qt::RightButton);
        // A right click only edits the holiday; it must not toggle the box.
        QVERIFY(!newYears->isChecked());
        auto* unused = child<HolidayBox>(&w, "holiday5");
        whenModal<HolidayEditor>([&](HolidayEditor* e) {
            ++edited;
            child<QLineEdit>(e, "name")->setText("Boxing Day");
            child<DigitBox>(e, "month")->setText("12");
            child<DigitBox>(e, "day")->setText("26");
            child<DigitBox>(e, "hours")->setText("8");
            child<QPushButton>(e, "apply")->click();
        });
        // The click lands 8 pixels in from the left at half height, to hit the box's check area
        // and not its text.
        const QPoint onBox(8, unused->height() / 2);
        QTest::mouseClick(unused, Qt::LeftButton, {}, onBox);
        QCOMPARE(edited, 2);
        // Right after the editor fills an unused entry, the entry stays unchecked; only the second
        // left click, made once it holds a holiday, checks it.
        QVERIFY(!unused->isChecked());
        QCOMPARE(unused->text(), QString("Boxing Day"));
        QTest::mouseClick(unused, Qt::LeftButton, {}, onBox);  // now it has a holiday: checked
        QVERIFY(unused->isChecked());

        // The one assignment cannot be unselected.
        auto* assignments = child<QListWidget>(&w, "assignments");
        // Only one assignment exists, so clicking it to unselect it is refused with a notice and
        // the row stays selected.
        f.prompter.shown.clear();
        QTest::mouseClick(assignments->viewport(), Qt::LeftButton, {},
                          assignments->visualItemRect(assignments->item(0)).center());
        QCOMPARE(f.titles(), std::vector<std::string>{"1 Assignment Required"});
        QVERIFY(assignments->item(0)->isSelected());

        // "Finished" keeps the settings as the window shows them.
        child<QPushButton>(&w, "finished")->click();
        QVERIFY(!w.isVisible());
        // The settings are read back from the program folder, not from the window, to prove
        // "Finished" wrote them. Index 5 is the entry edited above.
        const CardCreationSettings saved = readCardCreationSettings(f.folder);
        QCOMPARE(saved.holidays[5].name, std::string("Boxing Day"));
        QCOMPARE(saved.holidays[5].checked, int16_t(1));
    }

    void aDateConflictIsAnsweredInItsWindow() {
        Fixture f;
        // Emptying slot 2 leaves only Ann, so each run makes one card and meets at most one
        // conflict.
        f.employees.slots[2] = EmployeeRecord{};  // one employee
        Form4 w(f.context);
        w.show();
        // The first run has no conflict. Three Yes answers are scripted so the question and any
        // later prompts in this run are covered.
        f.prompter.answers = {true, true, true};
        w.startCreation(false);
        const std::string path = f.weekCard(1);
        QVERIFY(fileExists(path));
        // A time on the existing card shows whether it was replaced.
        auto existing = readCard(path);
        QVERIFY(existing.card);
        // A time placed in the first time slot marks the existing card: after the conflict is
        // answered with "delete", an empty slot proves the file was replaced and not kept.
        existing.card->header().Entries[size_t(timeSlot(0, 0, 0))] = "08:00 am";
        QCOMPARE(writeCard(path, *existing.card), 0);

        bool asked = false;
        // The handler runs while startCreation waits in the conflict window; asked records that
        // the window was really shown.
        whenModal<Form6>(
            [&](Form6* c) {
                QCOMPARE(c->windowTitle(), QString("Card Date Conflicts"));
                // The employee label joins first name, middle initial, last name and employee
                // number, as the fixture's person helper builds them.
                QCOMPARE(labelText(c, "employee"), QString("Ann Q Adams 1"));
                QCOMPARE(labelText(c, "newCard"), QString::fromStdString(cardFileName(kMonday, kSunday, f.dates)));
                QVERIFY(labelText(c, "exists").startsWith("A time card already exists for the employee listed above"));
                QVERIFY(child<QRadioButton>(c, "transfer")->isChecked());
                // While the run waits the window's settings are disabled and say so.
                QVERIFY(!w.findChild<QWidget*>("creating")->isHidden());
                QVERIFY(!child<QWidget>(&w, "kind0")->isEnabled());
                QTest::keyClick(c, Qt::Key_Escape);  // would end the run: ignored
                QVERIFY(c->isVisible());
                child<QRadioButton>(c, "delete")->click();
                child<QPushButton>(c, "continue")->click();
            },
            &asked);
        // Without cancelling, the run finishes with the same two notices as a plain run, and the
        // "creating" notice is hidden again.
        f.prompter.shown.clear();
        w.startCreation(false);
        QVERIFY(asked);
        QCOMPARE(f.titles(), (std::vector<std::string>{"Create Cards", "Time Cards Created"}));
        const auto replaced = readCard(path);
        QVERIFY(replaced.card);
        QCOMPARE(QString::fromStdString(replaced.card->header().Entries[size_t(timeSlot(0, 0, 0))]), QString(""));
        QVERIFY(w.findChild<QWidget*>("creating")->isHidden());

        // "Cancel" ends the run without the closing message; the window is usable again.
        whenModal<Form6>([&](Form6* c) { child<QPushButton>(c, "cancel")->click(); });
        f.prompter.shown.clear();
        w.startCreation(false);
        QCOMPARE(f.titles(), std::vector<std::string>{"Create Cards"});
        QVERIFY(child<QWidget>(&w, "kind0")->isEnabled());
        QVERIFY(fileExists(path));
    }

    void theHolidayEditorRefusesABadMonthAndWritesAFloatingHoliday() {
        ScriptedPrompter prompter;
        HolidayEntry entry;
        // The editor works on entry directly, for the given year and date-format code. entry is
        // changed only when Apply accepts the input.
        HolidayEditor e(entry, 2026, '1', prompter);
        e.show();
        auto* name = child<QLineEdit>(&e, "name");
        auto* month = child<DigitBox>(&e, "month");
        auto* day = child<DigitBox>(&e, "day");
        auto* hours = child<DigitBox>(&e, "hours");
        auto* minutes = child<DigitBox>(&e, "minutes");
        name->setText("Labor Day");
        month->setFocus();
        // The digit box drops non-digits as they are typed, so "1x3" becomes 13, a month above 12,
        // which Apply must refuse.
        QTest::keyClicks(month, "1x3");  // the letter is dropped
        QCOMPARE(month->text(), QString("13"));
        hours->clear();
        QTest::keyClicks(hours, "8");
        child<QPushButton>(&e, "apply")->click();
        QVERIFY(e.isVisible());
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(prompter.shown[0].text), QString("You have entered an invalid month."));
        QCOMPARE(QString::fromStdString(prompter.shown[0].title), QString("Invalid Entry"));
        // After the refused Apply, the entry still has its default name, so nothing was written to
        // it.
        QCOMPARE(entry.name, std::string("Edit"));

        // Enter moves to the next box; a one-digit month gets its leading
        // zero when the box is left.
        month->clear();
        month->setFocus();
        QTest::keyClicks(month, "9");
        QTest::keyClick(month, Qt::Key_Return);
        // Return moves focus to the day box. The FocusOut is then sent by hand, because the test
        // does not rely on a real focus change reaching the month box in time.
        QCOMPARE(e.focusWidget(), static_cast<QWidget*>(day));
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(month, &leaving);
        QCOMPARE(month->text(), QString("09"));
        // Minutes above 59 become 59.
        minutes->clear();
        // The box clamps as it is typed: 75 minutes is stored as 59.
        QTest::keyClicks(minutes, "75");
        QCOMPARE(minutes->text(), QString("59"));
        // Floating: the first Monday of September, the day box follows.
        child<QRadioButton>(&e, "floating")->click();
        QVERIFY(!day->isEnabled());
        child<QComboBox>(&e, "occurrence")->setCurrentIndex(0);
        child<QComboBox>(&e, "weekday")->setCurrentIndex(1);
        QCOMPARE(day->text(), QString("07"));
        // The exempt6 button sets exempt[6] to the value checked below; the other exempt entries
        // stay 0.
        child<QPushButton>(&e, "exempt6")->click();
        child<QPushButton>(&e, "apply")->click();
        QVERIFY(!e.isVisible());
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(entry.name, std::string("Labor Day"));
        // The text joins month/day, the hours and a floating code; the code comes from the
        // floating choices made above.
        QCOMPARE(entry.text, std::string("09/07  -  8 Hrs. FD01"));
        QCOMPARE(entry.exempt[6], int16_t(5));
        QCOMPARE(entry.exempt[0], int16_t(0));
    }

    void theCalendarPicksTheStartDate() {
        ScriptedPrompter prompter;
        const Date today{2026, 12, 11};
        bool shown = false;
        // The handler runs inside Pick's modal loop. shown proves the calendar really opened.
        whenModal<Form9>(
            [&](Form9* c) {
                QCOMPARE(c->windowTitle(), QString("Week Starts On ?"));
                QCOMPARE(labelText(c, "heading"), QString("December  2026"));
                // The start/end switch belongs to paired modes only, so it is hidden in
                // CardCreationStart mode.
                QVERIFY(!child<QRadioButton>(c, "startSwitch")->isVisible());
                // December 2026 begins on a Tuesday; the 11th is chosen.
                QCOMPARE(c->cell(1)->text(), QString(""));
                QVERIFY(!c->cell(1)->isEnabled());
                QCOMPARE(c->cell(2)->text(), QString("1"));
                QVERIFY(c->cell(12)->styleSheet().contains("#C0FFC0"));
                // Cell 6, day 5, is a Saturday and is styled apart from a weekday such as cell 3,
                // day 2.
                QVERIFY(c->cell(6)->styleSheet().contains("#804040"));  // Saturday
                QVERIFY(c->cell(3)->styleSheet().contains("#404040"));
                QTest::mouseClick(c->cell(21), Qt::LeftButton);  // the 20th
                QVERIFY(c->cell(21)->styleSheet().contains("#C0FFC0"));
                QVERIFY(!c->cell(12)->styleSheet().contains("#C0FFC0"));
                child<QPushButton>(c, "insert")->click();
            },
            &shown);
        // Pick returns the chosen dates only when "insert" accepts them. "Close" makes it return
        // nothing, which the last check relies on.
        const auto picked = Form9::Pick(nullptr, CalendarMode::CardCreationStart, {today, std::nullopt}, today, prompter);
        QVERIFY(shown);
        QVERIFY(picked && picked->start);
        QCOMPARE(picked->start->day, 20);
        QCOMPARE(picked->start->month, 12);

        // "Close" changes nothing.
        whenModal<Form9>([&](Form9* c) { child<QPushButton>(c, "close")->click(); });
        QVERIFY(!Form9::Pick(nullptr, CalendarMode::CardCreationStart, {today, std::nullopt}, today, prompter));
    }

    void aPairedCalendarSwitchesToItsPartnerAndStaysOpen() {
        ScriptedPrompter prompter;
        const Date today{2026, 12, 11};
        // A ManagerStart calendar edits a start and end pair, and opens on the start half.
        Form9 c(CalendarMode::ManagerStart, {Date{2026, 12, 11}, Date{2026, 12, 18}}, today, prompter);
        c.show();
        QCOMPARE(c.windowTitle(), QString("Start Date"));
        QVERIFY(child<QRadioButton>(&c, "startSwitch")->isChecked());
        // Switching to the end half retitles the window and highlights the end date, the 18th, in
        // cell 19.
        child<QRadioButton>(&c, "endSwitch")->click();
        QCOMPARE(c.windowTitle(), QString("End Date"));
        QVERIFY(c.cell(19)->styleSheet().contains("#C0FFC0"));  // the 18th
        c.stepMonth(-1);
        QCOMPARE(labelText(&c, "heading"), QString("November  2026"));
        // November starts on Sunday, so cell n is day n+1 and cell 4 is the 5th.
        QTest::mouseClick(c.cell(4), Qt::LeftButton);  // November 2026 begins on a Sunday: the 5th
        child<QPushButton>(&c, "insert")->click();
        // In paired mode, "insert" keeps the window open and only records the change.
        QVERIFY(c.isVisible());
        QVERIFY(c.changed());
        // An end before the start takes the start with it.
        QCOMPARE(*c.session().dates().end, (Date{2026, 11, 5}));
        QCOMPARE(*c.session().dates().start, (Date{2026, 11, 5}));
    }

    void listCardsScansTheHighlightedEmployee() {
        Fixture f;
        // Writes a week card for Baker (slot 2) starting on first, creating the card folder first,
        // because writeCard expects that folder to exist.
        auto write = [&](const Date& first) {
            const CardRange week{first, first.addDays(6)};
            Card c = newCard(f.employees.slots[2], week, {kGeneralPurpose}, CardCreationSettings::defaults(), f.dates);
            const std::string path = newCardPath(f.folder, f.employees.slots[2], week, f.dates);
            createFolder(path.substr(0, path.rfind('/')));
            QCOMPARE(writeCard(path, c), 0);
        };
        // This earlier card ends before the start date and must not be listed; only the kMonday
        // card appears below.
        write(kMonday.addDays(-7));  // ends the day before the start date
        write(kMonday);
        Form4 w(f.context);
        w.show();
        auto* listCards = child<QPushButton>(&w, "listCards");
        // With no highlighted employee, List Cards shows only a notice and no scan panel.
        listCards->click();
        QCOMPARE(f.titles(), std::vector<std::string>{"Scan For Time Cards"});
        QVERIFY(!w.scanPanel()->isVisible());

        child<QListWidget>(&w, "employees")->setCurrentRow(1);  // Baker
        listCards->click();
        QVERIFY(w.scanPanel()->isVisible());
        // While the scan panel is up, the creation controls are disabled and Finished stays
        // enabled; Hide Scan enables them again.
        QVERIFY(!child<QRadioButton>(&w, "kind0")->isEnabled());
        QVERIFY(!child<QPushButton>(&w, "createCards")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "finished")->isEnabled());
        QVERIFY(labelText(w.scanPanel(), "scanHeading").contains("Cards available "));
        QVERIFY(labelText(w.scanPanel(), "scanHeading").contains("Baker"));
        QStringList lines;
        for (int i = 0; i < w.scanPanel()->list()->count(); ++i) lines << w.scanPanel()->list()->item(i)->text();
        // Each listed line is the card's file name followed by two spaces.
        QCOMPARE(lines, QStringList{QString::fromStdString(cardFileName(kMonday, kSunday, f.dates) + "  ")});

        child<QPushButton>(w.scanPanel(), "hideScan")->click();
        QVERIFY(!w.scanPanel()->isVisible());
        QVERIFY(child<QRadioButton>(&w, "kind0")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "createCards")->isEnabled());
    }

    // "Edit Projects" opens the project list over the window, then loads
    // the assignments again.
    void editProjectsOpensTheProjectList() {
        Fixture f;
        QWidget* over = nullptr;
        // The project list is injected through the context. The hook only records its parent, so
        // the test checks that the window passes itself and shows no notice.
        f.context.editProjectList = [&](QWidget* parent) { over = parent; };
        Form4 w(f.context);
        w.show();
        child<QPushButton>(&w, "projectList")->click();
        QCOMPARE(over, static_cast<QWidget*>(&w));
        QVERIFY(f.prompter.shown.empty());
    }

    // With QVL_SHOTS set to a folder, each window is drawn there as a PNG
    // at the screen's size, for a person to look at.
    void screenshots() {
        // Skips unless screenshots are enabled. Each file name gets a "-WxH" suffix for the
        // primary screen's size.
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        const QSize screen = QApplication::primaryScreen()->size();
        const QString size = QString("-%1x%2").arg(screen.width()).arg(screen.height());
        auto save = [&](QWidget* w, const char* name) {
            test::saveScreenshot(w, name + size);
        };
        Fixture f;
        const char* names[][2] = {{"Adams", "Ann"}, {"Baker", "Bob"}, {"Clark", "Cleo"}, {"Dixon", "Dan"},
                                  {"Evans", "Eve"}, {"Foster", "Finn"}, {"Garcia", "Gina"}, {"Hughes", "Hank"}};
        // Eight employees fill slots 1 to 8, numbered 101 to 108, so the employee list has rows to
        // show.
        for (int i = 0; i < 8; ++i)
            f.employees.slots[size_t(i + 1)] = test::person(names[i][0], names[i][1], std::to_string(101 + i).c_str());
        {
            Form4 w(f.context);
            // Row 2 (Clark, slot 3) is checked. Baker's card is written next so List Cards has
            // something to show for row 1.
            w.findChild<QListWidget*>("employees")->item(2)->setCheckState(Qt::Checked);
            save(&w, "form4");
            const CardRange week{kMonday, kSunday};
            Card c = newCard(f.employees.slots[2], week, {kGeneralPurpose}, CardCreationSettings::defaults(), f.dates);
            const std::string path = newCardPath(f.folder, f.employees.slots[2], week, f.dates);
            createFolder(path.substr(0, path.rfind('/')));
            QCOMPARE(writeCard(path, c), 0);
            w.findChild<QListWidget*>("employees")->setCurrentRow(1);
            w.listCards();
            save(&w, "form4-list-cards");
        }
        // The conflict window is built straight from an employee label, a new card name and two
        // existing card file names, without running a creation.
        Form6 conflict({"Ann Q Adams 101", cardFileName(kMonday, kSunday, f.dates), {"a.Crd", "b.Crd"}});
        save(&conflict, "form6");
        // Index 2 of the default holidays gives the fixed-date editor picture; the Thanksgiving
        // entry's text carries a floating code, so its editor opens in floating mode.
        HolidayEntry july = CardCreationSettings::defaults().holidays[2];
        HolidayEditor editor(july, 2026, '1', f.prompter);
        save(&editor, "holiday-editor");
        HolidayEntry thanksgiving;
        thanksgiving.name = "Thanksgiving";
        thanksgiving.text = "11/26  -  8 Hrs. FD34";
        HolidayEditor floating(thanksgiving, 2026, '1', f.prompter);
        save(&floating, "holiday-editor-floating");
        Form9 calendar(CalendarMode::CardCreationStart, {kMonday, std::nullopt}, kMonday, f.prompter);
        save(&calendar, "calendar");
        Form9 paired(CalendarMode::ManagerStart, {kMonday, kSunday}, kMonday, f.prompter);
        save(&paired, "calendar-paired");
        CardCreationSettings settings = CardCreationSettings::defaults();
        // Automatic creation of missing cards is written to the folder first, because the
        // MissingCard built next reads the settings from there.
        settings.autoCreateMissing = kAutoCreateOn;
        QCOMPARE(writeCardCreationSettings(f.folder, settings), 0);
        MissingCard card(f.folder, f.employees, 1, f.clock, f.dates);
        // The lambda passed to the panel always returns false.
        auto* panel = new MissingCardPanel(card, [] { return false; }, f.prompter, false);
        Form22 window(PanelMode::MissingCard, panel, "Time Card Missing");
        save(&window, "missing-card");
    }

private:
    // Created in init and deleted in cleanup for each test.
    QTimer* watchdog_ = nullptr;
};

QTEST_MAIN(CardCreationWindowsTest)
#include "card_creation_windows_test.moc"

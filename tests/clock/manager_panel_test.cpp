// The manager panel in the clock window, driven as a manager would: opened
// with "Manage Cards" behind the password, cards listed and looked at,
// their status changed through the menu with the questions answered, and
// "Finished" back to the rack.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <filesystem>

#include "admin/security_file.h"
#include "cards/calendar_window.h"
#include "cards/card_creation.h"
#include "clock/card_display.h"
#include "clock/clock_window.h"
#include "clock/manager_panel.h"
#include "clock/rack_view.h"
#include "clock/startup.h"
#include "reports/print_cards_window.h"
#include "store/employee_fixture.h"
#include "support/clock_window_fixture.h"
#include "support/modal_watchdog.h"
#include "support/waiting.h"
#include "support/scripted_questions.h"

using namespace qvl;

namespace {

// The window's clock starts here at 10:00, and the panel's dates start from it, so one step
// forward reads December 12.
const Date kToday{2026, 12, 11};  // a Friday
// The Monday of kToday's week. A card begun here covers Dec 07 to Dec 13, which the panel lists,
// while kMonday minus 14 days (Nov 23) is not listed.
const Date kMonday{2026, 12, 7};

// A host clock window over two current employees, Ann in slot 1 and Bob in slot 2. Its security
// record allows management and requires the management password, so Manage Cards asks through the
// fixture's password hook.
struct Fixture : test::ClockWindowFixture {
    std::unique_ptr<Form1> window;

    Fixture() : ClockWindowFixture(DateTime::make(kToday, 10, 0)) {
        SecurityRecord rec;
        rec.AllowManagement = -1;
        rec.RequireMgmtPassword = -1;
        employees.slots[1] = test::person("Adams", "Ann", "101");
        employees.slots[2] = test::person("Baker", "Bob", "102");
        startHost(rec);
    }

    // The clock window with the hooks as the test left them.
    void build() { window = makeWindow(); }

    // Writes a one-week card for the slot's employee, from first to first plus six days (kMonday
    // gives Dec 07 to Dec 13), at the path newCardPath chooses. Its folder is made first, and a
    // failed write ends the run with qFatal. The path is returned so tests can compare it with the
    // card the panel displays.
    std::string card(int slot, const Date& first) {
        const EmployeeRecord& e = employees.slots[size_t(slot)];
        const CardRange week{first, first.addDays(6)};
        const DateFormats& f = started.state.settings.dates;
        Card c = newCard(e, week, {kGeneralPurpose}, CardCreationSettings::defaults(), f);
        const std::string path = newCardPath(folder, e, week, f);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (writeCard(path, c) != 0) qFatal("card");
        return path;
    }

    // These helpers go through window, so they work only after build().
    ManagerPanel* panel() const { return window->managerPanel(); }
    bool panelShown() const { return panel()->isVisible(); }
    template <class T>
    T* child(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }
    // IconButton6 is the toolbar's Manage Cards button, and each click goes through the password
    // hook again.
    void openPanel() { window->button("IconButton6")->click(); }
    // Searches depth first, entering submenus, and returns the first action whose caption matches
    // exactly. A miss logs the caption before returning nullptr, so a renamed entry shows up by
    // name in the output.
    QAction* entry(QMenu* menu, const char* caption) const {
        for (QAction* a : menu->actions()) {
            if (a->text() == QLatin1String(caption)) return a;
            if (a->menu())
                if (QAction* inner = entry(a->menu(), caption)) return inner;
        }
        qWarning("no entry %s", caption);
        return nullptr;
    }
    // Title of the most recent question the scripted prompter showed, or empty when none was
    // shown.
    std::string lastTitle() const { return prompter.shown.empty() ? "" : prompter.shown.back().title; }
};

}  // namespace

class ManagerPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test slot gets a fresh watchdog timer from startModalWatchdog, and cleanup deletes it
    // again so none outlives its test.
    void init() { watchdog_ = test::startModalWatchdog(this); }
    void cleanup() { delete watchdog_; }

    void manageCardsOpensThePanelBehindThePasswordAndFinishedReturnsToTheRack() {
        Fixture f;
        // Set before build(), because the window is made with the hooks as they stand then; the
        // panel offers only the department this hook returns.
        f.hooks.departmentRestriction = [] { return std::string("Sales"); };
        f.build();
        // A refused password must leave the rack showing and the panel hidden.
        f.acceptPassword = false;
        f.openPanel();
        QVERIFY(!f.panelShown());
        QVERIFY(f.window->rack()->isVisible());

        f.acceptPassword = true;
        f.openPanel();
        // One question per click: the refused attempt asked too, and both times for card
        // management.
        QCOMPARE(f.asked, (std::vector<PasswordPurpose>{PasswordPurpose::CardManagement,
                                                         PasswordPurpose::CardManagement}));
        QVERIFY(f.panelShown());
        QVERIFY(!f.window->rack()->isVisible());
        QVERIFY(!f.window->button("IconButton6")->isVisible());  // the toolbar waits for "Finished"
        // The department the password limited the manager to is the only choice.
        auto* projects = f.child<QComboBox>("projects");
        QCOMPARE(projects->count(), 1);
        // The item carries a trailing space that the restriction string does not have.
        QCOMPARE(projects->itemText(0), QString("Sales "));
        // Change Status stays hidden until cards are listed.
        QVERIFY(!f.child<QPushButton>("changeStatus")->isVisible());

        // A date right-clicked becomes today; a spinner moves it a day.
        f.child<QToolButton>("startDateStepperForward")->click();
        // One step forward from December 11, and the end label reads December 12 along with the
        // start.
        QCOMPARE(f.child<QLabel>("startDateLabel")->text(), QString("December 12, 2026"));
        QCOMPARE(f.child<QLabel>("endDateLabel")->text(), QString("December 12, 2026"));
        QTest::mouseClick(f.child<QPushButton>("startDate"), Qt::RightButton);
        QCOMPARE(f.child<QLabel>("startDateLabel")->text(), QString("December 11, 2026"));

        // "Insert" in the calendar shows in the label at once, the calendar still open.
        bool picked = false;
        // Armed before the click below, because the calendar runs modally and the click does not
        // return until it closes. picked turns true once the callback has run.
        test::whenModal<Form9>(
            [&](Form9* calendar) {
                // The calendar has 42 cells, six rows of seven, and the cell reading 5 is picked.
                for (int i = 0; i < 42; ++i)
                    if (calendar->cell(i)->text() == "5") calendar->pickCell(i);
                calendar->insert();
                QVERIFY(calendar->isVisible());
                QCOMPARE(f.child<QLabel>("startDateLabel")->text(), QString("December 05, 2026"));
                // After Insert, rejecting still leaves December 05 in the label, as the check
                // after the click shows.
                calendar->reject();
            },
            &picked);
        f.child<QPushButton>("startDate")->click();
        QVERIFY(picked);
        QCOMPARE(f.child<QLabel>("startDateLabel")->text(), QString("December 05, 2026"));

        f.child<QPushButton>("finished")->click();
        QVERIFY(!f.panelShown());
        QVERIFY(f.window->rack()->isVisible());
        QVERIFY(f.window->button("IconButton6")->isVisible());
    }

    void showCardsListsTheCardsAndAHyphenLineShowsItsCard() {
        Fixture f;
        const std::string ann = f.card(1, kMonday);
        const std::string bob = f.card(2, kMonday);
        // November 23 to 29 lies before the listed range, so this card must not appear.
        f.card(1, kMonday.addDays(-14));  // outside the range
        f.build();
        f.openPanel();
        f.child<QPushButton>("showCards")->click();
        auto* list = f.panel()->cardList();
        // Two cards take six lines, three per card: Ann's on rows 0 to 2 and Bob's on rows 3 to 5.
        QCOMPARE(list->count(), 6);
        QCOMPARE(f.child<QLabel>("listCaption")->text(), QString("Card List (2)"));
        // A card's name and dates show whole in the column; the line is its tool tip too.
        const QFontMetrics metrics(list->font());
        // Each card's first two lines must fit the viewport with 4 pixels to spare.
        for (int row : {0, 1})
            QVERIFY2(metrics.horizontalAdvance(list->item(row)->text()) <= list->viewport()->width() - 4,
                     qPrintable(list->item(row)->text()));
        QCOMPARE(list->item(1)->toolTip(), list->item(1)->text().trimmed());
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(f.panel()->display()->cardPath(), ann);
        QVERIFY(f.child<QPushButton>("changeStatus")->isVisible());

        // Clicking row 5, Bob's third line, must move the selection to row 3, his first.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
        // The card's first line is the one selected, not the line clicked.
        QVL_TRY_COMPARE(list->currentRow(), 3);
        QVL_TRY_VERIFY(list->item(3)->isSelected() && !list->item(5)->isSelected());
        QCOMPARE(f.panel()->display()->cardPath(), bob);
        QCOMPARE(f.child<QLabel>("cardCaption")->text(), QString("Dec 07 2026 - Dec 13 2026"));
        QCOMPARE(f.panel()->display()->findChild<QLabel*>("EmpName_0")->text(), QString("Baker , Bob Q"));
        // The stepper goes back one card; typing in the list does nothing.
        f.child<QToolButton>("listStepperBack")->click();
        QCOMPARE(f.panel()->display()->cardPath(), ann);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);

        // Another employee empties the list and the card.
        auto* employees = f.child<QComboBox>("employees");
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
        // signal is emitted by hand to run the panel's handler. The employee at index 2 has no
        // cards in the range.
        employees->setCurrentIndex(2);
        Q_EMIT employees->activated(2);
        QCOMPARE(list->count(), 0);
        QVERIFY(!f.panel()->display()->hasCard());
        QVERIFY(!f.child<QPushButton>("changeStatus")->isVisible());
    }

    // The back of a current employee's card carries the balances; a past
    // employee's has none (the slot may be someone else's by now).
    void theCardsBackShowsACurrentEmployeesBalancesOnly() {
        Fixture f;
        // 12 * 60 + 45 = 765 minutes shows as 12:45 in the paid column, and the comp balance of
        // -30 minutes shows as - 0:30.
        f.employees.slots[1].VacationPaid = -1;
        f.employees.slots[1].VacationBalance = 12 * 60 + 45;
        f.employees.slots[1].CompBalance = -30;
        f.card(1, kMonday);
        f.card(2, kMonday);
        // Bob moves to the past employees, so his card is then listed only under Past.
        QVERIFY(f.employees.MoveToPastEmployees(2) > 0);
        f.employees.slots[2] = test::person("Carr", "Cy", "103");  // a newcomer in Bob's slot
        f.employees.slots[2].VacationPaid = -1;
        // Carr's 99:00 of vacation must not appear on Bob's card later.
        f.employees.slots[2].VacationBalance = 99 * 60;
        f.build();
        f.openPanel();
        f.child<QPushButton>("showCards")->click();
        CardDisplay* d = f.panel()->display();
        QCOMPARE(d->findChild<QLabel*>("EmpName_0")->text(), QString("Adams , Ann Q"));
        // Turns the card over to its back, where the balances are drawn.
        d->flip(true);
        QVERIFY(d->leaveBalancesShown());
        QCOMPARE(d->findChild<QLabel*>("balancePaid_1")->text(), QString("12:45"));
        QCOMPARE(d->findChild<QLabel*>("balancePaid_3")->text(), QString("- 0:30"));
        QCOMPARE(d->findChild<QLabel*>("balanceUnpaid_0")->text(), QString("0:00"));
        if (const QString shots = qEnvironmentVariable("QVL_SHOTS"); !shots.isEmpty()) {
            f.window->resize(1024, 768);
            QTest::qWait(50);
            QVERIFY(f.window->grab().save(shots + "/manager-panel-card-back.png"));
        }

        // With past employees listed, the card shown is Bob's, and Carr's balances from slot 2
        // stay off it.
        f.child<QRadioButton>("past")->click();
        f.child<QPushButton>("showCards")->click();
        QCOMPARE(d->findChild<QLabel*>("EmpName_0")->text(), QString("Baker , Bob Q"));
        QVERIFY(!d->leaveBalancesShown());
        QVERIFY(!d->findChild<QWidget*>("leaveBalances")->isVisible());
    }

    void changeStatusClosesReopensAndDeletesThroughTheMenu() {
        Fixture f;
        const std::string ann = f.card(1, kMonday);
        const std::string bob = f.card(2, kMonday);
        f.build();
        f.openPanel();
        f.child<QPushButton>("showCards")->click();
        QMenu* menu = f.panel()->statusMenu();
        int refreshed = 0;
        // Counts cardsChanged emissions: 1 after the close, 4 once all four changes below are
        // done.
        QObject::connect(f.panel(), &ManagerPanel::cardsChanged, [&] { ++refreshed; });

        // Answers are queued before each trigger because the questions are asked during it;
        // closing takes one yes.
        f.prompter.answers.insert(f.prompter.answers.end(), {true});
        f.entry(menu, "Close Selected Card")->trigger();
        // Closing moves the card to a different path, which the display now shows; Re-Open must
        // bring back the original path.
        const std::string closed = f.panel()->display()->cardPath();
        QVERIFY(closed != ann && std::filesystem::exists(closed));
        QVERIFY(f.child<QLabel>("cardCaption")->text().contains("Closed"));
        QCOMPARE(refreshed, 1);

        f.prompter.answers.insert(f.prompter.answers.end(), {true});
        f.entry(menu, "Re-Open Selected Card")->trigger();
        QCOMPARE(f.panel()->display()->cardPath(), ann);

        // Deleting asks twice; the card shown afterwards is the one left.
        f.prompter.answers.insert(f.prompter.answers.end(), {true, true});
        f.entry(menu, "Delete Selected Card")->trigger();
        QVERIFY(!std::filesystem::exists(ann));
        // Three lines are left: Bob's card alone.
        QCOMPARE(f.panel()->cardList()->count(), 3);
        QCOMPARE(f.panel()->display()->cardPath(), bob);
        QCOMPARE(f.lastTitle(), std::string("Delete Time Cards"));

        f.prompter.answers.insert(f.prompter.answers.end(), {true, true});
        f.entry(menu, "Delete All Listed Cards")->trigger();
        QVERIFY(!std::filesystem::exists(bob));
        QCOMPARE(f.panel()->cardList()->count(), 0);
        QVERIFY(!f.panel()->display()->hasCard());
        QVERIFY(!f.child<QPushButton>("changeStatus")->isVisible());
        QCOMPARE(refreshed, 4);
    }

    void finishedIsRefusedWhileEditingAndTransportWaitsForCards() {
        Fixture f;
        f.card(1, kMonday);
        f.build();
        f.openPanel();
        // "to" with nothing listed is refused before anything else.
        f.entry(f.panel()->transportMenu(), "Transport cards to a storage device")->trigger();
        QCOMPARE(f.lastTitle(), std::string("Function Unavailable"));
        f.child<QPushButton>("showCards")->click();
        QString caption;
        // Armed before the trigger because the transport window runs modally; Cancel closes it
        // without transporting anything.
        test::whenModal<Form17>([&](Form17* w) {
            caption = w->windowTitle();
            w->findChild<QPushButton*>("cancel")->click();
        });
        f.entry(f.panel()->transportMenu(), "Transport cards to a storage device")->trigger();
        QCOMPARE(caption, QString("Transport Cards to Storage Device"));

        // Marks an editor as open in the panel's session, so Finished refuses with a message and
        // leaves the panel and its card showing.
        f.panel()->session().setEditorOpen(true);
        f.child<QPushButton>("finished")->click();
        QCOMPARE(f.lastTitle(), std::string("Editing a Time Card"));
        QVERIFY(f.panelShown());
        QVERIFY(f.panel()->display()->hasCard());
        f.panel()->session().setEditorOpen(false);
        f.child<QPushButton>("finished")->click();
        QVERIFY(!f.panelShown());
    }

    // With QVL_SHOTS set to a folder, the panel and its menus are drawn
    // there as PNGs for a person to look at.
    void screenshots() {
        const QString shots = qEnvironmentVariable("QVL_SHOTS");
        if (shots.isEmpty()) QSKIP("QVL_SHOTS is not set");
        Fixture f;
        // Three more people go into slots 3 to 5 with numbers 103 to 105, the last with long
        // names.
        const char* names[][2] = {{"Clark", "Cleo"}, {"Dixon", "Dan"}, {"Fitzgerald-Evans", "Evangeline"}};
        for (int i = 0; i < 3; ++i) {
            f.employees.slots[size_t(i + 3)] = test::person(names[i][0], names[i][1], std::to_string(103 + i).c_str());
        }
        f.employees.ListCurrentEmployees();
        for (int slot = 1; slot <= 5; ++slot) f.card(slot, kMonday);
        // A second card for Ann covering the week before, Nov 30 to Dec 06.
        f.card(1, kMonday.addDays(-7));
        f.build();
        f.window->resize(1024, 768);
        f.openPanel();
        // The range runs from November 30 to today, so both of Ann's weeks fall inside it.
        f.window->managerPanel()->session().setFromCalendar({kMonday.addDays(-7), kToday});
        f.window->managerPanel()->open(kNoDepartmentRestriction);
        f.child<QPushButton>("showCards")->click();
        QTest::qWait(100);
        QVERIFY(f.window->grab().save(shots + "/manager-panel.png"));
        f.prompter.answers.insert(f.prompter.answers.end(), {true});
        // Selects list row 3, so the close applies to the card that row belongs to.
        f.panel()->selectLine(3);
        f.entry(f.panel()->statusMenu(), "Close Selected Card")->trigger();
        QTest::qWait(50);
        QVERIFY(f.window->grab().save(shots + "/manager-panel-closed-card.png"));
        auto grabMenu = [&](QMenu* menu, const char* button, const char* file, QMenu* sub = nullptr) {
            auto* b = f.child<QPushButton>(button);
            // The menu's y is the button's top minus the menu's height, so the menu's bottom edge
            // sits at the button's top-left corner.
            menu->popup(b->mapToGlobal(QPoint(0, -menu->sizeHint().height())));
            QTest::qWait(50);
            if (sub) {
                menu->setActiveAction(sub->menuAction());
                // The submenu opens at the top-right corner of its entry in the parent menu.
                sub->popup(menu->mapToGlobal(menu->actionGeometry(sub->menuAction()).topRight()));
                QTest::qWait(50);
                QVERIFY(sub->grab().save(shots + "/" + file + "-submenu.png"));
            }
            QVERIFY(menu->grab().save(shots + "/" + file + ".png"));
            // The submenu closes before its parent.
            if (sub) sub->close();
            menu->close();
        };
        grabMenu(f.panel()->statusMenu(), "changeStatus", "menu-change-status",
                 f.panel()->statusMenu()->findChild<QMenu*>("closeMenu"));
        grabMenu(f.panel()->printMenu(), "print", "menu-print");
        grabMenu(f.panel()->transportMenu(), "transport", "menu-transport");
        grabMenu(f.panel()->emailMenu(), "emailCards", "menu-email");
    }

private:
    // Holds the current test's watchdog between init and cleanup.
    QTimer* watchdog_ = nullptr;
};

// Creates the QApplication the widgets need and runs each private slot, with init before it and
// cleanup after it.
QTEST_MAIN(ManagerPanelTest)
#include "manager_panel_test.moc"

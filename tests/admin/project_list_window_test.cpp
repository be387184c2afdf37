// The project list window on the offscreen platform: the management list
// through its buttons with "Tasks.rsc" checked, the 100-name limit, and the
// picker's Add and Replace on a card buffer.
#include <QtTest>

#include <QApplication>
#include <QScreen>

#include "admin/project_list_window.h"
#include "admin/project_picker.h"
#include "store/card_fixture.h"
#include "store/files.h"
#include "support/modal_watchdog.h"
#include "support/screenshots.h"

using namespace qvl;

namespace {

struct Folder {
    QTemporaryDir dir;
    // The folder is built from dir's path, so dir must stay declared first: members are set up in
    // declaration order.
    ProgramFolder folder{dir.path().toStdString(), "FRONTDESK"};
    ScriptedPrompter prompter;

    // Each pair is an entry number and a name; entries not listed keep ProjectList's defaults, so
    // gaps between numbers stay free.
    void store(std::initializer_list<std::pair<int, const char*>> entries) {
        ProjectList list;
        for (const auto& [e, name] : entries) {
            list.names[static_cast<size_t>(e)] = name;
            list.flags[static_cast<size_t>(e)] = kProjectInUse;
        }
        // qFatal stops the whole test run, not one slot, when the list cannot be written.
        if (writeProjects(folder, list) != 0) qFatal("Tasks.rsc");
    }
    // name and flag read Tasks.rsc again on each call, so they show what the window wrote, not
    // what it displays.
    std::string name(int e) const { return readProjects(folder).names[static_cast<size_t>(e)]; }
    int16_t flag(int e) const { return readProjects(folder).flags[static_cast<size_t>(e)]; }
};

// Collects the row texts top to bottom; the expectations below show rows sorted by name, not by
// entry number.
QStringList rows(const Form23& w) {
    QStringList out;
    for (int i = 0; i < w.list()->count(); ++i) out << w.list()->item(i)->text();
    return out;
}

}  // namespace

class ProjectListWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test slot, so each slot starts with its own watchdog.
    void init() { test::startModalWatchdog(this); }

    void newEditAndDeleteThroughTheButtons() {
        Folder f;
        // Entries 1 and 3 are used, so 2 is the lowest free entry when New saves below.
        f.store({{1, "Dock"}, {3, "Roofing"}});
        ProjectListForm form(f.folder, f.prompter);
        Form23 w(form, f.prompter);
        w.show();
        QVERIFY(test::waitExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Project List"));
        QCOMPARE(rows(w), (QStringList{"Dock", "Roofing"}));
        QCOMPARE(w.countLabel()->text(), QString("2"));
        // The management form has no picker buttons; button returns null for them.
        QVERIFY(!w.button("Add") && !w.button("Replace"));

        // New: an empty line at the top with the edit box over it, the rest
        // of the window held until Save or Cancel.
        w.button("New")->click();
        QVERIFY(w.editBox()->isVisible());
        // With 20 kept, typing "Concrete and Masonry Work" stops after "Masonry", at character 20.
        QCOMPARE(w.editBox()->maxLength(), 20);
        QCOMPARE(w.list()->currentRow(), 0);
        QCOMPARE(w.list()->item(0)->text(), QString());
        const QRect line = w.list()->visualItemRect(w.list()->item(0));
        // Maps the centre of row 0 from viewport coordinates to window coordinates to check that
        // the edit box lies over that row.
        QVERIFY(w.editBox()->geometry().contains(w.list()->viewport()->mapTo(&w, line.center())));
        QVERIFY(!w.list()->isEnabled() && !w.scrollBar()->isEnabled());
        QVERIFY(!w.button("New")->isEnabled() && !w.button("Edit")->isEnabled() && !w.button("Delete")->isEnabled());
        QVERIFY(w.button("Save")->isVisible() && w.button("CancelEdit")->isVisible());
        QVERIFY(!w.button("Cancel")->isVisible());
        QTest::keyClicks(w.editBox(), "Concrete and Masonry Work");  // 25 typed, 20 kept
        w.button("Save")->click();
        QVERIFY(!w.editBox()->isVisible());
        // The new name sorts before Dock, so it is row 0 and stays selected.
        QCOMPARE(rows(w), (QStringList{"Concrete and Masonry", "Dock", "Roofing"}));
        QCOMPARE(w.list()->currentRow(), 0);
        QCOMPARE(w.countLabel()->text(), QString("3"));
        QCOMPARE(f.name(2), std::string("Concrete and Masonry"));  // the lowest free entry
        QCOMPARE(f.flag(2), kProjectInUse);

        // Edit with nothing selected is refused; Edit of Dock keeps entry 1.
        w.list()->setCurrentRow(-1);
        w.button("Edit")->click();
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString(" Project Not Selected"));
        QVERIFY(!w.editBox()->isVisible());
        w.list()->setCurrentRow(1);
        w.button("Edit")->click();
        QCOMPARE(w.editBox()->text(), QString("Dock"));
        w.editBox()->setText("Wharf");
        // Return saves the same way the Save button does.
        QTest::keyClick(w.editBox(), Qt::Key_Return);
        // Wharf sorts after Roofing, so the selection moves to row 2 while the name stays in entry
        // 1.
        QCOMPARE(rows(w), (QStringList{"Concrete and Masonry", "Roofing", "Wharf"}));
        QCOMPARE(w.list()->currentRow(), 2);
        QCOMPARE(f.name(1), std::string("Wharf"));

        // Cancel while editing puts the list back and writes nothing.
        w.button("New")->click();
        QTest::keyClicks(w.editBox(), "Dropped");
        w.button("CancelEdit")->click();
        QCOMPARE(rows(w), (QStringList{"Concrete and Masonry", "Roofing", "Wharf"}));
        QVERIFY(w.list()->isEnabled() && w.button("Cancel")->isVisible());
        // Entries 1 to 3 are in use, so a save of "Dropped" would have gone to entry 4; its being
        // empty shows that nothing was written.
        QCOMPARE(f.name(4), std::string());

        // Delete asks; Yes frees the entry.
        f.prompter.answers = {true};
        // Row 1 is Roofing, which is stored in entry 3.
        w.list()->setCurrentRow(1);
        w.button("Delete")->click();
        QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString(" Delete Project"));
        QCOMPARE(rows(w), (QStringList{"Concrete and Masonry", "Wharf"}));
        QCOMPARE(w.countLabel()->text(), QString("2"));
        QCOMPARE(f.name(3), std::string());
        // Deleting clears both the name and the flag of the entry.
        QCOMPARE(f.flag(3), int16_t{0});

        // The scroll bar moves the selection, and a click moves the bar.
        w.scrollBar()->setValue(1);
        QCOMPARE(w.list()->currentRow(), 1);
        w.list()->setCurrentRow(0);
        QCOMPARE(w.scrollBar()->value(), 0);

        w.button("Cancel")->click();
        QVERIFY(!w.isVisible());
    }

    void newIsRefusedWithAHundredNames() {
        Folder f;
        ProjectList list;
        // Entries are numbered from 1, as in store, and all kMaxProjectNames of them are filled.
        for (int e = 1; e <= kMaxProjectNames; ++e) {
            list.names[static_cast<size_t>(e)] = "Job " + std::to_string(e);
            list.flags[static_cast<size_t>(e)] = kProjectInUse;
        }
        QCOMPARE(writeProjects(f.folder, list), 0);
        ProjectListForm form(f.folder, f.prompter);
        Form23 w(form, f.prompter);
        // The window is never shown; the count label is filled when it is built.
        QCOMPARE(w.countLabel()->text(), QString("100"));
        w.button("New")->click();
        // Exactly one message, the limit notice, and no edit line is opened.
        QCOMPARE(f.prompter.shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].text),
                 QString("You have reached the Project List limit of 100 entries.    "));
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].title), QString(" Project List Full"));
        QVERIFY(!w.editBox()->isVisible());
        QCOMPARE(w.list()->count(), 100);
        // New stays enabled; the limit is checked on each click.
        QVERIFY(w.button("New")->isEnabled());
    }

    void thePickerAddsAndReplacesOnTheCard() {
        Folder f;
        f.store({{5, "Roofing"}, {2, "Dock"}});
        // After one Add the card holds 10 records, so this sample card starts with 9.
        Card card = test::sampleCard(9);

        // Department on top, then General Purpose, then the list; Add puts
        // the chosen name on the card as its tenth record.
        ProjectPick pick;
        // The callback is set up before the call that opens the dialog and runs on the Form23 it
        // finds.
        test::whenModal<Form23>([](Form23* d) {
            // The department argument "Shipping  " appears without its trailing spaces, above
            // General Purpose.
            QCOMPARE(rows(*d), (QStringList{"Shipping", "General Purpose", "Dock", "Roofing"}));
            QVERIFY(!d->button("New") && !d->button("Edit") && !d->button("Delete"));
            QVERIFY(d->button("Add")->isVisible() && d->button("Close")->isVisible());
            bool panel = false;
            for (QLabel* l : d->findChildren<QLabel*>())
                panel = panel || l->text() == "You can add a new project to the current card or replace an exsiting "
                                              "one with a new one.";
            QVERIFY(panel);
            // Row 3 is Roofing.
            d->list()->setCurrentRow(3);
            d->button("Add")->click();
        });
        // Record index 0 is passed in, yet shownRecord comes back as 9, the index of the added
        // record.
        pick = ProjectPicker::pick(nullptr, f.folder, "Shipping  ", card, 0, f.prompter);
        QVERIFY(pick.changed);
        QCOMPARE(pick.shownRecord, 9);
        QCOMPARE(card.projectCount(), 10);
        QCOMPARE(card.records[9].ProjectName, std::string("Roofing"));

        // Ten records: Add is refused and the window stays; Replace works.
        test::whenModal<Form23>([&f](Form23* d) {
            // With 10 records Add is refused, and the dialog must still be open afterwards.
            d->list()->setCurrentRow(1);
            d->button("Add")->click();
            QVERIFY(d->isVisible());
            QCOMPARE(QString::fromStdString(f.prompter.shown.back().title), QString(" Maximum Projects"));
            QCOMPARE(QString::fromStdString(f.prompter.shown.back().text),
                     QString("This card already contains the maximum of 10 projects.     \n"
                             "You need to delete a project before adding a new one."));
            // With an empty department there is no department row, so row 1 here is Dock, and
            // Replace puts it over record 4.
            d->button("Replace")->click();
        });
        // An empty department leaves General Purpose as row 0.
        pick = ProjectPicker::pick(nullptr, f.folder, "", card, 4, f.prompter);
        QVERIFY(pick.changed);
        QCOMPARE(pick.shownRecord, 4);
        QCOMPARE(card.projectCount(), 10);
        QCOMPARE(card.records[4].ProjectName, std::string("Dock"));

        // Close changes nothing.
        test::whenModal<Form23>([](Form23* d) {
            // A row is chosen, but Close leaves record 2 as the sample card had it.
            d->list()->setCurrentRow(0);
            d->button("Close")->click();
        });
        pick = ProjectPicker::pick(nullptr, f.folder, "", card, 2, f.prompter);
        QVERIFY(!pick.changed);
        QCOMPARE(pick.shownRecord, 2);
        QCOMPARE(card.records[2].ProjectName, std::string("Warehouse"));
    }

    // With QVL_SHOTS set to a folder, both forms are drawn there as PNGs.
    void screenshots() {
        // Skips the slot unless screenshots are asked for.
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        Folder f;
        f.store({{1, "Warehouse"}, {2, "Deliveries"}, {3, "Roofing - North"}, {4, "Office Fit-Out"},
                 {5, "Annual Inventory"}, {6, "Concrete Pour"}, {7, "Kitchen Remodel"}, {8, "Snow Removal"},
                 {9, "Yard Maintenance"}, {10, "Customer Training"}, {11, "Bid Preparation"}, {12, "Fleet Service"},
                 {13, "Painting"}, {14, "Landscaping"}, {15, "Safety Audit"}});
        ProjectListForm form(f.folder, f.prompter);
        Form23 list(form, f.prompter);
        // In name order row 3 is Customer Training, the name being edited here.
        list.list()->setCurrentRow(3);
        list.button("Edit")->click();
        list.editBox()->setText("Customer Training 2");
        test::saveScreenshot(&list, "project-list-editing");

        Card card = test::sampleCard(2);
        ProjectPickerForm picker(f.folder, "Maintenance", card, 0, f.prompter);
        // The picker window is built from the picker form alone, without a prompter.
        Form23 pick(picker);
        pick.list()->setCurrentRow(4);
        test::saveScreenshot(&pick, "project-picker");
    }
};

QTEST_MAIN(ProjectListWindowTest)
#include "project_list_window_test.moc"

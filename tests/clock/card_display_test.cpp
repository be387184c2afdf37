// The card display driven on the offscreen platform: what it draws from the
// card view, the day buttons and their messages, the project menu, the flip
// and the note panel.
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "clock/card_display.h"
#include "support/typing.h"
#include "timecalc/card_builder.h"

using namespace qvl;

namespace {

// Start date of the test card; rows run from it, so row 0 reads WED and row 6 reads TUE, and row 3
// is Mar 04 + 3 = Mar 07, as the first test checks.
const Date kWednesday{2026, 3, 4};

// Shared setup: a card of two project records with times on its first two days, and a display
// shown at 1000x700. Members are built in declaration order, so display has to come after the
// settings, clock and prompter it is given.
struct Fixture {
    Settings settings;
    // The date lies outside the card's week, yet the first test finds the today marker on the
    // Friday row (row 2 of a card starting Wednesday), so the marker follows the weekday and not
    // the date.
    FixedClock clock{DateTime::make(Date{2026, 4, 17}, 9, 0)};  // a Friday of another week
    ScriptedPrompter prompter;
    // Records 0 and 1 are filled below and are projects 0 and 1 for the menu and note tests.
    Card card = test::blankCard(7, 2, kWednesday);
    NeighbourCards neighbours;
    CardDisplay display{settings, clock, prompter};

    Fixture() {
        // Project 0, Wednesday: IN 08:00 am and OUT 04:00 pm give the 8:00 of regular hours on row
        // 0; the date text becomes the cell's tooltip.
        test::put(card.records[0], 0, 0, "08:00 am", test::dateText(kWednesday));
        test::put(card.records[0], 0, 1, "04:00 pm", test::dateText(kWednesday));
        // Project 1, Thursday: 09:00 to 11:00 is the 2:00 that the all-projects view shows on row
        // 1; cell (1, 0) is drawn as TimeLabel_4.
        test::put(card.records[1], 1, 0, "09:00 am", test::dateText(kWednesday.addDays(1)));
        test::put(card.records[1], 1, 1, "11:00 am", test::dateText(kWednesday.addDays(1)));
        // Shown so that the isVisible checks can hold; a widget that was never shown reports not
        // visible.
        display.resize(1000, 700);
        display.show();
    }
    // Hands the card to the display again; tests call it a second time after changing the
    // neighbours, so that the display sees them.
    void open(int project = 0) { display.setCard(&card, "/cards/x.Crd", &neighbours, project); }
    // Looks a child up by object name, QLabel unless told otherwise; with no match it logs the
    // name and returns null.
    template <class T = QLabel>
    T* find(const char* name) {
        T* w = display.findChild<T*>(QLatin1String(name));
        if (!w) qWarning("no control %s", name);
        return w;
    }
};

}  // namespace

class CardDisplayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Front values: the hours come from the 8-hour Wednesday, and with a rate of 10.00 the amount
    // is 8 x 10.00 = 80.00.
    void drawsTheFrontAndBackOfTheView() {
        Fixture f;
        f.card.header().HourlyRate = "10.00";
        f.open();
        QCOMPARE(f.find("TimeLabel_0")->text(), QStringLiteral(" 08:00 am"));
        QCOMPARE(f.find("TimeLabel_0")->toolTip(), QStringLiteral("Mar 04 2026"));
        QCOMPARE(f.find("Days_row_0")->text(), QStringLiteral("WED"));
        QCOMPARE(f.find("Days_row_6")->text(), QStringLiteral("TUE"));
        QCOMPARE(f.find("Label14_3")->text(), QStringLiteral("Mar 07"));
        QCOMPARE(f.find("RegHours_0")->text(), QStringLiteral("8:00"));
        QCOMPARE(f.find("TotalHours_0")->text(), QStringLiteral("8:00"));
        QCOMPARE(f.find("AmtLabel_20")->text(), QStringLiteral("80.00"));
        QCOMPARE(f.find<QToolButton>("Label54")->text(), QStringLiteral("General Purpose"));
        // Today is a Friday: the marker is on the third row.
        QVERIFY(!f.find("todayMarker_2")->text().isEmpty());
        QVERIFY(f.find("todayMarker_0")->text().isEmpty());

        // After a punch the window keeps its time cells.
        f.find("TimeLabel_0")->setText(QStringLiteral("punched"));
        // KeepCells redraws without touching the time cells, so the text set above survives; the
        // plain call rewrites them from the card.
        f.display.DisplayCardTimes(DisplayRequest::KeepCells);
        QCOMPARE(f.find("TimeLabel_0")->text(), QStringLiteral("punched"));
        f.display.DisplayCardTimes();
        QCOMPARE(f.find("TimeLabel_0")->text(), QStringLiteral(" 08:00 am"));
    }

    // Item 11 of the project menu picks kAllProjects: the label and indicator change, the time
    // cells go blank, each row sums its hours over the records, and no today marker is drawn.
    void projectMenuSwitchesToAllProjects() {
        Fixture f;
        f.open();
        QSignalSpy chosen(&f.display, &CardDisplay::projectChosen);
        auto* all = f.display.findChild<QAction*>(QStringLiteral("mitem_Project_11"));
        QVERIFY(all && all->isVisible());
        all->trigger();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), kAllProjects);
        QCOMPARE(f.display.shownProject(), kAllProjects);
        QCOMPARE(f.find<QToolButton>("Label54")->text(), QStringLiteral("Total All Projects"));
        QVERIFY(f.find("allProjectsIndicator")->isVisible());
        QCOMPARE(f.find("TimeLabel_0")->text(), QString());
        QCOMPARE(f.find("RegHours_1")->text(), QStringLiteral("2:00"));
        QVERIFY(f.find("todayMarker_2")->text().isEmpty());

        // Item 1 returns to a single project, record 1, whose Thursday IN lands in TimeLabel_4.
        f.display.findChild<QAction*>(QStringLiteral("mitem_Project_1"))->trigger();
        QCOMPARE(f.find("TimeLabel_4")->text(), QStringLiteral(" 09:00 am"));
    }

    // The first day button looks for the card a week on (Mar 04 + 7 = Mar 11). With no such
    // neighbour it only explains through the prompter; with one it opens the link panel.
    void dayButtonsOpenTheLinkPanelOrExplain() {
        Fixture f;
        f.open();
        QTest::mouseClick(f.find<QPushButton>("Picture7_0"), Qt::LeftButton);
        QVERIFY(!f.display.linkPanelShown());
        QCOMPARE(f.prompter.shown.size(), size_t(1));
        QCOMPARE(f.prompter.shown[0].title, std::string("No Data Found"));
        QCOMPARE(f.prompter.shown[0].text, std::string("A time card with Mar 11 on it could not be found.\n\n"
                                                       "If you believe this is in error, please contact management."));

        Card next = test::blankCard(7, 1, kWednesday.addDays(7));
        // The neighbour's first day gets a time in its header record, which the panel draws as
        // TimeLabel_85 with the usual leading space.
        test::put(next.header(), 0, 1, "c02:00 am", test::dateText(kWednesday.addDays(7)));
        f.neighbours.next = LoadedCard{"/cards/next.Crd", next};
        // Opened again so that the display takes in neighbours.next.
        f.open();
        QTest::mouseClick(f.find<QPushButton>("Picture7_0"), Qt::LeftButton);
        QVERIFY(f.display.linkPanelShown());
        QCOMPARE(f.find("Label25_0")->text(), QStringLiteral("WED"));
        QCOMPARE(f.find("Label25_1")->text(), QStringLiteral("Mar 11"));
        QCOMPARE(f.find("TimeLabel_85")->text(), QStringLiteral(" c02:00 am"));
        // While the link panel is up the other day button is disabled; closing the panel through
        // Picture7_1 enables it again.
        QVERIFY(!f.find<QPushButton>("Picture7_2")->isEnabled());
        QTest::mouseClick(f.find<QToolButton>("Picture7_1"), Qt::LeftButton);
        QVERIFY(!f.display.linkPanelShown());
        QVERIFY(f.find<QPushButton>("Picture7_2")->isEnabled());
    }

    // Flipping hides the front's edit and day buttons, shows the back's amounts and swaps the
    // tooltip. flipped fires on each request, so a click, flip(true) and a click make three, the
    // last carrying false for the front.
    void flipShowsTheBackAndReturns() {
        Fixture f;
        f.open();
        QSignalSpy flipped(&f.display, &CardDisplay::flipped);
        auto* flip = f.find<QPushButton>("CardOverButton");
        QCOMPARE(flip->toolTip(), QStringLiteral("  Show Card Backside  "));
        QTest::mouseClick(flip, Qt::LeftButton);
        QVERIFY(f.display.backShown());
        QVERIFY(f.find("AmtLabel_40")->isVisible());
        QVERIFY(!f.find<QPushButton>("EditedTimes")->isVisible());
        QVERIFY(!f.find<QPushButton>("Picture7_0")->isVisible());
        QCOMPARE(flip->toolTip(), QStringLiteral("  Show Card Frontside  "));
        // Asking for the back keeps it.
        f.display.flip(true);
        QVERIFY(f.display.backShown());
        QTest::mouseClick(flip, Qt::LeftButton);
        QVERIFY(!f.display.backShown());
        QVERIFY(f.find<QPushButton>("Picture7_0")->isVisible());
        QCOMPARE(flipped.count(), 3);
        QCOMPARE(flipped.at(2).at(0).toBool(), false);
    }

    // The caption of the declared tips stays whole in its own box under the
    // tips total: at the card's smallest size, and in the room the clock
    // window gives the card on 1024x768 and 1280x800 screens.
    void theDeclaredTipsCaptionStaysInItsBox_data() {
        // Each row is a size the display must fit into whole; the test below runs once per row.
        QTest::addColumn<QSize>("size");
        QTest::addRow("smallest") << QSize(852, 597);
        QTest::addRow("1024x768 screen") << QSize(958, 526);
        QTest::addRow("1280x800 screen") << QSize(852, 558);
        QTest::addRow("large") << QSize(1280, 800);
    }
    void theDeclaredTipsCaptionStaysInItsBox() {
        QFETCH(QSize, size);
        Fixture f;
        // A name, a number and one day's tips give the back real text; the tips total shows in
        // Label29_1, with its caption below it.
        f.card.header().EmployeeName = "Adams , Ines";
        f.card.header().EmployeeNumber = "104";
        f.card.header().DayTips[1] = "112.02**";
        f.open();
        // A card pressed under its smallest size would push its rows over
        // one another.
        const QSize smallest = f.display.minimumSizeHint();
        // The display's minimum size hint must fit within the row's size, so the resize below is
        // not what pushes rows over one another.
        QVERIFY2(smallest.width() <= size.width() && smallest.height() <= size.height(),
                 qPrintable(QStringLiteral("smallest %1x%2").arg(smallest.width()).arg(smallest.height())));
        f.display.resize(size);
        // Confirms the resize was taken as asked, so the geometry read below belongs to this row's
        // size.
        QCOMPARE(f.display.size(), size);
        // Lets the layout apply the new size before any child geometry is read.
        QApplication::processEvents();

        auto* caption = f.find("Label29_caption");
        auto* total = f.find("Label29_1");
        QCOMPARE(caption->text(), QStringLiteral("Employee Declared Tips"));
        const QFontMetrics fm(caption->font());
        // The caption text, measured in its own font, fits the label's contents in both width and
        // height.
        QVERIFY(fm.horizontalAdvance(caption->text()) <= caption->contentsRect().width());
        QVERIFY(fm.height() <= caption->contentsRect().height());
        // Both boxes are mapped into display coordinates so that widgets under different parents
        // can be compared.
        const QRect captionBox(caption->mapTo(&f.display, QPoint(0, 0)), caption->size());
        const QRect totalBox(total->mapTo(&f.display, QPoint(0, 0)), total->size());
        QVERIFY2(captionBox.top() > totalBox.bottom(),
                 qPrintable(QStringLiteral("caption from %1, total to %2").arg(captionBox.top()).arg(totalBox.bottom())));
        // The caption's right edge stays within the total's horizontal span, with one pixel of
        // slack.
        QVERIFY(captionBox.right() >= totalBox.left() && captionBox.right() <= totalBox.right() + 1);
        auto* front = f.find<QWidget>("CardFront");
        // The caption also lies wholly inside the card front.
        QVERIFY(front->rect().contains(QRect(caption->mapTo(front, QPoint(0, 0)), caption->size())));
    }

    // Opening project 1 makes the note panel read and write records[1]; slot 5 holds the
    // management note set above and receives the typed employee note.
    void notePanelWritesIntoTheShownProjectsRecord() {
        Fixture f;
        f.card.records[1].CardNotes2[5] = "call the office";  // Thursday
        f.open(1);
        QSignalSpy edited(&f.display, &CardDisplay::noteEdited);
        f.display.showNotePanel(5);
        QVERIFY(f.display.notePanelShown());
        auto* employee = f.find<QLineEdit>("employeeNote");
        auto* management = f.find<QLineEdit>("managementNote");
        QCOMPARE(management->text(), QStringLiteral("call the office"));
        // The management note is shown but cannot be typed into.
        QVERIFY(!management->isEnabled());
        QTest::keyClicks(employee, "late start");
        QCOMPARE(f.card.records[1].CardNotes[5], std::string("late start"));
        // noteEdited fires once per key: "late start" is 10 characters, so there are 10 signals.
        QCOMPARE(edited.count(), 10);
        // A dash is stored plain; a character the card cannot hold is
        // taken back at once, with a notice.
        test::typeText(employee, QString::fromUtf8(" \u2013 \u2603"));
        // The stored note is "late start -" while the field keeps its trailing space; the refused
        // character appears in neither, and exactly one prompt is shown.
        QCOMPARE(f.card.records[1].CardNotes[5], std::string("late start -"));
        QCOMPARE(employee->text(), QStringLiteral("late start - "));
        QCOMPARE(f.prompter.shown.size(), size_t(1));
        QCOMPARE(f.prompter.shown[0].title, std::string("Character Not Allowed"));
        f.display.closeNotePanel();

        // In quick view the note panel does not open.
        f.display.setQuickView(true);
        f.display.showNotePanel(5);
        QVERIFY(!f.display.notePanelShown());
    }
};

QTEST_MAIN(CardDisplayTest)
#include "card_display_test.moc"

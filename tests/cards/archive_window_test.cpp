// The archive panels on the offscreen platform, with the real calendar in
// its archive modes: the 60-day limit, the two questions before the move,
// and the retrieval's range, dates and "Transfer".
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "cards/archive_window.h"
#include "cards/calendar_window.h"
#include "store/card.h"
#include "store/files.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

// Both the card names written here and the sessions use this same date format. That is why the
// names the tests write are the ones the sessions read back as dates.
const DateFormats kDates = DateFormats::forCode('1');
// With this today, 60 days back is 13 October 2026. The archive panel starts out showing that
// date.
const Date kToday{2026, 12, 12};

// A temporary program folder plus a scripted prompter. The prompter records every message in
// `shown` and replies from `answers` in order. Sessions and pickers share it.
struct Folder {
    test::TempFolder dir;
    ProgramFolder folder = dir.folder();
    ScriptedPrompter prompter;

    // Writes a card for the week from `start` to `start`+6, with the person's name as its bytes.
    // The person's folder is created first because it may not exist yet.
    void card(const char* root, const char* who, const Date& start) {
        const std::string folderPath = dir.file(std::string(root) + "/" + who);
        createFolder(folderPath);
        test::writeBytes(folderPath + "/" + cardFileName(start, start.addDays(6), kDates), who);
    }
    // Counts only the `*.crd` files of AnnQSmith12, the one person these tests give cards to.
    size_t count(const char* root) { return listMatching(dir.file(std::string(root) + "/AnnQSmith12"), "*.crd").size(); }
};

// A picker that drives the calendar window itself: it steps `months`,
// picks `day` and presses "Insert", as a person would.
DatePicker calendarClicking(Prompter& prompter, int months, int day) {
    // The prompter is captured by reference, so the Folder must outlive the window holding this
    // picker. When insert changed nothing, as with a refused date, the picker returns nullopt and
    // the window keeps its old date.
    return [&prompter, months, day](CalendarMode mode, const CalendarDates& dates) -> std::optional<CalendarDates> {
        Form9 calendar(mode, dates, kToday, prompter);
        calendar.stepMonth(months);
        // Scans all 42 cells, six weeks of seven, and picks the one whose text is the wanted day
        // number.
        for (int i = 0; i < 42; ++i)
            if (calendar.cell(i)->text() == QString::number(day)) calendar.pickCell(i);
        calendar.insert();
        if (!calendar.changed()) return std::nullopt;
        return calendar.session().dates();
    };
}

QString text(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

}  // namespace

class ArchiveWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // From 12 December, 14 October is 59 days back, so it is refused. The single message shown is
    // the refusal, and the label is left as it was.
    void theArchiveDateIsSixtyDaysOldAtLeast() {
        Folder f;
        ArchiveSession session(f.folder, kDates, kToday, f.prompter);
        // 14 October is 59 days back: refused.
        ArchiveWindow w(session, calendarClicking(f.prompter, 0, 14));
        QCOMPARE(w.dateLabel()->text(), QString("October 13, 2026"));
        w.openCalendar();
        QCOMPARE(f.prompter.shown.back().title, std::string(" Invalid Archival Date"));
        QCOMPARE(w.dateLabel()->text(), QString("October 13, 2026"));

        // 13 October, exactly 60 days, and a month before it are taken.
        ArchiveWindow again(session, calendarClicking(f.prompter, -1, 2));
        again.openCalendar();
        QCOMPARE(again.dateLabel()->text(), QString("September 2, 2026"));
        // Still one message: an accepted date adds none to the refusal already recorded.
        QCOMPARE(f.prompter.shown.size(), size_t(1));
    }

    void findAsksTwiceThenMoves() {
        Folder f;
        // Cards start on 5, 12 and 13 October. Against the archive date of 13 October, the first
        // two are found.
        f.card("QVLCards", "AnnQSmith12", Date{2026, 10, 5});
        f.card("QVLCards", "AnnQSmith12", Date{2026, 10, 12});
        f.card("QVLCards", "AnnQSmith12", Date{2026, 10, 13});  // on the archive date: stays
        ArchiveSession session(f.folder, kDates, kToday, f.prompter);
        ArchiveWindow w(session, nullptr);

        // The answers are used in order: yes to the count question, no to the move. All three
        // cards stay.
        f.prompter.answers = {true, false};  // No to the second question
        w.findChild<QPushButton*>("Find")->click();
        QCOMPARE(f.prompter.shown.size(), size_t(2));
        QCOMPARE(f.prompter.shown[0].title, std::string(" 2 Cards to Archive"));
        QCOMPARE(f.prompter.shown[0].text,
                 std::string("2 cards to archive were found based on the archive date you set.        \n\n"
                             "Do you want to move these cards to the Card Archive folder ?       "));
        QCOMPARE(f.prompter.shown[1].title, std::string("Move Cards to Archive Folder"));
        QCOMPARE(f.count("QVLCards"), size_t(3));

        // A fresh prompter clears the recorded messages, so the sizes below count only this run.
        f.prompter = ScriptedPrompter();
        f.prompter.answers = {true, true};
        w.findCards();
        QCOMPARE(f.prompter.shown.size(), size_t(2));  // no message ends the move
        QCOMPARE(f.count("QVLCards"), size_t(1));
        QCOMPARE(f.count("Card Archive"), size_t(2));

        w.findCards();
        QCOMPARE(f.prompter.shown.back().title, std::string(" No Cards to Archive"));
    }

    void retrievalShowsTheRangeAndTransfersTheChosenDates() {
        Folder f;
        // Before review the archive range is unknown, so Transfer and the "from" calendar button
        // start disabled.
        RetrieveSession session(f.folder, kDates, kToday, f.prompter);
        RetrieveWindow w(session, calendarClicking(f.prompter, 0, 12));
        w.show();
        auto* transfer = w.findChild<QPushButton*>("Transfer");
        QVERIFY(!transfer->isEnabled());
        QVERIFY(!w.findChild<QPushButton*>("calendarFrom")->isEnabled());
        w.review();
        QCOMPARE(text(&w, "containsFrom"), QString("No Dates Available"));
        QCOMPARE(text(&w, "containsTo"), QString("No Dates Available"));

        // Cards start on 5 January, 12 January and 2 February, each seven days long. The range is
        // 5 January to 8 February, and the "to" date defaults to its end.
        f.card("Card Archive", "AnnQSmith12", Date{2026, 1, 5});
        f.card("Card Archive", "AnnQSmith12", Date{2026, 1, 12});
        f.card("Card Archive", "AnnQSmith12", Date{2026, 2, 2});
        w.review();
        QCOMPARE(text(&w, "containsFrom"), QString("January 05, 2026"));
        QCOMPARE(text(&w, "containsTo"), QString("February 08, 2026"));
        QCOMPARE(text(&w, "transferTo"), QString("February 08, 2026"));
        // Transfer stays disabled until a "from" date is picked, even though a range now exists.
        QVERIFY(!transfer->isEnabled());
        QVERIFY(w.findChild<QPushButton*>("calendarFrom")->isEnabled());

        // From 12 January on: the two later cards come back.
        w.openCalendar(false);
        QCOMPARE(text(&w, "transferFrom"), QString("January 12, 2026"));
        QVERIFY(transfer->isEnabled());
        transfer->click();
        QCOMPARE(f.prompter.shown.back().title, std::string(" Transfer Complete"));
        // The cards of 12 January and 2 February return to QVLCards. The 5 January card remains,
        // so the range now ends on 11 January.
        QCOMPARE(f.count("QVLCards"), size_t(2));
        QCOMPARE(f.count("Card Archive"), size_t(1));
        QCOMPARE(text(&w, "containsTo"), QString("January 11, 2026"));
    }

    // With QVL_SHOTS set to a folder, both panels are drawn there as PNGs.
    void screenshots() {
        QVL_SKIP_WITHOUT_SCREENSHOTS();
        Folder f;
        // Two archived cards months apart, so the retrieve panel shows a real range in its
        // picture.
        f.card("Card Archive", "AnnQSmith12", Date{2025, 11, 3});
        f.card("Card Archive", "AnnQSmith12", Date{2026, 6, 1});
        ArchiveSession archive(f.folder, kDates, kToday, f.prompter);
        ArchiveWindow a(archive, nullptr);
        test::saveScreenshot(&a, "archive-panel");
        RetrieveSession retrieve(f.folder, kDates, kToday, f.prompter);
        RetrieveWindow r(retrieve, nullptr);
        // Review fills the range labels before the panel is drawn.
        r.review();
        test::saveScreenshot(&r, "retrieve-panel");
    }
};

QTEST_MAIN(ArchiveWindowTest)
#include "archive_window_test.moc"

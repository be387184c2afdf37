// The note window keeps what the card can hold: typographic punctuation
// turns plain as it is typed, and a character the card cannot hold is
// refused with a notice while the window keeps the text.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "clock/note_window.h"
#include "support/typing.h"

using namespace qvl;

class NoteWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusesWhatTheCardCannotHoldAndKeepsTheText() {
        ScriptedPrompter prompter;
        Form19 w(Form19::Panel::CardNote, "", nullptr, &prompter);
        w.show();
        test::typeText(w.box(), QString::fromUtf8("Back \u2603at 3 \u2014 \u201cdock\u201d\u2026"));
        // The box already shows the punctuation as it will be stored.
        QCOMPARE(w.box()->text(), QString::fromUtf8("Back \u2603at 3 - \"dock\"..."));

        QTest::mouseClick(w.findChild<QPushButton*>("OK"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QVERIFY(!w.result());
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(prompter.shown[0].title), QString("Character Not Allowed"));
        QVERIFY(prompter.shown[0].text.find("character 6 (U+2603)") != std::string::npos);
        // The refused character is selected, so one key takes it out.
        QCOMPARE(w.box()->selectedText(), QString::fromUtf8("\u2603"));
        QTest::keyClick(w.box(), Qt::Key_Backspace);

        QTest::keyClick(w.box(), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(*w.result(), std::string("Back at 3 - \"dock\"..."));
        QCOMPARE(prompter.shown.size(), size_t(1));
    }

    void storesWesternLettersAsOneByteEach() {
        ScriptedPrompter prompter;
        Form19 w(Form19::Panel::StatusMessage, "##%", nullptr, &prompter);
        w.show();
        // A decomposed accent (as some programs paste it) is the one letter.
        test::typeText(w.box(), QString::fromUtf8("Caf\u00e9 then Bu\u0308ro"));
        w.ok();
        QVERIFY(prompter.shown.empty());
        QCOMPARE(*w.result(), std::string("Caf\xe9 then B\xfcro"));
    }
};

QTEST_MAIN(NoteWindowTest)
#include "note_window_test.moc"

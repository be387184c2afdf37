// The program defaults window on the offscreen platform.
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "admin/program_defaults_window.h"
#include "store/files.h"
#include "support/waiting.h"

using namespace qvl;

class ProgramDefaultsWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Form16 shows the form's opening values: trimmed texts, and options taken from hrFormat,
    // timeFormat and aClose. With no label set, the caption box shows "Soc. Sec. #".
    void opensWithTheSettingsAndEveryCaption() {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path().toStdString(), "FRONTDESK");
        Settings settings;
        settings.companyName = " Acme Foods ";
        settings.currency = "R";
        settings.hrFormat = 1;
        settings.timeFormat = 1;
        settings.aClose = "0";
        MemorySettingsStore store;
        ScriptedPrompter prompter;
        ProgramDefaultsForm form(folder, settings, store, prompter);
        Form16 w(form);
        w.show();
        QVERIFY(test::waitActive(&w));
        QCOMPARE(w.windowTitle(), QString("Edit Program Defaults"));
        QCOMPARE(w.companyName()->text(), QString("Acme Foods"));
        QCOMPARE(w.empIdCaption()->text(), QString("Soc. Sec. #"));
        QCOMPARE(w.currency()->text(), QString("R"));
        QVERIFY(w.fractions()->isChecked());
        QVERIFY(w.twentyFourHour()->isChecked());
        QVERIFY(!w.amPm()->isChecked());
        QVERIFY(!w.autoClose()->isChecked());
        // Focus starts in the company name box.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.companyName()));
        // The boxes limit typing to 60, 13 and 2 characters, tighter than the form's own cuts for
        // the label and currency.
        QCOMPARE(w.companyName()->maxLength(), 60);
        QCOMPARE(w.empIdCaption()->maxLength(), 13);
        QCOMPARE(w.currency()->maxLength(), 2);
        QStringList texts;
        for (QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
        for (const char* t : {"Company Name", "Name will be included on any printouts produced by this program.",
                              "Employee Identification Caption", "S.S.N. , I.D. # etc.", "Currency Indicator",
                              "$ - Dollar ,  R - Rand etc....", "4 hrs. and 15 mins =  4.25 hrs.", "Time Format",
                              "After 1 Minute of In-Activity"})
            QVERIFY2(texts.contains(QString(t)), t);
        QCOMPARE(w.fractions()->text(), QString("Show Partial Hours In Fractions  "));
        QCOMPARE(w.amPm()->text(), QString(" AM/PM"));
        QCOMPARE(w.twentyFourHour()->text(), QString(" 24-Hour Format"));
        QCOMPARE(w.autoClose()->text(), QString("Auto-Close Time Card"));
        QVERIFY(w.findChild<QPushButton*>("Apply"));

        // Typing goes no further than the box allows; Apply saves and closes.
        w.currency()->clear();
        // Typing stops at the two-character limit, so the X is dropped.
        QTest::keyClicks(w.currency(), "R$X");
        QCOMPARE(w.currency()->text(), QString("R$"));
        // With AM/PM checked, Apply stores TimeFormat "0", writes the record and hides the window.
        w.amPm()->setChecked(true);
        w.findChild<QPushButton*>("Apply")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(store.get(keys::Setup, keys::Currency, ""), std::string("R$"));
        QCOMPARE(store.get(keys::Setup, keys::TimeFormat, ""), std::string("0"));
        QCOMPARE(readProgramDefaults(folder)->currency, std::string("R$"));
    }

    // Closing with the close box drops the typed name. The record is rewritten from settings, the
    // store stays empty and no notice is shown.
    void theCloseBoxRewritesTheDefaultsFileOnly() {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path().toStdString(), "FRONTDESK");
        Settings settings;
        settings.companyName = "Acme Foods";
        MemorySettingsStore store;
        ScriptedPrompter prompter;
        ProgramDefaultsForm form(folder, settings, store, prompter);
        Form16 w(form);
        w.show();
        w.companyName()->setText("Not taken");
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(readProgramDefaults(folder)->companyName, std::string("Acme Foods"));
        QVERIFY(store.values.empty());
        QVERIFY(prompter.shown.empty());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include
// supplies the code Q_OBJECT needs.
QTEST_MAIN(ProgramDefaultsWindowTest)
#include "program_defaults_window_test.moc"

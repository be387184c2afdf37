/*
 * Tests ProgramDefaultsForm, which links the Settings held in memory, a settings store, the
 * ProgSet.rsc record and the 24hr.rsc flag file in one program folder. opening() hands the window
 * trimmed values taken from memory. apply() writes new values to memory, the store and the record,
 * and sets or removes the flag file. close() only rewrites the record from memory. A failed write
 * is reported through the prompter, and the method returns false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "admin/program_defaults_form.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Members are built in declaration order, so the folder and everything the form refers to exist
// before form is constructed.
class ProgramDefaultsFormTest : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    Settings settings;
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    ProgramDefaultsForm form{folder, settings, store, prompter};

    // names lists every entry of the temporary folder, so a test can show that no file but the
    // expected ones appears.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(t.path())) out.insert(e.path().filename().string());
        return out;
    }
};

TEST_F(ProgramDefaultsFormTest, OpensWithTheSettingsInMemoryTrimmed) {
    settings.companyName = "  Acme Foods  ";
    settings.empIdLabel = " Badge # ";
    settings.currency = " R ";
    settings.hrFormat = 1;
    settings.timeFormat = 1;
    settings.aClose = "0";
    // opening trims the text fields and turns hrFormat 1, timeFormat 1 and aClose "0" into
    // fractions on, 24-hour on and auto-close off.
    const ProgramDefaultsValues v = form.opening();
    EXPECT_EQ(v.companyName, "Acme Foods");
    EXPECT_EQ(v.empIdLabel, "Badge #");
    EXPECT_EQ(v.currency, "R");
    EXPECT_TRUE(v.fractions);
    EXPECT_TRUE(v.twentyFourHour);
    EXPECT_FALSE(v.autoClose);
}

TEST_F(ProgramDefaultsFormTest, CloseWithoutChangesStillRewritesTheDefaultsFileFromMemory) {
    ProgramDefaults old;
    old.companyName = "Old Name";
    ASSERT_EQ(writeProgramDefaults(folder, old), 0);
    settings.companyName = "Acme Foods";
    settings.currency = "R";
    settings.empIdLabel = "Badge #";
    settings.hrFormat = 1;
    settings.timeFormat = 1;
    settings.aClose = "0";

    // close writes the record from settings, so the old file's name is replaced even though
    // nothing was edited.
    EXPECT_TRUE(form.close());

    // The rewritten record is a fixed 123 bytes, with the three switches kept as single
    // characters.
    EXPECT_EQ(fileSize(t.file("ProgSet.rsc")), 123);
    const auto d = readProgramDefaults(folder);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->companyName, "Acme Foods");
    EXPECT_EQ(d->currency, "R");
    EXPECT_EQ(d->empIdLabel, "Badge #");
    EXPECT_EQ(d->hrFormat, '1');
    EXPECT_EQ(d->timeFormat, '1');
    EXPECT_EQ(d->aClose, '0');
    // Close saves no setting and leaves the 24-hour flag alone.
    EXPECT_TRUE(store.values.empty());
    EXPECT_EQ(names(), std::set<std::string>{"ProgSet.rsc"});
}

TEST_F(ProgramDefaultsFormTest, ApplyTakesTheValuesIntoMemoryTheStoreAndTheFile) {
    ProgramDefaultsValues v;
    v.companyName = " Acme Foods & Sons ";  // as typed
    v.empIdLabel = "  Badge #  ";            // trimmed
    v.currency = "R$";                       // two characters, as typed
    v.fractions = true;
    v.twentyFourHour = true;
    v.autoClose = false;

    // apply keeps the company name as typed but trims the label, then writes settings, store and
    // file.
    EXPECT_TRUE(form.apply(v));

    EXPECT_EQ(settings.companyName, " Acme Foods & Sons ");
    EXPECT_EQ(settings.empIdLabel, "Badge #");
    EXPECT_EQ(settings.currency, "R$");
    EXPECT_EQ(settings.timeSeparator(), '.');
    EXPECT_STREQ(settings.timeDisplayFormat(), "Short Time");
    EXPECT_EQ(store.get(keys::Setup, keys::CompanyName, ""), " Acme Foods & Sons ");
    EXPECT_EQ(store.get(keys::Setup, keys::EmpId, ""), "Badge #");
    EXPECT_EQ(store.get(keys::Setup, keys::Currency, ""), "R$");
    EXPECT_EQ(store.get(keys::Setup, keys::HrFormat, ""), "1");
    EXPECT_EQ(store.get(keys::Setup, keys::TimeFormat, ""), "1");
    EXPECT_EQ(store.get(keys::Setup, keys::AClose, ""), "0");
    // An empty 24hr.rsc records the 24-hour choice.
    EXPECT_TRUE(fileExists(t.file("24hr.rsc")));
    EXPECT_EQ(fileSize(t.file("24hr.rsc")), 0);

    const auto d = readProgramDefaults(folder);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->companyName, " Acme Foods & Sons");  // the record keeps no trailing blanks
    EXPECT_EQ(d->currency, "R$");
    EXPECT_EQ(d->empIdLabel, "Badge #");
    EXPECT_EQ(d->hrFormat, '1');
    EXPECT_EQ(d->timeFormat, '1');
    EXPECT_EQ(d->aClose, '0');
    // Shown again as typed.
    EXPECT_EQ(form.opening().currency, "R$");
}

TEST_F(ProgramDefaultsFormTest, TheTimeFormatSetsTheTwentyFourHourFlagFile) {
    struct Case {
        bool flagBefore;
        bool twentyFour;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.flagBefore) + std::to_string(c.twentyFour));
        (void)removeFile(t.file("ProgSet.rsc"));
        setTwentyFourHourFlag(folder, c.flagBefore);
        settings.twentyFourHour = c.flagBefore;
        ProgramDefaultsValues v = form.opening();
        v.twentyFourHour = c.twentyFour;
        EXPECT_TRUE(form.apply(v));
        std::set<std::string> expected{"ProgSet.rsc"};
        if (c.twentyFour) expected.insert("24hr.rsc");
        EXPECT_EQ(names(), expected);
        EXPECT_EQ(settings.twentyFourHour, c.twentyFour);
        EXPECT_EQ(settings.timeFormat, c.twentyFour ? 1 : 0);
    }
}

TEST_F(ProgramDefaultsFormTest, ALongLabelIsCutToItsFieldAndLongTextsToWhatCanBeTyped) {
    ProgramDefaultsValues v;
    v.companyName = std::string(70, 'C');
    v.empIdLabel = " " + std::string(20, 'E');
    v.currency = "ABCDEFG";
    // apply cuts the company name to 60 characters, trims the label before cutting it to 15, and
    // keeps 5 currency characters.
    EXPECT_TRUE(form.apply(v));
    EXPECT_EQ(settings.companyName, std::string(60, 'C'));
    EXPECT_EQ(settings.empIdLabel, std::string(15, 'E'));
    EXPECT_EQ(settings.currency, "ABCDE");
}

TEST_F(ProgramDefaultsFormTest, ADefaultsFileThatCannotBeWrittenIsReportedAndTheSettingsStay) {
    createFolder(t.file("ProgSet.rsc"));  // a folder where the file belongs: the write fails
    ProgramDefaultsValues v = form.opening();
    v.companyName = "Acme";
    // The failure is reported and apply returns false, yet settings and store already hold the new
    // name.
    EXPECT_FALSE(form.apply(v));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, program_defaults_text::NotSavedTitle);
    EXPECT_NE(prompter.shown[0].text.find("ProgSet.rsc"), std::string::npos);
    EXPECT_EQ(settings.companyName, "Acme");
    EXPECT_EQ(store.get(keys::Setup, keys::CompanyName, ""), "Acme");

    // close tries the same write, fails again and shows a second notice.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(prompter.shown.size(), 2u);
}

}  // namespace

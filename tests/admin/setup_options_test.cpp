/*
 * Tests SetupOptions, which turns menu clicks into new setting strings, saves them through a
 * settings store and, on the host, publishes them to broadcast files in the program folder. A
 * fixture builds each SetupOptions over shared Settings, an in-memory store, a fixed clock and
 * hooks that record password requests and beeps. Tests then read the outcome from settings, store,
 * the broadcast file and the fixture's counters. The command access cases also check a
 * QVLCOMACCESS folder in the program folder.
 */
#include <gtest/gtest.h>

#include "admin/setup_options.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

class SetupOptionsTest : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    Settings settings;
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    FixedClock clock{DateTime::make(Date{2026, 3, 5}, 9, 30)};
    std::vector<PasswordPurpose> asked;
    // This is what the password hook returns; each case sets it before make.
    bool acceptPassword = true;
    int beeps = 0;

    SetupOptions make(Role role = Role::Host) { return make(prompter, role); }
    // A separate prompter lets a case script its own answers; the hooks capture this, so the
    // fixture must outlive each SetupOptions.
    SetupOptions make(Prompter& answers, Role role = Role::Host) {
        SetupHooks hooks;
        hooks.askPassword = [this](PasswordPurpose p) {
            asked.push_back(p);
            return acceptPassword;
        };
        hooks.beep = [this] { ++beeps; };
        return SetupOptions(folder, role, settings, store, clock, answers, hooks);
    }
    // Reads one field of the NEPA broadcast, or "(none)" when nothing has been published, so a
    // missing file fails the comparison.
    std::string published(size_t field) const {
        const auto r = readBroadcast(folder, names::NepaBroadcast);
        return r ? (*r)[field] : "(none)";
    }
};

TEST_F(SetupOptionsTest, TheCardPrintingMarksFollowTheNepaFlag) {
    struct Case {
        const char* flag;
        bool enabled;
        bool back;
    };
    // "0000" is enabled without the back, "0005" enabled with the back, and "1000" disabled.
    for (const Case c : {Case{"0000", true, false}, Case{"0005", true, true}, Case{"1000", false, false}}) {
        settings.nepa = c.flag;
        const SetupMarks m = make().marks();
        EXPECT_EQ(m.printingEnabled, c.enabled) << c.flag;
        EXPECT_EQ(m.backOfCard, c.back) << c.flag;
    }
}

TEST_F(SetupOptionsTest, ACardPrintingClickSavesAndPublishesTheNewFlag) {
    struct Case {
        const char* before;
        bool back;  // the click: "Include Back of Card", else "Enabled"
        const char* after;
    };
    // Enabled turns "0000" or "0005" into "1000" and "1000" into "0000"; Back swaps "0000" and
    // "0005", and from "1000" it gives "0005", turning printing on again.
    const Case cases[] = {
        {"0000", false, "1000"}, {"0005", false, "1000"}, {"1000", false, "0000"},
        {"0000", true, "0005"},  {"0005", true, "0000"},  {"1000", true, "0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.back ? " back" : " enabled"));
        settings.nepa = c.before;
        SetupOptions options = make();
        if (c.back)
            options.clickBackOfCard();
        else
            options.clickPrintingEnabled();
        EXPECT_EQ(settings.nepa, c.after);
        EXPECT_EQ(store.get(keys::Setup, keys::NEPA, ""), c.after);
        // Field 1 of the broadcast carries the NEPA flag and field 2 the pin change flag.
        EXPECT_EQ(published(1), c.after);
    }
}

TEST_F(SetupOptionsTest, PinChangeTogglesSavesAndPublishes) {
    SetupOptions options = make();
    EXPECT_FALSE(options.marks().pinChangeDisabled);
    options.togglePinChange();
    EXPECT_TRUE(options.marks().pinChangeDisabled);
    // Toggling writes "1000" and toggling back writes "0000", in the store and in the broadcast.
    EXPECT_EQ(store.get(keys::Setup, keys::PinChange, ""), "1000");
    EXPECT_EQ(published(2), "1000");
    options.togglePinChange();
    EXPECT_EQ(settings.pinChange, "0000");
    EXPECT_EQ(store.get(keys::Setup, keys::PinChange, ""), "0000");
    EXPECT_EQ(published(2), "0000");
}

TEST_F(SetupOptionsTest, AWorkstationSavesItsChoiceButPublishesNothing) {
    SetupOptions options = make(Role::Workstation);
    options.togglePinChange();
    options.clickPrintingEnabled();
    EXPECT_EQ(store.get(keys::Setup, keys::PinChange, ""), "1000");
    EXPECT_EQ(store.get(keys::Setup, keys::NEPA, ""), "1000");
    // The workstation writes neither broadcast file.
    EXPECT_FALSE(fileExists(t.file("NEPAFile.rsc")));
    EXPECT_FALSE(fileExists(t.file("DFile.rsc")));
}

TEST_F(SetupOptionsTest, SoundOnTogglesTheSetting) {
    SetupOptions options = make();
    EXPECT_TRUE(options.marks().sound);
    options.toggleSound();
    EXPECT_FALSE(settings.sound);
    // Sound is stored as the text "True" or "False".
    EXPECT_EQ(store.get(keys::Setup, keys::Sound, ""), "False");
    options.toggleSound();
    EXPECT_EQ(store.get(keys::Setup, keys::Sound, ""), "True");
}

TEST_F(SetupOptionsTest, CommandAccessAsksForThePasswordOnlyToSwitchItOff) {
    struct Case {
        const char* name;
        bool folderBefore;
        bool password;
        bool yes;
        bool markAfter;
        bool folderAfter;
        bool questionAsked;
    };
    // With no folder the mark starts set and a click needs the password; only after a Yes is the
    // folder created. With the folder present the mark starts clear and a click sets it and
    // removes the folder without asking.
    const Case cases[] = {
        {"refused", false, false, false, true, false, false},
        {"given, No", false, true, false, false, false, true},
        {"given, Yes", false, true, true, false, true, true},
        {"switched on again", true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)::rmdir(t.file("QVLCOMACCESS").c_str());
        if (c.folderBefore) createFolder(t.file("QVLCOMACCESS"));
        asked.clear();
        beeps = 0;
        ScriptedPrompter answers;
        // One scripted answer for the question, used only when it is asked.
        answers.answers = {c.yes};
        acceptPassword = c.password;
        SetupOptions options = make(answers);
        EXPECT_EQ(options.marks().commandAccessDisabled, !c.folderBefore);

        options.clickCommandAccess();

        EXPECT_EQ(options.marks().commandAccessDisabled, c.markAfter);
        EXPECT_EQ(folderExists(t.file("QVLCOMACCESS")), c.folderAfter);
        // Switching it on again needs no password.
        EXPECT_EQ(asked.size(), c.folderBefore ? 0u : 1u);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0], PasswordPurpose::CommandPrograms);
        }
        // ASSERT stops the case here, so shown[0] below is read only when the count is right.
        ASSERT_EQ(answers.shown.size(), c.questionAsked ? 1u : 0u);
        EXPECT_EQ(beeps, c.questionAsked ? 1 : 0);
        if (c.questionAsked) {
            EXPECT_EQ(answers.shown[0].title, "Deactivate Command/MS-DOS Access");
            EXPECT_EQ(answers.shown[0].text,
                      "This function will be deactivated until you reactivate it or you restart Quorvel Basic.   \n\n\n"
                      "Do you want this function deactivated each time you start Quorvel Basic ?\n");
        }
    }
}

TEST_F(SetupOptionsTest, SwitchingCommandAccessOnNeverDeletesWhatSomeonePutInTheFlagFolder) {
    createFolder(t.file("QVLCOMACCESS"));
    // A file put in the folder must outlive the click that would otherwise remove it.
    test::writeBytes(t.file("QVLCOMACCESS/notes.txt"), "keep");
    SetupOptions options = make();
    options.clickCommandAccess();
    EXPECT_TRUE(options.marks().commandAccessDisabled);
    EXPECT_EQ(test::readBytes(t.file("QVLCOMACCESS/notes.txt")), "keep");
}

}  // namespace

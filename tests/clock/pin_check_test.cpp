/*
 * These tests cover PinSession, the logic behind the PIN window, together with the free functions
 * for PIN comparison, tip cells and the sorted name list. Each call on a session returns a PinStep
 * that tells the window whether to show a notice, clear the entry, beep or close, while result()
 * holds the outcome once accepted. The session moves between the stages Pin, SecondValue and
 * NewPin: a second authorisation asks for the employee's ID value, and a PIN change must pass both
 * stages before the new PIN is written. The fixture saves two employees to a temporary employee
 * file, and pinOnDisk rereads it to see what was actually written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "clock/pin_check.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::person;
using qvl::test::TempFolder;

namespace {

class PinWindowRules : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder();
    ScriptedPrompter prompter;
    EmployeeStore store{folder, prompter};

    void SetUp() override {
        // Slot 3 has PIN "1234" and number " 7 ", which results report trimmed to "7"; SecondAuth
        // 0 means its PIN alone opens it.
        store.slots[3] = person("Smith", "Ann", " 7 ", "1234");
        store.slots[3].MiddleInitial = "B";
        store.slots[3].SecondAuth = 0;
        store.slots[5] = person("Cole", "Ben", "9", "ab-12");  // asks for the ID value "123-45-6789"
        // The file is written before each test so that PIN changes and pinOnDisk work against a
        // real file.
        ASSERT_EQ(store.SaveEmployeeFile(), 0);
    }

    // The pinChange flag "0000" shows the Change PIN button and "1000" hides it; "Soc. Sec. #" is
    // the label of the ID value.
    PinSession session(PinPurpose purpose, int slot = 0, const char* pinChange = "0000") {
        return PinSession({purpose, slot}, store, pinChange, "Soc. Sec. #");
    }

    // The PIN of a slot as another station would read it from the file.
    std::string pinOnDisk(int slot) {
        // A second store loaded in Full mode sees only what reached the file, not the slots
        // changed in memory.
        EmployeeStore other(folder, prompter);
        other.LoadEmployeeList(LoadMode::Full);
        return other.slots[static_cast<size_t>(slot)].PIN;
    }
};

TEST(PinComparison, IgnoresDashesDotsBlanksAndCase) {
    struct Case {
        const char* entry;
        const char* stored;
        bool match;
    };
    // Dashes, dots, outer blanks and case are ignored on both sides, but a blank inside the entry
    // is not; "12 34" fails. A stored value that reduces to nothing matches no entry, even an
    // empty one.
    const Case cases[] = {
        {"1234", "1234", true},     {"12-34", "1234", true},  {"1.2.3.4", "1234", true},
        {" 1234 ", "1234", true},   {"1234", "12-34", true},  {"AB12", "ab-12", true},
        {"1235", "1234", false},    {"123", "1234", false},   {"12345", "1234", false},
        {"", "1234", false},        {"12 34", "1234", false},
        // A stored value that is blank as compared opens nothing.
        {"", "", false},            {"", "  ", false},        {"", "-.-", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pinMatches(c.entry, c.stored), c.match) << '"' << c.entry << "\" against \"" << c.stored << '"';
}

TEST_F(PinWindowRules, APinCheckRefusesThenAccepts) {
    // The caption is last name, " , ", first name and middle initial.
    PinSession s = session(PinPurpose::Check, 3);
    EXPECT_EQ(s.caption(), "Smith , Ann B");
    EXPECT_EQ(s.prompt(), "Enter Your Personal ID Number");
    EXPECT_STREQ(s.enterCaption(), "ENTER");

    // A wrong PIN gives a notice and clears the entry but keeps the window open, and nothing is
    // accepted.
    const PinStep refused = s.enter("4321");
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "You have entered an invalid PIN number.");
    EXPECT_EQ(refused.notice->title, " Access Denied");
    EXPECT_TRUE(refused.clearEntry);
    EXPECT_FALSE(refused.close);
    EXPECT_FALSE(s.result().accepted);

    // "12-34" matches "1234" once the dash is ignored; the result caption gains two leading blanks
    // and the number is trimmed.
    const PinStep accepted = s.enter("12-34");
    EXPECT_TRUE(accepted.close);
    EXPECT_FALSE(accepted.notice);
    EXPECT_TRUE(s.result().accepted);
    EXPECT_EQ(s.result().slot, 3);
    EXPECT_EQ(s.result().mailboxName, "Smith , Ann B");
    EXPECT_EQ(s.result().caption, "  Smith , Ann B");
    EXPECT_EQ(s.result().employeeNumber, "7");
}

TEST_F(PinWindowRules, TheManagementAlertShowsItsRefusalInTheWindow) {
    // Here a refusal is flagged for the window itself (invalidPassword) instead of a notice, and
    // Change PIN is hidden.
    PinSession s = session(PinPurpose::ManagementAlert, 3);
    EXPECT_STREQ(s.enterCaption(), "SEND");
    EXPECT_FALSE(s.changePinShown());
    const PinStep refused = s.enter("0000");
    EXPECT_TRUE(refused.invalidPassword);
    EXPECT_FALSE(refused.notice);
    EXPECT_TRUE(refused.clearEntry);
    EXPECT_TRUE(s.enter("1234").close);
    EXPECT_TRUE(s.result().accepted);
}

TEST_F(PinWindowRules, TheSecondAuthorisationAsksForTheIdValue) {
    // The ID label comes from the constructor and appears upper-cased in the prompt; during this
    // stage the dot key types a dash.
    PinSession s(PinRequest{PinPurpose::Check, 5}, store, "0000", "Badge No.");
    const PinStep first = s.enter("AB.12");
    EXPECT_FALSE(first.close);
    EXPECT_FALSE(first.notice);
    EXPECT_TRUE(first.clearEntry);
    EXPECT_EQ(s.stage(), PinSession::Stage::SecondValue);
    EXPECT_EQ(s.statusLine(), "A Second Authorization is required !");
    EXPECT_EQ(s.prompt(), "Enter your BADGE NO.");
    EXPECT_EQ(s.dotKey(), '-');
    EXPECT_FALSE(s.changePinEnabled());

    // The PIN again is not the ID value.
    const PinStep wrong = s.enter("ab12");
    EXPECT_EQ(wrong.entryMessage, "  Invalid Entry");
    ASSERT_TRUE(wrong.notice);
    EXPECT_EQ(wrong.notice->text, "Secondary Authorization has failed. \n\nYour entry does not match your BADGE NO.");
    EXPECT_EQ(wrong.notice->title, "Authorization Failed");
    EXPECT_FALSE(wrong.close);
    EXPECT_EQ(s.stage(), PinSession::Stage::SecondValue);

    // "123456789" matches the stored "123-45-6789" because dashes are ignored.
    EXPECT_TRUE(s.enter("123456789").close);
    EXPECT_TRUE(s.result().accepted);
    EXPECT_EQ(s.result().slot, 5);
}

TEST_F(PinWindowRules, AnEmployeeWithoutIdValueCannotPassTheSecondStepBlank) {
    // With no ID value stored, an empty entry cannot pass, since a blank stored value matches
    // nothing.
    store.slots[5].SSN = "";
    PinSession s = session(PinPurpose::Check, 5);
    s.enter("ab12");
    EXPECT_FALSE(s.enter("").close);
    EXPECT_FALSE(s.result().accepted);
}

TEST_F(PinWindowRules, ChangingThePinProvesTheOldOneAndWritesTheNewOne) {
    PinSession s = session(PinPurpose::Check, 5);

    // Change PIN with an empty entry only explains what to do first.
    const PinStep empty = s.changePin("");
    ASSERT_TRUE(empty.notice);
    EXPECT_EQ(empty.notice->text,
              "Enter your current Personal ID number and then click on the Change PIN button.       ");
    EXPECT_EQ(empty.notice->title, " Change PIN Number");

    // A wrong PIN ends the change: the next right PIN opens as usual.
    ASSERT_TRUE(s.changePin("9999").notice);
    s.enter("ab12");
    EXPECT_TRUE(s.enter("123-45-6789").close);

    PinSession c = session(PinPurpose::Check, 5);
    // The right PIN leads first to SecondValue for slot 5; after the ID value the stage is NewPin
    // and the window stays open.
    c.changePin("ab12");
    EXPECT_EQ(c.stage(), PinSession::Stage::SecondValue);  // the ID value is part of the proof
    const PinStep proved = c.enter("123-45-6789");
    EXPECT_FALSE(proved.close);
    ASSERT_TRUE(proved.notice);
    EXPECT_EQ(proved.notice->text,
              "Enter your new Personal ID number and then click ENTER.       \n\n"
              "Make sure to memorize your new PIN number.");
    EXPECT_EQ(c.stage(), PinSession::Stage::NewPin);
    EXPECT_FALSE(c.changePinEnabled());

    // Three characters, or four with a dash that does not count, are too few.
    for (const char* shortPin : {"987", " 98 ", "98-7"}) {
        const PinStep refused = c.enter(shortPin);
        ASSERT_TRUE(refused.notice) << shortPin;
        EXPECT_EQ(refused.notice->text, "Your Personal ID Number must contain a least 4 characters.    ");
        EXPECT_EQ(refused.notice->title, " Invalid PIN");
        EXPECT_EQ(refused.notice->icon, Icon::Critical);
        EXPECT_EQ(c.stage(), PinSession::Stage::NewPin);
    }
    EXPECT_EQ(pinOnDisk(5), "ab-12");

    // " 98-76 " is long enough; it is stored trimmed as "98-76" with its dash, written only to
    // slot 5, and the stage returns to Pin.
    const PinStep recorded = c.enter(" 98-76 ");
    ASSERT_TRUE(recorded.notice);
    EXPECT_EQ(recorded.notice->text,
              "Your new Personal ID Number has been recorded.   \n\n"
              "You may now use it to access your time cards and messages.     ");
    EXPECT_EQ(recorded.notice->title, " New PIN Recorded");
    EXPECT_FALSE(recorded.close);
    EXPECT_EQ(pinOnDisk(5), "98-76");
    EXPECT_EQ(pinOnDisk(3), "1234");  // only the employee's own record is written
    EXPECT_EQ(store.slots[5].PIN, "98-76");

    // Back at the start: the old PIN is refused, the new one opens.
    EXPECT_EQ(c.stage(), PinSession::Stage::Pin);
    // The old PIN is now refused, while "9876" matches "98-76" and, with the ID value, opens the
    // window.
    EXPECT_TRUE(c.enter("ab12").notice);
    c.enter("9876");
    EXPECT_TRUE(c.enter("123456789").close);
}

// The PIN change reaches NewPin first, then the file is replaced by a folder so saving it fails.
TEST_F(PinWindowRules, APinThatCannotBeWrittenIsNotReportedAsRecorded) {
    PinSession s = session(PinPurpose::Check, 3);
    s.changePin("1234");
    ASSERT_EQ(s.stage(), PinSession::Stage::NewPin);
    // The employee file cannot be written while a folder stands in its place.
    ASSERT_EQ(removeFile(t.file(names::EmployeeFile)), 0);
    ASSERT_EQ(::mkdir(t.file(names::EmployeeFile).c_str(), 0755), 0);

    // The failure gives a critical notice and leaves the in-memory PIN unchanged, and the stage
    // stays NewPin so another try is possible.
    const PinStep failed = s.enter("5555");
    ASSERT_TRUE(failed.notice);
    EXPECT_EQ(failed.notice->text.rfind(pin_text::NewPinNotRecorded, 0), 0u);
    EXPECT_EQ(failed.notice->icon, Icon::Critical);
    EXPECT_EQ(store.slots[3].PIN, "1234");
    EXPECT_EQ(s.stage(), PinSession::Stage::NewPin);
}

TEST_F(PinWindowRules, ChangePinIsOfferedOnlyWhereAPinIsCheckedAndAllowed) {
    struct Case {
        PinPurpose purpose;
        const char* flag;
        bool shown;
    };
    // Only Check and AlertName offer Change PIN, and only with the flag "0000".
    const Case cases[] = {
        {PinPurpose::Check, "0000", true},           {PinPurpose::Check, "1000", false},
        {PinPurpose::AlertName, "0000", true},       {PinPurpose::AlertName, "1000", false},
        {PinPurpose::Tips, "0000", false},           {PinPurpose::FindCard, "0000", false},
        {PinPurpose::ManagementAlert, "0000", false},
    };
    for (const Case& c : cases) {
        PinSession s = session(c.purpose, 3, c.flag);
        EXPECT_EQ(s.changePinShown(), c.shown) << static_cast<int>(c.purpose) << ' ' << c.flag;
    }
    // A hidden button does nothing, even when pressed through the keyboard.
    PinSession off = session(PinPurpose::Check, 3, "1000");
    // With the button hidden, changePin returns an empty step and the stage stays Pin.
    const PinStep nothing = off.changePin("1234");
    EXPECT_FALSE(nothing.notice);
    EXPECT_EQ(off.stage(), PinSession::Stage::Pin);
}

TEST_F(PinWindowRules, TheEntryHoldsTwelveCharacters) {
    PinSession s = session(PinPurpose::Check, 3);
    // The check is made against the entry before the new character: 11 characters take a twelfth,
    // 12 take no more, and a tab is refused even on an empty entry.
    EXPECT_TRUE(s.accepts("12345678901", 'x'));
    EXPECT_FALSE(s.accepts("123456789012", '3'));
    EXPECT_FALSE(s.accepts("", '\t'));
}

TEST_F(PinWindowRules, TheTipEntryTakesDigitsAndOnePoint) {
    // A Tips session shows its entry unmasked; its accepts lets through digits and only the first
    // point.
    PinSession s(PinRequest{PinPurpose::Tips, 0, {}, true}, store, "0000", "Soc. Sec. #");
    EXPECT_FALSE(s.masked());
    EXPECT_EQ(s.prompt(), "Enter Total Tips To Declare");
    std::string entry;
    // From "12.5.0a-9" the second point, the letter and the dash are dropped, leaving "12.509",
    // which the result shows rounded as "12.51**".
    for (char c : std::string("12.5.0a-9"))
        if (s.accepts(entry, c)) entry += c;
    EXPECT_EQ(entry, "12.509");
    EXPECT_TRUE(s.enter(entry).close);
    EXPECT_EQ(s.result().tips, "12.51**");
    EXPECT_TRUE(s.result().accepted);

    struct Case {
        const char* entry;
        bool byEmployee;
        const char* cell;
    };
    // A cell gets two places and "**" when byEmployee is true, "*" otherwise; empty text or a lone
    // point gives 0.00 and leading zeros go. Halves round up: 0.125 gives 0.13 and 99.995 gives
    // 100.00.
    const Case cases[] = {
        {"12.5", true, "12.50**"}, {"12.5", false, "12.50*"}, {"", true, "0.00**"},  {".", true, "0.00**"},
        {"007", true, "7.00**"},   {".5", false, "0.50*"},    {"0.125", true, "0.13**"}, {"99.995", true, "100.00**"},
        {"0.994", true, "0.99**"}, {"999999999999", true, "999999999999.00**"},
    };
    for (const Case& c : cases) EXPECT_EQ(tipCellText(c.entry, c.byEmployee), c.cell) << c.entry;
}

TEST_F(PinWindowRules, TheNameListIsSortedWithLetterGroupsAndMailMarkers) {
    // The lower-case "de Vries" checks sorting without case; Hidden "N" and InUse 0 keep slots 4
    // and 6 off the list.
    store.slots[1] = person("de Vries", "Kai", "1");
    store.slots[1].MiddleInitial = "";
    store.slots[2] = person("Adams", "Zoe", "2");
    store.slots[4] = person("Hidden", "Hal", "4");
    store.slots[4].Hidden = "N";
    store.slots[6] = person("Free", "Fay", "6");
    store.slots[6].InUse = 0;
    store.slots[7] = person("Young", "Yul", "8");

    // The callback marks new mail by slot; only Cole (slot 5) is marked, and with a null callback
    // no name is.
    const auto names = pinNames(store.slots, [](int slot) { return slot == 5; });
    std::vector<std::string> shown;
    for (const PinName& n : names) shown.push_back(n.name);
    EXPECT_EQ(shown, (std::vector<std::string>{"Adams , Zoe Q", "Cole , Ben Q", "de Vries , Kai", "Smith , Ann B",
                                               "Young , Yul Q"}));
    EXPECT_EQ(names[1].slot, 5);
    EXPECT_TRUE(names[1].newMail);
    EXPECT_FALSE(names[0].newMail);
    EXPECT_FALSE(pinNames(store.slots, nullptr)[1].newMail);

    // Returns the index of the first name whose initial, in either case, is one of the group's
    // letters, and no value when none matches.
    EXPECT_EQ(firstNameOfGroup(names, "ABC"), 0u);
    EXPECT_EQ(firstNameOfGroup(names, "DEF"), 2u);  // a lower-case name belongs to its letter
    EXPECT_EQ(firstNameOfGroup(names, "STU"), 3u);
    EXPECT_EQ(firstNameOfGroup(names, "YZ"), 4u);
    EXPECT_FALSE(firstNameOfGroup(names, "JKL"));
}

TEST_F(PinWindowRules, ANameChoiceLeadsToThatEmployeesPinOrToTheCard) {
    // No name is chosen yet, so entering gives a notice; choosing a free slot only beeps, and each
    // valid choice changes the caption and the PIN that is checked.
    PinSession alert = session(PinPurpose::AlertName);
    EXPECT_EQ(alert.caption(), "Send Alert Message");
    EXPECT_EQ(std::string(alert.nameHint()), "Select your name and click Ok");
    // No name chosen yet: no PIN opens it.
    EXPECT_TRUE(alert.enter("").notice);
    EXPECT_TRUE(alert.chooseName(6).beep);  // a free slot
    alert.chooseName(5);
    EXPECT_EQ(alert.caption(), "Cole , Ben Q");
    alert.chooseName(3);
    EXPECT_EQ(alert.caption(), "Smith , Ann B");
    EXPECT_TRUE(alert.enter("1234").close);
    EXPECT_EQ(alert.result().slot, 3);
    EXPECT_EQ(alert.result().mailboxName, "Smith , Ann B");

    // Find Card has no keypad: choosing a name accepts and closes at once, with no PIN asked.
    PinSession find = session(PinPurpose::FindCard);
    EXPECT_EQ(find.caption(), "Find Your Time Card");
    EXPECT_FALSE(find.keypadShown());
    EXPECT_STREQ(find.nameButton(), "Find");
    EXPECT_EQ(std::string(find.nameHint()), "Select your name and click Find");
    EXPECT_TRUE(find.chooseName(3).close);
    EXPECT_TRUE(find.result().accepted);
    EXPECT_EQ(find.result().caption, "  Smith , Ann B");
    EXPECT_EQ(find.result().employeeNumber, "7");
}

}  // namespace

// The message store on real folders: the files a send writes, opening,
// listing, the mail checks and the paths a message file may name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "messages/message_store.h"
#include "messages/message_text.h"
#include "messages/new_message.h"
#include "store/crash_point.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Date format code '1' gives the month-first dates seen in every expected name, such as 12-11-26
// for the 11th of December 2026.
const DateFormats kMonthFirst = DateFormats::forCode('1');
// Every file name built from this moment starts with the stem 12-11-26100507 am. That is the date,
// then hours, minutes and seconds run together, then the half of the day.
const DateTime kAt = DateTime::make(Date{2026, 12, 11}, 10, 5, 7);  // 10:05:07 am

// Each test gets a fresh temporary folder. folder is initialised from t, so t must stay declared
// before it for member initialisation to see a built TempFolder.
class MessageStore : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder();

    // Sends at a fixed moment so every file name is predictable. at defaults to kAt, and tests
    // that need distinct stems pass later seconds.
    SendResult send(const std::string& sender, std::vector<std::string> to, const std::string& text,
                    DateTime at = kAt) {
        SendRequest r;
        r.sender = sender;
        r.recipients = std::move(to);
        r.text = text;
        return sendMessage(folder, r, at, kMonthFirst);
    }
    // Lists every file in one mailbox folder. The tests expect the names in name order.
    std::vector<std::string> names(const std::string& relative) { return listMatching(t.file(relative), "*"); }
};

TEST_F(MessageStore, ThreeRecipientsGetPositionsZeroToTwoAndTheSenderKeepsThreeCopies) {
    // The third recipient carries a leading blank yet lands in the Management folder, so names are
    // trimmed before use. Management is both the sender and a recipient here.
    const SendResult r = send("Management", {"Smith , Ann B", "Jones , Bob", " Management"}, "Staff meeting");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.sent.size(), 3u);
    // Positions follow the recipient order: Ann is 0, Bob 1 and Management 2.
    EXPECT_EQ(names("Messages/Smith , Ann B"), std::vector<std::string>{"12-11-26100507 am0 New.txt"});
    EXPECT_EQ(names("Messages/Jones , Bob"), std::vector<std::string>{"12-11-26100507 am1 New.txt"});
    // The sender's folder gets one Sent copy per recipient, with the same stem and position as
    // that recipient's file. It also gets its own New file at position 2, being a recipient too.
    EXPECT_EQ(names("Messages/Management"),
              (std::vector<std::string>{"12-11-26100507 am0 Sent.txt", "12-11-26100507 am1 Sent.txt",
                                        "12-11-26100507 am2 New.txt", "12-11-26100507 am2 Sent.txt"}));
    // Both copies hold the same record.
    EXPECT_EQ(test::readBytes(r.sent[1].file), test::readBytes(r.sent[1].senderCopy));
}

// From the new message window the file name carries each recipient's
// place in the window's recipient list, not among the chosen ones.
TEST_F(MessageStore, ANewMessageNamesEachRecipientByItsPlaceInTheList) {
    ScriptedPrompter quiet;
    EmployeeStore employees(folder, quiet);
    // Slots are filled from 1 here, while the window's recipient list counts from 0.
    employees.slots[1] = test::person("Adams", "Ann", "1");
    employees.slots[2] = test::person("Baker", "Bob", "2");
    employees.slots[3] = test::person("Clark", "Cy", "3");
    FixedClock clock(kAt);
    // Recipients are picked by their indexes in the list this window builds from the slots, so
    // indexes 0 and 2 pick Adams and Clark and skip Baker.
    NewMessage m(folder, employees.slots, clock, kMonthFirst, kManagementMailbox, false, 0);
    // The list: Adams 0, Baker 1, Clark 2; Adams and Clark are chosen.
    EXPECT_EQ(m.send({0, 2}, "Inventory on Friday").title, kMessageSentTitle);
    EXPECT_EQ(names("Messages/Adams , Ann Q"), std::vector<std::string>{"12-11-26100507 am0 New.txt"});
    EXPECT_EQ(names("Messages/Clark , Cy Q"), std::vector<std::string>{"12-11-26100507 am2 New.txt"});
}

// A send stopped between a recipient's message and the sender's copy
// leaves the message delivered; never a "Sent" copy of a message that no
// mailbox holds.
TEST_F(MessageStore, ASendStoppedBetweenItsTwoFilesLeavesNoCopyWithoutItsMessage) {
    // EXPECT_EXIT runs the send in a child process. The armed crash point ends it right after the
    // first recipient's file is written, and the parent then inspects the folder as the child left
    // it.
    EXPECT_EXIT((crash_point::arm("message.delivered"), (void)send("Management", {"Smith , Ann B", "Jones , Bob"}, "Hi")),
                ::testing::ExitedWithCode(crash_point::kExitCode), "");
    // Only the first recipient's message exists. Neither the sender's copy nor the second
    // recipient's file was written, so each recipient file is written before its Sent copy.
    EXPECT_EQ(names("Messages/Smith , Ann B"), std::vector<std::string>{"12-11-26100507 am0 New.txt"});
    EXPECT_TRUE(names("Messages/Management").empty());
    EXPECT_TRUE(names("Messages/Jones , Bob").empty());
}

TEST_F(MessageStore, TheMessageFileIsLaidOutByteForByte) {
    ASSERT_TRUE(send("Smith , Ann B", {"Management"}, "Hi\r\nthere").ok());
    const std::string bytes = test::readBytes(t.file("Messages/Management/12-11-26100507 am0 New.txt"));
    // The record is fixed-width: 20 + 20 + 80 + 260 + 80 + 200 + 600 = 1260 bytes. The offsets
    // below are the running sums.
    ASSERT_EQ(bytes.size(), 1260u);
    EXPECT_EQ(bytes.substr(0, 20), padRight("12-11-26", 20));
    EXPECT_EQ(bytes.substr(20, 20), std::string(20, ' '));  // unread
    EXPECT_EQ(bytes.substr(40, 80), padRight("Smith , Ann B", 80));
    // The full path of the sender's copy, in the sender's own mailbox, is stored in a 260-byte
    // field.
    EXPECT_EQ(bytes.substr(120, 260),
              padRight(folder.root() + "Messages/Smith , Ann B/12-11-26100507 am0 Sent.txt", 260));
    EXPECT_EQ(bytes.substr(380, 80), padRight("Management", 80));
    // The 200 bytes after the recipient stay blank for an ordinary typed message.
    EXPECT_EQ(bytes.substr(460, 200), std::string(200, ' '));
    // The text, each byte raised by the same amount, padded with coded blanks.
    const std::string text = bytes.substr(660);
    EXPECT_EQ(text, codeTextField("Hi\r\nthere", 600, kMessageTextShift));
    // The first coded byte is 'H' raised by kMessageTextShift, so the text does not appear as
    // plain bytes. fromBytes reverses the shift and drops the padding.
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 'H' + kMessageTextShift);
    EXPECT_NE(text.substr(0, 2), "Hi");
    EXPECT_EQ(MessageRecord::fromBytes(bytes).Text, "Hi\r\nthere");
}

TEST(MessageText, EveryByteTheFieldHoldsComesBackAsWritten) {
    std::string all;
    // All 256 byte values, the blank and the zero byte among them, must survive the shift and its
    // reversal.
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    all += "end";  // trailing blanks are padding; everything before them is kept
    MessageRecord r;
    r.Text = all;
    // The text makes a round trip through the whole record, then through a bare 300-byte field
    // with the bulletin shift, so both shifts are checked.
    EXPECT_EQ(MessageRecord::fromBytes(r.toBytes()).Text, all);
    EXPECT_EQ(decodeTextField(codeTextField(all, 300, kBulletinTextShift), kBulletinTextShift), all);
    // A field padded with bare blanks (nobody coded them) reads as its text.
    std::string field = codeTextField("Caf\xe9", 4, kMessageTextShift) + std::string(20, ' ');
    // Four coded bytes are followed by 20 uncoded blanks. Decoding treats the raw blanks as
    // padding too, not as shifted characters.
    EXPECT_EQ(decodeTextField(field, kMessageTextShift), "Caf\xe9");
}

TEST(MessageText, TypedLinesAreStoredLikeNotesWithTheirLineBreaks) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Each typed entry is UTF-8 and is stored one byte per character. Lone line feeds and lone
    // carriage returns both become CR LF, as the middle cases show.
    for (const Case& c : {Case{"Don\xe2\x80\x99t \xe2\x80\x9cwait\xe2\x80\x9d\xe2\x80\xa6", "Don't \"wait\"..."},
                          Case{"line one\nline two", "line one\r\nline two"},
                          Case{"a\r\nb\rc", "a\r\nb\r\nc"},
                          Case{"Caf\xc3\xa9 \xe2\x80\x94 ok", "Caf\xe9 - ok"}}) {
        const TypedText t = storedFromTyped(c.typed);
        EXPECT_TRUE(t.ok()) << c.typed;
        EXPECT_EQ(t.bytes, c.stored) << c.typed;
    }
    // Refused characters are named by their place in the whole text.
    const TypedText t = storedFromTyped("ok\nsmile \xf0\x9f\x98\x80!");
    ASSERT_EQ(t.refused.size(), 1u);
    EXPECT_EQ(t.refused[0], (RefusedCharacter{0x1F600, 9}));
    // The notice built from the refused list carries the same title the alert form shows.
    EXPECT_EQ(refusedCharactersNotice(t.refused).title, "Character Not Allowed");
}

TEST_F(MessageStore, SendingInTheSameSecondNeverOverwritesAMessage) {
    // Another station already wrote position 0 to Ann this second, and an
    // older message of the same stem to Bob was read.
    ASSERT_TRUE(send("Jones , Bob", {"Smith , Ann B"}, "first").ok());
    // Lee's folder already holds a Read file at position 1 of the same stem.
    folder.createFolder("Messages/Lee , Cy");
    test::writeBytes(t.file("Messages/Lee , Cy/12-11-26100507 am1 Read.txt"), std::string(1260, ' '));

    // Ann's position 0 is taken, so her new file becomes position 1. Lee's position 1 is taken by
    // a Read file, so an existing file's status does not free its position, and Lee gets 2.
    const SendResult r = send("Management", {"Smith , Ann B", "Lee , Cy"}, "second");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(names("Messages/Smith , Ann B"),
              (std::vector<std::string>{"12-11-26100507 am0 New.txt", "12-11-26100507 am1 New.txt"}));
    EXPECT_EQ(names("Messages/Lee , Cy"),
              (std::vector<std::string>{"12-11-26100507 am1 Read.txt", "12-11-26100507 am2 New.txt"}));
    // The earlier message keeps its text: the new send chose another name instead of writing over
    // it.
    EXPECT_EQ(MessageRecord::fromBytes(test::readBytes(t.file("Messages/Smith , Ann B/12-11-26100507 am0 New.txt"))).Text,
              "first");
    // Each sender copy names its own file.
    const Mailbox m = readMailbox(folder, "Management");
    // Because positions moved, each copy must record the path it was actually written to, not the
    // one its position first suggested.
    ASSERT_EQ(m.sent.size(), 2u);
    EXPECT_EQ(m.sent[0].record.SenderCopyPath, m.sent[0].path);
    EXPECT_EQ(m.sent[1].record.SenderCopyPath, m.sent[1].path);
}

TEST_F(MessageStore, OpeningMarksReadAndOpeningAgainGivesANewReadDateUnderTheSameName) {
    // Ann has no middle initial here, so her folder is "Smith , Ann".
    const SendResult sent = send("Management", {"Smith , Ann"}, "Please call");
    ASSERT_TRUE(sent.ok());
    // Opening renames the New file to Read under the same stem. It also stamps the read date in
    // month-first form and writes that date into the sender's copy.
    const auto first = openReceivedMessage(folder, sent.sent[0].file, Date{2026, 12, 12}, kMonthFirst);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, t.file("Messages/Smith , Ann/12-11-26100507 am0 Read.txt"));
    EXPECT_FALSE(fileExists(sent.sent[0].file));
    EXPECT_EQ(first->record.DateRead, "12-12-26");
    EXPECT_TRUE(first->senderCopyUpdated);
    Mailbox mgmt = readMailbox(folder, "Management");
    ASSERT_EQ(mgmt.sent.size(), 1u);
    EXPECT_EQ(mgmt.sent[0].record.DateRead, "12-12-26");
    // A sent entry is tab-separated: a leading tab, the recipient, Y once read, then '^' and the
    // copy's path.
    EXPECT_EQ(sentEntryText(mgmt.sent[0]), "\tSmith , Ann\tY\t^" + mgmt.sent[0].path);

    // Opening the Read file again keeps its name but writes the later date into both files. The
    // mailbox still holds a single file.
    const auto again = openReceivedMessage(folder, first->path, Date{2026, 12, 15}, kMonthFirst);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->path, first->path);
    EXPECT_EQ(MessageRecord::fromBytes(test::readBytes(first->path)).DateRead, "12-15-26");
    EXPECT_EQ(readMailbox(folder, "Management").sent[0].record.DateRead, "12-15-26");
    EXPECT_EQ(names("Messages/Smith , Ann").size(), 1u);
}

TEST_F(MessageStore, MailboxListsSplitSentFromReceivedAndSkipWhatCannotBeRead) {
    ASSERT_TRUE(send("Management", {"Smith , Ann"}, "one").ok());
    // The reply goes a minute later so its stem differs from the first message.
    ASSERT_TRUE(send("Smith , Ann", {"Management"}, "two", kAt.addSeconds(60)).ok());
    const std::string dir = t.file("Messages/Smith , Ann/");
    // Each file written here must be skipped by the reader. They are a file too short to be a
    // record, a blank New record with no sent date and a blank Sent record with no recipient. The
    // others are a name outside the message pattern and a link to a real message.
    test::writeBytes(dir + "short New.txt", "not a message");
    test::writeBytes(dir + "blank New.txt", std::string(1260, ' '));     // no sent date
    test::writeBytes(dir + "blank Sent.txt", std::string(1260, ' '));    // no recipient
    test::writeBytes(dir + "notes.doc", std::string(1260, 'x'));
    ASSERT_EQ(::symlink((dir + "12-11-26100507 am0 New.txt").c_str(), (dir + "link New.txt").c_str()), 0);

    // Only the two real messages remain: the one received from Management and the copy of the
    // reply sent to it.
    const Mailbox box = readMailbox(folder, "Smith , Ann");
    ASSERT_EQ(box.received.size(), 1u);
    EXPECT_TRUE(box.received[0].isNew);
    EXPECT_EQ(box.received[0].record.Text, "one");
    // A received entry holds a tab, the date sent, the sender and New or the read state, then '^'
    // and the path. entryPath takes back everything after '^'.
    EXPECT_EQ(receivedEntryText(box.received[0], false),
              "\t12-11-26\tManagement\tNew\t^" + box.received[0].path);
    EXPECT_EQ(entryPath(receivedEntryText(box.received[0], false)), box.received[0].path);
    ASSERT_EQ(box.sent.size(), 1u);
    EXPECT_EQ(box.sent[0].record.Recipient, "Management");
    // N marks a sent message its recipient has not opened yet, against the Y seen once it is read.
    EXPECT_EQ(sentEntryText(box.sent[0]), "\tManagement\tN\t^" + box.sent[0].path);
    // A mailbox with no folder reads as empty rather than failing.
    EXPECT_TRUE(readMailbox(folder, "Nobody , Here").received.empty());
}

TEST_F(MessageStore, TheSenderCopyPathIsTakenOnlyFromItsMessagesPartInsideTheFolder) {
    folder.createFolder("Messages/Smith , Ann");
    // Every accepted form below maps to this one file inside the folder's own Messages part.
    const std::string inside = t.file("Messages/Smith , Ann/x Sent.txt");
    struct Case {
        std::string stored;
        std::optional<std::string> location;
    };
    const std::vector<Case> cases = {
        {"C:\\QVL\\Messages\\Smith , Ann\\x Sent.txt", inside},  // another station's path
        {"/mnt/share/Messages/Smith , Ann/x Sent.txt", inside},
        {"Messages/Smith , Ann/x Sent.txt", inside},
        {"/etc/Messages/../../passwd Sent.txt", std::nullopt},
        {"C:\\QVL\\Messages\\..\\x Sent.txt", std::nullopt},
        {"Messages/Smith , Ann/../../../home/x Sent.txt", std::nullopt},
        {"Messages/../Smith , Ann/x Sent.txt", std::nullopt},  // ".." just before: not "Messages/<box>/<file>"
        {"/tmp/evil/Sent.txt", std::nullopt},
        {"Messages/Smith , Ann/settings.dat", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(senderCopyLocation(folder, c.stored), c.location) << c.stored;

    // A link anywhere inside leads out: refused.
    TempFolder outside;
    // A mailbox folder that is a link to a folder outside is refused. So is a Sent file that is a
    // link outside, even though its name fits the pattern.
    ASSERT_EQ(::symlink(outside.path().c_str(), t.file("Messages/Link , Box").c_str()), 0);
    EXPECT_EQ(senderCopyLocation(folder, "Messages/Link , Box/x Sent.txt"), std::nullopt);
    test::writeBytes(outside.file("y Sent.txt"), std::string(1260, ' '));
    ASSERT_EQ(::symlink(outside.file("y Sent.txt").c_str(), t.file("Messages/Smith , Ann/y Sent.txt").c_str()), 0);
    EXPECT_EQ(senderCopyLocation(folder, "Messages/Smith , Ann/y Sent.txt"), std::nullopt);
}

TEST_F(MessageStore, ACraftedSenderPathNeverMakesTheReaderWriteOutsideTheFolder) {
    TempFolder outside;
    // A real record sits outside the program folder, at the place the crafted record's sender path
    // points to.
    const std::string victim = outside.file("Messages/Evil/target Sent.txt");
    createFolder(outside.file("Messages/Evil"));
    MessageRecord original;
    original.Text = "keep me";
    test::writeBytes(victim, original.toBytes());

    MessageRecord crafted;
    crafted.DateSent = "12-11-26";
    crafted.Sender = "Management";
    crafted.Recipient = "Smith , Ann";
    // The stored path reaches the outside file through '..', which the location check refuses.
    crafted.SenderCopyPath = outside.path() + "/Messages/Evil/../Evil/target Sent.txt";
    crafted.Text = "hello";
    folder.createFolder("Messages/Smith , Ann");
    const std::string file = t.file("Messages/Smith , Ann/crafted New.txt");
    test::writeBytes(file, crafted.toBytes());
    const auto opened = openReceivedMessage(folder, file, Date{2026, 12, 12}, kMonthFirst);
    ASSERT_TRUE(opened);
    // Opening still succeeds. Only the sender-copy update is skipped, and the outside file keeps
    // its bytes.
    EXPECT_FALSE(opened->senderCopyUpdated);
    EXPECT_EQ(test::readBytes(victim), original.toBytes());

    // An absolute path elsewhere is read from its "Messages" part: inside
    // this folder, where there is no such copy.
    crafted.SenderCopyPath = outside.path() + "/Messages/Evil/target Sent.txt";
    const std::string second = t.file("Messages/Smith , Ann/crafted2 New.txt");
    test::writeBytes(second, crafted.toBytes());
    // Without '..' the path maps into this folder's Messages/Evil, which does not exist. The
    // outside file is again left as it was.
    ASSERT_TRUE(openReceivedMessage(folder, second, Date{2026, 12, 12}, kMonthFirst));
    EXPECT_EQ(test::readBytes(victim), original.toBytes());
}

TEST_F(MessageStore, TypedTextNeverEarnsTheGeneratedNote) {
    // Typed text laid out like a program note is still plain typed text. Only the request's
    // generated flag marks a message.
    const std::string typed = std::string(40, '.') + " Verified 292 " + std::string(10, '.');
    ASSERT_TRUE(send("Smith , Ann", {"Management"}, typed).ok());
    SendRequest program;
    program.sender = "Management";
    program.recipients = {"Smith , Ann"};
    program.text = "Your card was closed.";
    program.generated = true;
    // This request is marked generated, and below only its record reports generated().
    ASSERT_TRUE(sendMessage(folder, program, kAt, kMonthFirst).ok());

    const Mailbox mgmt = readMailbox(folder, "Management");
    ASSERT_EQ(mgmt.received.size(), 1u);
    EXPECT_EQ(mgmt.received[0].record.Text, typed);
    EXPECT_FALSE(mgmt.received[0].record.generated());
    const Mailbox ann = readMailbox(folder, "Smith , Ann");
    ASSERT_EQ(ann.received.size(), 1u);
    EXPECT_TRUE(ann.received[0].record.generated());
    EXPECT_EQ(std::string(kGeneratedNote), "( Message Generated by Software )");
}

TEST(MailboxNames, WithAndWithoutAMiddleInitial) {
    // The surname and first name come with stray blanks, which mailboxName trims.
    EmployeeRecord r = test::person("Smith ", " Ann", "7");
    r.MiddleInitial = "B";
    EXPECT_EQ(mailboxName(r), "Smith , Ann B");
    // A blank initial leaves the name with no initial at its end.
    r.MiddleInitial = " ";
    EXPECT_EQ(mailboxName(r), "Smith , Ann");
    EXPECT_EQ(mailboxFolder("Smith , Ann"), "Messages/Smith , Ann");
    // Slashes in a mailbox name become underscores, so the name always stays one folder level
    // below Messages.
    EXPECT_EQ(mailboxFolder("../x/y"), "Messages/.._x_y");
    EXPECT_EQ(recipientMailbox(" Management"), "Management");
}

TEST(MessageLimits, WarningsBeginPastOneHundredReceivedAndTwoHundredSent) {
    // The limits are exclusive: exactly 100 received or 200 sent give no warning.
    EXPECT_FALSE(receivedListWarning(100));
    const auto received = receivedListWarning(101);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->title, " Please Delete Read Messages");
    // The first 57 characters are the 55-character sentence and the blank line after it.
    EXPECT_EQ(received->text.substr(0, 57), "Your Messages Received list has more than 100 messages.\n\n");
    EXPECT_FALSE(sentListWarning(200));
    ASSERT_TRUE(sentListWarning(201));
    EXPECT_EQ(sentListWarning(201)->title, " Please Delete Un-Needed Messages");
}

TEST_F(MessageStore, AHundredReceivedMessagesInAMailboxGiveNoWarningAndOneMoreDoes) {
    // Sends are a second apart, so each gets its own stem and the received count grows by one
    // every time.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(send("Management", {"Smith , Ann"}, "m", kAt.addSeconds(i)).ok());
    EXPECT_FALSE(receivedListWarning(readMailbox(folder, "Smith , Ann").received.size()));
    ASSERT_TRUE(send("Management", {"Smith , Ann"}, "m", kAt.addSeconds(100)).ok());
    EXPECT_TRUE(receivedListWarning(readMailbox(folder, "Smith , Ann").received.size()));
}

TEST(Recipients, AnEmployeeWritesOnlyToManagementWhileEmployeeMessagingIsOff) {
    EmployeeSlots slots;
    // Slot 1 has a blank initial and slot 3 the initial K. List entries keep the padding: two
    // blanks after Ann, one after Bob's K.
    slots[1] = test::person("Smith", "Ann", "7");
    slots[1].MiddleInitial = " ";
    slots[3] = test::person("Jones", "Bob", "8");
    slots[3].MiddleInitial = "K";
    auto texts = [](const std::vector<RecipientEntry>& l) {
        std::vector<std::string> out;
        for (const auto& e : l) out.push_back(e.text);
        return out;
    };
    // Management's entry starts with a blank. With the fourth argument false only Management is
    // offered. With it true the other employees follow, and slot 1 does not appear while 1 is the
    // third argument.
    EXPECT_EQ(texts(recipientList(slots, true, 1, false)), std::vector<std::string>{" Management"});
    EXPECT_EQ(texts(recipientList(slots, true, 1, true)), (std::vector<std::string>{" Management", "Jones , Bob K "}));
    // With the second argument false, the employees are listed and Management is not.
    EXPECT_EQ(texts(recipientList(slots, false, 0, false)), (std::vector<std::string>{"Smith , Ann  ", "Jones , Bob K "}));
    // recipientMailbox trims the padding back to the folder name.
    EXPECT_EQ(recipientMailbox("Smith , Ann  "), "Smith , Ann");
}

TEST_F(MessageStore, EmployeeMessagingFollowsItsFlagFile) {
    // Messaging is off while the EME.RSC file is absent. Turning it on creates the file and
    // turning it off makes the check false again, both calls returning 0.
    EXPECT_FALSE(employeeMessagingOn(folder));
    ASSERT_EQ(setEmployeeMessaging(folder, true), 0);
    EXPECT_TRUE(fileExists(t.file("EME.RSC")));
    EXPECT_TRUE(employeeMessagingOn(folder));
    ASSERT_EQ(setEmployeeMessaging(folder, false), 0);
    EXPECT_FALSE(employeeMessagingOn(folder));
}

TEST_F(MessageStore, MailChecksSeeNewMailOnlyUntilItIsRead) {
    EmployeeSlots slots;
    slots[1] = test::person("Smith", "Ann", "7");
    slots[2] = test::person("Jones", "Bob", "8");
    slots[2].Hidden = "N";  // not shown on the rack: never flagged
    // Management has no mail before any send.
    EXPECT_FALSE(CheckMgrMail(folder));
    const SendResult r = send("Management", {mailboxName(slots[1]), mailboxName(slots[2])}, "x");
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(send(mailboxName(slots[1]), {"Management"}, "y").ok());
    EXPECT_TRUE(CheckMgrMail(folder));
    // Flags are indexed by slot. Jones has a New message too, but his Hidden field keeps him
    // unflagged.
    auto flags = CheckEmployeeMail(folder, slots);
    EXPECT_TRUE(flags[1]);
    EXPECT_FALSE(flags[2]);
    // The list form takes rack lines whose slot number follows the last tab. An empty line gives
    // false, and Jones is flagged here since the lines carry no Hidden field.
    EXPECT_EQ(CheckEmployeeMail(folder, std::vector<std::string>{"Jones , Bob Q   rest\t2", "Smith , Ann Q\t1", ""}),
              (std::vector<bool>{true, true, false}));
    // Opening Ann's message turns New into Read, which clears her flag.
    ASSERT_TRUE(openReceivedMessage(folder, r.sent[0].file, Date{2026, 12, 12}, kMonthFirst));
    EXPECT_FALSE(CheckEmployeeMail(folder, slots)[1]);
}

TEST_F(MessageStore, DeletingRemovesTheChosenFilesOnly) {
    // The same recipient twice gives two files, at positions 0 and 1.
    const SendResult r = send("Management", {"Smith , Ann", "Smith , Ann"}, "x");
    ASSERT_TRUE(r.ok());
    // A path that does not exist is passed too. Deleting goes on past it and removes only the real
    // file.
    deleteMessages({r.sent[0].file, t.file("Messages/Smith , Ann/gone New.txt")});
    EXPECT_EQ(names("Messages/Smith , Ann"), std::vector<std::string>{"12-11-26100507 am1 New.txt"});
}

}  // namespace

// qvl message / bulletin / alert on a real folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "cli/cli_fixture.h"
#include "messages/employee_alerts.h"
#include "messages/message_store.h"
#include "store/employee_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// Each test starts with two employees saved into the folder, so their mailboxes exist as message
// recipients and senders.
class MessageCommand : public QvlFixture {
protected:
    // Built from the fixture's folder once, so SetUp and the tests share it.
    ProgramFolder folder = dir.folder();

    void SetUp() override {
        SilentPrompter p;
        EmployeeStore store(folder, p);
        // Smith is saved with a blank middle initial and Jones with "K"; the mailbox names used
        // below are "Smith , Ann" and "Jones , Bob K", with no initial after a blank one.
        store.slots[1] = person("Smith", "Ann", "7");
        store.slots[1].MiddleInitial = " ";
        store.slots[2] = person("Jones", "Bob", "8");
        store.slots[2].MiddleInitial = "K";
        ASSERT_EQ(store.SaveEmployeeFile(), 0);
    }
    // Parses the JSON printed by `message list` for one mailbox; a non-zero status is reported as
    // a test failure.
    json list(const std::string& mailbox) {
        const CommandResult r = run({"message", "list", mailbox});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out);
    }
};

// One send from Management reaches two employees: each gets a "New" file in its own mailbox and
// Management keeps a "Sent" copy of each.
TEST_F(MessageCommand, ManagementWritesToManyAndEachMailboxListsItsSide) {
    const CommandResult r = run({"message", "send", "--sender", "Management", "--recipient", "Smith , Ann",
                                 "--recipient", "Jones , Bob K", "Caf\xc3\xa9 opens \xe2\x80\x94 at 9"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json sent = json::parse(r.out)["sent"];
    ASSERT_EQ(sent.size(), 2u);
    // The digit just before " New" or " Sent" follows the recipient order: 0 for Smith, the first
    // recipient, and 1 for Jones.
    EXPECT_EQ(sent[1]["file"], "Messages/Jones , Bob K/01-07-27023000 pm1 New.txt");
    EXPECT_EQ(sent[1]["copy"], "Messages/Management/01-07-27023000 pm1 Sent.txt");

    EXPECT_EQ(list("Smith , Ann"), (json{{{"file", "Messages/Smith , Ann/01-07-27023000 pm0 New.txt"},
                                          {"sent", "01-07-27"},
                                          {"read", ""},
                                          {"from", "Management"},
                                          {"to", "Smith , Ann"},
                                          {"text", "Caf\xc3\xa9 opens - at 9"},
                                          {"new", true}}}));
    const json mgmt = list("Management");
    ASSERT_EQ(mgmt.size(), 2u);
    EXPECT_EQ(mgmt[0]["to"], "Jones , Bob K");
    // Management's own copies are listed as not new.
    EXPECT_EQ(mgmt[0]["new"], false);
}

// Employee-to-employee messages are refused with status 2 while the setting is off, and no mailbox
// folder is created for the refused recipient; messages to Management go through either way.
TEST_F(MessageCommand, AnEmployeeWritesToOthersOnlyWhileEmployeeMessagingIsOn) {
    const std::vector<std::string> toBob = {"message", "send", "--sender", "Smith , Ann", "--recipient",
                                            "Jones , Bob K", "hi Bob"};
    CommandResult r = run(toBob);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("employee messaging is off"), std::string::npos) << r.err;
    EXPECT_FALSE(folderExists(path("Messages/Jones , Bob K")));
    EXPECT_EQ(run({"message", "send", "--sender", "Smith , Ann", "--recipient", "Management", "hi"}).status, 0);

    ASSERT_EQ(setEmployeeMessaging(folder, true), 0);
    r = run(toBob);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(list("Jones , Bob K").size(), 1u);
}

TEST_F(MessageCommand, UnknownMailboxesAndUnstorableTextAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each refused send exits with status 2 and stderr must contain the given text; the last two
    // cases are a missing --recipient and an unknown subcommand.
    for (const Case& c : std::vector<Case>{
             {{"message", "send", "--sender", "Nobody", "--recipient", "Management", "x"}, "no mailbox 'Nobody'"},
             {{"message", "send", "--sender", "Management", "--recipient", "Smith , Ann Q", "x"}, "no mailbox"},
             {{"message", "send", "--sender", "Management", "--recipient", "Smith , Ann", "smile \xf0\x9f\x98\x80"},
              "cannot be stored"},
             {{"message", "send", "--sender", "Management", "--recipient", "Smith , Ann", std::string(601, 'x')},
              "longer than 600"},
             {{"message", "send", "--sender", "Management", "x"}, "--recipient"},
             {{"message", "forward"}, "unknown command"},
         }) {
        const CommandResult r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // None of the refused sends left a mailbox folder behind.
    EXPECT_FALSE(folderExists(path("Messages/Smith , Ann")));
}

TEST_F(MessageCommand, BulletinPostShowAndSuspend) {
    // With no bulletin posted, show exits with status 1.
    EXPECT_EQ(run({"bulletin", "show"}).status, 1);
    ASSERT_EQ(run({"bulletin", "post", "Inventory \xe2\x80\x9ctonight\xe2\x80\x9d", "--hours", "4"}).status, 0);
    CommandResult r = run({"bulletin", "show"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The stored text has plain double quotes in place of the quote characters that were posted.
    EXPECT_EQ(json::parse(r.out), (json{{"posted", "01-07-27 02:30:00 pm"},
                                        {"hours", 4},
                                        {"suspended", false},
                                        {"active", true},
                                        {"text", "Inventory \"tonight\""}}));
    ASSERT_EQ(run({"bulletin", "suspend"}).status, 0);
    r = run({"bulletin", "show"});
    EXPECT_EQ(json::parse(r.out)["suspended"], true);
    EXPECT_EQ(json::parse(r.out)["active"], false);
    ASSERT_EQ(run({"bulletin", "post", "Closed Friday", "--hours", "until-suspended"}).status, 0);
    EXPECT_EQ(json::parse(run({"bulletin", "show"}).out)["hours"], "until-suspended");
    // An hours value of 2 is refused with status 2, while 4 and "until-suspended" were accepted
    // above.
    EXPECT_EQ(run({"bulletin", "post", "x", "--hours", "2"}).status, 2);
}

// A mailbox or bulletin that cannot be read is an input error, never an
// empty one; a mailbox that is a link is refused, and nothing is sent into
// it (the message would leave the program folder).
TEST_F(MessageCommand, WhatCannotBeReadIsSaidNotShownAsEmpty) {
    test::TempFolder elsewhere;
    createFolder(path("Messages"));
    // Makes Smith's mailbox a symbolic link to a folder outside the program folder.
    ASSERT_EQ(::symlink(elsewhere.path().c_str(), path("Messages/Smith , Ann").c_str()), 0);
    CommandResult r = run({"message", "list", "Smith , Ann"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Messages/Smith , Ann is a symbolic link, not a folder; refused"), std::string::npos) << r.err;
    r = run({"message", "send", "--sender", "Management", "--recipient", "Smith , Ann", "Hello"});
    // The refused send exits with status 1, not the 2 of an input error, and writes nothing into
    // the linked folder and no Sent copy for Management.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(listMatching(elsewhere.path(), "*").empty());
    EXPECT_TRUE(listMatching(path("Messages/Management"), "*").empty());

    // A folder standing where the bulletin file belongs makes show fail with status 2 instead of
    // reporting no bulletin.
    createFolder(path("Bulletin.txt"));  // not a file: cannot be read
    r = run({"bulletin", "show"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Bulletin.txt: cannot be read"), std::string::npos) << r.err;
}

TEST_F(MessageCommand, AlertListIsNewestFirst) {
    // With no alerts, the list is an empty JSON array.
    EXPECT_EQ(json::parse(run({"alert", "list"}).out), json::array());
    ASSERT_TRUE(pushEmployeeAlert(folder, "Smith , Ann", "first"));
    ASSERT_TRUE(pushEmployeeAlert(folder, "Jones , Bob K", "second"));
    // The alert pushed last comes first in the list.
    EXPECT_EQ(json::parse(run({"alert", "list"}).out),
              (json{{{"name", "Jones , Bob K"}, {"text", "second"}}, {{"name", "Smith , Ann"}, {"text", "first"}}}));
}

}  // namespace
}  // namespace qvl::test

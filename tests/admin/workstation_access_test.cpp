/*
 * Tests workstation access: the copies of security settings kept for each workstation as .bmp
 * files in the host's 8LVQ folder, how they are listed, shown, deleted and rewritten, and how a
 * changed copy reaches the workstation's next chooseSecurity. Also covers recordSecuritySettings,
 * which refuses synchronisation until a server answers, and the messages built by checkTimeServer,
 * reportTimeCheck and offsetLine.
 */
#include <gtest/gtest.h>

#include "admin/workstation_access.h"
#include "clock/security_choice.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Answers "Verify" from a script.
class FakeServerClock final : public ServerClock {
public:
    TimeCheck answer;
    // Keeps each name passed in, showing how server names are cleaned before the check.
    std::vector<std::string> asked;
    TimeCheck check(const std::string& server) override {
        asked.push_back(server);
        return answer;
    }
};

struct Folder {
    TempFolder t;
    ProgramFolder host = t.folder("FRONTDESK");
    ScriptedPrompter prompter;

    // Creates 8LVQ first, then writes the record's bytes as <name>.bmp.
    void copy(const std::string& name, const SecurityRecord& r) {
        createFolder(t.file("8LVQ"));
        test::writeBytes(t.file("8LVQ/" + name + ".bmp"), r.toBytes());
    }
};

TEST(WorkstationAccess, TheListHoldsTheSettingsCopiesOnly) {
    Folder f;
    SecurityRecord r;
    f.copy("Shipping", r);
    f.copy("BACKOFFICE", r);
    // The extension is matched without regard to case, so Garage.BMP is listed.
    test::writeBytes(f.t.file("8LVQ/Garage.BMP"), r.toBytes());
    test::writeBytes(f.t.file("8LVQ/picture.bmp"), std::string(1000, 'x'));  // not more than 1000 bytes
    test::writeBytes(f.t.file("8LVQ/FRONTDESKInf.txt"), std::string(2000, 'x'));
    // Names are sorted, lose their extension and keep their case; the .txt file is left out
    // whatever its size.
    EXPECT_EQ(workstationNames(f.host), (std::vector<std::string>{"BACKOFFICE", "Garage", "Shipping"}));
}

TEST(WorkstationAccess, ShowListsEveryValueAndNeverThePassword) {
    Folder f;
    SecurityRecord r;
    r.SharePath = "//FRONTDESK/QVL Folder/";
    r.MasterPassword = hashMasterPassword("Bake4u");
    r.AllowManagement = -1;
    r.ServerName = "frontdesk";
    r.SyncTime = -1;
    r.PasswordAtClose = -1;
    f.copy("Shipping", r);
    WorkstationAccess access(f.host, f.prompter);
    access.show("Shipping");
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].title, "Current Settings");
    const std::string e = "           ";
    // Workstation name, share path and server are shown in upper case, -1 reads True and 0 False,
    // and each line ends with the 11 spaces in e.
    EXPECT_EQ(f.prompter.shown[0].text,
              "Workstation Name : SHIPPING" + e + "\n\nProgram Data Folder : //FRONTDESK/QVL FOLDER/" + e +
                  "\n\nWorkstation has Access to Manager Functions : True" + e +
                  "\n\nRequire Password to Access Manager Functions : False" + e + "\n\nServer Name : FRONTDESK" +
                  e + "\n\nSynchronize Workstation Time with Server Time : True" + e +
                  "\n\nRequire Password at Program Start : False" + e +
                  "\n\nRequire Password at Program Close : True" + e +
                  "\n\nManagement Functions Password for this Workstation : (set; kept only as a protected hash)" +
                  e);
    // The stored hash never appears in the shown text.
    EXPECT_EQ(f.prompter.shown[0].text.find(r.MasterPassword), std::string::npos);

    access.show("Gone");
    EXPECT_EQ(f.prompter.shown.back().title, "No Setup Found");
    EXPECT_EQ(f.prompter.shown.back().text, "No settings found for this workstation.          ");
}

TEST(WorkstationAccess, DeleteRemovesTheCopyOnlyAfterYes) {
    Folder f;
    f.copy("Shipping", SecurityRecord{});
    f.copy("Garage", SecurityRecord{});
    WorkstationAccess access(f.host, f.prompter);
    // Answers are used in order: the first remove gets No, the second Yes.
    f.prompter.answers = {false, true};
    EXPECT_FALSE(access.remove("Shipping"));
    EXPECT_EQ(f.prompter.shown.back().title, "Remove Workstation Access");
    EXPECT_TRUE(fileExists(f.t.file("8LVQ/Shipping.bmp")));
    EXPECT_TRUE(access.remove("Shipping"));
    EXPECT_FALSE(fileExists(f.t.file("8LVQ/Shipping.bmp")));
    EXPECT_EQ(access.names(), (std::vector<std::string>{"Garage"}));
}

// A copy changed from the host/server is what the workstation starts with.
TEST(WorkstationAccess, AChangedCopyTakesEffectAtTheWorkstationsNextStart) {
    Folder f;
    SecurityRecord host;
    host.MasterPassword = hashMasterPassword("Bake4u");
    host.SharePath = "//FRONTDESK/QVL Folder/";
    ASSERT_EQ(writeHostSecurity(f.host, host), 0);
    const ProgramFolder ws = f.t.folder("SHIPPING");
    // The workstation's first start makes its copy from the host record, with management off.
    const SecurityChoice first = chooseSecurity(ws, Role::Workstation);  // makes its copy
    ASSERT_TRUE(first.record);
    EXPECT_EQ(first.record->AllowManagement, 0);

    WorkstationAccess access(f.host, f.prompter);
    ASSERT_EQ(access.names(), (std::vector<std::string>{"SHIPPING"}));
    const auto copy = access.load("SHIPPING");
    ASSERT_TRUE(copy);
    SecurityChoices c = choicesFrom(*copy);
    c.allowManagement = true;
    c.requirePassword = true;
    c.passwordAtStart = true;
    // The first record gets No and returns NotConfirmed, writing nothing; the second gets Yes.
    f.prompter.answers = {false, true};
    EXPECT_EQ(access.record("SHIPPING", host.SharePath, *copy, c), RecordResult::NotConfirmed);
    EXPECT_EQ(f.prompter.shown.back().text, "Record these settings for workstation :  SHIPPING");
    EXPECT_EQ(access.record("SHIPPING", host.SharePath, *copy, c), RecordResult::Recorded);
    EXPECT_EQ(f.prompter.shown.back().title, " Access Created");
    EXPECT_EQ(f.prompter.shown.back().text,
              "Changes have been recorded for this workstation : SHIPPING\n\n"
              "These changes will take effect the next time Quorvel Basic is started on this workstation.      ");

    const SecurityChoice next = chooseSecurity(ws, Role::Workstation);
    ASSERT_TRUE(next.record);
    EXPECT_EQ(next.record->AllowManagement, -1);
    EXPECT_EQ(next.record->RequireMgmtPassword, -1);
    EXPECT_EQ(next.record->PasswordAtStart, -1);
    EXPECT_EQ(next.record->SecurityServerOnly, 0);
    EXPECT_EQ(next.record->SharePath, host.SharePath);
    // c.password is left empty, so the host's hash is kept, and the check passes with the
    // lowercase "bake4u" for a password set as "Bake4u".
    EXPECT_TRUE(checkMasterPassword(next.record->MasterPassword, "bake4u"));  // a blank box keeps it

    // Without management the workstation may not open the security settings.
    c.allowManagement = false;
    c.password = "Other9";
    f.prompter.answers.push_back(true);
    f.prompter.shown.clear();
    WorkstationAccess again(f.host, f.prompter);
    EXPECT_EQ(again.record("SHIPPING", host.SharePath, *copy, c), RecordResult::Recorded);
    const auto back = readSecurityFile(workstationCopyPath(f.host, "SHIPPING"));
    EXPECT_EQ(back->SecurityServerOnly, -1);
    EXPECT_EQ(back->RequireMgmtPassword, 0);
    EXPECT_TRUE(checkMasterPassword(back->MasterPassword, "other9"));
}

TEST(WorkstationAccess, TheInstructionsNameTheShareOrSayItIsMissing) {
    const std::string shared = workstationInstructions("//FRONTDESK/QVL Folder/");
    // With a share the text has no not-shared warning, and the mount line names the share in upper
    // case.
    EXPECT_EQ(shared.find("The program folder has NOT been shared"), std::string::npos);
    EXPECT_NE(shared.find("In the network OPEN (mount) the shared folder :  QVL FOLDER    \n\n"), std::string::npos);
    // Words of another system are not used: the workstation program is named as it is here.
    EXPECT_EQ(shared.find("My Network Places"), std::string::npos);
    EXPECT_EQ(shared.find(".exe"), std::string::npos);
    EXPECT_NE(shared.find("QVLBWS --folder"), std::string::npos);
    EXPECT_TRUE(shared.starts_with(
        "You need to record Security & Data Settings for each workstation that will access the program.    \n\n"));

    const std::string notShared = workstationInstructions("");
    EXPECT_TRUE(notShared.starts_with(std::string(workstation_text::NotShared) + "\n\n"));
    // Without a share the mount line says the folder is not shared.
    EXPECT_NE(notShared.find("OPEN (mount) the shared folder :  Folder is not shared    \n\n"), std::string::npos);
    EXPECT_TRUE(notShared.ends_with("3.  Click on the Workstation Access button to remove or change settings."));
}

TEST(SecurityRecording, SynchronisationNeedsAServerThatAnswers) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    SecurityRecord r;
    ScriptedPrompter p;
    FakeServerClock server;
    SecurityChoices c;
    c.password = "Bake4u";
    c.syncTime = true;
    // The backslashes are stripped before the server is asked, but the name is stored as typed and
    // stripped again by choicesFrom.
    c.serverName = "\\\\BACKOFFICE\\";
    EXPECT_EQ(recordSecuritySettings(f, Role::Host, r, c, p, &server), RecordResult::ServerNotVerified);
    EXPECT_EQ(server.asked, (std::vector<std::string>{"BACKOFFICE"}));
    EXPECT_EQ(p.shown.back().title, " Server Name Not Verified");
    // No host settings file is written while the server is unverified.
    EXPECT_FALSE(fileExists(t.file("BFS.DAT")));  // nothing recorded

    server.answer = {true, 1250, false};
    p.answers = {true};
    EXPECT_EQ(recordSecuritySettings(f, Role::Host, r, c, p, &server), RecordResult::Recorded);
    const auto back = readHostSecurity(f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SyncTime, -1);
    EXPECT_EQ(back->ServerName, "\\\\BACKOFFICE\\");
    EXPECT_EQ(choicesFrom(*back).serverName, "BACKOFFICE");
}

TEST(SecurityRecording, VerifyReportsTheOffsetFound) {
    FakeServerClock server;
    ScriptedPrompter p;
    // A blank name never reaches the server and reports failure.
    reportTimeCheck(checkTimeServer(&server, "  "), p);
    EXPECT_TRUE(server.asked.empty());
    EXPECT_EQ(p.shown.back().text,
              "Time synchronization verification has failed.\n\nCould not find a server with this name.");
    // An offset of -2500 ms with the clock set gives "2.500 seconds behind" and "has been set"; 40
    // ms unset gives "0.040 seconds ahead" and the not-set sentence.
    server.answer = {true, -2500, true};
    reportTimeCheck(checkTimeServer(&server, "frontdesk"), p);
    EXPECT_EQ(p.shown.back().title, "Time Synchronization Verification");
    EXPECT_EQ(p.shown.back().text,
              "Server was found. Time synchronization verification was successful.\n\n"
              "The server's clock is 2.500 seconds behind this computer's. This computer's clock has been set "
              "from it.");
    EXPECT_EQ(offsetLine({true, 40, false}),
              "The server's clock is 0.040 seconds ahead of this computer's. This computer's clock was not set: "
              "setting it needs the right to do so.");
    // Space and punctuation such as slashes are refused, while letters, digits, dot, hyphen and
    // colon are allowed, so a host:port name gets through.
    for (char c : std::string(" ?{}|<>,/\\;'[]")) EXPECT_FALSE(serverNameCharAllowed(c)) << c;
    for (char c : std::string("Az9.-:")) EXPECT_TRUE(serverNameCharAllowed(c)) << c;
}

}  // namespace

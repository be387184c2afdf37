/*
 * Exercises the master-password hash and the security record files. A password is trimmed, hashed
 * with a fresh salt into a 40-character string, and checked without regard to case. The host
 * writes the record to three files of 1938 bytes each and can still read it when BFS.DAT is gone.
 * A workstation writes its own file under the 8LVQ folder. The settings step is checked last: it
 * validates the password, asks for confirmation through the prompter, and writes the copy that
 * suits the station's role.
 */
#include <gtest/gtest.h>

#include "admin/security_file.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

TEST(SecurityFile, PasswordsAreStoredAsSaltedHashesAndMatchWithoutCase) {
    // The spaces around the password and its case do not prevent a later match, and the upper-case
    // text must not appear inside the stored value.
    const std::string stored = hashMasterPassword(" Secret42 ");
    ASSERT_EQ(stored.size(), 40u);
    EXPECT_EQ(stored.find("SECRET42"), std::string::npos);
    EXPECT_NE(hashMasterPassword("Secret42"), stored);  // a new salt every time
    EXPECT_TRUE(checkMasterPassword(stored, "secret42"));
    EXPECT_TRUE(checkMasterPassword(stored, "SECRET42"));
    EXPECT_FALSE(checkMasterPassword(stored, "secret43"));
    EXPECT_FALSE(checkMasterPassword(stored, ""));
    EXPECT_FALSE(checkMasterPassword("", "anything"));
    EXPECT_FALSE(checkMasterPassword("not base64 at all!", "x"));
    // A password of only spaces hashes to an empty string, the same empty stored value that the
    // checks above reject.
    EXPECT_EQ(hashMasterPassword("   "), "");
}

TEST(SecurityFile, RecordsKeepEveryFieldAndTheHostKeepsThreeCopies) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    SecurityRecord r;
    r.SharePath = "\\\\FRONTDESK\\QVL Folder\\";
    r.MasterPassword = hashMasterPassword("1234");
    // -1 is how these records store a yes field. Each copy is expected to hold it at byte offsets
    // 444 and 1896, with the server name at offset 446.
    r.AllowManagement = -1;
    r.RequireMgmtPassword = -1;
    r.PasswordAtStart = -1;
    r.ServerName = "FRONTDESK";
    r.SecurityServerOnly = -1;
    ASSERT_EQ(writeHostSecurity(f, r), 0);
    for (const char* name : {"BFS.DAT", "UIHELP.HLP", "SCREEN.BMP"}) {
        const std::string bytes = test::readBytes(t.file(name));
        ASSERT_EQ(bytes.size(), 1938u) << name;
        EXPECT_EQ(getI16(bytes, 444), -1);
        EXPECT_EQ(getI16(bytes, 1896), -1);
        EXPECT_EQ(bytes.substr(446, 9), "FRONTDESK");
    }
    // Deleting the first copy shows that reading falls back to another copy. PasswordAtClose was
    // never set, so it reads back as 0, and toBytes() compares every field at once.
    EXPECT_EQ(removeFile(t.file("BFS.DAT")), 0);
    const auto back = readHostSecurity(f);
    ASSERT_TRUE(back);
    EXPECT_TRUE(checkMasterPassword(back->MasterPassword, "1234"));
    EXPECT_EQ(back->PasswordAtStart, -1);
    EXPECT_EQ(back->PasswordAtClose, 0);
    EXPECT_EQ(back->toBytes(), r.toBytes());

    ASSERT_EQ(writeWorkstationSecurity(f, r), 0);
    // The workstation copy is named after the server name given to folder(), with a .bmp ending,
    // inside the 8LVQ folder.
    EXPECT_EQ(workstationSecurityPath(f), t.file("8LVQ/FRONTDESK.bmp"));
    EXPECT_TRUE(readSecurityFile(workstationSecurityPath(f)).has_value());
}

}  // namespace

#include "admin/security_settings.h"

namespace {

TEST(SecuritySettingsRecord, ChecksThePasswordAsksAndWritesTheRightCopies) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    SecurityRecord r;
    ScriptedPrompter p;
    SecurityChoices c;
    c.allowManagement = true;
    c.requirePassword = true;
    c.passwordAtStart = true;
    // Four passwords, from empty to 25 characters long, must each be refused with the
    // invalid-password message.
    for (const char* bad : {"", "abc", "abc!1", "a123456789012345678901234"}) {
        c.password = bad;
        EXPECT_EQ(recordSecuritySettings(f, Role::Host, r, c, p), RecordResult::PasswordInvalid) << bad;
        EXPECT_EQ(p.shown.back().title, "Master Password Not Valid");
    }
    c.password = "Bake4u";
    // The first answer declines the confirmation, so BFS.DAT is not created. The second accepts,
    // so the host copies are written, including SCREEN.BMP.
    p.answers = {false, true};
    EXPECT_EQ(recordSecuritySettings(f, Role::Host, r, c, p), RecordResult::NotConfirmed);
    EXPECT_EQ(p.shown.back().text, "Record these settings for this computer ?");
    EXPECT_FALSE(fileExists(t.file("BFS.DAT")));
    EXPECT_EQ(recordSecuritySettings(f, Role::Host, r, c, p), RecordResult::Recorded);
    EXPECT_EQ(p.shown.back().title, "Changes Succesfully Recorded");
    const auto back = readHostSecurity(f);
    ASSERT_TRUE(back);
    EXPECT_TRUE(checkMasterPassword(back->MasterPassword, "BAKE4U"));
    EXPECT_EQ(back->AllowManagement, -1);
    EXPECT_EQ(back->RequireMgmtPassword, -1);
    EXPECT_EQ(back->PasswordAtStart, -1);
    EXPECT_EQ(back->PasswordAtClose, 0);
    EXPECT_TRUE(fileExists(t.file("SCREEN.BMP")));

    // A workstation records its own copy; a blank box keeps the password,
    // and no management means no management password either.
    const std::string hash = r.MasterPassword;
    // An empty password box keeps the hash already in r, and turning management off also clears
    // RequireMgmtPassword. The workstation writes only its own copy, so the host's AllowManagement
    // still reads -1.
    c.password = "";
    c.allowManagement = false;
    p.answers = {true};
    ScriptedPrompter ws;
    ws.answers = {true};
    EXPECT_EQ(recordSecuritySettings(f, Role::Workstation, r, c, ws), RecordResult::Recorded);
    EXPECT_EQ(r.MasterPassword, hash);
    EXPECT_EQ(r.RequireMgmtPassword, 0);
    EXPECT_TRUE(fileExists(t.file("8LVQ/FRONTDESK.bmp")));
    EXPECT_EQ(readHostSecurity(f)->AllowManagement, -1);
}

}  // namespace

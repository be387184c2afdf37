#include <gtest/gtest.h>

#include "admin/security_file.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

TEST(SecurityFile, PasswordsAreStoredAsSaltedHashesAndMatchWithoutCase) {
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
    EXPECT_EQ(hashMasterPassword("   "), "");
}

TEST(SecurityFile, RecordsKeepEveryFieldAndTheHostKeepsThreeCopies) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    SecurityRecord r;
    r.SharePath = "\\\\FRONTDESK\\QVL Folder\\";
    r.MasterPassword = hashMasterPassword("1234");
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
    removeFile(t.file("BFS.DAT"));
    const auto back = readHostSecurity(f);
    ASSERT_TRUE(back);
    EXPECT_TRUE(checkMasterPassword(back->MasterPassword, "1234"));
    EXPECT_EQ(back->PasswordAtStart, -1);
    EXPECT_EQ(back->PasswordAtClose, 0);
    EXPECT_EQ(back->toBytes(), r.toBytes());

    ASSERT_EQ(writeWorkstationSecurity(f, r), 0);
    EXPECT_EQ(workstationSecurityPath(f), t.file("8LVQ/FRONTDESK.bmp"));
    EXPECT_TRUE(readSecurityFile(workstationSecurityPath(f)).has_value());
}

}  // namespace

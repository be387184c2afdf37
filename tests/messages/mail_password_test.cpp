// The SMTP password between stations: each computer's user holds a key of
// their own, so the password is entered and sealed on the sending station.
#include <gtest/gtest.h>

#include <cstdlib>

#include "messages/mail_password.h"
#include "store/text.h"
#include "support/temp_folder.h"

namespace qvl {
namespace {

// Two stations, each with its own user settings folder (and so its own
// key): FRONT, the host/server, and BACK, a workstation.
class MailPasswordTest : public ::testing::Test {
protected:
    test::TempFolder frontConfig, backConfig;
    std::optional<std::string> saved;

    void SetUp() override {
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) saved = v;
    }
    void TearDown() override {
        if (saved) ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
    }
    void atFront() { ::setenv("XDG_CONFIG_HOME", frontConfig.path().c_str(), 1); }
    void atBack() { ::setenv("XDG_CONFIG_HOME", backConfig.path().c_str(), 1); }
};

TEST_F(MailPasswordTest, OnlyTheSendingStationSealsAndOpensThePassword) {
    NotificationSettings s;
    s.SendFrom = "back";  // the workstation BACK sends, whatever the case

    // The server's manager types a password: it is not stored, and the
    // notice says where to enter it.
    atFront();
    const PasswordApply fromFront = applySmtpPassword(s, "typed-at-front", true, Role::Host, "FRONT");
    EXPECT_FALSE(fromFront.sealed);
    EXPECT_TRUE(fromFront.kept);
    EXPECT_NE(fromFront.notice.find("(back)"), std::string::npos) << fromFront.notice;
    EXPECT_TRUE(trim(s.SmtpPassword[1]).empty());

    // On BACK itself it is sealed with BACK's key, never in the clear.
    atBack();
    const PasswordApply fromBack = applySmtpPassword(s, "s3cret", true, Role::Workstation, "BACK");
    EXPECT_TRUE(fromBack.sealed);
    EXPECT_TRUE(fromBack.notice.empty());
    EXPECT_TRUE(isSealedPassword(s.SmtpPassword[1]));
    EXPECT_EQ(s.SmtpPassword[1].find("s3cret"), std::string::npos);
    const StoredMailValues atBackValues = storedMailValues(s);
    ASSERT_TRUE(atBackValues.ok);
    EXPECT_EQ(atBackValues.values.password, "s3cret");

    // FRONT applies the screen again without touching the password: the
    // sealed value stays, and FRONT cannot open it.
    atFront();
    const std::string sealed = s.SmtpPassword[1];
    EXPECT_TRUE(applySmtpPassword(s, "", false, Role::Host, "FRONT").kept);
    EXPECT_EQ(s.SmtpPassword[1], sealed);
    const StoredMailValues atFrontValues = storedMailValues(s);
    EXPECT_FALSE(atFrontValues.ok);
    EXPECT_NE(atFrontValues.error.find("(back)"), std::string::npos) << atFrontValues.error;
}

TEST_F(MailPasswordTest, TheServerSealsWhenItIsTheSender) {
    atFront();
    NotificationSettings s;
    s.SendFrom = "Server";
    EXPECT_TRUE(applySmtpPassword(s, "pw", true, Role::Host, "FRONT").sealed);
    EXPECT_TRUE(storedMailValues(s).ok);
    // A workstation named like the server's setting is not the server.
    atBack();
    EXPECT_FALSE(applySmtpPassword(s, "other", true, Role::Workstation, "SERVER1").sealed);
    atFront();
    EXPECT_EQ(storedMailValues(s).values.password, "pw");
}

TEST_F(MailPasswordTest, WithNoPlaceForTheKeyThePasswordIsRefusedNotStoredInTheClear) {
    std::optional<std::string> home;
    if (const char* v = std::getenv("HOME")) home = v;
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    NotificationSettings s;
    s.SendFrom = "Server";
    s.SmtpPassword[1] = "";
    const PasswordApply r = applySmtpPassword(s, "pw", true, Role::Host, "FRONT");
    if (home) ::setenv("HOME", home->c_str(), 1);
    EXPECT_FALSE(r.sealed);
    EXPECT_TRUE(r.kept);
    EXPECT_NE(r.notice.find("neither XDG_CONFIG_HOME nor HOME is set"), std::string::npos) << r.notice;
    EXPECT_TRUE(trim(s.SmtpPassword[1]).empty());
}

}  // namespace
}  // namespace qvl

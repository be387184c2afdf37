// qvl notify test / send-now against a local SMTP server.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli_fixture.h"
#include "clock/notify_schedule.h"
#include "messages/mail_password.h"
#include "support/local_smtp.h"

namespace qvl {
namespace {

// Points XDG_CONFIG_HOME at a fresh temporary folder for each test, because the SMTP password is
// sealed with something kept under that folder; the test below proves this by switching to another
// folder, after which the password can no longer be opened.
class NotifyCommandTest : public test::QvlFixture {
protected:
    test::TempFolder config;
    std::optional<std::string> saved;

    void SetUp() override {
        // Skipping here also skips the test body, so every test can assume the local SMTP helper
        // can be started.
        if (!test::LocalSmtp::available()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
        // The earlier value is copied into an owned string before setenv replaces it, so TearDown
        // can put it back.
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) saved = v;
        ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
    void TearDown() override {
        // An unset variable is unset again rather than set to an empty string, so later tests find
        // the environment as it was.
        if (saved) ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
    }

    // Settings for a local server that wants a log-on, sealed on this station.
    void storeSettings(int port) {
        // Fills only slot 1 of each indexed field. The same settings are written again for another
        // port by calling this a second time.
        NotificationSettings s;
        s.SmtpServer[1] = "127.0.0.1";
        s.SmtpPort = static_cast<uint16_t>(port);
        s.SenderAddress[1] = "clock@shop.test";
        s.Recipients[1] = "boss@shop.test";
        s.RecipientTicks[1] = -1;
        s.SendFrom = "Server";
        // Inside a void helper, a failed ASSERT returns only from this helper, so a failure here
        // lets the calling test go on running.
        ASSERT_TRUE(setSmtpPassword(s, "s3cret"));
        ASSERT_EQ(writeNotificationSettings(dir.folder(), s), 0);
    }
};

TEST_F(NotifyCommandTest, TestSendsTheTestMessageAndOnlyReadsTheSettings) {
    test::LocalSmtp server({"clock@shop.test", "s3cret", false});
    ASSERT_TRUE(server.running());
    storeSettings(server.port());
    // Keeps the settings file's bytes so the test can show that notify test reads the settings
    // without writing them back.
    const std::string before = test::readBytes(path("QVLSMTPAddresses.inf"));

    const auto r = run({"notify", "test"});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto mails = server.received(1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].text.find("Test Notification Successfull"), std::string::npos);
    EXPECT_EQ(test::readBytes(path("QVLSMTPAddresses.inf")), before);
}

// The order of the steps matters. The first send empties the list. The line added next stays
// through both failing runs, so exactly one line is left at the end.
TEST_F(NotifyCommandTest, SendNowTakesOffWhatWasSentAndAFailureKeepsTheList) {
    test::LocalSmtp server({"clock@shop.test", "s3cret", false});
    ASSERT_TRUE(server.running());
    storeSettings(server.port());
    ASSERT_EQ(appendNotifyLines(dir.folder(), {"Smith , Ann B 1001   03/05 8:15:42 AM~  IN   "}), 0);

    const auto sent = run({"notify", "send-now"});
    EXPECT_EQ(sent.status, 0) << sent.err;
    EXPECT_TRUE(readNotifyLines(dir.folder()).empty());
    ASSERT_EQ(server.received(1).size(), 1u);

    // Sealed for another user: the password cannot be opened here.
    ASSERT_EQ(appendNotifyLines(dir.folder(), {"another line"}), 0);
    test::TempFolder elsewhere;
    ::setenv("XDG_CONFIG_HOME", elsewhere.path().c_str(), 1);
    const auto noKey = run({"notify", "send-now"});
    EXPECT_EQ(noKey.status, 1);
    EXPECT_NE(noKey.err.find("another computer"), std::string::npos) << noKey.err;

    // The server gone: exit 1 with the reason, the list kept.
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    // Written after XDG_CONFIG_HOME is switched back, so the password is sealed where the command
    // can open it. Only the port changes, to one where nothing listens.
    storeSettings(test::closedPort());
    const auto failed = run({"notify", "send-now"});
    EXPECT_EQ(failed.status, 1);
    // Matching "onnect" accepts the reason whether it begins with "Connect" or "connect".
    EXPECT_NE(failed.err.find("onnect"), std::string::npos) << failed.err;
    EXPECT_EQ(readNotifyLines(dir.folder()).size(), 1u);
}

// The server accepts only the password "other", while the settings hold "s3cret", so the log-on
// fails and the server's SMTP 535 reply must appear in stderr.
TEST_F(NotifyCommandTest, ARefusedLoginExitsOneWithTheServersReply) {
    test::LocalSmtp server({"clock@shop.test", "other", false});
    ASSERT_TRUE(server.running());
    storeSettings(server.port());
    const auto r = run({"notify", "test"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("535"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace qvl

// The e-mail notification: the message as composed, and sending it to a
// real SMTP server on this computer (aiosmtpd, started by each test).
#include <gtest/gtest.h>

#include <cstdlib>

#include "clock/notify_schedule.h"
#include "messages/mail_password.h"
#include "messages/notify_mail.h"
#include "messages/smtp_transport.h"
#include "support/local_smtp.h"
#include "support/temp_folder.h"

namespace qvl {
namespace {

// With a fixed moment, the texts that carry the time can be compared exactly: 14:07 on Mar 5 shows
// as "02:07pm" or "02:07 pm".
const DateTime kNow = DateTime::make(Date{2027, 3, 5}, 14, 7);

// ---- The message --------------------------------------------------------------

TEST(NotifyMailText, ListLinesLoseTheirSecondsBeforeTheTilde) {
    // In the first case, ":42 " and the tilde are dropped, so "8:15:42 AM~" becomes "8:15AM", and
    // the blanks at both ends are trimmed. A line without a tilde is only trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"Smith , Ann B 1001   03/05 8:15:42 AM~  IN   Main", "Smith , Ann B 1001   03/05 8:15AM  IN   Main"},
        {"  Lee , Bo  7   03/05 12:00:09 PM~  OUT     ", "Lee , Bo  7   03/05 12:00PM  OUT"},
        {"  a line without a tilde  ", "a line without a tilde"},
        {"ab~cdefgh", "ab~cdefgh"},  // "~" within the first four characters stays
        {"abcde~fg", "defg"},        // at position 6: the four characters before reach past the start
    };
    // The input line is printed with any failure, so the failing case can be told apart.
    for (const auto& [line, mailed] : cases) EXPECT_EQ(notifyLineForMail(line), mailed) << line;
}

TEST(NotifyMailText, BodyOfAListAndOfAnEmptyList) {
    // A line of blanks is dropped and each kept line ends in CRLF. A list with lines carries no
    // time-of-notification line.
    EXPECT_EQ(notificationBody({"Smith , Ann B 1001   03/05 8:15:42 AM~  IN   ", "   ", "x"}, kNow),
              "Smith , Ann B 1001   03/05 8:15AM  IN\r\nx\r\n");
    // An empty list still gives a body: fixed wording plus kNow's time, with no CRLF after it.
    EXPECT_EQ(notificationBody({}, kNow),
              "No NEW activity since last notification.\r\nTime of this notification : 02:07pm   Mar 05");
}

TEST(NotifyMailText, RecipientsFollowTheFirstTickedLine) {
    struct Case {
        std::array<bool, 3> ticked;
        std::array<const char*, 3> lines;
        std::optional<MailRecipients> expected;
    };
    // The first ticked line becomes the main recipient. Every non-blank, trimmed line after it is
    // added, ticked or not, and lines before it are left out. With nothing ticked there are no
    // recipients at all.
    const Case cases[] = {
        {{true, false, false}, {"a@x", " b@x ", "c@x"}, MailRecipients{"a@x", {"b@x", "c@x"}}},
        {{false, true, true}, {"a@x", "b@x", "c@x"}, MailRecipients{"b@x", {"c@x"}}},
        {{false, false, true}, {"a@x", "b@x", "c@x"}, MailRecipients{"c@x", {}}},
        {{true, false, false}, {"a@x", "", "c@x"}, MailRecipients{"a@x", {"c@x"}}},  // blank line skipped
        {{false, false, false}, {"a@x", "b@x", "c@x"}, std::nullopt},
    };
    for (const Case& c : cases) {
        MailValues v;
        v.ticked = c.ticked;
        for (size_t i = 0; i < 3; ++i) v.recipients[i] = c.lines[i];
        const auto got = chooseRecipients(v);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_EQ(got->main, c.expected->main);
        EXPECT_EQ(got->further, c.expected->further);
    }
}

TEST(NotifyMailText, StatusAndProgressTexts) {
    EXPECT_EQ(notifyStatusText(true, kNow), "Email Notification Sent  -  Mar 05  02:07 pm");
    EXPECT_EQ(notifyStatusText(false, kNow), "Email Notification FAILED  -  Mar 05  02:07 pm");
    // Both byte counts come from the progress callback's two arguments.
    EXPECT_EQ(sendingProgressText(120, 480), "Sending... 120 of 480 bytes sent");
}

// A stored text with a line break must not add headers of its own.
TEST(NotifyMailText, HeadersStayOnTheirLines) {
    // The subject has a CRLF followed by a Bcc line, and the body uses bare "\n" line breaks.
    MailMessage m{"me@x", {"you@x", {}}, "QVL-Notificatiion\r\nBcc: evil@x", "line one\nline two"};
    const std::string text = mailText(m, kNow);
    // No line of the composed text may start with "Bcc:". The body's "\n" breaks come out as CRLF
    // after the blank line that ends the headers.
    EXPECT_EQ(text.find("\r\nBcc:"), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nline one\r\nline two\r\n"), std::string::npos);
}

// ---- Sending ----------------------------------------------------------------------

class NotifySendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests skip when the local server cannot run. The extra-CA variable is saved because some
        // tests set or unset it.
        if (!test::LocalSmtp::available()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
        if (const char* v = std::getenv(kExtraCaFileVariable)) savedCa_ = v;
    }
    void TearDown() override {
        // Puts the extra-CA variable back as it was before the test, or removes it if it was not
        // set.
        if (savedCa_) ::setenv(kExtraCaFileVariable, savedCa_->c_str(), 1);
        else ::unsetenv(kExtraCaFileVariable);
    }

    // Settings for the local server with only the first recipient ticked, as most tests need.
    static MailValues values(int port) {
        MailValues v;
        v.server = "127.0.0.1";
        v.port = static_cast<uint16_t>(port);
        v.sender = "clock@shop.test";
        v.recipients = {"boss@shop.test", "office@shop.test", "owner@shop.test"};
        v.ticked = {true, false, false};
        return v;
    }

    // Sends the scheduled notification of the folder's list the way the
    // clock does; the result of the send.
    MailResult sendList(const MailValues& v, NotifyRun* run = nullptr) {
        MailResult result;
        // The stored lines go to the callback, and its result decides the list's fate: the tests
        // below find the list emptied after a successful send and kept after a failed one.
        const NotifyRun r = sendNotifyList(dir.folder(), [&](const std::vector<std::string>& lines) {
            result = SendNotification(NotifyMode::Scheduled, v, lines, kNow, transport);
            return result.sent;
        });
        if (run) *run = r;
        return result;
    }

    test::TempFolder dir;
    SmtpTransport transport{5, 20};
    std::optional<std::string> savedCa_;
};

TEST_F(NotifySendTest, TheListGoesToAllLinesAfterTheMainRecipientAndLeavesTheList) {
    test::LocalSmtp server;
    ASSERT_TRUE(server.running());
    ASSERT_EQ(appendNotifyLines(dir.folder(), {"Smith , Ann B 1001   03/05 8:15:42 AM~  IN   "}), 0);

    uint64_t lastSent = 0, lastTotal = 0;
    MailResult result;
    sendNotifyList(dir.folder(), [&](const std::vector<std::string>& lines) {
        result = SendNotification(NotifyMode::Scheduled, values(server.port()), lines, kNow, transport,
                                  [&](uint64_t sent, uint64_t total) { lastSent = sent, lastTotal = total; });
        return result.sent;
    });
    ASSERT_TRUE(result.sent) << result.error;
    EXPECT_TRUE(readNotifyLines(dir.folder()).empty());
    EXPECT_GT(lastTotal, 0u);
    EXPECT_EQ(lastSent, lastTotal);

    const auto mails = server.received(1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, "clock@shop.test");
    // All three addresses receive the mail although only the first is ticked, because the lines
    // after the main recipient are always included.
    EXPECT_EQ(mails[0].rcpt, (std::vector<std::string>{"boss@shop.test", "office@shop.test", "owner@shop.test"}));
    EXPECT_NE(mails[0].text.find("Subject: QVL-Notificatiion\r\n"), std::string::npos);
    // In the mailed body the seconds are gone, as notifyLineForMail does it.
    EXPECT_NE(mails[0].text.find("\r\n\r\nSmith , Ann B 1001   03/05 8:15AM  IN\r\n"), std::string::npos) << mails[0].text;
}

TEST_F(NotifySendTest, OnlyTheThirdTickedReachesOnlyTheThirdAndAnEmptyListStillSends) {
    test::LocalSmtp server;
    ASSERT_TRUE(server.running());
    MailValues v = values(server.port());
    v.ticked = {false, false, true};
    // Nothing was appended, so the list is empty, yet the mail still goes out with the no-activity
    // text.
    const MailResult r = sendList(v);
    ASSERT_TRUE(r.sent) << r.error;
    const auto mails = server.received(1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].rcpt, std::vector<std::string>{"owner@shop.test"});
    EXPECT_NE(mails[0].text.find("No NEW activity since last notification.\r\nTime of this notification : 02:07pm   Mar 05"),
              std::string::npos);
}

TEST_F(NotifySendTest, NoTickedRecipientSendsNothingAndKeepsTheList) {
    test::LocalSmtp server;
    ASSERT_TRUE(server.running());
    ASSERT_EQ(appendNotifyLines(dir.folder(), {"a line"}), 0);
    MailValues v = values(server.port());
    v.ticked = {false, false, false};
    const MailResult r = sendList(v);
    EXPECT_FALSE(r.sent);
    // With no recipient nothing is sent, the error is kNotifyNoRecipient, and the one stored line
    // stays.
    EXPECT_EQ(r.error, kNotifyNoRecipient);
    EXPECT_EQ(readNotifyLines(dir.folder()).size(), 1u);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(NotifySendTest, LogsOnWithUserAndPasswordAndARefusedLoginKeepsTheList) {
    // The server takes one account, so the wrong password is refused first and then the right one
    // is accepted.
    test::LocalSmtp server({"clock@shop.test", "s3cret", false});
    ASSERT_TRUE(server.running());
    ASSERT_EQ(appendNotifyLines(dir.folder(), {"a line"}), 0);
    MailValues v = values(server.port());

    v.password = "wrong";
    NotifyRun run;
    const MailResult refused = sendList(v, &run);
    EXPECT_FALSE(refused.sent);
    // A refused login leaves the run not consumed, and the line stays for the next try.
    EXPECT_FALSE(run.consumed);
    EXPECT_NE(refused.error.find("535"), std::string::npos) << refused.error;  // the server's own reply
    EXPECT_EQ(readNotifyLines(dir.folder()).size(), 1u);

    v.password = "s3cret";
    const MailResult ok = sendList(v, &run);
    ASSERT_TRUE(ok.sent) << ok.error;
    EXPECT_TRUE(run.consumed);
    EXPECT_EQ(server.received(1).size(), 1u);
}

TEST_F(NotifySendTest, AnUnreachableServerFailsWithTheReasonAndKeepsTheList) {
    ASSERT_EQ(appendNotifyLines(dir.folder(), {"a line"}), 0);
    // Nothing listens on this port. "onnect" matches the error whether "connect" is capitalised or
    // not.
    const MailResult r = sendList(values(test::closedPort()));
    EXPECT_FALSE(r.sent);
    EXPECT_NE(r.error.find("onnect"), std::string::npos) << r.error;
    EXPECT_EQ(readNotifyLines(dir.folder()).size(), 1u);
}

// "SSL" on a port other than 465 requires STARTTLS, and the server's
// certificate must be trusted: by the system's store or the extra file.
TEST_F(NotifySendTest, StartTlsWithATrustedCertificateOnly) {
    test::LocalSmtp server({"clock@shop.test", "s3cret", true});
    ASSERT_TRUE(server.running());
    MailValues v = values(server.port());
    v.password = "s3cret";
    v.ssl = true;

    ::unsetenv(kExtraCaFileVariable);
    const MailResult untrusted = SendNotification(NotifyMode::Test, v, {}, kNow, transport);
    EXPECT_FALSE(untrusted.sent);
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;

    ::setenv(kExtraCaFileVariable, server.certificate().c_str(), 1);
    const MailResult trusted = SendNotification(NotifyMode::Test, v, {}, kNow, transport);
    ASSERT_TRUE(trusted.sent) << trusted.error;
    const auto mails = server.received(1);
    ASSERT_EQ(mails.size(), 1u);
    // Test mode sends a fixed body instead of the list.
    EXPECT_NE(mails[0].text.find("\r\n\r\nTest Notification Successfull\r\n"), std::string::npos);
}

// A server without STARTTLS cannot take a message that must be encrypted.
TEST_F(NotifySendTest, SslRefusesAServerWithoutStartTls) {
    test::LocalSmtp server;
    ASSERT_TRUE(server.running());
    MailValues v = values(server.port());
    v.ssl = true;
    // With ssl set, a server that offers no STARTTLS is refused and receives no mail.
    EXPECT_FALSE(SendNotification(NotifyMode::Test, v, {}, kNow, transport).sent);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(NotifySendTest, MalformedServerOrAddressIsRefusedBeforeConnecting) {
    // The cases are a server name with a slash, an empty server, and a sender holding a CRLF
    // followed by a second SMTP command. Each must fail with a non-empty error.
    for (const auto& [server, sender] : {std::pair{"127.0.0.1/x", "a@x"}, std::pair{"", "a@x"},
                                         std::pair{"127.0.0.1", "a@x>\r\nRCPT TO:<b@x"}}) {
        MailValues v = values(25);
        v.server = server;
        v.sender = sender;
        const MailResult r = SendNotification(NotifyMode::Test, v, {}, kNow, transport);
        EXPECT_FALSE(r.sent);
        EXPECT_FALSE(r.error.empty());
    }
}

}  // namespace
}  // namespace qvl

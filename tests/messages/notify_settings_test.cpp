/*
 * Checks the fixed-length mail notification record and the SMTP password kept inside it. fromBytes
 * and toBytes must put each field at its byte offset and keep unnamed bytes, and
 * writeNotificationSettings and LoadNotificationSettings must carry the record through the file
 * unchanged. The password is sealed with a key file under XDG_CONFIG_HOME, so the fixture points
 * that variable at a temporary folder and restores it afterwards; mailKeyPath then resolves inside
 * the test's folder. Loading a missing or short file clears only the account fields, and loading a
 * clear password seals it in the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "messages/notify_settings.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// Points this user's config folder at a temporary one, so the mail key is
// made there and nowhere else.
class NotifySettingsTest : public ::testing::Test {
protected:
    TempFolder t;
    // Stands in as the config home, so the key file is made here.
    TempFolder config;
    ProgramFolder folder = t.folder("FRONTDESK");
    std::string oldConfig;
    bool hadConfig = false;

    // The old value is saved so TearDown can restore it, or remove the variable if it was unset.
    void SetUp() override {
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) {
            hadConfig = true;
            oldConfig = v;
        }
        useConfig(config.path());
    }
    void TearDown() override {
        if (hadConfig)
            ::setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    // Also called during a test, to switch to another key location.
    static void useConfig(const std::string& dir) { ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1); }
    std::string fileBytes() { return test::readBytes(t.file(names::MailSettings)); }
};

TEST_F(NotifySettingsTest, FieldsLieAtTheirOffsetsAndUnnamedBytesSurvive) {
    // Every byte different from its neighbours, so a field read or written
    // one byte off changes the record.
    std::string bytes(kNotifySettingsRecordLength, '\0');
    // Bytes cycle through 90 printable characters, so a field read or written one byte off would
    // change the record.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('!' + i % 90);
    // Read and written back without changes, the record must return byte for byte, unnamed bytes
    // included.
    EXPECT_EQ(NotificationSettings::fromBytes(bytes).toBytes(), bytes);

    NotificationSettings s = NotificationSettings::fromBytes(bytes);
    // Only index 1 of these arrays is set; index 0 keeps the pattern bytes.
    s.SmtpServer[1] = "smtp.example.com";
    s.SenderAddress[1] = "clock@example.com";
    s.SmtpPort = 465;
    s.Recipients[3] = "boss@example.com";
    s.RecipientTicks[3] = -1;
    s.NotificationsEnabled() = -1;
    s.NotifyInterval = "30 Minutes";
    s.UseSsl = -1;
    s.FromHour = " 08";
    s.FromAmPm = "am";
    s.ToHour = "05 ";
    s.ToAmPm = "pm";
    s.NotifyDays[7] = 1;
    s.SettingsApplied = 9;
    s.MonitoredEmployees[200] = 9;
    s.SendFrom = "Server";
    const std::string out = s.toBytes();
    ASSERT_EQ(out.size(), kNotifySettingsRecordLength);
    // SmtpServer[1] lies at offset 255 and SenderAddress[1] at 1020, each 255 bytes wide.
    EXPECT_EQ(getText(out, 255, 255), "smtp.example.com");
    EXPECT_EQ(getText(out, 1020, 255), "clock@example.com");
    EXPECT_EQ(getI16(out, 2295), 465);
    EXPECT_EQ(getText(out, 3062, 255), "boss@example.com");
    EXPECT_EQ(getI16(out, 3833), -1);
    EXPECT_EQ(getI16(out, 3839), -1);
    // NotifyInterval is padded with blanks to its 20 bytes.
    EXPECT_EQ(out.substr(3841, 20), "30 Minutes          ");
    EXPECT_EQ(getI16(out, 3861), -1);
    // The hours and am/pm texts share 10 bytes from 3865, with their blanks kept as written.
    EXPECT_EQ(out.substr(3865, 10), " 08am05 pm");
    // NotifyDays entries are two bytes each from 3875, so index 7 sits at 3875 + 14.
    // MonitoredEmployees starts at 3893, so index 200 sits at 3893 + 400.
    EXPECT_EQ(getI16(out, 3875 + 14), 1);
    EXPECT_EQ(getI16(out, 3891), 9);
    EXPECT_EQ(getI16(out, 3893 + 400), 9);
    EXPECT_EQ(getText(out, 4295, 80), "Server");
    // Elements nobody uses keep what they held.
    EXPECT_EQ(out.substr(0, 255), bytes.substr(0, 255));
    EXPECT_EQ(out.substr(3827, 2), bytes.substr(3827, 2));

    // Through the file, byte for byte.
    ASSERT_EQ(writeNotificationSettings(folder, s), 0);
    EXPECT_EQ(fileBytes(), out);
    NotificationSettings back;
    ASSERT_TRUE(LoadNotificationSettings(folder, back));
    EXPECT_EQ(back.toBytes(), out);
    // sendsOn(1) is false even though the pattern left non-zero bytes in day 1, so only the value
    // written for day 7 counts.
    EXPECT_TRUE(back.enabled());
    EXPECT_TRUE(back.sendsOn(7));
    EXPECT_FALSE(back.sendsOn(1));
}

TEST_F(NotifySettingsTest, WatchedSlotsAndThePort) {
    NotificationSettings s;
    EXPECT_EQ(s.toBytes().substr(0, 3), "   ");  // a new record is blanks and zeros
    s.MonitoredEmployees[1] = 9;
    s.MonitoredEmployees[2] = 1;
    s.MonitoredEmployees[200] = 9;
    s.MonitoredEmployees[0] = 9;
    // A slot counts as watched only when it holds 9 and lies from 1 to 200. Slot 0 holding 9, slot
    // 2 holding 1 and slot 201 are all not watched.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {200, true}, {201, false}};
    for (const auto& [slot, watched] : cases) EXPECT_EQ(s.watched(slot), watched) << slot;

    // A port of zero reads as 587.
    EXPECT_EQ(s.port(), 587);
    s.SmtpPort = 25;
    EXPECT_EQ(s.port(), 25);
}

// The port field is 16 bits: ports above 32767 come back as written
// rather than as negative numbers that would read as "no port".
TEST(NotifySettings, EveryPortSurvivesTheRecord) {
    // The highest ports, 32768 and 65535, must also come back unchanged.
    for (const uint16_t port : {uint16_t{1}, uint16_t{465}, uint16_t{32768}, uint16_t{65535}}) {
        NotificationSettings s;
        s.SmtpPort = port;
        EXPECT_EQ(NotificationSettings::fromBytes(s.toBytes()).port(), port);
    }
    NotificationSettings none;
    EXPECT_EQ(NotificationSettings::fromBytes(none.toBytes()).port(), 587);
}

TEST_F(NotifySettingsTest, MissingOrShortFileBlanksOnlyTheMailAccount) {
    NotificationSettings s;
    s.SmtpServer[1] = "old.server";
    s.SenderAddress[1] = "old@sender";
    ASSERT_TRUE(setSmtpPassword(s, "secret"));
    s.MonitoredEmployees[5] = 9;
    s.NotifyInterval = "10 Minutes";
    // With no file, the load returns false and blanks the server, sender and password, while the
    // watched slots and the interval stay.
    EXPECT_FALSE(LoadNotificationSettings(folder, s));
    EXPECT_EQ(s.SmtpServer[1], "");
    EXPECT_EQ(s.SenderAddress[1], "");
    EXPECT_EQ(s.SmtpPassword[1], "");
    EXPECT_TRUE(s.watched(5));
    EXPECT_EQ(s.NotifyInterval, "10 Minutes");

    // A file of 100 bytes is shorter than the record and is treated like a missing one.
    test::writeBytes(t.file(names::MailSettings), std::string(100, 'x'));
    EXPECT_FALSE(LoadNotificationSettings(folder, s));
    EXPECT_TRUE(s.watched(5));
}

TEST_F(NotifySettingsTest, PasswordNeverLiesInTheFileInTheClear) {
    const std::string password = "Tr0ub4dor&3 long enough to find";
    NotificationSettings s;
    ASSERT_TRUE(setSmtpPassword(s, password));
    ASSERT_EQ(writeNotificationSettings(folder, s), 0);
    const std::string bytes = fileBytes();
    // Neither the whole password nor its first word may appear in the file.
    EXPECT_EQ(bytes.find(password), std::string::npos);
    EXPECT_EQ(bytes.find("Tr0ub4dor"), std::string::npos);
    // The sealed text replaces SmtpPassword[1] at offset 1785, begins with the marker and fits in
    // its 255 bytes.
    EXPECT_EQ(bytes.substr(1785, 8), kSealedPasswordMarker);
    EXPECT_LE(getText(bytes, 1785, 255).size(), 255u);

    // The key is this user's own file, readable by nobody else.
    struct stat st {};
    // Sealing made the key file under the temporary config home, with mode 0600.
    ASSERT_EQ(::stat(mailKeyPath().c_str(), &st), 0);
    EXPECT_EQ(mailKeyPath(), config.path() + "/Quorvel Basic/mail.key");
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    NotificationSettings back;
    ASSERT_TRUE(LoadNotificationSettings(folder, back));
    EXPECT_EQ(openSmtpPassword(back), password);
    // Loading an already sealed password leaves the file unchanged.
    EXPECT_EQ(fileBytes(), bytes);  // a sealed password is not written again

    // Sealing twice gives two different texts, both opening to the password.
    const auto again = sealSmtpPassword(password);
    ASSERT_TRUE(again);
    // Two seals of the same password differ, and each opens back to the password.
    EXPECT_NE(*again, back.SmtpPassword[1]);
    EXPECT_EQ(openSmtpPassword(*again), password);

    // A changed byte, or another computer's key, opens nothing.
    std::string damaged = back.SmtpPassword[1];
    // Byte 20 is set to whichever of 'A' or 'B' it did not hold, so it surely changes.
    damaged[20] = damaged[20] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(openSmtpPassword(damaged));
    TempFolder otherConfig;
    useConfig(otherConfig.path());
    // The other config folder has no key, so opening fails, and no key is made there.
    EXPECT_FALSE(openSmtpPassword(back));
    EXPECT_FALSE(fileExists(mailKeyPath()));  // opening never makes a key
}

TEST_F(NotifySettingsTest, ClearPasswordOfAnOlderFileIsReadOnceThenSealed) {
    NotificationSettings old;
    // The password is written as plain text, the way an older file holds it.
    old.SmtpPassword[1] = "plainpass";
    old.SendFrom = "Server";
    ASSERT_EQ(writeNotificationSettings(folder, old), 0);
    ASSERT_NE(fileBytes().find("plainpass"), std::string::npos);

    NotificationSettings s;
    // Loading opens the clear password and rewrites the file with it sealed. SendFrom survives the
    // rewrite.
    ASSERT_TRUE(LoadNotificationSettings(folder, s));
    EXPECT_EQ(openSmtpPassword(s), "plainpass");
    const std::string bytes = fileBytes();
    EXPECT_EQ(bytes.find("plainpass"), std::string::npos);
    EXPECT_EQ(getText(bytes, 4295, 80), "Server");

    NotificationSettings again;
    // A later load opens the sealed form to the same password.
    ASSERT_TRUE(LoadNotificationSettings(folder, again));
    EXPECT_EQ(openSmtpPassword(again), "plainpass");
}

TEST_F(NotifySettingsTest, BlankAndOverlongPasswords) {
    NotificationSettings s;
    ASSERT_TRUE(setSmtpPassword(s, "x"));
    // An empty password clears the field instead of sealing an empty text, and opening it gives an
    // empty password.
    ASSERT_TRUE(setSmtpPassword(s, ""));
    EXPECT_EQ(s.SmtpPassword[1], "");
    EXPECT_EQ(openSmtpPassword(s), "");

    // At the longest allowed length the sealed text still fits in 255 bytes. One byte more is
    // refused, and the field keeps its earlier value.
    ASSERT_TRUE(setSmtpPassword(s, std::string(kMaxSmtpPasswordLength, 'p')));
    EXPECT_LE(s.SmtpPassword[1].size(), 255u);
    EXPECT_EQ(openSmtpPassword(s), std::string(kMaxSmtpPasswordLength, 'p'));
    const std::string kept = s.SmtpPassword[1];
    EXPECT_FALSE(setSmtpPassword(s, std::string(kMaxSmtpPasswordLength + 1, 'p')));
    EXPECT_EQ(s.SmtpPassword[1], kept);

    // A sealed field damaged on the share opens to nothing, never a crash.
    for (const char* damaged : {"QVLENC1:", "QVLENC1:=", "QVLENC1:not base64!", "QVLENC1:AAAA"})
        EXPECT_EQ(openSmtpPassword(damaged), std::nullopt) << damaged;

    // A key file that is not a key is never replaced.
    TempFolder broken;
    // The key file holds "short", which is not a usable key. Setting a password then fails, and
    // the file is left as it was.
    useConfig(broken.path());
    ::mkdir((broken.path() + "/Quorvel Basic").c_str(), 0700);
    test::writeBytes(mailKeyPath(), "short");
    EXPECT_FALSE(setSmtpPassword(s, "secret"));
    EXPECT_EQ(test::readBytes(mailKeyPath()), "short");
}

}  // namespace

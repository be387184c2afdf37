// The e-mail notification settings: one 4375-byte record in
// "QVLSMTPAddresses.inf" of the program folder. It says which employees are
// watched, when and from which computer the notifications go out, to whom,
// and through which SMTP server.
//
// The SMTP password never lies in the shared folder in the clear: its field
// holds it sealed (XSalsa20-Poly1305) with a key kept in this user's config
// folder, "$XDG_CONFIG_HOME/Quorvel Basic/mail.key", written as a marker and
// base64. Only a computer holding that key can open it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/program_folder.h"

namespace qvl {

inline constexpr size_t kNotifySettingsRecordLength = 4375;
inline constexpr int kNotifyWatched = 9;  // mark of a watched employee
inline constexpr int kNotifyMaxSlot = 200;

// The interval texts, in list order. The first two characters are the
// count; the word says minutes or hours.
inline constexpr std::array<const char*, 7> kNotifyIntervals = {
    "10 Minutes", "20 Minutes", "30 Minutes", "60 Minutes", "02 Hours", "04 Hours", "08 Hours"};

struct NotificationSettings {
    // Element 1 of each of these three is used.
    std::array<std::string, 3> SmtpServer;
    std::array<std::string, 3> SenderAddress;
    // The password's stored form (sealed, see sealSmtpPassword); use
    // openSmtpPassword / setSmtpPassword, never this text as a password.
    std::array<std::string, 3> SmtpPassword;
    uint16_t SmtpPort = 0;  // unsigned, so that every port 1..65535 fits
    std::array<std::string, 6> Recipients;     // 1..3
    std::array<int16_t, 7> RecipientTicks{};   // 1..3: -1 ticked; 6: NotificationsEnabled
    std::string NotifyInterval;
    int16_t UseSsl = 0;
    int16_t UseSpa = 0;
    std::string FromHour;  // "08 " or " 08"
    std::string FromAmPm;  // "am" / "pm"
    std::string ToHour;
    std::string ToAmPm;
    std::array<int16_t, 8> NotifyDays{};  // 1..7 = Sunday..Saturday: 1 send
    int16_t SettingsApplied = 0;          // 9 once applied
    std::array<int16_t, kNotifyMaxSlot + 1> MonitoredEmployees{};  // slot k: 9 watched
    std::string SendFrom;  // "Server" or a workstation's computer name

    // The record as last read; bytes no field names are written back from
    // here unchanged.
    std::string raw;

    NotificationSettings();
    static NotificationSettings fromBytes(std::string_view bytes);
    std::string toBytes() const;

    int16_t& NotificationsEnabled() { return RecipientTicks[6]; }
    bool enabled() const { return RecipientTicks[6] == -1; }
    // Notifications go out on this weekday (1 = Sunday .. 7 = Saturday).
    bool sendsOn(int weekday) const { return weekday >= 1 && weekday <= 7 && NotifyDays[weekday] == 1; }
    // The punches of the employee in `slot` (1..200) are notified.
    bool watched(int slot) const {
        return slot >= 1 && slot <= kNotifyMaxSlot && MonitoredEmployees[static_cast<size_t>(slot)] == kNotifyWatched;
    }
    // The port to use: 587 when none is stored (0).
    int port() const { return SmtpPort == 0 ? 587 : SmtpPort; }
};

// Blanks the server, sender and password, then reads the file's record
// when the file holds one; otherwise every other field stays as it was.
// A password still stored in the clear (an older file) is sealed and the
// file written again, so it is read in the clear this once only.
// True when the record was read.
bool LoadNotificationSettings(const ProgramFolder& folder, NotificationSettings& s);
// Writes the record whole (never a torn file). Returns 0 or an errno.
[[nodiscard]] int writeNotificationSettings(const ProgramFolder& folder, const NotificationSettings& s);

// ---- The SMTP password -------------------------------------------------------

// The longest password the field can hold sealed.
inline constexpr size_t kMaxSmtpPasswordLength = 143;
// Marks a sealed password field.
inline constexpr const char* kSealedPasswordMarker = "QVLENC1:";

// "$XDG_CONFIG_HOME/Quorvel Basic/mail.key" ($HOME/.config when unset).
std::string mailKeyPath();
// The password as typed, sealed with this user's key (created, 0600, on
// first need); blank for a blank password. Nothing when the key cannot be
// had or the password is too long for the field.
std::optional<std::string> sealSmtpPassword(std::string_view plain);
// The password from a stored field: a sealed one opened with the key, an
// unmarked one (an older file) as it stands. Nothing when a sealed one
// cannot be opened (no key, another computer's key, damaged text).
std::optional<std::string> openSmtpPassword(std::string_view stored);
bool isSealedPassword(std::string_view stored);

// The password of the settings, and setting it; false when it could not be
// sealed (the stored form is then unchanged).
inline std::optional<std::string> openSmtpPassword(const NotificationSettings& s) {
    return openSmtpPassword(s.SmtpPassword[1]);
}
bool setSmtpPassword(NotificationSettings& s, std::string_view plain);

}  // namespace qvl

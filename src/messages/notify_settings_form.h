// The notification settings screen without its window: the values it opens
// with (the watched-employee list, the sending computers, the defaults of a
// first opening), the settings as they stand on the screen (for a test
// message, never written), and "Apply".
//
// The SMTP password is sealed with a key that only the computer and user
// who typed it hold, so it is typed and saved on the sending computer
// itself. "Apply" on any other computer keeps the stored password as it is.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "messages/notify_mail.h"
#include "messages/notify_settings.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/role.h"

namespace qvl {

// One line of the watched-employee list.
struct NotifyEmployeeLine {
    int slot = 0;
    std::string text;  // "Last , First M 1234"
    bool ticked = false;
};

// What the screen shows and hands back.
struct NotifyFormValues {
    std::string server;
    std::string sender;
    std::string password;  // in the clear, in memory only
    std::string port;      // the port box
    bool ssl = false;
    bool spa = false;
    std::array<std::string, 3> recipients;
    std::array<bool, 3> recipientTicks{};
    bool enabled = false;  // "Yes" of "Enable Email Notifications ?"
    std::string interval;
    std::string fromHour, fromAmPm, toHour, toAmPm;
    std::array<bool, 7> days{};  // Sunday..Saturday
    std::vector<NotifyEmployeeLine> employees;
    std::string sendFrom;  // blank: nothing selected
};

// The longest recipient line and port box.
inline constexpr int kRecipientTyped = 100;
inline constexpr int kPortTyped = 5;

// What "Apply" did.
struct NotifyApplyResult {
    int error = 0;               // 0 or an errno of writing the file
    std::string passwordNotice;  // what became of the typed password; blank: nothing to say
};

class NotifySettingsForm {
public:
    NotifySettingsForm(const ProgramFolder& folder, NotificationSettings& settings, const EmployeeStore& employees,
                       Role role);

    // The screen as it opens, from the settings in memory.
    NotifyFormValues opening() const;
    // "Server" first, then every registered workstation (a security copy of
    // 1001 bytes or more in "8LVQ"), sorted.
    std::vector<std::string> senders() const;
    // The stored password is sealed on another computer and cannot be shown.
    bool passwordElsewhere() const { return passwordElsewhere_; }
    const NotificationSettings& settings() const { return settings_; }

    // The values of a test message as they stand on the screen, the
    // password as typed; the program's settings and the file stay as they
    // are.
    MailValues onScreen(const NotifyFormValues& v) const;
    // "Reset": deletes the notification list; 0 or an errno.
    [[nodiscard]] int eraseNotifyList() const;

    // "Apply": marks the settings applied, takes the screen into the
    // program's settings and writes the file.
    [[nodiscard]] NotifyApplyResult apply(const NotifyFormValues& v);

private:
    void fill(NotificationSettings& s, const NotifyFormValues& v) const;

    const ProgramFolder& folder_;
    NotificationSettings& settings_;
    const EmployeeStore& employees_;
    Role role_;
    std::string openedPassword_;
    bool passwordElsewhere_ = false;
};

namespace notify_form_text {
inline constexpr const char* Caption = "Set Email Notification";
inline constexpr const char* DragBar = " Drag Bar ";
inline constexpr const char* Server = "Server";
inline constexpr const char* Ssl = "This server requires an encrypted connection (SSL)";
inline constexpr const char* Spa = "Log on using Secure Password Authentication (SPA)";
inline constexpr const char* SendFromCaption = "Send Notification From ?";
inline constexpr const char* EnableCaption = "Enable Email Notifications ?";
inline constexpr const char* Yes = "Yes";
inline constexpr const char* No = "No";
inline constexpr const char* SelectAll = "Select All";
inline constexpr const char* Clear = "Clear";
inline constexpr const char* Reset = "Reset";
inline constexpr const char* TestSettings = "Test Settings";
inline constexpr const char* Apply = "Apply";
inline constexpr const char* Close = "Close";
inline constexpr const char* Show = "Show";
inline constexpr const char* PortSetting = "Port Setting";
inline constexpr const char* PortSettingValue = "25";
inline constexpr std::array<const char*, 4> PortMenu = {"2525", "25", "2082", "25025"};
inline constexpr std::array<const char*, 7> Days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr const char* ResetTitle = " Erase Current Notification Results";
inline constexpr const char* ResetQuestion = "Are you sure you want to erase the current notification results ?     ";
inline constexpr const char* PortsTitle = " Port Values";
extern const char* const PortsHelp;
inline constexpr const char* PasswordTitle = "SMTP Password";
// Shown under the password when it was saved on another computer.
std::string passwordElsewhere(const NotificationSettings& s);
}  // namespace notify_form_text

}  // namespace qvl

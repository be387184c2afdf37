// What the clock window asks of the rest of the program: the windows it
// opens and the services it uses, set up by the program and by tests.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "admin/password_check.h"
#include "clock/card_panel.h"
#include "clock/program_guide.h"
#include "messages/missing_card_panel.h"
#include "messages/notify_mail.h"
#include "reports/mail_program.h"
#include "store/drives.h"
#include "messages/printer_window.h"
#include "store/print_document.h"

namespace qvl {

// What the clock window asks of the rest of the program.
struct ClockWindowHooks {
    // Asks for the password of a protected action; true when accepted.
    std::function<bool(PasswordPurpose purpose)> askPassword;
    // Plays a sound file (a path).
    std::function<void(const std::string& path)> playSound;
    // Opens the security settings window; true when recorded.
    std::function<bool(SecurityRecord& record)> showSecurityWindow;
    // Asks the named time server for its clock (workstations).
    std::function<void(const std::string& server)> runTimeSync;
    // Find your card: the employee who chose a name, or nothing.
    std::function<std::optional<int>()> askFindName;
    // Alert to management: the employee (a name, then the PIN) and the
    // typed message; nothing when cancelled.
    std::function<std::optional<std::pair<std::string, std::string>>()> askAlert;
    // "Create Cards": the card creation window, after the password.
    std::function<void()> showCardCreation;
    // "Employee Info": the employee database window, after the password;
    // true when the employee list may have changed (the rack is refilled).
    std::function<bool()> showEmployeeDatabase;
    // The printers of this computer (the setup menu's default printer).
    std::shared_ptr<PrintService> printers;
    // The department the accepted password limits the manager to, or
    // kNoDepartmentRestriction (also when not set).
    std::function<std::string()> departmentRestriction;
    // The missing-card panel for the employee in a slot whose card the
    // rack does not hold: whether an alert went out, a card was made.
    std::function<MissingCardAnswer(int slot)> showMissingCard;
    // The open card's miles and notes.
    CardPanelHooks card;
    // The storage devices the backup and restore windows offer; without
    // it, the home folder and the mounted file systems this user may write.
    std::function<std::vector<StorageDrive>()> storageDrives;
    // The running program as it was started (its name decides the role),
    // for the desktop shortcut.
    std::string programPath;
    // Sends the e-mail notifications (off the window's thread); SMTP when
    // not set.
    std::shared_ptr<MailTransport> mail;
    // "Messages": an employee chooses the name and proves the PIN; the slot.
    std::function<std::optional<int>()> askMessagesName;
    // Where a message is printed (the printer window when not set), and the
    // PDF file of the alert print choice (a file dialog when not set).
    std::function<std::optional<PrintRequest>()> askPrintRequest;
    std::function<std::optional<std::string>()> askPdfPath;
    // The desktop's mail program that "Email Cards" offers the card's text
    // to; none when not set.
    std::shared_ptr<MailProgram> mailProgram;
    // Shows the program guide (the desktop's viewer); none when not set.
    std::shared_ptr<DocumentViewer> documentViewer;
};

}  // namespace qvl

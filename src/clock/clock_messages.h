// The clock window's messages: the scrolling bulletin strip, the birthday
// menu, the mail checks, and the windows of messages and alerts the clock
// opens (the message center for management and for an employee, the
// bulletin editor, the alert view). The clock window places the strip and
// routes its buttons here.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <optional>

#include "admin/password_check.h"
#include "messages/clock_mail.h"
#include "store/employee.h"
#include "messages/message_printing.h"
#include "store/settings.h"

class QMenu;
class QTimer;
class QWidget;

namespace qvl {

class BulletinTicker;

struct ClockMessagesContext {
    const ProgramFolder& folder;
    EmployeeStore& employees;
    const Clock& clock;
    const Settings& settings;
    Prompter& prompter;
    // The printers and the windows that ask where to print; the printer
    // setting is read from `settings` at each print.
    MessagePrinting printing;
    // The password of a management window, when the security settings ask for it.
    std::function<bool(PasswordPurpose)> managementPassword;
    // "Messages": an employee chooses the name and proves the PIN; the slot.
    std::function<std::optional<int>()> askMessagesName;
    // The PIN of the employee in a slot (a mailbox icon on the rack).
    std::function<bool(int slot)> provePin;
};

class ClockMessages : public QObject {
    Q_OBJECT
public:
    ClockMessages(ClockMessagesContext context, QWidget* window);

    BulletinTicker* ticker() const { return ticker_; }
    QMenu* birthdayMenu() const { return birthdayMenu_; }
    const ClockMailState& state() const { return mail_.state(); }
    // The first check, soon after start-up. The window runs the checks
    // after it on the rounds of its live rack (bulletins run out or are
    // posted, mail and alerts arrive from other stations).
    QTimer* firstCheckTimer() const { return Timer10; }

    // CheckBulletins and CheckMgrMail, the birthdays and the alert count;
    // redraws and signals only what changed since the last check.
    void check();

    // "Message Center" (management), after the password when required.
    void openManagementCenter();
    // The management mailbox for a window that has already asked the
    // password (the employee database's "Message Center").
    void openManagementMailbox();
    // "Messages": name and PIN, then that employee's message center.
    void openEmployeeMessages();
    // A mailbox icon on the rack: that employee's PIN, then the message center.
    void openMailbox(int slot);
    // "Bulletins": the bulletin editor, after the password when required.
    void openBulletinEditor();
    // "Birthdays": the check, then the birthday menu at `at`.
    void showBirthdays(QPoint at);
    // The birthday menu's "Announce Birthday as Bulletin" choice.
    void chooseBirthday(BirthdayChoice choice);
    // The alert count caption: the alert view.
    void openAlertView();

Q_SIGNALS:
    // After a check that found a change: management mail, the birthday
    // indicator.
    void checked(const ClockMailState& state);
    // An employee's new-mail flag changed: the rack shows its markers anew.
    void employeeMailChanged();
    // The alerts may have changed: the count now waiting.
    void alertsCounted(int count);

private:
    void openCenter(const std::string& mailbox, bool employeeView, int slot);
    void fillBirthdayMenu();
    MessagePrinting printing() const;

    ClockMessagesContext context_;
    QWidget* window_;
    ClockMail mail_;
    BulletinTicker* ticker_ = nullptr;
    QMenu* birthdayMenu_ = nullptr;
    QTimer* Timer10 = nullptr;
};

}  // namespace qvl

// The notification settings window ("Set Email Notification"): the watched
// employees, when and from which computer notifications go out, to whom,
// and through which SMTP server; "Test Settings" sends a test message with
// the values on the screen without saving them.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <functional>

#include "messages/mail_worker.h"
#include "messages/notify_settings_form.h"
#include "store/prompter.h"

namespace qvl {

// Sends the test message with the screen's values (runs off the window's
// thread).
using TestMailSend = std::function<MailResult(const MailValues& screen, const MailProgress&)>;

class NotifySettingsWindow : public QDialog {
    Q_OBJECT
public:
    NotifySettingsWindow(NotifySettingsForm& form, Prompter& prompter, TestMailSend testSend,
                         QWidget* parent = nullptr);

    // The values as they stand on the screen.
    NotifyFormValues values() const;

    QListWidget* employees() const { return employees_; }
    QListWidget* senders() const { return senders_; }
    QComboBox* interval() const { return interval_; }
    QLineEdit* server() const { return server_; }
    QLineEdit* port() const { return port_; }
    QLineEdit* sender() const { return sender_; }
    QLineEdit* password() const { return password_; }
    QCheckBox* showPassword() const { return show_; }
    QCheckBox* ssl() const { return ssl_; }
    QCheckBox* spa() const { return spa_; }
    QLineEdit* recipient(int i) const { return recipients_[static_cast<size_t>(i)]; }
    QCheckBox* recipientTick(int i) const { return recipientTicks_[static_cast<size_t>(i)]; }
    QCheckBox* day(int i) const { return days_[static_cast<size_t>(i)]; }
    QToolButton* hour(int i) const { return hours_[static_cast<size_t>(i)]; }
    QRadioButton* yes() const { return yes_; }
    QRadioButton* no() const { return no_; }
    QLabel* portSetting() const { return portValue_; }
    QLabel* progressCaption() const { return progress_; }
    MailWorker* worker() const { return worker_; }

    void selectAll();
    void clearAll();
    void resetList();
    void showPortHelp();
    // The "ports" menu of the "Port Setting" label.
    void choosePortSetting(const QString& value);
    QMenu* portsMenu() const { return portsMenu_; }
    void testSettings();
    void applyClicked();

private:
    QWidget* buildEmployees();
    QWidget* buildSchedule(const NotifyFormValues& v);
    QWidget* buildServer(const NotifyFormValues& v);
    QWidget* buildRecipients(const NotifyFormValues& v);
    QToolButton* pickButton(const std::string& text, const QStringList& choices, bool leadingBlank, QWidget* parent);
    void testEnded(bool sent, const QString& error);

    NotifySettingsForm& form_;
    Prompter& prompter_;
    TestMailSend testSend_;
    MailWorker* worker_ = nullptr;

    QListWidget* employees_ = nullptr;
    QListWidget* senders_ = nullptr;
    QComboBox* interval_ = nullptr;
    QLineEdit* server_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* sender_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* show_ = nullptr;
    QCheckBox* ssl_ = nullptr;
    QCheckBox* spa_ = nullptr;
    std::array<QLineEdit*, 3> recipients_{};
    std::array<QCheckBox*, 3> recipientTicks_{};
    std::array<QCheckBox*, 7> days_{};
    std::array<QToolButton*, 4> hours_{};  // from hour, from am/pm, to hour, to am/pm
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QLabel* portValue_ = nullptr;
    QMenu* portsMenu_ = nullptr;
    QLabel* progress_ = nullptr;
    QPushButton* test_ = nullptr;
};

}  // namespace qvl

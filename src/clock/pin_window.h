// The PIN window: the keypad through which an employee proves who they are
// (the PIN and, when the employee's record asks for it, the ID value), picks
// a name from the employee list, declares tips, or changes the PIN. Keys on
// the screen and on the keyboard both type into one masked entry of at most
// 12 characters; Enter on the keyboard is "ENTER", Escape is "Cancel".
// A minute without a key or a click is "Cancel" too.
//
// Entry points, one per purpose; each shows the window modally and returns
// when it closes:
//
//   PIN of a known employee (a card on the rack, a mailbox icon):
//     PinResult r = Form7::AskPin(parent, context, slot, rackCaption);
//     r.accepted: the PIN (and the ID value when required) was proved.
//   Find your card (caption "Find Your Time Card", button "Find"):
//     PinResult r = Form7::FindCard(parent, context);
//     r.accepted: a name was chosen; r.caption is "  " + mailbox name (the
//     rack caption to look for), r.employeeNumber its number, r.slot.
//   Tips of one day of an open card:
//     std::optional<std::string> t = Form7::AskTips(parent, context, openedByEmployee);
//     the tips cell text ("12.50**", or "12.50*" when management opened the
//     card); nothing after "Cancel".
//   Alert to management from the clock (and the messages icon): a name, then
//   that employee's PIN:
//     PinResult r = Form7::AskAlertName(parent, context);
//     r.accepted: r.slot and r.mailboxName are the employee; the caller then
//     shows Form26::RunAlertForm and, once sent, rack_text::AlertSent.
//   Management alert from the missing-card panel ("SEND"; a wrong PIN shows
//   "INVALID PASSWORD" in the window):
//     bool sent = Form7::SendManagementAlert(parent, context, slot, caption);
//     true when the PIN was proved: the caller stores the alert.
//
// Form7::Ask(parent, context, PinRequest) is the general form of all five.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDialog>
#include <QLineEdit>

#include "clock/idle_wait.h"
#include "clock/pin_check.h"
#include "store/settings.h"

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace qvl::ui {
class TitleLine;
}

namespace qvl {

// What the window works with.
struct PinContext {
    // The employee table; a changed PIN is written with SaveEmployeeRecord.
    EmployeeStore& employees;
    // The PinChange flag and the caption of the ID value.
    const Settings& settings;
    // The program's clock: the window closes by itself when left alone.
    const Clock& clock;
    // Which slots have new mail (the clock's new-mail flags); null: no markers.
    std::function<bool(int slot)> newMail;
    // Where the window's notices go; null: the panel window's message panel.
    Prompter* prompter = nullptr;
};

// The entry: typing and Backspace reach the window, which decides what the
// entry holds; the caret stays at the end and the text cannot be selected,
// copied or pasted.
class PinEntry : public QLineEdit {
    Q_OBJECT
public:
    explicit PinEntry(QWidget* parent = nullptr);

Q_SIGNALS:
    void typed(QChar c);
    void erased();
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class Form7 : public QDialog {
    Q_OBJECT
public:
    Form7(PinContext& context, const PinRequest& request, QWidget* parent = nullptr);

    // Shows the window for `request` and returns what it found.
    static PinResult Ask(QWidget* parent, PinContext& context, const PinRequest& request);
    static PinResult AskPin(QWidget* parent, PinContext& context, int slot, const std::string& caption = {});
    static PinResult FindCard(QWidget* parent, PinContext& context);
    static std::optional<std::string> AskTips(QWidget* parent, PinContext& context, bool openedByEmployee);
    static PinResult AskAlertName(QWidget* parent, PinContext& context, const std::string& caption = {});
    // The clock's "Messages": a name and its PIN, captioned for the messages.
    static PinResult AskMessagesName(QWidget* parent, PinContext& context);
    static bool SendManagementAlert(QWidget* parent, PinContext& context, int slot, const std::string& caption = {});

    const PinResult& result() const { return session_.result(); }
    const PinSession& session() const { return session_; }

    // A key of the keypad or the keyboard: appended, or a beep.
    void typeKey(QChar c);
    void clearEntry();
    void pressEnter();
    void pressChangePin();
    // "Ok" or "Find" on the selected name.
    void pressChooseName();
    // A letter-group button: selects the first name of the group.
    void selectGroup(const QString& group);

    // How long the window waits for a key or a click before it closes as
    // "Cancel" (kPinIdleSeconds); every key and click starts the wait
    // again. The wait runs on the program's clock; a short check timer asks
    // it whether the time is up.
    void setIdleSeconds(int seconds) { idle_.setSeconds(seconds); }
    int idleSeconds() const { return idle_.seconds(); }
    QTimer* idleCheckTimer() const { return idleCheck_; }
    // Seconds left of the wait; -1 while the window is not shown.
    int idleRemaining() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* buildNamePanel();
    QWidget* buildKeypad();
    void apply(const PinStep& step);
    void refresh();
    void showNotice(const Notice& n);
    void resetEntryMessage();

    PinContext& context_;
    PinSession session_;
    std::vector<PinName> names_;
    IdleWait idle_;
    QTimer* idleCheck_ = nullptr;
    std::string typed_;           // what the entry holds (Latin-1)
    bool showingMessage_ = false; // the entry shows a message, not what was typed

    ui::TitleLine* title_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* invalid_ = nullptr;
    PinEntry* entry_ = nullptr;
    QPushButton* dotKey_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* changePin_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace qvl

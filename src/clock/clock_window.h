// The clock window: the station's main window, open for the life of the
// program. It shows the clock, the card rack and the buttons of employees
// and management, and runs the station's timers.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QStackedWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "admin/password_check.h"
#include "clock/auto_out.h"
#include "clock/card_view.h"
#include "clock/notify_schedule.h"
#include "messages/notify_settings.h"
#include "clock/punch.h"
#include "clock/rack.h"
#include "clock/startup.h"
#include "clock/station.h"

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
    // Asks the employee in `slot` to prove who they are (PIN, and the
    // second value when required); true when proven.
    std::function<bool(int slot)> askPin;
    // Find your card: the employee who chose a name, or nothing.
    std::function<std::optional<int>()> askFindName;
    // The carry-over question: 6 Yes, 1 Cancel, anything else No.
    std::function<int(const std::string& text, const std::string& title)> askYesNoCancel;
    // The clock rounding prompt (0 clock-in, 1 clock-out; the card's
    // rounding): 0 cancel, 1 exact, 2 rounded.
    std::function<int(int direction, int clockRounding)> askRounding;
    // The employee's notes: the status message (true) or the card note;
    // the text to store, nothing after "Close".
    std::function<std::optional<std::string>(bool statusMessage, const std::string& current)> askNote;
    // The miles list ("000".."999"); nothing when cancelled.
    std::function<std::optional<int>(int current)> askMiles;
    // Alert to management: the employee (a name, then the PIN) and the
    // typed message; nothing when cancelled.
    std::function<std::optional<std::pair<std::string, std::string>>()> askAlert;
};

// The card open on this station.
struct OpenCard {
    std::string path;
    Card card;
    PunchSession punches;  // stamps, status and notification lines of this opening
    std::optional<CardLock> lock;  // none in quick view
    int slot = 0;
    int project = 0;  // shown record (0-based)
    bool quickView = false;
    std::string caption;
    NeighbourCards neighbours;
    std::string statusMessage;  // kept with the open card only
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(const ProgramFolder& folder, StationState& state, EmployeeStore& employees, SettingsStore& store,
          const Clock& clock, Prompter& prompter, ClockWindowHooks hooks, QWidget* parent = nullptr);

    // Shows or hides everything that belongs to management.
    void SetManagementControls(bool on);
    // Redraws the time, weekday and date.
    void showTime();
    // One main-timer tick (also called by tests).
    void mainTick();
    // One alarm-timer tick.
    void alarmTick();
    // The automatic clock-out (first tick and every 59 s).
    void runAutoOut();
    // The close button: asks for the password when required, then ends.
    void closeProgram();

    // Refills the ten card places from the rack position (`EmpSlider`).
    void EmpSlider(int position);
    // Opens the card of a place after the PIN check (left button).
    void openCard(int place);
    // Quick view of a place's card (right button).
    void quickView(int place);
    // Find your card.
    void findYourCard();
    // Closes the open card and shows the rack again; `save` writes the card,
    // the employee's status and stamps first (the ribbon's Save, the idle close).
    void closeCard(bool save = false);
    // The ribbon: IN, OUT, breaks, Undo, Miles.
    void punch(PunchKind kind, bool breakPunch);
    void undoCard();
    void enterMiles();
    const std::optional<OpenCard>& openCardState() const { return open_; }
    class RackView* rack() const { return rackView_; }
    class CardDisplay* cardDisplay() const { return cardDisplay_; }

    QTimer* timer(const char* name) const;
    QPushButton* button(const char* name) const;
    bool managementShown() const { return managementShown_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPushButton* makeButton(const char* name, const QString& caption, QStyle::StandardPixmap icon, QWidget* parent);
    void notAvailableYet(const QString& what);
    void fillRack() { EmpSlider(rackPosition_); }
    void showCardPage();
    void fitCardArea();
    void showAbout();
    void minimizeWindow();
    void restoreWindow();
    void updateSecurityIndicator();
    QString latin1(const std::string& s) const;

    const ProgramFolder& folder_;
    StationState& state_;
    EmployeeStore& employees_;
    SettingsStore& store_;
    const Clock& clock_;
    Prompter& prompter_;
    ClockWindowHooks hooks_;
    MainTick tick_;
    AlarmTimer alarm_;
    bool managementShown_ = false;
    bool ending_ = false;

    QLabel* timeLabel_ = nullptr;
    QLabel* weekdayLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* companyLabel_ = nullptr;
    QLabel* alertLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* securityLabel_ = nullptr;
    QWidget* managementBar_ = nullptr;
    class RackView* rackView_ = nullptr;
    QStackedWidget* cardArea_ = nullptr;
    class CardDisplay* cardDisplay_ = nullptr;
    QWidget* leftPanel_ = nullptr;
    QWidget* cardPage_ = nullptr;
    QWidget* SSRibbon3 = nullptr;
    std::vector<RackEntry> rackList_;
    std::vector<CardPlace> places_;
    int rackPosition_ = 0;
    int rackPage_ = 0;
    std::optional<int> personalRack_;
    std::optional<OpenCard> open_;
    NotificationSettings notify_;
    NotifySchedule notifySchedule_;
    QSystemTrayIcon* tray_ = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;
    QTimer* Timer5 = nullptr;
    QTimer* Timer6 = nullptr;
    QTimer* Timer7 = nullptr;
    QTimer* Timer8 = nullptr;
    QTimer* Timer9 = nullptr;
    QTimer* Timer10 = nullptr;
    QTimer* Timer12 = nullptr;
    QTimer* Timer13 = nullptr;
    QTimer* Timer14 = nullptr;
    QTimer* Timer15 = nullptr;
};

namespace clock_text {
inline constexpr const char* Caption = "Quorvel Basic";
inline constexpr const char* AboutTitle = "About Quorvel Basic";
inline constexpr const char* NotAvailable = "This function is not available yet in this version of Quorvel Basic.";
inline constexpr const char* QuitWarningTitle = "Quorvel Warning";
extern const char* const QuitWarning;
}  // namespace clock_text

}  // namespace qvl

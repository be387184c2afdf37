// The clock window: the station's main window, open for the life of the
// program. It arranges the clock face, the card rack, the open card and the
// buttons of employees and management, routes clicks to the clock session
// and runs the station's timers.
#pragma once

#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "cards/manager_session.h"
#include "clock/card_panel.h"
#include "clock/clock_window_hooks.h"
#include "clock/clock_session.h"
#include "clock/main_tick.h"
#include "clock/notify_schedule.h"
#include "clock/startup.h"

class QLabel;
class QMenu;

namespace qvl {

class ClockMessages;
class EmployeeColumn;
class ManagementBar;
class ManagerPanel;
class NotifySender;
class NotifyStatusLine;
class QuickViewMenu;
class RackView;
class SetupMenu;
class StationButtons;
class TitleBar;
class WindowMinimizer;

class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(const ProgramFolder& folder, StationState& state, EmployeeStore& employees, SettingsStore& store,
          const Clock& clock, Prompter& prompter, ClockQuestions& questions, ClockWindowHooks hooks,
          QWidget* parent = nullptr);

    // Shows or hides everything that belongs to management.
    void SetManagementControls(bool on);
    // One main-timer tick (also called by tests).
    void mainTick();
    // One alarm-timer tick.
    void alarmTick();
    // The automatic clock-out (first tick and every 59 s).
    void runAutoOut();
    // The close button: asks for the password when required, then ends.
    void closeProgram();

    // The rack: refill from a position, open (left button), quick view
    // (right button), find your card.
    void EmpSlider(int position);
    // One round of the live rack: filled again when another station (or
    // this one) changed what it shows and nobody is using the window.
    void refreshRack();
    void openCard(int place);
    void quickView(int place);
    void findYourCard();

    ClockSession& session() { return session_; }
    const OpenCard* openCardState() const { return session_.open(); }
    RackView* rack() const { return rackView_; }
    CardPanel* cardPanel() const { return cardPanel_; }
    ManagerPanel* managerPanel() const { return managerPanel_; }
    QTimer* timer(const char* name) const;
    QPushButton* button(const char* name) const;
    SetupMenu* setupMenu() const { return setupMenu_; }
    QuickViewMenu* quickViewMenu() const { return quickViewMenu_; }
    bool managementShown() const { return managementShown_; }
    NotifySender* notifySender() const { return notifySender_; }
    NotifyStatusLine* notifyStatus() const { return notifyStatus_; }
    // Messages, bulletins, birthdays and alerts.
    ClockMessages* messages() const { return messages_; }
    // The setup menu's "Set Email Notifications".
    void openNotificationSettings();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* buildCardArea();
    void buildTimers();
    void showRack();
    void showCard();
    void sendAlert();
    void managementClicked(const QString& caption);
    void openCardCreation();
    void openEmployeeDatabase();
    // The setup menu's "Backup Data" and "Restore Data".
    void openBackup();
    void openRestore();
    // "Manage Cards": the manager panel in place of the rack, and back.
    void openManagerPanel();
    void closeManagerPanel();
    void openSecuritySettings();
    // The status board, the rack organiser and the archive panels
    // (clock_window_board.cpp).
    void openStatusBoard();
    void openRackOrganizer();
    void openArchive(bool retrieve);
    void notAvailableYet(const QString& what);
    void openOptions();
    // The password of a management window, when the security settings require one.
    bool managementPasswordGiven(PasswordPurpose purpose);
    void showAbout();
    // "Program Guide" and F1: the guide in the desktop's viewer.
    void showProgramGuide();
    void minimizeWindow();
    void fitCardArea();
    void buildMessages();

    const ProgramFolder folder_;  // a copy: two paths, and no reference to outlive
    StationState& state_;
    EmployeeStore& employees_;
    SettingsStore& store_;
    const Clock& clock_;
    Prompter& prompter_;
    ClockQuestions& questions_;
    ClockWindowHooks hooks_;
    ClockSession session_;
    MainTick tick_;
    AlarmTimer alarm_;
    bool managementShown_ = false;
    ManagerDateRange managerDates_;  // the manager panel's dates, kept for the run
    bool ending_ = false;

    TitleBar* titleBar_ = nullptr;
    WindowMinimizer* minimizer_ = nullptr;
    EmployeeColumn* employeeColumn_ = nullptr;
    ManagementBar* managementBar_ = nullptr;
    StationButtons* stationButtons_ = nullptr;
    QPushButton* options_ = nullptr;
    SetupMenu* setupMenu_ = nullptr;
    QuickViewMenu* quickViewMenu_ = nullptr;
    RackView* rackView_ = nullptr;
    CardPanel* cardPanel_ = nullptr;
    ManagerPanel* managerPanel_ = nullptr;
    QStackedWidget* cardArea_ = nullptr;
    QLabel* rackTitle_ = nullptr;
    NotifySender* notifySender_ = nullptr;
    NotifyStatusLine* notifyStatus_ = nullptr;
    ClockMessages* messages_ = nullptr;

    QTimer* Timer1 = nullptr;   // main tick
    QTimer* Timer4 = nullptr;   // security indicator, and the level-2 window kept in front
    QTimer* Timer14 = nullptr;  // automatic clock-out
    QTimer* Timer15 = nullptr;  // alarms
    QTimer* rackRefreshTimer_ = nullptr;  // the rack follows the other stations
};

namespace clock_text {
inline constexpr const char* Caption = "Quorvel Basic";
inline constexpr const char* AboutTitle = "About Quorvel Basic";
inline constexpr const char* NotAvailable = "This function is not available yet in this version of Quorvel Basic.";
inline constexpr const char* QuitWarningTitle = "Quorvel Warning";
extern const char* const QuitWarning;
}  // namespace clock_text

}  // namespace qvl

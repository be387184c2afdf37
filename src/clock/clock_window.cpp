/*
 * Builds and runs the main time-clock window: a title bar, a management toolbar, the employee
 * column and a stacked card area that switches between the rack of time cards, one open card and
 * the manager panel. A card session object holds the rack, page and open-card state, and the
 * window asks it for places and redraws through EmpSlider, showRack and showCard. Four timers
 * start at once (the main tick, a front-keeping check, an auto-out check and the rack refresh),
 * and a fifth plays alarm steps only while an alarm runs. Injected hooks supply dialogs, printing,
 * mail, sound and time sync, and most actions check their hook first.
 */
#include "clock/clock_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "clock/clock_messages.h"
#include "clock/employee_column.h"
#include "clock/management_bar.h"
#include "clock/notify_sender.h"
#include "clock/notify_status_line.h"
#include "clock/manager_panel.h"
#include "clock/quick_view_menu.h"
#include "clock/rack_view.h"
#include "clock/setup_menu.h"
#include "clock/station_buttons.h"
#include "clock/time_sync.h"
#include "clock/title_bar.h"
#include "clock/window_minimizer.h"
#include "maintenance/backup_window.h"
#include "maintenance/restore_window.h"
#include "messages/alarms_panel.h"
#include "messages/bulletin_ticker.h"
#include "messages/employee_alerts.h"
#include "messages/notify_settings_window.h"
#include "messages/smtp_transport.h"
#include "store/text.h"
#include "ui/look.h"
#include "version.h"

namespace qvl {

namespace clock_text {
// closeEvent shows this when the window is closed from outside, and a yes answer keeps the program
// open.
const char* const QuitWarning =
    "You are being given this reminder because Windows is shutting down or you are logging off and you may still "
    "need to access your time card.\n\nDo you want to prevent Windows from closing ?";
}  // namespace clock_text

namespace {

// The #Form1 rules match the object name set in the constructor. Buttons whose class property is
// "action" get the light bottom-row look, which SetManagementControls turns on and off for
// Options.
const char* const kStyle = R"(
#Form1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #22405e, stop:1 #0f2133); }
#Form1 QLabel { color: #f4f1e8; }
QPushButton.action { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px;
                     padding: 8px 14px; font-size: 11pt; font-weight: bold; }
QPushButton.action:hover { background: #fff4d6; }
)";

}  // namespace

// session_ and tick_ get the same folder, clock, state and employee store the window keeps
// references to, and managerDates_ starts at today's date from the injected clock.
Form1::Form1(const ProgramFolder& folder, StationState& state, EmployeeStore& employees, SettingsStore& store,
             const Clock& clock, Prompter& prompter, ClockQuestions& questions, ClockWindowHooks hooks,
             QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      state_(state),
      employees_(employees),
      store_(store),
      clock_(clock),
      prompter_(prompter),
      questions_(questions),
      hooks_(std::move(hooks)),
      session_(folder, state, employees, store, clock, prompter, questions),
      tick_(folder, clock, state.role, state.settings, employees, state.alarms),
      alarm_(state.alarms),
      managerDates_(clock.today()) {
    setObjectName("Form1");
    setWindowTitle(clock_text::Caption);
    setStyleSheet(kStyle);
    setMinimumSize(980, 680);

    titleBar_ = new TitleBar(this);
    titleBar_->setCompany(state_.settings.companyName);
    managementBar_ = new ManagementBar(this);
    connect(managementBar_, &ManagementBar::clicked, this, &Form1::managementClicked);
    auto* middle = new QHBoxLayout;
    employeeColumn_ = new EmployeeColumn(state_.settings, clock_, this);
    connect(employeeColumn_, &EmployeeColumn::findCardClicked, this, &Form1::findYourCard);
    connect(employeeColumn_, &EmployeeColumn::alertClicked, this, &Form1::sendAlert);
    // Stopping Timer15 ends the alarm steps, reset clears the alarm timer's state and the stop
    // button is hidden. These are alarmTick's own stop steps plus the reset.
    connect(employeeColumn_, &EmployeeColumn::alarmStopClicked, this, [this] {
        Timer15->stop();
        alarm_.reset();
        employeeColumn_->showAlarmStop(false);
    });
    middle->addWidget(employeeColumn_, 2);
    middle->addSpacing(18);
    // buildCardArea creates rackView_, which buildMessages and SetManagementControls use later in
    // this constructor, so it has to run before them.
    middle->addWidget(buildCardArea(), 3);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 10, 24, 10);
    body->addLayout(middle, 1);
    stationButtons_ = new StationButtons(this);
    // The minimizer watches the minimize button and uses the settings store. Its chosen and
    // exitChosen signals go to the same slots as the bottom-row buttons.
    minimizer_ = new WindowMinimizer(this, stationButtons_->minimizeButton(), store_);
    connect(minimizer_, &WindowMinimizer::chosen, this, &Form1::minimizeWindow);
    connect(minimizer_, &WindowMinimizer::exitChosen, this, &Form1::closeProgram);
    connect(stationButtons_, &StationButtons::guideChosen, this, &Form1::showProgramGuide);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &Form1::showProgramGuide);
    connect(stationButtons_, &StationButtons::aboutChosen, this, &Form1::showAbout);
    connect(stationButtons_, &StationButtons::securityClicked, this, &Form1::openSecuritySettings);
    connect(stationButtons_, &StationButtons::minimizeClicked, this, &Form1::minimizeWindow);
    connect(stationButtons_, &StationButtons::exitClicked, this, &Form1::closeProgram);
    // Options is shown always: in the management toolbar with management
    // access, else in the bottom row (SetManagementControls moves it).
    options_ = ui::iconButton(QStyle::SP_FileDialogListView, "Options", "IconButton3", this);
    // setupMenu_ has to exist before SetManagementControls runs at the end of the constructor,
    // since that call tells the menu whether management is shown.
    setupMenu_ = new SetupMenu(folder_, state_, store_, clock_, prompter_, hooks_.askPassword, hooks_.programPath, this);
    connect(setupMenu_, &SetupMenu::backupChosen, this, &Form1::openBackup);
    connect(setupMenu_, &SetupMenu::restoreChosen, this, &Form1::openRestore);
    connect(setupMenu_, &SetupMenu::notificationsChosen, this, &Form1::openNotificationSettings);
    connect(setupMenu_, &SetupMenu::alarmsChosen, this,
            // Applied alarms are in the table the alarm timer reads; nothing else to do.
            [this] { (void)AlarmsPanel::Show(this, folder_, state_.alarms, hooks_.playSound, prompter_); });
    connect(setupMenu_, &SetupMenu::archiveChosen, this, [this] { openArchive(false); });
    connect(setupMenu_, &SetupMenu::retrieveChosen, this, [this] { openArchive(true); });
    setupMenu_->setPrintService(hooks_.printers.get());
    // After the defaults change, the title bar's company name and the clock column's time display
    // are drawn again from state_.settings.
    connect(setupMenu_, &SetupMenu::defaultsChanged, this, [this] {
        titleBar_->setCompany(state_.settings.companyName);
        employeeColumn_->showTime();
    });
    connect(options_, &QPushButton::clicked, this, &Form1::openOptions);
    notifyStatus_ = new NotifyStatusLine(this);
    body->addWidget(notifyStatus_, 0, Qt::AlignHCenter);
    body->addWidget(stationButtons_);
    // Without a mail hook a new SMTP transport is made. The sender reports progress and the
    // outcome to the status line above the station buttons.
    notifySender_ = new NotifySender(folder_, state_.role, clock_,
                                     hooks_.mail ? hooks_.mail : std::make_shared<SmtpTransport>(), this);
    connect(notifySender_, &NotifySender::progress, notifyStatus_, &NotifyStatusLine::showProgress);
    connect(notifySender_, &NotifySender::ended, notifyStatus_, &NotifyStatusLine::showOutcome);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar_);
    layout->addWidget(managementBar_);
    layout->addLayout(body, 1);
    // buildTimers starts its timers at once, so the first mainTick comes one Timer1 interval after
    // construction. buildMessages creates the ticker, which goes right below the management bar.
    buildTimers();
    buildMessages();
    layout->insertWidget(layout->indexOf(managementBar_) + 1, messages_->ticker());

    titleBar_->setAlertCount(state_.alertCount);
    // The security fields are compared with -1 throughout. Management controls show only when
    // AllowManagement is -1, and any other value hides them.
    SetManagementControls(state_.security.AllowManagement == -1);
    titleBar_->setSecurityOn(state_.security.RequireMgmtPassword == -1);
    // Fills the rack from list position 0 and draws it, so the window opens on the first places.
    EmpSlider(0);
    employeeColumn_->showTime();
}

// ---- Building ------------------------------------------------------------------

QWidget* Form1::buildCardArea() {
    // The card area stacks three pages in this order: rack, open card and manager panel. showRack,
    // showCard and openManagerPanel switch between them by widget, not by index.
    rackView_ = new RackView(this);
    connect(rackView_, &RackView::placeClicked, this, &Form1::openCard);
    connect(rackView_, &RackView::placeRightClicked, this, &Form1::quickView);
    connect(rackView_, &RackView::positionChosen, this, &Form1::EmpSlider);
    connect(rackView_->organizeButton(), &QPushButton::clicked, this, &Form1::openRackOrganizer);
    // A rack or page choice changes the session's selection and redraws through showRack. Unlike
    // EmpSlider, this path does not call highlight(-1).
    connect(rackView_, &RackView::rackChosen, this, [this](int rack) {
        session_.chooseRack(rack);
        showRack();
    });
    connect(rackView_, &RackView::pageChosen, this, [this](int page) {
        session_.choosePage(page);
        showRack();
    });
    quickViewMenu_ = new QuickViewMenu(rackView_->quickViewButton(), folder_, state_.quickView, hooks_.askPassword,
                                       prompter_, this);
    // When quick view is turned off, only a card that was opened in quick-view mode is hidden. A
    // card opened normally stays open.
    connect(quickViewMenu_, &QuickViewMenu::disabled, this, [this] {
        if (session_.open() && session_.open()->quickView) cardPanel_->hideQuickView();
    });
    cardPanel_ =
        new CardPanel(session_, employees_, folder_, store_, state_.settings, clock_, prompter_, hooks_.card, this);
    connect(cardPanel_, &CardPanel::closed, this, &Form1::showRack);
    connect(cardPanel_, &CardPanel::notAvailable, this, &Form1::notAvailableYet);
    cardPanel_->setPrintService(hooks_.printers.get());
    managerPanel_ = new ManagerPanel(folder_, employees_, state_.settings, clock_, prompter_, managerDates_, this);
    managerPanel_->setPrintService(hooks_.printers.get());
    managerPanel_->setStorageDrives(hooks_.storageDrives);
    managerPanel_->setMailProgram(hooks_.mailProgram.get());
    // The manager panel's tip question always passes false to the card hook's askTips. With no
    // such hook it gets no answer.
    managerPanel_->setAskTips([this]() -> std::optional<std::string> {
        return hooks_.card.askTips ? hooks_.card.askTips(false) : std::nullopt;
    });
    connect(managerPanel_, &ManagerPanel::finished, this, &Form1::closeManagerPanel);
    connect(managerPanel_, &ManagerPanel::notAvailable, this, &Form1::notAvailableYet);
    // After the panel changes cards the rack is refilled at the current position. showRack then
    // returns before switching pages, because the panel is still the page shown.
    connect(managerPanel_, &ManagerPanel::cardsChanged, this, [this] { EmpSlider(session_.rackPosition()); });
    cardArea_ = new QStackedWidget(this);
    cardArea_->addWidget(rackView_);
    cardArea_->addWidget(cardPanel_);
    cardArea_->addWidget(managerPanel_);

    auto* area = new QWidget(this);
    rackTitle_ = new QLabel("Time Card Rack", area);
    rackTitle_->setObjectName("rackTitle");
    rackTitle_->setFont(ui::font(13, true));
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(rackTitle_);
    column->addWidget(cardArea_, 1);
    return area;
}

void Form1::buildTimers() {
    // Timers are created stopped and named, so timer() can find them by object name.
    auto make = [this](const char* name, int ms) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(ms);
        return t;
    };
    // Timer1's interval comes from the tick object, and mainTick sets it again at the end of every
    // tick, so it can change between ticks.
    Timer1 = make("Timer1", tick_.intervalMs());
    Timer4 = make("Timer4", 900);
    Timer14 = make("Timer14", 59000);
    // Timer15 is not started here. mainTick starts it when the tick reports an alarm, and
    // alarmTick or the stop button stops it.
    Timer15 = make("Timer15", 5000);
    rackRefreshTimer_ = make("rackRefresh", kRackRefreshMs);
    connect(Timer1, &QTimer::timeout, this, &Form1::mainTick);
    connect(rackRefreshTimer_, &QTimer::timeout, this, &Form1::refreshRack);
    connect(Timer4, &QTimer::timeout, this, [this] {
        // Security Level 2 keeps the clock window in front of everything.
        if (state_.level == SecurityLevel::High && isVisible() && !isActiveWindow()) {
            if (isMinimized()) showFullScreen();
            raise();
            activateWindow();
        }
        titleBar_->setSecurityOn(state_.security.RequireMgmtPassword == -1);
    });
    connect(Timer14, &QTimer::timeout, this, &Form1::runAutoOut);
    connect(Timer15, &QTimer::timeout, this, &Form1::alarmTick);
    for (QTimer* t : {Timer1, Timer4, Timer14, rackRefreshTimer_}) t->start();
}

// Finds a timer among this window's children by the object name given in buildTimers, and returns
// null when no name matches.
QTimer* Form1::timer(const char* name) const { return findChild<QTimer*>(name); }

QPushButton* Form1::button(const char* name) const { return findChild<QPushButton*>(name); }

void Form1::SetManagementControls(bool on) {
    managementShown_ = on;
    managementBar_->setVisible(on);
    titleBar_->setManagementShown(on);
    // Options moves to the management bar when management is shown, else to the bottom row.
    if (on)
        managementBar_->takeOptions(options_);
    else
        stationButtons_->takeOptions(options_);
    // Setting the class property alone does not restyle a widget. unpolish and polish make the
    // style sheet add or drop the action look at once.
    options_->setProperty("class", on ? "" : "action");
    options_->style()->unpolish(options_);
    options_->style()->polish(options_);
    options_->setVisible(true);
    stationButtons_->setManagementShown(on);
    setupMenu_->setManagementShown(on);
    rackView_->organizeButton()->setVisible(on);
}

// ---- The rack and the open card ------------------------------------------------

void Form1::EmpSlider(int position) {
    // Refills the session's rack from a list position, clears any Find-your-card highlight (-1
    // selects no place) and redraws.
    session_.fillRack(position);
    rackView_->highlight(-1);
    showRack();
}

void Form1::showRack() {
    // The places, the list size and the position are drawn even while the manager panel is shown.
    // Only the page switch, the title and the fitting are skipped then.
    const RackButtonsState b = session_.rackButtons();
    rackView_->showPlaces(session_.places(), session_.rackListSize(), session_.rackPosition());
    rackView_->showRackButtons(b.personalInUse, b.page, b.rack);
    // The empty-rack hint depends on whether management access is allowed.
    rackView_->showEmptyHint(emptyRackHint(employees_, state_.security.AllowManagement == -1));
    if (cardArea_->currentWidget() == managerPanel_) return;  // refilled behind the panel
    cardArea_->setCurrentWidget(rackView_);
    rackTitle_->setText("Time Card Rack");
    fitCardArea();
}

void Form1::showCard() {
    // The card panel shows the card the session has open, so session_.openCard or quickView must
    // have succeeded first, as openCard and quickView below check.
    cardPanel_->showOpenCard();
    cardArea_->setCurrentWidget(cardPanel_);
    rackTitle_->setText("Your Time Card");
    fitCardArea();
}

void Form1::openCard(int place) {
    if (session_.openCard(place)) showCard();
}

void Form1::quickView(int place) {
    if (session_.quickView(place)) showCard();
}

void Form1::findYourCard() {
    // Does nothing while a card is open or when there is no name hook. The hook returns the
    // employee's slot, or nothing on cancel.
    if (session_.open() || !hooks_.askFindName) return;
    const std::optional<int> slot = hooks_.askFindName();
    if (!slot) return;
    // The search runs under a wait cursor, and the rack is redrawn whether or not the card was
    // found.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<int> place = session_.findYourCard(*slot);
    QApplication::restoreOverrideCursor();
    showRack();
    if (place) {
        // A found card is marked by highlighting its place, and the missing-card steps are
        // skipped.
        rackView_->highlight(*place);
        return;
    }
    if (!hooks_.showMissingCard) {
        prompter_.notify({session_text::NotFound, session_text::NoCardTitle, Icon::Exclamation});
        return;
    }
    // The missing-card panel: the employee tells management, or makes a
    // 1-day card, which the rack then shows.
    const MissingCardAnswer answer = hooks_.showMissingCard(*slot);
    // The missing-card answer may carry a new alert count, a created card and a sent alert, and
    // each is applied on its own.
    if (answer.alertCount) titleBar_->setAlertCount(*answer.alertCount);
    if (answer.cardCreated) {
        // A created card is searched for again so its new place can be highlighted.
        place = session_.findYourCard(*slot);
        showRack();
        if (place) rackView_->highlight(*place);
    }
    if (answer.alertSent) prompter_.notify({rack_text::AlertSent, rack_text::AlertSentTitle, Icon::Information});
}

void Form1::sendAlert() {
    if (!hooks_.askAlert) return;
    const auto alertText = hooks_.askAlert();
    if (!alertText) return;
    // sendEmployeeAlert returns the new alert count, or nothing when the alert list could not be
    // written. Only a count updates the title bar badge.
    const auto count = sendEmployeeAlert(folder_, alertText->first, alertText->second, clock_.now(), state_.settings.dates);
    if (!count) {
        prompter_.notify({"The alert could not be sent: the alert list of the program folder could not be written.",
                          "Alert Not Sent", Icon::Exclamation});
        return;
    }
    titleBar_->setAlertCount(*count);
    prompter_.notify({rack_text::AlertSent, rack_text::AlertSentTitle, Icon::Information});
}

// ---- Messages, bulletins, birthdays and alerts ------------------------------------

void Form1::buildMessages() {
    // The messages object gets the printer, print-request and PDF hooks, a password check that
    // follows the same rule as the management windows, the name hook and the questions object's
    // PIN proof.
    ClockMessagesContext context{folder_, employees_, clock_, state_.settings, prompter_,
                                 {hooks_.printers.get(), {}, hooks_.askPrintRequest, hooks_.askPdfPath},
                                 [this](PasswordPurpose p) { return managementPasswordGiven(p); },
                                 hooks_.askMessagesName,
                                 [this](int slot) { return questions_.provePin(slot); }};
    messages_ = new ClockMessages(std::move(context), this);
    connect(employeeColumn_, &EmployeeColumn::messagesClicked, messages_, &ClockMessages::openEmployeeMessages);
    connect(rackView_, &RackView::placeMailClicked, this, [this](int place) {
        const std::vector<CardPlace>& places = session_.places();
        // A place outside the current rack, or a click while a card is open, is ignored. Otherwise
        // the mailbox of that place's employee slot opens.
        if (place < 0 || static_cast<size_t>(place) >= places.size() || session_.open()) return;
        messages_->openMailbox(places[static_cast<size_t>(place)].slot);
    });
    connect(titleBar_, &TitleBar::alertsClicked, messages_, &ClockMessages::openAlertView);
    connect(messages_, &ClockMessages::alertsCounted, titleBar_, &TitleBar::setAlertCount);
    connect(messages_, &ClockMessages::checked, this, [this](const ClockMailState& s) {
        managementBar_->showNewMail(s.managementNewMail);
        managementBar_->showBirthdays(s.birthdays.iconVisible);
    });
    connect(messages_, &ClockMessages::employeeMailChanged, this, [this] {
        // Mail changes redraw the rack only while no card is open.
        if (!session_.open()) EmpSlider(session_.rackPosition());
    });
}

// ---- Timers ----------------------------------------------------------------------

void Form1::mainTick() {
    // The employee list is reloaded when it changed on disk, before the tick uses it.
    if (employees_.changedOnDisk()) employees_.LoadEmployeeList(LoadMode::Indexed);
    NotificationSettings& notify = session_.notificationSettings();
    // The tick is told whether notifications are enabled and whether the alarm is idle (Timer15
    // stopped), and it returns the jobs to run this round.
    const TickJobs jobs = tick_.tick(notify.enabled(), !Timer15->isActive());
    // Sent off this thread; a tick while a send runs starts nothing.
    if (jobs.timeToNotify) (void)notifySender_->tick(notify);
    // Time sync is asked for each tick whenever the role, the settings and the security settings
    // call for it and a sync hook exists.
    if (hooks_.runTimeSync && wantsTimeSync(state_.role, state_.settings, state_.security))
        hooks_.runTimeSync(timeServerName(state_.security));
    // On the first tick only, settings are reloaded from the store, the company name is shown
    // again, the rack is refilled unless a card is open, and the auto-out check runs at once
    // instead of waiting 59 s for Timer14.
    if (jobs.firstTick) {
        tick_.reloadSettings(store_);
        titleBar_->setCompany(state_.settings.companyName);
        if (!session_.open()) EmpSlider(session_.rackPosition());
        runAutoOut();
    }
    if (jobs.refillRack && !session_.open()) EmpSlider(session_.rackPosition());
    if (jobs.startAlarm) Timer15->start();
    if (jobs.alertsCounted) titleBar_->setAlertCount(tick_.alertCount());
    Timer1->setInterval(tick_.intervalMs());
    employeeColumn_->showTime();
}

void Form1::refreshRack() {
    // The bulletin strip, the alert count and the management indicators
    // follow each round; they redraw only what changed.
    messages_->check();
    // Nothing changes under a person using the station: an open card, the
    // manager panel, a window or a menu. The rack is filled again when it is
    // shown.
    if (session_.open() || cardArea_->currentWidget() != rackView_ || !isVisible() ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    // Only places that changed are redrawn; a card found with "Find your
    // card" stays highlighted.
    if (session_.followOtherStations()) showRack();
}

// Runs every 59 s from Timer14 and once on the first main tick. The rack is redrawn at the same
// position only when the auto-out pass reports a change.
void Form1::runAutoOut() {
    if (session_.autoOut()) EmpSlider(session_.rackPosition());
}

void Form1::alarmTick() {
    // Each 5-second step gives the sounds to play, whether to show the stop button and whether the
    // alarm is over.
    const AlarmTimer::Step step = alarm_.tick(clock_.now());
    for (const std::string& sound : step.sounds)
        if (hooks_.playSound) hooks_.playSound(folder_.path(std::string(names::AlarmSounds) + "/" + sound));
    if (!step.sounds.empty()) {
        if (step.showVisual) employeeColumn_->showAlarmStop(true);
        // A step that has sounds brings a minimized window back.
        minimizer_->restore();
    }
    if (step.stop) {
        Timer15->stop();
        employeeColumn_->showAlarmStop(false);
    }
}

// ---- Buttons of the bottom row ---------------------------------------------------

void Form1::openSecuritySettings() {
    // When SecurityServerOnly is -1 the window is refused here before any password is asked.
    if (state_.security.SecurityServerOnly == -1) {
        prompter_.notify({"Security Settings can only be accessed from the server.\n\n"
                          "Access to Security Settings is not available on workstations.",
                          "Access Denied", Icon::Exclamation});
        return;
    }
    // With no askPassword hook no password is asked. A refused password ends here.
    if (hooks_.askPassword && !hooks_.askPassword(PasswordPurpose::SecuritySettings)) return;
    // Only when the security window reports a change are the management controls set again from
    // AllowManagement.
    if (hooks_.showSecurityWindow && hooks_.showSecurityWindow(state_.security))
        SetManagementControls(state_.security.AllowManagement == -1);
}

void Form1::managementClicked(const QString& caption) {
    // The toolbar reports the caption of the clicked button, which is matched against the
    // management texts. A caption that matches none is reported as not available.
    if (caption == QLatin1String(management_text::CreateCards))
        openCardCreation();
    else if (caption == QLatin1String(management_text::ManageCards))
        openManagerPanel();
    else if (caption == QLatin1String(management_text::EmployeeInfo))
        openEmployeeDatabase();
    else if (caption == QLatin1String(management_text::MessageCenter))
        messages_->openManagementCenter();
    else if (caption == QLatin1String(management_text::Bulletins))
        messages_->openBulletinEditor();
    else if (caption == QLatin1String(management_text::Birthdays))
        messages_->showBirthdays(managementBar_->birthdaysButton()->mapToGlobal(
            QPoint(0, managementBar_->birthdaysButton()->height())));
    else if (caption == QLatin1String(management_text::Status))
        openStatusBoard();
    else
        notAvailableYet(caption);
}

void Form1::openCardCreation() {
    if (!managementPasswordGiven(PasswordPurpose::CardCreation)) return;
    // With no creation hook, the feature is reported as not available, but only after the password
    // was given.
    if (!hooks_.showCardCreation) {
        notAvailableYet(QLatin1String(management_text::CreateCards));
        return;
    }
    hooks_.showCardCreation();
    // New cards for today show in the rack at once.
    if (!session_.open()) EmpSlider(session_.rackPosition());
}

void Form1::openEmployeeDatabase() {
    // Blocked while a card is open. The rack is refilled only when the database hook returns true.
    if (session_.open()) return;
    if (!managementPasswordGiven(PasswordPurpose::EmployeeDatabase)) return;
    if (!hooks_.showEmployeeDatabase) {
        notAvailableYet(QLatin1String(management_text::EmployeeInfo));
        return;
    }
    // Hired, renamed, moved to the past list: the rack shows the list as it is now.
    if (hooks_.showEmployeeDatabase()) EmpSlider(session_.rackPosition());
}

void Form1::openBackup() {
    // The drive list comes from the hook when one is set, else from storageDrives().
    Form14::Run(this, folder_, clock_, state_.settings.dates, prompter_,
                hooks_.storageDrives ? hooks_.storageDrives() : storageDrives());
}

void Form1::openRestore() {
    const bool reloaded = Form15::Run(this, folder_, employees_, clock_, state_.settings.dates, prompter_,
                                      hooks_.storageDrives ? hooks_.storageDrives() : storageDrives());
    // Restored employees show in the rack at once; their cards after a restart.
    if (reloaded && !session_.open()) EmpSlider(session_.rackPosition());
}

void Form1::openNotificationSettings() {
    NotifySettingsForm form(folder_, session_.notificationSettings(), employees_, state_.role);
    // The test send uses the sender's own transport and the window's clock, so a test goes the
    // same way a real notification does.
    NotifySettingsWindow w(form, prompter_,
                           [mail = notifySender_->transport(), &clock = clock_](const MailValues& v,
                                                                                const MailProgress& progress) {
                               return SendNotification(NotifyMode::Test, v, {}, clock.now(), *mail, progress);
                           },
                           this);
    // Applied settings hide the last notification's outcome.
    if (w.exec() == QDialog::Accepted) notifyStatus_->hide();
}

void Form1::openManagerPanel() {
    if (session_.open()) return;
    if (!managementPasswordGiven(PasswordPurpose::CardManagement)) return;
    // The department restriction comes from the hook, or none without one. The management bar is
    // hidden while the panel is up, and closeManagerPanel shows it again.
    managerPanel_->open(hooks_.departmentRestriction ? hooks_.departmentRestriction() : kNoDepartmentRestriction);
    managementBar_->setVisible(false);
    cardArea_->setCurrentWidget(managerPanel_);
    rackTitle_->setText("Manage Cards");
    fitCardArea();
}

void Form1::closeManagerPanel() {
    // The rack page is selected before EmpSlider, so showRack does not stop early as it does
    // behind the panel.
    cardArea_->setCurrentWidget(rackView_);
    SetManagementControls(state_.security.AllowManagement == -1);
    EmpSlider(session_.rackPosition());
}

bool Form1::managementPasswordGiven(PasswordPurpose purpose) {
    // Management's windows ask only while the security settings require a
    // password for management functions.
    if (state_.security.RequireMgmtPassword != -1 || !hooks_.askPassword) return true;
    return hooks_.askPassword(purpose);
}

void Form1::notAvailableYet(const QString& what) {
    // The feature's caption, converted to Latin-1, becomes the notice title.
    prompter_.notify({clock_text::NotAvailable, what.toLatin1().toStdString(), Icon::Information});
}

void Form1::openOptions() {
    // The password guards the menu where it stands in the management toolbar.
    if (managementShown_ && !managementPasswordGiven(PasswordPurpose::ProgramOptions)) return;
    // The menu opens just below the Options button, in whichever row it sits.
    setupMenu_->popup(options_->mapToGlobal(QPoint(0, options_->height())));
}

void Form1::showAbout() {
    prompter_.notify({std::string("Quorvel Basic time clock and time card system.\n"
                                  "Copyright the Quorvel Basic developers. All rights reserved.\n\n") +
                          "Program Version Number:  " + versionString(),
                      clock_text::AboutTitle, Icon::Information});
}

void Form1::showProgramGuide() {
    // Without a viewer the guide is still looked for, and named as one that
    // could not be opened.
    struct NoViewer final : DocumentViewer {
        bool open(const std::string&) override { return false; }
    } none;
    DocumentViewer& viewer = hooks_.documentViewer ? *hooks_.documentViewer : none;
    // guidePlaces lists where to look under the program folder root. showGuide returns a notice
    // only on trouble, and the notice is then shown.
    if (const std::optional<Notice> trouble = showGuide(guidePlaces(folder_.root()), viewer)) prompter_.notify(*trouble);
}

void Form1::minimizeWindow() {
    // At security level High the window cannot be minimized, and a warning is shown instead.
    if (state_.level == SecurityLevel::High) {
        prompter_.notify({"You cannot re-position or minimize this window while in Security Level 2.      ",
                          " WARNING....", Icon::Exclamation});
        return;
    }
    minimizer_->minimize();
}

void Form1::closeProgram() {
    // The close password is asked only when PasswordAtClose is -1 and a hook exists. ending_ marks
    // the close as the program's own, so closeEvent skips the reminder.
    if (state_.security.PasswordAtClose == -1 && hooks_.askPassword && !hooks_.askPassword(PasswordPurpose::CloseProgram))
        return;
    ending_ = true;
    close();
}

void Form1::closeEvent(QCloseEvent* e) {
    // Closed from outside (the session ends): remind the employee first.
    if (!ending_ && prompter_.ask({clock_text::QuitWarning, clock_text::QuitWarningTitle, Icon::Exclamation})) {
        e->ignore();
        return;
    }
    // On an accepted close the minimizer's tray is hidden before the window closes.
    minimizer_->hideTray();
    e->accept();
}

void Form1::fitCardArea() {
    // On a small screen the open card needs the clock column's room, and
    // on a low one the room of the title above it.
    // The manager panel takes the clock column's room at every size.
    const bool rackShown = cardArea_->currentWidget() == rackView_;
    const bool panelShown = cardArea_->currentWidget() == managerPanel_;
    // For example, at 1100 by 750 with a card open, the column hides (width under 1200) and so
    // does the title (height under 800). With the rack shown, both stay at any size.
    employeeColumn_->setVisible(rackShown || (!panelShown && width() >= 1200));
    rackTitle_->setVisible(rackShown || height() >= 800);
}

void Form1::resizeEvent(QResizeEvent* e) {
    // The base class handles the resize first, then the card area is fitted to the new size.
    QWidget::resizeEvent(e);
    fitCardArea();
}

}  // namespace qvl

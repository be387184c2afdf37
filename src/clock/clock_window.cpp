#include "clock/clock_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "clock/clock_face.h"
#include "clock/rack_view.h"
#include "clock/time_sync.h"
#include "messages/employee_alerts.h"
#include "store/text.h"
#include "ui/look.h"
#include "version.h"

namespace qvl {

namespace clock_text {
const char* const QuitWarning =
    "You are being given this reminder because Windows is shutting down or you are logging off and you may still "
    "need to access your time card.\n\nDo you want to prevent Windows from closing ?";
}  // namespace clock_text

namespace {

const char* const kStyle = R"(
#Form1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #22405e, stop:1 #0f2133); }
#Form1 QLabel { color: #f4f1e8; }
#titleBar { background: #0b1724; border-bottom: 2px solid #c9a14a; }
#face { background: #0b1724; border: 2px solid #c9a14a; border-radius: 14px; }
QPushButton.action { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px;
                     padding: 8px 14px; font-size: 11pt; font-weight: bold; }
QPushButton.action:hover { background: #fff4d6; }
#managementBar { background: #132a42; border-top: 1px solid #2f4c6b; border-bottom: 1px solid #2f4c6b; }
#managementBar QPushButton { background: #1d3b5a; color: #f4f1e8; border: 1px solid #3b6087; border-radius: 5px;
                             padding: 5px 7px; font-size: 10pt; }
#managementBar QPushButton:hover { background: #29507a; }
)";

}  // namespace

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
      hooks_(std::move(hooks)),
      session_(folder, state, employees, store, clock, prompter, questions),
      tick_(folder, clock, state.role, state.settings, employees, state.alarms),
      alarm_(state.alarms) {
    setObjectName("Form1");
    setWindowTitle(clock_text::Caption);
    setStyleSheet(kStyle);
    setMinimumSize(980, 680);

    QWidget* titleBar = buildTitleBar();
    QWidget* managementBar = buildManagementBar();
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildEmployeeColumn(), 2);
    middle->addSpacing(18);
    middle->addWidget(buildCardArea(), 3);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 18, 24, 18);
    body->addLayout(middle, 1);
    body->addLayout(buildBottomRow());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addWidget(managementBar);
    layout->addLayout(body, 1);
    buildTimers();

    // A missing or unreadable settings file means no shift notifications.
    (void)LoadNotificationSettings(folder_, notify_);
    alertLabel_->setText(ui::latin1(alertCaption(state_.alertCount)));
    SetManagementControls(state_.security.AllowManagement == -1);
    updateSecurityIndicator();
    EmpSlider(0);
    face_->showTime();
}

// ---- Building ------------------------------------------------------------------

QPushButton* Form1::makeButton(const char* name, const QString& caption, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* b = new QPushButton(style()->standardIcon(icon), caption, parent);
    b->setObjectName(name);
    b->setIconSize(QSize(20, 20));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QWidget* Form1::buildTitleBar() {
    const QString version = versionString();
    auto* bar = new QFrame(this);
    bar->setObjectName("titleBar");
    bar->setToolTip("  QVL Basic " + version + "   Window Drag Bar  ");
    auto* row = new QHBoxLayout(bar);
    companyLabel_ = new QLabel(ui::latin1(state_.settings.companyName.empty() ? "Quorvel Basic" : state_.settings.companyName), bar);
    companyLabel_->setFont(ui::font(18, true));
    alertLabel_ = new QLabel(bar);
    alertLabel_->setObjectName("alertCaption");
    alertLabel_->setStyleSheet("color: #ffb0a0;");
    securityLabel_ = new QLabel(bar);
    securityLabel_->setObjectName("Label58_5");
    versionLabel_ = new QLabel("Version " + version, bar);
    versionLabel_->setObjectName("versionCaption");
    versionLabel_->setStyleSheet("color: #9fb3c8;");
    row->addWidget(companyLabel_, 1);
    row->addWidget(alertLabel_);
    row->addSpacing(16);
    row->addWidget(securityLabel_);
    row->addSpacing(16);
    row->addWidget(versionLabel_);
    return bar;
}

QWidget* Form1::buildEmployeeColumn() {
    employeeColumn_ = new QWidget(this);
    face_ = new ClockFace(state_.settings, clock_, employeeColumn_);
    auto* findCard = makeButton("Image4", "Find Your Card", QStyle::SP_FileDialogContentsView, employeeColumn_);
    auto* messages = makeButton("Image31", "Messages", QStyle::SP_MessageBoxInformation, employeeColumn_);
    auto* alert = makeButton("IconButton7", "Alert Management", QStyle::SP_MessageBoxWarning, employeeColumn_);
    auto* alarmStop = makeButton("IconButton5", "Stop Alarm", QStyle::SP_MediaStop, employeeColumn_);
    alarmStop->setVisible(false);
    for (QPushButton* b : {findCard, messages, alert, alarmStop}) b->setProperty("class", "action");
    connect(findCard, &QPushButton::clicked, this, &Form1::findYourCard);
    connect(messages, &QPushButton::clicked, this, [this] { notAvailableYet("Employee Messages"); });
    connect(alert, &QPushButton::clicked, this, &Form1::sendAlert);
    connect(alarmStop, &QPushButton::clicked, this, [this, alarmStop] {
        Timer15->stop();
        alarm_.reset();
        alarmStop->setVisible(false);
    });
    auto* column = new QVBoxLayout(employeeColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(face_);
    column->addSpacing(12);
    for (QPushButton* b : {findCard, messages, alert, alarmStop}) column->addWidget(b);
    column->addStretch(1);
    return employeeColumn_;
}

QWidget* Form1::buildCardArea() {
    rackView_ = new RackView(this);
    connect(rackView_, &RackView::placeClicked, this, &Form1::openCard);
    connect(rackView_, &RackView::placeRightClicked, this, &Form1::quickView);
    connect(rackView_, &RackView::positionChosen, this, &Form1::EmpSlider);
    connect(rackView_, &RackView::rackChosen, this, [this](int rack) {
        session_.chooseRack(rack);
        showRack();
    });
    connect(rackView_, &RackView::pageChosen, this, [this](int page) {
        session_.choosePage(page);
        showRack();
    });
    cardPanel_ = new CardPanel(session_, store_, state_.settings, clock_, prompter_, hooks_.card, this);
    connect(cardPanel_, &CardPanel::closed, this, &Form1::showRack);
    connect(cardPanel_, &CardPanel::notAvailable, this, &Form1::notAvailableYet);
    cardArea_ = new QStackedWidget(this);
    cardArea_->addWidget(rackView_);
    cardArea_->addWidget(cardPanel_);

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

QWidget* Form1::buildManagementBar() {
    managementBar_ = new QFrame(this);
    managementBar_->setObjectName("managementBar");
    auto* row = new QHBoxLayout(managementBar_);
    managementRow_ = row;
    struct Item {
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
    } items[] = {
        {"IconButton2", "Employee Info", QStyle::SP_FileDialogInfoView},
        {"IconButton4", "Create Cards", QStyle::SP_FileDialogNewFolder},
        {"IconButton6", "Manage Cards", QStyle::SP_DirOpenIcon},
        {"Image29", "Status", QStyle::SP_ComputerIcon},
        {"Image13_2", "Message Center", QStyle::SP_DialogHelpButton},
        {"Image3_2", "Bulletins", QStyle::SP_FileIcon},
        {"Image7_0", "Birthdays", QStyle::SP_DialogYesButton},
    };
    for (const Item& m : items) {
        QPushButton* b = makeButton(m.name, m.caption, m.icon, managementBar_);
        const QString caption = m.caption;
        connect(b, &QPushButton::clicked, this, [this, caption] { notAvailableYet(caption); });
        row->addWidget(b);
    }
    row->addStretch(1);
    // Options is shown always: in this toolbar with management access, else
    // in the bottom row (SetManagementControls moves it).
    options_ = makeButton("IconButton3", "Options", QStyle::SP_FileDialogListView, this);
    connect(options_, &QPushButton::clicked, this, [this] { notAvailableYet("Options"); });
    return managementBar_;
}

QLayout* Form1::buildBottomRow() {
    auto* help = makeButton("IconButton0", "?", QStyle::SP_TitleBarContextHelpButton, this);
    auto* security = makeButton("Image10", "Security", QStyle::SP_DriveNetIcon, this);
    auto* minimize = makeButton("Minimize", "Minimize", QStyle::SP_TitleBarMinButton, this);
    auto* closeButton = makeButton("Image27", "Exit Program", QStyle::SP_DialogCloseButton, this);
    for (QPushButton* b : {help, security, minimize, closeButton}) b->setProperty("class", "action");
    helpMenu_ = new QMenu(help);
    help->setMenu(helpMenu_);
    auto* minimizeMenu = new QMenu(minimize);
    auto* toTaskBar = minimizeMenu->addAction("Minimize To Task Bar");
    auto* toTray = minimizeMenu->addAction("Minimize To System Tray");
    toTaskBar->setCheckable(true);
    toTray->setCheckable(true);
    connect(minimizeMenu, &QMenu::aboutToShow, this, [this, toTaskBar, toTray] {
        const bool tray = trim(store_.get(keys::Setup, keys::Minimize, "0")) == "2";
        toTray->setChecked(tray);
        toTaskBar->setChecked(!tray);
    });
    connect(toTaskBar, &QAction::triggered, this, [this] { store_.write(keys::Setup, keys::Minimize, "0"); });
    connect(toTray, &QAction::triggered, this, [this] { store_.write(keys::Setup, keys::Minimize, "2"); });
    minimize->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(minimize, &QWidget::customContextMenuRequested, this,
            [minimize, minimizeMenu](const QPoint& p) { minimizeMenu->exec(minimize->mapToGlobal(p)); });
    connect(minimize, &QPushButton::clicked, this, &Form1::minimizeWindow);
    connect(closeButton, &QPushButton::clicked, this, &Form1::closeProgram);
    connect(security, &QPushButton::clicked, this, &Form1::openSecuritySettings);
    auto* row = new QHBoxLayout;
    row->addWidget(help);
    row->addWidget(security);
    row->addStretch(1);
    row->addWidget(minimize);
    row->addWidget(closeButton);
    bottomRow_ = row;
    return row;
}

void Form1::buildTimers() {
    auto make = [this](const char* name, int ms) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(ms);
        return t;
    };
    Timer1 = make("Timer1", tick_.intervalMs());
    Timer4 = make("Timer4", 900);
    Timer14 = make("Timer14", 59000);
    Timer15 = make("Timer15", 5000);
    connect(Timer1, &QTimer::timeout, this, &Form1::mainTick);
    connect(Timer4, &QTimer::timeout, this, [this] {
        // Security Level 2 keeps the clock window in front of everything.
        if (state_.level == SecurityLevel::High && isVisible() && !isActiveWindow()) {
            if (isMinimized()) showFullScreen();
            raise();
            activateWindow();
        }
        updateSecurityIndicator();
    });
    connect(Timer14, &QTimer::timeout, this, &Form1::runAutoOut);
    connect(Timer15, &QTimer::timeout, this, &Form1::alarmTick);
    for (QTimer* t : {Timer1, Timer4, Timer14}) t->start();
}

// Without management access the help menu is the short one.
void Form1::fillHelpMenu() {
    helpMenu_->clear();
    helpMenu_->addAction("Program Guide", this, [this] { notAvailableYet("Program Guide"); });
    if (managementShown_) {
        helpMenu_->addAction("About", this, &Form1::showAbout);
        helpMenu_->addAction(QString("Version # ") + versionString())->setEnabled(false);
    } else {
        helpMenu_->addAction("About ...", this, &Form1::showAbout);
        helpMenu_->addAction("Cancel");
    }
}

QTimer* Form1::timer(const char* name) const { return findChild<QTimer*>(name); }

QPushButton* Form1::button(const char* name) const { return findChild<QPushButton*>(name); }

void Form1::SetManagementControls(bool on) {
    managementShown_ = on;
    managementBar_->setVisible(on);
    alertLabel_->setVisible(on);
    versionLabel_->setVisible(on);
    securityLabel_->setVisible(on);
    if (on)
        static_cast<QHBoxLayout*>(managementRow_)->insertWidget(1, options_);
    else
        static_cast<QHBoxLayout*>(bottomRow_)->insertWidget(2, options_);
    options_->setProperty("class", on ? "" : "action");
    options_->style()->unpolish(options_);
    options_->style()->polish(options_);
    options_->setVisible(true);
    fillHelpMenu();
}

void Form1::updateSecurityIndicator() {
    const bool on = state_.security.RequireMgmtPassword == -1;
    securityLabel_->setText(on ? "Security On" : "Security Off");
    securityLabel_->setToolTip(on ? " Security is Activated " : " Security is De-Activated ");
    securityLabel_->setStyleSheet(on ? "color: #9be39b;" : "color: #e8a0a0;");
}

// ---- The rack and the open card ------------------------------------------------

void Form1::EmpSlider(int position) {
    session_.fillRack(position);
    showRack();
}

void Form1::showRack() {
    const RackButtonsState b = session_.rackButtons();
    rackView_->showPlaces(session_.places(), session_.rackListSize(), session_.rackPosition());
    rackView_->showRackButtons(b.personalInUse, b.page, b.rack);
    cardArea_->setCurrentWidget(rackView_);
    rackTitle_->setText("Time Card Rack");
    fitCardArea();
}

void Form1::showCard() {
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
    if (session_.open() || !hooks_.askFindName) return;
    const std::optional<int> slot = hooks_.askFindName();
    if (!slot) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<int> place = session_.findYourCard(*slot);
    QApplication::restoreOverrideCursor();
    showRack();
    if (place) rackView_->highlight(*place);
}

void Form1::sendAlert() {
    if (!hooks_.askAlert) return;
    const auto alertText = hooks_.askAlert();
    if (!alertText) return;
    const auto count = sendEmployeeAlert(folder_, alertText->first, alertText->second, clock_.now(), state_.settings.dates);
    if (!count) {
        prompter_.notify({"The alert could not be sent: the alert list of the program folder could not be written.",
                          "Alert Not Sent", Icon::Exclamation});
        return;
    }
    alertLabel_->setText(ui::latin1(alertCaption(*count)));
    prompter_.notify({rack_text::AlertSent, rack_text::AlertSentTitle, Icon::Information});
}

// ---- Timers ----------------------------------------------------------------------

void Form1::mainTick() {
    if (employees_.changedOnDisk()) employees_.LoadEmployeeList(LoadMode::Indexed);
    const TickJobs jobs = tick_.tick(notify_.enabled(), !Timer15->isActive());
    if (jobs.timeToNotify) {
        // Until e-mail exists the sender reports that nothing went out, so
        // the designated station keeps the list as it is.
        TimeToNotify(folder_, notify_, notifySchedule_, clock_.now(), state_.role,
                     [](const std::vector<std::string>&) { return false; });
    }
    if (hooks_.runTimeSync && wantsTimeSync(state_.role, state_.settings, state_.security))
        hooks_.runTimeSync(timeServerName(state_.security));
    if (jobs.firstTick) {
        // Settings another window may have changed since start-up.
        const Settings fresh = loadSettings(store_, folder_, state_.role == Role::Host, state_.settings.dates.code);
        state_.settings.companyName = fresh.companyName;
        state_.settings.empIdLabel = fresh.empIdLabel;
        state_.settings.currency = fresh.currency;
        state_.settings.aClose = fresh.aClose;
        state_.settings.hrFormat = fresh.hrFormat;
        if (state_.role == Role::Host) state_.settings.twentyFourHour = fresh.twentyFourHour;
        companyLabel_->setText(ui::latin1(fresh.companyName.empty() ? "Quorvel Basic" : fresh.companyName));
        if (!session_.open()) EmpSlider(session_.rackPosition());
        runAutoOut();
    }
    if (jobs.refillRack && !session_.open()) EmpSlider(session_.rackPosition());
    if (jobs.startAlarm) Timer15->start();
    if (jobs.alertsCounted) alertLabel_->setText(ui::latin1(alertCaption(tick_.alertCount())));
    Timer1->setInterval(tick_.intervalMs());
    face_->showTime();
}

void Form1::runAutoOut() {
    if (session_.autoOut()) EmpSlider(session_.rackPosition());
}

void Form1::alarmTick() {
    const AlarmTimer::Step step = alarm_.tick(clock_.now());
    for (const std::string& sound : step.sounds)
        if (hooks_.playSound) hooks_.playSound(folder_.path(std::string(names::AlarmSounds) + "/" + sound));
    if (!step.sounds.empty()) {
        if (step.showVisual) button("IconButton5")->setVisible(true);
        restoreWindow();
    }
    if (step.stop) {
        Timer15->stop();
        button("IconButton5")->setVisible(false);
    }
}

// ---- Buttons of the bottom row ---------------------------------------------------

void Form1::openSecuritySettings() {
    if (state_.security.SecurityServerOnly == -1) {
        prompter_.notify({"Security Settings can only be accessed from the server.\n\n"
                          "Access to Security Settings is not available on workstations.",
                          "Access Denied", Icon::Exclamation});
        return;
    }
    if (hooks_.askPassword && !hooks_.askPassword(PasswordPurpose::SecuritySettings)) return;
    if (hooks_.showSecurityWindow && hooks_.showSecurityWindow(state_.security))
        SetManagementControls(state_.security.AllowManagement == -1);
}

void Form1::notAvailableYet(const QString& what) {
    prompter_.notify({clock_text::NotAvailable, what.toLatin1().toStdString(), Icon::Information});
}

void Form1::showAbout() {
    prompter_.notify({std::string("Quorvel Basic time clock and time card system.\n"
                                  "Copyright the Quorvel Basic developers. All rights reserved.\n\n") +
                          "Program Version Number:  " + versionString(),
                      clock_text::AboutTitle, Icon::Information});
}

void Form1::minimizeWindow() {
    if (state_.level == SecurityLevel::High) {
        prompter_.notify({"You cannot re-position or minimize this window while in Security Level 2.      ",
                          " WARNING....", Icon::Exclamation});
        return;
    }
    if (trim(store_.get(keys::Setup, keys::Minimize, "0")) == "2" && QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!tray_) {
            tray_ = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_ComputerIcon), this);
            tray_->setToolTip(windowTitle().left(64));
            connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
                if (r == QSystemTrayIcon::DoubleClick) restoreWindow();
            });
        }
        tray_->show();
        hide();
        return;
    }
    showMinimized();
}

void Form1::restoreWindow() {
    if (tray_) tray_->hide();
    if (isMinimized() || !isVisible()) showNormal();
}

void Form1::closeProgram() {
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
    if (tray_) tray_->hide();
    e->accept();
}

void Form1::fitCardArea() {
    // On a small screen the open card needs the clock column's room.
    employeeColumn_->setVisible(cardArea_->currentWidget() == rackView_ || width() >= 1200);
}

void Form1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fitCardArea();
}

}  // namespace qvl

#include "clock/clock_window.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include "clock/time_sync.h"
#include "clock/card_display.h"
#include "clock/rack_view.h"
#include "store/format.h"
#include "ui/look.h"
#include "store/text.h"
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
#rack { background: #5b3a1e; border: 3px solid #3b2410; border-radius: 8px; }
#rack QPushButton { background: #f3ecd7; color: #1d1d1d; border: 1px solid #9b8a62; border-radius: 3px;
                    border-top: 8px solid #b9b1a0; text-align: left; padding: 6px 10px; font-size: 12pt; }
#rack QPushButton:hover { background: #fff8e3; }
#rack QPushButton:disabled { background: #7b5a3a; border: 1px dashed #9b7a5a; color: #c8b79a; }
QPushButton.action { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px;
                     padding: 8px 14px; font-size: 11pt; font-weight: bold; }
QPushButton.action:hover { background: #fff4d6; }
#managementBar { background: #132a42; border-top: 1px solid #2f4c6b; border-bottom: 1px solid #2f4c6b; }
#managementBar QPushButton { background: #1d3b5a; color: #f4f1e8; border: 1px solid #3b6087; border-radius: 5px;
                             padding: 5px 7px; font-size: 10pt; }
#managementBar QPushButton:hover { background: #29507a; }
)";

}  // namespace

QString Form1::latin1(const std::string& s) const {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QPushButton* Form1::makeButton(const char* name, const QString& caption, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* b = new QPushButton(style()->standardIcon(icon), caption, parent);
    b->setObjectName(name);
    b->setIconSize(QSize(20, 20));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

Form1::Form1(const ProgramFolder& folder, StationState& state, EmployeeStore& employees, SettingsStore& store,
             const Clock& clock, Prompter& prompter, ClockWindowHooks hooks, QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      state_(state),
      employees_(employees),
      store_(store),
      clock_(clock),
      prompter_(prompter),
      hooks_(std::move(hooks)),
      tick_(folder, clock, state.role, state.settings, employees, state.alarms),
      alarm_(state.alarms) {
    setObjectName("Form1");
    setWindowTitle(clock_text::Caption);
    setStyleSheet(kStyle);
    setMinimumSize(980, 680);
    const QString version = versionString();

    // Title bar: company, version, alerts, security indicator.
    auto* titleBar = new QFrame(this);
    titleBar->setObjectName("titleBar");
    titleBar->setToolTip("  QVL Basic " + version + "   Window Drag Bar  ");
    auto* titleLayout = new QHBoxLayout(titleBar);
    companyLabel_ = new QLabel(titleBar);
    QFont cf = companyLabel_->font();
    cf.setPointSize(18);
    cf.setBold(true);
    companyLabel_->setFont(cf);
    alertLabel_ = new QLabel(titleBar);
    alertLabel_->setObjectName("alertCaption");
    alertLabel_->setStyleSheet("color: #ffb0a0;");
    securityLabel_ = new QLabel(titleBar);
    securityLabel_->setObjectName("Label58_5");
    versionLabel_ = new QLabel("Version " + version, titleBar);
    versionLabel_->setObjectName("versionCaption");
    versionLabel_->setStyleSheet("color: #9fb3c8;");
    titleLayout->addWidget(companyLabel_, 1);
    titleLayout->addWidget(alertLabel_);
    titleLayout->addSpacing(16);
    titleLayout->addWidget(securityLabel_);
    titleLayout->addSpacing(16);
    titleLayout->addWidget(versionLabel_);

    // The clock face.
    auto* face = new QFrame(this);
    face->setObjectName("face");
    auto* faceLayout = new QVBoxLayout(face);
    timeLabel_ = new QLabel(face);
    timeLabel_->setObjectName("timeCaption");
    QFont tf = timeLabel_->font();
    tf.setPointSize(44);
    tf.setBold(true);
    timeLabel_->setFont(tf);
    timeLabel_->setStyleSheet("color: #ffd56b;");
    timeLabel_->setAlignment(Qt::AlignCenter);
    weekdayLabel_ = new QLabel(face);
    weekdayLabel_->setObjectName("weekdayCaption");
    dateLabel_ = new QLabel(face);
    dateLabel_->setObjectName("dateCaption");
    for (QLabel* l : {weekdayLabel_, dateLabel_}) {
        QFont f = l->font();
        f.setPointSize(17);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    faceLayout->addWidget(timeLabel_);
    faceLayout->addWidget(weekdayLabel_);
    faceLayout->addWidget(dateLabel_);

    // Employee buttons under the clock.
    auto* findCard = makeButton("Image4", "Find Your Card", QStyle::SP_FileDialogContentsView, this);
    auto* messages = makeButton("Image31", "Messages", QStyle::SP_MessageBoxInformation, this);
    auto* alert = makeButton("IconButton7", "Alert Management", QStyle::SP_MessageBoxWarning, this);
    auto* alarmStop = makeButton("IconButton5", "Stop Alarm", QStyle::SP_MediaStop, this);
    alarmStop->setVisible(false);
    for (QPushButton* b : {findCard, messages, alert, alarmStop}) b->setProperty("class", "action");
    connect(findCard, &QPushButton::clicked, this, &Form1::findYourCard);
    connect(messages, &QPushButton::clicked, this, [this] { notAvailableYet("Employee Messages"); });
    connect(alert, &QPushButton::clicked, this, [this] {
        if (!hooks_.askAlert) return;
        const auto alertText = hooks_.askAlert();
        if (!alertText) return;
        const auto count =
            sendEmployeeAlert(folder_, alertText->first, alertText->second, clock_.now(), state_.settings.dates);
        if (!count) return;
        alertLabel_->setText(latin1(alertCaption(*count)));
        prompter_.notify({rack_text::AlertSent, rack_text::AlertSentTitle, Icon::Information});
    });
    connect(alarmStop, &QPushButton::clicked, this, [this, alarmStop] {
        Timer15->stop();
        alarm_.reset();
        alarmStop->setVisible(false);
    });

    leftPanel_ = new QWidget(this);
    auto* left = new QVBoxLayout(leftPanel_);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(face);
    left->addSpacing(12);
    left->addWidget(findCard);
    left->addWidget(messages);
    left->addWidget(alert);
    left->addWidget(alarmStop);
    left->addStretch(1);

    // The card rack and, in its place while a card is open, the card.
    rackView_ = new RackView(this);
    connect(rackView_, &RackView::placeClicked, this, &Form1::openCard);
    connect(rackView_, &RackView::placeRightClicked, this, &Form1::quickView);
    connect(rackView_, &RackView::positionChosen, this, &Form1::EmpSlider);
    connect(rackView_, &RackView::rackChosen, this, [this](int rack) {
        personalRack_ = rack;
        EmpSlider(rackPosition_);
    });
    connect(rackView_, &RackView::pageChosen, this, [this](int page) {
        if (page == rackPage_) return;
        rackPage_ = page;
        EmpSlider(rackPosition_);
    });
    cardPage_ = new QWidget(this);
    cardDisplay_ = new CardDisplay(state_.settings, clock_, prompter_, cardPage_);
    cardDisplay_->setCloseButtonShown(false);
    connect(cardDisplay_, &CardDisplay::closeRequested, this, [this] { closeCard(true); });
    SSRibbon3 = new QFrame(cardPage_);
    SSRibbon3->setObjectName("SSRibbon3");
    SSRibbon3->setStyleSheet("#SSRibbon3 { background: #132a42; border-radius: 6px; }"
                             "#SSRibbon3 QPushButton { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55;"
                             " border-radius: 5px; padding: 5px 6px; font-weight: bold; font-size: 10pt; }"
                             "#SSRibbon3 QPushButton:disabled { color: #8a8a8a; }");
    auto* ribbon = new QHBoxLayout(SSRibbon3);
    ribbon->setContentsMargins(6, 5, 6, 5);
    ribbon->setSpacing(4);
    auto ribbonButton = [&](const char* name, const char* caption, QStyle::StandardPixmap icon) {
        QPushButton* b = makeButton(name, caption, icon, SSRibbon3);
        b->setIconSize(QSize(14, 14));
        b->setMinimumWidth(b->sizeHint().width());
        ribbon->addWidget(b);
        return b;
    };
    QPushButton* inButton = ribbonButton("RibbonIn", " In", QStyle::SP_ArrowRight);
    QPushButton* outButton = ribbonButton("RibbonOut", "  Out", QStyle::SP_ArrowLeft);
    QPushButton* breakButton = ribbonButton("RibbonBreak", "Break", QStyle::SP_MediaPause);
    QPushButton* undoButton = ribbonButton("RibbonUndo", "Undo", QStyle::SP_ArrowBack);
    QPushButton* editButton = ribbonButton("RibbonEdit", "Edit", QStyle::SP_FileDialogDetailedView);
    QPushButton* printButton = ribbonButton("RibbonPrint", "Print", QStyle::SP_FileIcon);
    QPushButton* noteButton = ribbonButton("RibbonNote", "Note", QStyle::SP_FileDialogInfoView);
    QPushButton* compButton = ribbonButton("RibbonComp", "    Comp.", QStyle::SP_FileDialogListView);
    QPushButton* milesButton = ribbonButton("RibbonMiles", "Miles", QStyle::SP_DriveHDIcon);
    ribbon->addStretch(1);
    QPushButton* saveButton = ribbonButton("RibbonSave", "Save", QStyle::SP_DialogSaveButton);
    auto* breakMenu = new QMenu(breakButton);
    breakMenu->addAction(punch_text::BreakStart, this, [this] { punch(PunchKind::Out, true); });
    breakMenu->addAction(punch_text::BreakEnd, this, [this] { punch(PunchKind::In, true); });
    connect(inButton, &QPushButton::clicked, this, [this] { punch(PunchKind::In, false); });
    connect(outButton, &QPushButton::clicked, this, [this] { punch(PunchKind::Out, false); });
    connect(breakButton, &QPushButton::clicked, this,
            [breakButton, breakMenu] { breakMenu->exec(breakButton->mapToGlobal(QPoint(0, breakButton->height()))); });
    connect(undoButton, &QPushButton::clicked, this, &Form1::undoCard);
    connect(milesButton, &QPushButton::clicked, this, &Form1::enterMiles);
    connect(saveButton, &QPushButton::clicked, this, [this] { closeCard(true); });
    auto* noteMenu = new QMenu(noteButton);
    noteMenu->addAction("Status Message", this, [this] {
        if (!open_ || !hooks_.askNote) return;
        if (Timer8->isActive()) Timer8->start();
        if (auto text = hooks_.askNote(true, open_->statusMessage)) open_->statusMessage = *text;
    });
    noteMenu->addAction("Add Comment To Card", this, [this] {
        if (!open_ || !hooks_.askNote) return;
        if (Timer8->isActive()) Timer8->start();
        if (auto text = hooks_.askNote(false, open_->card.header().EmployeeComment)) {
            open_->card.header().EmployeeComment = *text;
            cardDisplay_->DisplayCardTimes();
        }
    });
    connect(noteButton, &QPushButton::clicked, this,
            [noteButton, noteMenu] { noteMenu->exec(noteButton->mapToGlobal(QPoint(0, noteButton->height()))); });
    for (QPushButton* b : {editButton, printButton, compButton}) {
        const QString caption = b->text().trimmed();
        connect(b, &QPushButton::clicked, this, [this, caption] {
            if (Timer8->isActive()) Timer8->start();
            notAvailableYet(caption);
        });
    }
    // A right click on IN, OUT or Break switches this station's carry-over
    // question for the employee on or off.
    for (QPushButton* b : {inButton, outButton, breakButton}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this, b](const QPoint& at) {
            if (!open_ || open_->quickView) return;
            QMenu menu;
            const bool off = noCarryOver(store_, open_->caption);
            QAction* disable = menu.addAction("Disable Carry Over To Previous Day");
            QAction* enable = menu.addAction("Enable Carry Over To Previous Day");
            disable->setEnabled(!off);
            enable->setEnabled(off);
            QAction* chosen = menu.exec(b->mapToGlobal(at));
            if (chosen) setNoCarryOver(store_, open_->caption, chosen == disable);
        });
    }
    auto* pageLayout = new QVBoxLayout(cardPage_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(SSRibbon3);
    pageLayout->addWidget(cardDisplay_, 1);
    connect(cardDisplay_, &CardDisplay::projectChosen, this, [this](int project) {
        if (open_) open_->project = project;
        if (Timer8->isActive()) Timer8->start();
    });
    cardArea_ = new QStackedWidget(this);
    cardArea_->addWidget(rackView_);
    cardArea_->addWidget(cardPage_);
    auto* rackTitle = new QLabel("Time Card Rack", this);
    rackTitle->setObjectName("rackTitle");
    connect(cardArea_, &QStackedWidget::currentChanged, rackTitle,
            [this, rackTitle](int) {
                rackTitle->setText(cardArea_->currentWidget() == rackView_ ? "Time Card Rack" : "Your Time Card");
                fitCardArea();
            });
    QFont rf = rackTitle->font();
    rf.setPointSize(13);
    rf.setBold(true);
    rackTitle->setFont(rf);
    auto* right = new QVBoxLayout;
    right->addWidget(rackTitle);
    right->addWidget(cardArea_, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(leftPanel_, 2);
    middle->addSpacing(18);
    middle->addLayout(right, 3);

    // Management toolbar.
    managementBar_ = new QFrame(this);
    managementBar_->setObjectName("managementBar");
    auto* mgmt = new QHBoxLayout(managementBar_);
    struct M {
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
    } items[] = {
        {"IconButton2", "Employee Info", QStyle::SP_FileDialogInfoView},
        {"IconButton3", "Options", QStyle::SP_FileDialogListView},
        {"IconButton4", "Create Cards", QStyle::SP_FileDialogNewFolder},
        {"IconButton6", "Manage Cards", QStyle::SP_DirOpenIcon},
        {"Image29", "Status", QStyle::SP_ComputerIcon},
        {"Image13_2", "Message Center", QStyle::SP_DialogHelpButton},
        {"Image3_2", "Bulletins", QStyle::SP_FileIcon},
        {"Image7_0", "Birthdays", QStyle::SP_DialogYesButton},
    };
    for (const M& m : items) {
        QPushButton* b = makeButton(m.name, m.caption, m.icon, managementBar_);
        const QString caption = m.caption;
        connect(b, &QPushButton::clicked, this, [this, caption] { notAvailableYet(caption); });
        mgmt->addWidget(b);
    }
    mgmt->addStretch(1);

    // Bottom row: help, security, minimise, close.
    auto* help = makeButton("IconButton0", "?", QStyle::SP_TitleBarContextHelpButton, this);
    auto* security = makeButton("Image10", "Security", QStyle::SP_DriveNetIcon, this);
    auto* minimize = makeButton("Minimize", "Minimize", QStyle::SP_TitleBarMinButton, this);
    auto* closeButton = makeButton("Image27", "Exit Program", QStyle::SP_DialogCloseButton, this);
    for (QPushButton* b : {help, security, minimize, closeButton}) b->setProperty("class", "action");
    auto* helpMenu = new QMenu(help);
    helpMenu->addAction("Program Guide", this, [this] { notAvailableYet("Program Guide"); });
    helpMenu->addAction("About", this, &Form1::showAbout);
    helpMenu->addAction("Version # " + version)->setEnabled(false);
    help->setMenu(helpMenu);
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
    connect(security, &QPushButton::clicked, this, [this] {
        if (state_.security.SecurityServerOnly == -1) {
            prompter_.notify({"Security Settings can only be accessed from the server.\n\n"
                              "Access to Security Settings is not available on workstations.",
                              "Access Denied", Icon::Exclamation});
            return;
        }
        if (hooks_.askPassword && !hooks_.askPassword(PasswordPurpose::SecuritySettings)) return;
        if (hooks_.showSecurityWindow && hooks_.showSecurityWindow(state_.security))
            SetManagementControls(state_.security.AllowManagement == -1);
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addWidget(security);
    bottom->addStretch(1);
    bottom->addWidget(minimize);
    bottom->addWidget(closeButton);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 18, 24, 18);
    body->addLayout(middle, 1);
    body->addLayout(bottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addWidget(managementBar_);
    layout->addLayout(body, 1);

    // The timers of the clock window.
    auto make = [this](QTimer*& t, const char* name, int ms, bool single) {
        t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(ms);
        t->setSingleShot(single);
    };
    make(Timer1, "Timer1", tick_.intervalMs(), false);  // main tick
    make(Timer3, "Timer3", 500, true);                  // date order (done at start-up)
    make(Timer4, "Timer4", 900, false);                 // security indicator
    make(Timer5, "Timer5", 50, true);                   // ends the program
    make(Timer6, "Timer6", 100, true);
    make(Timer7, "Timer7", 400, false);                 // closing other programs' windows (kiosk levels)
    make(Timer8, "Timer8", 63000, false);               // idle card close
    make(Timer9, "Timer9", 100, false);                 // manager message ticker
    make(Timer10, "Timer10", 1600, true);               // first bulletin and mail check
    make(Timer12, "Timer12", 2000, false);
    make(Timer13, "Timer13", 200, true);
    make(Timer14, "Timer14", 59000, false);             // automatic clock-out
    make(Timer15, "Timer15", 5000, false);              // alarms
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
    connect(Timer5, &QTimer::timeout, this, [this] {
        ending_ = true;
        close();
    });
    connect(Timer12, &QTimer::timeout, this, [this] { Timer12->setInterval(55000); });
    connect(Timer8, &QTimer::timeout, this, [this] {
        Timer8->stop();
        if (!open_) return;
        const std::string name = open_->card.header().EmployeeName;
        closeCard(true);
        prompter_.notify({rack_text::idleClosed(name), rack_text::ClosedTitle, Icon::Information});
    });
    connect(Timer15, &QTimer::timeout, this, &Form1::alarmTick);
    connect(Timer14, &QTimer::timeout, this, &Form1::runAutoOut);
    for (QTimer* t : {Timer1, Timer3, Timer4, Timer6, Timer7, Timer10, Timer12, Timer13, Timer14}) t->start();
    Timer8->setSingleShot(true);

    LoadNotificationSettings(folder_, notify_);
    companyLabel_->setText(latin1(state_.settings.companyName.empty() ? "Quorvel Basic" : state_.settings.companyName));
    alertLabel_->setText(latin1(alertCaption(state_.alertCount)));
    SetManagementControls(state_.security.AllowManagement == -1);
    updateSecurityIndicator();
    fillRack();
    showTime();
}

QTimer* Form1::timer(const char* name) const { return findChild<QTimer*>(name); }

QPushButton* Form1::button(const char* name) const { return findChild<QPushButton*>(name); }

void Form1::SetManagementControls(bool on) {
    managementShown_ = on;
    managementBar_->setVisible(on);
    alertLabel_->setVisible(on);
    versionLabel_->setVisible(on);
    securityLabel_->setVisible(on);
}

void Form1::updateSecurityIndicator() {
    const bool on = state_.security.RequireMgmtPassword == -1;
    securityLabel_->setText(on ? "Security On" : "Security Off");
    securityLabel_->setToolTip(on ? " Security is Activated " : " Security is De-Activated ");
    securityLabel_->setStyleSheet(on ? "color: #9be39b;" : "color: #e8a0a0;");
}

void Form1::showTime() {
    const DateTime now = clock_.now();
    timeLabel_->setText(latin1(formatDateTime(now, state_.settings.timeDisplayFormat())));
    weekdayLabel_->setText(latin1(formatDate(now.date, "dddd")));
    dateLabel_->setText(latin1(formatDate(now.date, state_.settings.dates.longDate)));
}

void Form1::EmpSlider(int position) {
    rackPosition_ = std::max(0, position);
    rackList_ = rackList(employees_);
    const PersonalRacks personal = readPersonalRacks(folder_);
    RackRequest request;
    request.position = rackPosition_;
    request.computer = folder_.computer();
    request.managementAccess = state_.security.AllowManagement == -1;
    if (personal.inUse) {
        if (!personalRack_) personalRack_ = rackPage_ * 10 + 1;
        request.personalRack = personalRack_;
    }
    places_ = qvl::EmpSlider(folder_, employees_, rackList_, request, clock_.today(), state_.settings.dates);
    rackView_->showPlaces(places_, static_cast<int>(rackList_.size()), rackPosition_);
    rackView_->showRackButtons(personal.inUse, rackPage_, personalRack_.value_or(0));
}

void Form1::openCard(int place) {
    if (open_ || place < 0 || place >= static_cast<int>(places_.size())) return;
    const CardPlace p = places_[static_cast<size_t>(place)];
    const EmployeeRecord& r = employees_.slots[static_cast<size_t>(p.slot)];
    if (trim(r.PIN).empty()) return;
    // While the employee proves who they are, the employee table stays as it is.
    employees_.openingCard = true;
    const bool proven = hooks_.askPin && hooks_.askPin(p.slot);
    if (!proven) {
        employees_.openingCard = false;
        return;
    }
    std::optional<CardLock> lock;
    std::optional<Card> card;
    if (!p.cardPath.empty()) {
        lock = CardLock::acquire(p.cardPath);
        if (lock) {
            CardReadResult read = readCard(p.cardPath);
            if (read.card && !read.card->closed()) card = std::move(read.card);
        }
    }
    employees_.openingCard = false;
    if (!lock || !card) {
        lock.reset();
        prompter_.notify({rack_text::NotAvailable, rack_text::NotAvailableTitle, Icon::Exclamation});
        return;
    }
    makeSafetyCopy(p.cardPath);
    open_ = OpenCard{p.cardPath, std::move(*card), PunchSession{}, std::move(lock), p.slot, p.project, false, p.caption};
    showCardPage();
    if (const auto defaults = readProgramDefaults(folder_); defaults && defaults->aClose == '1') Timer8->start();
}

void Form1::quickView(int place) {
    if (open_ || place < 0 || place >= static_cast<int>(places_.size())) return;
    if (!state_.quickView) {
        prompter_.notify({rack_text::QuickViewOff, rack_text::QuickViewTitle, Icon::Information});
        return;
    }
    const CardPlace p = places_[static_cast<size_t>(place)];
    // A look without the lock: the files are not held.
    std::optional<Card> card;
    if (!p.cardPath.empty() && !cardInUse(p.cardPath)) {
        CardReadResult read = readCard(p.cardPath);
        if (read.card && !read.card->closed()) card = std::move(read.card);
    }
    if (!card) {
        prompter_.notify({rack_text::NotAvailable, rack_text::NotAvailableTitle, Icon::Exclamation});
        return;
    }
    open_ = OpenCard{p.cardPath, std::move(*card), PunchSession{}, std::nullopt, p.slot, p.project, true, p.caption};
    showCardPage();
}

void Form1::showCardPage() {
    PrevCardResult prev = LoadPrevCard(open_->path, open_->card, state_.settings.dates);
    if (prev.error) prompter_.notify(*prev.error);
    open_->neighbours = std::move(prev.cards);
    cardDisplay_->setQuickView(open_->quickView);
    cardDisplay_->setCard(&open_->card, open_->path, &open_->neighbours, open_->project);
    SSRibbon3->setVisible(!open_->quickView);
    PunchSession& s = open_->punches;
    s.cardPath = open_->path;
    s.slot = open_->slot;
    s.stamps = s.stampsAtOpening = readAutoClockTable(folder_)[static_cast<size_t>(open_->slot)];
    s.atOpening = open_->card;
    cardArea_->setCurrentWidget(cardPage_);
}

void Form1::closeCard(bool save) {
    Timer8->stop();
    if (open_ && save && !open_->quickView) {
        PunchSession& s = open_->punches;
        s.card = open_->card;
        if (const int err = closePunchSession(folder_, s, employees_)) {
            prompter_.notify({"The time card could not be saved.\n\nError Number : " + std::to_string(err),
                              "Time Card Not Saved", Icon::Critical});
            return;  // the card stays open, nothing is lost
        }
        LoadNotificationSettings(folder_, notify_);
        if (notify_.watched(s.slot)) {
            std::vector<std::string> lines;
            for (const std::string& q : s.queue)
                if (!trim(q).empty()) lines.push_back(q);
            appendNotifyLines(folder_, lines);
        }
        s.queue.fill("");
    }
    cardDisplay_->clearCard();
    open_.reset();  // releases the card's lock
    cardArea_->setCurrentWidget(rackView_);
    EmpSlider(rackPosition_);
}

void Form1::punch(PunchKind kind, bool breakPunch) {
    if (!open_ || open_->quickView) return;
    if (Timer8->isActive()) Timer8->start();
    if (open_->project == kAllProjects || open_->project < 0 || open_->project >= open_->card.projectCount()) {
        prompter_.notify({punch_text::AllProjects, punch_text::AllProjectsTitle, Icon::Exclamation});
        return;
    }
    const DateTime now = clock_.now();
    CardRecord& rec = open_->card.records[static_cast<size_t>(open_->project)];
    const int day = todayColumn(open_->card, now.date, state_.settings.dates);
    const int slot = chooseSlot(rec, day, kind);
    if (slot < 0) return;
    const EmployeeRecord& emp = employees_.slots[static_cast<size_t>(open_->slot)];

    Punch p{kind, breakPunch, false};
    bool yesterday = false;
    if (day > 0) {
        for (int pos = 0; pos < 12; ++pos)
            if (rec.Entries[static_cast<size_t>(daySlot(day - 1, pos))].find(':') != std::string::npos) yesterday = true;
    } else {
        for (const CellView& cell : cardDisplay_->view().dayBefore.cells)
            if (cell.caption.find(':') != std::string::npos) yesterday = true;
    }
    if (open_->card.header().CarryOverMode == 0 && !noCarryOver(store_, open_->caption) &&
        carryCandidate(rec, day, slot, yesterday)) {
        const int answer = hooks_.askYesNoCancel ? hooks_.askYesNoCancel(punch_text::Carry, punch_text::CarryTitle) : 7;
        if (answer == 1) return;
        p.carried = answer == 6;
    }
    if (sequenceWarningDue(rec, day, slot)) {
        const bool inSlot = slot % 2 == 0;
        if (!prompter_.ask({punch_text::sequenceText(inSlot), punch_text::sequenceTitle(inSlot), Icon::Question})) return;
    }
    if (const auto refusal = clockInWindowRefusal(emp, now)) {
        prompter_.notify(*refusal);
        return;
    }
    RoundingChoice choice = RoundingChoice::Round;
    if (roundingAsksFirst(open_->card.header().ClockRounding, breakPunch)) {
        const int answer = hooks_.askRounding ? hooks_.askRounding(kind == PunchKind::In ? 0 : 1, open_->card.header().ClockRounding) : 1;
        if (answer == 0) return;
        choice = answer == 2 ? RoundingChoice::Round : RoundingChoice::Exact;
    }
    const RoundingResult rounded = roundPunch(now, open_->card.header().ClockRounding, kind, breakPunch, choice);
    if (rounded.outcome == RoundingResult::Outcome::Refused) {
        prompter_.notify(rounded.refusal);
        return;
    }
    if (!rounded.ok()) return;
    PunchSession& s = open_->punches;
    s.card = open_->card;
    s.project = open_->project;
    PrintTimeOnCard(s, emp, slot, p, rounded.time, now, state_.settings);
    open_->card = s.card;
    cardDisplay_->DisplayCardTimes();
}

void Form1::undoCard() {
    if (!open_ || open_->quickView) return;
    if (Timer8->isActive()) Timer8->start();
    if (!prompter_.ask({punch_text::Undo, punch_text::UndoTitle, Icon::Question})) return;
    PunchSession& s = open_->punches;
    open_->card = s.atOpening;
    s.card = s.atOpening;
    s.stamps = s.stampsAtOpening;
    s.status.reset();
    s.queue.fill("");
    cardDisplay_->DisplayCardTimes();
}

void Form1::enterMiles() {
    if (!open_ || open_->quickView || !hooks_.askMiles) return;
    if (Timer8->isActive()) Timer8->start();
    if (open_->project == kAllProjects || open_->project < 0 || open_->project >= open_->card.projectCount()) return;
    const int day = todayColumn(open_->card, clock_.today(), state_.settings.dates);
    if (day < 0) return;
    CardRecord& rec = open_->card.records[static_cast<size_t>(open_->project)];
    const auto miles = hooks_.askMiles(static_cast<int>(val(rec.DayMiles[static_cast<size_t>(day)])));
    if (!miles) return;
    char text[8];
    std::snprintf(text, sizeof text, "%03d", std::clamp(*miles, 0, 999));
    rec.DayMiles[static_cast<size_t>(day)] = text;
    cardDisplay_->DisplayCardTimes();
}

void Form1::findYourCard() {
    if (open_ || !hooks_.askFindName) return;
    const std::optional<int> slot = hooks_.askFindName();
    if (!slot) return;
    const int before = rackPosition_;
    RackRequest request;
    request.computer = folder_.computer();
    request.managementAccess = state_.security.AllowManagement == -1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto found = findCardPlace(folder_, employees_, rackList(employees_), request, *slot, clock_.today(),
                                     state_.settings.dates);
    QApplication::restoreOverrideCursor();
    if (found) {
        personalRack_.reset();
        EmpSlider(found->position);
        rackView_->highlight(found->place);
        return;
    }
    EmpSlider(before);
    prompter_.notify({"Your time card could not be found on this rack.\n\nPlease contact management.",
                      "Time Card Missing", Icon::Exclamation});
}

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
        companyLabel_->setText(latin1(fresh.companyName.empty() ? "Quorvel Basic" : fresh.companyName));
        fillRack();
        runAutoOut();
    }
    if (jobs.refillRack) fillRack();
    if (jobs.startAlarm) Timer15->start();
    if (jobs.alertsCounted) alertLabel_->setText(latin1(alertCaption(tick_.alertCount())));
    Timer1->setInterval(tick_.intervalMs());
    showTime();
}

void Form1::runAutoOut() {
    const auto done = Auto_Out(folder_, employees_, clock_.now(), state_.settings);
    if (done.empty()) return;
    LoadNotificationSettings(folder_, notify_);
    for (const AutoOutDone& d : done)
        if (notify_.watched(d.slot)) appendNotifyLines(folder_, {d.notifyLine});
    if (!open_) EmpSlider(rackPosition_);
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
    if (state_.security.PasswordAtClose == -1 && hooks_.askPassword && !hooks_.askPassword(PasswordPurpose::CloseProgram)) return;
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
    leftPanel_->setVisible(cardArea_->currentWidget() == rackView_ || width() >= 1200);
}

void Form1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fitCardArea();
}

void Form1::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
}

}  // namespace qvl

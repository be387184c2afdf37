#include "clock/manager_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "cards/calendar_window.h"
#include "clock/card_display.h"
#include "store/card.h"
#include "ui/look.h"
#include "ui/stepper.h"

namespace qvl {

namespace t = manager_panel_text;

namespace {

const char* const kStyle =
    "QFrame#managerControls { background: #f8f6f0; border: 1px solid #c9b98f; border-radius: 8px; }"
    "QFrame#managerControls QLabel, QFrame#managerControls QRadioButton { color: #1b1f24; }"
    "QFrame#managerControls QLabel.date { color: #1f3b57; font-weight: bold; }"
    "QFrame#managerControls QLabel#listCaption { color: #1f3b57; font-weight: bold; }"
    "QFrame#managerControls QLabel#searching { color: #b3261e; font-weight: bold; }"
    "QComboBox { background: #ffffff; color: #1b1f24; border: 1px solid #9c8a5c; border-radius: 4px;"
    " padding: 2px 6px; }"
    "QListWidget#cardList { background: #ffffff; color: #1b1f24; border: 1px solid #9c8a5c; border-radius: 4px; }"
    "QListWidget#cardList::item:selected { background: #2d5379; color: #ffffff; }"
    "QLabel#cardCaption { color: #f4f1e8; font-weight: bold; }"
    "QLabel#department { color: #e9d9a6; }"
    "QPushButton.command { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px;"
    " padding: 5px 10px; font-weight: bold; }"
    "QPushButton.command:hover { background: #fff4d6; }"
    "QPushButton.command:disabled { color: #a29f98; background: #c9c4b6; }";

// A "Delete" button would do nothing: cards are deleted through "Change
// Status", so the panel offers no such button.
QPushButton* commandButton(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("class", "command");
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    return b;
}

// Beeps before the failure boxes of the card operations, as the program
// does with every error it reports for a card.
class BeepingPrompter final : public Prompter {
public:
    explicit BeepingPrompter(Prompter& inner) : inner_(inner) {}
    void notify(const Notice& n) override {
        if (n.icon == Icon::Critical) QApplication::beep();
        inner_.notify(n);
    }
    bool ask(const Notice& n) override { return inner_.ask(n); }

private:
    Prompter& inner_;
};

}  // namespace

ManagerPanel::ManagerPanel(const ProgramFolder& folder, const EmployeeStore& employees, const Settings& settings,
                           const Clock& clock, Prompter& prompter, ManagerDateRange& range, QWidget* parent)
    : QWidget(parent),
      prompter_(prompter),
      settings_(settings),
      clock_(clock),
      beeping_(std::make_unique<BeepingPrompter>(prompter)),
      session_(folder, employees, clock, settings.dates, *beeping_, range) {
    setObjectName(QStringLiteral("managerPanel"));
    setStyleSheet(QLatin1String(kStyle));

    display_ = new CardDisplay(settings_, clock_, prompter_, this);
    display_->setManagerPanel(true);
    display_->setCloseButtonShown(false);
    cardCaption_ = new QLabel(this);
    cardCaption_->setObjectName(QStringLiteral("cardCaption"));
    cardCaption_->setFont(ui::font(11, true));
    department_ = new QLabel(this);
    department_->setObjectName(QStringLiteral("department"));
    department_->setFont(ui::font(10));
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(cardCaption_, 1);
    captionRow->addWidget(department_);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addLayout(captionRow);
    right->addWidget(display_, 1);
    right->addWidget(buildCommands());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(buildControls());
    layout->addLayout(right, 1);
}

ManagerPanel::~ManagerPanel() = default;

// ---- Building ---------------------------------------------------------------------------

QWidget* ManagerPanel::buildControls() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("managerControls"));
    box->setFixedWidth(300);
    box->setFont(ui::font(10));

    auto dateRow = [&](const char* caption, const char* name, QPushButton*& button, QLabel*& label, bool end) {
        button = ui::makeButton(QLatin1String(caption), name, box);
        button->setToolTip(QStringLiteral("Click for the calendar, right click for today"));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, end] { pickDate(end); });
        label = new QLabel(box);
        label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
        label->setProperty("class", "date");
        auto* stepper = new ui::Stepper((std::string(name) + "Stepper").c_str(), box);
        connect(stepper, &ui::Stepper::stepped, this, [this, end](int delta) {
            end ? session_.stepEnd(delta) : session_.stepStart(delta);
            showDates();
        });
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(button);
        row->addWidget(label, 1);
        row->addWidget(stepper);
        return row;
    };

    current_ = new QRadioButton(QLatin1String(t::Current), box);
    current_->setObjectName(QStringLiteral("current"));
    past_ = new QRadioButton(QLatin1String(t::Past), box);
    past_->setObjectName(QStringLiteral("past"));
    auto* sources = new QButtonGroup(box);
    sources->addButton(current_, 0);
    sources->addButton(past_, 1);
    connect(sources, &QButtonGroup::idClicked, this, [this](int id) {
        session_.chooseSource(id == 0 ? EmployeeSource::Current : EmployeeSource::Past);
        showChoosers();
        showList();
    });
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(current_);
    sourceRow->addWidget(past_);
    sourceRow->addStretch(1);

    employees_ = new QComboBox(box);
    employees_->setObjectName(QStringLiteral("employees"));
    employees_->setMaxVisibleItems(16);
    employees_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    employees_->setMinimumContentsLength(20);
    connect(employees_, &QComboBox::activated, this, [this](int index) {
        session_.chooseEmployee(index);
        showList();
    });
    projects_ = new QComboBox(box);
    projects_->setObjectName(QStringLiteral("projects"));
    projects_->setMaxVisibleItems(16);
    projects_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    projects_->setMinimumContentsLength(20);
    connect(projects_, &QComboBox::activated, this, [this](int index) {
        session_.chooseProject(index);
        showList();
    });

    auto* show = ui::makeButton(QLatin1String(t::ShowCards), "showCards", box, true);
    connect(show, &QPushButton::clicked, this, &ManagerPanel::showCards);
    searching_ = new QLabel(QLatin1String(card_list_text::Searching), box);
    searching_->setObjectName(QStringLiteral("searching"));
    searching_->setVisible(false);

    listCaption_ = new QLabel(box);
    listCaption_->setObjectName(QStringLiteral("listCaption"));
    stepper_ = new ui::Stepper("listStepper", box);
    connect(stepper_, &ui::Stepper::stepped, this, [this](int delta) {
        // The stepper moves one card (three lines) at a time.
        const int line = std::clamp(session_.selectedLine() + 3 * delta, 0, session_.stepperMaximum());
        selectLine(line);
    });
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listCaption_, 1);
    listRow->addWidget(stepper_);

    list_ = new QListWidget(box);
    list_->setObjectName(QStringLiteral("cardList"));
    list_->setFont(ui::font(9));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != session_.selectedLine()) selectLine(row);
    });

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    layout->addLayout(dateRow(t::StartDate, "startDate", startButton_, startLabel_, false));
    layout->addLayout(dateRow(t::EndDate, "endDate", endButton_, endLabel_, true));
    layout->addLayout(sourceRow);
    layout->addWidget(employees_);
    layout->addWidget(projects_);
    auto* showRow = new QHBoxLayout;
    showRow->addWidget(show);
    showRow->addWidget(searching_, 1);
    layout->addLayout(showRow);
    layout->addLayout(listRow);
    layout->addWidget(list_, 1);
    return box;
}

QMenu* ManagerPanel::makeMenu(const char* name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QWidget* ManagerPanel::buildCommands() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(6);

    // The card commands, shown only while the list holds cards.
    cardCommands_ = new QWidget(bar);
    auto* cardRow = new QHBoxLayout(cardCommands_);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(6);
    QPushButton* edit = commandButton(t::EditCard, "editCard", cardCommands_);
    connect(edit, &QPushButton::clicked, this, [this] { Q_EMIT notAvailable(QLatin1String(t::EditCard)); });
    statusButton_ = commandButton(t::ChangeStatus, "changeStatus", cardCommands_);
    printButton_ = commandButton(t::Print, "print", cardCommands_);
    emailButton_ = commandButton(t::EmailCards, "emailCards", cardCommands_);
    for (QPushButton* b : {edit, statusButton_, printButton_, emailButton_}) cardRow->addWidget(b);
    transportButton_ = commandButton(t::Transport, "transport", bar);
    QPushButton* timesheet = commandButton(t::Timesheet, "timesheet", bar);
    connect(timesheet, &QPushButton::clicked, this, [this] {
        Q_EMIT notAvailable(QLatin1String(t::Timesheet));
        showSelectedCard();
    });
    QPushButton* finished = commandButton(t::Finished, "finished", bar);
    connect(finished, &QPushButton::clicked, this, &ManagerPanel::finish);
    row->addWidget(cardCommands_);
    row->addWidget(transportButton_);
    row->addWidget(timesheet);
    row->addStretch(1);
    row->addWidget(finished);

    statusMenu_ = makeMenu("statusMenu");
    QMenu* close = statusMenu_->addMenu(QLatin1String(t::CloseCard));
    close->setObjectName(QStringLiteral("closeMenu"));
    QMenu* remove = nullptr;
    const struct {
        QMenu* menu;
        const char* caption;
        StatusCommand command;
    } entries[] = {
        {close, t::CloseSelected, StatusCommand::CloseSelected},
        {close, t::CloseAll, StatusCommand::CloseAll},
        {statusMenu_, t::Reopen, StatusCommand::ReopenSelected},
        {nullptr, t::DeleteSelected, StatusCommand::DeleteSelected},
        {nullptr, t::DeleteAll, StatusCommand::DeleteAll},
    };
    for (const auto& e : entries) {
        QMenu* menu = e.menu;
        if (!menu) {
            if (!remove) {
                remove = statusMenu_->addMenu(QLatin1String(t::DeleteCards));
                remove->setObjectName(QStringLiteral("deleteMenu"));
            }
            menu = remove;
        }
        const StatusCommand command = e.command;
        connect(menu->addAction(QLatin1String(e.caption)), &QAction::triggered, this,
                [this, command] { runStatus(command); });
    }
    connect(statusButton_, &QPushButton::clicked, this, [this] { popUp(statusMenu_, statusButton_); });

    printMenu_ = makeMenu("printMenu");
    for (const char* caption : {t::PrintSelected, t::PrintAll})
        connect(printMenu_->addAction(QLatin1String(caption)), &QAction::triggered, this,
                [this] { Q_EMIT notAvailable(QLatin1String(t::Print)); });
    connect(printButton_, &QPushButton::clicked, this, [this] { popUp(printMenu_, printButton_); });

    transportMenu_ = makeMenu("transportMenu");
    connect(transportMenu_->addAction(QLatin1String(t::TransportTo)), &QAction::triggered, this,
            &ManagerPanel::transportOut);
    connect(transportMenu_->addAction(QLatin1String(t::TransportFrom)), &QAction::triggered, this,
            [this] { Q_EMIT notAvailable(QLatin1String(t::Transport)); });
    connect(transportButton_, &QPushButton::clicked, this, [this] { popUp(transportMenu_, transportButton_); });

    emailMenu_ = makeMenu("emailMenu");
    for (const char* caption : {t::EmailSelected, t::EmailAll})
        connect(emailMenu_->addAction(QLatin1String(caption)), &QAction::triggered, this,
                [this] { Q_EMIT notAvailable(QLatin1String(t::EmailCards)); });
    connect(emailButton_, &QPushButton::clicked, this, [this] { popUp(emailMenu_, emailButton_); });
    return bar;
}

void ManagerPanel::popUp(QMenu* menu, QPushButton* under) {
    // Each entry acts through its own connection; the choice itself is not needed here.
    (void)menu->exec(under->mapToGlobal(QPoint(0, -menu->sizeHint().height())));
}

// ---- Showing --------------------------------------------------------------------------------

void ManagerPanel::open(const std::string& department) {
    session_.open(department);
    showDates();
    showChoosers();
    showList();
}

void ManagerPanel::showDates() {
    startLabel_->setText(ui::latin1(session_.startLabel()));
    endLabel_->setText(ui::latin1(session_.endLabel()));
}

void ManagerPanel::showChoosers() {
    const bool current = session_.source() == EmployeeSource::Current;
    current_->setChecked(current);
    past_->setChecked(!current);
    {
        const QSignalBlocker block(employees_);
        employees_->clear();
        for (const EmployeeChoice& c : session_.employeeChoices()) {
            // A past employee's entry carries its card folder after "^", far
            // to the right; the chooser shows the name part.
            const size_t caret = c.text.find('^');
            employees_->addItem(ui::latin1(caret == std::string::npos ? c.text : c.text.substr(0, caret)).trimmed());
        }
        employees_->setCurrentIndex(session_.employeeIndex());
    }
    const QSignalBlocker block(projects_);
    projects_->clear();
    for (const std::string& p : session_.projectChoices()) projects_->addItem(ui::latin1(p));
    projects_->setCurrentIndex(session_.projectIndex());
}

void ManagerPanel::showList() {
    {
        const QSignalBlocker block(list_);
        list_->clear();
        for (const std::string& line : session_.lines()) list_->addItem(ui::latin1(line));
        list_->setCurrentRow(session_.selectedLine());
    }
    listCaption_->setText(ui::latin1(session_.listCaption()));
    const bool cards = session_.commandsShown();
    cardCommands_->setVisible(cards);
    stepper_->setEnabled(cards);
    showSelectedCard();
}

void ManagerPanel::showSelectedCard() {
    const std::string path = session_.selectedPath();
    cardCaption_->setText(ui::latin1(session_.cardCaption()));
    const std::string department = session_.selectedDepartment();
    department_->setText(department.empty() ? QString() : QStringLiteral("Department: ") + ui::latin1(department));
    if (path.empty()) {
        display_->clearCard();
        return;
    }
    // The card is read without its lock: the manager only looks at it.
    CardReadResult read = readCard(path);
    if (!read.card) {
        display_->clearCard();
        prompter_.notify({"The time card " + path + " could not be read.", "Time Card Not Available", Icon::Exclamation});
        return;
    }
    card_ = std::move(*read.card);
    PrevCardResult prev = LoadPrevCard(path, card_, settings_.dates);
    if (prev.error) prompter_.notify(*prev.error);
    neighbours_ = std::move(prev.cards);
    if (display_->backShown()) display_->flip();
    display_->setCard(&card_, path, &neighbours_, 0);
}

// ---- Commands -------------------------------------------------------------------------------

void ManagerPanel::showCards() {
    searching_->setVisible(true);
    searching_->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Whatever was shown goes before the search: the list is rebuilt.
    display_->clearCard();
    const bool listed = session_.showCards();
    QApplication::restoreOverrideCursor();
    searching_->setVisible(false);
    (void)listed;  // an empty result was reported; the list shows as it is
    showList();
}

void ManagerPanel::selectLine(int line) {
    session_.selectLine(line);
    {
        const QSignalBlocker block(list_);
        list_->setCurrentRow(session_.selectedLine());
    }
    showSelectedCard();
}

void ManagerPanel::runStatus(StatusCommand command) {
    // The card display lets go of the card before it is renamed or deleted.
    display_->clearCard();
    const bool wentOn = session_.changeStatus(command);
    showList();
    if (wentOn) Q_EMIT cardsChanged();
}

void ManagerPanel::transportOut() {
    if (!session_.transportOutAllowed()) return;
    Q_EMIT notAvailable(QLatin1String(t::Transport));
}

void ManagerPanel::finish() {
    if (!session_.finish()) return;
    display_->clearCard();
    Q_EMIT finished();
}

void ManagerPanel::pickDate(bool end) {
    const auto picked = Form9::Pick(this, end ? CalendarMode::ManagerEnd : CalendarMode::ManagerStart,
                                    session_.calendarDates(), clock_.today(), prompter_);
    if (!picked) return;
    session_.setFromCalendar(*picked);
    showDates();
}

bool ManagerPanel::eventFilter(QObject* watched, QEvent* event) {
    // A right click on a date button makes that date today, without the calendar.
    if ((watched == startButton_ || watched == endButton_) && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        watched == endButton_ ? session_.endToday() : session_.startToday();
        showDates();
        return true;
    }
    // Typing in the card list does nothing; the stepper moves through it.
    if (watched == list_ && event->type() == QEvent::KeyPress) return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace qvl

/*
 * ManagerPanel is the manager's card view. Date and source choosers run along the top, a narrow
 * column holds the employee and project choosers, the card list and the card commands, and a
 * CardDisplay sits beside them. The widgets keep no list state of their own: each user action
 * calls into session_ and then one of the show methods redraws from it. QSignalBlocker keeps those
 * redraws from coming back as new choices. Editing opens a ManagerCardEdit that takes the card's
 * lock; while it lives, the choosers and list are disabled and the CardEditorPanel replaces the
 * list part until saveEdit or cancelEdit calls closeEditor. Card failures are reported through a
 * prompter wrapper that beeps first.
 */
#include "clock/manager_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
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
#include <QAbstractItemView>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/project_picker.h"
#include "cards/calendar_window.h"
#include "reports/email_cards.h"
#include "reports/print_cards_window.h"
#include "reports/timesheet_window.h"
#include "reports/yes_no_cancel_window.h"
#include "cards/card_edit_session.h"
#include "cards/card_editor_text.h"
#include "clock/card_display.h"
#include "clock/card_editor_panel.h"
#include "clock/leave_balances.h"
#include "store/card.h"
#include "ui/look.h"
#include "ui/stepper.h"

namespace qvl {

namespace t = manager_panel_text;

namespace {

// The selectors depend on the object names and on the "class", "primary" and "finish" properties
// set below. Renaming one of them drops its look.
const char* const kStyle =
    "QFrame#managerControls { background: #f8f6f0; border: 1px solid #c9b98f; border-radius: 8px; }"
    "QFrame#managerControls QLabel, QFrame#managerControls QRadioButton { color: #1b1f24; }"
    "QFrame#managerControls QLabel.date { color: #1f3b57; font-weight: bold; }"
    "QFrame#managerControls QLabel#searching { color: #b3261e; font-weight: bold; }"
    "QComboBox { background: #ffffff; color: #1b1f24; border: 1px solid #9c8a5c; border-radius: 4px;"
    " padding: 2px 6px; }"
    "QListWidget#cardList { background: #ffffff; color: #1b1f24; border: 1px solid #9c8a5c; border-radius: 4px; }"
    "QListWidget#cardList::item:selected { background: #2d5379; color: #ffffff; }"
    "QFrame#managerControls QLabel#panelHeading { color: #1f3b57; }"
    "QLabel#cardCaption { color: #f4f1e8; font-weight: bold; }"
    "QLabel#department { color: #e9d9a6; }"
    "QLabel#listCaption { color: #f4f1e8; font-weight: bold; }"
    "QPushButton.command { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px;"
    " padding: 5px 10px; font-weight: bold; }"
    "QPushButton.command:hover { background: #fff4d6; }"
    "QPushButton.command:disabled { color: #a29f98; background: #c9c4b6; }"
    "QPushButton.command[finish=\"true\"] { background: #c9a14a; color: #13253a; }"
    "QPushButton.command[primary=\"true\"] { background: #2d5379; color: #ffffff; border-color: #c9a14a; }"
    "QPushButton.command[primary=\"true\"]:hover { background: #3a6994; }";

// The column of the list, and of the card editor while a card is edited.
// Room for a card's dates and a usual name in the card list at 1024x768.
constexpr int kListWidth = 190;
// The column is widened to this while a card is edited, and set back to kListWidth by closeEditor.
constexpr int kEditorWidth = CardEditorPanel::kWidth;

// The "class" property matches the QPushButton.command rules. With auto-default off, a focused
// button does not become the default button that Enter presses.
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
    // Holds only a reference, so the wrapped prompter must outlive this wrapper.
    explicit BeepingPrompter(Prompter& inner) : inner_(inner) {}
    void notify(const Notice& n) override {
        // Only critical notices beep; other notices and all questions pass through unchanged.
        if (n.icon == Icon::Critical) QApplication::beep();
        inner_.notify(n);
    }
    bool ask(const Notice& n) override { return inner_.ask(n); }

private:
    Prompter& inner_;
};

}  // namespace

// session_ is given *beeping_, so beeping_ has to be created before it.
ManagerPanel::ManagerPanel(const ProgramFolder& folder, EmployeeStore& employees, const Settings& settings,
                           const Clock& clock, Prompter& prompter, ManagerDateRange& range, QWidget* parent)
    : QWidget(parent),
      prompter_(prompter),
      folder_(folder),
      employeeStore_(employees),
      settings_(settings),
      clock_(clock),
      beeping_(std::make_unique<BeepingPrompter>(prompter)),
      session_(folder, employees, clock, settings.dates, *beeping_, range) {
    setObjectName(QStringLiteral("managerPanel"));
    setStyleSheet(QLatin1String(kStyle));

    // The card takes the room it needs; the choosers go above it and the
    // list with the commands in the narrow column beside it.
    display_ = new CardDisplay(settings_, clock_, prompter_, this);
    display_->setManagerPanel(true);
    display_->setCloseButtonShown(false);
    connect(display_, &CardDisplay::updateInfoClicked, this, &ManagerPanel::updateInfo);
    // While no card is being edited, a project choice on the display needs nothing here. During an
    // edit, a refused change shows the edit's own project again.
    connect(display_, &CardDisplay::projectChosen, this, [this](int project) {
        // Another project while editing: save or cancel first.
        if (edit_ && !edit_->chooseProject(project)) display_->showProject(edit_->project());
    });
    auto* body = new QHBoxLayout;
    body->setSpacing(6);
    // The list column goes first, so it sits to the left of the card.
    body->addWidget(buildListColumn());
    body->addWidget(display_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(buildChoosers());
    layout->addLayout(body, 1);
    // Built last because the menus connect to statusButton_, printButton_, emailButton_ and
    // transportButton_, which buildListColumn creates.
    buildMenus();
}

ManagerPanel::~ManagerPanel() = default;

// ---- Building ---------------------------------------------------------------------------

QWidget* ManagerPanel::buildChoosers() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("managerControls"));
    box->setFont(ui::font(10));

    // Builds one date button, its label and its stepper into row. It stores the button and label
    // in the members passed by reference. end chooses whether the row drives the end date or the
    // start date.
    auto dateRow = [&](const char* caption, const char* name, QPushButton*& button, QLabel*& label, bool end,
                       QHBoxLayout* row) {
        button = commandButton(caption, name, box);
        button->setToolTip(QStringLiteral("Click for the calendar, right click for today"));
        // The event filter catches right clicks on the button (see eventFilter).
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, end] { pickDate(end); });
        label = new QLabel(box);
        label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
        label->setProperty("class", "date");
        label->setFont(ui::font(10, true));
        // The width is sized for a long date, so the row does not shift as shorter dates are
        // shown.
        label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("September 30, 2026")) + 8);
        auto* stepper = new ui::Stepper((std::string(name) + "Stepper").c_str(), box);
        connect(stepper, &ui::Stepper::stepped, this, [this, end](int delta) {
            // The session moves the date by delta; the labels are then read back from the session
            // rather than computed here.
            end ? session_.stepEnd(delta) : session_.stepStart(delta);
            showDates();
        });
        row->addWidget(button);
        row->addWidget(label);
        row->addWidget(stepper);
        row->addSpacing(14);
    };
    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    dateRow(t::StartDate, "startDate", startButton_, startLabel_, false, first);
    dateRow(t::EndDate, "endDate", endButton_, endLabel_, true, first);

    current_ = new QRadioButton(QLatin1String(t::Current), box);
    current_->setObjectName(QStringLiteral("current"));
    past_ = new QRadioButton(QLatin1String(t::Past), box);
    past_->setObjectName(QStringLiteral("past"));
    auto* sources = new QButtonGroup(box);
    // The ids 0 and 1 are what the idClicked handler maps to Current and Past.
    sources->addButton(current_, 0);
    sources->addButton(past_, 1);
    connect(sources, &QButtonGroup::idClicked, this, [this](int id) {
        session_.chooseSource(id == 0 ? EmployeeSource::Current : EmployeeSource::Past);
        // A new source changes the employee choices, so both choosers and the list are rebuilt.
        showChoosers();
        showList();
    });
    first->addWidget(current_);
    first->addWidget(past_);
    first->addStretch(1);

    // Shown only while showCards runs its search.
    searching_ = new QLabel(QLatin1String(card_list_text::Searching), box);
    searching_->setObjectName(QStringLiteral("searching"));
    searching_->setVisible(false);
    first->addWidget(searching_);
    first->addSpacing(10);
    auto* heading = new QLabel(QStringLiteral("Manage Cards"), box);
    heading->setObjectName(QStringLiteral("panelHeading"));
    heading->setFont(ui::font(12, true));
    first->addWidget(heading);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addLayout(first);
    return box;
}

QWidget* ManagerPanel::buildListColumn() {
    auto* column = new QFrame(this);
    column->setObjectName(QStringLiteral("managerList"));
    column->setFixedWidth(kListWidth);
    listColumn_ = column;
    column->setFont(ui::font(10));

    // The column is narrow: its texts are set condensed.
    QFont narrow = ui::font(9);
    narrow.setStretch(QFont::Condensed);
    auto chooser = [&](const char* name) {
        auto* box = new QComboBox(column);
        box->setFont(narrow);
        box->setObjectName(QLatin1String(name));
        box->setMaxVisibleItems(16);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
        // The entries are longer than the column is wide: the list that
        // drops down shows them whole.
        box->view()->setMinimumWidth(300);
        return box;
    };
    employees_ = chooser("employees");
    // activated fires only for user choices, so the refills in showChoosers do not reach the
    // session.
    connect(employees_, &QComboBox::activated, this, [this](int index) {
        session_.chooseEmployee(index);
        showList();
    });
    projects_ = chooser("projects");
    connect(projects_, &QComboBox::activated, this, [this](int index) {
        session_.chooseProject(index);
        showList();
    });
    auto* show = commandButton(t::ShowCards, "showCards", column);
    show->setProperty("primary", true);
    connect(show, &QPushButton::clicked, this, &ManagerPanel::showCards);

    listCaption_ = new QLabel(column);
    listCaption_->setObjectName(QStringLiteral("listCaption"));
    stepper_ = new ui::Stepper("listStepper", column);
    connect(stepper_, &ui::Stepper::stepped, this, [this](int delta) {
        // The stepper moves one card (three lines) at a time.
        const int line = std::clamp(session_.selectedLine() + 3 * delta, 0, session_.stepperMaximum());
        selectLine(line);
    });
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(listCaption_, 1);
    captionRow->addWidget(stepper_);

    list_ = new QListWidget(column);
    list_->setObjectName(QStringLiteral("cardList"));
    QFont listFont = ui::font(8);
    listFont.setStretch(QFont::Condensed);
    list_->setFont(listFont);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTextElideMode(Qt::ElideNone);  // the separator lines run to the edge
    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 comes from clearing the list. The equal-row check stops the re-selection below
        // from looping.
        if (row < 0 || row == session_.selectedLine()) return;
        selectLine(row);
        // A click on a card's second or third line selects the card's first
        // line; the click itself selects the clicked line after this signal,
        // so the first line is selected again once the click is done.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Blocked so that restoring the card's first line does not run this handler again.
                const QSignalBlocker block(list_);
                list_->setCurrentRow(session_.selectedLine());
            },
            Qt::QueuedConnection);
    });

    // The selected card's name and its employee's department.
    cardCaption_ = new QLabel(column);
    cardCaption_->setObjectName(QStringLiteral("cardCaption"));
    cardCaption_->setWordWrap(true);
    cardCaption_->setFont(narrow);
    department_ = new QLabel(column);
    department_->setObjectName(QStringLiteral("department"));
    department_->setFont(narrow);

    // The card commands, shown only while the list holds cards. A "Delete"
    // button would do nothing: cards are deleted through "Change Status".
    cardCommands_ = new QWidget(column);
    auto* cardColumn = new QVBoxLayout(cardCommands_);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(4);
    // Edit is connected here. Change Status, Print and Email open the menus connected in
    // buildMenus.
    QPushButton* edit = commandButton(t::EditCard, "editCard", cardCommands_);
    connect(edit, &QPushButton::clicked, this, &ManagerPanel::editCard);
    statusButton_ = commandButton(t::ChangeStatus, "changeStatus", cardCommands_);
    printButton_ = commandButton(t::Print, "print", cardCommands_);
    emailButton_ = commandButton(t::EmailCards, "emailCards", cardCommands_);
    for (QPushButton* b : {edit, statusButton_, printButton_, emailButton_}) cardColumn->addWidget(b);
    transportButton_ = commandButton(t::Transport, "transport", column);
    QPushButton* timesheet = commandButton(t::Timesheet, "timesheet", column);
    connect(timesheet, &QPushButton::clicked, this, &ManagerPanel::openTimesheet);
    QPushButton* finished = commandButton(t::Finished, "finished", column);
    finished->setProperty("finish", true);
    connect(finished, &QPushButton::clicked, this, &ManagerPanel::finish);

    // The card editor takes the place of the list and the commands.
    editor_ = new CardEditorPanel(prompter_, column);
    editor_->setVisible(false);
    connect(editor_, &CardEditorPanel::saveClicked, this, &ManagerPanel::saveEdit);
    connect(editor_, &CardEditorPanel::cancelClicked, this, &ManagerPanel::cancelEdit);
    connect(editor_, &CardEditorPanel::updateInfoClicked, this, &ManagerPanel::updateInfo);
    connect(editor_, &CardEditorPanel::projectListClicked, this, &ManagerPanel::pickProject);

    listPart_ = new QWidget(column);
    auto* part = new QVBoxLayout(listPart_);
    part->setContentsMargins(0, 0, 0, 0);
    part->setSpacing(4);
    part->addWidget(show);
    part->addSpacing(4);
    part->addLayout(captionRow);
    part->addWidget(list_, 1);
    part->addWidget(cardCaption_);
    part->addWidget(department_);
    part->addSpacing(2);
    part->addWidget(cardCommands_);
    part->addWidget(transportButton_);
    part->addWidget(timesheet);

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(employees_);
    layout->addWidget(projects_);
    layout->addWidget(listPart_, 1);
    layout->addWidget(editor_, 1);
    layout->addSpacing(6);
    layout->addWidget(finished);
    return column;
}

// Parented to the panel, so the menus live as long as the panel.
QMenu* ManagerPanel::makeMenu(const char* name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void ManagerPanel::buildMenus() {
    statusMenu_ = makeMenu("statusMenu");
    QMenu* close = statusMenu_->addMenu(QLatin1String(t::CloseCard));
    close->setObjectName(QStringLiteral("closeMenu"));
    // The "Delete Cards" submenu is created on the first entry with no menu of its own. It
    // therefore comes after Reopen, and both delete entries share it.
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
        // Copied out so that each action's lambda holds its own command by value.
        const StatusCommand command = e.command;
        connect(menu->addAction(QLatin1String(e.caption)), &QAction::triggered, this,
                [this, command] { runStatus(command); });
    }
    connect(statusButton_, &QPushButton::clicked, this, [this] { popUp(statusMenu_, statusButton_); });

    printMenu_ = makeMenu("printMenu");
    connect(printMenu_->addAction(QLatin1String(t::PrintSelected)), &QAction::triggered, this,
            [this] { printCards(PrintCardsMode::PrintSelected); });
    connect(printMenu_->addAction(QLatin1String(t::PrintAll)), &QAction::triggered, this,
            [this] { printCards(PrintCardsMode::PrintAll); });
    // Exporting cards is reached through this submenu only, so it is shown.
    QMenu* exportMenu = printMenu_->addMenu(QLatin1String(t::ExportMenu));
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    connect(exportMenu->addAction(QLatin1String(t::PrintSelected)), &QAction::triggered, this,
            [this] { printCards(PrintCardsMode::ExportSelected); });
    connect(exportMenu->addAction(QLatin1String(t::PrintAll)), &QAction::triggered, this,
            [this] { printCards(PrintCardsMode::ExportAll); });
    connect(printButton_, &QPushButton::clicked, this, [this] { popUp(printMenu_, printButton_); });

    transportMenu_ = makeMenu("transportMenu");
    connect(transportMenu_->addAction(QLatin1String(t::TransportTo)), &QAction::triggered, this,
            &ManagerPanel::transportOut);
    connect(transportMenu_->addAction(QLatin1String(t::TransportFrom)), &QAction::triggered, this,
            &ManagerPanel::transportIn);
    connect(transportButton_, &QPushButton::clicked, this, [this] { popUp(transportMenu_, transportButton_); });

    emailMenu_ = makeMenu("emailMenu");
    connect(emailMenu_->addAction(QLatin1String(t::EmailSelected)), &QAction::triggered, this,
            [this] { emailCards(false); });
    connect(emailMenu_->addAction(QLatin1String(t::EmailAll)), &QAction::triggered, this,
            [this] { emailCards(true); });
    connect(emailButton_, &QPushButton::clicked, this, [this] { popUp(emailMenu_, emailButton_); });
}

// Opens the menu at the button's top-right corner, and blocks until an entry is chosen or the menu
// is dismissed.
void ManagerPanel::popUp(QMenu* menu, QPushButton* under) {
    // Each entry acts through its own connection; the choice itself is not needed here.
    (void)menu->exec(under->mapToGlobal(QPoint(under->width(), 0)));
}

// ---- Showing --------------------------------------------------------------------------------

void ManagerPanel::open(const std::string& department) {
    // The session opens first; the dates, choosers and list are then read back from it in that
    // order.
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
        // A name longer than the column keeps its start and its number; the
        // whole line is its tool tip.
        const QFontMetrics metrics(list_->font());
        // The room is the viewport width less 4 px of margin.
        const int room = list_->viewport()->width() - 4;
        for (const std::string& line : session_.lines()) {
            const QString text = ui::latin1(line);
            auto* item = new QListWidgetItem(text, list_);
            // A line made only of dashes, or an empty line, is a separator: it gets no tool tip
            // and is never elided.
            if (line.find_first_not_of('-') == std::string::npos) continue;
            item->setToolTip(text.trimmed());
            // ElideMiddle keeps both the start of the name and the card number at the end.
            if (metrics.horizontalAdvance(text) > room) item->setText(metrics.elidedText(text, Qt::ElideMiddle, room));
        }
        // Set inside the blocker, so restoring the selection does not call selectLine.
        list_->setCurrentRow(session_.selectedLine());
    }
    listCaption_->setText(ui::latin1(session_.listCaption()));
    // The card commands and the stepper are shown only while the session lists cards.
    const bool cards = session_.commandsShown();
    cardCommands_->setVisible(cards);
    stepper_->setEnabled(cards);
    showSelectedCard();
}

void ManagerPanel::showSelectedCard(int project) {
    const std::string path = session_.selectedPath();
    // With no selected path, Update Info is hidden and the display is cleared.
    display_->setUpdateInfoShown(!path.empty());
    cardCaption_->setText(ui::latin1(session_.cardCaption()));
    cardCaption_->setVisible(!cardCaption_->text().isEmpty());
    const std::string department = session_.selectedDepartment();
    department_->setText(department.empty() ? QString() : QStringLiteral("Department: ") + ui::latin1(department));
    department_->setVisible(!department.empty());
    if (path.empty()) {
        display_->clearCard();
        return;
    }
    // The card is read without its lock: the manager only looks at it.
    CardReadResult read = readCard(path);
    if (!read.card) {
        display_->clearCard();
        // A refused file is explained with the refusal reason; any other failure gets a plain
        // could-not-read text.
        const std::string why = read.error == CardReadError::Refused ? refusedFileText("The time card " + path, read.refusal) + "."
                                                                     : "The time card " + path + " could not be read.";
        prompter_.notify({why, "Time Card Not Available", Icon::Exclamation});
        return;
    }
    // The panel owns card_; the display keeps a pointer to it, so card_ must stay until the
    // display is cleared or given another card.
    card_ = std::move(*read.card);
    PrevCardResult prev = LoadPrevCard(path, card_, settings_.dates);
    // A failure to load the neighbouring cards is reported, but the card itself is still shown.
    if (prev.error) prompter_.notify(*prev.error);
    neighbours_ = std::move(prev.cards);
    // Each newly selected card is shown from its front side.
    if (display_->backShown()) display_->flip();
    display_->setCard(&card_, path, &neighbours_, project);
    // A current employee's balances as the table holds them now (a saved
    // edit of leave has moved them); a past employee has none to show.
    display_->setLeaveBalances(selectedEmployee() ? leaveBalancesOfSlot(employeeStore_, session_.selectedCard()->slot,
                                                                        folder_, settings_)
                                                  : std::nullopt);
}

// ---- Commands -------------------------------------------------------------------------------

void ManagerPanel::showCards() {
    searching_->setVisible(true);
    // The search blocks the event loop, so the label is painted now rather than at the next event.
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
    // The session may move the line, for instance to a card's first line. The list therefore
    // follows the session's line, not the argument.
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
    // The owner hears of a change only when the session reports that the status change went on.
    if (wentOn) Q_EMIT cardsChanged();
}

void ManagerPanel::transportOut() {
    // Only transporting out is checked first; transporting in always opens the window.
    if (!session_.transportOutAllowed()) return;
    runPrintWindow(PrintCardsMode::TransportOut, {});
}

void ManagerPanel::transportIn() { runPrintWindow(PrintCardsMode::TransportIn, {}); }

void ManagerPanel::printCards(PrintCardsMode mode) {
    const bool all = mode == PrintCardsMode::PrintAll || mode == PrintCardsMode::ExportAll;
    std::vector<CardToPrint> cards = cardsToPrint(all);
    // With nothing selected and nothing listed, no window opens.
    if (cards.empty()) return;
    runPrintWindow(mode, std::move(cards));
}

void ManagerPanel::emailCards(bool allListed) {
    // The file holds the text of the cards as they are on disk now.
    (void)EmailCards(folder_, cardsToPrint(allListed), settings_, clock_.today(), *beeping_, mail_);  // told
}

// With allListed, every listed card is included, its relative path made absolute. Otherwise only
// the selected card is included, or none when nothing is selected.
std::vector<CardToPrint> ManagerPanel::cardsToPrint(bool allListed) const {
    std::vector<CardToPrint> out;
    if (allListed) {
        for (const ListedCard& c : session_.cards()) out.push_back({session_.absolutePath(c.relativePath), {}, {}});
    } else if (!session_.selectedPath().empty()) {
        out.push_back({session_.selectedPath(), {}, {}});
    }
    return out;
}

void ManagerPanel::runPrintWindow(PrintCardsMode mode, std::vector<CardToPrint> cards) {
    // Injected questions take precedence. Otherwise one WindowYesNoCancel is created on first use
    // and kept for later runs.
    if (!printQuestions_ && !windowQuestions_) windowQuestions_ = std::make_unique<WindowYesNoCancel>(this);
    PrintCardsContext context{folder_};
    context.employees = &employeeStore_;
    context.settings = &settings_;
    context.clock = &clock_;
    context.prompter = beeping_.get();
    context.questions = printQuestions_ ? printQuestions_ : windowQuestions_.get();
    context.printers = printers_;
    // A drives_ hook, when set, replaces storageDrives().
    context.drives = drives_ ? drives_() : storageDrives();
    const PrintCardsResult result = Form17::Run(this, mode, std::move(context), std::move(cards), session_.cards());
    if (!result.employeesAdded) return;
    // New employees: the chooser lists the current employees again with
    // "All" chosen, and the racks follow the employee list.
    session_.chooseSource(EmployeeSource::Current);
    showChoosers();
    showList();
    Q_EMIT cardsChanged();
}

void ManagerPanel::finish() {
    // If the session refuses to finish, the panel stays as it is and nothing is emitted.
    if (!session_.finish()) return;
    display_->clearCard();
    Q_EMIT finished();
}

// ---- The card editor -----------------------------------------------------------------------

void ManagerPanel::setAskTips(std::function<std::optional<std::string>()> askTips) {
    editor_->setAskTips(std::move(askTips));
}

// Returns null for past employees, for slot 0, and for slots at or beyond the table's size. For
// example, with 50 slots, slot 50 gives null.
const EmployeeRecord* ManagerPanel::selectedEmployee() const {
    const ListedCard* card = session_.selectedCard();
    if (!card || session_.source() != EmployeeSource::Current || card->slot <= 0 ||
        card->slot >= static_cast<int>(employeeStore_.slots.size()))
        return nullptr;
    return &employeeStore_.slots[static_cast<size_t>(card->slot)];
}

void ManagerPanel::editCard() {
    if (edit_ || !session_.selectedCard()) return;
    const std::string path = session_.selectedPath();
    // Slot 0 stands for no current employee, as it does for a past employee's card.
    const int slot = selectedEmployee() ? session_.selectedCard()->slot : 0;
    // The lists wait while the card's lock is taken.
    employees_->setEnabled(false);
    projects_->setEnabled(false);
    list_->setEnabled(false);
    // The lists are disabled before the card's lock is taken and enabled again only if the edit
    // fails to open.
    edit_ = ManagerCardEdit::open(folder_, employeeStore_, settings_, *beeping_, path, slot, display_->shownProject());
    if (!edit_) {  // refused or held: the user was told
        employees_->setEnabled(true);
        projects_->setEnabled(true);
        list_->setEnabled(true);
        return;
    }
    session_.setEditorOpen(true);
    if (display_->backShown()) display_->flip();
    display_->setUpdateInfoShown(false);
    display_->setCard(&edit_->card(), path, &neighbours_, edit_->project());
    listPart_->setVisible(false);
    // The column widens to the editor's width while the list part is hidden.
    listColumn_->setFixedWidth(kEditorWidth);
    editor_->setVisible(true);
    editor_->setCancelCaption(QLatin1String(editor_text::Cancel));
    editor_->setManagementCommands(true);
    // The editor is attached to the edit's own editor and to the display, starting in time-entry
    // mode.
    editor_->attach(&edit_->editor(), display_, EditMode::TimeEntries);
}

void ManagerPanel::saveEdit() {
    // Not written (declined, or the user was told why): the editor stays.
    if (!edit_ || !edit_->save(clock_.now())) return;
    closeEditor();
}

void ManagerPanel::cancelEdit() {
    if (!edit_) return;
    edit_->cancel();
    closeEditor();
}

// The editor is put away and the card shown again from its file.
void ManagerPanel::closeEditor() {
    // Read before edit_ is destroyed, so the reread card shows the project that was being edited.
    const int project = edit_->project();
    editor_->detach();
    editor_->setVisible(false);
    // The display points into edit_'s card, so it is cleared before edit_ is reset.
    display_->clearCard();
    edit_.reset();
    session_.setEditorOpen(false);
    employees_->setEnabled(true);
    projects_->setEnabled(true);
    list_->setEnabled(true);
    listPart_->setVisible(true);
    listColumn_->setFixedWidth(kListWidth);
    // The card is read again from its file, so a cancelled edit shows the unchanged card.
    showSelectedCard(project);
}

// The project list in its picker form: "Add" or "Replace" change the card
// being edited, which the editor's Save writes. An added project becomes
// the one shown and edited; the card's project menu shows the change.
void ManagerPanel::pickProject() {
    if (!edit_) return;
    const ProjectPick pick = ProjectPicker::pick(this, folder_, session_.selectedDepartment(), edit_->card(),
                                                 edit_->project(), *beeping_);
    if (!pick.changed) return;
    // The picker has changed the card's project list, so the display and editor are pointed at the
    // card again. The editor keeps its current mode.
    edit_->projectListChanged(pick.shownRecord);
    display_->setCard(&edit_->card(), edit_->path(), &neighbours_, edit_->project());
    editor_->attach(&edit_->editor(), display_, edit_->editor().mode());
}

void ManagerPanel::updateInfo() {
    const EmployeeRecord* employee = selectedEmployee();
    if (edit_) {
        // Written under the editor's lock; the other edits stay unsaved.
        if (edit_->updateInfo(employee)) display_->DisplayCardTimes();
        return;
    }
    const std::string path = session_.selectedPath();
    if (path.empty()) return;
    // showSelectedCard turns the display to the front, so the back side is turned up again
    // afterwards if it was showing.
    const bool back = display_->backShown();
    // For a past employee, employee is null here.
    if (!UpdateCardInfo(path, employee, *beeping_)) return;
    showSelectedCard(display_->shownProject());
    if (back && !display_->backShown()) display_->flip(true);
}

void ManagerPanel::openTimesheet() {
    Form8::Run(this, folder_, employeeStore_, settings_, clock_, *beeping_, timesheetDates_, printers_);
    // After the timesheet window closes, the selected card is shown again from its file.
    showSelectedCard();
}

void ManagerPanel::pickDate(bool end) {
    // The labels follow each "Insert" while the calendar stays open.
    const auto follow = [this](const CalendarDates& d) {
        session_.setFromCalendar(d);
        showDates();
    };
    if (const auto picked = Form9::Pick(this, end ? CalendarMode::ManagerEnd : CalendarMode::ManagerStart,
                                        session_.calendarDates(), clock_.today(), prompter_, follow))
        follow(*picked);
}

bool ManagerPanel::eventFilter(QObject* watched, QEvent* event) {
    // A right click on a date button makes that date today, without the calendar.
    if ((watched == startButton_ || watched == endButton_) && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // Returning true consumes the press, so the button does not also open the calendar.
        watched == endButton_ ? session_.endToday() : session_.startToday();
        showDates();
        return true;
    }
    // Typing in the card list does nothing; the stepper moves through it.
    if (watched == list_ && event->type() == QEvent::KeyPress) return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace qvl

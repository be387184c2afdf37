/*
 * Edits the open time card through a CardEditor while drawing the result on a CardDisplay, as a
 * fixed-width side panel with a time-entry page and a compensation page. attach() ties the panel
 * to an editor and a display: it routes the display's cell clicks to clickCell, turns on the blink
 * timer and draws. Every user action (mode buttons, keypad, keys, command buttons, compensation
 * types, scroll bars, miles list) calls into the editor first and then calls refresh(),
 * showBoxes() or showComp() to copy the editor's state back into the widgets. refresh() ends in
 * showMarks(), which gives the display a function marking the cells a click can choose and redraws
 * the card. Every handler does nothing while no editor is attached, that is before attach() and
 * after detach().
 */
#include "clock/card_editor_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "cards/card_editor_text.h"
#include "cards/leave_balance.h"
#include "ui/look.h"

namespace qvl {

namespace t = editor_text;

namespace {

// The rules with a class name (key, command, head, available) go with the "class" property the
// code sets on buttons and labels. [box="true"] matches the time boxes and the amount values, and
// [primary="true"] matches the Save button. Every panel rule is scoped under the object name
// CardEditor, which the constructor gives the frame.
const char* const kStyle =
    "QFrame#CardEditor { background: #f8f6f0; border: 1px solid #c9b98f; border-radius: 8px; }"
    "QFrame#CardEditor QLabel, QFrame#CardEditor QRadioButton, QFrame#CardEditor QCheckBox { color: #1b1f24; }"
    "QFrame#CardEditor QLabel#editorTitle { background: #1f3b57; color: #ffffff; border-bottom: 2px solid #c9a14a;"
    " border-top-left-radius: 7px; border-top-right-radius: 7px; padding: 4px 8px; }"
    "QLabel#selectText { color: #1f3b57; }"
    "QLabel[box=\"true\"] { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 3px; }"
    "QLabel.available { color: #1f3b57; }"
    "QLabel.head { color: #6b5a33; font-weight: bold; }"
    "QPushButton.key { background: #ffffff; color: #13253a; border: 1px solid #8c7b55; border-radius: 5px;"
    " font-weight: bold; min-height: 22px; }"
    "QPushButton.key:pressed { background: #c9a14a; }"
    "QPushButton.key:disabled { color: #b5b0a4; border-color: #cfc7b2; }"
    "QPushButton.command { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px;"
    " padding: 3px 2px; font-weight: bold; }"
    "QPushButton.command:hover { background: #fff4d6; }"
    "QPushButton.command:disabled { color: #a29f98; background: #d8d3c5; }"
    "QPushButton.command[primary=\"true\"] { background: #2d5379; color: #ffffff; border-color: #c9a14a; }"
    "QListWidget#milesList { background: #ffffff; color: #1b1f24; border: 1px solid #9c8a5c; }"
    "QListWidget#milesList::item:selected { background: #2d5379; color: #ffffff; }";

// The selected compensation or miles cell: the colours of a selected IN cell.
constexpr Rgb kChosenPaper{0x00, 0xA0, 0x00};
constexpr Rgb kChosenInk{0xFF, 0xFF, 0xFF};

// Unpacks a 0xRRGGBB value; the casts keep the low byte of each shift. For example 0x00A000 gives
// {0x00, 0xA0, 0x00}, and any bits above the red byte are dropped.
Rgb rgbOf(uint32_t c) {
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)};
}

// Pads to at least two digits: 7 gives "07". 123 stays "123", because the field width is only a
// minimum.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The keys must keep reaching the panel's own keyPressEvent. For that reason no button, radio
// button, scroll bar or list in the panel takes the focus away from it.
void noFocus(QWidget* w) { w->setFocusPolicy(Qt::NoFocus); }

}  // namespace

// autoDefault is off so that Enter never clicks a command button. Enter is left to keyPressEvent,
// which maps it to insert().
QPushButton* CardEditorPanel::commandButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("class", "command");
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    noFocus(b);
    return b;
}

// Nothing is attached yet: editor_ is null, so every handler wired here returns at once until
// attach() is called.
CardEditorPanel::CardEditorPanel(Prompter& prompter, QWidget* parent) : QFrame(parent), prompter_(prompter) {
    setObjectName(QStringLiteral("CardEditor"));
    setStyleSheet(QLatin1String(kStyle));
    setFont(ui::font(9));
    setFocusPolicy(Qt::StrongFocus);  // the panel itself takes the keys
    setFixedWidth(kWidth);

    auto* title = new QLabel(QLatin1String(t::PanelTitle), this);
    title->setObjectName(QStringLiteral("editorTitle"));
    title->setFont(ui::font(11, true));
    auto* help = new QToolButton(title);
    help->setObjectName(QStringLiteral("keyboardHelp"));
    help->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    help->setToolTip(QLatin1String(t::KeyboardTitle));
    help->setAutoRaise(true);
    help->setCursor(Qt::PointingHandCursor);
    noFocus(help);
    connect(help, &QToolButton::clicked, this, &CardEditorPanel::showKeyboardHelp);

    // The caption texts carry blanks, and the trimmed text is what the radio buttons show.
    timeMode_ = new QRadioButton(QLatin1String(t::TimeEntries).trimmed(), this);
    timeMode_->setObjectName(QStringLiteral("timeEntries"));
    compMode_ = new QRadioButton(QLatin1String(t::OtherCompensation).trimmed(), this);
    compMode_->setObjectName(QStringLiteral("otherCompensation"));
    for (QRadioButton* r : {timeMode_, compMode_}) {
        r->setFont(ui::font(9, true));
        noFocus(r);
    }
    // This runs after the loop on purpose: the compensation caption ends up one point smaller than
    // the time caption.
    compMode_->setFont(ui::font(8, true));
    // The group ids carry the mode: id 0 picks TimeEntries and any other id picks
    // OtherCompensation. idClicked fires only on clicks, not on the setChecked calls in refresh(),
    // so redrawing does not feed back into chooseMode.
    auto* modes = new QButtonGroup(this);
    modes->addButton(timeMode_, 0);
    modes->addButton(compMode_, 1);
    connect(modes, &QButtonGroup::idClicked, this,
            [this](int id) { chooseMode(id == 0 ? EditMode::TimeEntries : EditMode::OtherCompensation); });

    // The page order matters: refresh() shows page 0 for time entries and page 1 for compensation.
    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildTimePage());
    pages_->addWidget(buildCompPage());

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(title, 1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 8);
    body->setSpacing(4);
    // This layout is set on the title label itself. The help button therefore sits at the right
    // end of the title bar, after a stretch.
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 2, 0);
    titleRow->addStretch(1);
    titleRow->addWidget(help);
    body->addWidget(timeMode_);
    body->addWidget(compMode_);
    body->addWidget(pages_, 1);
    body->addWidget(buildCommands());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    // The timer is started in attach() and stopped in detach(). Every 400 ms it flips blinkOn_, so
    // the next box to fill flashes green.
    blink_ = new QTimer(this);
    blink_->setObjectName(QStringLiteral("blinkTimer"));
    blink_->setInterval(400);
    connect(blink_, &QTimer::timeout, this, &CardEditorPanel::blink);
}

CardEditorPanel::~CardEditorPanel() = default;

// ---- Building -------------------------------------------------------------------------------

QWidget* CardEditorPanel::buildTimePage() {
    auto* page = new QWidget(this);
    select_ = new QLabel(QLatin1String(t::Select), page);
    select_->setObjectName(QStringLiteral("selectText"));
    select_->setWordWrap(true);
    select_->setFont(ui::font(8));

    // The time boxes: two hour digits, ":", two minute digits, AM/PM.
    QFont boxFont(QStringLiteral("DejaVu Sans Mono"));
    boxFont.setStyleHint(QFont::TypeWriter);
    boxFont.setPointSize(12);
    boxFont.setBold(true);
    auto* boxRow = new QHBoxLayout;
    boxRow->setSpacing(2);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        auto* b = new QLabel(page);
        b->setObjectName(QStringLiteral("timeBox_%1").arg(i));
        b->setProperty("box", true);
        b->setFont(boxFont);
        b->setAlignment(Qt::AlignCenter);
        // Boxes 0 to 3 hold the hour and minute digits and are 20 px wide. Box 4 holds AM/PM and
        // is 30 px wide.
        b->setFixedSize(i == 4 ? 30 : 20, 26);
        boxes_[i] = b;
    }
    colon_ = new QLabel(QStringLiteral(":"), page);
    colon_->setFont(boxFont);
    // Hours, colon, minutes, a 4 px gap, then the AM/PM box. The stretches on both sides keep the
    // row centred.
    boxRow->addStretch(1);
    boxRow->addWidget(boxes_[0]);
    boxRow->addWidget(boxes_[1]);
    boxRow->addWidget(colon_);
    boxRow->addWidget(boxes_[2]);
    boxRow->addWidget(boxes_[3]);
    boxRow->addSpacing(4);
    boxRow->addWidget(boxes_[4]);
    boxRow->addStretch(1);

    // The keypad.
    keypad_ = new QWidget(page);
    auto* keys = new QGridLayout(keypad_);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->setSpacing(3);
    // Each key captures its KeypadKey by value and sends it through pressKey(). The keypad's
    // buttons therefore follow the same path as the typed keys in keyPressEvent.
    auto key = [&](const QString& caption, const QString& name, KeypadKey k, int row, int col, int span = 1) {
        auto* b = new QPushButton(caption, keypad_);
        b->setObjectName(name);
        b->setProperty("class", "key");
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        noFocus(b);
        connect(b, &QPushButton::clicked, this, [this, k] { pressKey(k); });
        keys->addWidget(b, row, col, 1, span);
    };
    // Rows run from the top like a numeric keypad: 7 8 9 first, 1 2 3 last.
    const int layout[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int d = layout[r][c];
            key(QString::number(d), QStringLiteral("key%1").arg(d), digitKey(d), r, c);
        }
    // 0 takes two columns of row 3 and CE takes the third. Row 4 holds AM, PM and AC.
    key(QStringLiteral("0"), QStringLiteral("key0"), digitKey(0), 3, 0, 2);
    key(QStringLiteral("CE"), QStringLiteral("keyCE"), KeypadKey::CE, 3, 2);
    key(QStringLiteral("AM"), QStringLiteral("keyAM"), KeypadKey::AM, 4, 0);
    key(QStringLiteral("PM"), QStringLiteral("keyPM"), KeypadKey::PM, 4, 1);
    key(QStringLiteral("AC"), QStringLiteral("keyAC"), KeypadKey::AC, 4, 2);
    // Insert Time calls the same insert() as the Insert command and the Enter key.
    auto* insertTime = new QPushButton(QLatin1String(t::InsertTime), keypad_);
    insertTime->setObjectName(QStringLiteral("insertTime"));
    insertTime->setProperty("class", "key");
    insertTime->setAutoDefault(false);
    insertTime->setCursor(Qt::PointingHandCursor);
    noFocus(insertTime);
    connect(insertTime, &QPushButton::clicked, this, &CardEditorPanel::insert);
    keys->addWidget(insertTime, 5, 0, 1, 3);

    normalTime_ = new QRadioButton(QLatin1String(t::NormalTime).trimmed(), page);
    normalTime_->setObjectName(QStringLiteral("normalTime"));
    breakTime_ = new QRadioButton(QLatin1String(t::BreakTime).trimmed(), page);
    breakTime_->setObjectName(QStringLiteral("breakTime"));
    carryOver_ = new QCheckBox(QLatin1String(t::CarryOver).trimmed(), page);
    carryOver_->setObjectName(QStringLiteral("carryOver"));
    for (QWidget* w : std::initializer_list<QWidget*>{normalTime_, breakTime_, carryOver_}) noFocus(w);
    // id 1 is break time. A click reaches the editor only while one is attached; refresh() later
    // sets both buttons from editor_->breakTime().
    auto* kinds = new QButtonGroup(page);
    kinds->addButton(normalTime_, 0);
    kinds->addButton(breakTime_, 1);
    connect(kinds, &QButtonGroup::idClicked, this, [this](int id) {
        if (editor_) editor_->setBreakTime(id == 1);
    });
    // The connection uses clicked rather than toggled. showBoxes() can then set the box from the
    // editor without writing it back.
    connect(carryOver_, &QCheckBox::clicked, this, [this](bool on) {
        if (editor_) editor_->setCarryOver(on);
    });

    // The Project List button only forwards the click as projectListClicked;
    // setManagementCommands() decides whether it is shown.
    projectList_ = commandButton(QStringLiteral("Project List"), "projectList", page);
    projectList_->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    connect(projectList_, &QPushButton::clicked, this, &CardEditorPanel::projectListClicked);

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 2, 0, 0);
    v->setSpacing(5);
    v->addWidget(select_);
    v->addLayout(boxRow);
    v->addWidget(keypad_);
    v->addWidget(normalTime_);
    v->addWidget(breakTime_);
    v->addWidget(carryOver_);
    v->addStretch(1);
    v->addWidget(projectList_);
    return page;
}

QWidget* CardEditorPanel::buildCompPage() {
    auto* page = new QWidget(this);
    auto* heading = new QLabel(QLatin1String(t::SelectCompType), page);
    heading->setProperty("class", "head");
    heading->setFont(ui::font(8, true));
    heading->setWordWrap(true);

    // The types with their available balances (and the birthday) beside them.
    QFont narrow = ui::font(8);
    narrow.setStretch(QFont::SemiCondensed);
    auto* list = new QGridLayout;
    list->setContentsMargins(0, 0, 0, 0);
    list->setHorizontalSpacing(2);
    list->setVerticalSpacing(0);
    auto* availableHead = new QLabel(QLatin1String(t::Available), page);
    availableHead->setProperty("class", "head");
    availableHead->setFont(ui::font(7, true));
    list->addWidget(availableHead, 0, 1, Qt::AlignRight);
    // The button ids are the type indexes. This lets showComp() find the checked button with
    // compTypes_->button(editor_->compType()).
    compTypes_ = new QButtonGroup(page);
    int row = 1;
    for (const CompType& type : compTypes()) {
        auto* r = new QRadioButton(QLatin1String(type.caption), page);
        r->setObjectName(QStringLiteral("compType_%1").arg(type.index));
        r->setFont(narrow);
        // The captions end in blanks; the column shows them as far as it can.
        r->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        r->setMinimumWidth(QFontMetrics(narrow).horizontalAdvance(QLatin1String(type.caption).trimmed()) + 22);
        noFocus(r);
        compTypes_->addButton(r, type.index);
        list->addWidget(r, row, 0);
        // A balance label is made only for types with a balance and for the birthday. The other
        // slots of available_ stay null, and showComp() skips them.
        if (type.hasBalance || type.index == kCompTypeBirthday) {
            auto* a = new QLabel(page);
            a->setObjectName(QStringLiteral("available_%1").arg(type.index));
            a->setProperty("class", "available");
            a->setFont(narrow);
            a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            available_[static_cast<size_t>(type.index)] = a;
            list->addWidget(a, row, 1);
        }
        ++row;
    }
    list->setColumnStretch(0, 1);
    connect(compTypes_, &QButtonGroup::idClicked, this, &CardEditorPanel::chooseCompType);

    // The amount: hours and minutes, each from a scroll control.
    amount_ = new QWidget(page);
    auto* a = new QGridLayout(amount_);
    a->setContentsMargins(0, 4, 0, 0);
    a->setHorizontalSpacing(4);
    a->setVerticalSpacing(1);
    auto amountColumn = [&](const char* caption, const char* name, int maximum, QLabel*& value, int col) {
        auto* head = new QLabel(QLatin1String(caption), amount_);
        head->setProperty("class", "head");
        head->setFont(ui::font(8, true));
        value = new QLabel(QStringLiteral("00"), amount_);
        value->setObjectName(QLatin1String(name) + QStringLiteral("Value"));
        value->setProperty("box", true);
        value->setAlignment(Qt::AlignCenter);
        value->setFont(ui::font(11, true));
        value->setFixedHeight(24);
        auto* bar = new QScrollBar(Qt::Horizontal, amount_);
        bar->setObjectName(QLatin1String(name));
        bar->setRange(0, maximum);
        // Hours run from 0 to 99 with a page step of 8; minutes run from 0 to 59 with a page step
        // of 15.
        bar->setPageStep(maximum > 59 ? 8 : 15);
        noFocus(bar);
        const bool hours = col == 0;
        // Moving either bar sends both parts to the editor, taking the other part from the
        // editor's current amount. Example: with 02:30 held, moving the hours bar to 5 calls
        // setCompAmount(5, 30).
        connect(bar, &QScrollBar::valueChanged, this, [this, hours](int v) {
            if (!editor_) return;
            if (hours)
                setCompAmount(v, editor_->compMinutes());
            else
                setCompAmount(editor_->compHours(), v);
        });
        a->addWidget(head, 0, col, Qt::AlignHCenter);
        a->addWidget(value, 1, col);
        a->addWidget(bar, 2, col);
    };
    amountColumn(t::Hours, "compHours", 99, hours_, 0);
    amountColumn(t::Minutes, "compMinutes", 59, minutes_, 1);

    // Miles: the values a selected miles cell can take.
    milesList_ = new QListWidget(page);
    milesList_->setObjectName(QStringLiteral("milesList"));
    milesList_->setFont(ui::font(9));
    // Item rows equal the miles values: row 25 reads "025". This is why chooseMiles() can take the
    // clicked row as the value.
    for (int m = 0; m < kMilesValues; ++m) milesList_->addItem(QStringLiteral("%1").arg(m, 3, 10, QLatin1Char('0')));
    noFocus(milesList_);
    connect(milesList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseMiles(milesList_->row(item)); });

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 2, 0, 0);
    v->setSpacing(3);
    v->addWidget(heading);
    v->addLayout(list);
    v->addWidget(amount_);
    v->addWidget(milesList_, 1);
    v->addStretch(0);
    return page;
}

QWidget* CardEditorPanel::buildCommands() {
    auto* box = new QWidget(this);
    insert_ = commandButton(QLatin1String(t::Insert), "editorInsert", box);
    undo_ = commandButton(QLatin1String(t::Undo), "editorUndo", box);
    erase_ = commandButton(QLatin1String(t::Erase), "editorErase", box);
    cancel_ = commandButton(QLatin1String(t::Cancel), "editorCancel", box);
    save_ = commandButton(QLatin1String(t::Save), "editorSave", box);
    // The dynamic property selects the stylesheet's primary look for Save.
    save_->setProperty("primary", true);
    updateInfo_ = commandButton(QLatin1String(t::UpdateInfo), "editorUpdateInfo", box);
    connect(insert_, &QPushButton::clicked, this, &CardEditorPanel::insert);
    connect(undo_, &QPushButton::clicked, this, &CardEditorPanel::undo);
    connect(erase_, &QPushButton::clicked, this, &CardEditorPanel::erase);
    connect(cancel_, &QPushButton::clicked, this, &CardEditorPanel::cancelClicked);
    connect(save_, &QPushButton::clicked, this, &CardEditorPanel::saveClicked);
    connect(updateInfo_, &QPushButton::clicked, this, &CardEditorPanel::updateInfoClicked);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 4, 0, 0);
    g->setSpacing(3);
    g->addWidget(insert_, 0, 0);
    g->addWidget(undo_, 0, 1);
    g->addWidget(erase_, 1, 0);
    g->addWidget(cancel_, 1, 1);
    g->addWidget(save_, 2, 0);
    g->addWidget(updateInfo_, 2, 1);
    // A minimum width of 0 lets the two columns share the panel's fixed width, whatever the
    // caption lengths.
    for (QPushButton* b : {insert_, undo_, erase_, cancel_, save_, updateInfo_}) b->setMinimumWidth(0);
    return box;
}

// ---- Opening and closing --------------------------------------------------------------------

void CardEditorPanel::attach(CardEditor* editor, CardDisplay* display, EditMode mode) {
    // detach() first undoes any earlier display: its click connection, its marks and its
    // editor-shown flag. Attaching twice then leaves no stale connection.
    detach();
    editor_ = editor;
    display_ = display;
    selectedMilesDay_ = -1;
    // The connection is kept so that detach() can cut exactly this link to the display.
    cellClicks_ = connect(display_, &CardDisplay::cellClicked, this, &CardEditorPanel::clickCell);
    display_->setEditorShown(true);
    // An editor limited to compensation disables the time-entry mode button; the mode passed in is
    // still handed to the editor.
    timeMode_->setEnabled(!editor_->compensationOnly());
    editor_->setMode(mode);
    blink_->start();
    // refresh() needs display_ set, since it ends by giving the display its marks. setFocus() then
    // sends the keys to keyPressEvent.
    refresh();
    setFocus();
}

void CardEditorPanel::detach() {
    // This is callable when nothing is attached: only the timer is touched then, and the pointers
    // are nulled again.
    blink_->stop();
    if (display_) {
        disconnect(cellClicks_);
        // An empty CellMarks function leaves the front with no marks. Turning editorShown off lets
        // the display's legend button work again.
        display_->setCellMarks({});
        display_->setEditorShown(false);
    }
    editor_ = nullptr;
    display_ = nullptr;
}

void CardEditorPanel::setCancelCaption(const QString& caption) { cancel_->setText(caption); }

void CardEditorPanel::setManagementCommands(bool on) {
    // Update Info and Project List are shown or hidden together.
    updateInfo_->setVisible(on);
    projectList_->setVisible(on);
}

// ---- What the user does ---------------------------------------------------------------------

void CardEditorPanel::chooseMode(EditMode mode) {
    if (!editor_) return;
    editor_->setMode(mode);
    // A chosen miles day belongs to the mode it was chosen in, so a mode change forgets it.
    selectedMilesDay_ = -1;
    refresh();
}

// Only the kind of cell the current mode edits is acted on. A click the editor refuses changes
// nothing and draws nothing.
void CardEditorPanel::clickCell(CardCell kind, int index) {
    if (!editor_) return;
    switch (kind) {
    case CardCell::Time:
        if (editor_->mode() != EditMode::TimeEntries || !editor_->selectCell(index)) return;
        break;
    case CardCell::Comp:
        if (editor_->mode() != EditMode::OtherCompensation || editor_->milesEditing() ||
            !editor_->selectCompCell(index))
            return;
        break;
    case CardCell::Miles:
        // Miles are checked against the day's first compensation cell, 2 * index; day 3, for
        // example, checks compensation cell 6.
        if (!editor_->milesEditing() || !editor_->compCellEditable(2 * index)) return;
        selectedMilesDay_ = index;
        break;
    case CardCell::Tip: {
        // Tips ask for text through askTips_. A cancelled prompt (nullopt) or a text setTip
        // refuses leaves the card as it was. Only an accepted tip emits edited(); a selection
        // alone only redraws.
        if (!askTips_ || !editor_->compCellEditable(2 * index)) return;
        const std::optional<std::string> text = askTips_();
        if (!text || !editor_->setTip(index, *text)) return;
        refresh();
        Q_EMIT edited();
        return;
    }
    }
    refresh();
}

void CardEditorPanel::pressKey(KeypadKey key) {
    if (!editor_) return;
    // Resetting blinkOn_ shows the next box in black right after a key, and the next timer tick
    // turns it green. Only the boxes are redrawn, not the whole panel or the card.
    if (editor_->press(key) == KeyResult::Refused) QApplication::beep();
    blinkOn_ = false;
    showBoxes();
}

// Every result redraws the panel and the card. A Beep result beeps, and only Done emits edited(),
// so callers learn of real changes only.
void CardEditorPanel::result(EditResult r) {
    if (r == EditResult::Beep) QApplication::beep();
    refresh();
    if (r == EditResult::Done) Q_EMIT edited();
}

void CardEditorPanel::insert() {
    if (editor_) result(editor_->insert());
}

void CardEditorPanel::erase() {
    if (editor_) result(editor_->erase());
}

void CardEditorPanel::undo() {
    if (editor_) result(editor_->undo());
}

void CardEditorPanel::chooseCompType(int index) {
    // A type the editor refuses leaves everything as it was. An accepted type drops the chosen
    // miles day, since the type may change whether miles are being edited.
    if (!editor_ || !editor_->setCompType(index)) return;
    selectedMilesDay_ = -1;
    refresh();
}

// Only the compensation widgets are redrawn here; no edited() is emitted and the card is not
// redrawn.
void CardEditorPanel::setCompAmount(int hours, int minutes) {
    if (!editor_) return;
    editor_->setCompAmount(hours, minutes);
    showComp();
}

void CardEditorPanel::chooseMiles(int value) {
    // A miles cell must have been clicked first. Without one there is no day to write to, and the
    // list is disabled anyway.
    if (!editor_ || selectedMilesDay_ < 0) return;
    if (!editor_->setMiles(selectedMilesDay_, value)) return;
    refresh();
    Q_EMIT edited();
}

void CardEditorPanel::showKeyboardHelp() {
    prompter_.notify({t::Keyboard, t::KeyboardTitle, Icon::Information});
}

void CardEditorPanel::keyPressEvent(QKeyEvent* e) {
    // With no editor the key goes on to QFrame, as any key the panel does not handle does.
    if (!editor_) return QFrame::keyPressEvent(e);
    const int k = e->key();
    bool moved = false;
    // The arrow keys move the selection: Down and Up move to the next or previous cell, Right and
    // Left to the line below or above. Plus and minus stand for AM and PM.
    if (k == Qt::Key_Down) {
        moved = editor_->selectNext();
    } else if (k == Qt::Key_Up) {
        moved = editor_->selectPrevious();
    } else if (k == Qt::Key_Right) {
        moved = editor_->selectLineBelow();
    } else if (k == Qt::Key_Left) {
        moved = editor_->selectLineAbove();
    } else if (k == Qt::Key_Plus) {
        pressKey(KeypadKey::AM);
    } else if (k == Qt::Key_Minus) {
        pressKey(KeypadKey::PM);
    } else if (k == Qt::Key_Delete || k == Qt::Key_Backspace ||
               ((k == Qt::Key_Period || k == Qt::Key_Comma) && (e->modifiers() & Qt::KeypadModifier))) {
        pressKey(KeypadKey::CE);
    } else if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        pressKey(digitKey(k - Qt::Key_0));
    } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        insert();
    } else {
        return QFrame::keyPressEvent(e);
    }
    // Only an accepted move needs a full refresh. The other keys have already redrawn what they
    // change through pressKey() or insert().
    if (moved) refresh();
    e->accept();
}

// ---- Showing --------------------------------------------------------------------------------

void CardEditorPanel::refresh() {
    if (!editor_) return;
    const bool time = editor_->mode() == EditMode::TimeEntries;
    timeMode_->setChecked(time);
    compMode_->setChecked(!time);
    // This relies on the page order set in the constructor.
    pages_->setCurrentIndex(time ? 0 : 1);
    showBoxes();
    showComp();
    // While miles are being edited in compensation mode, values come from the miles list, so
    // Insert is disabled.
    insert_->setEnabled(!(editor_->mode() == EditMode::OtherCompensation && editor_->milesEditing()));
    undo_->setEnabled(editor_->undoEnabled());
    // This must come last: it redraws the card with marks that reflect the state set above.
    showMarks();
}

// Joins the text of the boxes that would be visible inside the panel, skipping the AM/PM box in
// 24-hour mode. Example: "0","7","3","0","PM" gives "0730PM". isVisibleTo(this) keeps this right
// while the panel itself is hidden; the const_cast only serves that call's parameter type.
QString CardEditorPanel::boxesText() const {
    QString s;
    for (QLabel* b : boxes_)
        if (b->isVisibleTo(const_cast<CardEditorPanel*>(this))) s += b->text();
    return s;
}

void CardEditorPanel::showBoxes() {
    const TimeKeypad& pad = editor_->keypad();
    const auto digits = pad.digitTexts();
    for (size_t i = 0; i < 4; ++i) boxes_[i]->setText(QString::fromStdString(digits[i]));
    boxes_[4]->setText(QString::fromStdString(pad.amPmText()));
    boxes_[4]->setVisible(!pad.twentyFourHour());
    const int next = pad.nextBox();
    // The next box can be the AM/PM box (index 4), so the loop covers all five boxes. Each box
    // gets its own colour rule, green only while blinkOn_ is set.
    for (int i = 0; i < 5; ++i) {
        const bool green = blinkOn_ && i == next;
        boxes_[static_cast<size_t>(i)]->setStyleSheet(green ? QStringLiteral("color: #00a000;")
                                                             : QStringLiteral("color: #000000;"));
    }
    // Digits can be typed only in time mode with a time cell selected.
    keypad_->setEnabled(editor_->mode() == EditMode::TimeEntries && editor_->selectedCell() >= 0);
    normalTime_->setChecked(!editor_->breakTime());
    breakTime_->setChecked(editor_->breakTime());
    carryOver_->setChecked(editor_->carryOver());
}

void CardEditorPanel::showComp() {
    // A type index with no button leaves the check as it was.
    if (QAbstractButton* b = compTypes_->button(editor_->compType())) b->setChecked(true);
    for (const CompType& type : compTypes()) {
        QLabel* a = available_[static_cast<size_t>(type.index)];
        if (!a) continue;
        a->setText(QString::fromStdString(type.index == kCompTypeBirthday ? editor_->birthdayText()
                                                                          : editor_->availableText(type.index)));
    }
    hours_->setText(twoDigits(editor_->compHours()));
    minutes_->setText(twoDigits(editor_->compMinutes()));
    for (auto* bar : amount_->findChildren<QScrollBar*>()) {
        // Blocking the bar's signals keeps setValue from calling setCompAmount() again while the
        // editor's own amount is shown.
        const QSignalBlocker block(bar);
        bar->setValue(bar->objectName() == QLatin1String("compHours") ? editor_->compHours() : editor_->compMinutes());
    }
    const bool miles = editor_->milesEditing();
    amount_->setVisible(!miles);
    milesList_->setVisible(miles);
    milesList_->setEnabled(miles && selectedMilesDay_ >= 0);
    if (miles && selectedMilesDay_ >= 0) {
        bool ok = false;
        // The miles text is parsed as a number to find its row: " 25" selects row 25. Text that
        // does not parse leaves no row selected and no scrolling.
        const int current = QString::fromStdString(editor_->milesText(selectedMilesDay_)).trimmed().toInt(&ok);
        const QSignalBlocker block(milesList_);
        milesList_->setCurrentRow(ok ? current : -1);
        if (ok) milesList_->scrollToItem(milesList_->item(current), QAbstractItemView::PositionAtCenter);
    }
}

// The editor's marks on the card: the cells a click can choose in the
// present mode, the selected one coloured; then the card is drawn again.
void CardEditorPanel::showMarks() {
    // The function copies the editor pointer, the miles day and the tips flag, so the editor's
    // state is read at each drawing while the miles day stays as it was at this call. This is why
    // every change to selectedMilesDay_ is followed by refresh(). A chosen cell gets the editor's
    // colours for time cells, and fixed white-on-green for compensation and miles cells.
    CardEditor* editor = editor_;
    const int milesDay = selectedMilesDay_;
    const bool tips = static_cast<bool>(askTips_);
    display_->setCellMarks([editor, milesDay, tips](CardCell kind, int i) -> std::optional<CellMark> {
        const bool time = editor->mode() == EditMode::TimeEntries;
        switch (kind) {
        case CardCell::Time: {
            if (!time || !editor->editable(i)) return std::nullopt;
            const CellColours c = editor->cellColours(i);
            return CellMark{true, rgbOf(c.ink), rgbOf(c.paper)};
        }
        case CardCell::Comp:
            if (time || editor->milesEditing() || !editor->compCellEditable(i)) return std::nullopt;
            if (editor->selectedCompCell() == i) return CellMark{true, kChosenInk, kChosenPaper};
            return CellMark{true, std::nullopt, std::nullopt};
        case CardCell::Miles:
            if (time || !editor->milesEditing() || !editor->compCellEditable(2 * i)) return std::nullopt;
            if (milesDay == i) return CellMark{true, kChosenInk, kChosenPaper};
            return CellMark{true, std::nullopt, std::nullopt};
        case CardCell::Tip:
            if (!tips || !editor->compCellEditable(2 * i)) return std::nullopt;
            return CellMark{true, std::nullopt, std::nullopt};
        }
        return std::nullopt;
    });
    display_->DisplayCardTimes();
}

// Each tick flips the flag and redraws the boxes only, so the next box alternates between green
// and black.
void CardEditorPanel::blink() {
    if (!editor_) return;
    blinkOn_ = !blinkOn_;
    showBoxes();
}

}  // namespace qvl

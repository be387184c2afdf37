/*
 * Drives a PinSession through a modal, frameless dialog whose parts depend on the session: a name
 * panel, a keypad with its PinEntry, or both, plus a footer with Change PIN and Cancel. Screen
 * keys, the keyboard and the entry's signals all lead into typeKey, clearEntry, pressEnter,
 * pressChangePin or pressChooseName. Each of these hands the input to session_ and passes the
 * returned PinStep to apply(), which then calls refresh() to re-read every caption from the
 * session. typed_ holds the real text, and showingMessage_ marks when the entry is showing a
 * message instead. While the window is shown, an application-wide event filter restarts idle_ on
 * each key or click, and a one-second timer rejects the dialog once the wait runs out.
 */
#include "clock/pin_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "messages/panel_window.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace {

constexpr int kKeyWidth = 96;
constexpr int kKeyHeight = 62;
constexpr int kKeyGap = 10;
// Three key columns and two gaps: 3*96 + 2*10 = 308 pixels, the width of the digit grid built in
// buildKeypad.
constexpr int kPadWidth = 3 * kKeyWidth + 2 * kKeyGap;
constexpr int kNamesWidth = 340;
constexpr int kMarkerSize = 22;

// The keypad's own look on top of the dialog look: large keys a finger can
// hit, a big masked entry, and the red refusal line.
QString keypadStyle() {
    // The first arg() fills %1 to %6 with the six colours, %3 being a fixed blue. The second arg()
    // then fills the lowest placeholder left, %7, so each key gets a minimum and maximum height of
    // 62px.
    return QStringLiteral(
               "QDialog#Form7 { border: 2px solid %1; }"
               "QWidget#keypad { background: %6; }"
               "QPushButton[key=\"true\"] { font-size: 22pt; font-weight: bold; min-width: 0; padding: 0;"
               "  min-height: %7px; max-height: %7px; border-radius: 10px; border: 1px solid #9c8a5c; }"
               "QPushButton[key=\"true\"][primary=\"true\"] { font-size: 18pt; letter-spacing: 2px; }"
               "QPushButton#keyClear { color: %2; }"
               "QPushButton[group=\"true\"] { font-size: 12pt; font-weight: bold; min-width: 0; padding: 0;"
               "  min-height: 38px; max-height: 38px; }"
               "QPushButton#chooseName { font-size: 14pt; font-weight: bold; min-height: 44px; }"
               "QPushButton[foot=\"true\"] { font-size: 11pt; min-width: 110px; min-height: 38px; }"
               "QScrollBar:vertical { width: 20px; background: #efe9da; border: none; margin: 0; }"
               "QScrollBar::handle:vertical { background: #b7a77a; border-radius: 8px; min-height: 40px; margin: 2px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: #efe9da; }"
               "QLineEdit#entry { font-size: 24pt; font-weight: bold; min-height: 54px; padding: 2px 10px;"
               "  border: 2px solid %1; border-radius: 8px; lineedit-password-character: 9679; }"
               "QLabel#invalid { color: %2; font-weight: bold; }"
               "QLabel#status { color: %3; font-weight: bold; }"
               "QLabel#note { color: #6b6558; font-style: italic; }"
               "QLabel#name { color: %1; border-bottom: 3px solid %4; padding-bottom: 4px; }"
               "QWidget#namePanel { background: #efe9da; border: 1px solid #d6cdb6; border-radius: 10px; }"
               "QListWidget#names { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 6px;"
               "  font-size: 13pt; outline: 0; }"
               "QListWidget#names::item { padding: 6px 4px; border-bottom: 1px solid #eee8da; color: %5; }"
               "QListWidget#names::item:selected { background: %1; color: #ffffff; }")
        .arg(ui::colour::TitleBar, ui::colour::Warning, "#1d5e8f", ui::colour::Accent, ui::colour::Ink, ui::colour::Paper)
        .arg(kKeyHeight);
}

// An envelope with a red dot: the employee has new mail.
QIcon mailMarker() {
    // Drawn at the device pixel ratio so the icon stays sharp, with 1.0 when there is no
    // application object; at a ratio of 2 the pixmap is 44x44 but still paints as 22x22.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(static_cast<int>(kMarkerSize * dpr), static_cast<int>(kMarkerSize * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Geometry is in logical units of s = 22: the body starts at (1.32, 5.28) and is 17.6 by
    // 12.32. The flap runs from both top corners to a point 55% down the body. The red dot, of
    // radius 3.74, sits over the body's top-right corner.
    const qreal s = kMarkerSize;
    const QRectF body(s * 0.06, s * 0.24, s * 0.80, s * 0.56);
    p.setPen(QPen(QColor("#7a5f22"), 1.2));
    p.setBrush(QColor("#f5e3b3"));
    p.drawRoundedRect(body, 2, 2);
    QPainterPath flap;
    flap.moveTo(body.topLeft());
    flap.lineTo(body.center().x(), body.top() + body.height() * 0.55);
    flap.lineTo(body.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(ui::colour::Warning));
    p.drawEllipse(QPointF(s * 0.80, s * 0.26), s * 0.17, s * 0.17);
    return QIcon(pm);
}

// Room of the same size where a name has no marker, so that names line up.
QIcon noMarker() {
    QPixmap pm(kMarkerSize, kMarkerSize);
    pm.fill(Qt::transparent);
    return QIcon(pm);
}

// Shows or hides `w` only when that changes: showing a child of a window
// that is not shown yet would give it its look before the window's style
// sheet reaches it.
void setShown(QWidget* w, bool shown) {
    // isHidden() equal to `shown` means the state must change. A hidden widget asked to show is
    // shown; a visible one asked to show is left alone, so setVisible runs only on a real change.
    if (w->isHidden() == shown) w->setVisible(shown);
}

QPushButton* makeKey(const QString& caption, const char* objectName, QWidget* parent, bool primary = false) {
    auto* b = ui::makeButton(caption, objectName, parent, primary);
    // Matches the QPushButton[key="true"] rules of keypadStyle.
    b->setProperty("key", true);
    // The keys never take the focus, so the keyboard keeps typing into the entry.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// ---- The entry ---------------------------------------------------------------

PinEntry::PinEntry(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("entry"));
    // Masked by default; buildKeypad switches to Normal when the session is not masked.
    setEchoMode(QLineEdit::Password);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // Only the window writes the text (keys go through typed()), so nothing
    // can reach it past the window's rules: no input method, no paste.
    setReadOnly(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Still takes keyboard focus while read-only, so keyPressEvent below receives the keys and
    // turns them into signals.
    setFocusPolicy(Qt::StrongFocus);
}

// The base handler is never called, so nothing edits the text directly. Escape is ignored so it
// reaches Form7::keyPressEvent, which rejects. A single printable character without Ctrl or Alt
// becomes typed(); any other key is swallowed.
void PinEntry::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Q_EMIT submitted(); return;
    case Qt::Key_Backspace: Q_EMIT erased(); return;
    case Qt::Key_Escape: e->ignore(); return;  // the window's Cancel
    default: break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Q_EMIT typed(t[0]);
        return;
    }
    // Cursor keys, Home, End, Delete and shortcuts do nothing.
}

// Only takes the focus; skipping the base handler keeps the caret from moving and stops selection
// by dragging.
void PinEntry::mousePressEvent(QMouseEvent*) { setFocus(Qt::MouseFocusReason); }

// Swallowed so a double-click cannot select the text.
void PinEntry::mouseDoubleClickEvent(QMouseEvent*) {}

// ---- The window --------------------------------------------------------------

Form7::Form7(PinContext& context, const PinRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      context_(context),
      session_(request, context.employees, context.settings.pinChange, context.settings.empIdLabel),
      idle_(context.clock, kPinIdleSeconds) {
    // Matches the QDialog#Form7 border rule of keypadStyle.
    setObjectName(QStringLiteral("Form7"));
    ui::applyDialogLook(this);
    setStyleSheet(ui::dialogStyle() + keypadStyle());
    // The window takes its look before any child does, so that every child
    // polished early (a shown or focused one) finds it.
    ensurePolished();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    title_ = new ui::TitleLine(QString(), this);
    title_->setMinimumHeight(40);
    title_->setFont(ui::font(13, true));
    root->addWidget(title_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(22, 18, 22, 10);
    body->setSpacing(24);
    // names_ must be filled before buildNamePanel, which makes one list row per entry.
    if (session_.namesShown()) {
        names_ = pinNames(context_.employees.slots, context_.newMail);
        body->addWidget(buildNamePanel(), 0, Qt::AlignTop);
    }
    // Without a keypad, entry_, name_, prompt_, status_, invalid_, dotKey_ and enter_ stay null,
    // which is why the press handlers, apply() and refresh() check entry_ or invalid_ first.
    if (session_.keypadShown()) body->addWidget(buildKeypad(), 0, Qt::AlignTop);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 8, 22, 18);
    row->setSpacing(12);
    // Built in every case; refresh() decides whether it shows and whether it is enabled.
    changePin_ = ui::makeButton(QLatin1String(pin_text::ChangePin), "changePin", this);
    changePin_->setFocusPolicy(Qt::NoFocus);
    changePin_->setProperty("foot", true);
    row->addWidget(changePin_);
    row->addStretch(1);
    auto* cancel = ui::makeButton(QLatin1String(pin_text::Cancel), "cancel", this);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->setProperty("foot", true);
    row->addWidget(cancel);
    root->addLayout(row);

    connect(changePin_, &QPushButton::clicked, this, &Form7::pressChangePin);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // idle_ measures the wait on the program's clock and this timer only polls it, so the window
    // closes up to about a second after the time runs out. The timer is started in showEvent and
    // stopped in hideEvent.
    idleCheck_ = new QTimer(this);
    idleCheck_->setInterval(1000);
    connect(idleCheck_, &QTimer::timeout, this, [this] {
        if (idle_.expired()) reject();
    });

    // The first refresh fills the captions before the size is fixed, so the window is sized to its
    // filled-in contents and cannot be resized by hand.
    refresh();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Typing starts in the entry when there is a keypad, otherwise in the name list.
    if (entry_)
        entry_->setFocus();
    else if (list_)
        list_->setFocus();
}

QWidget* Form7::buildNamePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("namePanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedWidth(kNamesWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);

    auto* hint = new QLabel(QLatin1String(session_.nameHint()), panel);
    hint->setObjectName(QStringLiteral("nameHint"));
    hint->setFont(ui::font(12, true));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* groups = new QGridLayout;
    groups->setSpacing(6);
    int i = 0;
    // Three group buttons per row: the fifth group (i = 4) goes to row 1, column 1.
    for (const char* group : pin_text::LetterGroups) {
        auto* b = ui::makeButton(QLatin1String(group), "", panel);
        b->setObjectName(QStringLiteral("group") + QLatin1String(group));
        b->setProperty("group", true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, group] { selectGroup(QLatin1String(group)); });
        groups->addWidget(b, i / 3, i % 3);
        ++i;
    }
    layout->addLayout(groups);

    list_ = new QListWidget(panel);
    list_->setObjectName(QStringLiteral("names"));
    list_->setIconSize(QSize(kMarkerSize, kMarkerSize));
    // The list takes focus only on a click or setFocus, not by Tab.
    list_->setFocusPolicy(Qt::ClickFocus);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMinimumHeight(300);
    const QIcon marker = mailMarker(), blank = noMarker();
    // Rows follow names_ in order, so a row number equals a names_ index, which selectGroup relies
    // on. Each item carries its slot, which pressChooseName reads, and its new-mail flag.
    for (const PinName& n : names_) {
        auto* item = new QListWidgetItem(n.newMail ? marker : blank, ui::latin1(n.name), list_);
        item->setData(Qt::UserRole, n.slot);
        item->setData(Qt::UserRole + 1, n.newMail);
        item->setToolTip(item->text());
    }
    layout->addWidget(list_, 1);

    auto* choose = ui::makeButton(QLatin1String(session_.nameButton()), "chooseName", panel, true);
    choose->setFocusPolicy(Qt::NoFocus);
    connect(choose, &QPushButton::clicked, this, &Form7::pressChooseName);
    // The button and a double-click on a name both end in pressChooseName.
    connect(list_, &QListWidget::itemDoubleClicked, this, &Form7::pressChooseName);
    layout->addWidget(choose);
    return panel;
}

QWidget* Form7::buildKeypad() {
    auto* pad = new QWidget(this);
    pad->setObjectName(QStringLiteral("keypad"));
    // Its own background, so that no style of the window underneath shows through.
    pad->setAttribute(Qt::WA_StyledBackground);
    pad->setFixedWidth(kPadWidth);
    auto* layout = new QVBoxLayout(pad);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    name_ = new QLabel(pad);
    name_->setObjectName(QStringLiteral("name"));
    name_->setFont(ui::font(16, true));
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    layout->addWidget(name_);

    prompt_ = new QLabel(pad);
    prompt_->setObjectName(QStringLiteral("prompt"));
    prompt_->setFont(ui::font(12, true));
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setWordWrap(true);
    layout->addWidget(prompt_);

    status_ = new QLabel(pad);
    status_->setObjectName(QStringLiteral("status"));
    status_->setFont(ui::font(11, true));
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    layout->addWidget(status_);

    entry_ = new PinEntry(pad);
    // The entry is masked unless the session says otherwise; resetEntryMessage restores the same
    // choice after a message.
    if (!session_.masked()) entry_->setEchoMode(QLineEdit::Normal);
    layout->addWidget(entry_);
    connect(entry_, &PinEntry::typed, this, &Form7::typeKey);
    // Backspace first drops any shown message, which also empties typed_. It then removes the last
    // character if there is one and rewrites the entry from typed_.
    connect(entry_, &PinEntry::erased, this, [this] {
        resetEntryMessage();
        if (!typed_.empty()) typed_.pop_back();
        entry_->setText(ui::latin1(typed_));
    });
    connect(entry_, &PinEntry::submitted, this, &Form7::pressEnter);

    // Hidden until apply() gets a step with invalidPassword; the next key, Clear, Enter or Change
    // PIN hides it again through resetEntryMessage.
    invalid_ = new QLabel(QLatin1String(pin_text::InvalidPassword), pad);
    invalid_->setObjectName(QStringLiteral("invalid"));
    invalid_->setFont(ui::font(13, true));
    invalid_->setAlignment(Qt::AlignCenter);
    invalid_->setVisible(false);
    // Where the refusal shows in the window, its line keeps its room, so
    // that the keys do not move under a finger.
    if (session_.purpose() == PinPurpose::ManagementAlert) {
        QSizePolicy keep = invalid_->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        invalid_->setSizePolicy(keep);
    }
    layout->addWidget(invalid_);

    auto* keys = new QGridLayout;
    keys->setSpacing(kKeyGap);
    const char* digits = "123456789";
    // Digits 1 to 9 fill rows 0 to 2, so '8' (i = 7) lands at row 2, column 1. Row 3 holds Clear,
    // 0 and the dot key; row 4 holds Enter across all three columns.
    for (int i = 0; i < 9; ++i) {
        const QChar c = QLatin1Char(digits[i]);
        const std::string name = std::string("key") + digits[i];
        auto* k = makeKey(QString(c), name.c_str(), pad);
        connect(k, &QPushButton::clicked, this, [this, c] { typeKey(c); });
        keys->addWidget(k, i / 3, i % 3);
    }
    auto* clear = makeKey(QLatin1String(pin_text::Clear), "keyClear", pad);
    connect(clear, &QPushButton::clicked, this, &Form7::clearEntry);
    keys->addWidget(clear, 3, 0);
    auto* zero = makeKey(QStringLiteral("0"), "key0", pad);
    connect(zero, &QPushButton::clicked, this, [this] { typeKey(QLatin1Char('0')); });
    keys->addWidget(zero, 3, 1);
    dotKey_ = makeKey(QStringLiteral("."), "keyDot", pad);
    // The character comes from session_.dotKey() at the moment of the press, and refresh()
    // relabels the key from the same call, so the label and what it types stay matched.
    connect(dotKey_, &QPushButton::clicked, this, [this] { typeKey(QLatin1Char(session_.dotKey())); });
    keys->addWidget(dotKey_, 3, 2);
    // The caption stays empty until refresh() sets enterCaption().
    enter_ = makeKey(QString(), "enter", pad, true);
    connect(enter_, &QPushButton::clicked, this, &Form7::pressEnter);
    keys->addWidget(enter_, 4, 0, 1, 3);
    layout->addSpacing(4);
    layout->addLayout(keys);

    auto* note = new QLabel(QLatin1String(pin_text::KeyboardNote), pad);
    note->setObjectName(QStringLiteral("note"));
    note->setFont(ui::font(10));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    return pad;
}

// ---- Entry points ------------------------------------------------------------

PinResult Form7::Ask(QWidget* parent, PinContext& context, const PinRequest& request) {
    // exec() blocks until the dialog closes. The result is read from the session afterwards,
    // whether the dialog was accepted, rejected or closed for being left alone.
    Form7 w(context, request, parent);
    w.exec();
    return w.result();
}

PinResult Form7::AskPin(QWidget* parent, PinContext& context, int slot, const std::string& caption) {
    return Ask(parent, context, {PinPurpose::Check, slot, caption});
}

PinResult Form7::FindCard(QWidget* parent, PinContext& context) {
    return Ask(parent, context, {PinPurpose::FindCard});
}

std::optional<std::string> Form7::AskTips(QWidget* parent, PinContext& context, bool openedByEmployee) {
    const PinResult r = Ask(parent, context, {PinPurpose::Tips, 0, {}, openedByEmployee});
    // Cancel, or closing when left alone, gives no tips text at all rather than an empty string.
    if (!r.accepted) return std::nullopt;
    return r.tips;
}

PinResult Form7::AskAlertName(QWidget* parent, PinContext& context, const std::string& caption) {
    return Ask(parent, context, {PinPurpose::AlertName, 0, caption});
}

PinResult Form7::AskMessagesName(QWidget* parent, PinContext& context) {
    return AskAlertName(parent, context, pin_text::MessagesCaption);
}

bool Form7::SendManagementAlert(QWidget* parent, PinContext& context, int slot, const std::string& caption) {
    return Ask(parent, context, {PinPurpose::ManagementAlert, slot, caption}).accepted;
}

// ---- Presses -----------------------------------------------------------------

void Form7::resetEntryMessage() {
    // The refusal line is hidden on every call. The rest runs only while a message is shown: it
    // empties typed_ and restores the echo mode, so the first key after a message starts a fresh
    // entry.
    if (invalid_) invalid_->setVisible(false);
    if (!showingMessage_) return;
    showingMessage_ = false;
    typed_.clear();
    entry_->setEchoMode(session_.masked() ? QLineEdit::Password : QLineEdit::Normal);
    entry_->clear();
}

void Form7::typeKey(QChar c) {
    if (!entry_) return;
    resetEntryMessage();
    // Only characters up to 0xFF fit in one Latin-1 byte; any other becomes '\0' and gets a beep.
    // So does a byte that session_.accepts refuses for the current typed_.
    const char byte = c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0';
    if (byte == '\0' || !session_.accepts(typed_, byte)) {
        QApplication::beep();
        return;
    }
    typed_ += byte;
    entry_->setText(ui::latin1(typed_));
}

void Form7::clearEntry() {
    if (!entry_) return;
    resetEntryMessage();
    typed_.clear();
    entry_->clear();
}

void Form7::pressEnter() {
    // With no keypad, Enter chooses the selected name.
    if (!session_.keypadShown()) {
        pressChooseName();
        return;
    }
    // A shown message is never submitted as input; the session gets an empty entry instead. This
    // is read before resetEntryMessage clears showingMessage_.
    const std::string entry = showingMessage_ ? std::string() : typed_;
    resetEntryMessage();
    apply(session_.enter(entry));
}

void Form7::pressChangePin() {
    // Does nothing when the button is hidden or disabled, because this method is public and can
    // also be called directly.
    if (!changePin_->isVisible() || !changePin_->isEnabled()) return;
    const std::string entry = showingMessage_ ? std::string() : typed_;
    resetEntryMessage();
    apply(session_.changePin(entry));
}

void Form7::pressChooseName() {
    if (!list_) return;
    QListWidgetItem* item = list_->currentItem();
    // With no current item, or a current item that is not selected, the press only beeps.
    if (!item || !item->isSelected()) {
        QApplication::beep();
        return;
    }
    apply(session_.chooseName(item->data(Qt::UserRole).toInt()));
    if (entry_) entry_->setFocus();
}

void Form7::selectGroup(const QString& group) {
    if (!list_) return;
    // The index is into names_, which is also the list row. A group with no name leaves the
    // selection as it was.
    const auto i = firstNameOfGroup(names_, ui::toLatin1(group));
    if (!i) return;
    list_->setCurrentRow(static_cast<int>(*i));
    // Puts the group's first name at the top of the visible list.
    list_->scrollToItem(list_->currentItem(), QAbstractItemView::PositionAtTop);
}

// The order matters. The message is written after any clearing so that a clearing step can still
// show text. refresh() runs before the notice so the window behind it is up to date. The notice
// comes before accept() so it shows while the window is still open.
void Form7::apply(const PinStep& step) {
    if (step.beep) QApplication::beep();
    if (step.clearEntry && entry_) {
        typed_.clear();
        entry_->clear();
    }
    if (!step.entryMessage.empty() && entry_) {
        showingMessage_ = true;
        // Messages always show in plain text, even in a masked entry.
        entry_->setEchoMode(QLineEdit::Normal);
        entry_->setText(ui::latin1(step.entryMessage));
    }
    if (step.invalidPassword && invalid_) {
        invalid_->setVisible(true);
        ui::playNoticeSound(ui::kNotifySound);
    }
    refresh();
    if (step.notice) showNotice(*step.notice);
    if (step.close) {
        // Returning here skips putting the focus back into a window that is closing.
        accept();
        return;
    }
    if (entry_) entry_->setFocus();
}

void Form7::showNotice(const Notice& n) {
    // The wait stops while a notice is read, so the window does not close
    // under it.
    idle_.stop();
    // Notices go to the context's prompter when one is set, otherwise to Form22's notice.
    if (context_.prompter)
        context_.prompter->notify(n);
    else
        Form22::Notice(this, {n.text, n.title, n.icon});
    // The wait is restarted only if the window is still visible; otherwise it would run for a
    // hidden window that hideEvent has already stopped.
    if (isVisible()) idle_.start();
}

// ---- Closing when left alone -------------------------------------------------

int Form7::idleRemaining() const { return idle_.remaining(); }

void Form7::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Keys and clicks reach the window's children first; the application
    // shows every one of them to the window while it is up.
    qApp->installEventFilter(this);
    idle_.start();
    idleCheck_->start();
}

void Form7::hideEvent(QHideEvent* e) {
    qApp->removeEventFilter(this);
    idle_.stop();
    idleCheck_->stop();
    QDialog::hideEvent(e);
}

// Restarts the wait for key, mouse, touch and wheel events aimed at this window or a widget inside
// it. The running() test keeps input from ending the pause while a notice is open. The event is
// always passed on unchanged.
bool Form7::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        if (auto* w = qobject_cast<QWidget*>(watched); w && (w == this || isAncestorOf(w)) && idle_.running())
            idle_.start();
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, e);
}

void Form7::refresh() {
    // The title bar and the window title both show the session caption, trimmed.
    const QString caption = ui::latin1(trim(session_.caption()));
    title_->setText(caption);
    setWindowTitle(caption);
    setShown(changePin_, session_.changePinShown());
    changePin_->setEnabled(session_.changePinEnabled());
    // Without a keypad, only the title and the footer button are updated.
    if (!entry_) return;
    // For tips the employee's name is never shown; an empty name hides its label.
    const std::string name = session_.purpose() == PinPurpose::Tips ? std::string() : session_.employeeName();
    name_->setText(ui::latin1(name));
    setShown(name_, !name.empty());
    prompt_->setText(ui::latin1(session_.prompt()));
    const std::string status = session_.statusLine();
    status_->setText(ui::latin1(status));
    setShown(status_, !status.empty());
    dotKey_->setText(QString(QLatin1Char(session_.dotKey())));
    enter_->setText(QLatin1String(session_.enterCaption()));
}

// Gets the keys that no child handled, such as the Escape that PinEntry ignores.
void Form7::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pressEnter(); return;
    case Qt::Key_Escape: reject(); return;
    default: break;
    }
    // Typing anywhere else in the window reaches the entry (the name list
    // keeps its own letters to find a name).
    const QString t = e->text();
    // A printable key typed elsewhere goes to typeKey, and the focus moves back into the entry.
    if (entry_ && t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeKey(t[0]);
        entry_->setFocus();
        return;
    }
    // Everything else goes to QDialog's own handling.
    QDialog::keyPressEvent(e);
}

}  // namespace qvl

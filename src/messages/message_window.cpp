/*
 * Builds the program's modal message box from a mode number and reports which button closed it;
 * the same dialog class also builds the employee's alert form. messageModeView looks a mode up in
 * the fixed-text table, then in the caller-text table, and otherwise falls back to a plain Ok
 * notice; buildMessage lays out the result. Buttons, Enter and Escape all end the dialog through
 * finish, which stores the answer that Run and RunAlertForm read once exec returns. The alert form
 * shares the border, title line, sound and height fitting, but has its own entry, Send button and
 * prompter.
 */
#include "messages/message_window.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "messages/window_prompter.h"
#include "store/format.h"
#include "store/text.h"
#include "ui/look.h"
#include "ui/typed_text.h"

namespace qvl {

namespace {

// The window's full size in twips; each mode takes its shrink off the height.
constexpr int kWidthTwips = 6360;
// Both heights are minimums: fitHeight still grows the window when the laid-out content needs
// more. A mode's shrink is subtracted from kHeightTwips, so mode 100 (shrink 4100) asks for at
// least 3040 twips.
constexpr int kHeightTwips = 7140;
// The alert form takes no shrink and asks for this height directly.
constexpr int kAlertHeightTwips = 2070;

// Spaces inside the window, in pixels.
constexpr int kMargin = 18;
constexpr int kIconSize = 40;
constexpr int kIconGap = 14;

using Buttons = MessageModeView::Buttons;

// One row of the fixed-text table. Unused entries of lines stay value-initialized as {0, nullptr}
// and are skipped by messageModeView, so a row lists only the lines it fills.
struct FixedMode {
    int mode;
    const char* title;
    // Line number (1..11) and text; a text of nullptr ends the list.
    std::array<std::pair<int, const char*>, 9> lines;
    Buttons buttons;
    int shrink;
};

constexpr const char* kMovePrompt = "       Are you sure you want to move the employee?";
constexpr const char* kMoveFrom = "       You are about to move the selected employee from the";

// The fixed-text modes. Texts with a value inserted after them (600, 1600)
// take the caller's text at the end of their line.
constexpr FixedMode kFixedModes[] = {
    {100, "Change Employee Status",
     {{{2, kMoveFrom}, {3, "       Current Employees List to the Past Employees List."}, {5, kMovePrompt}}},
     Buttons::YesNo, 4100},
    {200, "Change Employee Status",
     {{{2, kMoveFrom}, {3, "       Past Employees List to the Current Employees List."}, {5, kMovePrompt}}},
     Buttons::YesNo, 4100},
    {300, "Delete The Current Employee",
     {{{3, "       Delete this employee name and the time card data"}, {4, "       associated with it?"}}},
     Buttons::YesNo, 4400},
    {400, "Copy Database",
     {{{2, "   An automatic backup of the employee database was"},
       {3, "   performed earlier today."},
       {5, "   Do you want to copy over that backup?"}}},
     Buttons::YesNo, 4400},
    {500, "Copy Database", {{{3, "       Are you sure you want to replace it?"}}}, Buttons::YesNo, 4400},
    {600, "Copy Unsuccessful",
     {{{2, "  An error occured and the process was unsuccessful."}, {4, "  Error Number : "}}},
     Buttons::Ok, 4700},
    {700, "No Cards Found", {{{2, "    No time cards could be found for the time period selected."}}}, Buttons::Ok,
     4700},
    {800, "Password Created",
     {{{2, "  You have successfully created your password."},
       {4, "  It is IMPORTANT that you make a note of it."},
       {6, "  Put it in a safe place."}}},
     Buttons::Ok, 4100},
    {900, "Restore Data",
     {{{2, "       Importing this data will replace any exisiting data"},
       {3, "       of the same name."},
       {5, "       Do you want to continue?"}}},
     Buttons::YesNo, 4400},
    {1000, "Delete Backup Data", {{{2, "       Are you sure you want to delete this backup data file?"}}},
     Buttons::YesNo, 5000},
    {1100, "Backup Data Restored",
     {{{1, "       Selected data has been restored."}, {3, "       You must restart QVL to load the restored data."}}},
     Buttons::Ok, 4700},
    {1200, "Data Backup was Successful", {}, Buttons::Ok, 4100},
    {1300, "Error Saving Backup", {}, Buttons::Ok, 4100},
    {1400, "Invalid File Name", {{{2, "      You have entered an invalid file name."}}}, Buttons::Ok, 5000},
    {1500, "File Name Already Exists",
     {{{2, "       A file already exist with this name."}, {4, "       Do want to overwrite it ?"}}},
     Buttons::YesNo, 4700},
    {1600, "WARNING !!!",
     {{{1, "You are about to rebuild the current employee database with"},
       {2, "the backup database : "},
       {4, "If you continue, the information in the currently loaded database will"},
       {5, "be replaced with information from the selected database backup"},
       {6, "and any information in the replaced database will be lost."},
       {8, "After rebuilding the database you must re-start this program on"},
       {9, "all computers that access the employee database."},
       {11, "Do you want to rebuild the employee database ?"}}},
     Buttons::YesNo, 2700},
    {1700, "Create Cards", {}, Buttons::YesNo, 3000},
    {2000, "Function Not Available",
     {{{2, "      This function can only be accessed on the host/server computer."}}}, Buttons::Ok, 5000},
    {2100, "Setup Workstation Access", {}, Buttons::Ok, 3500},
    {2200, "Time Synchronization Verification", {}, Buttons::Ok, 5000},
    {2300, "Time Synchronization Verification", {}, Buttons::Ok, 5000},
};

constexpr const char* kTimeSyncFailed =
    "Time synchronization verification has failed.\n\nCould not find a server with this name.";
constexpr const char* kTimeSyncVerified = "Server was found. Time synchronization verification was successful.";

struct CallerMode {
    int mode;
    Buttons buttons;
    int shrink;  // -1: the caller's message height
};

// Modes whose title and text come from the caller; only the buttons and the height are fixed here.
// A shrink of 0 (mode 7777) keeps the full height, and -1 (modes 2425 and 2430) takes the
// request's messageHeight instead.
constexpr CallerMode kCallerModes[] = {
    {2400, Buttons::YesNo, 5300}, {2405, Buttons::YesNo, 4700}, {2410, Buttons::Ok, 4400},
    {2420, Buttons::Ok, 5000},    {2425, Buttons::Ok, -1},      {2430, Buttons::YesNoCancel, -1},
    {8888, Buttons::YesNo, 4100}, {9999, Buttons::Ok, 5000},    {7777, Buttons::Ok, 0},
};

// Modes for errors get the critical icon, and the rebuild and file-name modes get the exclamation
// mark. Every other mode is judged by its buttons: Information for a lone Ok, and Question when
// Yes is offered.
Icon iconFor(int mode, Buttons buttons) {
    switch (mode) {
    case message_mode::CopyUnsuccessful:
    case message_mode::BackupError:
    case message_mode::TimeSyncFailed: return Icon::Critical;
    case message_mode::RebuildWarning:
    case message_mode::InvalidFileName:
    case message_mode::FileNameExists: return Icon::Exclamation;
    default: return buttons == Buttons::Ok ? Icon::Information : Icon::Question;
    }
}

}  // namespace

// The fixed table is searched first. A fixed mode therefore ignores the caller's title, and also
// ignores the caller's text except where the switch below appends or copies it.
MessageModeView messageModeView(int mode, std::string_view text, std::string_view title, int messageHeight) {
    MessageModeView v;
    for (const FixedMode& f : kFixedModes) {
        if (f.mode != mode) continue;
        v.title = f.title;
        for (const auto& [line, s] : f.lines)
            if (s) v.lines[static_cast<size_t>(line - 1)] = s;
        v.buttons = f.buttons;
        v.shrinkTwips = f.shrink;
        switch (mode) {
        case message_mode::CopyUnsuccessful: v.lines[3] += text; break;
        case message_mode::RebuildWarning:
            v.lines[1] += text;
            v.warningTitle = true;
            break;
        case message_mode::BackupSuccessful:
        case message_mode::BackupError:
        case message_mode::CreateCards: v.text = text; break;
        case message_mode::WorkstationAccess:
            v.text = text;
            v.textPointSize = 9;
            break;
        // The two time-sync modes replace whatever text the caller gave with their own.
        case message_mode::TimeSyncFailed: v.text = kTimeSyncFailed; break;
        case message_mode::TimeSyncVerified: v.text = kTimeSyncVerified; break;
        default: break;
        }
        v.icon = iconFor(mode, v.buttons);
        return v;
    }
    // Not a fixed mode, so the caller's title and text are shown as given.
    v.title = title;
    v.text = text;
    for (const CallerMode& c : kCallerModes) {
        if (c.mode != mode) continue;
        v.buttons = c.buttons;
        // For 2425 and 2430 the caller's height becomes the shrink: a messageHeight of 3000 leaves
        // at least 4140 twips. buildMessage later clamps the shrink to the range 0..kHeightTwips.
        v.shrinkTwips = c.shrink < 0 ? messageHeight : c.shrink;
        v.icon = iconFor(mode, v.buttons);
        return v;
    }
    // A mode in neither table keeps the defaults, Ok at full height (shrink 0), so the notice is
    // still shown.
    v.icon = Icon::Information;
    return v;
}

// ---- The window ------------------------------------------------------------

Form26::Form26(const MessageRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), mode_(request.mode), answer_(request.mode) {
    // answer_ starts as the mode. A window closed without any button therefore reports the mode,
    // the same answer as No or Ok.
    MessageModeView view = messageModeView(request.mode, request.text, request.title, request.messageHeight);
    // A request's own icon overrides the one the mode chose.
    if (request.icon != Icon::None) view.icon = request.icon;
    buildMessage(view);
}

// Alert-form constructor. A WindowPrompter is made and owned only when no prompter is given.
// Reading ownPrompter_.get() into prompter_ works because ownPrompter_ is declared, and so
// initialized, before prompter_.
Form26::Form26(const Clock& clock, QWidget* parent, Prompter* prompter)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      mode_(message_mode::AlertForm),
      answer_(message_mode::AlertForm),
      ownPrompter_(prompter ? nullptr : std::make_unique<WindowPrompter>(this)),
      prompter_(prompter ? prompter : ownPrompter_.get()) {
    buildAlertForm(clock);
}

Form26::~Form26() = default;

// The window lives on the stack for exactly one exec. Its answer is read after exec returns and
// before the window is destroyed.
int Form26::Run(QWidget* parent, const MessageRequest& request) {
    Form26 w(request, parent);
    w.exec();
    return w.answer();
}

std::optional<std::string> Form26::RunAlertForm(QWidget* parent, const Clock& clock, Prompter* prompter) {
    Form26 w(clock, parent, prompter);
    w.exec();
    // Cancel and Escape leave the answer at -999, so only a successful Send yields a message.
    if (w.answer() != kAlertSent) return std::nullopt;
    return w.alertText();
}

void Form26::buildMessage(const MessageModeView& view) {
    setObjectName(QStringLiteral("Form26"));
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QStringLiteral("QDialog#Form26 { border: 1px solid %1; }").arg(ui::colour::TitleBar));
    setWindowTitle(ui::latin1(view.title));
    setFocusPolicy(Qt::StrongFocus);
    // With one button the dialog itself keeps the keyboard focus; keyPressEvent relies on this
    // flag to let Enter close the window.
    oneButton_ = view.buttons == Buttons::Ok;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(1, 1, 1, 1);
    root->setSpacing(0);
    auto* title = new ui::TitleLine(ui::latin1(view.title), this);
    title->setWarning(view.warningTitle);
    root->addWidget(title);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(kMargin, 16, kMargin, 12);
    body->setSpacing(kIconGap);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setFixedSize(kIconSize, kIconSize);
    icon->setPixmap(ui::noticeIcon(view.icon).pixmap(kIconSize, kIconSize));
    body->addWidget(icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    body->addLayout(column, 1);

    // The fixed lines keep their positions: blank lines before the last
    // used one keep their height.
    const QFont lineFont = ui::font(10);
    // Every fixed line gets the same height, two pixels over the font's line spacing, so the
    // eleven rows sit at the same positions in every mode.
    const int lineHeight = QFontMetrics(lineFont).lineSpacing() + 2;
    int lastLine = 0;
    // lastLine is the 1-based number of the last non-empty line, or 0 when the mode has no fixed
    // lines.
    for (int i = 0; i < 11; ++i)
        if (!view.lines[static_cast<size_t>(i)].empty()) lastLine = i + 1;
    int widest = 0;
    for (int i = 0; i < 11; ++i) {
        auto* l = new QLabel(ui::latin1(view.lines[static_cast<size_t>(i)]), this);
        l->setObjectName(QStringLiteral("line%1").arg(i + 1));
        l->setFont(lineFont);
        l->setTextFormat(Qt::PlainText);
        l->setFixedHeight(lineHeight);
        l->setVisible(i < lastLine);
        widest = std::max(widest, QFontMetrics(lineFont).horizontalAdvance(l->text()));
        column->addWidget(l);
    }

    // Wide enough for the widest fixed line; the text area wraps. A text
    // laid out in short lines keeps them: up to half as wide again as usual,
    // the window widens so that none of its lines wraps and leaves a word
    // hanging.
    const int chrome = 2 + 2 * kMargin + kIconSize + kIconGap;
    const QFontMetrics textMetrics(ui::font(view.textPointSize));
    int widestTextLine = 0;
    for (const QString& line : ui::latin1(view.text).split('\n'))
        widestTextLine = std::max(widestTextLine, textMetrics.horizontalAdvance(line));
    // chrome is the border, both margins, the icon and its gap; the extra 8 pixels are slack. A
    // text whose longest line would need more than one and a half times the usual width does not
    // widen the window; it wraps at the width the fixed lines need instead.
    if (widestTextLine + chrome + 8 <= ui::twips(kWidthTwips) * 3 / 2) widest = std::max(widest, widestTextLine);
    // Uses the parent's screen when there is a parent and otherwise the primary screen. This one
    // rectangle caps both the width and the text height.
    const QRect screen = (parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen())->availableGeometry();
    // The window is never narrower than the usual width and never wider than the available screen.
    const int width = std::min(std::max(ui::twips(kWidthTwips), widest + chrome + 8), screen.width());
    setFixedWidth(width);

    auto* text = new QLabel(ui::latin1(view.text), this);
    text->setObjectName(QStringLiteral("text"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(ui::font(view.textPointSize));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (view.text.empty()) {
        text->hide();
        column->addStretch(1);
    } else {
        // The window grows to show the whole text; only a text taller than
        // most of the screen scrolls.
        ensurePolished();
        // ensurePolished above makes heightForWidth measure the label with the font it will be
        // shown in. A text taller than three quarters of the screen goes into a scroll area fixed
        // at that height.
        const int cap = screen.height() * 3 / 4;
        if (text->heightForWidth(width - chrome) <= cap) {
            column->addWidget(text);
            column->addStretch(1);
        } else {
            // Scrolling is vertical only. The label still wraps to the column width because the
            // scroll area resizes its widget, and the transparent style keeps the dialog's
            // background behind the text.
            auto* scroll = new QScrollArea(this);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setStyleSheet(
                QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
            scroll->setWidget(text);
            scroll->setFixedHeight(cap);
            column->addWidget(scroll, 1);
        }
    }
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(kMargin, 4, kMargin, 14);
    row->setSpacing(12);
    row->addStretch(1);
    // Yes appears in the YesNo and YesNoCancel modes and answers 6.
    if (view.buttons != Buttons::Ok) {
        auto* yes = ui::makeButton(QLatin1String(message_text::Yes), "yes", this, true);
        connect(yes, &QPushButton::clicked, this, [this] { finish(kMessageYes); });
        row->addWidget(yes);
    }
    // The second button reads Ok in a one-button mode and No otherwise; either way it answers the
    // mode itself.
    auto* no = ui::makeButton(QLatin1String(oneButton_ ? message_text::Ok : message_text::No), "no", this, oneButton_);
    connect(no, &QPushButton::clicked, this, [this] { finish(mode_); });
    row->addWidget(no);
    if (view.buttons == Buttons::YesNoCancel) {
        auto* cancel = ui::makeButton(QLatin1String(message_text::Cancel), "cancel", this);
        // Cancel appears only in the YesNoCancel mode and answers 1.
        connect(cancel, &QPushButton::clicked, this, [this] { finish(kMessageCancel); });
        row->addWidget(cancel);
    }
    row->addStretch(1);
    root->addLayout(row);

    // In a one-button mode the window itself keeps the focus, so Enter
    // closes it and no other key does anything.
    if (oneButton_)
        for (auto* b : findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);

    // The clamp keeps a caller's messageHeight below 0 or above the full height from giving a
    // negative or oversized shrink. For example, 9000 becomes 7140, which leaves a minimum of 0
    // and lets the layout's own height decide.
    const int shrink = std::clamp(view.shrinkTwips, 0, kHeightTwips);
    fitHeight(ui::twips(kHeightTwips - shrink));
}

void Form26::buildAlertForm(const Clock& clock) {
    setObjectName(QStringLiteral("Form26"));
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QStringLiteral("QDialog#Form26 { border: 1px solid %1; }").arg(ui::colour::TitleBar));
    setWindowTitle(QLatin1String(message_text::AlertCaption));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(1, 1, 1, 1);
    root->setSpacing(0);
    root->addWidget(new ui::TitleLine(QLatin1String(message_text::AlertCaption), this));

    auto* body = new QGridLayout;
    body->setContentsMargins(kMargin, 14, kMargin, 8);
    body->setHorizontalSpacing(10);
    body->setVerticalSpacing(8);
    auto* prompt = new QLabel(QLatin1String(message_text::AlertPrompt), this);
    prompt->setFont(ui::font(10, true));
    auto* limit = new QLabel(QLatin1String(message_text::AlertLimit), this);
    limit->setStyleSheet(QStringLiteral("color: #5d5a52;"));
    auto* heading = new QVBoxLayout;
    heading->setSpacing(2);
    heading->addWidget(prompt);
    heading->addWidget(limit);
    body->addLayout(heading, 0, 0, 1, 2);

    alertEntry_ = new QLineEdit(this);
    alertEntry_->setObjectName(QStringLiteral("alertEntry"));
    // The entry accepts at most 50 characters.
    alertEntry_->setMaxLength(message_text::AlertMaxLength);
    alertEntry_->setFont(ui::font(11));
    // The alert list stores one byte a character: "Send" refuses what it
    // cannot hold.
    ui::keepPunctuationPlain(alertEntry_);
    body->addWidget(alertEntry_, 1, 0, 1, 2);

    // The time and date are read once, when the form is built, and do not update while it stays
    // open.
    const DateTime now = clock.now();
    auto* timeCaption = new QLabel(QLatin1String(message_text::AlertTime), this);
    auto* time = new QLabel(ui::latin1(formatDateTime(now, "hh:mm ampm")), this);
    time->setObjectName(QStringLiteral("alertTime"));
    time->setFont(ui::font(10, true));
    auto* date = new QLabel(ui::latin1(formatDate(now.date, "mmm d, yyyy") + " - " + formatDate(now.date, "dddd")), this);
    date->setObjectName(QStringLiteral("alertDate"));
    auto* when = new QHBoxLayout;
    when->setSpacing(8);
    when->addWidget(timeCaption);
    when->addWidget(time);
    when->addStretch(1);
    when->addWidget(date);
    body->addLayout(when, 2, 0, 1, 2);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(kMargin, 4, kMargin, 14);
    row->setSpacing(12);
    row->addStretch(1);
    send_ = ui::makeButton(QLatin1String(message_text::Send), "send", this, true);
    // Send starts disabled and is enabled only while the entry holds something other than blanks.
    send_->setEnabled(false);
    auto* cancel = ui::makeButton(QLatin1String(message_text::Cancel), "cancel", this);
    row->addWidget(send_);
    row->addWidget(cancel);
    row->addStretch(1);
    root->addLayout(row);

    connect(alertEntry_, &QLineEdit::textChanged, this,
            [this](const QString& t) { send_->setEnabled(!t.trimmed().isEmpty()); });
    connect(send_, &QPushButton::clicked, this, &Form26::send);
    // Cancel answers -999, which RunAlertForm turns into no message.
    connect(cancel, &QPushButton::clicked, this, [this] { finish(mode_); });

    setFixedWidth(ui::twips(kWidthTwips));
    // The form is fixed at the usual width, and its height is at least kAlertHeightTwips.
    fitHeight(ui::twips(kAlertHeightTwips));
    // The entry takes the focus once the window is up.
    QTimer::singleShot(50, alertEntry_, [e = alertEntry_] { e->setFocus(); });
}

// Sets a fixed height of at least minimumHeight, or more when the laid-out content needs it.
void Form26::fitHeight(int minimumHeight) {
    // Measure with the look applied, as it will be shown.
    ensurePolished();
    layout()->activate();
    // When the wrapping text label is present, the layout's height depends on its width, so it is
    // measured at the fixed width already set. Otherwise the size hint's height is used.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    setFixedHeight(std::max(minimumHeight, needed));
}

void Form26::send() {
    // When the text cannot be stored, storableText returns nothing and the prompter tells the
    // employee. The form then stays open with the text as typed.
    std::optional<std::string> text = ui::storableText(alertEntry_, *prompter_);
    if (!text) return;
    alertText_ = std::move(*text);
    finish(kAlertSent);
}

void Form26::finish(int answer) {
    answer_ = answer;
    // Every answer closes the dialog with Accepted, so callers read answer(), not the dialog
    // result.
    done(QDialog::Accepted);
}

void Form26::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The base QDialog handler is never called, so Escape never rejects and Enter never presses a
    // default button.
    if (mode_ == message_mode::AlertForm) {
        // Enter does not send half a message; Escape is Cancel.
        if (e->key() == Qt::Key_Escape) finish(mode_);
        return;
    }
    // Enter closes only a one-button window, answering the mode just as Ok does.
    if (enter && oneButton_) finish(mode_);
    // Every other key, Escape included, is ignored: only the buttons answer.
}

void Form26::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // showEvent runs again if the window is shown again; the flag limits the sound to the first
    // show.
    if (!sounded_) {
        sounded_ = true;
        ui::playNoticeSound(mode_ == message_mode::AlertForm ? ui::kClockSound : ui::kNotifySound);
    }
    // Message windows take the focus themselves so that the Enter handling in keyPressEvent
    // receives the key. The alert form's entry gets the focus from the timer set in buildAlertForm
    // instead.
    if (mode_ != message_mode::AlertForm) setFocus();
}

}  // namespace qvl

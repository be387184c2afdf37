/*
 * Builds and runs Form22, the modal panel window. One constructor builds the message panel from
 * the given texts, and the other adopts a panel made elsewhere and sizes the window to it. Notice
 * and AskYesNo create the window on the stack, run it with exec and read answer() after it closes.
 * answer_ starts as the mode's integer value and changes only when finish is called with something
 * else. Escape is swallowed, and so is Enter unless buildMessagePanel flagged the notice. The
 * first showing plays a sound once.
 */
#include "messages/panel_window.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace {

// The message panel is its text plus these, and never smaller than the minimum.
constexpr int kExtraWidthTwips = 1320;
constexpr int kExtraHeightTwips = 1500;
constexpr int kMinWidthTwips = 4650;
constexpr int kMinHeightTwips = 1725;
// These two are in pixels, not twips. iconRoom adds them together to give the icon's share of the
// width.
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;

}  // namespace

Form22::Form22(PanelMode mode, const PanelTexts& texts, QWidget* parent)
    : QDialog(parent), mode_(mode), answer_(static_cast<int>(mode)) {
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QLatin1String(panel_text::DefaultCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui::applyDialogLook(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    panels_ = new QStackedWidget(this);
    root->addWidget(panels_);

    // Only the two message modes build a panel here. With this constructor the other modes leave
    // the stack empty.
    switch (mode) {
    case PanelMode::Message:
    case PanelMode::YesNoMessage: panels_->addWidget(buildMessagePanel(texts)); break;
    case PanelMode::MissingCard:
    case PanelMode::EmployeePrint:
    case PanelMode::DefaultPrinter:
    case PanelMode::DatabaseRebuild:
    case PanelMode::Alarms: break;  // built by their own classes
    }
}

Form22::Form22(PanelMode mode, QWidget* panel, const QString& caption, QWidget* parent)
    : QDialog(parent), mode_(mode), answer_(static_cast<int>(mode)) {
    // The printer choices and the rebuild open with the clock's sound.
    if (mode == PanelMode::EmployeePrint || mode == PanelMode::DefaultPrinter || mode == PanelMode::DatabaseRebuild)
        sound_ = ui::kClockSound;
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui::applyDialogLook(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    panels_ = new QStackedWidget(this);
    // Reparenting puts the panel under the stack, so the window owns it and deletes it with
    // itself.
    panel->setParent(panels_);
    panels_->addWidget(panel);
    root->addWidget(panels_);
    // The look is applied before measuring, so the fixed size is the panel's real size hint and
    // the window cannot be resized.
    ensurePolished();
    layout()->activate();
    setFixedSize(layout()->totalSizeHint());
}

void Form22::Notice(QWidget* parent, const PanelTexts& texts) {
    Form22 w(PanelMode::Message, texts, parent);
    w.exec();
}

bool Form22::AskYesNo(QWidget* parent, const PanelTexts& texts) {
    Form22 w(PanelMode::YesNoMessage, texts, parent);
    w.exec();
    // Only "Yes" gives true. "No" and closing the window both leave the mode value.
    return w.answer() == kPanelYes;
}

QWidget* Form22::buildMessagePanel(const PanelTexts& texts) {
    const QString title = ui::latin1(trim(texts.title));
    setWindowTitle(title);
    // Only the title is trimmed before the comparison; the message is shown as given.
    enterCloses_ = title == QLatin1String(panel_text::AccessDenied);
    const bool question = mode_ == PanelMode::YesNoMessage;

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("messagePanel"));
    const QString message = ui::latin1(texts.message);
    const QFont textFont = ui::font(10);

    // The window follows its text: measure it unwrapped, and wrap only a
    // text wider than most of the screen.
    const QRect screen = (parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen())->availableGeometry();
    const int iconRoom = kIconSize + kIconGap;
    // On a 1000-pixel-wide screen the limit is 900 less the side margin in twips and 44 pixels for
    // the icon.
    const int maxTextWidth = screen.width() * 9 / 10 - ui::twips(kExtraWidthTwips) - iconRoom;
    const QFontMetrics fm(textFont);
    const QRect textRect =
        fm.boundingRect(QRect(0, 0, maxTextWidth, 100000), Qt::AlignLeft | Qt::TextWordWrap, message);
    const int textWidth = textRect.width();
    const int textHeight = textRect.height();

    auto* layout = new QVBoxLayout(panel);
    // Each side gets half of kExtraWidthTwips, so the two side margins together make the whole
    // extra width.
    layout->setContentsMargins(ui::twips(kExtraWidthTwips) / 2, 18, ui::twips(kExtraWidthTwips) / 2, 12);
    layout->setSpacing(12);
    auto* line = new QHBoxLayout;
    line->setSpacing(kIconGap);
    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setFixedSize(kIconSize, kIconSize);
    // An explicit icon wins. Without one, a question shows Question and a notice shows
    // Information.
    const Icon kind = texts.icon != Icon::None ? texts.icon : question ? Icon::Question : Icon::Information;
    icon->setPixmap(ui::noticeIcon(kind).pixmap(kIconSize, kIconSize));
    line->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QLabel(message, panel);
    text->setObjectName(QStringLiteral("text"));
    // Plain text keeps markup-like characters in the message from being read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setFont(textFont);
    text->setWordWrap(textWidth >= maxTextWidth);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setMinimumSize(textWidth, textRect.height());
    line->addWidget(text, 1);
    layout->addLayout(line);
    layout->addStretch(1);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    if (question) {
        auto* yes = ui::makeButton(QLatin1String(panel_text::Yes), "yes", panel, true);
        connect(yes, &QPushButton::clicked, this, [this] { finish(kPanelYes); });
        row->addWidget(yes);
        auto* no = ui::makeButton(QLatin1String(panel_text::No), "no", panel);
        // "No" and "OK" keep the starting value, so AskYesNo reads false for "No".
        connect(no, &QPushButton::clicked, this, [this] { finish(answer_); });
        row->addWidget(no);
    } else {
        auto* ok = ui::makeButton(QLatin1String(panel_text::Ok), "ok", panel, true);
        connect(ok, &QPushButton::clicked, this, [this] { finish(answer_); });
        row->addWidget(ok);
    }
    row->addStretch(1);
    layout->addLayout(row);

    // For text 200 pixels wide, the width is 200 plus the twips margin plus 44, but never less
    // than the twips minimum.
    const int width = std::max(ui::twips(kMinWidthTwips), textWidth + ui::twips(kExtraWidthTwips) + iconRoom);
    const int height = std::max(ui::twips(kMinHeightTwips), textHeight + ui::twips(kExtraHeightTwips));
    // Measure with the look applied, as it will be shown.
    ensurePolished();
    layout->activate();
    // Taking the larger of the computed size and the layout's hint keeps buttons and margins from
    // being cut off.
    setFixedSize(std::max(width, layout->totalSizeHint().width()),
                 std::max(height, layout->totalSizeHint().height()));
    return panel;
}

void Form22::finish(int answer) {
    answer_ = answer;
    // Every button closes with Accepted, so callers tell the answers apart by answer(), not by the
    // dialog result.
    done(QDialog::Accepted);
}

void Form22::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter) {
        // Only the refusal notice closes on Enter, so that someone typing a
        // PIN and pressing Enter can try again at once.
        if (enterCloses_) finish(answer_);
        return;
    }
    // Escape does nothing: only the panel's buttons answer, so a question
    // is never answered "No" by a key nobody meant for it.
    if (e->key() == Qt::Key_Escape) return;
    // Returning early above keeps QDialog's own handling away from these keys, since it would
    // press the default button on Enter or reject on Escape.
    QDialog::keyPressEvent(e);
}

void Form22::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // sounded_ makes the sound play once even if the window is shown again. With no sound_ set,
    // the notify sound plays.
    if (!sounded_) {
        sounded_ = true;
        ui::playNoticeSound(sound_ ? sound_ : ui::kNotifySound);
    }
}

}  // namespace qvl

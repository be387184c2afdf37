/*
 * Builds the frameless clock-in or clock-out rounding dialog from the text that roundingPromptView
 * picks. Each of the three buttons stores its answer and closes the dialog.
 * ShowClockRoundingPrompt runs the dialog modally and returns answer(), which stays
 * kRoundingCancel if the window is closed any other way.
 */
#include "clock/rounding_prompt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace {
// The minimum size of the window in twips, turned into pixels by ui::twips; a larger layout hint
// wins.
constexpr int kWidthTwips = 6420;
constexpr int kHeightTwips = 3030;
constexpr int kMargin = 18;
}  // namespace

// Any direction other than kRoundingClockOut gets the clock-in text; direction 1 with 15 gives
// "You can CLOCK-OUT up to 15 minutes AFTER the END of your shift."
RoundingPromptView roundingPromptView(int direction, int clockRounding) {
    const std::string n = std::to_string(clockRounding);
    if (direction == kRoundingClockOut)
        return {" Clock-Out Options", "You can CLOCK-OUT up to " + n + " minutes AFTER the END of your shift.",
                "The current time will be rounded to the previous half-hour increment.", "Clock Out Using"};
    return {" Clock-In Options", "You can CLOCK-IN up to " + n + " minutes PRIOR to the START of your shift.",
            "The current time will be rounded to the next half-hour increment.", "Clock In Using"};
}

ClockRoundingPrompt::ClockRoundingPrompt(int direction, int clockRounding, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    namespace text = rounding_prompt_text;
    const RoundingPromptView view = roundingPromptView(direction, clockRounding);
    setObjectName(QStringLiteral("ClockRoundingPrompt"));
    ui::applyDialogLook(this);
    // Appends the border to the style that applyDialogLook set, instead of replacing it.
    setStyleSheet(styleSheet() +
                  QStringLiteral("QDialog#ClockRoundingPrompt { border: 1px solid %1; }").arg(ui::colour::TitleBar));
    setWindowTitle(ui::latin1(view.caption));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(1, 1, 1, 1);
    root->setSpacing(0);
    auto* title = new ui::TitleLine(ui::latin1(view.caption), this);
    title->setToolTip(QLatin1String(text::DragBar));
    root->addWidget(title);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(kMargin, 14, kMargin, 14);
    body->setSpacing(6);
    const auto label = [this](const std::string& s, const char* name, bool bold = false) {
        auto* l = new QLabel(ui::latin1(s), this);
        l->setObjectName(QLatin1String(name));
        // Plain text, so the captions are never read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setFont(ui::font(10, bold));
        return l;
    };
    body->addWidget(label(view.line1, "line1", true));
    body->addWidget(label(view.line2, "line2"));
    body->addSpacing(10);

    auto* choice = new QHBoxLayout;
    choice->setSpacing(10);
    choice->addStretch(1);
    choice->addWidget(label(view.choiceLabel, "choiceLabel"));
    auto* rounded = ui::makeButton(QLatin1String(text::Rounded), "rounded", this, true);
    auto* exact = ui::makeButton(QLatin1String(text::Exact), "exact", this);
    choice->addWidget(rounded);
    choice->addWidget(label(text::Or, "orLabel"));
    choice->addWidget(exact);
    choice->addWidget(label(text::Time, "timeLabel"));
    choice->addStretch(1);
    body->addLayout(choice);

    auto* below = new QHBoxLayout;
    below->addStretch(1);
    auto* cancel = ui::makeButton(QLatin1String(text::Cancel), "cancel", this);
    below->addWidget(cancel);
    below->addStretch(1);
    body->addSpacing(4);
    body->addLayout(below);
    root->addLayout(body, 1);

    connect(cancel, &QPushButton::clicked, this, [this] { finish(kRoundingCancel); });
    connect(exact, &QPushButton::clicked, this, [this] { finish(kRoundingExact); });
    connect(rounded, &QPushButton::clicked, this, [this] { finish(kRoundingRounded); });

    // The window keeps its size unless a large font needs more room.
    ensurePolished();
    // Activating the polished layout first makes totalSizeHint reflect the real fonts.
    layout()->activate();
    const QSize need = layout()->totalSizeHint();
    setFixedSize(std::max(ui::twips(kWidthTwips), need.width()), std::max(ui::twips(kHeightTwips), need.height()));
}

// Every answer, Cancel included, closes the dialog as Accepted, so callers must read answer() and
// not the result of exec.
void ClockRoundingPrompt::finish(int answer) {
    answer_ = answer;
    done(QDialog::Accepted);
}

void ClockRoundingPrompt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // beeped_ keeps the dialog to one beep even if it is shown again.
    if (!beeped_) {
        beeped_ = true;
        QApplication::beep();
    }
}

int ShowClockRoundingPrompt(QWidget* parent, int direction, int clockRounding) {
    ClockRoundingPrompt w(direction, clockRounding, parent);
    w.exec();
    return w.answer();
}

}  // namespace qvl

/*
 * Builds the missing-card panel: a banner, the card's heading, a time label refreshed every
 * second, five radio buttons for what the employee meant to do, and Create/Send/Cancel buttons.
 * Show puts the panel in a Form22 window and runs it modally until the panel emits finished, then
 * returns the answer the panel gathered. Send and Create both copy the checked radio button into
 * the card's action, then require provePin to return true, and only then write through the
 * MissingCard. Failures are reported through the Prompter.
 */
#include "messages/missing_card_panel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "messages/panel_window.h"
#include "ui/look.h"

namespace qvl {

namespace text = missing_card_text;

MissingCardPanel::MissingCardPanel(MissingCard& card, ProvePin provePin, Prompter& prompter, bool twentyFourHour,
                                   QWidget* parent)
    : QWidget(parent), card_(card), provePin_(std::move(provePin)), prompter_(prompter), twentyFourHour_(twentyFourHour) {
    setObjectName(QStringLiteral("missingCardPanel"));
    setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; padding: 6px 10px; }"
                                 "QRadioButton { spacing: 8px; padding: 2px 0; }"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(ui::makeBanner(QLatin1String(text::Caption), ui::noticeIcon(Icon::Exclamation).pixmap(32, 32), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 14, 22, 6);
    body->setSpacing(8);
    auto* heading = new QLabel(ui::latin1(card.heading()), this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(ui::font(11, true));
    body->addWidget(heading);
    time_ = new QLabel(ui::latin1(card.timeText(twentyFourHour)), this);
    time_->setObjectName(QStringLiteral("time"));
    time_->setFont(ui::font(18, true));
    time_->setStyleSheet(QStringLiteral("color: %1;").arg(ui::colour::TitleBar));
    body->addWidget(time_);

    auto* choices = new QGroupBox(this);
    auto* column = new QVBoxLayout(choices);
    column->setSpacing(2);
    auto* group = new QButtonGroup(this);
    // The button id and the array index are both i, so chooseAction can cast the checked index
    // straight to a MissingCardAction; text::Actions must hold at least five entries in that
    // order.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QRadioButton(QLatin1String(text::Actions[i]), choices);
        b->setObjectName(QStringLiteral("action%1").arg(i));
        group->addButton(b, i);
        column->addWidget(b);
        actions_[static_cast<size_t>(i)] = b;
    }
    // NoAction starts checked, so an employee who sends without choosing reports no action and the
    // group is never empty at first.
    actions_[static_cast<size_t>(MissingCardAction::NoAction)]->setChecked(true);
    body->addWidget(choices);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 10, 22, 16);
    row->setSpacing(10);
    auto* create = ui::makeButton(QLatin1String(text::CreateCard), "createCard", this);
    // This is set only once, here; createCard checks createEnabled again because it is public and
    // can be called directly.
    create->setEnabled(card.createEnabled());
    auto* sendButton = ui::makeButton(QLatin1String(text::Send), "send", this, true);
    auto* cancel = ui::makeButton(QLatin1String(text::Cancel), "cancel", this);
    row->addWidget(create);
    row->addStretch(1);
    row->addWidget(sendButton);
    row->addWidget(cancel);
    root->addLayout(row);
    connect(create, &QPushButton::clicked, this, &MissingCardPanel::createCard);
    connect(sendButton, &QPushButton::clicked, this, &MissingCardPanel::send);
    // Cancel emits finished with answer_ untouched, so Show returns both flags false and no count.
    connect(cancel, &QPushButton::clicked, this, &MissingCardPanel::finished);

    // The time stays current while the panel is open.
    clockTimer_ = new QTimer(this);
    // The timer is a child of the panel, so it is destroyed with it; each tick re-reads timeText
    // so the label follows the clock.
    clockTimer_->setInterval(1000);
    connect(clockTimer_, &QTimer::timeout, this,
            [this] { time_->setText(ui::latin1(card_.timeText(twentyFourHour_))); });
    clockTimer_->start();
}

MissingCardAnswer MissingCardPanel::Show(QWidget* parent, MissingCard& card, ProvePin provePin, Prompter& prompter,
                                         bool twentyFourHour) {
    auto* panel = new MissingCardPanel(card, std::move(provePin), prompter, twentyFourHour);
    Form22 w(PanelMode::MissingCard, panel, QLatin1String(text::Caption), parent);
    // finished accepts the window, which ends exec; answer() is read after that, so it holds what
    // send or createCard recorded before the window closed.
    connect(panel, &MissingCardPanel::finished, &w, &QDialog::accept);
    w.exec();
    return panel->answer();
}

void MissingCardPanel::chooseAction() {
    // The buttons share one QButtonGroup, which is exclusive by default, so at most one is
    // checked; with none checked, card_.action keeps its earlier value.
    for (int i = 0; i < 5; ++i)
        if (actions_[static_cast<size_t>(i)]->isChecked()) card_.action = static_cast<MissingCardAction>(i);
}

bool MissingCardPanel::sendAlert(const char* note) {
    const std::optional<int> count = card_.send(note);
    // An empty count means the alert was not written: the failure is shown and answer_ is left as
    // it was, so alertSent stays false.
    if (!count) {
        prompter_.notify({missing_card_panel_text::NotSent, missing_card_panel_text::NotSentTitle, Icon::Exclamation});
        return false;
    }
    answer_.alertSent = true;
    answer_.alertCount = count;
    return true;
}

void MissingCardPanel::send() {
    chooseAction();
    // The action is recorded before the PIN check, so it stays in card_.action even when the PIN
    // is not proved; an unset provePin counts as not proved. Only a sent alert closes the panel.
    if (!provePin_ || !provePin_()) return;
    if (sendAlert(nullptr)) Q_EMIT finished();
}

void MissingCardPanel::createCard() {
    if (!card_.createEnabled()) return;
    chooseAction();
    // A card in the employee's name is made only for the employee who
    // proved it is theirs.
    if (!provePin_ || !provePin_()) return;
    const OneDayResult made = card_.createCard();
    switch (made.outcome) {
    case OneDayOutcome::Created:
        answer_.cardCreated = true;
        prompter_.notify({creation_text::OneDay, creation_text::OneDayTitle, Icon::Information});
        // The alert carries a note naming the outcome; finished is emitted whatever sendAlert
        // returns, so a created card closes the panel even if its alert failed.
        sendAlert(text::AlertCreated);
        break;
    case OneDayOutcome::Conflict:
        prompter_.notify({text::Conflict, text::ConflictTitle, Icon::Exclamation});
        sendAlert(text::AlertConflict);
        break;
    case OneDayOutcome::Failed:
        prompter_.notify(
            {missing_card_panel_text::NotCreated, missing_card_panel_text::NotCreatedTitle, Icon::Exclamation});
        return;  // the panel stays: the employee may still send the alert
    }
    Q_EMIT finished();
}

}  // namespace qvl

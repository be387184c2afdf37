#include "clock/card_panel.h"

#include <QMenu>
#include <QVBoxLayout>

#include "clock/card_display.h"
#include "clock/clock_ribbon.h"

namespace qvl {

CardPanel::CardPanel(ClockSession& session, SettingsStore& store, const Settings& settings, const Clock& clock,
                     Prompter& prompter, CardPanelHooks hooks, QWidget* parent)
    : QWidget(parent), session_(session), store_(store), hooks_(std::move(hooks)) {
    ribbon_ = new ClockRibbon(this);
    display_ = new CardDisplay(settings, clock, prompter, this);
    display_->setCloseButtonShown(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ribbon_);
    layout->addWidget(display_, 1);

    Timer8 = new QTimer(this);
    Timer8->setObjectName("Timer8");
    Timer8->setInterval(63000);
    Timer8->setSingleShot(true);
    connect(Timer8, &QTimer::timeout, this, [this] {
        if (!session_.open()) return;
        session_.idleClose();
        if (!session_.open())
            finishClose();
        else
            Timer8->start();  // not saved (the user was told): try again in a minute
    });

    connect(ribbon_, &ClockRibbon::punchClicked, this, &CardPanel::punch);
    connect(ribbon_, &ClockRibbon::undoClicked, this, &CardPanel::undo);
    connect(ribbon_, &ClockRibbon::milesClicked, this, &CardPanel::enterMiles);
    connect(ribbon_, &ClockRibbon::noteChosen, this, &CardPanel::enterNote);
    connect(ribbon_, &ClockRibbon::saveClicked, this, &CardPanel::save);
    connect(ribbon_, &ClockRibbon::hideQuickViewClicked, this, &CardPanel::hideQuickView);
    connect(ribbon_, &ClockRibbon::otherClicked, this, [this](const QString& caption) {
        restartIdleTimer();
        Q_EMIT notAvailable(caption);
    });
    connect(ribbon_, &ClockRibbon::carryOverMenuRequested, this, &CardPanel::carryOverMenu);
    connect(display_, &CardDisplay::projectChosen, this, [this](int project) {
        session_.setProject(project);
        restartIdleTimer();
    });
    connect(display_, &CardDisplay::noteEdited, this, [this](int) {
        restartIdleTimer();
        // A card that cannot be written was reported; the note stays on screen.
        (void)session_.cardEdited();
    });
    connect(display_, &CardDisplay::closeRequested, this, &CardPanel::save);
    // The ribbon is put away while the card's back is shown.
    connect(display_, &CardDisplay::flipped, this, [this](bool back) {
        const OpenCard* open = session_.open();
        ribbon_->setVisible(!back || (open && open->quickView));
        restartIdleTimer();
    });
}

void CardPanel::showOpenCard() {
    const OpenCard* open = session_.open();
    if (!open) return;
    display_->setQuickView(open->quickView);
    display_->setCard(session_.card(), open->path, &open->neighbours, open->project);
    if (display_->backShown()) display_->flip();  // a card always opens face up
    ribbon_->setQuickView(open->quickView);
    ribbon_->setUndoOffered(session_.undoOffered());
    ribbon_->setVisible(true);
    if (session_.idleCloseWanted()) Timer8->start();
}

void CardPanel::restartIdleTimer() {
    if (Timer8->isActive()) Timer8->start();
}

void CardPanel::redraw() {
    display_->DisplayCardTimes();
    ribbon_->setUndoOffered(session_.undoOffered());
}

void CardPanel::punch(PunchKind kind, bool breakPunch) {
    restartIdleTimer();
    if (session_.punch(kind, breakPunch)) redraw();
}

void CardPanel::undo() {
    restartIdleTimer();
    if (session_.undo()) redraw();
}

void CardPanel::enterMiles() {
    restartIdleTimer();
    const std::optional<int> current = session_.milesToday();
    if (!current || !hooks_.askMiles) return;
    const std::optional<int> miles = hooks_.askMiles(*current);
    if (miles && session_.setMiles(*miles)) redraw();
}

void CardPanel::enterNote(bool statusMessage) {
    restartIdleTimer();
    const OpenCard* open = session_.open();
    if (!open || !hooks_.askNote) return;
    const std::string current = statusMessage ? open->statusMessage : open->card.header().EmployeeComment;
    const std::optional<std::string> text = hooks_.askNote(statusMessage, current);
    if (!text) return;
    if (statusMessage) {
        session_.setStatusMessage(*text);
    } else if (session_.setCardNote(*text)) {
        redraw();
    }
}

void CardPanel::save() {
    if (!session_.save()) return;  // the card stays open; the user was told why
    finishClose();
}

void CardPanel::hideQuickView() {
    session_.close();
    finishClose();
}

void CardPanel::finishClose() {
    Timer8->stop();
    if (display_->backShown()) display_->flip();
    display_->clearCard();
    Q_EMIT closed();
}

// A right click on IN, OUT or Break switches this station's carry-over
// question for the employee on or off.
void CardPanel::carryOverMenu(const QPoint& at) {
    const OpenCard* open = session_.open();
    if (!open || open->quickView) return;
    QMenu menu;
    const bool off = noCarryOver(store_, open->caption);
    QAction* disable = menu.addAction("Disable Carry Over To Previous Day");
    QAction* enable = menu.addAction("Enable Carry Over To Previous Day");
    disable->setEnabled(!off);
    enable->setEnabled(off);
    QAction* chosen = menu.exec(at);
    if (chosen) setNoCarryOver(store_, open->caption, chosen == disable);
}

}  // namespace qvl

#include "clock/card_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "clock/card_display.h"
#include "clock/card_editor_panel.h"
#include "clock/leave_balances.h"
#include "clock/clock_ribbon.h"
#include "clock/self_edit.h"
#include "ui/look.h"
#include "reports/card_print_menu.h"
#include "reports/print_cards_window.h"
#include "reports/yes_no_cancel_window.h"

namespace qvl {

CardPanel::CardPanel(ClockSession& session, EmployeeStore& employees, const ProgramFolder& folder,
                     SettingsStore& store, const Settings& settings, const Clock& clock, Prompter& prompter,
                     CardPanelHooks hooks, QWidget* parent)
    : QWidget(parent),
      session_(session),
      employees_(employees),
      folder_(folder),
      store_(store),
      settings_(settings),
      clock_(clock),
      prompter_(prompter),
      hooks_(std::move(hooks)) {
    ribbon_ = new ClockRibbon(this);
    display_ = new CardDisplay(settings, clock, prompter, this);
    display_->setCloseButtonShown(false);
    // The card editor stands beside the card while the employee edits.
    editor_ = new CardEditorPanel(prompter, this);
    editor_->setManagementCommands(false);
    editor_->setVisible(false);
    editor_->setAskTips([this]() -> std::optional<std::string> {
        return hooks_.askTips ? hooks_.askTips(true) : std::nullopt;
    });
    connect(editor_, &CardEditorPanel::cancelClicked, this, &CardPanel::finishEdit);
    connect(editor_, &CardEditorPanel::saveClicked, this, &CardPanel::save);
    connect(editor_, &CardEditorPanel::edited, this, [this] {
        restartIdleTimer();
        offerUndo();
    });
    auto* cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(4);
    cardRow->addWidget(display_, 1);
    cardRow->addWidget(editor_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ribbon_);
    layout->addLayout(cardRow, 1);

    Timer8 = new QTimer(this);
    Timer8->setObjectName("Timer8");
    Timer8->setInterval(63000);
    Timer8->setSingleShot(true);
    connect(Timer8, &QTimer::timeout, this, [this] {
        if (!session_.open()) return;
        if (selfEdit_) {
            // An editor left open: the edits are saved as the ribbon's Save does.
            if (selfEdit_->save())
                finishClose();
            else
                Timer8->start();
            return;
        }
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
    connect(ribbon_, &ClockRibbon::editClicked, this, [this](bool compensation) {
        edit(compensation ? EditMode::OtherCompensation : EditMode::TimeEntries);
    });
    connect(ribbon_, &ClockRibbon::otherClicked, this, [this](const QString& caption) {
        restartIdleTimer();
        if (caption == QLatin1String("Print"))
            printMenu();
        else
            Q_EMIT notAvailable(caption);
    });
    connect(ribbon_, &ClockRibbon::carryOverMenuRequested, this, &CardPanel::carryOverMenu);
    connect(display_, &CardDisplay::projectChosen, this, [this](int project) {
        if (selfEdit_ && project != selfEdit_->editor().record()) {
            // The edits belong to one project until they are saved or undone.
            QApplication::beep();
            display_->showProject(selfEdit_->editor().record());
            return;
        }
        session_.setProject(project);
        restartIdleTimer();
    });
    connect(display_, &CardDisplay::noteEdited, this, [this](int) {
        restartIdleTimer();
        // A card that cannot be written was reported; the note stays on screen.
        (void)session_.cardEdited();
    });
    connect(display_, &CardDisplay::closeRequested, this, &CardPanel::save);
    connect(display_, &CardDisplay::cellClicked, this, [this](CardCell kind, int index) {
        if (kind == CardCell::Tip && !editor_->editor()) declareTips(index);  // the editor takes its own
    });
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
    // The balances are for the employee who gave the PIN; a quick view
    // opens anyone's card without one.
    display_->setLeaveBalances(open->quickView ? std::nullopt
                                               : leaveBalancesOfSlot(employees_, open->slot, folder_, settings_));
    if (display_->backShown()) display_->flip();  // a card always opens face up
    ribbon_->setQuickView(open->quickView);
    const SelfEditRight right = selfEditRight(employees_.slots[static_cast<size_t>(open->slot)]);
    ribbon_->setSelfEdit(right == SelfEditRight::TimesAndCompensation, right != SelfEditRight::None);
    // "Employee Time Card Printing" may keep employees from printing.
    ribbon_->button("RibbonPrint")->setVisible(employeePrintingAllowed(settings_));
    offerUndo();
    ribbon_->setVisible(true);
    if (session_.idleCloseWanted()) Timer8->start();
}

CardPanel::~CardPanel() = default;

void CardPanel::restartIdleTimer() {
    if (Timer8->isActive()) Timer8->start();
}

void CardPanel::redraw() {
    display_->DisplayCardTimes();
    offerUndo();
}

// Undo is offered after a punch, and after an edit of the card.
void CardPanel::offerUndo() { ribbon_->setUndoOffered(session_.undoOffered() || (selfEdit_ && selfEdit_->changed())); }

void CardPanel::punch(PunchKind kind, bool breakPunch) {
    restartIdleTimer();
    if (session_.punch(kind, breakPunch)) redraw();
}

void CardPanel::undo() {
    restartIdleTimer();
    if (selfEdit_) {
        // Everything since the opening goes, the edits with the punches.
        if (!selfEdit_->undoAll()) return;
        closeEditor();
        showOpenCard();
        return;
    }
    if (session_.undo()) redraw();
}

void CardPanel::edit(EditMode mode) {
    restartIdleTimer();
    if (!selfEdit_) {
        selfEdit_ = SelfEdit::open(session_, employees_, folder_, settings_, prompter_, mode);
        if (!selfEdit_) return;  // not allowed here; the employee was told
    }
    if (display_->backShown()) display_->flip();
    editor_->setCancelCaption(QLatin1String(selfEdit_->cancelCaption()));
    editor_->setVisible(true);
    editor_->attach(&selfEdit_->editor(), display_, mode);
}

void CardPanel::declareTips(int day) {
    restartIdleTimer();
    const OpenCard* open = session_.open();
    Card* card = session_.card();
    if (!open || open->quickView || !hooks_.askTips || day < 0 || day >= card->dayCount()) return;
    const std::optional<std::string> text = hooks_.askTips(true);
    if (!text) return;
    if (selfEdit_) {
        // Edits wait in the card for the ribbon's Save or Undo; the tips with them.
        (void)selfEdit_->editor().setTip(day, *text);  // the day was checked above
    } else {
        card->header().DayTips[static_cast<size_t>(day + 1)] = *text;
        (void)session_.cardEdited();  // a card that cannot be written was reported
    }
    redraw();
}

// "Finish": the editor is put away; the edits wait in the card for the
// ribbon's Save or Undo.
void CardPanel::finishEdit() {
    restartIdleTimer();
    if (!selfEdit_) return;
    selfEdit_->finish();
    editor_->setCancelCaption(QLatin1String(selfEdit_->cancelCaption()));
    editor_->detach();
    editor_->setVisible(false);
    redraw();
}

void CardPanel::closeEditor() {
    editor_->detach();
    editor_->setVisible(false);
    selfEdit_.reset();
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
    // The card stays open when it could not be written; the user was told why.
    if (selfEdit_ ? !selfEdit_->save() : !session_.save()) return;
    finishClose();
}

void CardPanel::hideQuickView() {
    session_.close();
    finishClose();
}

void CardPanel::finishClose() {
    Timer8->stop();
    closeEditor();
    if (display_->backShown()) display_->flip();
    display_->clearCard();
    Q_EMIT closed();
}

void CardPanel::printMenu() {
    const OpenCard* open = session_.open();
    if (!open || open->quickView || !employeePrintingAllowed(settings_)) return;
    QMenu menu;
    menu.setObjectName(QStringLiteral("printCardMenu"));
    const std::vector<CardPrintEntry> entries = cardPrintMenu(open->path, open->neighbours);
    for (size_t i = 0; i < entries.size(); ++i)
        menu.addAction(ui::latin1(entries[i].caption))->setData(static_cast<int>(i));
    QPushButton* under = ribbon_->button("RibbonPrint");
    if (QAction* chosen = menu.exec(under->mapToGlobal(QPoint(0, under->height())))) printEntry(chosen->data().toInt());
}

void CardPanel::printEntry(int entry) {
    const OpenCard* open = session_.open();
    if (!open || open->quickView || !employeePrintingAllowed(settings_)) return;
    const std::vector<CardPrintEntry> entries = cardPrintMenu(open->path, open->neighbours);
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return;
    const CardPrintEntry& e = entries[static_cast<size_t>(entry)];
    CardToPrint card{e.path, {}, {}};
    if (e.openCard) card.card = *session_.card();  // as the employee sees it, punches and edits included
    if (!printQuestions_ && !windowQuestions_) windowQuestions_ = std::make_unique<WindowYesNoCancel>(this);
    PrintCardsContext context{folder_};
    context.employees = &employees_;
    context.settings = &settings_;
    context.clock = &clock_;
    context.prompter = &prompter_;
    context.questions = printQuestions_ ? printQuestions_ : windowQuestions_.get();
    context.printers = printers_;
    // The card is not closed for being idle while the employee prints it.
    const bool idle = Timer8->isActive();
    Timer8->stop();
    Form17 w(PrintCardsMode::PrintSelected, std::move(context), {std::move(card)}, {}, this);
    w.setBacksAllowed(employeeBackIncluded(settings_));
    w.exec();
    if (idle && session_.open()) Timer8->start();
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

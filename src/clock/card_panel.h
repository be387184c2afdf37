// The open card in the clock window: the clock ribbon over the paper card,
// and the idle-card timer. It passes the employee's clicks to the clock
// session and draws what the session holds.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cards/card_editor.h"
#include "clock/clock_session.h"

namespace qvl {

class CardDisplay;
class CardEditorPanel;
class ClockRibbon;
class PrintService;
class SelfEdit;
class YesNoCancel;

struct CardPanelHooks {
    // The miles list ("000".."999"); nothing when cancelled.
    std::function<std::optional<int>(int current)> askMiles;
    // The employee's notes: the status message (true) or the card note;
    // the text to store, nothing after "Close".
    std::function<std::optional<std::string>(bool statusMessage, const std::string& current)> askNote;
    // The tips of a day (the PIN window's tip entry): the cell text, with
    // "**" when the employee opened the card, else "*"; nothing when cancelled.
    std::function<std::optional<std::string>(bool openedByEmployee)> askTips;
};

class CardPanel : public QWidget {
    Q_OBJECT
public:
    CardPanel(ClockSession& session, EmployeeStore& employees, const ProgramFolder& folder, SettingsStore& store,
              const Settings& settings, const Clock& clock, Prompter& prompter, CardPanelHooks hooks,
              QWidget* parent = nullptr);
    ~CardPanel() override;

    // Shows the card the session has just opened: face up, the ribbon (or
    // "Hide Quick View"), the idle-card timer.
    void showOpenCard();
    CardDisplay* display() const { return display_; }
    ClockRibbon* ribbon() const { return ribbon_; }
    CardEditorPanel* editorPanel() const { return editor_; }

    // The ribbon's actions, also for tests.
    void punch(PunchKind kind, bool breakPunch);
    void undo();
    void enterMiles();
    void enterNote(bool statusMessage);
    void save();
    void hideQuickView();
    // "Edit" / "Comp.": the card editor on the open card, for an employee
    // whose self-edit right allows it; "Finish" puts it away.
    void edit(EditMode mode);
    void finishEdit();
    // A click on a day's tips cell: the amount the employee declares.
    void declareTips(int day);
    // "Print": the menu of the open card and its earlier cards; an entry
    // (0 the open card) opens the print window on that card.
    void printMenu();
    void printEntry(int entry);
    // The printers, and the Yes/No/Cancel questions of printing (unset:
    // the message window).
    void setPrintService(PrintService* printers) { printers_ = printers; }
    void setPrintQuestions(YesNoCancel* questions) { printQuestions_ = questions; }

Q_SIGNALS:
    // The card is closed: the clock window shows the rack again.
    void closed();
    // A ribbon button whose window is not there yet (its caption).
    void notAvailable(const QString& what);

private:
    void restartIdleTimer();
    void redraw();
    void finishClose();
    void carryOverMenu(const QPoint& at);
    void closeEditor();
    void offerUndo();

    ClockSession& session_;
    EmployeeStore& employees_;
    ProgramFolder folder_;
    SettingsStore& store_;
    const Settings& settings_;
    const Clock& clock_;
    Prompter& prompter_;
    CardPanelHooks hooks_;
    PrintService* printers_ = nullptr;
    YesNoCancel* printQuestions_ = nullptr;
    std::unique_ptr<YesNoCancel> windowQuestions_;
    ClockRibbon* ribbon_ = nullptr;
    CardDisplay* display_ = nullptr;
    QTimer* Timer8 = nullptr;  // the idle-card close
    CardEditorPanel* editor_ = nullptr;
    // The employee's edit of the open card, from "Edit" or "Comp." until
    // the card is saved, undone or closed.
    std::unique_ptr<SelfEdit> selfEdit_;
};

}  // namespace qvl

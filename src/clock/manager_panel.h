// The manager panel of the clock window ("Manage Cards"): the date range,
// the employee and project choosers, "Show Cards" with the card list, the
// selected card drawn by a card display of its own, and the card commands
// with their menus. It draws what its ManagerSession holds and hands every
// click back to it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cards/manager_session.h"
#include "reports/print_cards_session.h"
#include "reports/timesheet_session.h"
#include "store/drives.h"
#include "store/neighbour_cards.h"
#include "store/settings.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qvl {

class CardDisplay;
class CardEditorPanel;
class MailProgram;
class ManagerCardEdit;
class YesNoCancel;

namespace ui {
class Stepper;
}

class ManagerPanel : public QWidget {
    Q_OBJECT
public:
    // `range` outlives the panel (the clock window keeps it for the run).
    ManagerPanel(const ProgramFolder& folder, EmployeeStore& employees, const Settings& settings,
                 const Clock& clock, Prompter& prompter, ManagerDateRange& range, QWidget* parent = nullptr);
    ~ManagerPanel() override;

    // Opening: "Current", all projects (or only the manager's department),
    // an empty list and an empty card.
    void open(const std::string& department);

    ManagerSession& session() { return session_; }
    CardDisplay* display() const { return display_; }
    CardEditorPanel* editorPanel() const { return editor_; }
    // The tips of a day for the card editor (the PIN window's tip entry).
    void setAskTips(std::function<std::optional<std::string>()> askTips);
    QListWidget* cardList() const { return list_; }
    QMenu* statusMenu() const { return statusMenu_; }
    QMenu* printMenu() const { return printMenu_; }
    QMenu* transportMenu() const { return transportMenu_; }
    QMenu* emailMenu() const { return emailMenu_; }

    // The panel's commands, also for tests.
    void showCards();
    void selectLine(int line);
    void runStatus(StatusCommand command);
    void transportOut();
    void transportIn();
    // "Print" and its "Export" entries: the print window for the selected
    // card or every listed card.
    void printCards(PrintCardsMode mode);
    // "Email Cards": the selected card's text, or every listed card's.
    void emailCards(bool allListed);
    void finish();
    // "Edit Card": the card editor on the selected card; its Save and
    // Cancel close it again. "Update Info" of the card's back or the editor.
    void editCard();
    void saveEdit();
    void cancelEdit();
    void updateInfo();
    void pickProject();
    bool editing() const { return edit_ != nullptr; }
    // The calendar for the start (false) or end (true) date.
    void pickDate(bool end);
    // "Timesheet": the time sheet window, then the selected card again.
    void openTimesheet();
    // The printers the time sheet prints on (null: the computer's own).
    void setPrintService(PrintService* printers) { printers_ = printers; }
    // The storage devices of export and transport (unset: this computer's).
    void setStorageDrives(std::function<std::vector<StorageDrive>()> drives) { drives_ = std::move(drives); }
    // The desktop's mail program for "Email Cards" (null: none).
    void setMailProgram(MailProgram* mail) { mail_ = mail; }
    // The Yes/No/Cancel questions of printing and export (unset: the
    // message window).
    void setPrintQuestions(YesNoCancel* questions) { printQuestions_ = questions; }

Q_SIGNALS:
    // A Change Status entry went ahead: the racks are refreshed.
    void cardsChanged();
    // "Finished" was accepted: the clock window shows the rack again.
    void finished();
    // A command whose window is not there yet (its caption).
    void notAvailable(const QString& what);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildChoosers();
    QWidget* buildListColumn();
    QMenu* makeMenu(const char* name);
    void buildMenus();
    void showDates();
    void showChoosers();
    void showList();
    void showSelectedCard(int project = 0);
    void closeEditor();
    const EmployeeRecord* selectedEmployee() const;
    void popUp(QMenu* menu, QPushButton* under);
    std::vector<CardToPrint> cardsToPrint(bool allListed) const;
    void runPrintWindow(PrintCardsMode mode, std::vector<CardToPrint> cards);

    Prompter& prompter_;
    ProgramFolder folder_;
    EmployeeStore& employeeStore_;
    const Settings& settings_;
    const Clock& clock_;
    std::unique_ptr<Prompter> beeping_;  // the card operations' prompter: beeps with their failures
    ManagerSession session_;
    // The shown card and its neighbours, which the card display reads.
    Card card_;
    NeighbourCards neighbours_;
    // The card being edited, with its lock; null while the editor is closed.
    std::unique_ptr<ManagerCardEdit> edit_;
    CardEditorPanel* editor_ = nullptr;
    // The time sheet's dates, kept for the program's run.
    TimesheetDates timesheetDates_;
    PrintService* printers_ = nullptr;
    std::function<std::vector<StorageDrive>()> drives_;
    MailProgram* mail_ = nullptr;
    YesNoCancel* printQuestions_ = nullptr;
    std::unique_ptr<YesNoCancel> windowQuestions_;
    QWidget* listPart_ = nullptr;  // the list and the commands, put away while editing
    QWidget* listColumn_ = nullptr;

    QPushButton* startButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QLabel* startLabel_ = nullptr;
    QLabel* endLabel_ = nullptr;
    QRadioButton* current_ = nullptr;
    QRadioButton* past_ = nullptr;
    QComboBox* employees_ = nullptr;
    QComboBox* projects_ = nullptr;
    QLabel* searching_ = nullptr;
    QLabel* listCaption_ = nullptr;
    ui::Stepper* stepper_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* cardCaption_ = nullptr;
    QLabel* department_ = nullptr;
    CardDisplay* display_ = nullptr;
    QWidget* cardCommands_ = nullptr;  // shown while the list holds cards
    QPushButton* statusButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* transportButton_ = nullptr;
    QPushButton* emailButton_ = nullptr;
    QMenu* statusMenu_ = nullptr;
    QMenu* printMenu_ = nullptr;
    QMenu* transportMenu_ = nullptr;
    QMenu* emailMenu_ = nullptr;
};

namespace manager_panel_text {
inline constexpr const char* StartDate = "Start Date";
inline constexpr const char* EndDate = "End Date";
inline constexpr const char* Current = "Current";
inline constexpr const char* Past = "Past";
inline constexpr const char* ShowCards = "Show Cards";
inline constexpr const char* EditCard = "Edit Card";
inline constexpr const char* ChangeStatus = "Change Status";
inline constexpr const char* Print = "Print";
inline constexpr const char* Transport = "Transport";
inline constexpr const char* EmailCards = "Email Cards";
inline constexpr const char* Timesheet = "Timesheet";
inline constexpr const char* Finished = "Finished";
inline constexpr const char* CloseCard = "Close Card";
inline constexpr const char* CloseSelected = "Close Selected Card";
inline constexpr const char* CloseAll = "Close All Listed Cards";
inline constexpr const char* Reopen = "Re-Open Selected Card";
inline constexpr const char* DeleteCards = "Delete Cards";
inline constexpr const char* DeleteSelected = "Delete Selected Card";
inline constexpr const char* DeleteAll = "Delete All Listed Cards";
inline constexpr const char* PrintSelected = "Selected Time Card";
inline constexpr const char* PrintAll = "All Listed Time Cards";
inline constexpr const char* ExportMenu = "Export";
inline constexpr const char* TransportTo = "Transport cards to a storage device";
inline constexpr const char* TransportFrom = "Transport cards from a storage device";
inline constexpr const char* EmailSelected = "Selected Cards";
inline constexpr const char* EmailAll = "All Cards Listed";
}  // namespace manager_panel_text

}  // namespace qvl

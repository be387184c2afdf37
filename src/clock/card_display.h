// The card display: the open time card drawn as a paper card, front and
// back, for the clock window.
//
// The front is a grid of the card's days (weekday, date and note icon; three
// lines of IN/OUT cells; compensation, miles, tips, regular and overtime
// hours) with the period totals under it. The back is the pay table, with
// the employee's leave balances beside it when the caller gives them. Under
// the card a bar holds the project menu, the legend menu, the day-before and
// day-after buttons (they open a panel with one day of the previous or next
// card) and the flip button. A note icon opens the note panel of its day.
//
// The window computes nothing itself: every caption comes from the CardView
// of DisplayCardTimes (cards/card_view.h).
//
// Embedding it in Form1:
//
//   cardDisplay_ = new CardDisplay(state_.settings, clock_, prompter_, this);
//   // put it in the layout where the rack is and hide one or the other
//   connect(cardDisplay_, &CardDisplay::flipped, ...);        // show/hide the clock ribbon
//   connect(cardDisplay_, &CardDisplay::projectChosen, ...);  // punches go to that record
//   connect(cardDisplay_, &CardDisplay::closeRequested, ...); // save the card, drop the lock, show the rack
//
// Feeding it a card once the lock is taken and the card read (Form1 owns
// the card buffer and the neighbours; both must outlive the display's use
// of them, until clearCard() or the next setCard()):
//
//   card_ = std::move(*readCard(path).card);
//   PrevCardResult prev = LoadPrevCard(path, card_, state_.settings.dates);
//   if (prev.error) prompter_.notify(*prev.error);
//   neighbours_ = std::move(prev.cards);
//   cardDisplay_->setCard(&card_, path, &neighbours_, project);  // draws
//
// After a punch has changed card_: cardDisplay_->DisplayCardTimes(
// DisplayRequest::KeepCells) leaves the time cells as they are, or
// DisplayCardTimes() redraws them too. The note panel writes the notes
// straight into card_ (they reach the disk when the card is saved) and
// emits noteEdited.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_view.h"
#include "clock/leave_balances.h"
#include "store/clock.h"
#include "store/prompter.h"
#include "store/settings.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace qvl {

// The cells of the front a click can choose (the card editor's cells).
enum class CardCell { Time, Comp, Miles, Tip };

// How the card editor marks a cell: it can be chosen (pointing hand), and
// its ink and paper when the editor colours it.
struct CellMark {
    bool selectable = false;
    std::optional<Rgb> ink, paper;
};
// The marks of the cells, asked at every drawing; nothing: the cell as the
// card shows it.
using CellMarks = std::function<std::optional<CellMark>(CardCell kind, int index)>;

class CardDisplay : public QWidget {
    Q_OBJECT
public:
    // `settings` and `clock` are read at every drawing (hour format, date
    // patterns, the ID label, today); `prompter` shows the day buttons'
    // messages in the message window.
    CardDisplay(const Settings& settings, const Clock& clock, Prompter& prompter, QWidget* parent = nullptr);

    // Shows `card` (read from `path`) with its neighbours (may be null) and
    // the shown project (record index, or kAllProjects), and draws it. The
    // face shown (front or back) stays as it was.
    void setCard(Card* card, const std::string& path, const NeighbourCards* neighbours, int project);
    // Forgets the card: an empty card face, the panels closed.
    void clearCard();
    bool hasCard() const { return card_ != nullptr; }
    const std::string& cardPath() const { return path_; }

    // Computes the view of the card and draws it.
    void DisplayCardTimes(DisplayRequest request = DisplayRequest::Normal);
    const CardView& view() const { return view_; }

    // The project menu's work: hides the note panel, shows the project and
    // redraws. `chooseProject` also plays the clock sound and emits
    // projectChosen, as a click of a menu entry does.
    void showProject(int project);
    void chooseProject(int project);
    int shownProject() const { return project_; }

    // The flip button: shows the back, or the front when the back is
    // shown and `wantBack` is false. Emits flipped.
    void flip(bool wantBack = false);
    bool backShown() const;

    // The day buttons and the link panel.
    void showDayAfter();
    void showDayBefore();
    void closeLinkPanel();
    bool linkPanelShown() const;

    // The note panel of a weekday (1 Sunday .. 7 Saturday).
    void showNotePanel(int weekday);
    void closeNotePanel();
    bool notePanelShown() const;

    // Modes the clock window sets. Quick view: the note icons do nothing.
    // Manager panel: the management note box is the one to type in.
    // Card editor shown: the legend button only beeps.
    void setQuickView(bool on) { quickView_ = on; }
    void setManagerPanel(bool on) { managerPanel_ = on; }
    void setEditorShown(bool on) { editorShown_ = on; }
    // The card's own close button; hide it when the clock ribbon has one.
    void setCloseButtonShown(bool on);
    // The card editor's marks on the front (empty: none); redraws.
    void setCellMarks(CellMarks marks);
    // "Update Info" on the back (the manager's selected card, editor closed).
    void setUpdateInfoShown(bool on);
    // The employee's leave balances in their box on the back; nothing hides
    // the box (a past employee, no record, a card not opened by its
    // employee). setCard() keeps them; clearCard() hides them.
    void setLeaveBalances(const std::optional<LeaveBalances>& balances);
    bool leaveBalancesShown() const;

Q_SIGNALS:
    void flipped(bool backShown);
    void projectChosen(int project);
    void noteEdited(int weekday);
    void closeRequested();
    // A left click on a time, compensation, miles or tips cell of the front.
    void cellClicked(qvl::CardCell kind, int index);
    void updateInfoClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFront();
    QWidget* buildBack();
    QWidget* buildBar();
    int buildLeaveBox(QWidget* back, QGridLayout* side, int row);
    QFrame* buildLinkPanel(QWidget* parent);
    QFrame* buildNotePanel(QWidget* parent);
    QLabel* label(QWidget* parent, const char* name, const QString& style = {});
    void draw();
    void drawFront();
    void drawBack();
    void drawNoteIcons();
    void fillProjectMenu();
    void showLinkDay(const LinkDayView& day, QWidget* button);
    void placeLinkPanel(QWidget* button);
    void noteTyped(bool management, const QString& text);
    void watchCell(QLabel* cell, CardCell kind, int index);
    void markCells();

    const Settings& settings_;
    const Clock& clock_;
    Prompter& prompter_;
    Card* card_ = nullptr;
    std::string path_;
    const NeighbourCards* neighbours_ = nullptr;
    int project_ = 0;
    CardView view_;
    bool quickView_ = false;
    bool managerPanel_ = false;
    bool editorShown_ = false;
    int noteWeekday_ = 0;
    CellMarks marks_;

    QStackedWidget* faces_ = nullptr;
    QWidget* front_ = nullptr;
    QWidget* back_ = nullptr;
    QWidget* grid_ = nullptr;

    // Front.
    QLabel* EmpName_[2] = {};
    QLabel* Label5_[2] = {};
    QLabel* allProjectsIndicator_ = nullptr;
    struct Row {
        QWidget* dayBlock = nullptr;
        QLabel* weekday = nullptr;   // the `Days` caption placed on this row
        QLabel* date = nullptr;      // `Label14`
        QToolButton* note = nullptr; // the `CardNote` icon of the row's weekday
        QLabel* marker = nullptr;    // the today marker's place on this row
        QLabel* miles = nullptr;     // `Label50` 7 + day
        QLabel* tip = nullptr;       // `EnterTip`
        QLabel* regular = nullptr;   // `RegHours`
        QLabel* overtime = nullptr;  // `OTHours`
        QLabel* shift = nullptr;     // `ASRLabel`
    };
    std::array<Row, 7> rows_;
    std::array<QLabel*, kCardTimeSlots> TimeLabel_{};
    std::array<QLabel*, 14> OtherHrs_{};
    QLabel* TotalHours_[3] = {};
    QLabel* totalMiles_ = nullptr;  // `Label20` 7
    QLabel* tipsTotal_ = nullptr;   // `Label29` 1
    QLabel* tipsCaption_ = nullptr;
    QLabel* Label24_ = nullptr;
    QLabel* Label36_[2] = {};

    // Bar.
    QToolButton* Label54_ = nullptr;  // the shown project, opens the project menu
    QMenu* projectMenu_ = nullptr;
    QPushButton* EditedTimes_ = nullptr;
    QMenu* legendMenu_ = nullptr;
    QPushButton* dayBefore_ = nullptr;  // `Picture7` 2
    QPushButton* dayAfter_ = nullptr;   // `Picture7` 0
    QPushButton* CardOverButton_ = nullptr;
    QPushButton* close_ = nullptr;

    // Link panel (`Panel` 5 framed by `Panel` 6).
    QFrame* linkPanel_ = nullptr;
    QLabel* Label25_[2] = {};
    std::array<QLabel*, 12> linkCells_{};  // `TimeLabel` 84..95

    // Note panel.
    QFrame* notePanel_ = nullptr;
    QLabel* noteTitle_ = nullptr;
    QLineEdit* employeeNote_ = nullptr;
    QLineEdit* managementNote_ = nullptr;

    // Back.
    struct PayRow {
        QLabel* caption = nullptr;
        QLabel* hours = nullptr;
        QLabel* rate = nullptr;
        QLabel* amount = nullptr;
    };
    std::array<PayRow, 11> payRows_;  // in the order of CardBackView::paidRows()
    PayRow mileage_, compA_, compB_, unpaid_[3];
    QLabel* totalHours_ = nullptr;    // `HoursEarned` 40
    QLabel* earnings_ = nullptr;      // `AmtLabel` 40
    QLabel* earningsAll_ = nullptr;   // `AmtLabel` 9
    QLabel* tipsBack_ = nullptr;      // `AmtLabel` 0
    QLabel* Label21_[4] = {};
    QLabel* Label13_5_ = nullptr;
    QLabel* SSNLabel_ = nullptr;
    QLabel* EarnLabel_0_ = nullptr;
    std::array<QCheckBox*, 4> filing_{};
    QLabel* Label10_1_ = nullptr;
    QLabel* Label15_ = nullptr;
    QPushButton* updateInfo_ = nullptr;
    // The leave balance box: a row per kind with the paid and unpaid
    // balance; its labels are shown and hidden together.
    std::vector<QWidget*> leaveBox_;
    bool leaveBalancesShown_ = false;
    struct BalanceRowLabels {
        QLabel* label = nullptr;
        QLabel* paid = nullptr;
        QLabel* unpaid = nullptr;
    };
    std::array<BalanceRowLabels, 4> balanceRows_{};
    QLabel* balancesUpdated_ = nullptr;
};

}  // namespace qvl

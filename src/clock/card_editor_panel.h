// The "Card Editor" panel beside the card display: the mode options, the
// time boxes with the blinking next box, the keypad, the entry options,
// the compensation panel with the available balances, the miles list and
// the commands. It draws what its CardEditor holds and hands every key and
// click to it; the cells of the card are chosen on the card display, which
// it marks (the editable cells, the selected one green on an IN position and
// red on an OUT position).
//
// Who opened the editor decides what "Save", "Cancel" and "Update Info"
// do: the panel only reports them.
//
//   panel->attach(&edit->editor(), display, EditMode::TimeEntries);
//   connect(panel, &CardEditorPanel::saveClicked, ...);
//   ...
//   panel->detach();  // before the editor goes away
#pragma once

#include <QFrame>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "cards/card_editor.h"
#include "clock/card_display.h"
#include "store/prompter.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace qvl {

class CardEditorPanel : public QFrame {
    Q_OBJECT
public:
    // The panel's width: it stands beside the card in a 1024-pixel window.
    static constexpr int kWidth = 176;

    CardEditorPanel(Prompter& prompter, QWidget* parent = nullptr);
    ~CardEditorPanel() override;

    // Starts drawing `editor` (its buffer is the card `display` shows) in
    // `mode`, and takes the display's cell clicks. The editor must outlive
    // the attachment.
    void attach(CardEditor* editor, CardDisplay* display, EditMode mode);
    // Lets go of the editor and the display (their marks are removed).
    void detach();
    CardEditor* editor() const { return editor_; }

    // The caption of the cancel command ("Cancel", "Finish", "Done").
    void setCancelCaption(const QString& caption);
    // "Update Info" and the project list are management's.
    void setManagementCommands(bool on);
    // The tips of a day: the cell text to write ("12.50*"), nothing when
    // cancelled. Without it a tips cell does nothing.
    void setAskTips(std::function<std::optional<std::string>()> askTips) { askTips_ = std::move(askTips); }

    // What the user does, also for tests.
    void chooseMode(EditMode mode);
    void clickCell(CardCell kind, int index);
    void pressKey(KeypadKey key);
    void insert();
    void erase();
    void undo();
    void chooseCompType(int index);
    void setCompAmount(int hours, int minutes);
    void chooseMiles(int value);
    void showKeyboardHelp();

    // The time boxes as shown ("0", "8", "_", ...; the AM/PM box last).
    QString boxesText() const;

Q_SIGNALS:
    void saveClicked();
    void cancelClicked();
    void updateInfoClicked();
    void projectListClicked();
    // The buffer changed (a cell, a balance, miles or tips).
    void edited();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* buildTimePage();
    QWidget* buildCompPage();
    QWidget* buildCommands();
    QPushButton* commandButton(const QString& caption, const char* name, QWidget* parent);
    void result(EditResult r);
    void refresh();
    void showBoxes();
    void showComp();
    void showMarks();
    void blink();

    Prompter& prompter_;
    CardEditor* editor_ = nullptr;
    CardDisplay* display_ = nullptr;
    QMetaObject::Connection cellClicks_;
    std::function<std::optional<std::string>()> askTips_;
    int selectedMilesDay_ = -1;
    bool blinkOn_ = false;

    QRadioButton* timeMode_ = nullptr;
    QRadioButton* compMode_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* select_ = nullptr;
    std::array<QLabel*, 5> boxes_{};  // H, H, M, M, AM/PM
    QLabel* colon_ = nullptr;
    QWidget* keypad_ = nullptr;
    QRadioButton* normalTime_ = nullptr;
    QRadioButton* breakTime_ = nullptr;
    QCheckBox* carryOver_ = nullptr;
    QPushButton* projectList_ = nullptr;
    QButtonGroup* compTypes_ = nullptr;
    std::array<QLabel*, 16> available_{};  // by list index: the balances 0..6, the birthday at 14
    QLabel* hours_ = nullptr;
    QLabel* minutes_ = nullptr;
    QWidget* amount_ = nullptr;
    QListWidget* milesList_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* erase_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* updateInfo_ = nullptr;
    QTimer* blink_ = nullptr;
};

}  // namespace qvl

// The card editor's work on one card buffer: the editable time cells, the
// selected cell, the keypad, insert, erase and undo of times and of
// compensation (with the working copy of the leave balances), miles and
// tips. It changes only the buffer; opening, saving and cancelling (with
// the card's lock) belong to the session that owns the buffer
// (cards/card_edit_session.h for management, clock/self_edit.h for an
// employee on the card open at the clock).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cards/leave_balance.h"
#include "cards/time_keypad.h"
#include "store/card.h"
#include "store/format.h"
#include "store/prompter.h"

namespace qvl {

// Who edits: management writes "*" before an edited time, the employee "**".
enum class Editor { Management, Employee };
enum class EditMode { TimeEntries, OtherCompensation };

// What a command did; `Beep` and `Refused` change nothing (the window beeps
// on `Beep`; `Refused` was explained through the prompter).
enum class EditResult { Done, Beep, Refused };

inline constexpr int kCompCells = 14;
inline constexpr int kMilesValues = 1000;  // "000" .. "999"

// Colours as 0xRRGGBB: the selected cell green on an IN position, red on an
// OUT position, with white text; the others as the card shows them.
struct CellColours {
    uint32_t paper = 0xFFFFFF;
    uint32_t ink = 0x404040;
};
inline constexpr uint32_t kSelectedInPaper = 0x00A000;
inline constexpr uint32_t kSelectedOutPaper = 0xC00000;
inline constexpr uint32_t kSelectedInk = 0xFFFFFF;
inline constexpr uint32_t kInCellInk = 0x404040;
inline constexpr uint32_t kOutCellInk = 0x804040;
inline constexpr uint32_t kCellPaperColour = 0xFFFFFF;

class CardEditor {
public:
    // `card` is the buffer being edited and must outlive the editor;
    // `record` the shown project record (0-based). `employee` gives the
    // balance copy and the birthday. `hrFormat` and `twentyFourHour` are
    // the station's hour format and clock; `dates` its date patterns.
    CardEditor(Card& card, int record, Editor editor, const EmployeeRecord& employee, int hrFormat,
               bool twentyFourHour, const DateFormats& dates, Prompter& prompter);

    Editor editor() const { return editor_; }
    int record() const { return record_; }
    Card& card() { return card_; }
    const Card& card() const { return card_; }

    // ---- Mode
    // Moves the editor to another record of the same buffer (a project
    // just added to the card): the balance copy and the edits made so far
    // stay; the selection starts again at the record's first cell.
    void showRecord(int record);

    EditMode mode() const { return mode_; }
    // Switching keeps the buffer; the time mode selects nothing new, the
    // compensation mode leaves the miles off.
    void setMode(EditMode mode);
    // An employee with self-edit "C" may only enter compensation.
    void setCompensationOnly(bool on);
    bool compensationOnly() const { return compOnly_; }

    // ---- Time cells
    // Cells of the card's days: day × 4 + k of each line, days 0..LastDayIndex.
    bool editable(int cell) const;
    int firstEditableCell() const;  // the first of line 0
    int selectedCell() const { return selected_; }
    // Selects an editable cell (time mode only): the boxes are cleared,
    // "Normal Time" chosen, "Carry Over time" off, Undo disabled. False
    // when the cell cannot be selected.
    bool selectCell(int cell);
    // Down / Up: the next / previous editable cell; Right / Left: 28 cells
    // forward / back (same day, other line). Nothing beyond the ends.
    bool selectNext();
    bool selectPrevious();
    bool selectLineBelow();
    bool selectLineAbove();
    // Caption (the slot's entry, trimmed) and colours of a time cell.
    std::string cellText(int cell) const;
    CellColours cellColours(int cell) const;

    // ---- Keypad and entry options
    TimeKeypad& keypad() { return keypad_; }
    const TimeKeypad& keypad() const { return keypad_; }
    // The keypad works only while a time cell is selected in time mode.
    [[nodiscard]] KeyResult press(KeypadKey key);
    bool breakTime() const { return breakTime_; }
    void setBreakTime(bool on) { breakTime_ = on; }
    bool carryOver() const { return carryOver_; }
    void setCarryOver(bool on) { carryOver_ = on; }
    // The text an insert would write: marker, "c", "b", time, " ", cut to
    // the 12-character slot ("*cb08:30 pm ").
    std::string timeEntryText() const;

    // ---- Compensation
    int compType() const { return compType_; }
    // Chooses a list index (0..7, 13, 14, 15); mileage turns on the miles
    // cells and disables Insert. False for an index not in the list.
    bool setCompType(int index);
    bool milesEditing() const { return compType_ == kCompTypeMileage; }
    int compHours() const { return compHours_; }
    int compMinutes() const { return compMinutes_; }
    void setCompAmount(int hours, int minutes);  // 0..99 and 0..59
    int selectedCompCell() const { return selectedComp_; }
    // A compensation cell of the card's days (cell c: day c / 2).
    bool compCellEditable(int cell) const;
    bool selectCompCell(int cell);
    std::string compCellText(int cell) const;

    const BalanceCopy& balances() const { return balances_; }
    const BalanceCopy& balancesAtOpening() const { return opening_; }
    // "Available" beside type 0..6, the birthday beside "Paid Birthday".
    std::string availableText(int type) const;
    std::string birthdayText() const;

    // ---- Commands
    // "Insert" / "Insert Time" / Enter. Time mode: half-filled boxes beep;
    // all empty erase the cell; else the time is written with its date.
    // Compensation mode: the entry is written and its minutes taken from
    // the balance copy. Paid leave beyond the available balance: management
    // is asked whether to enter it anyway, an employee is refused.
    [[nodiscard]] EditResult insert();
    // "Erase": the selected cell and its date become blank; compensation
    // gives its minutes back to the balance copy.
    [[nodiscard]] EditResult erase();
    // "Undo": the last change of the selected cell (entry and date, the
    // balance copy, a miles value) is taken back. Once only.
    [[nodiscard]] EditResult undo();
    bool undoEnabled() const { return last_.has_value(); }
    // True once the buffer was changed by this editor.
    bool changed() const { return changed_; }

    // ---- Miles (while "Mileage" is chosen)
    std::string milesText(int day) const;  // the record's `DayMiles`
    // Puts "000".."999" into the day's cell, its note the day's date in
    // the numeric date pattern. False outside the card's days or values.
    bool setMiles(int day, int miles);

    // ---- Tips
    // The day's tips as written, and the change: `DayTips` of day + 1 of
    // the header takes the text.
    std::string tipText(int day) const;
    bool setTip(int day, const std::string& text);
    // The sum of the seven days, "*" read as blank: "0.00".
    std::string tipsTotal() const;

private:
    struct Change {
        enum Kind { Time, Comp, Miles } kind = Time;
        int index = 0;  // slot, or day for miles
        std::string entry, date;
        // Minutes taken from (+) or given back to (-) the balance copy, by type.
        std::array<int, kBalanceTypes> taken{};
    };

    CardRecord& rec();
    const CardRecord& rec() const;
    std::string dayDate(int day) const;
    void clearSelectionState();
    bool shortfallAccepted(const CompType& type, int minutes, int givenBack);
    void remember(Change::Kind kind, int index);

    Card& card_;
    int record_;
    Editor editor_;
    int hrFormat_;
    DateFormats dates_;
    Prompter& prompter_;
    int32_t birthdate_;

    EditMode mode_ = EditMode::TimeEntries;
    bool compOnly_ = false;
    int selected_ = -1;
    int selectedComp_ = -1;
    TimeKeypad keypad_;
    bool breakTime_ = false;
    bool carryOver_ = false;
    int compType_ = 0;
    int compHours_ = 0;
    int compMinutes_ = 0;
    BalanceCopy balances_;
    BalanceCopy opening_;
    std::optional<Change> last_;
    bool changed_ = false;
};

}  // namespace qvl

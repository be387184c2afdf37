/*
 * Edits one project record of a card buffer held by reference, through a one-cell selection, a
 * keypad and a one-level Undo. Time cells are laid out as lines of 28, each holding 7 days of 4
 * cells, and compensation cells sit from kFirstCompSlot on, two per day. Each insert or erase
 * first calls remember(), which saves the slot for Undo and records the minutes moved in the
 * balance copy, so undo() can put both the slot and balances_ back. balances_ starts equal to
 * opening_, and the owning session compares the two on Save to find the balance change.
 */
#include "cards/card_editor.h"

#include <algorithm>
#include <cstdio>

#include "cards/card_editor_text.h"
#include "store/text.h"
#include "timecalc/entry.h"
#include "timecalc/money.h"

namespace qvl {

namespace {

// The width of one entry slot; timeEntryText cuts longer texts to it.
constexpr size_t kSlotWidth = 12;

int dayOfCell(int cell) { return (cell % 28) / 4; }

std::string typeName(const CompType& t) { return trim(t.caption); }

}  // namespace

// opening_ is declared after balances_, so it copies the already built copy. The first selection
// needs the default time mode and succeeds only when the card has at least one day.
CardEditor::CardEditor(Card& card, int record, Editor editor, const EmployeeRecord& employee, int hrFormat,
                       bool twentyFourHour, const DateFormats& dates, Prompter& prompter)
    : card_(card),
      record_(std::clamp(record, 0, card.projectCount() - 1)),
      editor_(editor),
      hrFormat_(hrFormat),
      dates_(dates),
      prompter_(prompter),
      birthdate_(employee.Birthdate),
      keypad_(twentyFourHour),
      balances_(BalanceCopy::of(employee)),
      opening_(balances_) {
    selectCell(firstEditableCell());
}

// Only the selection and the keypad state restart; the buffer and balances_ keep every edit made
// so far.
void CardEditor::showRecord(int record) {
    record_ = std::clamp(record, 0, card_.projectCount() - 1);
    selectedComp_ = -1;
    selected_ = -1;
    clearSelectionState();
    // Reselecting here also clears the keypad, break, carry-over and Undo state a second time,
    // which is harmless.
    if (mode_ == EditMode::TimeEntries) selectCell(firstEditableCell());
}

CardRecord& CardEditor::rec() { return card_.records[static_cast<size_t>(record_)]; }
const CardRecord& CardEditor::rec() const { return card_.records[static_cast<size_t>(record_)]; }

std::string CardEditor::dayDate(int day) const {
    return trim(card_.header().DayDates[static_cast<size_t>(std::clamp(day, 0, 6) + 1)]);
}

// ---- Mode -------------------------------------------------------------------

void CardEditor::setMode(EditMode mode) {
    // Compensation-only editing can never return to time mode.
    if (mode == EditMode::TimeEntries && compOnly_) return;
    if (mode_ == mode) return;
    mode_ = mode;
    // Undo is dropped on a mode switch, so it never applies to a cell of the other mode.
    keypad_.clear();
    last_.reset();
    if (mode == EditMode::OtherCompensation) {
        selectedComp_ = -1;
        // Mileage is not kept across a switch back into compensation mode; the list falls back to
        // index 0.
        if (compType_ == kCompTypeMileage) compType_ = 0;
    } else if (selected_ >= 0) {
        // Returning to time mode keeps the earlier cell but starts its entry afresh.
        selectCell(selected_);
    }
}

void CardEditor::setCompensationOnly(bool on) {
    compOnly_ = on;
    // Turning the flag off leaves the mode as it is.
    if (on) setMode(EditMode::OtherCompensation);
}

// ---- Time cells ---------------------------------------------------------------

bool CardEditor::editable(int cell) const {
    // Cells of days beyond the card's dayCount exist in the record but are never edited.
    return cell >= 0 && cell < kCardTimeSlots && dayOfCell(cell) < card_.dayCount();
}

int CardEditor::firstEditableCell() const { return 0; }

void CardEditor::clearSelectionState() {
    keypad_.clear();
    breakTime_ = false;
    carryOver_ = false;
    last_.reset();
}

bool CardEditor::selectCell(int cell) {
    if (mode_ != EditMode::TimeEntries || !editable(cell)) return false;
    selected_ = cell;
    clearSelectionState();
    return true;
}

bool CardEditor::selectNext() {
    // Starting from -1 makes the search begin at cell 0; cells of unused days are skipped.
    for (int c = selected_ + 1; c < kCardTimeSlots; ++c)
        if (editable(c)) return selectCell(c);
    return false;
}

bool CardEditor::selectPrevious() {
    for (int c = selected_ - 1; c >= 0; --c)
        if (editable(c)) return selectCell(c);
    return false;
}

// Moving past the first or last line fails in selectCell's range check and keeps the selection.
bool CardEditor::selectLineBelow() { return selected_ >= 0 && selectCell(selected_ + 28); }
bool CardEditor::selectLineAbove() { return selected_ >= 0 && selectCell(selected_ - 28); }

std::string CardEditor::cellText(int cell) const {
    if (cell < 0 || cell >= kCardTimeSlots) return {};
    return trim(rec().Entries[static_cast<size_t>(cell)]);
}

CellColours CardEditor::cellColours(int cell) const {
    // Even cells are IN positions and odd cells OUT positions.
    const bool in = cell % 2 == 0;
    if (mode_ == EditMode::TimeEntries && cell == selected_)
        return {in ? kSelectedInPaper : kSelectedOutPaper, kSelectedInk};
    return {kCellPaperColour, in ? kInCellInk : kOutCellInk};
}

// ---- Keypad -------------------------------------------------------------------

KeyResult CardEditor::press(KeypadKey key) {
    if (mode_ != EditMode::TimeEntries || selected_ < 0) return KeyResult::Refused;
    return keypad_.press(key);
}

std::string CardEditor::timeEntryText() const {
    if (!keypad_.complete()) return {};
    // With "08:30 pm" from the keypad, management gets "*cb08:30 pm " (12 characters); the
    // employee's "**cb08:30 pm " is 13 and loses its trailing space.
    std::string t = editor_ == Editor::Management ? "*" : "**";
    if (carryOver_) t += 'c';
    if (breakTime_) t += 'b';
    t += keypad_.timeText() + " ";
    if (t.size() > kSlotWidth) t.resize(kSlotWidth);
    return t;
}

// ---- Compensation ---------------------------------------------------------------

bool CardEditor::setCompType(int index) {
    if (!compTypeByIndex(index)) return false;
    compType_ = index;
    return true;
}

void CardEditor::setCompAmount(int hours, int minutes) {
    compHours_ = std::clamp(hours, 0, 99);
    compMinutes_ = std::clamp(minutes, 0, 59);
}

bool CardEditor::compCellEditable(int cell) const {
    // Two cells per day: cell 5 belongs to day 2.
    return cell >= 0 && cell < kCompCells && cell / 2 < card_.dayCount();
}

bool CardEditor::selectCompCell(int cell) {
    if (mode_ != EditMode::OtherCompensation || !compCellEditable(cell)) return false;
    selectedComp_ = cell;
    last_.reset();
    return true;
}

std::string CardEditor::compCellText(int cell) const {
    if (cell < 0 || cell >= kCompCells) return {};
    return trim(rec().Entries[static_cast<size_t>(kFirstCompSlot + cell)]);
}

std::string CardEditor::availableText(int type) const {
    if (type < 0 || type >= kBalanceTypes) return {};
    return qvl::availableText(balances_.balance[static_cast<size_t>(type)], hrFormat_);
}

std::string CardEditor::birthdayText() const { return qvl::birthdayText(birthdate_); }

// Paid leave beyond the balance: management decides after seeing the
// shortfall; an employee cannot take a paid balance below zero.
bool CardEditor::shortfallAccepted(const CompType& type, int minutes, int givenBack) {
    // Unpaid types never meet a shortfall.
    if (!type.paid) return true;
    // The minutes of an entry being overwritten are counted as available: balance 120 with 60 of
    // the same type in the cell gives 180, so entering 240 is a shortfall leaving -60.
    const int available = balances_.balance[static_cast<size_t>(type.index)] + givenBack;
    if (minutes <= available) return true;
    const std::string amount = qvl::availableText(minutes, hrFormat_);
    const std::string left = qvl::availableText(available, hrFormat_);
    const std::string after = qvl::availableText(available - minutes, hrFormat_);
    if (editor_ == Editor::Employee) {
        prompter_.notify({"The " + typeName(type) + " time entered (" + amount +
                              ") is more than your available balance (" + left +
                              ").\n\nPlease contact management.",
                          editor_text::ShortfallTitle, Icon::Exclamation});
        return false;
    }
    return prompter_.ask({"The " + typeName(type) + " time entered (" + amount +
                              ") is more than the available balance (" + left + ").\n\nThe balance will be " +
                              after + " after this entry.\n\nDo you want to enter it anyway ?",
                          editor_text::ShortfallTitle, Icon::Question});
}

// ---- Commands ---------------------------------------------------------------------

// Keeps what a slot (or a day's miles) held before a change, for Undo.
void CardEditor::remember(Change::Kind kind, int index) {
    Change c;
    c.kind = kind;
    c.index = index;
    const size_t i = static_cast<size_t>(index);
    // Miles keep their value and note; every other kind keeps the slot's entry and date.
    c.entry = kind == Change::Miles ? rec().DayMiles[i] : rec().Entries[i];
    c.date = kind == Change::Miles ? rec().DayMilesNote[i] : rec().EntryDates[i];
    last_ = c;
    // Only remember and setTip set changed_, so a refused or beeping command leaves the buffer
    // unchanged.
    changed_ = true;
}

EditResult CardEditor::insert() {
    if (mode_ == EditMode::TimeEntries) {
        if (selected_ < 0) return EditResult::Beep;
        const int empty = keypad_.emptyBoxes();
        // Half-filled boxes beep; all empty boxes erase the cell instead.
        if (empty > 0 && empty < keypad_.boxCount()) return EditResult::Beep;
        if (empty == keypad_.boxCount()) return erase();
        const size_t slot = static_cast<size_t>(selected_);
        remember(Change::Time, selected_);
        rec().Entries[slot] = timeEntryText();
        rec().EntryDates[slot] = dayDate(dayOfCell(selected_));
        return EditResult::Done;
    }

    const CompType* type = compTypeByIndex(compType_);
    // Mileage is entered through setMiles, never through Insert.
    if (!type || compType_ == kCompTypeMileage || !compCellEditable(selectedComp_)) return EditResult::Beep;
    const size_t slot = static_cast<size_t>(kFirstCompSlot + selectedComp_);
    // Hours and minutes are clamped by setCompAmount, so at most 99 × 60 + 59 minutes.
    const int minutes = compHours_ * 60 + compMinutes_;

    // An entry written over another gives the other's minutes back first,
    // so that the balances follow what the card holds.
    std::array<int, kBalanceTypes> taken{};
    // taken holds the net move per type: replacing 60 sick minutes with 90 vacation minutes gives
    // -60 sick and +90 vacation; 60 replaced by 90 of the same type gives +30.
    if (const auto old = readCompEntry(rec().Entries[slot])) {
        const CompType* oldType = compTypeByCode(old->code);
        if (oldType && oldType->hasBalance) taken[static_cast<size_t>(oldType->index)] -= old->minutes;
    }
    if (type->hasBalance) {
        const int givenBack = -taken[static_cast<size_t>(type->index)];
        // A refusal returns before remember, so the previous Undo stays available.
        if (!shortfallAccepted(*type, minutes, givenBack)) return EditResult::Refused;
        taken[static_cast<size_t>(type->index)] += minutes;
    }
    // remember must run before the slot is overwritten, since it copies the old entry and date.
    remember(Change::Comp, kFirstCompSlot + selectedComp_);
    last_->taken = taken;
    rec().Entries[slot] = compEntryText(type->code, minutes, hrFormat_);
    rec().EntryDates[slot] = dayDate(selectedComp_ / 2);
    // Each type's net minutes move once, after the entry is written.
    for (int t = 0; t < kBalanceTypes; ++t) balances_.take(t, taken[static_cast<size_t>(t)]);
    return EditResult::Done;
}

EditResult CardEditor::erase() {
    if (mode_ == EditMode::TimeEntries) {
        if (selected_ < 0) return EditResult::Beep;
        const size_t slot = static_cast<size_t>(selected_);
        remember(Change::Time, selected_);
        rec().Entries[slot].clear();
        rec().EntryDates[slot].clear();
        return EditResult::Done;
    }
    if (!compCellEditable(selectedComp_)) return EditResult::Beep;
    const size_t slot = static_cast<size_t>(kFirstCompSlot + selectedComp_);
    // Only a readable entry of a type with a balance gives minutes back.
    std::array<int, kBalanceTypes> taken{};
    if (const auto old = readCompEntry(rec().Entries[slot])) {
        const CompType* oldType = compTypeByCode(old->code);
        if (oldType && oldType->hasBalance) taken[static_cast<size_t>(oldType->index)] -= old->minutes;
    }
    remember(Change::Comp, kFirstCompSlot + selectedComp_);
    last_->taken = taken;
    rec().Entries[slot].clear();
    rec().EntryDates[slot].clear();
    for (int t = 0; t < kBalanceTypes; ++t) balances_.take(t, taken[static_cast<size_t>(t)]);
    return EditResult::Done;
}

EditResult CardEditor::undo() {
    if (!last_) return EditResult::Beep;
    const Change c = *last_;
    // Undo is cleared before restoring, so a second Undo beeps.
    last_.reset();
    if (c.kind == Change::Miles) {
        rec().DayMiles[static_cast<size_t>(c.index)] = c.entry;
        rec().DayMilesNote[static_cast<size_t>(c.index)] = c.date;
        return EditResult::Done;
    }
    rec().Entries[static_cast<size_t>(c.index)] = c.entry;
    rec().EntryDates[static_cast<size_t>(c.index)] = c.date;
    // Negating taken reverses exactly what insert or erase moved; for time entries the array is
    // all zero.
    for (int t = 0; t < kBalanceTypes; ++t) balances_.take(t, -c.taken[static_cast<size_t>(t)]);
    return EditResult::Done;
}

// ---- Miles and tips -------------------------------------------------------------------

std::string CardEditor::milesText(int day) const {
    if (day < 0 || day > 6) return {};
    return trim(rec().DayMiles[static_cast<size_t>(day)]);
}

bool CardEditor::setMiles(int day, int miles) {
    // Only while Mileage is chosen, on the card's days, for 0 to 999.
    if (!milesEditing() || day < 0 || day >= card_.dayCount() || miles < 0 || miles >= kMilesValues) return false;
    const size_t d = static_cast<size_t>(day);
    remember(Change::Miles, day);
    char text[8];
    // Three digits with leading zeros: 7 becomes "007".
    std::snprintf(text, sizeof text, "%03d", miles);
    rec().DayMiles[d] = text;
    const auto date = readCardDate(dayDate(day), dates_);
    // The note is blank when the day's date on the header cannot be read.
    rec().DayMilesNote[d] = date ? formatDate(*date, dates_.numeric) : std::string();
    return true;
}

std::string CardEditor::tipText(int day) const {
    if (day < 0 || day > 6) return {};
    // DayTips, like DayDates, is indexed from 1 for day 0.
    return trim(card_.header().DayTips[static_cast<size_t>(day + 1)]);
}

bool CardEditor::setTip(int day, const std::string& text) {
    if (day < 0 || day >= card_.dayCount()) return false;
    // Tips are not kept for Undo; last_ is left as it was.
    card_.header().DayTips[static_cast<size_t>(day + 1)] = text;
    changed_ = true;
    return true;
}

std::string CardEditor::tipsTotal() const { return declaredTipsText(card_); }

}  // namespace qvl

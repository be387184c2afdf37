/*
 * Holds the state of the manager card list window: the employee source, employee and project
 * choices, a date range shared by reference, and the found cards. Each card takes three display
 * lines, and the selection is kept as a line index, with card selected_ / 3. Every choice change
 * empties the list, so showCards must run again before selection, captions or commands have
 * anything to work on. changeStatus hands the listed cards to the delete or close routines,
 * rebuilds the list from what they report back, and keeps the selection where it can.
 */
#include "cards/manager_session.h"

#include <algorithm>

#include "store/text.h"

namespace qvl {

void ManagerDateRange::setStart(const Date& d) {
    start = d;
    // Moving the start past the end pulls the end along, and setEnd does the reverse, so start
    // never exceeds end.
    if (end < start) end = start;
}

void ManagerDateRange::setEnd(const Date& d) {
    end = d;
    if (end < start) start = end;
}

ManagerSession::ManagerSession(const ProgramFolder& folder, const EmployeeStore& employees, const Clock& clock,
                               const DateFormats& dates, Prompter& prompter, ManagerDateRange& range)
    : folder_(folder), store_(employees), clock_(clock), dates_(dates), prompter_(prompter), range_(range) {}

void ManagerSession::open(const std::string& department) {
    // Opening resets to current employees and the first project, or -1 when there are no projects.
    editorOpen_ = false;
    chooseSource(EmployeeSource::Current);
    projects_ = qvl::projectChoices(folder_, store_, department);
    project_ = projects_.empty() ? -1 : 0;
    emptyList();
}

// ---- Dates ---------------------------------------------------------------------------

std::string ManagerSession::startLabel() const { return formatDate(range_.start, dates_.longDate); }

std::string ManagerSession::endLabel() const { return formatDate(range_.end, dates_.longDate); }

void ManagerSession::stepStart(int days) { range_.setStart(range_.start.addDays(days)); }

void ManagerSession::stepEnd(int days) { range_.setEnd(range_.end.addDays(days)); }

void ManagerSession::startToday() { range_.setStart(clock_.today()); }

void ManagerSession::endToday() { range_.setEnd(clock_.today()); }

void ManagerSession::setFromCalendar(const CalendarDates& dates) {
    // The calendar keeps the pair in order itself; the range checks again.
    if (dates.start) range_.setStart(*dates.start);
    if (dates.end) range_.setEnd(*dates.end);
}

// ---- Choosers --------------------------------------------------------------------------

void ManagerSession::chooseSource(EmployeeSource source) {
    source_ = source;
    employees_ = source == EmployeeSource::Current ? currentEmployeeChoices(store_) : pastEmployeeChoices(folder_);
    // Index 0 of the employee choices is "All" (see showCards); -1 marks an empty choice list.
    employee_ = employees_.empty() ? -1 : 0;
    emptyList();
}

void ManagerSession::chooseEmployee(int index) {
    // An out-of-range index clears the choice, and showCards then refuses to search.
    employee_ = index >= 0 && index < static_cast<int>(employees_.size()) ? index : -1;
    emptyList();
}

void ManagerSession::chooseProject(int index) {
    project_ = index >= 0 && index < static_cast<int>(projects_.size()) ? index : -1;
    emptyList();
}

void ManagerSession::emptyList() {
    cards_.clear();
    // The lines are rebuilt from the empty card vector, so they match whatever cardListLines gives
    // for no cards.
    list_ = cardListLines(cards_);
    selected_ = -1;
}

// ---- Show Cards ------------------------------------------------------------------------

bool ManagerSession::showCards() {
    if (employee_ < 0) {
        prompter_.notify({card_list_text::NoEmployee, card_list_text::NoEmployeeTitle, Icon::Information});
        return false;
    }
    CardSearch search;
    // The "All" entry stands for every entry after it.
    if (employee_ == 0)
        search.employees.assign(employees_.begin() + 1, employees_.end());
    else
        search.employees.push_back(employees_[static_cast<size_t>(employee_)]);
    search.start = range_.start;
    search.end = range_.end;
    if (project_ >= 0) {
        const std::string chosen = trim(projects_[static_cast<size_t>(project_)]);
        // The all-projects choice is compared trimmed and leaves search.project unset.
        if (chosen != trim(kAllProjectsChoice)) search.project = chosen;
    }
    // Emptied first, so a search that finds nothing leaves no stale cards or selection.
    emptyList();
    cards_ = FindCards(folder_, search, dates_);
    list_ = cardListLines(cards_);
    if (cards_.empty()) {
        prompter_.notify({card_list_text::NoCards, card_list_text::NoCardsTitle, Icon::Information});
        return false;
    }
    selected_ = 0;
    return true;
}

// The last start position shows the final three lines: 4 cards make 12 lines, so the maximum is 9.
int ManagerSession::stepperMaximum() const { return std::max(0, static_cast<int>(list_.lines.size()) - 3); }

// ---- Selection -------------------------------------------------------------------------

void ManagerSession::selectLine(int line) {
    // A line outside the list clears the selection.
    selected_ = line >= 0 && line < static_cast<int>(list_.lines.size()) ? cardLineOf(line) : -1;
}

const ListedCard* ManagerSession::selectedCard() const {
    if (selected_ < 0) return nullptr;
    const size_t card = static_cast<size_t>(selected_ / 3);
    return card < cards_.size() ? &cards_[card] : nullptr;
}

std::string ManagerSession::absolutePath(const std::string& relativePath) const {
    return folder_.path(std::string(names::Cards) + "/" + relativePath);
}

std::string ManagerSession::selectedPath() const {
    const ListedCard* card = selectedCard();
    return card ? absolutePath(card->relativePath) : std::string();
}

std::string ManagerSession::cardCaption() const {
    // The caption is the line after the selected one.
    const size_t line = static_cast<size_t>(selected_ + 1);
    return selected_ >= 0 && line < list_.lines.size() ? trimRight(list_.lines[line]) : std::string();
}

std::string ManagerSession::selectedDepartment() const {
    const ListedCard* card = selectedCard();
    // A department only exists for current employees, with a slot from 1 to kEmployeeSlots.
    if (!card || source_ != EmployeeSource::Current || card->slot <= 0 || card->slot > kEmployeeSlots) return {};
    return trim(store_.slots[static_cast<size_t>(card->slot)].Department);
}

// ---- Commands --------------------------------------------------------------------------

bool ManagerSession::changeStatus(StatusCommand command) {
    if (cards_.empty()) return false;
    std::vector<StatusCard> status;
    status.reserve(cards_.size());
    // Each card is passed with its path and its first display line.
    for (size_t i = 0; i < cards_.size(); ++i) status.push_back({cards_[i].relativePath, list_.lines[3 * i]});
    // With no selection, card 0 is passed as the selected card.
    const int selected = std::max(0, selected_ / 3);
    const std::string selectedBefore = cards_[static_cast<size_t>(selected)].relativePath;

    bool wentOn = false;
    std::vector<ListedCard> kept;
    if (command == StatusCommand::DeleteSelected || command == StatusCommand::DeleteAll) {
        wentOn = DeleteCards(folder_, command == StatusCommand::DeleteAll, status, selected, prompter_);
        // Deleted cards have left `status`; the others keep their names.
        for (const StatusCard& s : status) {
            auto card = std::find_if(cards_.begin(), cards_.end(),
                                     [&](const ListedCard& c) { return c.relativePath == s.relativePath; });
            // Survivors keep the order in which status lists them.
            if (card != cards_.end()) kept.push_back(*card);
        }
    } else {
        const CloseMode mode = command == StatusCommand::CloseSelected ? CloseMode::CloseSelected
                               : command == StatusCommand::CloseAll    ? CloseMode::CloseAll
                                                                       : CloseMode::ReopenSelected;
        wentOn = CloseCards(folder_, mode, status, selected, clock_.now(), dates_, prompter_);
        // Closing and re-opening rename cards in place: the list keeps its order.
        kept = cards_;
        for (size_t i = 0; i < kept.size() && i < status.size(); ++i) {
            ListedCard& c = kept[i];
            c.relativePath = status[i].relativePath;
            const size_t slash = c.relativePath.rfind('/');
            // The file name is everything after the last '/', or the whole path when there is
            // none.
            c.fileName = slash == std::string::npos ? c.relativePath : c.relativePath.substr(slash + 1);
            c.closed = isClosedName(c.fileName);
        }
    }

    // Line 2 and the paths follow the new names; line 1 is the display line
    // as the operation left it (with or without its closed mark).
    cards_ = std::move(kept);
    list_ = cardListLines(cards_);
    // The first lines come back from status, keeping the closed marks the operation set.
    for (size_t i = 0; i < cards_.size() && i < status.size() && 3 * i < list_.lines.size(); ++i)
        list_.lines[3 * i] = status[i].line;

    // The selected card stays selected while it is listed, else the first card.
    selected_ = cards_.empty() ? -1 : 0;
    // After a delete, the previously selected path is searched for and falls back to the first
    // card if it was deleted; after closing or reopening, the card at the same index stays
    // selected.
    const std::string stillSelected = command == StatusCommand::DeleteSelected || command == StatusCommand::DeleteAll
                                          ? selectedBefore
                                          : (static_cast<size_t>(selected) < cards_.size()
                                                 ? cards_[static_cast<size_t>(selected)].relativePath
                                                 : std::string());
    for (size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].relativePath == stillSelected) selected_ = static_cast<int>(3 * i);
    return wentOn;
}

bool ManagerSession::transportOutAllowed() {
    // Transport out needs at least one listed card.
    if (!cards_.empty()) return true;
    prompter_.notify({manager_text::TransportEmpty, manager_text::TransportTitle, Icon::Information});
    return false;
}

bool ManagerSession::finish() {
    // Finishing is refused while the card editor is open.
    if (editorOpen_) {
        prompter_.notify({manager_text::Editing, manager_text::EditingTitle, Icon::Exclamation});
        return false;
    }
    emptyList();
    return true;
}

}  // namespace qvl

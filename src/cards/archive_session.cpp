/*
 * Keeps the state and actions of the two archive panels, with every date held as label text and
 * every question or message sent through the Prompter. ArchiveSession starts its label at
 * latestArchiveDate(today), replaces it with picked(), and findAndArchive reads it back to choose
 * the cards, asks twice and moves them. RetrieveSession's review() loads the archive's date range
 * into both the "contains" and "transfer" texts, and the picks then change the transfer texts and
 * enable Transfer. transfer() moves back the cards within the two dates, reports the result and
 * calls review() again.
 */
#include "cards/archive_session.h"

#include <algorithm>

namespace qvl {

namespace t = archive_text;

ArchiveSession::ArchiveSession(const ProgramFolder& folder, const DateFormats& dates, const Date& today,
                               Prompter& prompter)
    : folder_(folder), dates_(dates), today_(today), prompter_(prompter),
      dateText_(archiveDateText(latestArchiveDate(today))) {}

// Archive mode uses only the start date, so the end is always empty.
CalendarDates ArchiveSession::calendarDates() const { return {readArchiveDateText(dateText_), std::nullopt}; }

size_t ArchiveSession::findAndArchive() {
    // The label always holds a date; read it as the calendar would.
    const Date archiveDate = readArchiveDateText(dateText_).value_or(latestArchiveDate(today_));
    const std::vector<ArchiveCard> cards = findCardsToArchive(folder_, archiveDate, dates_);
    if (cards.empty()) {
        prompter_.notify({t::NoCards, t::NoCardsTitle, Icon::Information});
        return 0;
    }
    // Declining either question returns 0 and moves nothing.
    if (!prompter_.ask(t::foundQuestion(cards.size()))) return 0;
    if (!prompter_.ask({t::Sure, t::SureTitle, Icon::Information})) return 0;
    const MoveOutcome r = archiveCards(folder_, cards);
    // The move ends without a message unless a card had to stay.
    if (!r.skipped.empty())
        prompter_.notify({t::skippedReport(r.skipped, false), t::SkippedTitle, Icon::Exclamation});
    return r.moved.size();
}

RetrieveSession::RetrieveSession(const ProgramFolder& folder, const DateFormats& dates, const Date& today,
                                 Prompter& prompter)
    : folder_(folder), dates_(dates), today_(today), prompter_(prompter) {}

void RetrieveSession::review() {
    const auto range = archiveDateRange(folder_, dates_);
    // Transfer stays disabled after every review until a transfer date is picked again.
    transferEnabled_ = false;
    if (!range) {
        // An empty archive shows the no-dates text in both "contains" labels and leaves the other
        // fields as they were.
        containsFrom_ = containsTo_ = t::NoDates;
        return;
    }
    containsFrom_ = transferFrom_ = archiveDateText(range->first);
    containsTo_ = transferTo_ = archiveDateText(range->second);
    calendars_ = true;
}

CalendarDates RetrieveSession::calendarDates() const {
    return {readArchiveDateText(transferFrom_), readArchiveDateText(transferTo_)};
}

void RetrieveSession::pickedFrom(const std::string& text) {
    transferFrom_ = text;
    transferEnabled_ = true;
}

void RetrieveSession::pickedTo(const std::string& text) {
    transferTo_ = text;
    transferEnabled_ = true;
}

size_t RetrieveSession::transfer() {
    const auto from = readArchiveDateText(transferFrom_);
    const auto to = readArchiveDateText(transferTo_);
    // min and max let the dates be picked in either order: from June 30 to June 1 searches June 1
    // to June 30. A text that cannot be read as a date gives no cards and so the "nothing in
    // range" message.
    const std::vector<ArchiveCard> cards =
        from && to ? findCardsToRetrieve(folder_, std::min(*from, *to), std::max(*from, *to), dates_)
                   : std::vector<ArchiveCard>{};
    if (cards.empty()) {
        prompter_.notify({t::NothingInRange, t::NothingInRangeTitle, Icon::Information});
        return 0;
    }
    const MoveOutcome r = retrieveCards(folder_, cards);
    std::string text = t::transferred(r.moved.size());
    // Cards that stayed are listed after a blank line, and the exclamation icon marks that case.
    if (!r.skipped.empty()) text += "\n\n" + t::skippedReport(r.skipped, true);
    prompter_.notify({text, t::TransferredTitle, r.skipped.empty() ? Icon::Information : Icon::Exclamation});
    // A second review shows the archive's new range and disables Transfer until new dates are
    // picked.
    review();
    return r.moved.size();
}

}  // namespace qvl

/*
 * Builds the texts and actions of the missing-card panel from the clock, the employee list and the
 * card creation settings. The date and time are read from the clock at each call. send pushes the
 * alert text to the mailbox of the employee in slot_, and createCard makes today's 1-day card for
 * that employee.
 */
#include "messages/missing_card.h"

#include "cards/card_settings.h"
#include "messages/employee_alerts.h"
#include "store/text.h"

namespace qvl {

namespace missing_card_text {
const char* const Conflict =
    "A time card that contains today's date already exists, but it could not be found in the card racks.\n\n"
    "A new card was not created. Please see management.";
}  // namespace missing_card_text

MissingCard::MissingCard(const ProgramFolder& folder, const EmployeeStore& employees, int slot, const Clock& clock,
                         const DateFormats& f)
    : folder_(folder), employees_(employees), slot_(slot), clock_(clock), dates_(f) {
    // The settings are read once here, so this panel does not see later changes.
    createEnabled_ = readCardCreationSettings(folder_, f.code).autoCreate();
}

std::string MissingCard::heading() const {
    const Date today = clock_.today();
    return "Time card could not be found. " + formatDate(today, "mmm d, yyyy") + " - " + formatDate(today, "dddd");
}

std::string MissingCard::timeText(bool twentyFourHour) const {
    return formatDateTime(clock_.now(), twentyFourHour ? "Short Time" : "Medium Time");
}

std::string MissingCard::alertText(const char* note) const {
    const DateTime now = clock_.now();
    // The chosen action indexes Actions in enum order; for example, BeginBreak gives "Begin My
    // Break".
    std::string text = formatDate(now.date, dates_.card) + "   " + formatDateTime(now, "hh:mm am/pm") + "   " +
                       trim(missing_card_text::Actions[static_cast<int>(action)]);
    if (note) text += std::string(" - ") + note;
    return text;
}

std::optional<int> MissingCard::send(const char* note) const {
    return pushEmployeeAlert(folder_, mailboxName(employees_.slots[static_cast<size_t>(slot_)]), alertText(note));
}

OneDayResult MissingCard::createCard() const {
    return createOneDayCard(folder_, employees_, slot_, clock_.today(), dates_);
}

}  // namespace qvl

#include "cards/card_creation.h"

namespace qvl {

// Placeholder until the creation is written.
namespace creation_text {
std::string inUse(const std::string&) { return {}; }
std::string employeeName(const EmployeeRecord&) { return {}; }
}  // namespace creation_text
std::vector<EmployeeListEntry> creationEmployees(const EmployeeStore&, const std::string&) { return {}; }
Card newCard(const EmployeeRecord&, const CardRange&, const std::vector<std::string>&, const CardCreationSettings&,
             const DateFormats&) {
    return {};
}
void creditHolidays(Card&, const EmployeeRecord&, const CardCreationSettings&, const DateFormats&) {}
std::string newCardPath(const ProgramFolder&, const EmployeeRecord&, const CardRange&, const DateFormats&) {
    return {};
}
bool transferTimes(const std::string&, Card&, const DateFormats&, std::vector<std::string>&) { return false; }
CreationReport CreateCards2(const ProgramFolder&, const EmployeeStore&, const CardCreationSettings&,
                            const CreationRequest&, const DateFormats&, ConflictQuestions&, Prompter&) {
    return {};
}
OneDayResult createOneDayCard(const ProgramFolder&, const EmployeeStore&, int, const Date&, const DateFormats&) {
    return {};
}

}  // namespace qvl

#include "cards/card_list.h"

namespace qvl {

// Placeholder until the search is written.
std::vector<EmployeeChoice> currentEmployeeChoices(const EmployeeStore&) { return {}; }
std::vector<EmployeeChoice> pastEmployeeChoices(const ProgramFolder&) { return {}; }
std::vector<std::string> projectChoices(const ProgramFolder&, const EmployeeStore&, const std::string&) { return {}; }
std::vector<ListedCard> FindCards(const ProgramFolder&, const CardSearch&, const DateFormats&) { return {}; }
CardListLines cardListLines(const std::vector<ListedCard>&) { return {}; }

}  // namespace qvl

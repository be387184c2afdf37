#include "cards/card_status.h"

namespace qvl {

// Placeholder until the operations are written.
namespace card_status_text {
std::string cannotClose(const std::string&) { return {}; }
std::string cannotDelete(const std::string&) { return {}; }
std::string reopenConflict(const std::string&) { return {}; }
std::string scanWithoutEmployee(const std::string&) { return {}; }
}  // namespace card_status_text
std::string closedCardName(const std::string& openName, const DateTime&, char) { return openName; }
std::string reopenedCardName(const std::string& closedName) { return closedName; }
bool isClosedName(const std::string&) { return false; }
StatusResult closeCard(const std::string&, const DateTime&, char) { return {}; }
StatusResult reopenCard(const std::string&) { return {}; }
std::optional<std::string> reopenConflict(const std::string&, const DateFormats&) { return std::nullopt; }
StatusResult deleteCard(const std::string&) { return {}; }
bool CloseCards(const ProgramFolder&, CloseMode, std::vector<StatusCard>&, int, const DateTime&, const DateFormats&,
                Prompter&) {
    return false;
}
bool DeleteCards(const ProgramFolder&, bool, std::vector<StatusCard>&, int, Prompter&) { return false; }
CardScan ScanForCards(const ProgramFolder&, const EmployeeRecord&, const std::string&, const Date&,
                      const DateFormats&) {
    return {};
}

}  // namespace qvl

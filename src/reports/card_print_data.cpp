#include "reports/card_print_data.h"

namespace qvl {

std::vector<int> projectsToPrint(const Card&, ProjectChoice, std::string_view) { return {}; }
bool CardPrintData::blank() const { return true; }
CardPrintData cardPrintData(const Card&, int, const Settings&, const Date&) { return {}; }
std::vector<CardPrintData> cardPrintViews(const Card&, ProjectChoice, std::string_view, const Settings&,
                                          const Date&) {
    return {};
}
std::pair<std::string, std::string> splitHours(std::string_view) { return {"0", "00"}; }

}  // namespace qvl

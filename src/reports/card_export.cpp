#include "reports/card_export.h"

namespace qvl {

std::string exportCardText(const CardPrintData&, CardExportFormat) { return {}; }
std::string exportCardsText(const std::vector<CardPrintData>&, CardExportFormat) { return {}; }
std::string emailCardText(const CardPrintData&) { return {}; }
std::string emailTextPath(const ProgramFolder& folder) { return folder.computerFile(card_export_text::EmailFile); }
int writeEmailText(const ProgramFolder&, const std::vector<CardPrintData>&) { return 0; }
std::optional<std::string> exportCards(const std::string&, std::string_view,
                                       const std::function<std::vector<CardPrintData>()>&,
                                       const std::function<std::optional<CardExportFormat>()>&, Prompter&) {
    return std::nullopt;
}

}  // namespace qvl

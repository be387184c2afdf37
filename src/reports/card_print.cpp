#include "reports/card_print.h"

namespace qvl {

CardPrintJobs PrintCard(const std::vector<CardPrintData>&, CardPrintStyle, bool, const std::string&) { return {}; }
void drawCardFront(PrintPage&, const CardPrintData&, int, int) {}
void drawCardBack(PrintPage&, const CardPrintData&, int, int) {}

}  // namespace qvl

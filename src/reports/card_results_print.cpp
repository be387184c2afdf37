#include "reports/card_results_print.h"

namespace qvl {

PrintDocument printresults(const std::vector<CardPrintData>&, bool, const std::string&) { return {}; }

}  // namespace qvl

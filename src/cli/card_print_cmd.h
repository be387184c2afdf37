// qvl card print / qvl card export: listed cards as printed pages (drawn
// cards or the results table) or as the export file's text, through the
// same renderers as the print window.
#pragma once

#include <string>
#include <vector>

#include "reports/card_export.h"
#include "reports/card_print.h"
#include "store/datetime.h"
#include "store/print_document.h"
#include "store/settings.h"

namespace qvl::cli {

struct CardPrintCmdOptions {
    bool resultsOnly = false;   // the results table, six cards a page
    bool omitBlank = true;      // with resultsOnly: leave out blank cards
    int perPage = 1;            // drawn cards: 1 or 2 a page
    bool back = true;           // drawn cards: with the back of each card
    CardExportFormat format = CardExportFormat::Tabs;  // export
};

struct CardPrintCmdResult {
    int status = 0;                     // kDone, kProblems or kUsage
    PrintDocument printed;              // card print
    std::string text;                   // card export
    std::vector<std::string> problems;  // one line each for stderr
};

// `paths` are card files. A card that cannot be read is a problem (status
// kProblems) and is left out; the others are printed or exported, each
// with all of its projects together.
CardPrintCmdResult cardPrintCommand(const std::vector<std::string>& paths, const CardPrintCmdOptions& o,
                                    const Settings& settings, const Date& today);
CardPrintCmdResult cardExportCommand(const std::vector<std::string>& paths, const CardPrintCmdOptions& o,
                                     const Settings& settings, const Date& today);

}  // namespace qvl::cli

/*
 * Reads each listed card once through readViews, which gathers every card's print views and
 * records a problem for each unreadable file. The views then go to the results-table printer, the
 * drawn-card printer or the text exporter.
 */
#include "cli/card_print_cmd.h"

#include "cli/cli.h"
#include "reports/card_results_print.h"
#include "store/card.h"

namespace qvl::cli {

namespace {

constexpr const char* kTitle = "Time Cards";

// Every readable card's views (all of its projects together), in the order
// given; a card that cannot be read is a problem.
std::vector<CardPrintData> readViews(const std::vector<std::string>& paths, const Settings& settings,
                                     const Date& today, CardPrintCmdResult& r) {
    std::vector<CardPrintData> views;
    for (const std::string& path : paths) {
        const CardReadResult read = readCard(path);
        if (!read.card) {
            // Only missing and refused files get the detailed cardReadProblem text; every other
            // read error is reported as not a readable card.
            r.problems.push_back(read.error == CardReadError::Missing || read.error == CardReadError::Refused
                                     ? cardReadProblem(path, read)
                                     : path + ": not a readable card");
            r.status = kProblems;
            continue;
        }
        for (CardPrintData& v : cardPrintViews(*read.card, ProjectChoice::TotalHours, "", settings, today))
            views.push_back(std::move(v));
    }
    return views;
}

}  // namespace

CardPrintCmdResult cardPrintCommand(const std::vector<std::string>& paths, const CardPrintCmdOptions& o,
                                    const Settings& settings, const Date& today) {
    CardPrintCmdResult r;
    const std::vector<CardPrintData> views = readViews(paths, settings, today, r);
    if (o.resultsOnly) {
        r.printed = printresults(views, o.omitBlank, kTitle);
    } else {
        // Any perPage other than 2 prints one card a page, and only the front member of
        // PrintCard's result is kept.
        const auto style = o.perPage == 2 ? CardPrintStyle::TwoPerPage : CardPrintStyle::OnePerPage;
        r.printed = PrintCard(views, style, o.back, kTitle).front;
    }
    // When every card was unreadable or the printer produced no page, the run reports nothing to
    // print with kProblems.
    if (r.printed.pages.empty()) {
        r.problems.emplace_back("nothing to print");
        r.status = kProblems;
    }
    return r;
}

CardPrintCmdResult cardExportCommand(const std::vector<std::string>& paths, const CardPrintCmdOptions& o,
                                     const Settings& settings, const Date& today) {
    CardPrintCmdResult r;
    // Export makes no empty check: with no readable cards, the text is whatever exportCardsText
    // makes of an empty list.
    r.text = exportCardsText(readViews(paths, settings, today, r), o.format);
    return r;
}

}  // namespace qvl::cli

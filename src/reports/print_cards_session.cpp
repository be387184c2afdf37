/*
 * Holds the cards chosen for the print window and turns them into printed views, print jobs or an
 * export file. Each step asks or tells the user through the prompter and the yes/no/cancel
 * questions it was given. views() is the one place cards are read: print() calls it after any
 * backs question, and exportTo() hands it over as a callable. print() records which printer each
 * job used and which one is current afterwards.
 */
#include "reports/print_cards_session.h"

#include "reports/card_results_print.h"
#include "reports/current_printer.h"

namespace qvl {

namespace t = print_cards_text;

const char* printCardsCaption(PrintCardsMode mode) {
    switch (mode) {
        case PrintCardsMode::PrintSelected: return t::PrintSelected;
        case PrintCardsMode::PrintAll: return t::PrintAll;
        case PrintCardsMode::ExportSelected: return t::ExportSelected;
        case PrintCardsMode::ExportAll: return t::ExportAll;
        case PrintCardsMode::TransportOut: return "Transport Cards to Storage Device";
        case PrintCardsMode::TransportIn: return "Transport Cards from Storage Device";
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return t::DesignCaption;
}

bool isExportMode(PrintCardsMode mode) {
    return mode == PrintCardsMode::ExportSelected || mode == PrintCardsMode::ExportAll;
}

bool isTransportMode(PrintCardsMode mode) {
    return mode == PrintCardsMode::TransportOut || mode == PrintCardsMode::TransportIn;
}

std::string backPdfPath(const std::string& pdfPath) {
    const size_t slash = pdfPath.rfind('/');
    const size_t dot = pdfPath.rfind('.');
    // A dot before the last slash belongs to a folder name, so "/a.b/cards" gives "/a.b/cards
    // (back)", while "/a/cards.pdf" gives "/a/cards (back).pdf".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return pdfPath + " (back)";
    return pdfPath.substr(0, dot) + " (back)" + pdfPath.substr(dot);
}

PrintCardsSession::PrintCardsSession(std::vector<CardToPrint> cards, const Settings& settings, const Date& today,
                                     Prompter& prompter, YesNoCancel& questions)
    : cards_(std::move(cards)), settings_(settings), today_(today), prompter_(prompter), questions_(questions) {}

std::vector<CardPrintData> PrintCardsSession::views(ProjectChoice choice) {
    std::vector<CardPrintData> out;
    for (const CardToPrint& c : cards_) {
        std::optional<Card> read;
        // A card the station holds open is used as it is. Only the others are read from their file
        // into `read`, which lives for this pass of the loop.
        const Card* card = c.card ? &*c.card : nullptr;
        if (!card) {
            // Read without the card's lock: printing only looks at the card.
            read = readCard(c.path).card;
            if (!read) {
                prompter_.notify({"The time card " + c.path + " could not be read.", t::UnreadableTitle,
                                  Icon::Exclamation});
                continue;
            }
            card = &*read;
        }
        std::vector<CardPrintData> v = cardPrintViews(*card, choice, c.displayedProject, settings_, today_);
        out.insert(out.end(), std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
    }
    return out;
}

bool PrintCardsSession::print(const PrintCardsOptions& options, PrintService& service, const std::string& printer,
                              const std::string& pdfPath) {
    // The answer to the backs question changes only this job; backsAllowed_ keeps its value for
    // the next print.
    bool backs = backsAllowed_;
    CardPrintStyle style = options.perPage == CardsPerPage::Two ? CardPrintStyle::TwoPerPage : CardPrintStyle::OnePerPage;
    // The backs question applies only to pre-printed drawn cards. Results-only prints never ask
    // it, even when the pre-printed choice is checked.
    if (!options.resultsOnly && options.perPage == CardsPerPage::PrePrinted) {
        style = CardPrintStyle::PrePrinted;
        if (backs) {
            const Answer3 a = questions_.ask({card_print_text::BackQuestion, card_print_text::BackTitle, Icon::Question});
            if (a == Answer3::Cancel) return false;
            backs = a == Answer3::Yes;
        }
    }
    const std::vector<CardPrintData> cards = views(options.project);
    // No readable card means no job, and false keeps the window open.
    if (cards.empty()) return false;

    CurrentPrinter current(service, programPrinter(service, settings_.printer));
    // The printer chosen for the job is recorded before it runs, and the printer current after it
    // is recorded once it ends.
    auto run = [&](const PrintDocument& doc, const std::string& pdf) {
        (void)current.SelectPrinter(printer);  // an unknown name leaves the default current
        lastJobPrinter_ = current.current();
        const std::optional<std::string> failed = current.printJob(service, doc, pdf);
        currentPrinter_ = current.current();
        if (failed) prompter_.notify({*failed, t::PrintErrorTitle, Icon::Critical});
        return !failed;
    };
    if (options.resultsOnly) {
        const PrintDocument doc = printresults(cards, options.omitBlank, t::JobTitle);
        if (doc.pages.empty()) {
            prompter_.notify({t::AllBlank, t::NothingTitle, Icon::Information});
            return false;
        }
        (void)run(doc, pdfPath);  // a failure was told
        return true;
    }
    const CardPrintJobs jobs = PrintCard(cards, style, backs, t::JobTitle);
    // The backs of pre-printed cards follow once the fronts' job has ended.
    if (run(jobs.front, pdfPath) && jobs.back) (void)run(*jobs.back, pdfPath.empty() ? pdfPath : backPdfPath(pdfPath));
    return true;
}

std::optional<std::string> PrintCardsSession::exportTo(const std::string& driveRoot, std::string_view name,
                                                       const PrintCardsOptions& options) {
    const auto askFormat = [this]() -> std::optional<CardExportFormat> {
        const Answer3 a =
            questions_.ask({card_export_text::FormatQuestion, card_export_text::FormatTitle, Icon::Question});
        if (a == Answer3::Cancel) return std::nullopt;
        // Yes picks the tab-separated format, No the plain one, and Cancel stops the export.
        return a == Answer3::Yes ? CardExportFormat::Tabs : CardExportFormat::Plain;
    };
    // The cards are read only when exportCards calls this lambda, so an export stopped before that
    // point reads no card.
    return exportCards(driveRoot, name, [&] { return views(options.project); }, askFormat, prompter_);
}

}  // namespace qvl

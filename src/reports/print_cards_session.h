// What the print window does with the cards it was given: their printed
// views, the print job (drawn cards or the results table) on the chosen
// printer with the start-up default made current again afterwards, and
// the export file. The window shows the choices and hands them here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/card_export.h"
#include "reports/card_print.h"
#include "reports/card_print_data.h"
#include "reports/yes_no_cancel.h"
#include "store/card.h"
#include "store/clock.h"
#include "store/print_document.h"
#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

// The window's modes, each with its caption.
enum class PrintCardsMode { PrintSelected, PrintAll, ExportSelected, ExportAll, TransportOut, TransportIn };
const char* printCardsCaption(PrintCardsMode mode);
bool isExportMode(PrintCardsMode mode);
bool isTransportMode(PrintCardsMode mode);

// One card to print or export.
struct CardToPrint {
    std::string path;              // the card's file
    std::optional<Card> card;      // the card as this station holds it open; read from `path` when empty
    std::string displayedProject;  // the project the card display shows (for "Displayed Project")
};

enum class CardsPerPage { One, Two, PrePrinted };

struct PrintCardsOptions {
    bool resultsOnly = false;  // "Card Results Only"
    CardsPerPage perPage = CardsPerPage::One;
    bool omitBlank = true;
    ProjectChoice project = ProjectChoice::TotalHours;
};

class PrintCardsSession {
public:
    PrintCardsSession(std::vector<CardToPrint> cards, const Settings& settings, const Date& today,
                      Prompter& prompter, YesNoCancel& questions);

    // The backs of drawn cards; off when an employee prints from the card
    // display without "Include Back of Card".
    void setBacksAllowed(bool allowed) { backsAllowed_ = allowed; }
    bool backsAllowed() const { return backsAllowed_; }
    size_t cardCount() const { return cards_.size(); }

    // Every view the project choice prints, card after card. A card that
    // cannot be read is named to the user and left out.
    std::vector<CardPrintData> views(ProjectChoice choice);

    // Prints on `printer` (into `pdfPath` for the PDF choice): the results
    // table, or the drawn cards in the chosen style (a pre-printed card
    // first asks about the backs, which then print as a job of their own;
    // into a PDF file they go to a file of their own beside it). Failures
    // are told. False when nothing was started (Cancel, nothing to print).
    bool print(const PrintCardsOptions& options, PrintService& service, const std::string& printer,
               const std::string& pdfPath);
    // The printer made current for the last job, and the one current now
    // (the start-up default again after every job).
    const std::string& lastJobPrinter() const { return lastJobPrinter_; }
    const std::string& currentPrinter() const { return currentPrinter_; }

    // The export button: name checks, the overwrite and format questions,
    // the file written into the drive's "QVL Timesheets". The path written,
    // or nothing when the export stopped (the user was told why).
    std::optional<std::string> exportTo(const std::string& driveRoot, std::string_view name,
                                        const PrintCardsOptions& options);

private:
    std::vector<CardToPrint> cards_;
    const Settings& settings_;
    Date today_;
    Prompter& prompter_;
    YesNoCancel& questions_;
    bool backsAllowed_ = true;
    std::string lastJobPrinter_;
    std::string currentPrinter_;
};

// The file the backs of pre-printed cards go to beside a PDF file:
// "cards.pdf" gives "cards (back).pdf".
std::string backPdfPath(const std::string& pdfPath);

namespace print_cards_text {
inline constexpr const char* DesignCaption = "Print Time Cards";
inline constexpr const char* PrintSelected = "Print Selected Card";
inline constexpr const char* PrintAll = "Print All Listed Cards";
inline constexpr const char* ExportSelected = "Export Selected Card";
inline constexpr const char* ExportAll = "Export All Cards Listed";
inline constexpr const char* HeadingPrint = "Select Card Data To Print";
inline constexpr const char* HeadingExport = "Select Card Data To Export";
inline constexpr const char* ActualCards = "Actual Cards ";
inline constexpr const char* ResultsOnly = "Card Results Only ";
inline constexpr const char* CardsPerPage = "Cards Per Page";
inline constexpr const char* OnePerPage = " 1";
inline constexpr const char* TwoPerPage = " 2 ";
inline constexpr const char* PrePrinted = " Pre-printed card";
inline constexpr const char* OmitBlank = "Omit Blank Cards";
inline constexpr const char* Yes = "Yes";
inline constexpr const char* No = "No";
inline constexpr const char* SelectPrinter = "Select Printer";
inline constexpr const char* PdfFile = "PDF file :";
inline constexpr const char* EnterName = "Enter Export File Name";
inline constexpr const char* SelectLocation = "Select Export Location";
inline constexpr const char* ExportNote1 =
    "A folder named QVL Timesheets will be created on the selected storage device and the export file will be "
    "saved to this folder.";
inline constexpr const char* ExportNote2 =
    "The file is a tab-delimted text file that can be imported into most spreadsheets.";
inline constexpr const char* Print = "Print";
inline constexpr const char* Export = "Export";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* JobTitle = "Time Cards";
inline constexpr const char* PrintErrorTitle = " Printer Error";
inline constexpr const char* NothingTitle = "Nothing To Print";
inline constexpr const char* AllBlank = "Every card chosen is blank: there is nothing to print.";
inline constexpr const char* UnreadableTitle = "Time Card Not Available";
}  // namespace print_cards_text

}  // namespace qvl

// How the message center and the alert view print: the printers of this
// computer, the station's printer setting, and the windows that ask where
// to print (seams that tests answer).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "messages/alert_print.h"
#include "messages/printer_window.h"
#include "store/print_document.h"
#include "store/prompter.h"

class QWidget;

namespace qvl {

struct MessagePrinting {
    PrintService* printers = nullptr;  // null: printing is not available
    std::string printerSetting;        // the station's "Printer"
    // The printer window for a message; null: Form18.
    std::function<std::optional<PrintRequest>()> askRequest;
    // The PDF file of the alert print choice; null: a file dialog.
    std::function<std::optional<std::string>()> askPdfPath;
};

namespace message_printing_text {
inline constexpr const char* ErrorTitle = " Printer Error";
inline constexpr const char* NotAvailable = "Printing is not available on this computer.";
inline constexpr const char* PdfFilter = "PDF files (*.pdf)";
}  // namespace message_printing_text

// Measures printed text in the document's font (Arial), in twips.
PrintTextWidth printTextWidth();

// Prints `doc` `copies` times on the target (a PDF file holds every copy);
// a failure is told through `prompter`.
void printCopies(PrintService& printers, const PrintDocument& doc, const PrintRequest& request, Prompter& prompter);

// The PDF file to write for a print choice that named the PDF printer.
std::optional<std::string> askPdfFile(QWidget* parent, const MessagePrinting& printing, const QString& suggested);

}  // namespace qvl

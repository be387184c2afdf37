/*
 * Keeps the printer chosen for one job apart from the start-up default. SelectPrinter accepts only
 * a name found among the service's printer choices, and printJob sends one document and then puts
 * the default back.
 */
#include "reports/current_printer.h"

namespace qvl {

CurrentPrinter::CurrentPrinter(const PrintService& service, std::string startupDefault)
    : service_(service), startupDefault_(std::move(startupDefault)), current_(startupDefault_) {}

bool CurrentPrinter::SelectPrinter(std::string_view deviceName) {
    for (const std::string& name : printerChoices(service_))
        if (name == deviceName) {
            current_ = name;
            return true;
        }
    return false;
}

std::optional<std::string> CurrentPrinter::printJob(PrintService& service, const PrintDocument& doc,
                                                    const std::string& pdfPath) {
    std::optional<std::string> error;
    // A PDF job with no file named fails here without calling the service, and it still falls
    // through to the restore below.
    if (pdf() && pdfPath.empty())
        error = "No PDF file was named.";
    else
        error = service.print(doc, PrintTarget{pdf() ? std::string() : current_, pdf() ? pdfPath : std::string()});
    restoreDefault();
    return error;
}

}  // namespace qvl

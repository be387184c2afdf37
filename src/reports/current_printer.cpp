#include "reports/current_printer.h"

namespace qvl {

CurrentPrinter::CurrentPrinter(const PrintService& service, std::string startupDefault)
    : service_(service), startupDefault_(std::move(startupDefault)), current_(startupDefault_) {}
bool CurrentPrinter::SelectPrinter(std::string_view) { return false; }
std::optional<std::string> CurrentPrinter::printJob(PrintService&, const PrintDocument&, const std::string&) {
    return std::nullopt;
}

}  // namespace qvl

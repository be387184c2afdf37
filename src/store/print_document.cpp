/*
 * Builds the printer list (installed printers, capped, then the PDF choice) and picks the
 * program's default from it by trying the setting, then the system default.
 */
#include "store/print_document.h"

#include <algorithm>

namespace qvl {

std::vector<std::string> printerChoices(const PrintService& service, size_t limit) {
    std::vector<std::string> names = service.printers();
    if (names.size() > limit) names.resize(limit);
    names.emplace_back(kPdfPrinterChoice);
    return names;
}

std::string programPrinter(const PrintService& service, const std::string& printerSetting) {
    const std::vector<std::string> choices = printerChoices(service);
    auto listed = [&](const std::string& name) {
        return !name.empty() && std::find(choices.begin(), choices.end(), name) != choices.end();
    };
    if (listed(printerSetting)) return printerSetting;
    const std::string system = service.systemDefault();
    if (listed(system)) return system;
    // The list is never empty, since the PDF choice is appended after the cap.
    return choices.front();
}

}  // namespace qvl

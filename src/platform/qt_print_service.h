// The printers of this computer through Qt's print support (CUPS on
// Linux): the installed printers, the system's default, and drawing a
// print document's pages on a printer or into a PDF file.
#pragma once

#include "store/print_document.h"

class QPainter;
class QPagedPaintDevice;

namespace qvl {

class QtPrintService final : public PrintService {
public:
    std::vector<std::string> printers() const override;
    std::string systemDefault() const override;
    [[nodiscard]] std::optional<std::string> print(const PrintDocument& doc, const PrintTarget& target) override;
};

// Draws the pages on a device that has begun painting; a new page is
// started before every page after the first. False when the device refused
// a new page.
bool drawPrintDocument(const PrintDocument& doc, QPainter& painter, QPagedPaintDevice& device);

}  // namespace qvl

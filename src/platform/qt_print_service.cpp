/*
 * Gives the print service on top of Qt's print support. printers and systemDefault come from
 * QPrinterInfo. print sets up a QPrinter for either a PDF file or a named printer, on a Letter
 * page with quarter-inch margins. It then calls drawPrintDocument, which converts each line and
 * text from twips to device units. The result is nothing on success or a message saying what
 * failed.
 */
#include "platform/qt_print_service.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

namespace qvl {

namespace {

QString fromLatin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Device units for twips on this device (1440 twips an inch).
double unitsPerTwip(const QPaintDevice& device) { return device.logicalDpiX() / 1440.0; }

// x is an anchor point: right-aligned text ends at it and centred text is split around it. y is
// the top of the text, so the baseline falls at y plus the ascent. For example, at 1200 dpi the
// scale is 1200/1440; x = 1440 twips becomes 1200, and text 300 wide, centred, starts at 1050.
void drawText(QPainter& painter, const PrintText& t, const QFont& base, double scale) {
    QFont font = base;
    font.setPointSizeF(t.pointSize);
    font.setBold(t.bold);
    font.setItalic(t.italic);
    painter.setFont(font);
    const QFontMetrics fm(font, painter.device());
    const QString text = fromLatin1(t.text);
    const int width = fm.horizontalAdvance(text);
    int x = static_cast<int>(t.x * scale);
    if (t.align == PrintAlign::Right) x -= width;
    if (t.align == PrintAlign::Center) x -= width / 2;
    const int y = static_cast<int>(t.y * scale);
    painter.drawText(x, y + fm.ascent(), text);
}

}  // namespace

std::vector<std::string> QtPrintService::printers() const {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

std::string QtPrintService::systemDefault() const { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool drawPrintDocument(const PrintDocument& doc, QPainter& painter, QPagedPaintDevice& device) {
    const double scale = unitsPerTwip(device);
    const QFont base(fromLatin1(doc.font));
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        // A page is added before every page after the first; if the device refuses, drawing stops
        // and false is returned.
        if (i > 0 && !device.newPage()) return false;
        const PrintPage& page = doc.pages[i];
        for (const PrintRule& l : page.lines) {
            // The pen is at least one device unit wide, so very thin rules still print.
            painter.setPen(QPen(Qt::black, std::max(1.0, l.widthTwips * scale)));
            painter.drawLine(QPointF(l.x1 * scale, l.y1 * scale), QPointF(l.x2 * scale, l.y2 * scale));
        }
        painter.setPen(Qt::black);
        for (const PrintText& t : page.texts) drawText(painter, t, base, scale);
    }
    return true;
}

std::optional<std::string> QtPrintService::print(const PrintDocument& doc, const PrintTarget& target) {
    // A document without pages prints nothing and gives no error.
    if (doc.pages.empty()) return std::nullopt;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fromLatin1(doc.title));
    // A PDF file name takes precedence over the printer name.
    if (!target.pdfPath.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(target.pdfPath));
    } else {
        printer.setPrinterName(QString::fromStdString(target.printer));
        if (!printer.isValid()) return "The printer \"" + target.printer + "\" is not available.";
    }
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Layouts are measured from the printable area's corner, as a printer
    // with its own margins prints them.
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    QPainter painter;
    // The failure message names the file or the printer, depending on which target was chosen.
    if (!painter.begin(&printer)) {
        if (!target.pdfPath.empty()) return "The file \"" + target.pdfPath + "\" could not be written.";
        return "The printer \"" + target.printer + "\" could not be started.";
    }
    const bool whole = drawPrintDocument(doc, painter, printer);
    // end() is called even when drawing stopped early, so the job is closed either way.
    if (!painter.end() || !whole) return std::string("The printing could not be finished.");
    return std::nullopt;
}

}  // namespace qvl

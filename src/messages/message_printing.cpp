/*
 * Helpers for printing from the message center: a measure that turns the rendered width of text
 * into twips, a routine that prints a document the requested number of times, and the choice of
 * PDF file, which the MessagePrinting seam can answer before any dialog opens.
 */
#include "messages/message_printing.h"

#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>

namespace qvl {

PrintTextWidth printTextWidth() {
    return [](const std::string& text, int pointSize) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(pointSize);
        // Points are device independent: measure at 72 points an inch and
        // turn points into twips (20 a point).
        const QFontMetricsF m(f);
        const double pixels = m.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        const double dpi = m.fontDpi() > 0 ? m.fontDpi() : 96.0;
        // Pixels are scaled to twips at 1440 an inch. For example, 96 pixels at 96 dpi gives 1440
        // twips, one inch. A font that reports no dpi is measured at 96.
        return static_cast<int>(pixels * 1440.0 / dpi);
    };
}

void printCopies(PrintService& printers, const PrintDocument& doc, const PrintRequest& request, Prompter& prompter) {
    if (!request.target.pdfPath.empty()) {
        // For a PDF, the pages are repeated in one document, so one print call writes every copy.
        // Two pages at three copies make six pages.
        PrintDocument copies = doc;
        for (int c = 1; c < request.copies; ++c)
            copies.pages.insert(copies.pages.end(), doc.pages.begin(), doc.pages.end());
        if (const auto error = printers.print(copies, request.target))
            prompter.notify({*error, message_printing_text::ErrorTitle, Icon::Critical});
        return;
    }
    // A printer gets one print per copy. The first failure is reported once and ends the loop. A
    // count of zero or less prints nothing.
    for (int c = 0; c < request.copies; ++c) {
        if (const auto error = printers.print(doc, request.target)) {
            prompter.notify({*error, message_printing_text::ErrorTitle, Icon::Critical});
            return;
        }
    }
}

std::optional<std::string> askPdfFile(QWidget* parent, const MessagePrinting& printing, const QString& suggested) {
    if (printing.askPdfPath) return printing.askPdfPath();
    const QString chosen = QFileDialog::getSaveFileName(parent, QLatin1String(kPdfPrinterChoice),
                                                        QDir::home().filePath(suggested),
                                                        QLatin1String(message_printing_text::PdfFilter));
    // An empty choice means the dialog was cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

}  // namespace qvl

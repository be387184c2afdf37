// What the program prints, as data: pages of texts and lines placed in
// twips from the page's top left corner. Reports lay out their pages here
// (employee details, time sheets, cards) without knowing about printers;
// the platform's printer draws them on a CUPS printer or into a PDF file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qvl {

// Where a text stands relative to its x position: Left starts there,
// Right ends there, Center is centred on it.
enum class PrintAlign { Left, Right, Center };

struct PrintText {
    int x = 0;  // twips from the left edge of the printable area
    int y = 0;  // twips from the top of the printable area to the top of the line
    std::string text;  // Latin-1 bytes, one line
    int pointSize = 9;
    bool bold = false;
    PrintAlign align = PrintAlign::Left;
    bool italic = false;
};

// A straight line, e.g. a rule under a heading or a card's grid.
struct PrintRule {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
    int widthTwips = 15;
};

struct PrintPage {
    std::vector<PrintText> texts;
    std::vector<PrintRule> lines;
};

struct PrintDocument {
    std::string title;           // the job's name in the printer queue, the PDF's title
    std::string font = "Arial";  // every text's family
    std::vector<PrintPage> pages;
};

// The height core allows for one line of text of a point size, in twips:
// the font's size (20 twips a point) plus the usual leading. Printers draw
// each text in its own line box, so layouts stay apart whatever the font.
constexpr int printLineHeight(int pointSize) { return pointSize * 20 * 23 / 20; }

// Where a document goes: a printer by its name, or a PDF file.
struct PrintTarget {
    std::string printer;  // an installed printer's name (ignored for a PDF)
    std::string pdfPath;  // non-blank: write a PDF file here instead
};

// The choice every printer list offers besides the installed printers.
inline constexpr const char* kPdfPrinterChoice = "Print to PDF file";

// The printers of this computer and how to print on them.
class PrintService {
public:
    virtual ~PrintService() = default;
    // The installed printers' names.
    virtual std::vector<std::string> printers() const = 0;
    // The system's default printer, blank when there is none.
    virtual std::string systemDefault() const = 0;
    // Prints every page; the error's text when nothing or not all of it
    // could be printed.
    [[nodiscard]] virtual std::optional<std::string> print(const PrintDocument& doc, const PrintTarget& target) = 0;
};

// The printer list of a printer choice: the installed printers (at most
// `limit`), then the PDF choice.
std::vector<std::string> printerChoices(const PrintService& service, size_t limit = 1000);

// The program's default printer: the "Printer" setting when that printer
// is installed (or is the PDF choice), else the system's default, else the
// first choice.
std::string programPrinter(const PrintService& service, const std::string& printerSetting);

}  // namespace qvl

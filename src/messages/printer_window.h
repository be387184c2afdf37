// The small printer window ("  Print ..."): the installed printers and
// "Print to PDF file" with its file name, the printer chosen shown after
// "Print To :", a number of copies from 1 to 99; "Print" answers the
// choice, "Cancel" nothing.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "store/print_document.h"
#include "store/prompter.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace qvl {

struct PrintRequest {
    int copies = 1;
    PrintTarget target;
};

class Form18 : public QDialog {
    Q_OBJECT
public:
    // `printerSetting`: the station's "Printer" setting, chosen at first
    // when installed; `pdfPath`: the PDF file's name offered at first.
    Form18(const PrintService& printers, const std::string& printerSetting, const std::string& pdfPath,
           Prompter& prompter, QWidget* parent = nullptr);

    // Opens the window modally; the copies and the printer, or nothing
    // for Cancel (-1 of the copies).
    static std::optional<PrintRequest> Ask(QWidget* parent, const PrintService& printers,
                                           const std::string& printerSetting, const std::string& pdfPath,
                                           Prompter& prompter);

    const std::optional<PrintRequest>& answer() const { return answer_; }
    int copies() const { return copies_; }
    void stepCopies(int delta);
    // "Print": refused with " Printer Error" while no printer is chosen.
    void print();

private:
    void showChoice();

    Prompter& prompter_;
    int copies_ = 1;
    std::optional<PrintRequest> answer_;
    QListWidget* printers_ = nullptr;
    QLabel* printTo_ = nullptr;
    QLabel* copiesLabel_ = nullptr;
    QWidget* pdfRow_ = nullptr;
    QLineEdit* pdfFile_ = nullptr;
};

namespace printer_window_text {
inline constexpr const char* Caption = "  Print ...";
inline constexpr const char* PrintTo = "Print To :";
inline constexpr const char* NoneSelected = "None Selected";
inline constexpr const char* Copies = "Copies";
inline constexpr const char* PdfFile = "PDF file :";
inline constexpr const char* Print = "Print";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* NoPrinter = " No printer selected ......    ";
inline constexpr const char* ErrorTitle = " Printer Error";
inline constexpr int MaxPrinters = 20;
}  // namespace printer_window_text

}  // namespace qvl

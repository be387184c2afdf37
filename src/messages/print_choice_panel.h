// The print choice of the panel window: what to print (two options and an
// optional "Include . . ." tick) and on which printer, the program's
// default printer chosen at first. The employee database asks it as
// "Print Employee Info"; the alert view can ask it with its own options.
#pragma once

#include <string>

#include <QWidget>

#include "store/print_document.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qvl {

struct PrintChoiceOptions {
    std::string caption;
    std::string first;   // the first option's caption, chosen at first
    std::string second;  // the second option's caption
    int firstAnswer = 0;
    int secondAnswer = 0;
    bool secondEnabled = true;
    std::string include;  // the tick under "Include . . ."; blank: none
    int includeAdds = 0;  // added to the answer when the tick is set
};

// The employee print choice: 8 every employee, 10 the selected one, plus 8
// with the leave balances ticked.
PrintChoiceOptions employeePrintOptions();

struct PrintChoiceAnswer {
    int answer = 0;       // 0: cancelled
    std::string printer;  // the chosen printer, or kPdfPrinterChoice
    bool cancelled() const { return answer == 0; }
};

class PrintChoicePanel : public QWidget {
    Q_OBJECT
public:
    PrintChoicePanel(const PrintChoiceOptions& options, const PrintService& printers, const std::string& printerSetting,
                     QWidget* parent = nullptr);

    // Shows the panel in the panel window, modally.
    static PrintChoiceAnswer Show(QWidget* parent, const PrintChoiceOptions& options, const PrintService& printers,
                            const std::string& printerSetting);

    const PrintChoiceAnswer& choice() const { return choice_; }
    // "Print": the answer of the options as they are set.
    void print();

Q_SIGNALS:
    void finished();

private:
    PrintChoiceOptions options_;
    PrintChoiceAnswer choice_;
    QRadioButton* first_ = nullptr;
    QCheckBox* include_ = nullptr;
    QComboBox* printer_ = nullptr;
};

namespace print_choice_text {
inline constexpr const char* EmployeeCaption = "Print Employee Info";
inline constexpr const char* CompleteList = "Complete Employee List";
inline constexpr const char* SelectedEmployee = "Selected Employee";
inline constexpr const char* IncludeHeading = "Include . . .";
inline constexpr const char* Leave = "Sick,Vacation,Personal etc...";
inline constexpr const char* PrinterHeading = "Printer";
inline constexpr const char* Print = "Print";
inline constexpr const char* Cancel = "Cancel";
}  // namespace print_choice_text

}  // namespace qvl

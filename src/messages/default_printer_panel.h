// The default printer panel of the panel window ("Select Default
// Printer"): the installed printers with the program's default printer
// chosen; "Select" keeps the choice as the setting "Printer".
#pragma once

#include <QWidget>

#include "store/print_document.h"
#include "store/prompter.h"
#include "store/settings.h"

class QLabel;
class QListWidget;

namespace qvl {

class DefaultPrinterPanel : public QWidget {
    Q_OBJECT
public:
    // `printerSetting` is the station's setting, changed on "Select".
    DefaultPrinterPanel(const PrintService& printers, SettingsStore& store, std::string& printerSetting,
                        Prompter& prompter, QWidget* parent = nullptr);

    // Shows the panel in the panel window, modally; true when a printer
    // was selected.
    static bool Show(QWidget* parent, const PrintService& printers, SettingsStore& store, std::string& printerSetting,
                     Prompter& prompter);

    // "Select": the highlighted printer becomes the default.
    void select();
    bool selected() const { return selected_; }

Q_SIGNALS:
    void finished();

private:
    SettingsStore& store_;
    std::string& printerSetting_;
    Prompter& prompter_;
    bool selected_ = false;
    QListWidget* list_ = nullptr;
    QLabel* current_ = nullptr;
};

namespace default_printer_text {
inline constexpr const char* Caption = "Select Default Printer";
inline constexpr const char* Available = "Available Printers";
inline constexpr const char* Current = "Current Printer : ";
inline constexpr const char* Select = "Select";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* NoneSelectedTitle = " No Printer Selected";
inline constexpr const char* NoneSelected = "No printer has been selected.                  ";
}  // namespace default_printer_text

}  // namespace qvl

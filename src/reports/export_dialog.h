// The export dialog of the time sheet (the backup window's export mode):
// " Export file to ....", the drives to choose from and the file name;
// "Start" writes the sheet to the drive's "QVL Timesheets" folder, Cancel
// closes without export.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "reports/export_target.h"
#include "store/prompter.h"

class QLineEdit;
class QListWidget;

namespace qvl {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(std::vector<StorageDrive> drives, std::string text, Prompter& prompter, QWidget* parent = nullptr);

    // Opens the dialog modally; true when the file was written.
    static bool Run(QWidget* parent, std::vector<StorageDrive> drives, std::string text, Prompter& prompter);

    // "Start": the name checked, the file written; the dialog closes when
    // it was.
    void start();

private:
    std::vector<StorageDrive> drives_;
    std::string text_;
    Prompter& prompter_;
    QListWidget* driveList_ = nullptr;
    QLineEdit* name_ = nullptr;
};

namespace export_dialog_text {
inline constexpr const char* Heading = " Export file to ....";
inline constexpr const char* Drive = "Storage device";
inline constexpr const char* FileName = "File name";
inline constexpr const char* Note = "The file is saved as a tab-delimited text file in the folder \"QVL Timesheets\".";
inline constexpr const char* Start = "Start";
inline constexpr const char* Cancel = "Cancel";
}  // namespace export_dialog_text

}  // namespace qvl

// The "Time Sheet" window (Form8), modal over the clock window: the
// choices on the left, the listing on the right with "Show Me . . . ."
// and the note under it; Create (with its progress panel, Escape
// cancels), Condense/Expand, Print, Export Sheet and Back. It draws its
// TimesheetSession and hands every click back to it.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "reports/export_target.h"
#include "reports/timesheet_session.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace qvl {

class NoticeHold;
class PrintService;
class TimesheetListingView;
class TimesheetOptionsPanel;
class TimesheetProgressPanel;

class Form8 : public QDialog {
    Q_OBJECT
public:
    // `printers` may be null: the computer's printers are used.
    Form8(const ProgramFolder& folder, const EmployeeStore& employees, const Settings& settings, const Clock& clock,
          Prompter& prompter, TimesheetDates& remembered, PrintService* printers, QWidget* parent = nullptr);
    ~Form8() override;

    static void Run(QWidget* parent, const ProgramFolder& folder, const EmployeeStore& employees,
                    const Settings& settings, const Clock& clock, Prompter& prompter, TimesheetDates& remembered,
                    PrintService* printers);

    TimesheetSession& session() { return session_; }
    TimesheetOptionsPanel* optionsPanel() const { return options_; }
    TimesheetListingView* listingView() const { return list_; }
    TimesheetProgressPanel* progressPanel() const { return progress_; }
    // The drives the export dialog offers (tests give their own).
    void setExportDrives(std::function<std::vector<StorageDrive>()> drives) { drives_ = std::move(drives); }

    // The window's commands, also for tests.
    CreateOutcome create();
    void toggleCondense();
    void showMe(int entry);
    void print();
    void exportSheet();
    void pickDate(bool end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildListingSide();
    QWidget* buildButtons();
    void showListing();

    std::unique_ptr<NoticeHold> hold_;  // the session's notices, held back while a sheet is made
    TimesheetSession session_;
    const Settings& settings_;
    const Clock& clock_;
    Prompter& prompter_;
    PrintService* printers_;
    std::function<std::vector<StorageDrive>()> drives_;
    bool running_ = false;
    bool cancelRequested_ = false;

    TimesheetOptionsPanel* options_ = nullptr;
    QWidget* banner_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    TimesheetListingView* list_ = nullptr;
    TimesheetProgressPanel* progress_ = nullptr;
    QLabel* note_ = nullptr;
    QComboBox* navigation_ = nullptr;
    QPushButton* createButton_ = nullptr;
    QPushButton* condense_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QWidget* buttons_ = nullptr;
};

namespace timesheet_window_text {
inline constexpr const char* Create = "Create";
inline constexpr const char* Print = "Print";
inline constexpr const char* ExportSheet = "Export Sheet";
inline constexpr const char* Back = "Back";
inline constexpr const char* PrintErrorTitle = " Printer Error";
}  // namespace timesheet_window_text

}  // namespace qvl

// The "Employee Database" window (Form3): the current and past lists, the
// editing panel of the selected employee with its options, the accrual
// section, and the toolbar (Finished, Edit, Save, Cancel, Print, Delete,
// New, Message Center, New Cards, Restore, Copy). The editor session
// decides; the window arranges its parts and routes the commands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include "admin/accrual_update.h"
#include "admin/employee_editor.h"
#include "store/clock.h"
#include "store/print_document.h"

class QPushButton;

namespace qvl {

class AccrualSection;
class EmployeeListsView;
class EmployeeOptions;
class EmployeePanel;

// What the window works with.
struct EmployeeWindowContext {
    const ProgramFolder& folder;
    EmployeeStore& employees;
    const Settings& settings;
    const Clock& clock;
    Prompter& prompter;
    AccrualQuestions& accrualQuestions;
    PrintService* printers = nullptr;  // null: printing is not available
};

// The windows it opens, set by the program and by tests.
struct EmployeeWindowHooks {
    // "New Cards": card creation. Null: not available.
    std::function<void()> showCardCreation;
    // "Message Center". Null: not available.
    std::function<void()> showMessageCenter;
    // Where a PDF goes when "Print to PDF file" is the printer; nothing
    // when the user cancelled. Null: a file dialog.
    std::function<std::optional<std::string>()> askPdfPath;
};

class Form3 : public QDialog {
    Q_OBJECT
public:
    // `addOne`: opened to add a single employee: it starts with New and
    // closes after Save or Cancel.
    Form3(const EmployeeWindowContext& context, EmployeeWindowHooks hooks, bool addOne = false,
          QWidget* parent = nullptr);
    ~Form3() override;

    // Shows the window modally; true when the employee list may have
    // changed (the clock refills its rack).
    static bool Run(QWidget* parent, const EmployeeWindowContext& context, EmployeeWindowHooks hooks,
                    bool addOne = false);

    EmployeeEditor& editor() { return editor_; }
    EmployeePanel* panel() const { return panel_; }
    EmployeeListsView* lists() const { return lists_; }
    EmployeeOptions* options() const { return options_; }
    AccrualSection* accrual() const { return accrual_; }
    QPushButton* command(const char* caption) const;
    bool listChanged() const { return listChanged_; }

    // The toolbar's commands.
    void finished();
    void edit();
    void save();
    void cancel();
    void print();
    void remove();
    void newEmployee();
    void restore();
    void copy();
    void moveToPast();
    void reactivate();
    void payRateAdjust(int p);

    // Closing, however it happens, rebuilds the clock's employee lists.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* buildToolbar();
    void refresh();
    void selectionShown();
    void overtimeKindChanged();
    void takeAccrualSection();
    void notAvailable(const char* what);

    EmployeeWindowContext ctx_;
    EmployeeWindowHooks hooks_;
    bool addOne_;
    EmployeeEditor editor_;
    bool listChanged_ = false;

    std::vector<QPushButton*> commands_;
    EmployeeListsView* lists_ = nullptr;
    EmployeeOptions* options_ = nullptr;
    EmployeePanel* panel_ = nullptr;
    AccrualSection* accrual_ = nullptr;
};

namespace employee_window_text {
inline constexpr const char* Finished = "Finished";
inline constexpr const char* Edit = "Edit";
inline constexpr const char* Save = "Save";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Print = "Print";
inline constexpr const char* Delete = "Delete";
inline constexpr const char* New = "New";
inline constexpr const char* MessageCenter = "Message Center";
inline constexpr const char* NewCards = "New Cards";
inline constexpr const char* Restore = "Restore";
inline constexpr const char* Copy = "Copy";
inline constexpr const char* NotAvailable = "This function is not available yet in this version of Quorvel Basic.";
inline constexpr const char* PrintFailedTitle = "Print Unsuccessful";
inline constexpr const char* PdfFilter = "PDF files (*.pdf)";
}  // namespace employee_window_text

}  // namespace qvl

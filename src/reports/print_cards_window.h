// The print window (caption "Print Time Cards", replaced by each mode's):
// the selected or all listed cards printed (drawn cards or the results
// table, on a chosen printer or into a PDF file) or exported to a text
// file on a chosen drive; and the transport panel that carries the listed
// cards to a storage device or brings transported cards in.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_list.h"
#include "reports/print_cards_session.h"
#include "store/drives.h"
#include "store/employee.h"
#include "store/program_folder.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qvl {

// What the window works with besides its cards.
struct PrintCardsContext {
    ProgramFolder folder;
    EmployeeStore* employees = nullptr;  // transport: the employee table
    const Settings* settings = nullptr;
    const Clock* clock = nullptr;
    Prompter* prompter = nullptr;
    YesNoCancel* questions = nullptr;
    PrintService* printers = nullptr;  // null: printing is not available
    std::vector<StorageDrive> drives;
};

struct PrintCardsResult {
    bool done = false;            // printed, exported or transported
    bool employeesAdded = false;  // transport in put employees into the table
};

class Form17 : public QDialog {
    Q_OBJECT
public:
    // `cards`: what print and export work on; `listed`: the card list that
    // transport out carries.
    Form17(PrintCardsMode mode, PrintCardsContext context, std::vector<CardToPrint> cards,
           std::vector<ListedCard> listed, QWidget* parent = nullptr);
    ~Form17() override;

    static PrintCardsResult Run(QWidget* parent, PrintCardsMode mode, PrintCardsContext context,
                                std::vector<CardToPrint> cards, std::vector<ListedCard> listed = {});

    PrintCardsMode mode() const { return mode_; }
    PrintCardsSession& session() { return session_; }
    const PrintCardsResult& result() const { return result_; }
    // The employee's own card: backs only with "Include Back of Card".
    void setBacksAllowed(bool allowed) { session_.setBacksAllowed(allowed); }

    // The action button (Print, Export, Transport Out, Transport In) and
    // the transport-in "Delete", also for tests.
    void runAction();
    void deleteTransport();
    // The transport folders of the chosen drive listed again.
    void listTransportFiles();

private:
    QWidget* buildPrintPanel();
    QWidget* buildExportPanel();
    QWidget* buildTransportPanel();
    QListWidget* driveList(const char* name, QWidget* parent);
    const StorageDrive* chosenDrive(QListWidget* list) const;
    PrintCardsOptions options() const;
    void showChoices();
    void setBusy(bool busy);
    void print();
    void exportCards();
    void transportOut();
    void transportIn();

    PrintCardsMode mode_;
    PrintCardsContext ctx_;
    std::vector<ListedCard> listed_;
    PrintCardsSession session_;
    PrintCardsResult result_;

    QWidget* printPanel_ = nullptr;
    QRadioButton* actualCards_ = nullptr;
    QRadioButton* resultsOnly_ = nullptr;
    QWidget* perPageBox_ = nullptr;
    QButtonGroup* perPage_ = nullptr;
    QRadioButton* omitYes_ = nullptr;
    QWidget* printerBox_ = nullptr;
    QListWidget* printers_ = nullptr;
    QWidget* pdfRow_ = nullptr;
    QLineEdit* pdfFile_ = nullptr;
    QLineEdit* exportName_ = nullptr;
    QListWidget* exportDrives_ = nullptr;
    QListWidget* transportDrives_ = nullptr;
    QLineEdit* transportName_ = nullptr;
    QListWidget* transportFiles_ = nullptr;
    std::vector<std::string> transportEntries_;
    QPushButton* action_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace qvl

// The alert view: the project list window in its alert form. It lists the
// employee alerts newest first under the alert count, selects the lines a
// search finds, deletes the selected alerts and prints all or the
// selected ones through the alert print choice.
#pragma once

#include <QDialog>

#include "messages/alert_view.h"
#include "messages/message_printing.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qvl {

class AlertViewWindow : public QDialog {
    Q_OBJECT
public:
    AlertViewWindow(const ProgramFolder& folder, Prompter& prompter, MessagePrinting printing,
                    QWidget* parent = nullptr);

    // Opens the view modally.
    static void Run(QWidget* parent, const ProgramFolder& folder, Prompter& prompter, MessagePrinting printing);

    QTreeWidget* list() const { return list_; }
    QLineEdit* searchBox() const { return search_; }
    QLabel* heading() const { return heading_; }
    QPushButton* button(const char* objectName) const;
    std::vector<size_t> selectedRows() const;

    // Typing in "Search".
    void search(const QString& typed);
    // "Delete": the selected alerts, after the question.
    void deleteSelected();
    // "Print": the alert print choice, then the printer.
    void print();

private:
    void showAlerts();

    AlertView view_;
    Prompter& prompter_;
    MessagePrinting printing_;
    QTreeWidget* list_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace qvl

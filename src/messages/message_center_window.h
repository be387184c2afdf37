// The message center (Form10): the sent and received messages of one
// mailbox side by side, the message on display under them, and "Print",
// "Compose" and "Close". Management opens the management mailbox; an
// employee, after the PIN, their own.
#pragma once

#include <QDialog>

#include "messages/message_center.h"
#include "messages/message_printing.h"
#include "messages/message_store.h"

class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;

namespace qvl {

// What the message center and the new message window work with.
struct MessageCenterContext {
    const ProgramFolder& folder;
    const EmployeeSlots& slots;
    const Clock& clock;
    const DateFormats& dates;
    Prompter& prompter;
    MessagePrinting printing;
};

class Form10 : public QDialog {
    Q_OBJECT
public:
    // `mailbox`: "Management", or the employee's mailbox name with
    // `employeeView` and the employee's slot.
    Form10(MessageCenterContext& context, const std::string& mailbox, bool employeeView, int ownSlot = 0,
           QWidget* parent = nullptr);

    // Opens the message center modally.
    static void Run(QWidget* parent, MessageCenterContext& context, const std::string& mailbox, bool employeeView,
                    int ownSlot = 0);

    // Fills both lists (the window does so a moment after it shows).
    void fill();
    bool filled() const { return filled_; }

    QTreeWidget* list(MessageList which) const;
    QLabel* count(MessageList which) const;
    QTextEdit* messageText() const { return text_; }
    QLabel* party() const { return party_; }
    QLabel* name() const { return name_; }
    QLabel* dateSent() const { return sent_; }
    QLabel* dateRead() const { return read_; }
    QLabel* generatedNote() const { return generated_; }
    QPushButton* button(const char* objectName) const;
    const MessageCenter& center() const { return center_; }

    // A click on an entry of a list.
    void clickRow(MessageList which, int row);
    // The entries of the "Delete Message" menu.
    void deleteSelected(MessageList which);
    void deleteAll(MessageList which);
    // The entries of the "Print" menu.
    void print(bool all);
    // "Compose": the new message window.
    void compose();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildList(MessageList which);
    QWidget* buildMessagePane();
    void showRows(MessageList which);
    void showMessage(const MessageView& v);
    void popDeleteMenu(MessageList which);
    void popPrintMenu();
    MessageList printList() const;

    MessageCenterContext& context_;
    MessageCenter center_;
    MessageView shown_;
    int ownSlot_;
    bool filled_ = false;
    QTreeWidget* sentList_ = nullptr;
    QTreeWidget* receivedList_ = nullptr;
    QLabel* sentCount_ = nullptr;
    QLabel* receivedCount_ = nullptr;
    QLabel* checking_ = nullptr;
    QLabel* party_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* sent_ = nullptr;
    QLabel* read_ = nullptr;
    QLabel* generated_ = nullptr;
    QTextEdit* text_ = nullptr;
};

}  // namespace qvl

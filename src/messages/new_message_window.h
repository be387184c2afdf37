// The new message window (Form13, "Create New Message"): the recipients
// to choose from, "Select All Recipients", the text of at most 600
// characters, the send date, "Send" (to the selected names or to all) and
// "Close".
#pragma once

#include <QDialog>

#include "messages/message_center_window.h"
#include "messages/new_message.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace qvl {

class Form13 : public QDialog {
    Q_OBJECT
public:
    Form13(MessageCenterContext& context, const std::string& sender, bool employeeView, int ownSlot,
           QWidget* parent = nullptr);

    static void Run(QWidget* parent, MessageCenterContext& context, const std::string& sender, bool employeeView,
                    int ownSlot);

    QListWidget* recipients() const { return list_; }
    QTextEdit* textBox() const { return text_; }
    QLabel* sendDate() const { return date_; }
    QPushButton* button(const char* objectName) const;

    // "Select All Recipients" / "Unselect All Recipients".
    void toggleSelectAll();
    // The entries of the "Send" menu: the selected names, or every name.
    void send(bool all);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void popSendMenu();
    void keepWithinLimit();

    MessageCenterContext& context_;
    NewMessage message_;
    bool allSelected_ = false;
    QListWidget* list_ = nullptr;
    QTextEdit* text_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* left_ = nullptr;
    QPushButton* selectAll_ = nullptr;
};

}  // namespace qvl

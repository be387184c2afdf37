// The share window ("Share Program Folder"): the share name to give the
// program folder, and "Share Folder", which shares it through Samba.
#pragma once

#include <QDialog>

#include "admin/folder_share.h"

class QLineEdit;
class QPushButton;

namespace qvl {

class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2(const ProgramFolder& folder, CommandRunner& runner, SecurityRecord& record, Prompter& prompter,
          QWidget* parent = nullptr);

    // True once the folder was shared (the record's share path is set).
    bool shared() const { return shared_; }
    QLineEdit* nameBox() const { return name_; }

private:
    void share();

    const ProgramFolder& folder_;
    CommandRunner& runner_;
    SecurityRecord& record_;
    Prompter& prompter_;
    bool shared_ = false;
    QLineEdit* name_ = nullptr;
    QPushButton* share_ = nullptr;
};

}  // namespace qvl

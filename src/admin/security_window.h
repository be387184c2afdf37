// The security settings window ("Security & Data Settings"): master
// password, management access and the password questions of this computer.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>

#include "admin/security_settings.h"

namespace qvl {

class Form20 : public QDialog {
    Q_OBJECT
public:
    Form20(const ProgramFolder& folder, Role role, SecurityRecord& record, Prompter& prompter,
           QWidget* parent = nullptr);

    // True when the window closed without recording (the caller at the
    // first run then ends the program).
    bool cancelled() const { return cancelled_; }

    QLineEdit* passwordBox() const { return password_; }
    // The Yes button of a row, by its caption.
    QAbstractButton* yesButton(const char* caption) const;
    QAbstractButton* noButton(const char* caption) const;

protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QButtonGroup* addRow(QGridLayout* grid, int row, const char* caption, bool value);
    void record();
    void updateRows();

    const ProgramFolder& folder_;
    Role role_;
    SecurityRecord& record_;
    Prompter& prompter_;
    bool changed_ = false;
    bool cancelled_ = true;
    QLineEdit* password_ = nullptr;
    QCheckBox* show_ = nullptr;
    QButtonGroup* allow_ = nullptr;
    QButtonGroup* require_ = nullptr;
    QButtonGroup* atStart_ = nullptr;
    QButtonGroup* atClose_ = nullptr;
    QWidget* requireRow_ = nullptr;
};

}  // namespace qvl

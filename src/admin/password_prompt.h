// The password prompt: guards each protected action with a heading naming
// it. It accepts the master password, the daily service code when this
// installation switched it on, or the PIN of an employee holding the
// action's access right; a refusal is shown in the panel window and the
// prompt stays open.
#pragma once

#include <optional>
#include <string>

#include <QDialog>
#include <QLineEdit>

#include "admin/password_check.h"
#include "store/clock.h"

class QLabel;

namespace qvl {

// What the prompt checks against, and the program-wide department
// restriction it sets.
struct PasswordPromptContext {
    const SecurityRecord& security;
    const EmployeeSlots& employees;
    const Clock& clock;
    // From serviceCodeScale(settings store); none keeps the service code off.
    std::optional<ServiceCodeScale> serviceScale;
    std::string& departmentRestriction;
    // Brought to the front after most accepted prompts; may be null.
    QWidget* clockWindow = nullptr;
};

// The masked entry: letters and digits only (anything else beeps), at most
// 24 (the longest master password), Enter submits, and the caret stays at the end (cursor keys, Home,
// End and Delete do nothing).
class PasswordEntry : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordEntry(QWidget* parent = nullptr);

Q_SIGNALS:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class Form12 : public QDialog {
    Q_OBJECT
public:
    Form12(PasswordPurpose purpose, PasswordPromptContext& context, QWidget* parent = nullptr);

    PasswordPurpose purpose() const { return purpose_; }
    // Non-zero once accepted: the purpose's value, or 5 for "Close Program";
    // 0 after Cancel.
    int answer() const { return answer_; }

    // Checks the entry as Enter does.
    void submit();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    PasswordPurpose purpose_;
    PasswordPromptContext& context_;
    int answer_ = 0;
    PasswordEntry* entry_ = nullptr;
};

// Shows the prompt for `purpose` and returns 0 when cancelled, else the
// accepted answer. At start-up the caller ends the program on 0.
int AskPassword(PasswordPurpose purpose, PasswordPromptContext& context, QWidget* parent = nullptr);

}  // namespace qvl

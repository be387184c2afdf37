// The management toolbar of the clock window: the buttons of management's
// windows, and the Options button while management may use this computer.
#pragma once

#include <QFrame>
#include <QString>

class QPushButton;

namespace qvl {

namespace management_text {
inline constexpr const char* CreateCards = "Create Cards";
inline constexpr const char* ManageCards = "Manage Cards";
inline constexpr const char* EmployeeInfo = "Employee Info";
inline constexpr const char* MessageCenter = "Message Center";
inline constexpr const char* Bulletins = "Bulletins";
inline constexpr const char* Birthdays = "Birthdays";
inline constexpr const char* Status = "Status";
}  // namespace management_text

class ManagementBar : public QFrame {
    Q_OBJECT
public:
    explicit ManagementBar(QWidget* parent = nullptr);
    // Puts the Options button in its place in the toolbar.
    void takeOptions(QPushButton* options);
    // The message center button shows whether management has new mail.
    void showNewMail(bool on);
    // The birthdays button stands out while birthdays are coming.
    void showBirthdays(bool on);
    QPushButton* birthdaysButton() const;

Q_SIGNALS:
    // A button was clicked (its caption).
    void clicked(const QString& caption);
};

}  // namespace qvl

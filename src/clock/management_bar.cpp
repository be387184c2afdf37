/*
 * Builds the management toolbar as a row of icon buttons from one table. Each button emits clicked
 * with its caption, so the receiver tells buttons apart by the management_text strings. The
 * message-center and birthdays buttons are found again later by their object names to restyle
 * them. Those names must therefore match the table. The Options button handed over by the owner is
 * inserted into the same row.
 */
#include "clock/management_bar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

#include "ui/look.h"

namespace qvl {

namespace {
// Every rule is scoped to the "managementBar" object name set in the constructor.
const char* const kStyle =
    "#managementBar { background: #132a42; border-top: 1px solid #2f4c6b; border-bottom: 1px solid #2f4c6b; }"
    "#managementBar QPushButton { background: #1d3b5a; color: #f4f1e8; border: 1px solid #3b6087;"
    " border-radius: 5px; padding: 5px 7px; font-size: 10pt; }"
    "#managementBar QPushButton:hover { background: #29507a; }";
}  // namespace

ManagementBar::ManagementBar(QWidget* parent) : QFrame(parent) {
    setObjectName("managementBar");
    setStyleSheet(kStyle);
    auto* row = new QHBoxLayout(this);
    struct Item {
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
    } items[] = {
        {"IconButton2", management_text::EmployeeInfo, QStyle::SP_FileDialogInfoView},
        {"IconButton4", management_text::CreateCards, QStyle::SP_FileDialogNewFolder},
        {"IconButton6", management_text::ManageCards, QStyle::SP_DirOpenIcon},
        {"Image29", management_text::Status, QStyle::SP_ComputerIcon},
        {"Image13_2", management_text::MessageCenter, QStyle::SP_DialogHelpButton},
        {"Image3_2", management_text::Bulletins, QStyle::SP_FileIcon},
        {"Image7_0", management_text::Birthdays, QStyle::SP_DialogYesButton},
    };
    // The object name of each button is what showNewMail and birthdaysButton search for with
    // findChild.
    for (const Item& m : items) {
        QPushButton* b = ui::iconButton(m.icon, m.caption, m.name, this);
        const QString caption = m.caption;
        // The caption is copied into a QString once, so the signal carries exactly the
        // management_text string that the receiver compares against.
        connect(b, &QPushButton::clicked, this, [this, caption] { Q_EMIT clicked(caption); });
        row->addWidget(b);
    }
    // The stretch after the buttons keeps them packed at the left edge.
    row->addStretch(1);
}

void ManagementBar::showNewMail(bool on) {
    QPushButton* b = findChild<QPushButton*>(QStringLiteral("Image13_2"));
    b->setIcon(style()->standardIcon(on ? QStyle::SP_MessageBoxInformation : QStyle::SP_DialogHelpButton));
    b->setToolTip(on ? QStringLiteral("New messages") : QStringLiteral("No new messages"));
    b->setProperty("newMail", on);
    // An empty style sheet removes the highlight, and the bar's own style applies again.
    b->setStyleSheet(on ? QStringLiteral("QPushButton { background: #8a6a1e; border-color: #c9a14a; }") : QString());
}

void ManagementBar::showBirthdays(bool on) {
    QPushButton* b = birthdaysButton();
    b->setProperty("birthdays", on);
    // Like the new-mail highlight, clearing the button's style sheet returns it to the bar's
    // style.
    b->setStyleSheet(on ? QStringLiteral("QPushButton { background: #2f6b3a; border-color: #7fbf7f; }") : QString());
}

QPushButton* ManagementBar::birthdaysButton() const { return findChild<QPushButton*>(QStringLiteral("Image7_0")); }

void ManagementBar::takeOptions(QPushButton* options) {
    // The layout is the QHBoxLayout made in the constructor. Index 1 puts Options right after the
    // first button, Employee Info, and before the stretch.
    static_cast<QHBoxLayout*>(layout())->insertWidget(1, options);
}

}  // namespace qvl

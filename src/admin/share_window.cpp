/*
 * Builds the share dialog: a banner, the host and folder path as selectable read-only labels, an
 * editable share name prefilled with kDefaultShareName, a warning about administrator rights, and
 * Share and Cancel buttons. Clicking Share hands the typed name to shareProgramFolder. Only a
 * Shared result sets shared_ and accepts the dialog. Any other result leaves the dialog open with
 * shared_ still false, so the user can change the name and try again.
 */
#include "admin/share_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "admin/name_box.h"
#include "ui/look.h"

namespace qvl {

namespace text = share_text;

Form2::Form2(const ProgramFolder& folder, CommandRunner& runner, SecurityRecord& record, Prompter& prompter,
             QWidget* parent)
    : QDialog(parent), folder_(folder), runner_(runner), record_(record), prompter_(prompter) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QLatin1String(text::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui::applyDialogLook(this);
    // Appends to the style applyDialogLook set instead of replacing it; "#value" matches the
    // object name the value lambda gives the host and folder labels.
    setStyleSheet(styleSheet() +
                  "QLineEdit { padding: 5px; border: 1px solid #8c7b55; border-radius: 4px; background: white; }"
                  "#value { font-weight: bold; }");

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const QPixmap symbol = style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(28, 28);
    root->addWidget(ui::makeBanner(QLatin1String(text::Caption), symbol, this));

    auto* form = new QFormLayout;
    form->setContentsMargins(22, 16, 22, 8);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    // Value labels can be selected and copied with the mouse but not edited.
    auto value = [this](const QString& s) {
        auto* l = new QLabel(s, this);
        l->setObjectName(QStringLiteral("value"));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    // The host is shown with a leading "//", in the form of a network name.
    form->addRow(QLatin1String(text::HostLabel), value("//" + ui::latin1(folder.computer())));
    form->addRow(QLatin1String(text::FolderLabel), value(ui::latin1(shareFolderPath(folder))));
    name_ = new QLineEdit(QLatin1String(kDefaultShareName), this);
    name_->setObjectName(QStringLiteral("shareName"));
    // Limits the box to characters shareNameCharAllowed accepts and to kShareNameMax in length.
    ui::takeOnly(name_, shareNameCharAllowed, static_cast<int>(kShareNameMax));
    name_->setMinimumWidth(200);
    form->addRow(QLatin1String(text::NameLabel), name_);
    root->addLayout(form);

    auto* rights = new QLabel(QLatin1String(text::AdminRights), this);
    rights->setWordWrap(true);
    rights->setContentsMargins(22, 4, 22, 4);
    rights->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(ui::colour::Warning)));
    root->addWidget(rights);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 10, 22, 16);
    row->addStretch(1);
    share_ = ui::makeButton(QLatin1String(text::ShareButton), "ShareFolder", this, true);
    auto* cancel = ui::makeButton(QLatin1String(text::Cancel), "Cancel", this);
    row->addWidget(share_);
    row->addWidget(cancel);
    root->addLayout(row);

    // Checked on every edit: clearing the name disables Share, and typing anything enables it
    // again.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& s) { share_->setEnabled(!s.isEmpty()); });
    connect(share_, &QPushButton::clicked, this, &Form2::share);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(480);
}

void Form2::share() {
    const std::string name = ui::toLatin1(name_->text());
    // The name is converted to Latin-1 before the call; any result but Shared returns here and
    // leaves the dialog open.
    if (shareProgramFolder(folder_, runner_, record_, name, prompter_) != share_result::Shared) return;
    shared_ = true;
    accept();
}

}  // namespace qvl

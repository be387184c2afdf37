/*
 * Builds the "Restore Employee Database" panel and runs its restore. The constructor lists the
 * folder's daily copies and keeps "Restore" enabled only while one is selected. restore() asks the
 * rebuild warning, then the proceed question, and only then hands the trimmed copy name to the
 * employee store. Every path that ends the panel emits finished, which Show ties to accepting the
 * surrounding panel window. Show then reads rebuilt() to tell its caller whether the employee file
 * was rebuilt.
 */
#include "messages/rebuild_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "messages/message_window.h"
#include "messages/panel_window.h"
#include "store/employee.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace text = rebuild_text;

namespace {

// The rebuild warning of the message window as one question.
Notice rebuildWarning(const std::string& copyName) {
    // The warning reuses the message window's rebuild-warning text and title, with the copy name
    // filled in, so both windows word it the same way.
    const MessageModeView view = messageModeView(message_mode::RebuildWarning, copyName, "", 0);
    std::string lines;
    // Finds the last non-empty line so trailing blank lines are dropped. For example, lines {"a",
    // "", "b", "", ""} give last = 2 and the text "a\n\nb"; blank lines between text lines are
    // kept.
    size_t last = 0;
    for (size_t i = 0; i < view.lines.size(); ++i)
        if (!view.lines[i].empty()) last = i;
    for (size_t i = 0; i <= last; ++i) lines += (i ? "\n" : "") + view.lines[i];
    return {lines, view.title, Icon::Exclamation};
}

QLabel* paragraph(const char* s, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(s), parent);
    l->setWordWrap(true);
    l->setFont(ui::font(10));
    return l;
}

}  // namespace

DatabaseRebuildPanel::DatabaseRebuildPanel(const ProgramFolder& folder, EmployeeStore& employees, Prompter& prompter,
                                           QWidget* parent)
    : QWidget(parent), employees_(employees), prompter_(prompter) {
    setObjectName(QStringLiteral("rebuildPanel"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const QPixmap symbol = style()->standardIcon(QStyle::SP_BrowserReload).pixmap(28, 28);
    root->addWidget(ui::makeBanner(QLatin1String(text::Caption), symbol, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 12, 22, 6);
    body->setSpacing(8);
    auto* explain = paragraph(text::Explain, this);
    explain->setFixedWidth(420);
    body->addWidget(explain);
    auto* daily = paragraph(text::Daily, this);
    daily->setFixedWidth(420);
    body->addWidget(daily);
    auto* heading = new QLabel(QLatin1String(text::Copies), this);
    heading->setFont(ui::font(10, true));
    body->addWidget(heading);
    copies_ = new QListWidget(this);
    copies_->setObjectName(QStringLiteral("copies"));
    copies_->setMinimumHeight(150);
    // Items hold the copy names as dailyCopyList returns them, converted from Latin-1; restore()
    // converts the selected text back the same way.
    for (const std::string& name : dailyCopyList(folder)) copies_->addItem(ui::latin1(name));
    body->addWidget(copies_, 1);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 10, 22, 16);
    row->setSpacing(10);
    row->addStretch(1);
    restore_ = ui::makeButton(QLatin1String(text::Restore), "restore", this, true);
    restore_->setEnabled(false);
    auto* close = ui::makeButton(QLatin1String(text::Close), "close", this);
    row->addWidget(restore_);
    row->addWidget(close);
    root->addLayout(row);
    connect(copies_, &QListWidget::itemSelectionChanged, this,
            [this] { restore_->setEnabled(!copies_->selectedItems().isEmpty()); });
    connect(restore_, &QPushButton::clicked, this, &DatabaseRebuildPanel::restore);
    connect(close, &QPushButton::clicked, this, &DatabaseRebuildPanel::finished);
}

void DatabaseRebuildPanel::restore() {
    const QList<QListWidgetItem*> chosen = copies_->selectedItems();
    if (chosen.isEmpty()) return;
    const std::string name = ui::toLatin1(chosen.front()->text());
    // Declining the warning returns without emitting finished, so the panel stays open and another
    // copy can be chosen.
    if (!prompter_.ask(rebuildWarning(name))) return;
    // Declining the second question closes the panel through finished, with rebuilt_ left false.
    if (!prompter_.ask({text::Proceed, text::ProceedTitle, Icon::Question})) {
        Q_EMIT finished();
        return;
    }
    // The store shows how the rebuild went.
    rebuilt_ = employees_.RebuildFromCopy(trim(name));
    Q_EMIT finished();
}

bool DatabaseRebuildPanel::Show(QWidget* parent, const ProgramFolder& folder, EmployeeStore& employees,
                                Prompter& prompter) {
    // The panel is handed to the panel window's Form22 and is read again after exec returns to
    // fetch its result.
    auto* panel = new DatabaseRebuildPanel(folder, employees, prompter);
    Form22 w(PanelMode::DatabaseRebuild, panel, QLatin1String(text::Caption), parent);
    // Both "Close" and a finished restore close the modal window through finished.
    connect(panel, &DatabaseRebuildPanel::finished, &w, &QDialog::accept);
    w.exec();
    return panel->rebuilt();
}

}  // namespace qvl

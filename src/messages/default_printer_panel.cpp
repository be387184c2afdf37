/*
 * A panel that lists the installed printers and highlights the program's current one. select
 * writes the highlighted name to the caller's setting string and to the store under Setup/Printer,
 * updates the label, sets selected_ and emits finished. Show places the panel in a Form22 dialog
 * whose accept is tied to finished. Cancel emits finished as well, so the dialog closes in both
 * cases and selected() tells them apart.
 */
#include "messages/default_printer_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "messages/panel_window.h"
#include "ui/look.h"

namespace qvl {

namespace text = default_printer_text;

DefaultPrinterPanel::DefaultPrinterPanel(const PrintService& printers, SettingsStore& store,
                                         std::string& printerSetting, Prompter& prompter, QWidget* parent)
    : QWidget(parent), store_(store), printerSetting_(printerSetting), prompter_(prompter) {
    setObjectName(QStringLiteral("defaultPrinterPanel"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const QPixmap symbol = style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(28, 28);
    root->addWidget(ui::makeBanner(QLatin1String(text::Caption), symbol, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 12, 22, 6);
    body->setSpacing(6);
    // The label shows the printer programPrinter resolves from the setting, and the list is
    // matched against that same name.
    const QString current = QString::fromStdString(programPrinter(printers, printerSetting));
    current_ = new QLabel(QLatin1String(text::Current) + current, this);
    current_->setObjectName(QStringLiteral("current"));
    current_->setFont(ui::font(10, true));
    body->addWidget(current_);
    auto* heading = new QLabel(QLatin1String(text::Available), this);
    heading->setFont(ui::font(10));
    body->addWidget(heading);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("printers"));
    list_->setMinimumSize(340, 160);
    for (const std::string& name : printerChoices(printers)) list_->addItem(QString::fromStdString(name));
    // Only an exact name match is highlighted. Without one, no item is current, and Select at once
    // gives the none-selected notice.
    const QList<QListWidgetItem*> found = list_->findItems(current, Qt::MatchExactly);
    if (!found.isEmpty()) list_->setCurrentItem(found.front());
    body->addWidget(list_, 1);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 10, 22, 16);
    row->setSpacing(10);
    row->addStretch(1);
    auto* selectButton = ui::makeButton(QLatin1String(text::Select), "select", this, true);
    auto* cancel = ui::makeButton(QLatin1String(text::Cancel), "cancel", this);
    row->addWidget(selectButton);
    row->addWidget(cancel);
    root->addLayout(row);
    connect(selectButton, &QPushButton::clicked, this, &DefaultPrinterPanel::select);
    // A double click selects just as the Select button does.
    connect(list_, &QListWidget::itemDoubleClicked, this, &DefaultPrinterPanel::select);
    // Cancel emits finished without setting selected_, so Show returns false.
    connect(cancel, &QPushButton::clicked, this, &DefaultPrinterPanel::finished);
}

void DefaultPrinterPanel::select() {
    QListWidgetItem* item = list_->currentItem();
    // A current item that has been deselected counts as no choice, just like having no item.
    if (!item || !item->isSelected()) {
        prompter_.notify({text::NoneSelected, text::NoneSelectedTitle, Icon::Exclamation});
        return;
    }
    // The caller's setting is changed in place as well as stored, so the running program sees the
    // new printer without reading the store again.
    printerSetting_ = item->text().toStdString();
    store_.write(keys::Setup, keys::Printer, printerSetting_);
    current_->setText(QLatin1String(text::Current) + item->text());
    selected_ = true;
    Q_EMIT finished();
}

bool DefaultPrinterPanel::Show(QWidget* parent, const PrintService& printers, SettingsStore& store,
                               std::string& printerSetting, Prompter& prompter) {
    auto* panel = new DefaultPrinterPanel(printers, store, printerSetting, prompter);
    Form22 w(PanelMode::DefaultPrinter, panel, QLatin1String(text::Caption), parent);
    connect(panel, &DefaultPrinterPanel::finished, &w, &QDialog::accept);
    w.exec();
    // selected() is read after exec returns, while the dialog that holds the panel is still in
    // scope.
    return panel->selected();
}

}  // namespace qvl

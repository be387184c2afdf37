/*
 * Builds the card scan panel, which stays hidden until a caller shows it: a word-wrapped
 * plain-text heading above a monospace list that takes no selection or focus, then a Hide button.
 * Callers fill it with showScanning while a scan runs and with showScan once the result is ready.
 * Hide hides the panel and then emits hidden.
 */
#include "cards/card_scan_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace {
// Each rule matches the object name set on its widget below. Renaming a widget's object name drops
// its styling.
const char* const kStyle =
    "QFrame#cardScan { background: #f8f6f0; border: 3px solid #c9a14a; border-radius: 10px; }"
    "QLabel#scanHeading { color: #1f3b57; font-size: 11pt; font-weight: bold; }"
    "QListWidget#scanList { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; }";
}  // namespace

CardScanPanel::CardScanPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("cardScan"));
    setStyleSheet(QLatin1String(kStyle));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("scanHeading"));
    heading_->setWordWrap(true);
    // Plain text keeps characters in an employee line from being read as rich-text markup.
    heading_->setTextFormat(Qt::PlainText);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("scanList"));
    // A fixed-width font keeps each character position at the same column in every card line.
    list_->setFont(QFont(QStringLiteral("monospace"), ui::font(10).pointSize()));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    hide_ = ui::makeButton(QStringLiteral("Hide"), "hideScan", this, true);
    connect(hide_, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT hidden();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(hide_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addWidget(heading_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    hide();
}

void CardScanPanel::showScanning() {
    // The heading is cleared, so a heading left over from an earlier scan is not shown over the
    // scanning text.
    heading_->clear();
    list_->clear();
    list_->addItem(QLatin1String(card_status_text::Scanning));
}

void CardScanPanel::showScan(const CardScan& scan) {
    heading_->setText(ui::latin1(scan.heading));
    // Each call replaces the whole list, so lines from an earlier scan never remain.
    list_->clear();
    for (const std::string& line : scan.lines) list_->addItem(ui::latin1(line));
}

}  // namespace qvl

/*
 * Builds the Qt dialog for one pay rate adjustment and keeps its widgets in step with the
 * PayRateAdjustPanel it owns. User edits flow from widget signals into the panel's setters.
 * showValues copies the panel back into the widgets, once at construction and again after "Load
 * Settings". The showing_ flag is raised around every change the code itself makes, so the toggled
 * and itemChanged handlers ignore those echoes instead of writing them back into the panel or
 * re-running the taken check. "Apply" stores panel_.apply() in applied_ and accepts, while
 * "Cancel" rejects and leaves applied_ empty.
 */
#include "admin/pay_rate_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include "admin/employee_editor_text.h"
#include "ui/look.h"

namespace qvl {

namespace text = pay_rate_text;

PayRateWindow::PayRateWindow(PayRateAdjustPanel panel, const ProgramFolder& folder,
                             const std::vector<std::string>& holidayList, QWidget* parent)
    : QDialog(parent), panel_(std::move(panel)), folder_(folder) {
    setObjectName(QStringLiteral("payRateWindow"));
    setWindowTitle(ui::latin1(panel_.title()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui::applyDialogLook(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(
        ui::makeBanner(ui::latin1(panel_.title()), style()->standardIcon(QStyle::SP_ArrowUp).pixmap(28, 28), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 6);
    body->setSpacing(6);
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(new QLabel(QLatin1String(text::Increase), this));
    amount_ = new QLineEdit(this);
    amount_->setObjectName(QStringLiteral("amount"));
    amount_->setFixedWidth(70);
    amountRow->addWidget(amount_);
    amountRow->addWidget(new QLabel(QLatin1String(text::Or), this));
    percent_ = new QLineEdit(this);
    percent_->setObjectName(QStringLiteral("percent"));
    percent_->setFixedWidth(60);
    amountRow->addWidget(percent_);
    amountRow->addWidget(new QLabel(QLatin1String(text::Percent), this));
    amountRow->addStretch(1);
    body->addLayout(amountRow);
    overtime_ = new QCheckBox(QLatin1String(text::AlsoOvertime), this);
    overtime_->setObjectName(QStringLiteral("alsoOvertime"));
    body->addWidget(overtime_);

    auto* lists = new QGridLayout;
    byDays_ = new QCheckBox(QLatin1String(text::ByDays), this);
    byDays_->setObjectName(QStringLiteral("byDays"));
    byHolidays_ = new QCheckBox(QLatin1String(text::ByHolidays), this);
    byHolidays_->setObjectName(QStringLiteral("byHolidays"));
    lists->addWidget(byDays_, 0, 0);
    lists->addWidget(byHolidays_, 0, 1);
    days_ = new QListWidget(this);
    days_->setObjectName(QStringLiteral("days"));
    // Rows are added in the order of the weekday texts, so row i is the index itemChanged passes
    // to setDay and the entry v.days[i] that showValues reads.
    for (const char* day : employee_editor_text::Weekdays) {
        auto* item = new QListWidgetItem(QLatin1String(day), days_);
        // Without ItemIsSelectable the rows can be checked but never selected, so a click only
        // changes the check state.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    holidays_ = new QListWidget(this);
    holidays_->setObjectName(QStringLiteral("holidays"));
    for (const std::string& h : holidayList) {
        // One row per holiday entry; unused entries stay hidden so rows keep their numbers.
        auto* item = new QListWidgetItem(ui::latin1(h), holidays_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setHidden(h.empty());
    }
    days_->setFixedHeight(150);
    holidays_->setFixedHeight(150);
    holidays_->setMinimumWidth(220);
    lists->addWidget(days_, 1, 0);
    lists->addWidget(holidays_, 1, 1);
    body->addLayout(lists);
    byBirthday_ = new QCheckBox(QLatin1String(text::ByBirthday), this);
    byBirthday_->setObjectName(QStringLiteral("byBirthday"));
    body->addWidget(byBirthday_);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 10, 20, 16);
    auto* defaults = ui::makeButton(QLatin1String(text::Defaults), "defaults", this);
    auto* menu = new QMenu(this);
    // Loading replaces the panel's values, which never reach the widgets by themselves, so
    // showValues must follow.
    menu->addAction(QLatin1String(text::LoadDefaults), this, [this] {
        panel_.loadDefaults(folder_);
        showValues();
    });
    menu->addAction(QLatin1String(text::SaveDefaults), this,
                    [this] { (void)panel_.saveDefaults(folder_); });  // a failure was told to the user
    // mapToGlobal turns the button-local point (0, height) into screen coordinates, so the menu
    // drops down from the button's lower-left corner.
    connect(defaults, &QPushButton::clicked, this, [defaults, menu] { menu->popup(defaults->mapToGlobal(QPoint(0, defaults->height()))); });
    row->addWidget(defaults);
    row->addStretch(1);
    auto* apply = ui::makeButton(QLatin1String(text::Apply), "apply", this, true);
    auto* cancel = ui::makeButton(QLatin1String(text::Cancel), "cancel", this);
    row->addWidget(apply);
    row->addWidget(cancel);
    root->addLayout(row);
    // applied_ is set before accept() so a caller reading applied() after exec() returns sees this
    // adjustment.
    connect(apply, &QPushButton::clicked, this, [this] {
        applied_ = panel_.apply();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // textEdited fires only for typing, not for setText, so filling the other box here cannot
    // re-enter this handler. The panel computes both texts, and the window just copies the one it
    // did not receive.
    connect(amount_, &QLineEdit::textEdited, this, [this](const QString& t) {
        panel_.setAmount(ui::toLatin1(t));
        showing_ = true;
        percent_->setText(ui::latin1(panel_.percentText()));
        showing_ = false;
    });
    connect(percent_, &QLineEdit::textEdited, this, [this](const QString& t) {
        panel_.setPercent(ui::toLatin1(t));
        showing_ = true;
        amount_->setText(ui::latin1(panel_.amountText()));
        showing_ = false;
    });
    // The guard keeps showValues' setChecked calls, which also emit toggled, from being fed back
    // into the panel.
    connect(overtime_, &QCheckBox::toggled, this, [this](bool on) { if (!showing_) panel_.setAlsoOvertime(on); });
    connect(byDays_, &QCheckBox::toggled, this, [this](bool on) { if (!showing_) panel_.setByDays(on); });
    connect(byHolidays_, &QCheckBox::toggled, this, [this](bool on) { if (!showing_) panel_.setByHolidays(on); });
    connect(byBirthday_, &QCheckBox::toggled, this, [this](bool on) { if (!showing_) panel_.setByBirthday(on); });
    // itemChanged fires for every check-state change, including those from showValues and the undo
    // in itemChanged; both raise showing_ so the handler returns at once.
    connect(days_, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { itemChanged(i, false); });
    connect(holidays_, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { itemChanged(i, true); });
    showValues();
}

// Reads the new check state, maps the item to its row and asks the panel. For example, if Monday
// (row 1) belongs to the other adjustment, checking it makes setDay(1, true) return false and the
// box is set back to unchecked.
void PayRateWindow::itemChanged(QListWidgetItem* item, bool holiday) {
    if (showing_) return;
    const bool on = item->checkState() == Qt::Checked;
    QListWidget* list = holiday ? holidays_ : days_;
    const int row = list->row(item);
    const bool taken = holiday ? panel_.setHoliday(row, on) : panel_.setDay(row, on);
    if (!taken) {
        // The other adjustment has it: the choice is undone.
        showing_ = true;
        // This flips the box back to its previous state; the itemChanged this emits is ignored
        // because showing_ is raised.
        item->setCheckState(on ? Qt::Unchecked : Qt::Checked);
        showing_ = false;
    }
}

// showing_ is raised first because each setText, setChecked and setCheckState below can emit a
// signal that would otherwise reach the panel.
void PayRateWindow::showValues() {
    showing_ = true;
    const PayRateAdjustment& v = panel_.values();
    amount_->setText(ui::latin1(panel_.amountText()));
    percent_->setText(ui::latin1(panel_.percentText()));
    overtime_->setChecked(v.alsoOvertime);
    byDays_->setChecked(v.byDays);
    byHolidays_->setChecked(v.byHolidays);
    byBirthday_->setChecked(v.byBirthday);
    // Both loops stop at the shorter of the list and the values array, so neither is indexed past
    // its end.
    for (int i = 0; i < days_->count() && i < 7; ++i)
        days_->item(i)->setCheckState(v.days[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < holidays_->count() && i < kPraHolidays; ++i)
        holidays_->item(i)->setCheckState(v.holidays[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    showing_ = false;
}

}  // namespace qvl

/*
 * Builds the leave accrual part of the employee window and moves its values between the screen and
 * an EmployeeRecord. A grid with one row per leave kind, each with four amount and unit pairs and
 * a Paid box, is filled by setFormulaFields and read back by applyTo. Both go through the field
 * pointers of formulaRefs, so they share one field order. The balances table, its caption and the
 * hidden period panel show the chosen employee. The Update menu runs AccrualUpdate over the
 * panel's period, either for the shown slot or for the list given to setEmployeeList. The employee
 * window drives it with showEmployee, setEditing and applyTo, and hears back through
 * employeesUpdated and labelsChanged.
 */
#include "admin/accrual_section.h"

#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/accrual_period_panel.h"
#include "store/format.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace t = accrual_text;

namespace {

// The "class" selectors match the property that styled() sets on each label.
const char* const kStyle =
    "QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 12px; padding: 8px 8px 6px 8px;"
    " font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1f3b57; }"
    "QLabel.caption { font-weight: bold; color: #1f3b57; }"
    "QLabel.kind { font-weight: bold; color: #1f3b57; padding-right: 6px; }"
    "QLabel.result { color: #6b6457; font-style: italic; }"
    "QTableWidget { background: white; gridline-color: #e3dccb; }"
    "QHeaderView::section { background: #1f3b57; color: white; padding: 2px 4px; border: 0;"
    " border-right: 1px solid #35597d; font-weight: bold; }";

QLabel* styled(const QString& text, const char* cls, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setProperty("class", cls);
    return l;
}

// The formula fields of one kind in record order: earn, per, preset, limit.
struct FormulaRefs {
    std::array<std::string*, 4> amount;
    std::array<std::string*, 4> unit;
    int16_t* paid;
};
// Personal breaks out of the switch to the final return, and any other value would reach that
// return as well.
FormulaRefs formulaRefs(EmployeeRecord& e, LeaveKind kind) {
    switch (kind) {
        case LeaveKind::Sick:
            return {{&e.SickEarnAmount, &e.SickPerAmount, &e.SickPresetAmount, &e.SickLimitAmount},
                    {&e.SickEarnUnit, &e.SickPerUnit, &e.SickPresetUnit, &e.SickLimitUnit},
                    &e.SickPaid};
        case LeaveKind::Vacation:
            return {{&e.VacationEarnAmount, &e.VacationPerAmount, &e.VacationPresetAmount, &e.VacationLimitAmount},
                    {&e.VacationEarnUnit, &e.VacationPerUnit, &e.VacationPresetUnit, &e.VacationLimitUnit},
                    &e.VacationPaid};
        case LeaveKind::Personal:
            break;
    }
    return {{&e.PersonalEarnAmount, &e.PersonalPerAmount, &e.PersonalPresetAmount, &e.PersonalLimitAmount},
            {&e.PersonalEarnUnit, &e.PersonalPerUnit, &e.PersonalPresetUnit, &e.PersonalLimitUnit},
            &e.PersonalPaid};
}

// Indices into each unit combo, in the order addItems adds "hrs." and "mins.".
constexpr int kHoursItem = 0;
constexpr int kMinutesItem = 1;

}  // namespace

// ---- Building -------------------------------------------------------------------

AccrualSection::AccrualSection(const ProgramFolder& folder, EmployeeStore& employees, const Settings& settings,
                               Prompter& prompter, AccrualQuestions& questions, const Clock& clock, QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      employees_(employees),
      settings_(settings),
      prompter_(prompter),
      questions_(questions),
      clock_(clock) {
    setObjectName("accrualSection");
    setStyleSheet(QLatin1String(kStyle));
    // The labels are read before building so that refreshLabels below has names to show.
    labels_ = readLabels(folder_);

    // The outer layout must exist before the two build methods run, because they add their boxes
    // through layout().
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    buildFormulaGrid();
    buildBalanceTable();

    // The order matters: the labels need the grid to be built first, setEditing(false) makes the
    // fields read-only, and showEmployee(0) finds no valid slot and clears everything.
    refreshLabels();
    setEditing(false);
    showEmployee(0);
}

void AccrualSection::buildFormulaGrid() {
    auto* box = new QGroupBox(tr("Leave Accrual"), this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Each heading spans the amount and unit columns of its pair. Heading i starts at column 1 +
    // 2i, so the fourth covers columns 7 and 8, and Paid sits in column 9.
    const std::array<const char*, 4> heads{t::EmployeeEarns, t::EachTimeTheyWork, t::PlusPreset, t::NotToExceed};
    for (size_t i = 0; i < heads.size(); ++i) {
        auto* h = styled(QLatin1String(heads[i]), "caption", box);
        h->setAlignment(Qt::AlignCenter);
        grid->addWidget(h, 0, 1 + static_cast<int>(i) * 2, 1, 2);
    }
    grid->addWidget(styled(QLatin1String(t::Paid), "caption", box), 0, 9, Qt::AlignCenter);

    // One validator is shared by every amount field: up to four digits, and an empty field is
    // allowed.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this);
    for (int k = 0; k < kLeaveKinds; ++k) {
        FormulaFields& f = fields_[static_cast<size_t>(k)];
        const int row = k + 1;
        f.label = styled(QString(), "kind", box);
        f.label->setObjectName(QString("leaveLabel%1").arg(k));
        f.label->setToolTip(tr("Right click to rename"));
        // Filtered so that a right click on the label renames the kind; see eventFilter.
        f.label->installEventFilter(this);
        grid->addWidget(f.label, row, 0);
        for (size_t i = 0; i < 4; ++i) {
            auto* amount = new QLineEdit(box);
            amount->setObjectName(QString("leaveAmount%1%2").arg(k).arg(i));
            amount->setValidator(digits);
            amount->setMaxLength(4);
            amount->setAlignment(Qt::AlignRight);
            // Wide enough for five digits plus 14 px of frame and padding.
            amount->setFixedWidth(amount->fontMetrics().horizontalAdvance("00000") + 14);
            auto* unit = new QComboBox(box);
            unit->setObjectName(QString("leaveUnit%1%2").arg(k).arg(i));
            unit->addItems({"hrs.", "mins."});
            f.amount[i] = amount;
            f.unit[i] = unit;
            // The units read as stored: "hr." and "min." beside an amount of 1.
            connect(amount, &QLineEdit::textChanged, unit, [unit](const QString& typed) { showUnitsFor(unit, typed); });
            grid->addWidget(amount, row, 1 + static_cast<int>(i) * 2);
            grid->addWidget(unit, row, 2 + static_cast<int>(i) * 2);
        }
        f.paid = new QCheckBox(box);
        f.paid->setObjectName(QString("leavePaid%1").arg(k));
        grid->addWidget(f.paid, row, 9, Qt::AlignCenter);
    }
    layout()->addWidget(box);
}

void AccrualSection::buildBalanceTable() {
    auto* box = new QGroupBox(tr("Balances"), this);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(4);

    auto* groups = new QHBoxLayout;
    // Four rows of balances and seven columns: the label, then Earned, Used and Balance for paid
    // leave and again for unpaid leave.
    table_ = new QTableWidget(4, 7, box);
    table_->setObjectName("balanceTable");
    table_->setHorizontalHeaderLabels({"", "Earned", "Used", "Balance", "Earned", "Used", "Balance"});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (c == 0) item->setFont(ui::font(9, true));
            table_->setItem(r, c, item);
        }
    // The header, four rows and both frame edges fit exactly, since both scroll bars are turned
    // off.
    const int height = table_->horizontalHeader()->sizeHint().height() + 4 * table_->verticalHeader()->defaultSectionSize() +
                       2 * table_->frameWidth() + 4;
    table_->setFixedHeight(height);

    // The two groups above their three columns.
    auto* paidCaption = styled(tr("Paid Leave"), "caption", box);
    auto* unpaidCaption = styled(tr("Unpaid Leave"), "caption", box);
    paidCaption->setAlignment(Qt::AlignCenter);
    unpaidCaption->setAlignment(Qt::AlignCenter);
    groups->addSpacing(90);
    groups->addWidget(paidCaption, 1);
    groups->addWidget(unpaidCaption, 1);
    v->addLayout(groups);
    v->addWidget(table_);

    caption_ = styled(QString(), "result", box);
    caption_->setObjectName("accrualResult");
    v->addWidget(caption_);

    // Update, More Info and the comp time adjustment.
    auto* buttons = new QHBoxLayout;
    update_ = ui::makeButton(QLatin1String(t::UpdateButton), "accrualUpdate", box, true);
    moreInfo_ = ui::makeButton(QLatin1String(t::MoreInfo), "accrualMoreInfo", box);
    menu_ = new QMenu(this);
    menu_->setObjectName("accrualUpdateMenu");
    // Each menu item runs the update, either for the shown employee or for the whole list.
    connect(menu_->addAction(QLatin1String(t::UpdateCurrent)), &QAction::triggered, this, [this] { runUpdate(false); });
    connect(menu_->addAction(QLatin1String(t::UpdateAll)), &QAction::triggered, this, [this] { runUpdate(true); });
    connect(update_, &QPushButton::clicked, this, &AccrualSection::updateClicked);
    connect(moreInfo_, &QPushButton::clicked, this, [this] {
        // Beeps when More Info is pressed while the panel is already open.
        if (!moreInfoClicked()) QApplication::beep();
    });
    buttons->addWidget(update_);
    buttons->addWidget(moreInfo_);
    buttons->addStretch(1);

    adjustBox_ = new QWidget(box);
    adjustBox_->setObjectName("compAdjust");
    auto* adj = new QHBoxLayout(adjustBox_);
    adj->setContentsMargins(0, 0, 0, 0);
    adj->setSpacing(2);
    adjustLeft_ = new QToolButton(adjustBox_);
    adjustLeft_->setObjectName("compAdjustLeft");
    adjustLeft_->setArrowType(Qt::LeftArrow);
    adjustRight_ = new QToolButton(adjustBox_);
    adjustRight_->setObjectName("compAdjustRight");
    adjustRight_->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {adjustLeft_, adjustRight_}) {
        // Holding an arrow repeats its clicks, and Ctrl is read at each click, so pressing Ctrl
        // partway through switches to the Ctrl step.
        b->setAutoRepeat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(tr("Hold Ctrl for 10 minutes"));
    }
    adjustCaption_ = styled(QString(), "caption", adjustBox_);
    adjustCaption_->setObjectName("compAdjustCaption");
    adjustCaption_->setAlignment(Qt::AlignCenter);
    adjustCaption_->setMinimumWidth(adjustCaption_->fontMetrics().horizontalAdvance("Subtract 00 hrs. 00 mins.") + 16);
    adjustCaption_->setToolTip(tr("Click to reset"));
    // Filtered so that a left click on the caption resets the adjustment.
    adjustCaption_->installEventFilter(this);
    adj->addWidget(adjustLeft_);
    adj->addWidget(adjustCaption_);
    adj->addWidget(adjustRight_);
    connect(adjustLeft_, &QToolButton::clicked, this,
            [this] { adjustStep(false, QApplication::keyboardModifiers() & Qt::ControlModifier); });
    connect(adjustRight_, &QToolButton::clicked, this,
            [this] { adjustStep(true, QApplication::keyboardModifiers() & Qt::ControlModifier); });
    buttons->addWidget(adjustBox_);
    v->addLayout(buttons);

    // The period panel stays hidden until More Info shows it; showEmployee sets today again on
    // each switch.
    period_ = new AccrualPeriodPanel(settings_.dates, prompter_, box);
    period_->setToday(clock_.today());
    period_->hide();
    v->addWidget(period_);

    layout()->addWidget(box);
}

// ---- Showing --------------------------------------------------------------------

void AccrualSection::showEmployee(int slot) {
    // A slot counts only if it lies within 1..kEmployeeSlots and is in use. Anything else, 0
    // included, shows the blank form with slot_ set to 0.
    const bool valid = slot >= 1 && slot <= kEmployeeSlots && employees_.slots[static_cast<size_t>(slot)].inUse();
    slot_ = valid ? slot : 0;
    // The pending comp adjustment is dropped on every switch, so it cannot be applied to another
    // employee.
    adjust_.reset();
    refreshAdjustCaption();
    period_->setToday(clock_.today());
    if (!valid) {
        clearForNew();
        return;
    }
    const EmployeeRecord& e = employees_.slots[static_cast<size_t>(slot)];
    setFormulaFields(e);
    refreshTable(e);
    caption_->setText(ui::latin1(storedCaption(e, settings_.dates)));
    // The panel takes the period stored on the record; the clock's date is passed to storedPeriod
    // as well.
    period_->setPeriod(storedPeriod(e, clock_.today(), settings_.dates));
}

void AccrualSection::showUnitsFor(QComboBox* unit, const QString& amount) {
    const std::string typed = ui::toLatin1(amount);
    // Relabels both items for the typed amount without changing the selection, so the chosen unit
    // survives typing.
    unit->setItemText(kHoursItem, ui::latin1(formulaUnitText(true, typed)));
    unit->setItemText(kMinutesItem, ui::latin1(formulaUnitText(false, typed)));
}

void AccrualSection::setFormulaFields(const EmployeeRecord& record) {
    EmployeeRecord e = record;  // the references below only read
    for (int k = 0; k < kLeaveKinds; ++k) {
        const FormulaRefs refs = formulaRefs(e, static_cast<LeaveKind>(k));
        FormulaFields& f = fields_[static_cast<size_t>(k)];
        for (size_t i = 0; i < 4; ++i) {
            f.amount[i]->setText(ui::latin1(trim(*refs.amount[i])));
            // An empty unit shows as hours.
            const std::string unit = trim(*refs.unit[i]);
            f.unit[i]->setCurrentIndex(unit.empty() || unitIsHours(unit) ? kHoursItem : kMinutesItem);
        }
        // Any non-zero Paid value shows as checked; applyTo writes back -1 or 0.
        f.paid->setChecked(*refs.paid != 0);
    }
}

void AccrualSection::refreshTable(const EmployeeRecord& e) {
    // Four rows, each a label and six figures, in the table's column order.
    const auto rows = balanceRows(e, labels_, settings_.hrFormat);
    for (int r = 0; r < 4; ++r) {
        const BalanceRow& row = rows[static_cast<size_t>(r)];
        table_->item(r, 0)->setText(ui::latin1(row.label));
        for (int c = 0; c < 6; ++c) table_->item(r, c + 1)->setText(ui::latin1(row.figures[static_cast<size_t>(c)]));
    }
}

void AccrualSection::refreshLabels() {
    for (int k = 0; k < kLeaveKinds; ++k)
        fields_[static_cast<size_t>(k)].label->setText(ui::latin1(shownLeaveLabel(labels_, static_cast<LeaveKind>(k))));
    // With no employee shown (slot_ is 0), only the grid labels change.
    if (slot_) refreshTable(employees_.slots[static_cast<size_t>(slot_)]);
}

void AccrualSection::refreshAdjustCaption() {
    adjustCaption_->setText(ui::latin1(adjust_.caption(settings_.hrFormat)));
}

// ---- Driven by the employee window ------------------------------------------------

void AccrualSection::setEditing(bool editing) {
    editing_ = editing;
    for (FormulaFields& f : fields_) {
        // Amounts become read-only rather than disabled, while units and Paid are disabled.
        // Leaving edit mode drops any adjustment not yet applied.
        for (QLineEdit* a : f.amount) a->setReadOnly(!editing);
        for (QComboBox* u : f.unit) u->setEnabled(editing);
        f.paid->setEnabled(editing);
    }
    adjustBox_->setVisible(editing);
    if (!editing) {
        adjust_.reset();
        refreshAdjustCaption();
    }
}

// Used only by the Update All menu item.
void AccrualSection::setEmployeeList(const std::vector<int>& slots) { list_ = slots; }

// Runs for a new employee and whenever showEmployee gets no valid slot.
void AccrualSection::clearForNew() {
    for (FormulaFields& f : fields_) {
        for (QLineEdit* a : f.amount) a->clear();
        for (QComboBox* u : f.unit) u->setCurrentIndex(kHoursItem);
        f.paid->setChecked(false);
    }
    adjust_.reset();
    refreshAdjustCaption();
    const Date today = clock_.today();
    // A new employee's period starts and ends today.
    period_->setPeriod({today, today});
    // Nothing of the employee shown before stays: the balances and their caption go too.
    caption_->clear();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) table_->item(r, c)->setText(QString());
}

void AccrualSection::applyTo(EmployeeRecord& e) const {
    for (int k = 0; k < kLeaveKinds; ++k) {
        const FormulaRefs refs = formulaRefs(e, static_cast<LeaveKind>(k));
        const FormulaFields& f = fields_[static_cast<size_t>(k)];
        for (size_t i = 0; i < 4; ++i) {
            // The amount is trimmed before storing. The unit text is built from the chosen item
            // together with that amount, so it reads the way showUnitsFor labels it.
            const std::string amount = trim(ui::toLatin1(f.amount[i]->text()));
            *refs.amount[i] = amount;
            *refs.unit[i] = formulaUnitText(f.unit[i]->currentIndex() == kHoursItem, amount);
        }
        *refs.paid = f.paid->isChecked() ? -1 : 0;
    }
    // The panel's dates are written in the numeric date format whether the panel is open or not.
    e.AccrualFrom = formatDate(period_->period().first, settings_.dates.numeric);
    e.AccrualTo = formatDate(period_->period().last, settings_.dates.numeric);
    applyCompAdjustment(e, adjust_.total());
}

// ---- The controls -------------------------------------------------------------------

void AccrualSection::updateClicked() {
    // Refused while editing, with a beep and a notice; otherwise the menu opens just below the
    // button.
    if (editing_) {
        QApplication::beep();
        prompter_.notify({t::NotWhileEditing, t::NotWhileEditingTitle, Icon::Exclamation});
        return;
    }
    menu_->popup(update_->mapToGlobal(QPoint(0, update_->height())));
}

void AccrualSection::runUpdate(bool all) {
    // Refuses while editing, as updateClicked does; Update Current with no employee shown only
    // beeps.
    if (editing_) return;
    if (!all && slot_ == 0) {
        QApplication::beep();
        return;
    }
    AccrualUpdate update(folder_, employees_, settings_, prompter_, questions_);
    const Date today = clock_.today();
    const DateRange period = period_->period();
    // The wait cursor covers the whole update, which runs to completion before this returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto outcomes = all ? update.updateAll(list_, period, today) : update.updateCurrent(slot_, period, today);
    QApplication::restoreOverrideCursor();
    // No outcomes means nothing was updated, so there is no reload and no signal.
    if (outcomes.empty()) return;

    // The shown employee as the update left it, with the fresh caption.
    const int shown = slot_;
    // For a valid slot, reloading resets the adjustment and shows the stored caption. The update
    // caption then replaces it if this slot was among the outcomes, for example Update All over
    // slots 3 and 5 with slot 5 shown.
    showEmployee(shown);
    for (const AccrualOutcome& o : outcomes)
        if (o.slot == shown)
            caption_->setText(ui::latin1(updateCaption(o.result.overtimeIncluded, today, settings_.dates)));
    Q_EMIT employeesUpdated();
}

bool AccrualSection::moreInfoClicked() {
    // Returning false tells the button's handler to beep.
    if (period_->isVisible()) return false;
    period_->show();
    return true;
}

void AccrualSection::adjustStep(bool right, bool ctrl) {
    // Steps only while editing, since the arrows are hidden otherwise and the adjustment is
    // dropped on leaving edit mode.
    if (!editing_) return;
    adjust_.step(right, ctrl);
    refreshAdjustCaption();
}

void AccrualSection::adjustReset() {
    adjust_.reset();
    refreshAdjustCaption();
}

void AccrualSection::renameLabel(LeaveKind kind) {
    // The labels are numbered from 1, so the first leave kind is label 1.
    const int k = static_cast<int>(kind) + 1;
    // Re-reading here picks up a rename made by another station since this section last read the
    // labels.
    labels_ = readLabels(folder_);  // another station may have renamed one meanwhile
    const std::string current = labels_.leaveName(k);
    const auto answer = questions_.askText(t::RenameTitle, renameLabelPrompt(current), proposedLabel(current));
    if (!answer) return;
    const auto name = cleanedLabel(*answer);
    // cleanedLabel may refuse the typed text, and then nothing changes.
    if (!name) return;
    labels_.setLeaveName(k, *name);
    // On a write error the message adds strerror of the returned code, and the labels are read
    // again so the unsaved name does not stay in memory.
    if (const int err = writeLabels(folder_, labels_)) {
        prompter_.notify({std::string(t::LabelNotSaved) + "\n\n" + std::strerror(err), t::RenameTitle, Icon::Critical});
        labels_ = readLabels(folder_);
        return;
    }
    // Only a saved rename refreshes the grid and table and emits labelsChanged.
    refreshLabels();
    Q_EMIT labelsChanged();
}

// A right click on a kind label renames that kind, and a left click on the adjustment caption
// resets it. Both clicks are consumed; other events pass on.
bool AccrualSection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(event);
        for (int k = 0; k < kLeaveKinds; ++k)
            if (watched == fields_[static_cast<size_t>(k)].label && me->button() == Qt::RightButton) {
                renameLabel(static_cast<LeaveKind>(k));
                return true;
            }
        if (watched == adjustCaption_ && me->button() == Qt::LeftButton) {
            adjustReset();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qvl

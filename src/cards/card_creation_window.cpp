/*
 * Builds the modal card-creation dialog. The constructor lays out three columns of group boxes, a
 * button row and a banner, then loads the CreationForm and draws it. Every control hands its
 * change to form_ and calls showForm, which redraws all controls from the form. While it redraws,
 * showing_ is set so the list signals it raises are not fed back. Changes the form may refuse go
 * through answer, which redraws first and then beeps or notifies. A run passes through
 * createCards' menu, startCreation's checks and question, then runCreation. listCards lays a scan
 * panel over the settings until that panel reports it was hidden.
 */
#include "cards/card_creation_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "cards/calendar_window.h"
#include "cards/card_scan_panel.h"
#include "cards/holiday_editor.h"
#include "ui/look.h"
#include "ui/stepper.h"

namespace qvl {

namespace t = creation_form_text;

namespace {

// Appended to the dialog's look. The QLabel.value and QLabel.date rules match the "class" property
// that valueLabel sets, and the QFrame#creating rules match the object name given in
// buildCreatingPanel.
const char* const kStyle =
    "QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 12px; padding: 8px 6px 4px 6px;"
    " font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1f3b57; }"
    "QGroupBox QLabel, QGroupBox QRadioButton, QGroupBox QCheckBox { font-weight: normal; }"
    "QLabel.value { font-weight: bold; color: #1f3b57; }"
    "QLabel.date { font-size: 13pt; font-weight: bold; color: #1f3b57; }"
    "QComboBox { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; padding: 2px 6px; }"
    "QComboBox:disabled { color: #a29f98; background: #f1eee6; border-color: #cfc9bb; }"
    "QListWidget { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; }"
    "QListWidget::item:selected { background: #2d5379; color: #ffffff; }"
    "QFrame#creating { background: #1f3b57; border: 3px solid #c9a14a; border-radius: 10px; }"
    "QFrame#creating QLabel { color: #ffffff; font-size: 15pt; font-weight: bold; }"
    "QPushButton#createCards { font-size: 12pt; font-weight: bold; padding: 8px 22px; }";

// A group box with a Latin-1 caption; its frame and title come from the QGroupBox rules above.
QGroupBox* group(const char* caption, QWidget* parent) {
    auto* g = new QGroupBox(QLatin1String(caption), parent);
    return g;
}

// The object name is name and the "class" property is kind, so the style sheet's QLabel.value rule
// (the default) or QLabel.date rule applies.
QLabel* valueLabel(const char* name, QWidget* parent, const char* kind = "value") {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setProperty("class", kind);
    return l;
}

// Stored byte strings (employee, holiday and assignment texts) go through ui::latin1, unlike the
// form's labels, which showForm reads with fromStdString.
QString text(const std::string& bytes) { return ui::latin1(bytes); }

}  // namespace

// ---- The holiday check boxes -------------------------------------------------------

HolidayBox::HolidayBox(int entry, QWidget* parent) : QCheckBox(parent), entry_(entry) {
    // Object names holiday0, holiday1, … follow the entry index.
    setObjectName(QStringLiteral("holiday%1").arg(entry));
    setCursor(Qt::PointingHandCursor);
}

// A right press emits editRequested and returns without calling the base handler, so the box
// neither goes down nor toggles.
void HolidayBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        Q_EMIT editRequested(entry_);
        return;
    }
    QCheckBox::mousePressEvent(e);
}

void HolidayBox::mouseReleaseEvent(QMouseEvent* e) {
    // With editsOnLeft_ set, a left release inside the hit area asks for the editor instead of
    // toggling. setDown(false) clears the pressed look left by the base press handler. Releases
    // outside the box, or with editsOnLeft_ off, go to QCheckBox as usual.
    if (e->button() == Qt::LeftButton && editsOnLeft_ && hitButton(e->position().toPoint())) {
        setDown(false);
        Q_EMIT editRequested(entry_);
        return;
    }
    QCheckBox::mouseReleaseEvent(e);
}

// ---- The window --------------------------------------------------------------------

Form4::Form4(CardCreationContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      form_(context.folder, context.employees, context.department, context.clock.today(), context.dates),
      conflicts_(this) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QLatin1String(t::Caption));
    // Drops the title bar's help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    // kStyle comes after the look from applyDialogLook, so its rules add to that look.
    setStyleSheet(styleSheet() + QLatin1String(kStyle));

    // Every setting lives under settings_, so holdSettings and runCreation can disable them all
    // with one call. The banner and the button row stay outside it.
    settings_ = new QWidget(this);
    auto* grid = new QGridLayout(settings_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    // First column: pay period, start date, holidays. The trailing stretch keeps the groups at the
    // top.
    auto* first = new QVBoxLayout;
    first->addWidget(buildPeriods());
    first->addWidget(buildStartDate());
    first->addWidget(buildHolidays());
    first->addStretch(1);
    auto* second = new QVBoxLayout;
    second->addWidget(buildRounding());
    second->addWidget(buildBreaks());
    second->addWidget(buildShift());
    second->addWidget(buildAssignments());
    second->addStretch(1);
    auto* third = new QVBoxLayout;
    // The employee list takes the third column's spare height.
    third->addWidget(buildEmployees(), 1);
    autoCreate_ = new QCheckBox(QLatin1String(t::AutoCreate), this);
    autoCreate_->setObjectName(QStringLiteral("autoCreate"));
    autoCreate_->setFont(ui::font(10, true));
    third->addWidget(autoCreate_);
    grid->addLayout(first, 0, 0);
    grid->addLayout(second, 0, 1);
    grid->addLayout(third, 0, 2);
    // Spare width is shared 3:3:4, so a 100-pixel gain gives 30, 30 and 40 pixels.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 4);

    createButton_ = ui::makeButton(QLatin1String(t::CreateCards), "createCards", this, true);
    auto* finished = ui::makeButton(QLatin1String(t::Finished), "finished", this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(createButton_);
    buttons->addWidget(finished);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 4, 14, 12);
    body->setSpacing(8);
    body->addWidget(settings_, 1);
    body->addLayout(buttons);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Banner on top, then the body with settings and buttons.
    root->addWidget(ui::makeBanner(QLatin1String(t::Caption),
                                   style()->standardIcon(QStyle::SP_FileDialogNewFolder).pixmap(28, 28), this));
    root->addLayout(body, 1);
    // creating_ and scan_ are children of the dialog but in no layout. They are placed by hand and
    // float over the settings.
    creating_ = buildCreatingPanel();
    scan_ = new CardScanPanel(this);
    // The scan panel's hidden signal gives the settings and "Create Cards" back.
    connect(scan_, &CardScanPanel::hidden, this, [this] { holdSettings(false); });

    // setAutoCreate may refuse. answer redraws, so the box then shows the form's value, not the
    // click.
    connect(autoCreate_, &QCheckBox::clicked, this, [this](bool on) { answer(form_.setAutoCreate(on)); });
    connect(createButton_, &QPushButton::clicked, this, &Form4::createCards);
    connect(finished, &QPushButton::clicked, this, &Form4::finish);

    // The form must load before both calls read it. fillEmployees must come before showForm,
    // because showForm only sets check states on rows that already exist.
    form_.load();
    fillEmployees();
    showForm();

    // The size of the clock window, within the screen.
    const QRect screen = (parent ? parent->screen() : QApplication::primaryScreen())->availableGeometry();
    // The parent's size, or 1180×760 with no parent, clamped to the screen's available area. A
    // 1400×900 parent on a 1280×800 area gives 1280×800.
    const QSize wanted = parent ? parent->size() : QSize(1180, 760);
    resize(std::min(wanted.width(), screen.width()), std::min(wanted.height(), screen.height()));
}

Form4::~Form4() = default;

// The window lives on the stack, and exec blocks until it closes. The result is created_, which a
// run sets only when it reports at least one created card.
bool Form4::Run(QWidget* parent, CardCreationContext& context) {
    Form4 w(context, parent);
    w.exec();
    return w.cardsCreated();
}

// ---- Building ---------------------------------------------------------------------------

QWidget* Form4::buildPeriods() {
    QGroupBox* box = group(t::KindGroup, this);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(4);
    auto* kinds = new QGridLayout;
    kinds->setVerticalSpacing(2);
    auto* kindGroup = new QButtonGroup(this);
    // One radio button per pay period kind, with the kind index as its button id. Kinds fill
    // columns of five: kind k sits at row k%5, column k/5, so kind 7 lands at row 2, column 1.
    for (int k = 0; k < kPayPeriodKinds; ++k) {
        auto* b = new QRadioButton(QLatin1String(kindCaption(static_cast<PayPeriodKind>(k))), box);
        b->setObjectName(QStringLiteral("kind%1").arg(k));
        kindGroup->addButton(b, k);
        kinds->addWidget(b, k % 5, k / 5);
        kinds_[static_cast<size_t>(k)] = b;
    }
    // The button id is the kind value, so it casts straight back to PayPeriodKind.
    connect(kindGroup, &QButtonGroup::idClicked, this, [this](int k) {
        form_.chooseKind(static_cast<PayPeriodKind>(k));
        showForm();
    });
    layout->addLayout(kinds);

    auto* days = new QGridLayout;
    days->setVerticalSpacing(3);
    // Each row holds a caption, a combo and a chosen label. The label's object name is the combo's
    // name plus "Chosen", e.g. "firstDaysChosen".
    auto dayRow = [&](int row, QLabel*& caption, QComboBox*& list, QLabel*& chosen, const char* name) {
        caption = new QLabel(box);
        list = new QComboBox(box);
        list->setObjectName(QLatin1String(name));
        list->setMaxVisibleItems(12);
        chosen = valueLabel((std::string(name) + "Chosen").c_str(), box);
        chosen->setMinimumWidth(40);
        days->addWidget(caption, row, 0);
        days->addWidget(list, row, 1);
        days->addWidget(chosen, row, 2);
    };
    dayRow(0, firstCaption_, firstDays_, firstChosen_, "firstDays");
    dayRow(1, secondCaption_, secondDays_, secondChosen_, "secondDays");
    days->setColumnStretch(0, 1);
    // activated fires only on a user choice, not on setCurrentIndex, so showForm's refill of the
    // combo does not call back here.
    connect(firstDays_, &QComboBox::activated, this, [this](int p) {
        form_.chooseFirstDay(p);
        showForm();
    });
    connect(secondDays_, &QComboBox::activated, this, [this](int p) {
        form_.chooseSecondDay(p);
        showForm();
    });
    layout->addLayout(days);

    auto* setsRow = new QHBoxLayout;
    setsRow->addWidget(new QLabel(QLatin1String(t::Sets), box), 1);
    sets_ = valueLabel("sets", box);
    sets_->setMinimumWidth(30);
    sets_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setsRow->addWidget(sets_);
    auto* setsStepper = new ui::Stepper("setsStepper", box);
    // The stepper reports a delta. The form gets sets()+d, and showForm displays whatever the form
    // kept, so any limit on the value is the form's.
    connect(setsStepper, &ui::Stepper::stepped, this, [this](int d) {
        form_.setSets(form_.sets() + d);
        showForm();
    });
    setsRow->addWidget(setsStepper);
    layout->addLayout(setsRow);
    return box;
}

QWidget* Form4::buildStartDate() {
    QGroupBox* box = group(t::StartDate, this);
    auto* layout = new QGridLayout(box);
    layout->setVerticalSpacing(4);
    startDate_ = valueLabel("startDate", box, "date");
    startWeekday_ = valueLabel("startWeekday", box);
    auto* day = new ui::Stepper("startDay", box);
    // Same delta pattern: the form moves the start date and the labels are redrawn from it.
    connect(day, &ui::Stepper::stepped, this, [this](int d) {
        form_.stepStartDate(d);
        showForm();
    });
    auto* calendar = ui::iconButton(QStyle::SP_FileDialogDetailedView, QStringLiteral("Calendar"), "calendar", box, 16);
    // The calendar opens through pickStartDate, which only changes the form when a start date
    // comes back.
    connect(calendar, &QPushButton::clicked, this, &Form4::pickStartDate);
    listCards_ = ui::iconButton(QStyle::SP_FileDialogListView, QLatin1String(t::ListCardsButton), "listCards", box, 16);
    connect(listCards_, &QPushButton::clicked, this, &Form4::listCards);
    layout->addWidget(startDate_, 0, 0);
    layout->addWidget(day, 0, 1, Qt::AlignRight);
    layout->addWidget(startWeekday_, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calendar);
    buttons->addWidget(listCards_);
    buttons->addStretch(1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    return box;
}

QWidget* Form4::buildRounding() {
    QGroupBox* box = group(t::RoundingGroup, this);
    auto* layout = new QGridLayout(box);
    layout->setVerticalSpacing(2);
    auto* options = new QButtonGroup(this);
    // Four options with ids 0–3. The first three take fixed captions. The fourth starts blank and
    // gets fractionCaption in showForm, with the fraction stepper beside it in row 3.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(i < 3 ? QLatin1String(t::RoundingOptions[i]) : QString(), box);
        b->setObjectName(QStringLiteral("rounding%1").arg(i));
        options->addButton(b, i);
        layout->addWidget(b, i, 0);
        rounding_[static_cast<size_t>(i)] = b;
    }
    fraction_ = new ui::Stepper("fraction", box);
    layout->addWidget(fraction_, 3, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    // The id is passed as the rounding choice; showForm checks the button matching
    // form_.rounding().
    connect(options, &QButtonGroup::idClicked, this, [this](int i) {
        form_.chooseRounding(i);
        showForm();
    });
    connect(fraction_, &ui::Stepper::stepped, this, [this](int d) {
        form_.setFraction(form_.fraction() + d);
        showForm();
    });
    return box;
}

QWidget* Form4::buildBreaks() {
    QGroupBox* box = group(t::BreaksGroup, this);
    auto* layout = new QGridLayout(box);
    layout->setVerticalSpacing(2);
    unpaid_ = new QRadioButton(QLatin1String(t::UnpaidBreaks), box);
    unpaid_->setObjectName(QStringLiteral("unpaid"));
    paid_ = new QRadioButton(QLatin1String(t::PaidBreaks), box);
    paid_->setObjectName(QStringLiteral("paid"));
    auto* options = new QButtonGroup(this);
    // Ids 0 (unpaid) and 1 (paid); the handler turns the id into a bool.
    options->addButton(unpaid_, 0);
    options->addButton(paid_, 1);
    allowanceLabel_ = valueLabel("allowanceLabel", box);
    allowance_ = new ui::Stepper("allowance", box);
    layout->addWidget(unpaid_, 0, 0, 1, 3);
    layout->addWidget(paid_, 1, 0);
    layout->addWidget(allowanceLabel_, 1, 1, Qt::AlignRight);
    layout->addWidget(allowance_, 1, 2);
    layout->setColumnStretch(0, 1);
    // Paid breaks are on only for id 1.
    connect(options, &QButtonGroup::idClicked, this, [this](int paid) {
        form_.choosePaidBreaks(paid == 1);
        showForm();
    });
    connect(allowance_, &ui::Stepper::stepped, this, [this](int d) {
        form_.setAllowance(form_.allowance() + d);
        showForm();
    });
    return box;
}

QWidget* Form4::buildShift() {
    QGroupBox* box = group(t::ShiftAdjust, this);
    box->setObjectName(QStringLiteral("shiftGroup"));
    auto* layout = new QGridLayout(box);
    layout->setVerticalSpacing(2);
    carryOver_ = new QCheckBox(QLatin1String(t::CarryOver), box);
    carryOver_->setObjectName(QStringLiteral("carryOver"));
    shiftAdjust_ = new QCheckBox(QLatin1String(t::ShiftAdjust), box);
    shiftAdjust_->setObjectName(QStringLiteral("shiftAdjust"));
    thresholdLabel_ = valueLabel("thresholdLabel", box);
    threshold_ = new ui::Stepper("threshold", box);
    add_ = new QRadioButton(QLatin1String(t::Add), box);
    add_->setObjectName(QStringLiteral("add"));
    subtract_ = new QRadioButton(QLatin1String(t::Subtract), box);
    subtract_->setObjectName(QStringLiteral("subtract"));
    auto* direction = new QButtonGroup(this);
    // Ids 0 (add) and 1 (subtract); setSubtract gets true only for id 1.
    direction->addButton(add_, 0);
    direction->addButton(subtract_, 1);
    amountLabel_ = valueLabel("amountLabel", box);
    amount_ = new ui::Stepper("amount", box);
    layout->addWidget(carryOver_, 0, 0, 1, 3);
    layout->addWidget(shiftAdjust_, 1, 0, 1, 3);
    layout->addWidget(new QLabel(QLatin1String(t::Threshold), box), 2, 0);
    layout->addWidget(thresholdLabel_, 2, 1, Qt::AlignRight);
    layout->addWidget(threshold_, 2, 2);
    auto* directions = new QHBoxLayout;
    directions->addWidget(add_);
    directions->addWidget(subtract_);
    directions->addStretch(1);
    layout->addLayout(directions, 3, 0);
    layout->addWidget(amountLabel_, 3, 1, Qt::AlignRight);
    layout->addWidget(amount_, 3, 2);
    layout->setColumnStretch(0, 1);
    // Carry over and shift adjust go through answer, since the form may refuse them and the redraw
    // must undo the click.
    connect(carryOver_, &QCheckBox::clicked, this, [this](bool on) { answer(form_.setCarryOver(on)); });
    connect(shiftAdjust_, &QCheckBox::clicked, this, [this](bool on) { answer(form_.setShiftAdjust(on)); });
    connect(direction, &QButtonGroup::idClicked, this, [this](int d) {
        form_.setSubtract(d == 1);
        showForm();
    });
    connect(threshold_, &ui::Stepper::stepped, this, [this](int d) {
        form_.setThreshold(form_.threshold() + d);
        showForm();
    });
    connect(amount_, &ui::Stepper::stepped, this, [this](int d) {
        form_.setAmount(form_.amount() + d);
        showForm();
    });
    return box;
}

QWidget* Form4::buildHolidays() {
    QGroupBox* box = group(t::HolidayGroup, this);
    auto* layout = new QGridLayout(box);
    layout->setVerticalSpacing(1);
    layout->setHorizontalSpacing(8);
    // kShownHolidays boxes in columns of seven: entry i sits at row i%7, column i/7, so entry 9
    // lands at row 2, column 1. The hint takes row 7 across two columns.
    for (int i = 0; i < kShownHolidays; ++i) {
        auto* b = new HolidayBox(i, box);
        layout->addWidget(b, i % 7, i / 7);
        holidays_[static_cast<size_t>(i)] = b;
        // Captures i, so each box reports its own entry to the form.
        connect(b, &QCheckBox::clicked, this, [this, i](bool on) {
            form_.setHolidayChecked(i, on);
            showForm();
        });
        connect(b, &HolidayBox::editRequested, this, &Form4::editHoliday);
    }
    auto* hint = new QLabel(QLatin1String(t::HolidayHint), box);
    hint->setObjectName(QStringLiteral("holidayHint"));
    hint->setStyleSheet(QStringLiteral("color: #5a5346; font-style: italic;"));
    layout->addWidget(hint, 7, 0, 1, 2);
    return box;
}

QWidget* Form4::buildAssignments() {
    QGroupBox* box = group(t::AssignmentGroup, this);
    auto* layout = new QVBoxLayout(box);
    assignments_ = new QListWidget(box);
    assignments_->setObjectName(QStringLiteral("assignments"));
    // MultiSelection: a click toggles one row without clearing the others, so at most one row
    // differs from the form per signal.
    assignments_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Room for a few projects; the list scrolls beyond them.
    assignments_->setFixedHeight(96);
    layout->addWidget(assignments_, 1);
    auto* buttons = new QHBoxLayout;
    auto* clear = ui::makeButton(QLatin1String(t::Clear), "clearAssignments", box);
    auto* projects = ui::makeButton(QLatin1String(t::ProjectListButton), "projectList", box);
    buttons->addWidget(clear);
    buttons->addWidget(projects);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // A click or a key changed one entry's selection: the form decides
    // whether it stands.
    connect(assignments_, &QListWidget::itemSelectionChanged, this, [this] {
        // Finds the first row whose selection differs from the form and hands only that row to
        // setAssigned. answer redraws and reselects from the form, so a refused change undoes
        // itself. Redraws are ignored through showing_.
        if (showing_) return;
        for (int row = 0; row < assignments_->count(); ++row) {
            const bool selected = assignments_->item(row)->isSelected();
            if (selected != form_.assigned(row)) {
                answer(form_.setAssigned(row, selected));
                return;
            }
        }
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        form_.clearAssignments();
        showForm();
    });
    connect(projects, &QPushButton::clicked, this, [this] {
        // With no editProjectList callback, a notice says the list cannot be edited here. Either
        // way the tasks are reloaded, and showAssignments rebuilds the rows when their count
        // changed.
        if (context_.editProjectList)
            context_.editProjectList(this);
        else
            context_.prompter.notify({t::ProjectListLater, t::ProjectListTitle, Icon::Information});
        form_.updateTasks();  // the list may have changed
        showForm();
    });
    return box;
}

QWidget* Form4::buildEmployees() {
    QGroupBox* box = group(t::EmployeeGroup, this);
    auto* layout = new QVBoxLayout(box);
    employees_ = new QListWidget(box);
    employees_->setObjectName(QStringLiteral("employees"));
    // A click highlights a name (for "List Cards"); its box marks it for a run.
    employees_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Monospace at the point size of ui::font(10), so the entry texts line up in columns.
    employees_->setFont(QFont(QStringLiteral("monospace"), ui::font(10).pointSize()));
    layout->addWidget(employees_, 1);
    auto* row = new QHBoxLayout;
    allEmployees_ = new QRadioButton(QLatin1String(t::AllEmployees), box);
    allEmployees_->setObjectName(QStringLiteral("allEmployees"));
    selectedEmployees_ = new QRadioButton(QLatin1String(t::SelectedEmployees), box);
    selectedEmployees_->setObjectName(QStringLiteral("selectedEmployees"));
    auto* choice = new QButtonGroup(this);
    choice->addButton(allEmployees_, 0);
    choice->addButton(selectedEmployees_, 1);
    auto* clear = ui::makeButton(QLatin1String(t::Clear), "clearEmployees", box);
    auto* options = new QVBoxLayout;
    options->setSpacing(0);
    options->addWidget(allEmployees_);
    options->addWidget(selectedEmployees_);
    row->addLayout(options, 1);
    row->addWidget(clear, 0, Qt::AlignBottom);
    layout->addLayout(row);
    // itemChanged fires on a check state change. The blockers in fillEmployees and showForm, plus
    // the showing_ guard, keep redraws from counting as marks. The row index is the form's
    // employee index, since fillEmployees adds rows in employeeList order.
    connect(employees_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (showing_) return;
        form_.setMarked(employees_->row(item), item->checkState() == Qt::Checked);
        showForm();
    });
    // Id 1 means only the marked employees.
    connect(choice, &QButtonGroup::idClicked, this, [this](int selected) {
        form_.chooseSelectedOnly(selected == 1);
        showForm();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        form_.clearMarks();
        showForm();
    });
    return box;
}

QFrame* Form4::buildCreatingPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("creating"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(36, 24, 36, 24);
    auto* label = new QLabel(QLatin1String(t::Creating), panel);
    label->setObjectName(QStringLiteral("creatingText"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // Hidden until runCreation shows it for the length of a run.
    panel->hide();
    return panel;
}

void Form4::fillEmployees() {
    // The blocker keeps clear and the new items' check states from emitting itemChanged.
    const QSignalBlocker block(employees_);
    employees_->clear();
    for (const EmployeeListEntry& e : form_.employeeList()) {
        auto* item = new QListWidgetItem(text(e.text), employees_);
        // Checkable and selectable: the check marks an employee for a run, and the selection picks
        // the one for "List Cards".
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// ---- Showing the form ---------------------------------------------------------------------

void Form4::showForm() {
    // showing_ stays set for the whole redraw, so the assignment and employee handlers ignore what
    // it triggers. setChecked on radio buttons does not emit clicked, so idClicked handlers do not
    // run either.
    showing_ = true;
    const int kind = static_cast<int>(form_.kind());
    for (int k = 0; k < kPayPeriodKinds; ++k) kinds_[static_cast<size_t>(k)]->setChecked(k == kind);

    // Each combo is rebuilt from its DayList under a signal blocker. The list's enabled flag
    // applies to the caption, the combo and the chosen label alike.
    auto showList = [](const DayList& list, QLabel* caption, QComboBox* box, QLabel* chosen) {
        const QSignalBlocker block(box);
        caption->setText(QString::fromStdString(list.caption));
        box->clear();
        for (const std::string& e : list.entries) box->addItem(QString::fromStdString(e));
        box->setCurrentIndex(list.selected);
        box->setEnabled(list.enabled);
        caption->setEnabled(list.enabled);
        chosen->setText(QString::fromStdString(list.chosen));
        chosen->setEnabled(list.enabled);
    };
    showList(form_.firstDayList(), firstCaption_, firstDays_, firstChosen_);
    showList(form_.secondDayList(), secondCaption_, secondDays_, secondChosen_);
    sets_->setText(QString::number(form_.sets()));

    startDate_->setText(QString::fromStdString(form_.startLabel()));
    startWeekday_->setText(QString::fromStdString(form_.weekdayLabel()));
    listCards_->setToolTip(QString::fromStdString(form_.listCardsToolTip()));

    // Exactly the option equal to form_.rounding() is checked. The fourth option's caption and the
    // fraction stepper's state come from the form.
    for (int i = 0; i < 4; ++i) rounding_[static_cast<size_t>(i)]->setChecked(form_.rounding() == i);
    rounding_[3]->setText(QString::fromStdString(form_.fractionCaption()));
    fraction_->setEnabled(form_.fractionEnabled());

    (form_.paidBreaks() ? paid_ : unpaid_)->setChecked(true);
    // The allowance stepper and its label are usable only with paid breaks.
    allowance_->setEnabled(form_.paidBreaks());
    allowanceLabel_->setText(QString::fromStdString(form_.allowanceLabel()));
    allowanceLabel_->setEnabled(form_.paidBreaks());

    carryOver_->setChecked(form_.carryOver());
    const bool adjust = form_.shiftAdjust();
    shiftAdjust_->setChecked(adjust);
    (form_.subtract() ? subtract_ : add_)->setChecked(true);
    // The threshold, direction and amount controls are enabled only while shift adjust is checked.
    for (QWidget* w : std::initializer_list<QWidget*>{threshold_, thresholdLabel_, add_, subtract_, amount_, amountLabel_})
        w->setEnabled(adjust);
    thresholdLabel_->setText(QString::fromStdString(form_.thresholdLabel()));
    amountLabel_->setText(QString::fromStdString(form_.amountLabel()));
    autoCreate_->setChecked(form_.autoCreate());

    for (int i = 0; i < kShownHolidays; ++i) {
        HolidayBox* b = holidays_[static_cast<size_t>(i)];
        const HolidayEntry& h = form_.holiday(i);
        b->setText(text(h.name));
        // Only checked == 1 shows as checked; any other value shows unchecked.
        b->setChecked(h.checked == 1);
        b->setToolTip(text(form_.holidayToolTip(i)));
        // Decides per entry whether a left click opens the editor instead of toggling.
        b->setEditsOnLeftClick(form_.editsOnLeftClick(i));
    }

    showAssignments();
    {
        // Check states follow form_.marked under a blocker, so itemChanged stays quiet.
        const QSignalBlocker block(employees_);
        for (int row = 0; row < employees_->count(); ++row)
            employees_->item(row)->setCheckState(form_.marked(row) ? Qt::Checked : Qt::Unchecked);
    }
    // "Selected employees" can be chosen only while some employee is marked.
    selectedEmployees_->setEnabled(form_.anyMarked());
    (form_.selectedOnly() ? selectedEmployees_ : allEmployees_)->setChecked(true);
    showing_ = false;
}

void Form4::showAssignments() {
    const QSignalBlocker block(assignments_);
    const auto& entries = form_.assignments();
    // Rows are rebuilt only when their count differs from the form's list; otherwise only the
    // selection is refreshed.
    if (assignments_->count() != static_cast<int>(entries.size())) {
        assignments_->clear();
        for (const std::string& e : entries) assignments_->addItem(text(e));
    }
    // Each row's selection mirrors form_.assigned, under the blocker, so itemSelectionChanged does
    // not fire.
    for (int row = 0; row < assignments_->count(); ++row) assignments_->item(row)->setSelected(form_.assigned(row));
}

void Form4::answer(const FormReply& reply) {
    // Redraws first, so a refused change shows as undone before the beep or notice arrives.
    showForm();
    if (reply.beep) QApplication::beep();
    if (reply.notice) context_.prompter.notify(*reply.notice);
}

// ---- Holidays and the start date --------------------------------------------------------------

void Form4::editHoliday(int entry) {
    // The editor works on form_.holiday(entry) with the current year and date code. The window
    // redraws only when the editor returns true.
    if (HolidayEditor::Edit(this, form_.holiday(entry), context_.clock.today().year, context_.dates.code,
                            context_.prompter))
        showForm();
}

void Form4::pickStartDate() {
    // The calendar opens in the start-date mode with the form's start and no end date. Nothing
    // changes unless a start date comes back.
    const auto picked = Form9::Pick(this, CalendarMode::CardCreationStart, {form_.startDate(), std::nullopt},
                                    context_.clock.today(), context_.prompter);
    if (picked && picked->start) {
        form_.setStartDate(*picked->start);
        showForm();
    }
}

// ---- The cards of one employee ---------------------------------------------------------------

// While the card list panel is up, the settings under it and "Create
// Cards" wait; "Hide" gives them back. "Finished" stays: closing loses nothing.
void Form4::holdSettings(bool hold) {
    // "Finished" stays enabled, since it is not part of settings_.
    settings_->setEnabled(!hold);
    createButton_->setEnabled(!hold);
}

void Form4::listCards() {
    const QList<QListWidgetItem*> highlighted = employees_->selectedItems();
    // Uses the highlighted row, or -1 when none is highlighted.
    const int row = highlighted.isEmpty() ? -1 : employees_->row(highlighted.front());
    const auto& list = form_.employeeList();
    // No highlighted employee, or a row beyond the form's list, gives a notice instead of a scan.
    if (row < 0 || row >= static_cast<int>(list.size())) {
        context_.prompter.notify({card_status_text::scanWithoutEmployee(form_.startLabel()),
                                  card_status_text::ScanTitle, Icon::Information});
        return;
    }
    const EmployeeListEntry& entry = list[static_cast<size_t>(row)];
    // Held until the scan panel emits hidden, which the constructor connects to
    // holdSettings(false).
    holdSettings(true);
    // Over the settings, leaving the window's banner and buttons in view.
    const QRect area = settings_->geometry();
    // The panel covers the settings, inset by a sixth of their width on each side and 12 pixels
    // top and bottom. A 900×500 area gives a 600×476 panel.
    scan_->setGeometry(area.adjusted(area.width() / 6, 12, -area.width() / 6, -12));
    scan_->showScanning();
    scan_->show();
    scan_->raise();
    // The scan below blocks the event loop, so the scanning state is painted now and a wait cursor
    // is set for the duration.
    scan_->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // entry.slot indexes the employee store's slots; cards are looked up from the form's start
    // date on.
    const CardScan scan = ScanForCards(context_.folder, context_.employees.slots[static_cast<size_t>(entry.slot)],
                                       entry.text, form_.startDate(), context_.dates);
    QApplication::restoreOverrideCursor();
    scan_->showScan(scan);
}

// ---- Creating the cards -----------------------------------------------------------------------

void Form4::createCards() {
    QMenu menu(this);
    QAction* all = menu.addAction(QLatin1String(t::MenuAll));
    QAction* selected = menu.addAction(QLatin1String(t::MenuSelected));
    selected->setEnabled(form_.anyMarked());
    // The menu pops up at the button's bottom-left corner. "Selected" is disabled while nothing is
    // marked. Dismissing the menu returns null, and neither branch runs.
    QAction* chosen = menu.exec(createButton_->mapToGlobal(QPoint(0, createButton_->height())));
    if (chosen == all) startCreation(false);
    if (chosen == selected) startCreation(true);
}

void Form4::startCreation(bool selectedOnly) {
    // A later guard for the selected-only case in case the marks are gone.
    if (selectedOnly && !form_.anyMarked()) return;
    // The choice is stored in the form before the checks, so the mismatch test, the confirmation
    // and the request all reflect it. The redraw shows it in the radio buttons.
    form_.chooseSelectedOnly(selectedOnly);
    showForm();
    // A start day the form rejects ends with its notice before any question is asked.
    if (const auto refused = form_.startDayMismatch()) {
        context_.prompter.notify(*refused);
        return;
    }
    // A declined confirmation stops here with nothing written.
    if (!context_.prompter.ask(form_.confirmation())) return;
    runCreation();
}

void Form4::runCreation() {
    // The run takes the settings as the window shows them; they stay
    // disabled until it ends, also when a conflict is cancelled.
    settings_->setEnabled(false);
    createButton_->setEnabled(false);
    // Sized to its text, then centred: in a 1180-wide window a 400-wide panel goes to x = 390.
    creating_->adjustSize();
    creating_->move((width() - creating_->width()) / 2, (height() - creating_->height()) / 2);
    creating_->show();
    creating_->raise();
    // CreateCards2 runs synchronously on this thread, so the panel is painted before it starts.
    creating_->repaint();
    // conflicts_ asks the window's conflict questions when new cards meet existing dates.
    const CreationReport report = CreateCards2(context_.folder, context_.employees, form_.settings(), form_.request(),
                                               context_.dates, conflicts_, context_.prompter);
    creating_->hide();
    // The settings come back after every run, whatever the report says.
    settings_->setEnabled(true);
    createButton_->setEnabled(true);
    // created_ only ever turns true, so Run reports true once any run in this window wrote a card.
    if (!report.created.empty()) created_ = true;
    // The form turns the report into the notices shown at the end.
    for (const Notice& n : form_.endNotices(report)) context_.prompter.notify(n);
}

void Form4::keyPressEvent(QKeyEvent* e) {
    // Escape is swallowed; every other key goes to QDialog.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void Form4::finish() {
    // A failed save is reported before the window accepts.
    if (const auto error = form_.finish()) context_.prompter.notify(*error);
    // The window closes whether or not the settings could be saved.
    accept();
}

}  // namespace qvl

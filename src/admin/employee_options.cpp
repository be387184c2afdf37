/*
 * Builds the option column of the employee editing panel and carries each choice into the editor's
 * panel record. The constructor lays out the controls and connects each one to a handler that
 * writes into editor_.panel() only while editing and only when showing_ is false. showForm raises
 * showing_ while it copies editor_.form() into the controls, so the toggles it causes are not
 * written back. The access times are redrawn by showTimes after each limit change or spinner step.
 * The access menu is rebuilt from the form's rights every time it is about to open, and its
 * actions return through accessTriggered to clickAccess.
 */
#include "admin/employee_options.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/employee_editor_text.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace text = employee_options_text;
namespace et = employee_editor_text;

namespace {

// A bold size-9 caption set above each group of choices.
QLabel* heading(const char* s, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(s), parent);
    l->setFont(ui::font(9, true));
    return l;
}

QRadioButton* radio(const char* caption, const char* name, QWidget* parent) {
    // "&" is shown as it stands, not taken as a shortcut mark.
    auto* b = new QRadioButton(QString(QLatin1String(caption)).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A small arrow button of the spinner panel.
QToolButton* arrow(Qt::ArrowType type, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    // Holding an arrow down repeats its click, so spin runs once per repeat and the time keeps
    // stepping.
    b->setFixedSize(20, 16);
    b->setAutoRepeat(true);
    return b;
}

// A small square button ("?", the spinner arrow) without the dialog
// buttons' minimum width.
QPushButton* smallButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; min-height: 0px; padding: 0px; }"));
    b->setFixedSize(22, 20);
    return b;
}

}  // namespace

EmployeeOptions::EmployeeOptions(EmployeeEditor& editor, const Settings& settings, Prompter& prompter,
                                 const std::vector<std::string>& workstations, QWidget* parent)
    : QWidget(parent), editor_(editor), settings_(settings), prompter_(prompter) {
    setObjectName(QStringLiteral("employeeOptions"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    // Overtime as wages or comp time.
    column->addWidget(heading(text::EarnOvertimeAs, this));
    auto* overtime = new QHBoxLayout;
    auto* overtimeGroup = new QButtonGroup(this);
    wages_ = radio(text::Wages, "wages", this);
    comp_ = radio(text::TimeCompensation, "timeCompensation", this);
    overtimeGroup->addButton(wages_);
    overtimeGroup->addButton(comp_);
    overtime->addWidget(wages_);
    overtime->addWidget(comp_);
    overtime->addStretch(1);
    column->addLayout(overtime);
    // Reads comp_ rather than the toggled flag, so the result is right whichever button changed;
    // the signal lets the rate fields follow the new overtime kind.
    auto overtimeChosen = [this] {
        if (showing_ || !editor_.editing()) return;
        editor_.panel().overtimeAsComp = comp_->isChecked();
        Q_EMIT overtimeKindChanged();
    };
    // Only wages_ is connected: in the exclusive group, checking either button toggles wages_, so
    // each switch runs the handler exactly once.
    connect(wages_, &QRadioButton::toggled, this, overtimeChosen);

    // Holiday pay.
    column->addWidget(heading(text::HolidayPay, this));
    auto* holiday = new QHBoxLayout;
    auto* holidayGroup = new QButtonGroup(this);
    holidayYes_ = radio(text::Yes, "holidayYes", this);
    holidayNo_ = radio(text::No, "holidayNo", this);
    holidayGroup->addButton(holidayYes_);
    holidayGroup->addButton(holidayNo_);
    holiday->addWidget(holidayYes_);
    holiday->addWidget(holidayNo_);
    holiday->addStretch(1);
    column->addLayout(holiday);
    // The flag is the new state of Yes, which becomes false when No takes the check.
    connect(holidayYes_, &QRadioButton::toggled, this, [this](bool on) {
        if (!showing_ && editor_.editing()) editor_.panel().holidayPay = on;
    });

    // Self edit.
    column->addWidget(heading(text::SelfEdit, this));
    auto* selfGroup = new QButtonGroup(this);
    // Button ids 0..2 are cast straight to SelfEditChoice and back in showForm, so the button
    // order must match that enum's values.
    for (int i = 0; i < 3; ++i) {
        selfEdit_[i] = radio(text::SelfEditChoices[i], i == 0 ? "selfEditNo" : i == 1 ? "selfEditComp" : "selfEditAll", this);
        selfGroup->addButton(selfEdit_[i], i);
        column->addWidget(selfEdit_[i]);
    }
    // idToggled fires for the button losing the check as well as the one gaining it; the on test
    // keeps only the new choice.
    connect(selfGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !showing_ && editor_.editing()) editor_.panel().selfEdit = static_cast<SelfEditChoice>(id);
    });

    // The access window.
    auto* limitRow = new QHBoxLayout;
    limit_ = new QCheckBox(QLatin1String(text::LimitAccess), this);
    limit_->setObjectName(QStringLiteral("limitAccess"));
    limitRow->addWidget(limit_);
    auto* timesRow = new QHBoxLayout;
    // Indents the times so they sit under the checkbox caption.
    timesRow->setContentsMargins(22, 0, 0, 0);
    start_ = new QLabel(this);
    start_->setObjectName(QStringLiteral("accessStart"));
    end_ = new QLabel(this);
    end_->setObjectName(QStringLiteral("accessEnd"));
    allDay_ = new QLabel(QLatin1String(et::Access24Hours), this);
    allDay_->setObjectName(QStringLiteral("access24Hours"));
    allDay_->setStyleSheet(QStringLiteral("color: #2e6b3a; font-weight: bold;"));
    spinOpen_ = smallButton(QStringLiteral("\u25BE"), "accessSpinners", this);
    spinOpen_->setToolTip(QStringLiteral("Change the access times"));
    limitRow->addWidget(allDay_);
    limitRow->addStretch(1);
    column->addLayout(limitRow);
    timesRow->addWidget(start_);
    timesRow->addWidget(new QLabel(QStringLiteral("-"), this));
    timesRow->addWidget(end_);
    timesRow->addWidget(spinOpen_);
    timesRow->addStretch(1);
    column->addLayout(timesRow);
    // Uses clicked rather than toggled, so setChecked in showForm never reaches
    // limitAccessClicked; secondAuth_ below works the same way.
    connect(limit_, &QCheckBox::clicked, this, &EmployeeOptions::limitAccessClicked);

    spinners_ = new QFrame(this);
    spinners_->setObjectName(QStringLiteral("spinnerPanel"));
    spinners_->setStyleSheet(QStringLiteral("#spinnerPanel { border: 1px solid #c9b98f; border-radius: 4px; }"));
    auto* spinGrid = new QGridLayout(spinners_);
    spinGrid->setContentsMargins(6, 3, 6, 3);
    spinGrid->setSpacing(3);
    // Row 0 holds the start time and row 1 the end; in each row the arrow pairs in columns 1..3
    // pass what 0, 1 and 2 to spin, giving object names such as spinStart0Up.
    for (int row = 0; row < 2; ++row) {
        const bool start = row == 0;
        spinGrid->addWidget(new QLabel(start ? QStringLiteral("Start") : QStringLiteral("End"), spinners_), row, 0);
        for (int what = 0; what < 3; ++what) {
            auto* up = arrow(Qt::UpArrow, spinners_);
            auto* down = arrow(Qt::DownArrow, spinners_);
            up->setObjectName(QStringLiteral("spin%1%2Up").arg(start ? "Start" : "End").arg(what));
            down->setObjectName(QStringLiteral("spin%1%2Down").arg(start ? "Start" : "End").arg(what));
            // start and what are captured by value, so each arrow keeps its own row and column.
            connect(up, &QToolButton::clicked, this, [this, start, what] { spin(start, what, 1); });
            connect(down, &QToolButton::clicked, this, [this, start, what] { spin(start, what, -1); });
            auto* pair = new QVBoxLayout;
            pair->setSpacing(0);
            pair->addWidget(up);
            pair->addWidget(down);
            spinGrid->addLayout(pair, row, 1 + what);
        }
    }
    // The spinner panel stays hidden until spinOpen_ opens it.
    spinners_->setVisible(false);
    column->addWidget(spinners_);
    // Outside editing, or while access is not limited, the button only beeps; otherwise it flips
    // the panel, and the workstation list is disabled while the panel is open.
    connect(spinOpen_, &QPushButton::clicked, this, [this] {
        if (!editor_.editing() || !limit_->isChecked()) {
            QApplication::beep();
            return;
        }
        spinners_->setVisible(!spinners_->isVisible());
        workstation_->setEnabled(!spinners_->isVisible());
    });

    // Second authentication.
    secondAuth_ = new QCheckBox(QLatin1String(et::SecondAuthBox).trimmed(), this);
    secondAuth_->setObjectName(QStringLiteral("secondAuth"));
    column->addWidget(secondAuth_);
    connect(secondAuth_, &QCheckBox::clicked, this, &EmployeeOptions::secondAuthClicked);

    // The workstation.
    auto* stationRow = new QHBoxLayout;
    stationRow->addWidget(heading(text::ViewCardsOn, this));
    auto* stationHelp = smallButton(QStringLiteral("?"), "workstationHelp", this);
    connect(stationHelp, &QPushButton::clicked, this, &EmployeeOptions::workstationHelp);
    stationRow->addWidget(stationHelp);
    stationRow->addStretch(1);
    column->addLayout(stationRow);
    workstation_ = new QComboBox(this);
    workstation_->setObjectName(QStringLiteral("workstation"));
    // Entries keep the order of the workstations argument; showForm may append one more.
    for (const std::string& name : workstations) workstation_->addItem(ui::latin1(name));
    column->addWidget(workstation_);
    // showForm changes the selection while showing_ is set, so only the user's own choices reach
    // the panel.
    connect(workstation_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!showing_ && editor_.editing()) editor_.panel().workstation = ui::toLatin1(t);
    });

    // Access rights and the pay rate adjustments.
    auto* bottom = new QHBoxLayout;
    access_ = ui::makeButton(QLatin1String(text::AccessButton), "accessButton", this);
    access_->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; padding: 4px 8px; }"));
    access_->setFixedWidth(90);
    // The menu starts empty; buildAccessMenu fills it on every aboutToShow.
    accessMenu_ = new QMenu(QLatin1String(text::AccessMenu), this);
    accessMenu_->setObjectName(QStringLiteral("accessMenu"));
    accessMenu_->setFont(ui::font(10));
    connect(accessMenu_, &QMenu::aboutToShow, this, &EmployeeOptions::buildAccessMenu);
    // Pops the menu just below the button's lower left corner.
    connect(access_, &QPushButton::clicked, this,
            [this] { accessMenu_->popup(access_->mapToGlobal(QPoint(0, access_->height()))); });
    bottom->addWidget(access_, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    auto* praBox = new QVBoxLayout;
    praBox->setSpacing(0);
    auto* praCaption = new QLabel(QLatin1String(et::PraCaption), this);
    praCaption->setFont(ui::font(8, true));
    praBox->addWidget(praCaption);
    auto* praRow = new QHBoxLayout;
    praRow->setSpacing(2);
    // Buttons 1 and 2 are stored at pra_[0] and pra_[1], and each click emits its 1-based number.
    for (int p = 1; p <= 2; ++p) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("pra%1").arg(p));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #c9b98f; border-radius: 3px; padding: 1px 4px;"
                                        " background: #fffdf6; font-family: monospace; min-width: 0px; }"));
        b->setFixedWidth(60);
        connect(b, &QPushButton::clicked, this, [this, p] { Q_EMIT payRateAdjustClicked(p); });
        praRow->addWidget(b);
        pra_[p - 1] = b;
    }
    praBox->addLayout(praRow);
    bottom->addLayout(praBox);
    column->addSpacing(4);
    column->addLayout(bottom);
    column->addStretch(1);
}

// The showing_ flag must stay set until the last control is filled, or the handlers above would
// copy the shown values back into the panel.
void EmployeeOptions::showForm() {
    showing_ = true;
    const EmployeeForm& f = editor_.form();
    const bool editing = editor_.editing();
    (f.overtimeAsComp ? comp_ : wages_)->setChecked(true);
    (f.holidayPay ? holidayYes_ : holidayNo_)->setChecked(true);
    // selfEdit must hold 0, 1 or 2, the same ids the group was given.
    selfEdit_[static_cast<int>(f.selfEdit)]->setChecked(true);
    limit_->setChecked(f.limitAccess);
    secondAuth_->setChecked(f.secondAuth);
    // A workstation missing from the list is appended so it can be shown. With entries {A, B} and
    // a form value C, C is added at index 2 and selected; an empty value is not added, findText
    // gives -1 and std::max picks entry 0.
    const int station = workstation_->findText(ui::latin1(f.workstation));
    if (station < 0 && !f.workstation.empty()) workstation_->addItem(ui::latin1(f.workstation));
    workstation_->setCurrentIndex(std::max(0, workstation_->findText(ui::latin1(f.workstation))));
    for (QWidget* w : std::initializer_list<QWidget*>{wages_, comp_, holidayYes_, holidayNo_, selfEdit_[0], selfEdit_[1],
                                                      selfEdit_[2], limit_, secondAuth_})
        w->setEnabled(editing);
    // While the spinner panel is open the workstation stays disabled, the same rule the spinner
    // button follows.
    workstation_->setEnabled(editing && !spinners_->isVisible());
    // Leaving editing closes the spinner panel, so it cannot stay open on a record that only
    // shows.
    if (!editing) spinners_->setVisible(false);
    // Adjustments are read at indexes 1 and 2, matching the 1-based button numbers.
    for (int p = 1; p <= 2; ++p) pra_[p - 1]->setText(ui::latin1(trim(adjustmentCaption(f.adjustments[p]))));
    showTimes();
    showing_ = false;
}

// Draws the two times from the form; when access is not limited the times are greyed and the
// all-day label is shown instead, and the spinner button works only while limited and editing.
void EmployeeOptions::showTimes() {
    const EmployeeForm& f = editor_.form();
    start_->setText(ui::latin1(f.accessStart.text()));
    end_->setText(ui::latin1(f.accessEnd.text()));
    start_->setEnabled(f.limitAccess);
    end_->setEnabled(f.limitAccess);
    spinOpen_->setEnabled(f.limitAccess && editor_.editing());
    allDay_->setVisible(!f.limitAccess);
}

// Unchecking also closes the spinner panel and gives the workstation list back, since the panel's
// open state no longer applies.
void EmployeeOptions::limitAccessClicked(bool on) {
    if (!editor_.editing()) return;
    editor_.panel().limitAccess = on;
    if (!on) {
        spinners_->setVisible(false);
        workstation_->setEnabled(true);
    }
    showTimes();
}

// what 0 steps the hour and 1 the minute by step (+1 or -1); 2 switches AM and PM, whatever the
// step.
void EmployeeOptions::spin(bool start, int what, int step) {
    if (!editor_.editing()) return;
    AccessTime& t = start ? editor_.panel().accessStart : editor_.panel().accessEnd;
    if (what == 0) spinHour(t, step);
    if (what == 1) spinMinute(t, step);
    if (what == 2) toggleAmPm(t);
    showTimes();
}

// The checkbox ends up showing the answer, not the click: a No unchecks the box even when the user
// just checked it.
void EmployeeOptions::secondAuthClicked() {
    if (!editor_.editing()) return;
    const bool yes = prompter_.ask(secondAuthQuestion("Personal ID #", settings_.empIdLabel));
    editor_.panel().secondAuth = yes;
    secondAuth_->setChecked(yes);
}

// clear removes the actions, but the submenus made by addMenu are children of accessMenu_ and are
// deleted here so they do not pile up.
void EmployeeOptions::buildAccessMenu() {
    accessMenu_->clear();
    // The pair submenus of the last showing go with their entries.
    for (QMenu* old : accessMenu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete old;
    const EmployeeForm& f = editor_.form();
    const bool hasDepartment = !trim(f.text(field::Department)).empty();
    QMenu* pair = nullptr;
    // A heading entry opens a new submenu; the four creation and management items go into the
    // latest one, or to the top level if no heading has come yet, and every other item goes to the
    // top level.
    for (const AccessMenuEntry& e : qvl::accessMenu(f.rights, hasDepartment)) {
        if (e.heading) {
            pair = accessMenu_->addMenu(QLatin1String(e.caption));
            pair->setFont(accessMenu_->font());
            continue;
        }
        const bool inPair = e.item == AccessItem::CreationAnyCards || e.item == AccessItem::CreationDepartmentOnly ||
                            e.item == AccessItem::ManagementAnyCards || e.item == AccessItem::ManagementDepartmentOnly;
        QMenu* menu = inPair && pair ? pair : accessMenu_;
        QAction* a = menu->addAction(QLatin1String(e.caption));
        a->setCheckable(true);
        a->setChecked(e.checked);
        // Outside editing every item shows its check but cannot be chosen.
        a->setEnabled(e.enabled && editor_.editing());
        const int item = static_cast<int>(e.item);
        connect(a, &QAction::triggered, this, [this, item] { accessTriggered(item); });
    }
}

// clickAccess decides on the rights and refuses by returning false, which beeps; the checks shown
// are redrawn from the rights the next time the menu opens.
void EmployeeOptions::accessTriggered(int item) {
    if (!editor_.editing()) return;
    EmployeeForm& f = editor_.panel();
    const bool hasDepartment = !trim(f.text(field::Department)).empty();
    if (!clickAccess(f.rights, static_cast<AccessItem>(item), hasDepartment)) QApplication::beep();
}

}  // namespace qvl

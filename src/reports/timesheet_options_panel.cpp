/*
 * Builds the time sheet's option controls in four group boxes and keeps them in step with a
 * TimesheetSession that holds every choice. Each handler changes the session and then calls
 * after(), which rereads the whole session through refresh() and, except for the override, emits
 * changed(). refresh() sets the controls itself, which fires their toggled and index signals
 * again. It therefore raises refreshing_, and the handlers of those controls return at once while
 * it is set. Steppers and buttons are never driven by refresh() and need no such guard. All build
 * steps must run before the first refresh(), which uses every widget pointer.
 */
#include "reports/timesheet_options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "ui/look.h"
#include "ui/stepper.h"

namespace qvl {

namespace t = timesheet_window_text;

namespace {

// Group boxes get a framed, titled look. Labels whose "class" property is "value", as valueLabel
// sets, are drawn like read-only fields.
const char* const kStyle =
    "QGroupBox { font-weight: bold; color: #1f3b57; border: 1px solid #c9b98f; border-radius: 4px;"
    " margin-top: 9px; padding: 6px 6px 4px 6px; background: #fffdf6; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }"
    "QLabel[class=\"value\"] { background: #ffffff; border: 1px solid #c9b98f; border-radius: 3px;"
    " padding: 2px 6px; color: #1b1f24; }";

QGroupBox* group(const char* title, QWidget* parent) {
    auto* box = new QGroupBox(QLatin1String(title), parent);
    box->setFont(ui::font(9, true));
    return box;
}

// A plain label styled by kStyle's value rule. It shows a text the session formats, which the user
// changes only through the steppers and buttons beside it.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setProperty("class", "value");
    l->setFont(ui::font(9));
    return l;
}

}  // namespace

TimesheetOptionsPanel::TimesheetOptionsPanel(TimesheetSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("timesheetOptions"));
    setStyleSheet(QLatin1String(kStyle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(buildEmployees());
    layout->addWidget(buildDates());
    layout->addWidget(buildBasis());
    layout->addWidget(buildSheet());
    layout->addStretch(1);
    // Called last because it reads every control built above.
    refresh();
}

// ---- Building the panel

QWidget* TimesheetOptionsPanel::buildEmployees() {
    QGroupBox* box = group(t::Employees, this);
    active_ = new QRadioButton(QLatin1String(t::Active), box);
    active_->setObjectName(QStringLiteral("active"));
    inactive_ = new QRadioButton(QLatin1String(t::InActive), box);
    inactive_->setObjectName(QStringLiteral("inactive"));
    auto* groupButtons = new QButtonGroup(box);
    groupButtons->addButton(active_);
    groupButtons->addButton(inactive_);
    // Only the Active button is connected. The button group is exclusive, so choosing Inactive
    // unchecks Active, and its toggled(false) selects the past group.
    connect(active_, &QRadioButton::toggled, this, [this](bool on) {
        if (refreshing_) return;
        session_.setGroup(on ? EmployeeGroup::Current : EmployeeGroup::Past);
        after();
    });
    employees_ = new QComboBox(box);
    employees_->setObjectName(QStringLiteral("Combo1"));
    employees_->setMaxVisibleItems(20);
    // clear() and addItems() in refresh() also emit this signal, with -1 among other values;
    // refreshing_ keeps those from reaching the session.
    connect(employees_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (refreshing_) return;
        session_.chooseEmployee(i);
        after();
    });
    auto* projectCaption = new QLabel(QLatin1String(t::Project), box);
    projectCaption->setFont(ui::font(9, true));
    projects_ = new QComboBox(box);
    projects_->setObjectName(QStringLiteral("Combo2"));
    connect(projects_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (refreshing_) return;
        session_.chooseProject(i);
        after();
    });
    auto* radios = new QHBoxLayout;
    radios->addWidget(active_);
    radios->addWidget(inactive_);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(4);
    v->addLayout(radios);
    v->addWidget(employees_);
    v->addWidget(projectCaption);
    v->addWidget(projects_);
    return box;
}

QWidget* TimesheetOptionsPanel::buildDates() {
    QGroupBox* box = group(t::Dates, this);
    auto* grid = new QVBoxLayout(box);
    grid->setSpacing(4);
    // Builds one date line. label is a reference to the member pointer, so start_ and end_ are
    // assigned through it; end selects whether the calendar and stepper act on the end date or the
    // start date.
    auto row = [&](const char* caption, const char* name, QLabel*& label, bool end) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        auto* calendar = new QToolButton(box);
        calendar->setObjectName(QLatin1String(name) + QStringLiteral("Calendar"));
        calendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        calendar->setToolTip(QLatin1String(caption));
        calendar->setCursor(Qt::PointingHandCursor);
        calendar->setFixedSize(30, 24);
        // The click is only reported. Nothing in the panel changes the session or refreshes for
        // it.
        connect(calendar, &QToolButton::clicked, this, [this, end] { Q_EMIT calendarClicked(end); });
        auto* captionLabel = new QLabel(QLatin1String(caption), box);
        captionLabel->setMinimumWidth(34);
        label = valueLabel(name, box);
        label->setMinimumWidth(130);
        auto* stepper = new ui::Stepper((std::string(name) + "Stepper").c_str(), box);
        // The session moves the chosen date by delta, and the label shows the result once after()
        // refreshes.
        connect(stepper, &ui::Stepper::stepped, this, [this, end](int delta) {
            end ? session_.stepEnd(delta) : session_.stepStart(delta);
            after();
        });
        line->addWidget(captionLabel);
        line->addWidget(label, 1);
        line->addWidget(calendar);
        line->addWidget(stepper);
        grid->addLayout(line);
    };
    row(t::From, "DateLbl2", start_, false);
    row(t::To, "DateLbl3", end_, true);
    // The dates of this pay period or the last one, from the card settings.
    auto* periods = new QHBoxLayout;
    periods->setSpacing(4);
    // Both pay-period buttons come from one loop; previous is true for the last pay period.
    for (const auto& [caption, name, previous] : {std::tuple{t::ThisPeriod, "thisPayPeriod", false},
                                                  std::tuple{t::LastPeriod, "lastPayPeriod", true}}) {
        auto* b = new QPushButton(QLatin1String(caption), box);
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        // The init-capture copies the structured binding into the closure, which outlives the
        // loop. When choosePayPeriod returns false, nothing is refreshed and changed() is not
        // emitted.
        connect(b, &QPushButton::clicked, this, [this, previous = previous] {
            if (session_.choosePayPeriod(previous)) after();
        });
        periods->addWidget(b);
    }
    grid->addLayout(periods);
    return box;
}

QWidget* TimesheetOptionsPanel::buildBasis() {
    QGroupBox* box = group(t::WeeklyBasis, this);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(4);
    auto* dayRow = new QHBoxLayout;
    basis_ = valueLabel("basisDay", box);
    auto* basisStepper = new ui::Stepper("HScroll1", box);
    connect(basisStepper, &ui::Stepper::stepped, this, [this](int delta) {
        session_.stepBasis(delta);
        after();
    });
    dayRow->addWidget(basis_, 1);
    dayRow->addWidget(basisStepper);
    auto* overrideCaption = new QLabel(QLatin1String(t::WeeklyOverride), box);
    auto* overrideRow = new QHBoxLayout;
    override_ = valueLabel("override", box);
    // Kept as a member, unlike the basis stepper, because refresh() enables and disables it
    // together with the override label.
    overrideStepper_ = new ui::Stepper("HScroll2", box);
    connect(overrideStepper_, &ui::Stepper::stepped, this, [this](int delta) {
        session_.stepOverride(delta);
        // after(false) redraws the panel without emitting changed(), so the listing is not cleared
        // for an override change.
        after(false);
    });
    overrideRow->addWidget(overrideCaption);
    overrideRow->addWidget(override_, 1);
    overrideRow->addWidget(overrideStepper_);
    v->addLayout(dayRow);
    v->addLayout(overrideRow);
    return box;
}

QWidget* TimesheetOptionsPanel::buildSheet() {
    QGroupBox* box = group(t::Sheet, this);
    hours_ = new QRadioButton(QLatin1String(t::Hours), box);
    hours_->setObjectName(QStringLiteral("hours"));
    mileage_ = new QRadioButton(QLatin1String(t::Mileage), box);
    mileage_->setObjectName(QStringLiteral("mileage"));
    auto* kinds = new QButtonGroup(box);
    kinds->addButton(hours_);
    kinds->addButton(mileage_);
    // As with the employee group, only Hours is connected; choosing Mileage reaches the session as
    // toggled(false).
    connect(hours_, &QRadioButton::toggled, this, [this](bool on) {
        if (refreshing_) return;
        session_.setKind(on ? SheetKind::Hours : SheetKind::Mileage);
        after();
    });
    // Holds the two mileage grouping buttons so that refresh() can show or hide them together. It
    // is visible only for a mileage sheet.
    grouping_ = new QWidget(box);
    allMiles_ = new QRadioButton(QLatin1String(t::AllMiles), grouping_);
    allMiles_->setObjectName(QStringLiteral("allMiles"));
    byProjects_ = new QRadioButton(QLatin1String(t::ByProjects), grouping_);
    byProjects_->setObjectName(QStringLiteral("byProjects"));
    auto* groupings = new QButtonGroup(grouping_);
    groupings->addButton(allMiles_);
    groupings->addButton(byProjects_);
    // Only By Projects is connected; choosing All Miles unchecks it, which calls
    // setByProjects(false).
    connect(byProjects_, &QRadioButton::toggled, this, [this](bool on) {
        if (refreshing_) return;
        session_.setByProjects(on);
        after();
    });
    auto* groupingRow = new QHBoxLayout(grouping_);
    groupingRow->setContentsMargins(18, 0, 0, 0);
    groupingRow->addWidget(allMiles_);
    groupingRow->addWidget(byProjects_);

    // Makes one option box whose handler calls the given TimesheetSession setter through a
    // member-function pointer, so all four boxes share one handler body.
    auto check = [&](const char* caption, const char* name, void (TimesheetSession::*set)(bool)) {
        auto* c = new QCheckBox(QLatin1String(caption), box);
        c->setObjectName(QLatin1String(name));
        connect(c, &QCheckBox::toggled, this, [this, set](bool on) {
            if (refreshing_) return;
            (session_.*set)(on);
            after();
        });
        return c;
    };
    earnings_ = check(t::Earnings, "earnings", &TimesheetSession::setEarnings);
    emptyCards_ = check(t::EmptyCards, "emptyCards", &TimesheetSession::setEmptyCards);
    projectsBox_ = check(t::Projects, "projects", &TimesheetSession::setProjects);
    details_ = check(t::Details, "details", &TimesheetSession::setDetails);

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(hours_);
    kindRow->addWidget(mileage_);
    auto* checks = new QGridLayout;
    checks->addWidget(earnings_, 0, 0);
    checks->addWidget(emptyCards_, 0, 1);
    checks->addWidget(projectsBox_, 1, 0);
    checks->addWidget(details_, 1, 1);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(4);
    v->addLayout(kindRow);
    v->addWidget(grouping_);
    v->addLayout(checks);
    return box;
}

// ---- Showing the session

void TimesheetOptionsPanel::after(bool cleared) {
    // Refreshes first, so the panel shows the session's state after the change before any listener
    // of changed() reacts.
    refresh();
    if (cleared) Q_EMIT changed();
}

void TimesheetOptionsPanel::refresh() {
    // Held for the whole body: each setChecked and setCurrentIndex below can emit a signal whose
    // handler would otherwise write back to the session.
    refreshing_ = true;
    active_->setChecked(session_.group() == EmployeeGroup::Current);
    inactive_->setChecked(session_.group() == EmployeeGroup::Past);
    QStringList names;
    for (const std::string& e : session_.employeeChoices()) names << ui::latin1(e);
    QStringList shown;
    for (int i = 0; i < employees_->count(); ++i) shown << employees_->itemText(i);
    // The combo is rebuilt only when the names differ; an unchanged list keeps its items and only
    // has its index set.
    if (shown != names) {
        employees_->clear();
        employees_->addItems(names);
    }
    employees_->setCurrentIndex(session_.chosenEmployee());
    // The project combo is rebuilt only when the number of choices differs from the number of
    // items shown.
    if (projects_->count() != static_cast<int>(session_.projectChoices().size())) {
        projects_->clear();
        for (const std::string& p : session_.projectChoices()) projects_->addItem(ui::latin1(p));
    }
    projects_->setCurrentIndex(session_.chosenProject());
    start_->setText(ui::latin1(session_.startText()));
    end_->setText(ui::latin1(session_.endText()));
    basis_->setText(ui::latin1(session_.basisText()));
    override_->setText(ui::latin1(session_.overrideText()));
    // The override label and its stepper are enabled or disabled together from the session's
    // overrideEnabled().
    override_->setEnabled(session_.overrideEnabled());
    overrideStepper_->setEnabled(session_.overrideEnabled());
    hours_->setChecked(session_.kind() == SheetKind::Hours);
    mileage_->setChecked(session_.kind() == SheetKind::Mileage);
    grouping_->setVisible(session_.kind() == SheetKind::Mileage);
    allMiles_->setChecked(!session_.byProjects());
    byProjects_->setChecked(session_.byProjects());
    earnings_->setChecked(session_.earnings());
    emptyCards_->setChecked(session_.emptyCards());
    projectsBox_->setChecked(session_.projects());
    details_->setChecked(session_.details());
    refreshing_ = false;
}

}  // namespace qvl

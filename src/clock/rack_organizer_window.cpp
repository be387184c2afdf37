/*
 * Builds the modal Organize Racks dialog over a RackOrganizer. The left list shows the employee
 * list and the right one the personalised entries with their racks; buttons, double-click and a
 * right-click rack menu edit the organiser in memory. After each change, refresh redraws the
 * personalised list from the organiser, and enableLists disables the editing controls while the
 * racks are locked. The lock radio buttons change the lock flag at once after a password check,
 * while Apply writes the list and closes the dialog only when the write succeeds.
 */
#include "clock/rack_organizer_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace t = organizer_text;

namespace {

QListWidget* nameList(const char* name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(ui::font(10));
    l->setMinimumSize(300, 340);
    return l;
}

QLabel* caption(const char* text, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setFont(ui::font(11, true));
    return l;
}

// The personalised entry as the list shows it: the name and its rack.
QString shown(const OrganizerEntry& e) {
    // An unassigned entry shows as "Rack 0" here, while the file stores just its name.
    return ui::latin1(e.name) + QStringLiteral("\tRack %1").arg(e.rack);
}

}  // namespace

RackOrganizerWindow::RackOrganizerWindow(RackOrganizer& organizer, Prompter& prompter,
                                         std::function<bool(PasswordPurpose)> askPassword, QWidget* parent)
    : QDialog(parent), organizer_(organizer), prompter_(prompter), askPassword_(std::move(askPassword)) {
    setObjectName(QStringLiteral("rackOrganizer"));
    setWindowTitle(QLatin1String(t::Title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);

    employees_ = nameList("employeeList", this);
    // Rows follow employeeList order, so a row number is the index copy expects.
    for (const OrganizerEntry& e : organizer_.employeeList()) employees_->addItem(ui::latin1(e.name));
    personal_ = nameList("personalList", this);
    // Right clicks on the personalised list go to rightClicked, which opens the rack menu.
    personal_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(personal_, &QListWidget::customContextMenuRequested, this, &RackOrganizerWindow::rightClicked);

    copy_ = ui::makeButton(QLatin1String(t::Copy), "Copy", this);
    remove_ = ui::makeButton(QLatin1String(t::Remove), "Remove", this);
    connect(copy_, &QPushButton::clicked, this, &RackOrganizerWindow::copySelected);
    connect(remove_, &QPushButton::clicked, this, &RackOrganizerWindow::removeSelected);
    connect(employees_, &QListWidget::itemDoubleClicked, this, &RackOrganizerWindow::copySelected);

    // The two Make Default buttons are exclusive. Only the personalised one is connected, so
    // checking the employees button turns it off and clears the default.
    auto* defaults = new QButtonGroup(this);
    defaultEmployees_ = new QRadioButton(QLatin1String(t::MakeDefault), this);
    defaultEmployees_->setObjectName(QStringLiteral("defaultEmployees"));
    defaultPersonal_ = new QRadioButton(QLatin1String(t::MakeDefault), this);
    defaultPersonal_->setObjectName(QStringLiteral("defaultPersonal"));
    defaults->addButton(defaultEmployees_);
    defaults->addButton(defaultPersonal_);
    connect(defaultPersonal_, &QRadioButton::toggled, this,
            [this](bool on) { organizer_.choosePersonalDefault(on); });

    auto* help = new QToolButton(this);
    help->setObjectName(QStringLiteral("assignHelp"));
    help->setIcon(ui::noticeIcon(Icon::Question));
    help->setIconSize(QSize(22, 22));
    help->setAutoRaise(true);
    help->setToolTip(QLatin1String(t::AssignTitle).trimmed());
    connect(help, &QToolButton::clicked, this, &RackOrganizerWindow::showHelp);

    rackMenu_ = new QMenu(this);
    // Racks 1 to 10 sit directly in the menu and 11 to 20 under More; each action passes its
    // number to assignRack.
    for (int n = 1; n <= kNamesPerRack; ++n)
        connect(rackMenu_->addAction(QString::number(n)), &QAction::triggered, this, [this, n] { assignRack(n); });
    QMenu* more = rackMenu_->addMenu(QLatin1String(t::More));
    for (int n = kNamesPerRack + 1; n <= kPersonalRacks; ++n)
        connect(more->addAction(QString::number(n)), &QAction::triggered, this, [this, n] { assignRack(n); });

    auto* lockBox = new QGroupBox(QLatin1String(t::LockRacks), this);
    auto* lockGroup = new QButtonGroup(this);
    lockYes_ = new QRadioButton(QStringLiteral("Yes"), lockBox);
    lockYes_->setObjectName(QStringLiteral("lockYes"));
    lockNo_ = new QRadioButton(QStringLiteral("No"), lockBox);
    lockNo_->setObjectName(QStringLiteral("lockNo"));
    lockGroup->addButton(lockYes_);
    lockGroup->addButton(lockNo_);
    auto* lockRow = new QHBoxLayout(lockBox);
    lockRow->addWidget(lockYes_);
    lockRow->addWidget(lockNo_);
    // Only a click starts the password prompt; choosing a button from code does not.
    connect(lockYes_, &QRadioButton::clicked, this, [this] { chooseLock(true); });
    connect(lockNo_, &QRadioButton::clicked, this, [this] { chooseLock(false); });

    apply_ = ui::makeButton(QLatin1String(t::Apply), "Apply", this, true);
    connect(apply_, &QPushButton::clicked, this, &RackOrganizerWindow::apply);
    QPushButton* close = ui::makeButton(QLatin1String(t::Close), "Close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->addWidget(caption(t::EmployeeList, this), 0, 0);
    auto* personalCaption = new QHBoxLayout;
    personalCaption->addWidget(caption(t::PersonalList, this));
    personalCaption->addStretch(1);
    personalCaption->addWidget(help);
    grid->addLayout(personalCaption, 0, 2);
    grid->addWidget(employees_, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(copy_);
    middle->addWidget(remove_);
    middle->addStretch(1);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(personal_, 1, 2);
    grid->addWidget(defaultEmployees_, 2, 0);
    grid->addWidget(defaultPersonal_, 2, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lockBox);
    bottom->addStretch(1);
    bottom->addWidget(apply_);
    bottom->addWidget(close);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 16);
    body->setSpacing(10);
    body->addLayout(grid, 1);
    body->addLayout(bottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        ui::makeBanner(QLatin1String(t::Title), style()->standardPixmap(QStyle::SP_FileDialogListView), this));
    layout->addLayout(body, 1);

    (organizer_.locked() ? lockYes_ : lockNo_)->setChecked(true);
    refresh();
    enableLists();
    // The long captions of the middle buttons are never cut.
    for (QPushButton* b : {copy_, remove_}) {
        b->ensurePolished();
        b->setMinimumWidth(b->sizeHint().width());
    }
}

void RackOrganizerWindow::refresh() {
    // The selected row is kept by index across the rebuild, so after a removal the selection lands
    // on the next entry, or on none past the end.
    const int row = personal_->currentRow();
    personal_->clear();
    for (const OrganizerEntry& e : organizer_.personal()) personal_->addItem(shown(e));
    if (row >= 0 && row < personal_->count()) personal_->setCurrentRow(row);
    // The block stops choosePersonalDefault from being called from here. Checking the employees
    // button would otherwise uncheck the personalised one and emit toggled(false).
    const QSignalBlocker block(defaultPersonal_);
    (organizer_.personalDefault() ? defaultPersonal_ : defaultEmployees_)->setChecked(true);
    defaultPersonal_->setEnabled(!organizer_.locked() && organizer_.personalDefaultEnabled());
}

void RackOrganizerWindow::enableLists() {
    // The lock radios and Close are left out, so they stay usable while locked.
    const bool on = !organizer_.locked();
    for (QWidget* w : std::initializer_list<QWidget*>{employees_, personal_, apply_, copy_, remove_, defaultEmployees_})
        w->setEnabled(on);
    defaultPersonal_->setEnabled(on && organizer_.personalDefaultEnabled());
}

void RackOrganizerWindow::copySelected() {
    if (employees_->currentRow() < 0) return;
    if (!organizer_.copy(employees_->currentRow())) {
        // A beep alone marks a name that is already on the list, or every rack full.
        QApplication::beep();
        return;
    }
    refresh();
}

void RackOrganizerWindow::removeSelected() {
    if (personal_->currentRow() < 0) return;
    organizer_.remove(personal_->currentRow());
    refresh();
}

void RackOrganizerWindow::assignRack(int rack) {
    // A row of -1 or a rack out of range makes assign return nothing, and the list is only
    // redrawn. A full rack beeps and shows the notice, leaving the entry unchanged.
    if (const auto full = organizer_.assign(personal_->currentRow(), rack)) {
        QApplication::beep();
        prompter_.notify(*full);
        return;
    }
    refresh();
}

void RackOrganizerWindow::rightClicked(const QPoint& at) {
    // The menu opens only with a row selected; otherwise the user is told to select one first.
    if (personal_->currentRow() < 0) {
        prompter_.notify({t::SelectName, t::SelectNameTitle, Icon::Information});
        return;
    }
    // The click point is in viewport coordinates, so it is mapped from the viewport to the screen.
    rackMenu_->popup(personal_->viewport()->mapToGlobal(at));
}

void RackOrganizerWindow::showHelp() { prompter_.notify({t::Assign, t::AssignTitle, Icon::Information}); }

void RackOrganizerWindow::chooseLock(bool on) {
    // Clicking the button already in force does nothing and asks no password.
    if (on == organizer_.locked()) return;
    // A refused password puts the check back on the other button; setChecked emits no clicked, so
    // no second prompt follows.
    if (askPassword_ && !askPassword_(on ? PasswordPurpose::LockRacks : PasswordPurpose::UnlockRacks)) {
        (on ? lockNo_ : lockYes_)->setChecked(true);
        return;
    }
    // The radios then follow the organiser's state, which can differ from the click if the flag
    // file could not be made or removed.
    organizer_.setLocked(on);
    (organizer_.locked() ? lockYes_ : lockNo_)->setChecked(true);
    enableLists();
}

void RackOrganizerWindow::apply() {
    // On failure the notice carries the errno text, and the dialog stays open with the edits kept.
    if (const int err = organizer_.apply()) {
        prompter_.notify({t::writeFailed(err), t::WriteFailedTitle, Icon::Critical});
        return;
    }
    accept();
}

}  // namespace qvl

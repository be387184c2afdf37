/*
 * Shows the current and past employee lists beside the editor and turns list choices, typed
 * searches, the stepper and the two buttons into EmployeeEditor calls. The constructor builds one
 * column: the count caption, an editable current list with a scroll-bar stepper, the move-to-past
 * button, the past list and the reactivate button. After each action the view rebuilds every
 * widget from the editor through showLists. showLists sets filling_ so that signals raised by its
 * own updates are not taken as user choices.
 */
#include "admin/employee_lists_view.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "admin/employee_editor_text.h"
#include "ui/look.h"

namespace qvl {

namespace text = employee_lists_text;
namespace et = employee_editor_text;

EmployeeListsView::EmployeeListsView(EmployeeEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("employeeLists"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setFont(ui::font(10, true));
    column->addWidget(count_);
    auto* currentRow = new QHBoxLayout;
    currentRow->setSpacing(2);
    current_ = new QComboBox(this);
    current_->setObjectName(QStringLiteral("currentList"));
    // Editable so a name can be typed and searched with Enter; NoInsert keeps the typed text out
    // of the list.
    current_->setEditable(true);
    current_->setInsertPolicy(QComboBox::NoInsert);
    current_->setMinimumWidth(200);
    current_->setFont(QFont(QStringLiteral("monospace"), 9));
    currentRow->addWidget(current_, 1);
    // A small vertical scroll bar whose value is the index of the selected current employee.
    stepper_ = new QScrollBar(Qt::Vertical, this);
    stepper_->setObjectName(QStringLiteral("stepper"));
    stepper_->setFixedSize(16, 26);
    currentRow->addWidget(stepper_);
    column->addLayout(currentRow);
    toPast_ = ui::makeButton(QLatin1String(text::ToPast), "toPast", this);
    column->addWidget(toPast_);
    column->addSpacing(4);

    auto* pastCaption = new QLabel(QLatin1String(text::PastEmployees), this);
    pastCaption->setFont(ui::font(10, true));
    column->addWidget(pastCaption);
    past_ = new QComboBox(this);
    past_->setObjectName(QStringLiteral("pastList"));
    past_->setFont(current_->font());
    column->addWidget(past_);
    reactivate_ = ui::makeButton(QLatin1String(text::Reactivate), "reactivate", this);
    column->addWidget(reactivate_);

    connect(current_, &QComboBox::activated, this, &EmployeeListsView::chooseCurrent);
    connect(current_->lineEdit(), &QLineEdit::returnPressed, this, [this] { search(current_->lineEdit()->text()); });
    connect(stepper_, &QScrollBar::valueChanged, this, [this](int v) {
        // Guarded because the setRange and setValue calls in showLists also emit valueChanged.
        if (!filling_) chooseCurrent(v);
    });
    connect(past_, &QComboBox::activated, this, [this](int index) {
        if (filling_) return;
        (void)editor_.selectPast(index);  // refused only while editing, when the list is disabled
        showLists();
    });
    connect(toPast_, &QPushButton::clicked, this, &EmployeeListsView::toPastClicked);
    connect(reactivate_, &QPushButton::clicked, this, &EmployeeListsView::reactivateClicked);
}

void EmployeeListsView::chooseCurrent(int index) {
    if (filling_) return;
    // A refused selection beeps, but the lists are still redrawn and selectionChanged is still
    // emitted.
    if (!editor_.select(index)) QApplication::beep();
    showLists();
    Q_EMIT selectionChanged();
}

void EmployeeListsView::search(const QString& typed) {
    const int found = editor_.search(ui::toLatin1(typed));
    // When nothing is found, the view beeps and redraws, which puts the combo box back to the
    // editor's selection.
    if (found < 0) {
        QApplication::beep();
        showLists();
        return;
    }
    chooseCurrent(found);
}

void EmployeeListsView::showLists() {
    // Set for the whole rebuild and cleared at its end, so later user actions pass through.
    filling_ = true;
    const bool editing = editor_.editing();
    count_->setText(QLatin1String(et::CurrentEmployees) + ui::latin1(editor_.countCaption()));
    current_->clear();
    // Each current item carries its slot as item data; past items carry their record.
    for (const EmployeeListEntry& e : editor_.current()) current_->addItem(ui::latin1(e.text), e.slot);
    current_->setCurrentIndex(editor_.selected());
    // With nothing selected, the typed text in the combo box is cleared as well.
    if (editor_.selected() < 0) current_->setEditText({});
    // With no employees the range is 0..0, and a selection of -1 shows as value 0.
    stepper_->setRange(0, std::max(0, editor_.count() - 1));
    stepper_->setValue(std::max(0, editor_.selected()));
    past_->clear();
    for (const PastEmployeeEntry& e : editor_.past()) past_->addItem(ui::latin1(e.text), e.record);
    past_->setCurrentIndex(editor_.selectedPast());
    for (QWidget* w : std::initializer_list<QWidget*>{current_, stepper_, past_}) w->setEnabled(!editing);
    // Besides being disabled while editing, each button also needs a selection in its own list.
    toPast_->setEnabled(!editing && editor_.selected() >= 0);
    reactivate_->setEnabled(!editing && editor_.selectedPast() >= 0);
    filling_ = false;
}

}  // namespace qvl

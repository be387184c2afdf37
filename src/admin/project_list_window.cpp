/*
 * Shows one dialog in either of two modes, chosen by which of `form_` and `picker_` the
 * constructor set: the management list with New, Edit, Delete, Save and Cancel, or the picker with
 * Add, Replace and Close. `build` makes the widgets once, `showLines` refills the list from the
 * form and then `showEditing` enables buttons and places the edit box over the edited line. Button
 * handlers call the form and, on success, redraw with the row to select. A separate scroll bar and
 * the list keep each other's position, with signal blockers stopping them from echoing back.
 */
#include "admin/project_list_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/look.h"
#include "ui/typed_text.h"

namespace qvl {

namespace t = project_text;

namespace {

// Colours for the list, caption, count badge, picker panel and edit box.
const char* const kStyle =
    "QListWidget { background: #ffffff; border: 1px solid #c9b98f; border-radius: 4px; padding: 2px; }"
    "QListWidget::item { padding: 3px 8px; border-bottom: 1px solid #efe9da; }"
    "QListWidget::item:selected { background: #1f3b57; color: #ffffff; }"
    "QListWidget:disabled { color: #8a8478; }";
const char* const kCaptionStyle = "QLabel { font-weight: bold; color: #1f3b57; }";
const char* const kCountStyle =
    "QLabel { color: #1f3b57; background: #efe6cf; border: 1px solid #c9b98f; border-radius: 9px;"
    " padding: 0 8px; font-weight: bold; }";
const char* const kPanelStyle =
    "QLabel { background: #fffdf6; border: 1px solid #c9b98f; border-left: 4px solid #c9a14a;"
    " border-radius: 4px; padding: 8px 10px; }";
const char* const kEditStyle =
    "QLineEdit { border: 2px solid #c9a14a; border-radius: 2px; padding: 0 6px; background: #fffbe9; }";

}  // namespace

Form23::Form23(ProjectListForm& form, Prompter& prompter, QWidget* parent)
    : QDialog(parent), form_(&form), prompter_(&prompter) {
    build(nullptr);
    showLines(-1);
}

Form23::Form23(ProjectPickerForm& picker, QWidget* parent) : QDialog(parent), picker_(&picker) {
    build(t::PickerPanel);
    showLines(-1);
}

// The form lives on the stack for the whole modal `exec`, so the dialog's pointer to it stays
// valid.
void Form23::Run(const ProgramFolder& folder, Prompter& prompter, QWidget* parent) {
    ProjectListForm form(folder, prompter);
    Form23 w(form, prompter, parent);
    w.exec();
}

// ---- Building the window

void Form23::build(const char* panelText) {
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QLatin1String(t::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QLatin1String(kStyle));

    // The caption with the count beside it, over the list and its scroll bar.
    auto* caption = new QLabel(QLatin1String(t::NameCaption), this);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setStyleSheet(QLatin1String(kCaptionStyle));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setStyleSheet(QLatin1String(kCountStyle));
    // The count badge is shown only in management mode, where `form_` is set.
    count_->setVisible(form_ != nullptr);
    auto* heading = new QHBoxLayout;
    heading->addWidget(caption);
    heading->addSpacing(6);
    heading->addWidget(count_);
    heading->addStretch(1);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(ui::font(11));
    // The list's own scroll bars are off; `scroll_` beside it moves the selection instead.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMinimumSize(260, 340);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(4);
    listRow->addWidget(list_, 1);
    listRow->addWidget(scroll_);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addLayout(heading);
    left->addLayout(listRow, 1);

    // The edit box lies over the edited line; it is the dialog's child, so
    // that it stays usable while the list is disabled.
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("editBox"));
    edit_->setMaxLength(static_cast<int>(kProjectNameWidth));
    edit_->setFont(ui::font(11));
    edit_->setStyleSheet(QLatin1String(kEditStyle));
    edit_->hide();
    ui::keepPunctuationPlain(edit_);
    // Return in the edit box saves as the Save button does.
    connect(edit_, &QLineEdit::returnPressed, this, &Form23::saveClicked);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    // Buttons get object names so that `button` and `showEditing` can find them later.
    auto add = [&](const char* caption, const char* name, void (Form23::*handler)(), bool primary = false) {
        QPushButton* b = ui::makeButton(QLatin1String(caption), name, this, primary);
        b->setMinimumWidth(120);
        connect(b, &QPushButton::clicked, this, handler);
        right->addWidget(b);
        return b;
    };
    if (form_) {
        add(t::New, "New", &Form23::newClicked, true);
        add(t::Edit, "Edit", &Form23::editClicked);
        add(t::Delete, "Delete", &Form23::deleteClicked);
        // Save and the editing Cancel start hidden; `showEditing` swaps them with the dialog's
        // Cancel while editing.
        add(t::Save, "Save", &Form23::saveClicked, true)->hide();
        add(t::Cancel, "CancelEdit", &Form23::cancelEditClicked)->hide();
        right->addStretch(1);
        // Goes through the overridden `reject`, so this Cancel and Escape behave alike.
        add(t::Cancel, "Cancel", &Form23::reject);
    } else {
        add(t::Add, "Add", &Form23::addClicked, true);
        add(t::Replace, "Replace", &Form23::replaceClicked);
        right->addStretch(1);
        add(t::Close, "Close", &Form23::reject);
    }
    // A caption line's height above the buttons, so that they start level
    // with the list.
    right->insertSpacing(0, caption->sizeHint().height() + 6);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(left, 1);
    columns->addLayout(right);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 16);
    body->setSpacing(12);
    if (panelText) {
        auto* panel = new QLabel(QLatin1String(panelText), this);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setStyleSheet(QLatin1String(kPanelStyle));
        panel->setWordWrap(true);
        body->addWidget(panel);
    }
    body->addLayout(columns, 1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(ui::makeBanner(QLatin1String(t::Caption),
                                   style()->standardIcon(QStyle::SP_FileDialogListView).pixmap(28, 28), this));
    root->addLayout(body, 1);
    resize(480, panelText ? 600 : 540);

    // Moves the scroll bar to the selected row with its signals blocked, so its `valueChanged`
    // does not select the row again.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        const QSignalBlocker quiet(scroll_);
        scroll_->setValue(row);
    });
    // Dragging the scroll bar selects the row at that value, but not while editing disables the
    // list.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (list_->isEnabled() && value < list_->count()) selectRow(value);
    });
}

// Finds a button by its object name; in picker mode the management names find nothing.
QPushButton* Form23::button(const char* objectName) const {
    return findChild<QPushButton*>(QLatin1String(objectName));
}

// ---- Showing the list

void Form23::showLines(int select) {
    const std::vector<ProjectLine>& lines = form_ ? form_->lines() : picker_->lines();
    // Blocked so clearing and refilling does not send row changes to the scroll bar handler.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const ProjectLine& l : lines) {
        auto* item = new QListWidgetItem(ui::latin1(l.name), list_);
        // Each item carries its entry number; picker lines with entry 0 are shown in italics
        // below.
        item->setData(Qt::UserRole, l.entry);
        // The picker's own lines (the department, "General Purpose") stand
        // apart from the company's project names.
        if (picker_ && l.entry == 0) {
            QFont f = list_->font();
            f.setItalic(true);
            item->setFont(f);
        }
    }
    {
        const QSignalBlocker quietScroll(scroll_);
        // One scroll step per row: 12 lines give a range of 0 to 11, and an empty list gives 0 to
        // 0.
        scroll_->setRange(0, std::max(0, list_->count() - 1));
        scroll_->setPageStep(5);
        scroll_->setValue(0);
    }
    if (form_) count_->setText(QString::number(form_->count()));
    selectRow(select);
    showEditing();
}

// A row outside the list, such as -1, clears the selection.
void Form23::selectRow(int row) {
    if (row < 0 || row >= list_->count()) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return;
    }
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row));
    const QSignalBlocker quiet(scroll_);
    scroll_->setValue(row);
}

// The buttons, list and edit box as the editing state asks.
void Form23::showEditing() {
    // The picker has no editing state or management buttons.
    if (!form_) return;
    const bool editing = form_->editing() != ProjectEditing::None;
    list_->setEnabled(!editing);
    scroll_->setEnabled(!editing);
    for (const char* name : {"New", "Edit", "Delete"}) button(name)->setEnabled(!editing);
    button("Cancel")->setVisible(!editing);
    button("Save")->setVisible(editing);
    button("CancelEdit")->setVisible(editing);
    if (!editing) {
        edit_->hide();
        return;
    }
    // During New the edited line is the placeholder at row 0, so the item exists and its text is
    // empty.
    selectRow(form_->editedLine());
    edit_->setText(list_->item(form_->editedLine())->text());
    edit_->show();
    placeEditBox();
    edit_->raise();
    edit_->selectAll();
    edit_->setFocus();
}

void Form23::placeEditBox() {
    // Does nothing unless the box is shown over a real edited line, since resize and show events
    // also call it.
    if (!edit_->isVisible() || !form_ || form_->editedLine() < 0) return;
    QListWidgetItem* item = list_->item(form_->editedLine());
    if (!item) return;
    // The line's place is known only once the window and the list are laid out.
    if (layout()) layout()->activate();
    list_->doItemsLayout();
    const QRect r = list_->visualItemRect(item);
    const QPoint at = list_->viewport()->mapTo(this, r.topLeft());
    // The box sits one pixel above the line and is at least as tall as it needs to be.
    edit_->setGeometry(at.x(), at.y() - 1, r.width(), std::max(r.height() + 2, edit_->minimumSizeHint().height()));
}

void Form23::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    placeEditBox();
}

void Form23::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    placeEditBox();
}

// ---- Management

void Form23::newClicked() {
    // Row 0 is the new placeholder; `showLines` then opens the edit box over it.
    if (form_->startNew()) showLines(0);
}

void Form23::editClicked() {
    // With no row selected, `startEdit` gets -1, tells the user and leaves the dialog unchanged.
    if (form_->startEdit(list_->currentRow())) showEditing();
}

void Form23::deleteClicked() {
    if (form_->remove(list_->currentRow())) showLines(-1);
}

void Form23::saveClicked() {
    // Checked again because Return in the edit box can arrive when no edit is open.
    if (!form_ || form_->editing() == ProjectEditing::None) return;
    // No name comes back when the text has characters that cannot be stored, and the box stays
    // open.
    const auto name = ui::storableText(edit_, *prompter_);
    if (!name) return;  // the person was told which characters cannot be stored
    const int row = form_->save(*name);
    // A list that could not be written keeps the edit box open.
    if (form_->editing() == ProjectEditing::None) showLines(row);
}

void Form23::cancelEditClicked() {
    // The state is read before `cancelEdit` clears it; a cancelled new line is removed, so row 0
    // would then be another name and nothing is selected.
    const bool wasNew = form_->editing() == ProjectEditing::NewLine;
    const int row = form_->editedLine();
    form_->cancelEdit();
    showLines(wasNew ? -1 : row);
}

// Escape or the close box while editing only cancels the edit.
void Form23::reject() {
    if (form_ && form_->editing() != ProjectEditing::None) {
        cancelEditClicked();
        return;
    }
    QDialog::reject();
}

// ---- The picker

void Form23::addClicked() {
    // The dialog closes only when the form accepted the line; refusals leave it open.
    if (picker_->add(list_->currentRow())) accept();
}

void Form23::replaceClicked() {
    if (picker_->replace(list_->currentRow())) accept();
}

}  // namespace qvl

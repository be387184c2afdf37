/*
 * Builds the ribbon frame: a row of punch buttons made through add, a hidden "Hide Quick View"
 * button beside that row, and connections that turn clicks and menu choices into signals. Break
 * and Note open menus below their buttons, and IN, OUT and Break also report right clicks at
 * global positions. The setters find buttons by object name, so the names given to add must match
 * the names later passed to button(). setQuickView swaps the whole row for the hide button.
 */
#include "clock/clock_ribbon.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include "clock/punch.h"
#include "ui/look.h"

namespace qvl {

namespace {
// The rules are scoped by the object name "SSRibbon3" that the constructor sets, so renaming the
// frame drops the whole style.
const char* const kStyle =
    "#SSRibbon3 { background: #132a42; border-radius: 6px; }"
    "#SSRibbon3 QPushButton { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55;"
    " border-radius: 5px; padding: 5px 6px; font-weight: bold; font-size: 10pt; }"
    "#SSRibbon3 QPushButton:disabled { color: #8a8a8a; }";
}  // namespace

// The name becomes the button's object name, which is how button() and the setters find it again;
// the button is parented to the row widget and appended to the row's layout.
QPushButton* ClockRibbon::add(const char* name, const char* caption, int icon) {
    QPushButton* b = ui::iconButton(icon, caption, name, punchButtons_, 14);
    // Pinning the minimum width to the size hint stops the layout from squeezing the icon and
    // caption when the frame is narrow.
    b->setMinimumWidth(b->sizeHint().width());
    punchButtons_->layout()->addWidget(b);
    return b;
}

ClockRibbon::ClockRibbon(QWidget* parent) : QFrame(parent) {
    setObjectName("SSRibbon3");
    setStyleSheet(kStyle);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 5, 6, 5);
    punchButtons_ = new QWidget(this);
    auto* row = new QHBoxLayout(punchButtons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Stretch 1 gives the punch row all spare width, while the hide button added later keeps its
    // own size at the right edge.
    outer->addWidget(punchButtons_, 1);

    QPushButton* in = add("RibbonIn", " In", QStyle::SP_ArrowRight);
    QPushButton* out = add("RibbonOut", "  Out", QStyle::SP_ArrowLeft);
    QPushButton* brk = add("RibbonBreak", "Break", QStyle::SP_MediaPause);
    QPushButton* undo = add("RibbonUndo", "Undo", QStyle::SP_ArrowBack);
    QPushButton* edit = add("RibbonEdit", "Edit", QStyle::SP_FileDialogDetailedView);
    QPushButton* print = add("RibbonPrint", "Print", QStyle::SP_FileIcon);
    QPushButton* note = add("RibbonNote", "Note", QStyle::SP_FileDialogInfoView);
    QPushButton* comp = add("RibbonComp", "    Comp.", QStyle::SP_FileDialogListView);
    QPushButton* miles = add("RibbonMiles", "Miles", QStyle::SP_DriveHDIcon);
    // The stretch pushes Save to the far right of the row, apart from the other punch buttons.
    row->addStretch(1);
    QPushButton* save = add("RibbonSave", "Save", QStyle::SP_DialogSaveButton);

    // Created hidden; setQuickView shows it in place of the punch row.
    hideQuickView_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "Hide Quick View", this);
    hideQuickView_->setObjectName("HideQuickView");
    hideQuickView_->setCursor(Qt::PointingHandCursor);
    hideQuickView_->setVisible(false);
    outer->addWidget(hideQuickView_, 0, Qt::AlignRight);

    connect(in, &QPushButton::clicked, this, [this] { Q_EMIT punchClicked(PunchKind::In, false); });
    connect(out, &QPushButton::clicked, this, [this] { Q_EMIT punchClicked(PunchKind::Out, false); });
    auto* breakMenu = new QMenu(brk);
    // Starting a break is sent as an OUT punch and ending one as an IN punch, both with the break
    // flag set.
    breakMenu->addAction(punch_text::BreakStart, this, [this] { Q_EMIT punchClicked(PunchKind::Out, true); });
    breakMenu->addAction(punch_text::BreakEnd, this, [this] { Q_EMIT punchClicked(PunchKind::In, true); });
    // exec blocks until a choice is made or the menu is dismissed; the point below the button's
    // bottom-left corner is mapped to screen coordinates.
    connect(brk, &QPushButton::clicked, this, [brk, breakMenu] { breakMenu->exec(brk->mapToGlobal(QPoint(0, brk->height()))); });
    auto* noteMenu = new QMenu(note);
    noteMenu->addAction("Status Message", this, [this] { Q_EMIT noteChosen(true); });
    noteMenu->addAction("Add Comment To Card", this, [this] { Q_EMIT noteChosen(false); });
    connect(note, &QPushButton::clicked, this, [note, noteMenu] { noteMenu->exec(note->mapToGlobal(QPoint(0, note->height()))); });
    connect(undo, &QPushButton::clicked, this, &ClockRibbon::undoClicked);
    connect(miles, &QPushButton::clicked, this, &ClockRibbon::milesClicked);
    connect(save, &QPushButton::clicked, this, &ClockRibbon::saveClicked);
    connect(hideQuickView_, &QPushButton::clicked, this, &ClockRibbon::hideQuickViewClicked);
    connect(edit, &QPushButton::clicked, this, [this] { Q_EMIT editClicked(false); });
    connect(comp, &QPushButton::clicked, this, [this] { Q_EMIT editClicked(true); });
    // The caption is sent trimmed of surrounding spaces, so receivers compare against the bare
    // word.
    connect(print, &QPushButton::clicked, this, [this, print] { Q_EMIT otherClicked(print->text().trimmed()); });
    // Only the three punch buttons offer the carry-over menu; the click position is local to the
    // button and is mapped to global before it is emitted.
    for (QPushButton* b : {in, out, brk}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint& at) { Q_EMIT carryOverMenuRequested(b->mapToGlobal(at)); });
    }
    // Undo and Note start disabled until a caller turns them on.
    setUndoOffered(false);
}

void ClockRibbon::setQuickView(bool on) {
    // Hiding the row widget hides every punch button at once without changing each button's own
    // visibility, so the choices of setSelfEdit come back when the quick view ends.
    punchButtons_->setVisible(!on);
    hideQuickView_->setVisible(on);
}

void ClockRibbon::setUndoOffered(bool on) {
    // Undo and Note are always enabled and disabled together.
    button("RibbonUndo")->setEnabled(on);
    button("RibbonNote")->setEnabled(on);
}

void ClockRibbon::setSelfEdit(bool times, bool compensation) {
    button("RibbonEdit")->setVisible(times);
    button("RibbonComp")->setVisible(compensation);
}

// findChild searches recursively, so buttons inside the row widget are found; the name must be one
// given to add, because the setters use the result without checking it.
QPushButton* ClockRibbon::button(const char* name) const { return findChild<QPushButton*>(name); }

}  // namespace qvl

// The clock ribbon above the open card: IN, OUT, Break, Undo, Edit, Print,
// Note, Comp., Miles and Save, and the "Hide Quick View" button that stands
// in its place while a card is only looked at. It only reports clicks.
#pragma once

#include <QFrame>
#include <QPoint>
#include <QString>

#include "timecalc/rounding.h"

class QPushButton;

namespace qvl {

class ClockRibbon : public QFrame {
    Q_OBJECT
public:
    explicit ClockRibbon(QWidget* parent = nullptr);

    // Punch buttons for a card open for punching; only "Hide Quick View"
    // for a quick view.
    void setQuickView(bool on);
    // Undo and Note are offered after the first punch of an opening.
    void setUndoOffered(bool on);
    // The employee's self-edit right: "Edit" for times, "Comp." for
    // compensation; a button the right does not allow is not shown.
    void setSelfEdit(bool times, bool compensation);
    QPushButton* button(const char* name) const;

Q_SIGNALS:
    void punchClicked(qvl::PunchKind kind, bool breakPunch);
    void undoClicked();
    void milesClicked();
    void saveClicked();
    void hideQuickViewClicked();
    // The Note menu: the status message (true) or the card's comment.
    void noteChosen(bool statusMessage);
    // "Edit" (false) and "Comp." (true): the card editor.
    void editClicked(bool compensation);
    // Print (the caption).
    void otherClicked(const QString& caption);
    // A right click on IN, OUT or Break, at a global position.
    void carryOverMenuRequested(const QPoint& globalPos);

private:
    QPushButton* add(const char* name, const char* caption, int icon);

    QWidget* punchButtons_ = nullptr;
    QPushButton* hideQuickView_ = nullptr;
};

}  // namespace qvl

/*
 * Builds the framed panel shown in place of the listing while a time sheet runs: a bold heading,
 * the Escape hint in red, and a line naming the employee under review. Only that last label is
 * kept as a member, so reviewing() can replace its text as the run moves on and reviewingText()
 * can read it back.
 */
#include "reports/timesheet_progress.h"

#include <QLabel>
#include <QVBoxLayout>

#include "reports/timesheet_session.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace t = timesheet_window_text;

TimesheetProgressPanel::TimesheetProgressPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("progressPanel"));
    // QLabel derives from QFrame, so the object-name selector keeps the frame's border and
    // background off the labels, and the QLabel rule makes them draw with no border or background
    // of their own.
    setStyleSheet(QStringLiteral(
        "QFrame#progressPanel { background: #fffdf6; border: 1px solid #c9b98f; border-left: 6px solid #c9a14a;"
        " border-radius: 6px; }"
        "QLabel { border: none; background: transparent; }"));
    auto* preparing = new QLabel(QLatin1String(t::Preparing), this);
    preparing->setObjectName(QStringLiteral("preparing"));
    preparing->setFont(ui::font(14, true));
    preparing->setStyleSheet(QStringLiteral("color: #1f3b57;"));
    auto* esc = new QLabel(QLatin1String(t::PressEsc), this);
    esc->setObjectName(QStringLiteral("pressEsc"));
    esc->setFont(ui::font(10));
    esc->setStyleSheet(QStringLiteral("color: #b3261e;"));
    reviewing_ = new QLabel(QLatin1String(t::Reviewing), this);
    reviewing_->setObjectName(QStringLiteral("reviewing"));
    reviewing_->setFont(ui::font(10));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(28, 22, 28, 22);
    v->setSpacing(10);
    v->addWidget(preparing, 0, Qt::AlignHCenter);
    v->addWidget(esc, 0, Qt::AlignHCenter);
    v->addSpacing(8);
    v->addWidget(reviewing_, 0, Qt::AlignHCenter);
    setMinimumWidth(420);
}

void TimesheetProgressPanel::reviewing(const std::string& sortName) {
    // The name is trimmed and appended after two spaces; an empty name, as the window passes when
    // a run starts, leaves the bare caption followed by those two spaces.
    reviewing_->setText(QLatin1String(t::Reviewing) + QStringLiteral("  ") + ui::latin1(trim(sortName)));
}

QString TimesheetProgressPanel::reviewingText() const { return reviewing_->text(); }

}  // namespace qvl

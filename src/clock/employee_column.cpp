/*
 * Builds the employees' column: the clock face on top, then four action buttons whose clicks are
 * passed on as the column's own signals, so the clock window connects to the column rather than to
 * its buttons. The alarm's stop button starts hidden, and only showAlarmStop shows it; showTime
 * passes each tick on to the face.
 */
#include "clock/employee_column.h"

#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "clock/clock_face.h"
#include "ui/look.h"

namespace qvl {

EmployeeColumn::EmployeeColumn(const Settings& settings, const Clock& clock, QWidget* parent) : QWidget(parent) {
    face_ = new ClockFace(settings, clock, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(face_);
    column->addSpacing(12);
    // Each call makes, styles, wires and appends one button, so the order of the calls below is
    // the order on screen; the button is returned so a caller can keep it.
    auto add = [&](const char* name, const char* caption, QStyle::StandardPixmap icon, void (EmployeeColumn::*signal)()) {
        QPushButton* b = ui::iconButton(icon, caption, name, this);
        b->setProperty("class", "action");
        connect(b, &QPushButton::clicked, this, signal);
        column->addWidget(b);
        return b;
    };
    add("Image4", "Find Your Card", QStyle::SP_FileDialogContentsView, &EmployeeColumn::findCardClicked);
    add("Image31", "Messages", QStyle::SP_MessageBoxInformation, &EmployeeColumn::messagesClicked);
    add("IconButton7", "Alert Management", QStyle::SP_MessageBoxWarning, &EmployeeColumn::alertClicked);
    alarmStop_ = add("IconButton5", "Stop Alarm", QStyle::SP_MediaStop, &EmployeeColumn::alarmStopClicked);
    alarmStop_->setVisible(false);
    column->addStretch(1);
}

void EmployeeColumn::showTime() { face_->showTime(); }

void EmployeeColumn::showAlarmStop(bool on) { alarmStop_->setVisible(on); }

}  // namespace qvl

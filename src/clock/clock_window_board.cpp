// The clock window's way into the status board, the rack organiser and the
// card archive panels.
#include "cards/archive_window.h"
#include "clock/clock_window.h"
#include "clock/rack_organizer_window.h"
#include "clock/status_board_window.h"
#include "store/projects.h"

namespace qvl {

void Form1::openStatusBoard() {
    if (session_.open()) return;
    if (!managementPasswordGiven(PasswordPurpose::EmployeeStatus)) return;
    StatusBoardWindow w(employees_, readProjects(folder_), clock_.today(), state_.settings.dates, this);
    w.exec();
}

void Form1::openRackOrganizer() {
    if (session_.open()) return;
    RackOrganizer organizer(folder_, employees_);
    RackOrganizerWindow w(organizer, prompter_, hooks_.askPassword, this);
    if (w.exec() != QDialog::Accepted) return;
    // The racks as written, from the first rack of the page shown.
    session_.chooseRack(session_.rackButtons().page * 10 + 1);
    showRack();
}

void Form1::openArchive(bool retrieve) {
    if (session_.open()) return;
    if (retrieve)
        RetrieveWindow::Run(this, folder_, state_.settings.dates, clock_.today(), prompter_);
    else
        ArchiveWindow::Run(this, folder_, state_.settings.dates, clock_.today(), prompter_);
    EmpSlider(session_.rackPosition());
}

}  // namespace qvl

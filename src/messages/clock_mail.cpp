/*
 * Builds a fresh state on each check from the management mailbox, the birthday choice and list,
 * the bulletin watch and the alert file. It compares that state with the one kept from the
 * previous check and returns one change flag per area before storing the new state.
 */
#include "messages/clock_mail.h"

#include "messages/employee_alerts.h"

namespace qvl {

ClockMail::ClockMail(const ProgramFolder& folder, const Clock& clock, const DateFormats& dates)
    : folder_(folder), clock_(clock), dates_(dates) {}

ClockMailChanges ClockMail::check(const EmployeeSlots& slots) {
    ClockMailState s;
    s.managementNewMail = CheckMgrMail(folder_);
    s.choice = readBirthdayChoice(folder_);
    s.birthdays = birthdayList(slots, clock_.today(), s.choice);
    s.ticker = bulletin_.CheckBulletins(folder_, clock_.now(), dates_);
    // The announcement follows the bulletin (or stands alone) in the strip.
    if (s.choice != BirthdayChoice::Never && !s.birthdays.announcement.empty())
        s.ticker = s.ticker.value_or("") + "  " + s.birthdays.announcement;
    s.alertCount = countEmployeeAlerts(folder_);
    ClockMailChanges c;
    // checked_ is false before the first check, so every flag is set then and the window draws
    // everything once.
    c.managementMail = !checked_ || s.managementNewMail != state_.managementNewMail;
    c.birthdays = !checked_ || s.choice != state_.choice || !(s.birthdays == state_.birthdays);
    // A caption going from some text to none counts as a change, which lets the window stop the
    // strip.
    c.ticker = !checked_ || s.ticker != state_.ticker;
    c.alerts = !checked_ || s.alertCount != state_.alertCount;
    state_ = std::move(s);
    checked_ = true;
    return c;
}

int ClockMail::choose(BirthdayChoice choice) { return writeBirthdayChoice(folder_, choice); }

}  // namespace qvl

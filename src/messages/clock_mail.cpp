#include "messages/clock_mail.h"

namespace qvl {

ClockMail::ClockMail(const ProgramFolder& folder, const Clock& clock, const DateFormats& dates)
    : folder_(folder), clock_(clock), dates_(dates) {}

ClockMailState ClockMail::check(const EmployeeSlots& slots) {
    ClockMailState s;
    s.managementNewMail = CheckMgrMail(folder_);
    s.choice = readBirthdayChoice(folder_);
    s.birthdays = birthdayList(slots, clock_.today(), s.choice);
    s.ticker = bulletin_.CheckBulletins(folder_, clock_.now(), dates_);
    // The announcement follows the bulletin (or stands alone) in the strip.
    if (s.choice != BirthdayChoice::Never && !s.birthdays.announcement.empty())
        s.ticker = s.ticker.value_or("") + "  " + s.birthdays.announcement;
    state_ = s;
    return s;
}

int ClockMail::choose(BirthdayChoice choice) { return writeBirthdayChoice(folder_, choice); }

}  // namespace qvl

#include "messages/birthdays.h"

namespace qvl {

BirthdayChoice readBirthdayChoice(const ProgramFolder&) { return BirthdayChoice::Never; }
int writeBirthdayChoice(const ProgramFolder&, BirthdayChoice) { return 0; }
int birthdayListWindow(BirthdayChoice) { return 14; }
int birthdayAnnounceWindow(BirthdayChoice) { return 0; }
std::string BirthdayEntry::caption() const { return date + " - " + name; }
BirthdayList birthdayList(const std::array<EmployeeRecord, kEmployeeSlots + 1>&, const Date&, BirthdayChoice) {
    return {};
}

}  // namespace qvl

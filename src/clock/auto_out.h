// Automatic clock-out: the stamps a punch leaves in the shared table of
// clock-ins ("AC.dat", store/auto_clock_table.h) and the OUT written onto the
// card of an employee who forgot to clock out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/auto_clock_table.h"
#include "store/card.h"
#include "store/datetime.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl {

// "9" (an IN) or "8" (an OUT), then hhmm and MMDD, as a number.
int32_t punchStamp(bool in, const DateTime& t);
// The stamp update of a punch on the card at `cardPath` (kept relative to
// the program folder, see stampCardPath).
void stampPunch(AutoClockRecord& r, bool in, const DateTime& now, int slot, const std::string& cardPath);
// The moment of an IN stamp: its time on its month and day of the year that
// puts it at or before `now` (an IN of 31 December seen on 1 January is
// last year's).
std::optional<DateTime> stampMoment(int32_t stamp, const DateTime& now);
// "Auto Clock Out After" hours in minutes; nothing when blank or not a number.
std::optional<int> autoClockOutMinutes(std::string_view hoursText);

struct AutoOutDone {
    int slot = 0;
    DateTime out;
    std::string cardPath;
    std::string notifyLine;  // the " OUT Auto-Clock Out " line
};

// A station stopped between writing a card and writing its clock-in stamp
// leaves an IN that the automatic clock-out would never close. For every
// employee with automatic clock-out hours whose open card, not in use on a
// station, ends today with an IN that the stamps do not know (their last
// stamp is not today's, or is an OUT before that IN), the stamp is taken
// from the card. Stamps carry no year, so only today's INs are restored.
// Returns the slots whose stamps were restored.
// Whether the card ends today with an IN of an employee clocked out
// automatically that the stamps `stamps` do not know.
bool clockInStampMissing(const EmployeeRecord& emp, const Card& card, const AutoClockRecord& stamps,
                         const DateTime& now, const Settings& settings);
std::vector<int> reconcileClockInStamps(const ProgramFolder& folder, const EmployeeStore& employees,
                                        const DateTime& now, const Settings& settings);

// Clocks out every employee whose IN is older than their automatic
// clock-out hours and who has not clocked out since. A card another station
// holds open is left for a later run, so the OUT cannot be lost when that
// station saves the card; under the card's lock the stamp is read again, so
// two stations running at once write the OUT only once. A stamp whose card
// cannot be found, read or written stays, and the employee's status with it,
// so that no OUT is reported that the card does not hold. Stamps lost with
// a stopped station are restored first (`reconcileClockInStamps`).
std::vector<AutoOutDone> Auto_Out(const ProgramFolder& folder, EmployeeStore& employees, const DateTime& now,
                                  const Settings& settings);

}  // namespace qvl

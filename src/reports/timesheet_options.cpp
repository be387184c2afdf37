/*
 * Builds the texts for the weekly basis and override boxes, and the refusal shown when the basis
 * day falls later in the week than the start day. Also splits a date range into basis weeks.
 * WeeklyBasisFindDates gives each day a week number, and the BasisWeeks accessors select days by
 * that number.
 */
#include "reports/timesheet_options.h"

#include "store/text.h"

namespace qvl {

namespace {

std::string dayInCapitals(int weekday) { return upper(weekdayName(weekday)); }

}  // namespace

std::optional<std::string> weeklyBasisRefusal(const TimesheetOptions& o, const std::string& longDate) {
    const int startDay = o.start.weekday();
    // Allowed when there is no basis day (0 or less) or when its number is at most the start's
    // weekday. With a start on day 4, basis 2 passes and basis 6 is refused.
    if (o.basisDay < 1 || o.basisDay <= startDay) return std::nullopt;
    const std::string start = dayInCapitals(startDay);
    return "The Weekly Basis setting is invalid. \n\n"
           "The WEEKLY BASIS is set to " + dayInCapitals(o.basisDay) + " which is greater than the\n"
           "timesheet STARTING DAY of " + start + " (" + formatDate(o.start, longDate) + ")          \n\n"
           "The WEEKLY BASIS setting must begin prior or equal to " + start + " or you must     \n"
           "advance the timesheet STARTING DATE to a day equal or greater than\n"
           "the day you wish to set WEEKLY BASIS to.   ";
}

std::string weeklyBasisSpinnerText(int basisDay, const Date& startDate, const std::string& longDate) {
    const std::string start = dayInCapitals(startDate.weekday());
    return "The Weekly Basis setting is invalid. \n\n"
           "You are attempting to set the day to " + dayInCapitals(basisDay) + " which is greater than\n"
           "the timesheet STARTING DAY of " + start + " (" + formatDate(startDate, longDate) + ")          \n\n"
           "The WEEKLY BASIS setting must begin prior or equal to " + start + " or you must     \n"
           "advance the timesheet STARTING DATE to a day equal or greater than the\n"
           "day you wish to set WEEKLY BASIS to.   ";
}

std::string basisDayText(int basisDay) {
    // The second name is the day before the basis day, wrapping from 1 to 7, so basis 1 pairs
    // weekdayName(1) with weekdayName(7).
    if (basisDay < 1 || basisDay > 7) return " Does Not Apply";
    return std::string(" ") + weekdayName(basisDay) + " - " + weekdayName(basisDay == 1 ? 7 : basisDay - 1);
}

std::string overrideText(int overrideHours) {
    // Every value at or below kOverrideNone reads "None".
    return overrideHours <= kOverrideNone ? "None" : std::to_string(overrideHours) + " hrs.";
}

std::vector<Date> BasisWeeks::priorDays() const {
    std::vector<Date> out;
    for (const BasisDay& d : days)
        if (d.week < 0) out.push_back(d.date);
    return out;
}

std::vector<Date> BasisWeeks::daysOfWeek(int week) const {
    std::vector<Date> out;
    for (const BasisDay& d : days)
        if (d.week == week) out.push_back(d.date);
    return out;
}

BasisWeeks WeeklyBasisFindDates(const Date& start, const Date& end, int basisDay) {
    BasisWeeks b;
    // A basis day out of range, or an end before the start, gives no days and zero weeks.
    if (basisDay < 1 || basisDay > 7 || end < start) return b;
    // The days of the first week before the start date.
    const int back = (start.weekday() - basisDay + 7) % 7;
    for (int i = back; i >= 1; --i) b.days.push_back({start.addDays(-i), -1});
    int week = 0;
    for (Date d = start; d <= end; d = d.addDays(1)) {
        // The start always opens week 1, even when it is itself a basis day, because both tests
        // together add only one. Each later basis day opens the next week: with a start on day 4
        // and basis 2, the next day-2 date begins week 2.
        if (week == 0 || d.weekday() == basisDay) ++week;
        b.days.push_back({d, week});
    }
    b.weeks = week;
    return b;
}

}  // namespace qvl

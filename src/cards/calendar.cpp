#include "cards/calendar.h"

namespace qvl {

// Placeholder until the calendar is written.
namespace calendar_text {
const char* const ArchiveTooRecent = "";
}
const char* calendarCaption(CalendarMode) { return ""; }
bool pairedMode(CalendarMode) { return false; }
CalendarMode partnerMode(CalendarMode m) { return m; }
bool closesAfterInsert(CalendarMode) { return false; }
CalendarMonth calendarMonth(int year, int month, int) { return {year, month, {}, {}, -1}; }
CalendarMonth stepMonth(const CalendarMonth& shown, int, int) { return shown; }
CalendarSession::CalendarSession(CalendarMode mode, CalendarDates dates, const Date& today)
    : mode_(mode), dates_(dates), today_(today) {}
Date CalendarSession::editedDate() const { return today_; }
void CalendarSession::step(int) {}
void CalendarSession::pick(int) {}
void CalendarSession::switchToPartner() {}
CalendarInsert CalendarSession::insert() { return {}; }
void CalendarSession::showEdited() {}

}  // namespace qvl

// The choices a time sheet is made with, the weekly basis check and the
// basis weeks (`WeeklyBasisFindDates`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"

namespace qvl {

enum class SheetKind { Hours, Mileage };

inline constexpr int kOverrideNone = 19;  // the weekly override's "None"

struct TimesheetOptions {
    Date start;
    Date end;
    int basisDay = 0;                   // 0 no weekly basis, 1..7 Sunday..Saturday
    int overrideHours = kOverrideNone;  // 19 none, 20..300 weekly threshold in hours
    SheetKind kind = SheetKind::Hours;
    bool byProjects = false;            // mileage sheet: list the project lines
    bool earnings = true;               // off: every amount shows "- - - - - - -"
    bool emptyCards = true;             // off: employees without hours or leave are left out
    bool projects = false;              // hours per project
    bool details = false;               // lines whose values are all zero too
    std::optional<std::string> project; // the chosen project (trimmed); nothing: all projects

    // The project box's text: "All Projects" or the project's name.
    std::string projectFilterText() const { return project ? *project : "All Projects"; }
    // Week by week: a basis day that differs from the start's weekday.
    bool weeklyBasis() const { return basisDay != 0 && basisDay != start.weekday(); }
};

// The refusal of a basis day later in the week than the start date's
// weekday, with the text shown when the sheet is created ("Invalid
// Setting"); nothing when the basis day is allowed. `longDate` is the
// long date pattern the start date is shown in.
std::optional<std::string> weeklyBasisRefusal(const TimesheetOptions& o, const std::string& longDate);
// The same check's text when the basis day is moved past the start day.
std::string weeklyBasisSpinnerText(int basisDay, const Date& start, const std::string& longDate);
inline constexpr const char* kInvalidSettingTitle = "Invalid Setting";

// The basis day box: " Monday - Sunday", or " Does Not Apply" for 0.
std::string basisDayText(int basisDay);
// The override box: "None" for 19, else "40 hrs.".
std::string overrideText(int overrideHours);

// One day of the basis weeks: its week number, negative for the days
// before the start date that belong to the first week (the prior days).
struct BasisDay {
    Date date;
    int week = 0;
};

struct BasisWeeks {
    std::vector<BasisDay> days;  // the prior days first, then start .. end
    int weeks = 0;               // the number of weeks from the start date on

    std::vector<Date> priorDays() const;
    std::vector<Date> daysOfWeek(int week) const;
};

// `WeeklyBasisFindDates`: the days from the start to the end date, the days
// before the first basis day forming week 1 and each basis day beginning
// the next week; in front, the days from the basis day before the start
// up to the day before it, numbered −1.
BasisWeeks WeeklyBasisFindDates(const Date& start, const Date& end, int basisDay);

}  // namespace qvl

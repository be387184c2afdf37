// The time sheet's computation: the cards of the chosen employees over a
// date range, card by card (`NormalDisplay`) or week by week on a weekly
// basis (`ShowWeeklyBasis`), summed into one section per employee and the
// sheet's totals. The lines shown are made from this by the listing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/timesheet_cards.h"
#include "reports/timesheet_figures.h"
#include "reports/timesheet_options.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl {

// One employee's section, named and described by the employee's last card.
struct EmployeeSection {
    std::string name;          // EmployeeName, trimmed
    std::string number;        // EmployeeNumber, trimmed
    std::string ssn;           // the identification number, trimmed
    std::string exemptions;    // trimmed
    std::string filingStatus;  // the code as stored, trimmed
    SheetFigures figures;
    ProjectTallies projects;
};

// A card that could not be read; the sheet is made without it.
struct UnreadCard {
    std::string path;
    std::string why;
};

struct TimesheetResult {
    std::vector<EmployeeSection> sections;  // the employees listed
    std::vector<std::string> navigation;    // every employee whose cards were read, in order
    SheetFigures totals;                    // every employee read
    ProjectTallies projects;                // all employees
    std::vector<UnreadCard> unreadable;
    bool weeklyBasis = false;
    bool cancelled = false;

    bool empty() const { return sections.empty(); }
};

// Polled once per card; true stops the run (the result is then marked
// cancelled and holds nothing).
using CancelCheck = std::function<bool()>;
// Told the sort name of the employee whose card the run reads next, so a
// window can say whom it is reviewing.
using ReviewingNote = std::function<void(const std::string& sortName)>;

// Makes the sheet for `employees` (in the chooser's order; the sheet sorts
// by name). Weekly-basis mode when `o.weeklyBasis()`; the caller has
// refused an invalid basis day (weeklyBasisRefusal) before.
TimesheetResult RunTimesheet(const ProgramFolder& folder, const std::vector<SheetEmployee>& employees,
                             const TimesheetOptions& o, const Settings& settings, const CancelCheck& cancel = {},
                             const ReviewingNote& reviewing = {});

}  // namespace qvl

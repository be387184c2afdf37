// qvl timesheet: the time sheet or mileage sheet of a date range as JSON,
// as the listed lines, or as the export file's text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/print_document.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

enum class SheetFormat { Json, Listing, Condensed, Export, CondensedExport, Pdf, CondensedPdf };

struct TimesheetCmdOptions {
    Date from;
    Date to;
    std::optional<int> slot;              // one current employee; all of them when neither is given
    std::optional<long long> pastNumber;  // one past employee
    bool allPast = false;                 // every past employee
    std::optional<std::string> project;   // as typed (UTF-8)
    int basisDay = 0;                     // 0 none, 1..7 Sunday..Saturday
    int overrideHours = 19;               // 19 none
    bool mileage = false;
    bool byProject = false;
    bool earnings = true;
    bool emptyCards = true;
    bool projects = false;
    bool details = false;
    SheetFormat format = SheetFormat::Json;
};

struct TimesheetCmdResult {
    int status = 0;                     // kDone, kProblems or kUsage
    std::string out;                    // the sheet
    PrintDocument printed;              // the printed pages (pdf formats)
    std::vector<std::string> problems;  // one line each for stderr
};

TimesheetCmdResult timesheetCommand(const ProgramFolder& folder, const TimesheetCmdOptions& o,
                                    const Settings& settings);

// "sun" .. "sat" (any case) as 1..7; nothing for other texts.
std::optional<int> basisDayFromName(const std::string& name);

}  // namespace qvl::cli

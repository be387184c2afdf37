// The cards a time sheet reads: the employees it may cover (`FindEmp`'s
// choices) and the cards of each that cover a day of a date range
// (`FindEmp`, `FindPrevHrs`). Nothing here changes a file.
#pragma once

#include <string>
#include <vector>

#include "store/card_batch.h"
#include "store/datetime.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl {

struct SheetEmployee {
    std::string sortName;    // "Adams, Ann Q  101": the order of the sheet
    std::string cardFolder;  // the card folder's name under the cards folder
    int slot = 0;            // current employees
    long long number = 0;    // past employees: the numeric employee number
};

// The current employees in the order of the clock's employee list.
std::vector<SheetEmployee> currentSheetEmployees(const EmployeeStore& employees);
// The past employees in file order.
std::vector<SheetEmployee> pastSheetEmployees(const ProgramFolder& folder);

// One card of the sheet card list.
struct SheetCard {
    std::string sortName;
    std::string path;
    std::string fileName;
    Date first;
    Date last;
};

// `FindEmp`: each employee's cards that cover a day from `first` to `last`,
// ordered by sort name, then by date, then by file name. An employee
// without a card folder has no cards. Whether a card holds the chosen
// project is decided when the card is read. With `reader`, each card
// folder is listed through it, once for the choice and the reading.
std::vector<SheetCard> FindEmp(const ProgramFolder& folder, const std::vector<SheetEmployee>& employees,
                               const Date& first, const Date& last, const DateFormats& f,
                               CardBatchReader* reader = nullptr);

// `FindPrevHrs`: the paths of one employee's cards that cover a day from
// `first` to `last`, in the folder's name order.
std::vector<std::string> FindPrevHrs(const ProgramFolder& folder, const std::string& cardFolder, const Date& first,
                                     const Date& last, const DateFormats& f);

}  // namespace qvl

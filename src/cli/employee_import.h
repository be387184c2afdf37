// Writing imported employees into the employee file: the checks that keep
// a bad import from reaching the stations, and the slot-wise write that
// leaves every other slot as the stations left it.
#pragma once

#include <string>
#include <vector>

#include "cli/employee_json.h"
#include "store/employee.h"

namespace qvl::cli {

// Refuses, with the key named (InputError), what the clock cannot work
// with: an InUse other than -1 or 0, a current employee with a PIN of
// fewer than 4 characters, a text with a control character, and two
// current employees with one employee number (they would share one card
// folder). `store` holds the table the import goes into; slots the import
// replaces are judged by their new records.
void checkImportedEmployees(const std::vector<ImportedEmployee>& imported, const EmployeeStore& store);

// Writes the imported slots into the folder's employee file, one record
// and its index flag at a time; a missing file is created whole first.
// A file that is not a whole number of records is refused. Returns an
// empty text on success, else what went wrong.
[[nodiscard]] std::string writeImportedEmployees(const ProgramFolder& folder, std::vector<ImportedEmployee> imported,
                                                 EmployeeStore& store);

}  // namespace qvl::cli

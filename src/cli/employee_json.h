// Employee records as JSON objects: "slot" and every field of the record by
// its name, texts plain.
#pragma once

#include "cli/json_fields.h"
#include "store/employee.h"

namespace qvl::cli {

// `r` must hold plain texts.
Json employeeToJson(int slot, const EmployeeRecord& r);

struct ImportedEmployee {
    int slot = 0;
    EmployeeRecord record;  // plain texts
};

// Reads one object; `prefix` names it in errors ("[2]."). Throws
// InputError for an unknown key, a wrong type, a text longer than its
// field, or a missing or impossible slot.
ImportedEmployee employeeFromJson(const Json& j, const std::string& prefix);

}  // namespace qvl::cli

// Saving one employee's slot without losing what other stations wrote:
// the slot is read again from disk and only the fields the editor changed
// are laid over it.
#pragma once

#include <optional>

#include "store/employee.h"
#include "store/program_folder.h"

namespace qvl {

// `onDisk` with every field that differs between `before` (the record when
// editing began) and `edited` taken from `edited`. All records plain.
EmployeeRecord mergeEdited(const EmployeeRecord& before, const EmployeeRecord& edited, const EmployeeRecord& onDisk);

// The slot as it is on disk, plain; nothing when it cannot be read or is
// not in use.
std::optional<EmployeeRecord> readSlotFromDisk(const ProgramFolder& folder, int slot);

}  // namespace qvl

// What an employee record must be before it is stored where the clock
// reads it, whichever way it arrives (the editor, an import, a transport
// folder): the checks of one record, and the card folder that no two
// current employees may share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/employee.h"

namespace qvl {

struct EmployeeRecordProblem {
    std::string key;   // the field ("InUse", "PIN", "LastName", ...)
    std::string what;  // "is 5; it must be -1 (in use) or 0 (free)"
};

// The first reason a plain record cannot be stored: an InUse other than -1
// or 0, a text holding a control character, a current employee's PIN of
// fewer than 4 characters; nothing when it can.
std::optional<EmployeeRecordProblem> employeeRecordProblem(const EmployeeRecord& plain);

// The card folder as the file system tells names apart: without regard to
// letter case.
std::string cardFolderKey(const EmployeeRecord& plain);

// The slot, other than `slot`, of a current employee of `store` whose card
// folder is the one `plain` names (cards of both would mix in one folder);
// 0 when there is none.
int slotSharingCardFolder(const EmployeeStore& store, int slot, const EmployeeRecord& plain);

// "the card folder NAME is already the folder of slot N": why a record
// that would share a folder is refused.
std::string sharedCardFolderText(const EmployeeRecord& plain, int otherSlot);

// What is wrong with the whole records of the employee file's bytes (a
// trailing part record is the caller's to judge), one phrase a problem
// ("slot 3: InUse is 5, neither -1 (in use) nor 0 (free)"): an InUse other
// than -1 or 0, texts of a slot in use that do not decode to printable
// characters, two slots in use with one employee number, or with one card
// folder.
std::vector<std::string> employeeFileProblems(std::string_view bytes);
// The same for the past employees' file, whose records are plain: a
// record whose texts are not printable.
std::vector<std::string> pastEmployeeFileProblems(std::string_view bytes);

}  // namespace qvl

// A read-only health check of a program folder: record files of the wrong
// length, cards that cannot be read or hold texts that do not decode,
// card names that do not parse, lock files without a card, and a slot
// index that does not match the employee file.
#pragma once

#include <string>
#include <vector>

#include "store/format.h"
#include "store/program_folder.h"

namespace qvl::cli {

struct CheckReport {
    std::vector<std::string> problems;  // "relative/path: what is wrong"
    int filesChecked = 0;
    std::string locks;  // the file lock that works in the folder, "none", or why it was not tested
};

// Reads every data file of the folder and changes nothing (testing the
// locks makes and removes one hidden probe file).
CheckReport checkFolder(const ProgramFolder& folder, const DateFormats& formats);

}  // namespace qvl::cli

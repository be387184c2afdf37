// A read-only health check of a program folder: record files of the wrong
// length, cards that cannot be read or hold texts that do not decode,
// card names that do not parse, two cards of one employee on the same
// dates, a card whose closed flag and name disagree, lock files without a
// card, a slot index, a status or a clock-in stamp that disagrees with the
// employee file or the cards, folders that are links, files the current
// user cannot read.
#pragma once

#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

struct CheckReport {
    std::vector<std::string> problems;  // "relative/path: what is wrong"
    int filesChecked = 0;
    std::string locks;  // the file lock that works in the folder, "none", or why it was not tested
};

// Reads every data file of the folder and changes nothing (testing the
// locks makes and removes one hidden probe file). Card names are read in
// the formats of `settings`; statuses and stamps are held against the
// cards of the day of `now`.
CheckReport checkFolder(const ProgramFolder& folder, const Settings& settings, const DateTime& now);

}  // namespace qvl::cli

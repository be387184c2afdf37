// What an interruption can leave in one employee's card folder, found from
// the names and closed flags of its cards: two cards that cover a date in
// common (the time sheet would count those days twice), among them the
// closed copy a close or re-open of an earlier version left beside the open
// card, and a card whose closed flag and name disagree (a close or re-open
// stopped between writing the flag and renaming the file).
#pragma once

#include <string>
#include <vector>

#include "store/format.h"

namespace qvl {

struct CardFolderFinding {
    enum class Kind {
        Overlap,         // `name` and `other` share at least one date
        InterruptedTwin, // `name` (closed) is `other` (open) but for the closed flag
        FlagNameMismatch // `name` is marked closed with an open name, or open with a closed name
    };
    Kind kind = Kind::Overlap;
    std::string name;
    std::string other;
    bool closedFlag = false;  // FlagNameMismatch: what the file's flag says
};

// The findings of the card folder `dir` (card names in the formats `f`),
// in name order. Reads only the closed flag of each card, and the two cards
// of an overlap whole.
std::vector<CardFolderFinding> cardFolderFindings(const std::string& dir, const DateFormats& f);

// One line for a finding, without the folder: "A and B cover ...".
std::string cardFolderFindingText(const CardFolderFinding& finding);

}  // namespace qvl

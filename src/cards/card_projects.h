// The project records of a card buffer, as the card editor's project picker
// changes them: one more entry record for a project, or the shown record
// booked to another project. The card file is written by the editor's Save.
#pragma once

#include <optional>
#include <string>

#include "store/card.h"
#include "store/prompter.h"

namespace qvl {

// "Add": a new entry record at the end of the card whose project is `name`
// (trimmed) and whose other fields start blank, as card creation starts the
// records after the first (no times, miles or notes; the header stays in
// record 1). Refused with " Maximum Projects" when the card already holds
// ten records, and without a word for a blank name (a record without a
// project name would stop the card from being written scrambled). Returns
// the new record's index.
std::optional<int> addCardProject(Card& card, const std::string& name, Prompter& prompter);

// "Replace": the project of record `record` (an index into the records)
// becomes `name` (trimmed). False, nothing changed, for a record the card
// does not have or a blank name.
bool replaceCardProject(Card& card, int record, const std::string& name);

namespace card_projects_text {
inline constexpr const char* MaxProjects =
    "This card already contains the maximum of 10 projects.     \n"
    "You need to delete a project before adding a new one.";
inline constexpr const char* MaxProjectsTitle = " Maximum Projects";
}  // namespace card_projects_text

}  // namespace qvl

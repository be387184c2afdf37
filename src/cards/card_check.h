// What a time card file must be for the clock, the totals and the time
// sheet to read it as it is meant: whole records, a project count the file
// holds, a project name in each record, texts that decode to printable
// characters, time entries that read as times on their dates and lie on the
// card's days, and days that match the dates of the file's name. One set of
// rules for `qvl check` and for every card that arrives from outside (a
// transport folder, a backup) before it replaces anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"

namespace qvl {

struct CardNameDates {
    Date start;
    Date end;
};

// The dates of "start - end.Crd" or of a closed card's name ("start - end"
// + "...Closed..." + ".Crd"); nothing when the name is neither, or its
// dates are not in order or more than seven days apart.
std::optional<CardNameDates> parseCardFileName(const std::string& name, const DateFormats& f);

// What is wrong with `bytes` as the card file `name`, one phrase a problem
// (to follow "NAME: "), in the order found; empty when the card is sound.
std::vector<std::string> cardFileProblems(std::string_view bytes, const std::string& name, const DateFormats& f);

}  // namespace qvl

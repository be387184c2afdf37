// qvl card list / close / reopen / delete: the manager panel's card search
// and its status commands, on the same core operations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card_list.h"
#include "store/datetime.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

struct CardListOptions {
    std::optional<Date> from;  // today when not given
    std::optional<Date> to;    // today when not given
    std::optional<int> slot;   // a current employee; all of them when neither is given
    std::optional<long long> pastNumber;
    std::optional<std::string> project;  // as typed (UTF-8)
};

struct CardCommandResult {
    int status = 0;                     // kDone, kProblems or kUsage
    std::string out;                    // for stdout
    std::vector<std::string> problems;  // one line each for stderr
};

// The cards `qvl card list` lists for `options`, in the panel's order, into
// `cards`. A result with a status other than kDone says why nothing was
// chosen.
CardCommandResult selectListedCards(const ProgramFolder& folder, const CardListOptions& options,
                                    const Settings& settings, const Date& today, std::vector<ListedCard>& cards);

// The cards of the employees that cover a day of the range, as a JSON array
// in the panel's order. Like the panel, it removes stale lock files and
// files too short to be cards from the card folders it reads.
CardCommandResult cardListCommand(const ProgramFolder& folder, const CardListOptions& options,
                                  const Settings& settings, const Date& today);

enum class CardStatusAction { Close, Reopen, Delete };

// One card file named on the command line: as given, and its path.
struct CardFileArg {
    std::string given;
    std::string path;
};

// Closes, re-opens or deletes each card in turn; close and re-open print
// the card's path afterwards (relative to the folder when inside it).
CardCommandResult cardStatusCommand(const ProgramFolder& folder, CardStatusAction action,
                                    const std::vector<CardFileArg>& files, const Settings& settings,
                                    const DateTime& now);

}  // namespace qvl::cli

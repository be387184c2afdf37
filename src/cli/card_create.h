// qvl card create: the cards of one or more pay periods for the employees,
// as the card creation window makes them, with the window's settings from
// "NCards.TXT" and a fixed answer to every date conflict.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_creation.h"
#include "store/program_folder.h"
#include "store/settings.h"

namespace qvl::cli {

struct CardCreateOptions {
    Date start;
    std::optional<PayPeriodKind> kind;  // the settings' kind when not given
    int sets = 1;
    std::vector<int> slots;             // every employee listed when empty
    std::vector<std::string> projects;  // as typed (UTF-8); "General Purpose" when empty
    ConflictAnswer onConflict = ConflictAnswer::Skip;
};

struct CardCreateResult {
    int status = 0;                     // kDone, kProblems or kUsage
    std::string json;                   // for stdout; empty when nothing was tried
    std::vector<std::string> problems;  // one line each for stderr
};

// "1week", "2week", "bimonthly", "monthly", "1day" .. "6day".
std::optional<PayPeriodKind> kindFromName(std::string_view name);
std::optional<ConflictAnswer> conflictAnswerFromName(std::string_view name);

// Checks the request against the folder's employees and settings, then
// creates the cards. Nothing is written when the request is refused.
CardCreateResult createCardsCommand(const ProgramFolder& folder, const CardCreateOptions& options,
                                    const Settings& settings, const Date& today);

}  // namespace qvl::cli

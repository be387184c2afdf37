// A card's totals as JSON, as the card display computes them.
#pragma once

#include <optional>
#include <string>

#include "cli/json_fields.h"
#include "store/card.h"
#include "store/settings.h"

namespace qvl::cli {

struct TotalsRequest {
    int project = 1;   // 1..ProjectCount, or 0 for the all-projects view
    int hrFormat = 0;  // the "HrFormat" setting
};

// The card of the same card folder that starts on the day after the last
// day of `card`, read and unscrambled; nothing when there is none.
std::optional<Card> findNextCard(const std::string& cardPath, const Card& card, const DateFormats& f);

// `path` is where `card` was read; the next card is looked up beside it.
Json cardTotalsJson(const std::string& path, const Card& card, const TotalsRequest& request, const Settings& settings);

}  // namespace qvl::cli

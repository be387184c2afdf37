// A card's totals as JSON, as the card display computes them.
#pragma once

#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "cli/json_fields.h"
#include "store/card.h"
#include "store/settings.h"
#include "timecalc/totals.h"

namespace qvl::cli {

struct TotalsRequest {
    int project = 1;   // 1..ProjectCount, or 0 for the all-projects view
    int hrFormat = 0;  // the "HrFormat" setting
    // Only what lies within these days is counted (as the time sheet does).
    std::optional<DateRange> range;
};

// A card's totals as a JSON object (text, indented by two): "days",
// "regular", "overtime", "overtime_a", "overtime_b", "compensation",
// "miles", "tips", "rate_adjust1". `path` is where `card` was read; the
// next card is looked up beside it.
std::string cardTotalsText(const std::string& path, const Card& card, const TotalsRequest& request,
                           const Settings& settings);

// One card of a batch: the path as given (and printed) and the path on disk.
struct TotalsItem {
    std::string shown;
    std::string path;
};

// The totals of many cards, each given to `emit` as the object
// cardTotalsText gives, with its "path" last, indented as a member of an
// array. Each card folder is listed once,
// and a card read as the next card of the one before it is not read again,
// so cards of a folder taken in date order are each read once. A card that
// cannot be read, or lacks the requested project, is told to `problem` and
// left out.
void cardTotalsOfMany(const std::vector<TotalsItem>& items, const TotalsRequest& request, const Settings& settings,
                      const std::function<void(const std::string&)>& emit,
                      const std::function<void(const std::string&)>& problem);

// Every "*.Crd" of the card folders under `cardsRoot` ("QVLCards"), folder
// by folder and each folder's cards in the order of their start dates;
// with a range, only cards whose name's dates meet it. `shownRoot` is put
// before each card's folder and name in `shown`.
std::vector<TotalsItem> allCards(const std::string& cardsRoot, const std::string& shownRoot, const DateFormats& f,
                                 const std::optional<DateRange>& range);

}  // namespace qvl::cli

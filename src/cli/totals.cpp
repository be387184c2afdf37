#include "cli/totals.h"

#include <cmath>

#include "store/neighbour_cards.h"
#include "timecalc/money.h"
#include "store/text.h"
#include "timecalc/entry.h"
#include "timecalc/totals.h"

namespace qvl::cli {

namespace {

// The order in which the totals list the nine codes.
constexpr CompCode kCompOrder[] = {CompCode::PHT, CompCode::PBT, CompCode::VT, CompCode::PVT, CompCode::SL,
                                   CompCode::PSL, CompCode::PCT, CompCode::PT, CompCode::PPT};

// Miles are whole numbers on every card the clock writes; keep them so.
Json milesJson(double miles) {
    if (std::floor(miles) == miles && std::fabs(miles) < 1e15) return static_cast<int64_t>(miles);
    return miles;
}

}  // namespace

std::optional<Card> findNextCard(const std::string& cardPath, const Card& card, const DateFormats& f) {
    std::optional<LoadedCard> next = qvl::findNextCard(cardPath, card, f);
    if (!next) return std::nullopt;
    return std::move(next->card);
}

Json cardTotalsJson(const std::string& path, const Card& card, const TotalsRequest& request, const Settings& settings) {
    Settings s = settings;
    s.hrFormat = request.hrFormat;
    const std::optional<LoadedCard> next = qvl::findNextCard(path, card, s.dates);
    const CardTotals t = ComputeCardTotals(card, request.project == 0 ? kAllProjects : request.project - 1,
                                           next ? &next->card : nullptr, s);

    Json days = Json::array();
    for (int d = 0; d < t.dayCount; ++d) {
        const DayTotals& day = t.days[static_cast<size_t>(d)];
        Json j = Json::object();
        j["date"] = latin1ToUtf8(day.date ? formatDate(*day.date, s.dates.card)
                                          : card.header().DayDates[static_cast<size_t>(d + 1)]);
        j["regular"] = day.regular;
        j["overtime"] = day.overtime;
        j["worked"] = day.worked;
        j["adjusted"] = day.shiftAdjusted;
        j["marker"] = trim(std::string(1, day.marker()));
        days.push_back(std::move(j));
    }
    Json comp = Json::object();
    for (CompCode c : kCompOrder) comp[compCodeText(c)] = t.comp[c];

    Json j = Json::object();
    j["days"] = std::move(days);
    j["regular"] = t.regular;
    j["overtime"] = t.overtime;
    j["overtime_a"] = t.overtimeA;
    j["overtime_b"] = t.overtimeB;
    j["compensation"] = std::move(comp);
    j["miles"] = milesJson(t.miles);
    j["tips"] = declaredTipsText(card);
    j["rate_adjust1"] = t.rateAdjust1Minutes;
    return j;
}

}  // namespace qvl::cli

#include "cli/totals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "store/files.h"
#include "store/format.h"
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

namespace {

Json totalsJson(const Card& card, const Card* next, const TotalsRequest& request, const Settings& s) {
    TotalsOptions options;
    options.range = request.range;
    const CardTotals t =
        ComputeCardTotals(card, request.project == 0 ? kAllProjects : request.project - 1, next, s, options);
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

Settings withHrFormat(const Settings& settings, int hrFormat) {
    Settings s = settings;
    s.hrFormat = hrFormat;
    return s;
}

}  // namespace

Json cardTotalsJson(const std::string& path, const Card& card, const TotalsRequest& request, const Settings& settings) {
    const Settings s = withHrFormat(settings, request.hrFormat);
    const std::optional<LoadedCard> next = qvl::findNextCard(path, card, s.dates);
    return totalsJson(card, next ? &next->card : nullptr, request, s);
}

Json cardTotalsArray(const std::vector<TotalsItem>& items, const TotalsRequest& request, const Settings& settings,
                     const std::function<void(const std::string&)>& problem) {
    const Settings s = withHrFormat(settings, request.hrFormat);
    std::map<std::string, CardFolderListing> listings;
    std::optional<LoadedCard> pending;  // the next card of the card before, kept for its own turn
    Json out = Json::array();
    for (const TotalsItem& item : items) {
        std::optional<Card> card;
        if (pending && pending->path == item.path) {
            card = std::move(pending->card);
            pending.reset();
        } else {
            CardReadResult r = readCard(item.path);
            if (!r.card) {
                problem(item.shown + (r.error == CardReadError::Missing ? ": no such card file"
                                                                        : ": not a card (shorter than one record)"));
                continue;
            }
            card = std::move(r.card);
        }
        if (request.project > card->projectCount()) {
            problem(fmt::format("{}: the card has {} project record(s); --project {} is not one of them", item.shown,
                                card->projectCount(), request.project));
            continue;
        }
        const size_t slash = item.path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string(".") : item.path.substr(0, slash);
        auto listing = listings.find(folder);
        if (listing == listings.end()) listing = listings.emplace(folder, CardFolderListing(folder)).first;
        pending.reset();
        for (const std::string& path : listing->second.nextCandidates(*card, s.dates)) {
            CardReadResult r = readCard(path);
            if (!r.card) continue;
            pending = LoadedCard{path, std::move(*r.card)};
            break;
        }
        Json j = totalsJson(*card, pending ? &pending->card : nullptr, request, s);
        j["path"] = latin1ToUtf8(item.shown);
        out.push_back(std::move(j));
    }
    return out;
}

std::vector<TotalsItem> allCards(const std::string& cardsRoot, const std::string& shownRoot, const DateFormats& f,
                                 const std::optional<DateRange>& range) {
    std::vector<TotalsItem> items;
    const std::string root = resolveCase(cardsRoot);
    for (const std::string& folder : listMatching(root, "*", true)) {
        const CardFolderListing listing(root + "/" + folder);
        struct Named {
            std::optional<Date> start, end;
            const std::string* name;
        };
        std::vector<Named> cards;
        for (const std::string& name : listing.names()) {
            Named n{std::nullopt, std::nullopt, &name};
            if (name.size() >= 25 && name.compare(11, 3, " - ") == 0) {
                n.start = parseDate(std::string_view(name).substr(0, 11), f.card);
                n.end = parseDate(std::string_view(name).substr(14, 11), f.card);
            }
            if (range && n.start && n.end && (*n.end < range->first || range->last < *n.start)) continue;
            cards.push_back(n);
        }
        // In the order of their start dates; names without dates last, by name.
        std::stable_sort(cards.begin(), cards.end(), [](const Named& a, const Named& b) {
            if (a.start && b.start) return *a.start < *b.start;
            return a.start.has_value() && !b.start.has_value();
        });
        for (const Named& n : cards)
            items.push_back({shownRoot + "/" + folder + "/" + *n.name, listing.folder() + "/" + *n.name});
    }
    return items;
}

}  // namespace qvl::cli

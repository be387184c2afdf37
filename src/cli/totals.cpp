/*
 * Writes card totals as JSON text. writeTotals computes ComputeCardTotals for a card together with
 * its next card and writes the object line by line. cardTotalsText does this for one card, looking
 * up the next card beside its path. cardTotalsOfMany walks a batch with one CardBatchReader,
 * reports unreadable cards and missing projects to `problem`, and emits the rest indented as array
 * members. Both entry points first copy the settings with the request's hrFormat, and allCards
 * builds the batch from the card folders in date order.
 */
#include "cli/totals.h"

#include <fmt/format.h>

#include <cmath>

#include "store/card_batch.h"
#include "store/format.h"
#include "store/neighbour_cards.h"
#include "store/text.h"
#include "timecalc/entry.h"
#include "timecalc/money.h"
#include "timecalc/totals.h"

namespace qvl::cli {

namespace {

// The order in which the totals list the nine codes.
constexpr CompCode kCompOrder[] = {CompCode::PHT, CompCode::PBT, CompCode::VT, CompCode::PVT, CompCode::SL,
                                   CompCode::PSL, CompCode::PCT, CompCode::PT, CompCode::PPT};

// Miles are whole numbers on every card the clock writes; keep them so.
Json milesJson(double miles) {
    // Whole values below 1e15 become int64 exactly, so 40.0 is written as 40; any other value such
    // as 40.5 stays a double.
    if (std::floor(miles) == miles && std::fabs(miles) < 1e15) return static_cast<int64_t>(miles);
    return miles;
}

// The totals object, written as JSON with two blanks of indentation a
// level and `indent` blanks before every line after the first (as a
// member of an array). Written directly: a run over ten thousand cards
// spent a third of its time building and printing JSON values.
void writeTotals(std::string& out, const Card& card, const Card* next, const TotalsRequest& request,
                 const Settings& s, const std::string* path, int indent) {
    // The request's project is 1-based, so project 2 passes index 1 and 0 asks for all projects.
    TotalsOptions options;
    options.range = request.range;
    const CardTotals t =
        ComputeCardTotals(card, request.project == 0 ? kAllProjects : request.project - 1, next, s, options);
    const std::string pad(static_cast<size_t>(indent), ' ');
    const auto text = [](const std::string& latin1) { return Json(latin1ToUtf8(latin1)).dump(); };
    // Each line starts with a newline, then `pad`, then two blanks per level, then an optional
    // trailing comma. The opening '{' therefore stays on the caller's current line and the closing
    // '}' ends without a newline.
    const auto line = [&](int level, std::string_view content, bool comma) {
        out += '\n';
        out += pad;
        out.append(static_cast<size_t>(2 * level), ' ');
        out += content;
        if (comma) out += ',';
    };
    out += '{';
    line(1, "\"days\": [", false);
    for (int d = 0; d < t.dayCount; ++d) {
        const DayTotals& day = t.days[static_cast<size_t>(d)];
        line(2, "{", false);
        // A day without a computed date falls back to the header's DayDates text at index d + 1.
        line(3, "\"date\": " + text(day.date ? formatDate(*day.date, s.dates.card)
                                            : card.header().DayDates[static_cast<size_t>(d + 1)]),
             true);
        line(3, fmt::format("\"regular\": {}", day.regular), true);
        line(3, fmt::format("\"overtime\": {}", day.overtime), true);
        line(3, fmt::format("\"worked\": {}", day.worked), true);
        line(3, fmt::format("\"adjusted\": {}", day.shiftAdjusted ? "true" : "false"), true);
        // The one-character marker is trimmed, so a blank marker is written as "".
        line(3, "\"marker\": " + text(trim(std::string(1, day.marker()))), false);
        // A comma follows each day object except the last.
        line(2, "}", d + 1 < t.dayCount);
    }
    line(1, "]", true);
    line(1, fmt::format("\"regular\": {}", t.regular), true);
    line(1, fmt::format("\"overtime\": {}", t.overtime), true);
    line(1, fmt::format("\"overtime_a\": {}", t.overtimeA), true);
    line(1, fmt::format("\"overtime_b\": {}", t.overtimeB), true);
    line(1, "\"compensation\": {", false);
    // The nine codes are written in kCompOrder, each followed by a comma except the ninth.
    for (size_t i = 0; i < std::size(kCompOrder); ++i)
        line(2, fmt::format("\"{}\": {}", compCodeText(kCompOrder[i]), t.comp[kCompOrder[i]]), i + 1 < std::size(kCompOrder));
    line(1, "}", true);
    line(1, "\"miles\": " + milesJson(t.miles).dump(), true);
    // Over a range, only the tips of its days, as the time sheet counts them.
    const std::string tips = request.range ? moneyText(tipsInRangeCents(card, *request.range, s.dates))
                                           : declaredTipsText(card);
    line(1, "\"tips\": " + text(tips), true);
    // rate_adjust1 takes a comma only when a "path" key follows, which happens only in the batch
    // form.
    line(1, fmt::format("\"rate_adjust1\": {}", t.rateAdjust1Minutes), path != nullptr);
    if (path) line(1, "\"path\": " + text(*path), false);
    line(0, "}", false);
}

// Works on a copy, so the caller's settings keep their own hrFormat.
Settings withHrFormat(const Settings& settings, int hrFormat) {
    Settings s = settings;
    s.hrFormat = hrFormat;
    return s;
}

}  // namespace

std::string cardTotalsText(const std::string& path, const Card& card, const TotalsRequest& request,
                           const Settings& settings) {
    const Settings s = withHrFormat(settings, request.hrFormat);
    // When no next card is found, writeTotals receives nullptr.
    const std::optional<LoadedCard> next = qvl::findNextCard(path, card, s.dates);
    std::string out;
    writeTotals(out, card, next ? &next->card : nullptr, request, s, nullptr, 0);
    return out;
}

void cardTotalsOfMany(const std::vector<TotalsItem>& items, const TotalsRequest& request, const Settings& settings,
                      const std::function<void(const std::string&)>& emit,
                      const std::function<void(const std::string&)>& problem) {
    const Settings s = withHrFormat(settings, request.hrFormat);
    CardBatchReader reader(s.dates);
    std::string text;
    for (const TotalsItem& item : items) {
        const CardReadResult r = reader.read(item.path);
        if (!r.card) {
            problem(cardReadProblem(item.shown, r));
            continue;
        }
        // A project past the card's count is refused, while 0 (all projects) passes on every card.
        if (request.project > r.card->projectCount()) {
            problem(fmt::format("{}: the card has {} project record(s); --project {} is not one of them", item.shown,
                                r.card->projectCount(), request.project));
            continue;
        }
        // One buffer is reused for every card and cleared before each one.
        text.clear();
        // reader.next() is the next card of the one just read, so that card is not read a second
        // time.
        writeTotals(text, *r.card, reader.next(), request, s, &item.shown, 2);
        emit(text);
    }
}

std::vector<TotalsItem> allCards(const std::string& cardsRoot, const std::string& shownRoot, const DateFormats& f,
                                 const std::optional<DateRange>& range) {
    std::vector<TotalsItem> items;
    const auto first = range ? std::optional<Date>(range->first) : std::nullopt;
    const auto last = range ? std::optional<Date>(range->last) : std::nullopt;
    for (CardInFolder& c : cardsInDateOrder(cardsRoot, f, first, last)) {
        // The name is whatever follows the last '/', or the whole path when there is none, because
        // npos + 1 wraps to 0. `shown` is built as shownRoot/folder/name, while `path` keeps the
        // path on disk.
        const std::string name = c.path.substr(c.path.find_last_of('/') + 1);
        items.push_back({shownRoot + "/" + c.folder + "/" + name, std::move(c.path)});
    }
    return items;
}

}  // namespace qvl::cli

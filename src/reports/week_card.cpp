#include "reports/week_card.h"

#include <algorithm>

#include "store/text.h"

namespace qvl {

namespace {

struct DaySource {
    const Card* card = nullptr;
    int day = -1;
};

DaySource sourceOf(const std::vector<DatedCard>& cards, const Date& date) {
    for (const DatedCard& c : cards)
        for (size_t d = 0; d < c.days.size(); ++d)
            if (c.days[d] && *c.days[d] == date) return {c.card, static_cast<int>(d)};
    return {};
}

const CardRecord* recordNamed(const Card& card, const std::string& upperName) {
    for (const CardRecord& r : card.records)
        if (upper(trim(r.ProjectName)) == upperName) return &r;
    return nullptr;
}

void copyDay(const CardRecord& from, int fromDay, CardRecord& to, int toDay) {
    for (int line = 0; line < 3; ++line)
        for (int k = 0; k < 4; ++k) {
            const auto a = static_cast<size_t>(timeSlot(line, fromDay, k));
            const auto b = static_cast<size_t>(timeSlot(line, toDay, k));
            to.Entries[b] = from.Entries[a];
            to.EntryDates[b] = from.EntryDates[a];
        }
    to.DayMiles[static_cast<size_t>(toDay)] = from.DayMiles[static_cast<size_t>(fromDay)];
    to.DayMilesNote[static_cast<size_t>(toDay)] = from.DayMilesNote[static_cast<size_t>(fromDay)];
}

void clearDays(CardRecord& r) {
    for (std::string& s : r.Entries) s.clear();
    for (std::string& s : r.EntryDates) s.clear();
    for (std::string& s : r.DayMiles) s.clear();
    for (std::string& s : r.DayMilesNote) s.clear();
}

}  // namespace

DatedCard DatedCard::of(const Card& card, const DateFormats& f) {
    DatedCard d;
    d.card = &card;
    for (int i = 0; i < card.dayCount(); ++i) d.days.push_back(readCardDate(card.header().DayDates[static_cast<size_t>(i + 1)], f));
    return d;
}

std::optional<Card> buildWeekCard(const std::vector<DatedCard>& cards, const std::vector<Date>& days,
                                  const DateFormats& f) {
    const size_t n = std::min<size_t>(days.size(), 7);
    std::vector<DaySource> sources;
    const Card* first = nullptr;
    std::vector<std::string> names;  // upper case, trimmed
    std::vector<std::string> shown;
    for (size_t i = 0; i < n; ++i) {
        sources.push_back(sourceOf(cards, days[i]));
        const Card* c = sources.back().card;
        if (!c) continue;
        if (!first) first = c;
        for (const CardRecord& r : c->records) {
            const std::string name = upper(trim(r.ProjectName));
            if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
            if (names.size() >= static_cast<size_t>(kMaxProjects)) break;
            names.push_back(name);
            shown.push_back(r.ProjectName);
        }
    }
    if (!first) return std::nullopt;

    Card week;
    week.records.assign(std::max<size_t>(names.size(), 1), CardRecord{});
    week.records[0] = first->header();
    for (size_t r = 0; r < week.records.size(); ++r) {
        CardRecord& rec = week.records[r];
        clearDays(rec);
        if (r < shown.size()) rec.ProjectName = shown[r];
    }
    CardRecord& h = week.header();
    for (std::string& s : h.DayDates) s.clear();
    for (std::string& s : h.DayTips) s.clear();
    h.LastDayIndex = static_cast<int16_t>(n - 1);
    h.ProjectCount = static_cast<int16_t>(week.records.size());

    for (size_t i = 0; i < n; ++i) {
        const int to = static_cast<int>(i);
        h.DayDates[i + 1] = formatDate(days[i], f.card);
        const DaySource& s = sources[i];
        if (!s.card) continue;
        const CardRecord& sh = s.card->header();
        h.DayTips[i + 1] = sh.DayTips[static_cast<size_t>(s.day + 1)];
        for (int k = 0; k < 2; ++k) {
            const auto a = static_cast<size_t>(kFirstCompSlot + 2 * s.day + k);
            const auto b = static_cast<size_t>(kFirstCompSlot + 2 * to + k);
            h.Entries[b] = sh.Entries[a];
            h.EntryDates[b] = sh.EntryDates[a];
        }
        for (size_t r = 0; r < names.size(); ++r)
            if (const CardRecord* from = recordNamed(*s.card, names[r])) copyDay(*from, s.day, week.records[r], to);
    }
    return week;
}

}  // namespace qvl

/*
 * Puts together a card for up to seven consecutive dates out of the employee's existing cards.
 * CardDays is filled first, one add per card, and keys each card day by its date serial.
 * buildWeekCard then looks up each date and collects the project names of the covering cards. It
 * copies the header of the first covering card, clears every record's day data, and copies each
 * covered day's entries, compensation, tips and miles into the matching day and record. The cards
 * passed to add must outlive the CardDays, because Source keeps a pointer to the card.
 */
#include "reports/week_card.h"

#include <algorithm>

#include "store/text.h"

namespace qvl {

namespace {

// upperName must already be trimmed and upper case, as buildWeekCard makes it. The first record
// with that name wins, and nullptr means the card has no such project.
const CardRecord* recordNamed(const Card& card, const std::string& upperName) {
    for (const CardRecord& r : card.records)
        if (upper(trim(r.ProjectName)) == upperName) return &r;
    return nullptr;
}

// Moves one day across cards: three lines of four time slots each, plus that day's miles and miles
// note. timeSlot turns (line, day, k) into the array index, so source and target days may differ.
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

// Day i of a card sits in DayDates[i + 1]. Dates that readCardDate cannot read are skipped.
// emplace leaves an existing key alone, so a date already added keeps its first card.
void CardDays::add(const Card& card, const DateFormats& f) {
    for (int i = 0; i < card.dayCount(); ++i)
        if (const auto d = readCardDate(card.header().DayDates[static_cast<size_t>(i + 1)], f))
            days_.emplace(d->serial(), Source{&card, i});
}

CardDays::Source CardDays::find(const Date& date) const {
    const auto it = days_.find(date.serial());
    return it == days_.end() ? Source{} : it->second;
}

std::optional<Card> buildWeekCard(const CardDays& cards, const std::vector<Date>& days, const DateFormats& f) {
    // Dates past the seventh are ignored.
    const size_t n = std::min<size_t>(days.size(), 7);
    std::vector<CardDays::Source> sources;
    const Card* first = nullptr;
    std::vector<std::string> names;  // upper case, trimmed
    std::vector<std::string> shown;
    for (size_t i = 0; i < n; ++i) {
        sources.push_back(cards.find(days[i]));
        const Card* c = sources.back().card;
        if (!c) continue;
        if (!first) first = c;
        for (const CardRecord& r : c->records) {
            const std::string name = upper(trim(r.ProjectName));
            if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
            // Once kMaxProjects names are collected, later new names are dropped; names already
            // kept still get their days copied.
            if (names.size() >= static_cast<size_t>(kMaxProjects)) break;
            names.push_back(name);
            shown.push_back(r.ProjectName);
        }
    }
    // No date of `days` is covered, including when `days` is empty; so below, n is at least 1 and
    // n - 1 never goes negative.
    if (!first) return std::nullopt;

    Card week;
    // At least one record, so that a week whose covering cards have no named projects still has a
    // header.
    week.records.assign(std::max<size_t>(names.size(), 1), CardRecord{});
    // The whole header record is copied for its rates and settings; its day data is cleared in the
    // loop below.
    week.records[0] = first->header();
    for (size_t r = 0; r < week.records.size(); ++r) {
        CardRecord& rec = week.records[r];
        clearDays(rec);
        if (r < shown.size()) rec.ProjectName = shown[r];
    }
    CardRecord& h = week.header();
    for (std::string& s : h.DayDates) s.clear();
    for (std::string& s : h.DayTips) s.clear();
    // For example, seven dates give LastDayIndex 6 and three dates give 2.
    h.LastDayIndex = static_cast<int16_t>(n - 1);
    h.ProjectCount = static_cast<int16_t>(week.records.size());

    for (size_t i = 0; i < n; ++i) {
        const int to = static_cast<int>(i);
        // Every day gets its date, covered or not; an uncovered day keeps its cleared entries.
        h.DayDates[i + 1] = formatDate(days[i], f.card);
        const CardDays::Source& s = sources[i];
        if (!s.card) continue;
        const CardRecord& sh = s.card->header();
        h.DayTips[i + 1] = sh.DayTips[static_cast<size_t>(s.day + 1)];
        // Each day has two compensation slots. For a source day 3 moved to week day 0: a =
        // kFirstCompSlot + 6 and + 7, b = kFirstCompSlot + 0 and + 1.
        for (int k = 0; k < 2; ++k) {
            const auto a = static_cast<size_t>(kFirstCompSlot + 2 * s.day + k);
            const auto b = static_cast<size_t>(kFirstCompSlot + 2 * to + k);
            h.Entries[b] = sh.Entries[a];
            h.EntryDates[b] = sh.EntryDates[a];
        }
        // Records are matched by name, not by position, because covering cards may list their
        // projects in different orders.
        for (size_t r = 0; r < names.size(); ++r)
            if (const CardRecord* from = recordNamed(*s.card, names[r])) copyDay(*from, s.day, week.records[r], to);
    }
    return week;
}

}  // namespace qvl

#include "cards/card_transfer.h"

#include <algorithm>
#include <array>

#include "cards/card_creation.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr int kLines = 3;
constexpr int kPerLine = 4;

bool sameProject(const std::string& a, const std::string& b) { return iequals(trim(a), trim(b)); }

std::string dayText(const Card& c, int day) { return trim(c.header().DayDates[static_cast<size_t>(day + 1)]); }

// The slots of one card day: twelve time slots and two compensation slots.
template <class F>
void forDaySlots(int day, F&& f) {
    for (int line = 0; line < kLines; ++line)
        for (int k = 0; k < kPerLine; ++k) f(timeSlot(line, day, k));
    f(kFirstCompSlot + 2 * day);
    f(kFirstCompSlot + 2 * day + 1);
}

// Copies day `from` of `src` into day `to` of `dst`: its slots (links are
// never stored), miles and the miles note.
void copyDay(const CardRecord& src, int from, CardRecord& dst, int to) {
    std::array<int, 14> fromSlots{}, toSlots{};
    size_t n = 0;
    forDaySlots(from, [&](int s) { fromSlots[n++] = s; });
    n = 0;
    forDaySlots(to, [&](int s) { toSlots[n++] = s; });
    for (size_t i = 0; i < fromSlots.size(); ++i) {
        const auto a = static_cast<size_t>(fromSlots[i]), b = static_cast<size_t>(toSlots[i]);
        dst.Entries[b] = src.Entries[a];
        dst.EntryDates[b] = src.EntryDates[a];
    }
    dst.DayMiles[static_cast<size_t>(to)] = src.DayMiles[static_cast<size_t>(from)];
    dst.DayMilesNote[static_cast<size_t>(to)] = src.DayMilesNote[static_cast<size_t>(from)];
}

bool dayHasData(const CardRecord& r, int day, int weekday) {
    bool any = false;
    forDaySlots(day, [&](int s) { any = any || !trim(r.Entries[static_cast<size_t>(s)]).empty(); });
    const auto w = static_cast<size_t>(weekday);
    return any || !trim(r.DayMiles[static_cast<size_t>(day)]).empty() ||
           (weekday > 0 && (!trim(r.CardNotes[w]).empty() || !trim(r.CardNotes2[w]).empty()));
}

// A taken day: day `from` of the existing card goes to day `to` of the new one.
struct Taken {
    int from = 0;
    int to = 0;
    int weekday = 0;  // 1 Sunday .. 7 Saturday; 0 when the date cannot be read
};

// Copies a taken day of one project record, with the notes of its weekday.
void takeDay(const CardRecord& src, CardRecord& dst, const Taken& t) {
    copyDay(src, t.from, dst, t.to);
    if (t.weekday > 0) {
        const auto w = static_cast<size_t>(t.weekday);
        dst.CardNotes[w] = src.CardNotes[w];
        dst.CardNotes2[w] = src.CardNotes2[w];
    }
}

// Days from..to of `existing` as a card of their own, renumbered from day 0.
CardPiece makePiece(const Card& existing, const std::string& folder, int from, int to, const DateFormats& f) {
    CardPiece piece;
    piece.card = existing;
    Card& c = piece.card;
    const int days = to - from + 1;
    for (size_t r = 0; r < c.records.size(); ++r) {
        CardRecord& rec = c.records[r];
        rec.Entries.fill({});
        rec.EntryDates.fill({});
        rec.DayMiles.fill({});
        rec.DayMilesNote.fill({});
        for (int d = 0; d < days; ++d) copyDay(existing.records[r], from + d, rec, d);
    }
    CardRecord& h = c.header();
    const CardRecord& eh = existing.header();
    for (size_t k = 1; k < h.DayDates.size(); ++k) h.DayDates[k].clear();
    for (size_t k = 1; k < h.DayTips.size(); ++k) h.DayTips[k] = "0.00";
    for (int d = 0; d < days; ++d) {
        h.DayDates[static_cast<size_t>(d + 1)] = eh.DayDates[static_cast<size_t>(from + d + 1)];
        h.DayTips[static_cast<size_t>(d + 1)] = eh.DayTips[static_cast<size_t>(from + d + 1)];
    }
    h.LastDayIndex = static_cast<int16_t>(days - 1);

    // Named and keyed by its own first and last days.
    const std::string firstText = dayText(existing, from), lastText = dayText(existing, to);
    const auto first = readCardDate(firstText, f), last = readCardDate(lastText, f);
    std::string name;
    if (first && last) {
        name = formatDate(*first, f.card) + " - " + formatDate(*last, f.card) + ".crd";
        h.PeriodKey = periodKey(*first, *last);
    } else {
        name = safeComponent(firstText + " - " + lastText + ".crd");
    }
    piece.path = folder + "/" + name;
    return piece;
}

}  // namespace

std::optional<std::vector<CardPiece>> takeTimes(const Card& existing, const std::string& existingPath, Card& card,
                                                const DateFormats& f) {
    // Which days of the existing card the new card has.
    const int existingDays = existing.dayCount(), newDays = card.dayCount();
    std::vector<Taken> taken;
    std::vector<bool> isTaken(static_cast<size_t>(existingDays), false);
    for (int i = 0; i < existingDays; ++i) {
        const std::string text = dayText(existing, i);
        if (text.empty()) continue;
        for (int j = 0; j < newDays; ++j) {
            if (dayText(card, j) != text) continue;
            const auto date = readCardDate(text, f);
            taken.push_back({i, j, date ? date->weekday() : 0});
            isTaken[static_cast<size_t>(i)] = true;
        }
    }

    // The days taken, project by project, into a copy of the new card.
    Card result = card;
    for (CardRecord& rec : result.records) {
        const auto src = std::find_if(existing.records.begin(), existing.records.end(),
                                      [&](const CardRecord& e) { return sameProject(e.ProjectName, rec.ProjectName); });
        if (src == existing.records.end()) continue;
        for (const Taken& t : taken) takeDay(*src, rec, t);
    }
    // A project the new card lacks keeps what it has on the taken days.
    for (const CardRecord& src : existing.records) {
        const bool known = std::any_of(result.records.begin(), result.records.end(),
                                       [&](const CardRecord& r) { return sameProject(r.ProjectName, src.ProjectName); });
        if (known) continue;
        const bool hasData =
            std::any_of(taken.begin(), taken.end(), [&](const Taken& t) { return dayHasData(src, t.from, t.weekday); });
        if (!hasData) continue;
        if (result.projectCount() >= kMaxProjects) return std::nullopt;
        CardRecord& rec = result.records.emplace_back();
        rec.ProjectName = trim(src.ProjectName);
        for (const Taken& t : taken) takeDay(src, rec, t);
    }
    result.header().ProjectCount = static_cast<int16_t>(result.records.size());
    // Tips are declared per card day, in record 1.
    for (const Taken& t : taken) {
        const std::string& tip = existing.header().DayTips[static_cast<size_t>(t.from + 1)];
        if (!trim(tip).empty()) result.header().DayTips[static_cast<size_t>(t.to + 1)] = tip;
    }

    // Every run of days not taken becomes a piece.
    const size_t slash = existingPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : existingPath.substr(0, slash);
    std::vector<CardPiece> pieces;
    for (int i = 0; i < existingDays;) {
        if (isTaken[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < existingDays && !isTaken[static_cast<size_t>(j + 1)]) ++j;
        pieces.push_back(makePiece(existing, folder, i, j, f));
        i = j + 1;
    }
    card = std::move(result);
    return pieces;
}

bool writePieces(std::vector<CardPiece>& pieces, std::vector<std::string>& written) {
    const size_t before = written.size();
    for (CardPiece& piece : pieces) {
        if (fileExists(piece.path) || writeCard(piece.path, piece.card) != 0) {
            // Our own new files: removing them leaves the folder as it was.
            for (size_t i = before; i < written.size(); ++i) (void)removeFile(written[i]);
            written.resize(before);
            return false;
        }
        written.push_back(piece.path);
    }
    return true;
}

bool transferTimes(const std::string& existingPath, Card& card, const DateFormats& f,
                   std::vector<std::string>& pieces) {
    const CardReadResult read = readCard(existingPath);
    if (!read.card) return false;
    Card result = card;
    auto cut = takeTimes(*read.card, existingPath, result, f);
    if (!cut || !writePieces(*cut, pieces)) return false;
    card = std::move(result);
    return true;
}

}  // namespace qvl

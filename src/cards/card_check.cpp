/*
 * Checks one card file, given its name and raw bytes, and collects readable problem sentences; an
 * empty result means no check failed. cardFileProblems runs the checks in order: the name's dates,
 * the byte length, decoding, project names, printable texts and time entries, the last day index,
 * the days against the name, and the entry dates. It returns early wherever a later check would
 * read data that an earlier one found unusable.
 */
#include "cards/card_check.h"

#include <fmt/format.h>

#include "store/card.h"
#include "store/record_fields.h"
#include "store/text.h"
#include "timecalc/entry.h"

namespace qvl {

// The name must be an 11-character start date, " - ", an 11-character end date, then ".crd" or any
// text holding "Closed", so it is at least 29 characters long.
std::optional<CardNameDates> parseCardFileName(const std::string& name, const DateFormats& f) {
    constexpr size_t kDate = 11;
    if (name.size() < 2 * kDate + 3 + 4 || name.substr(kDate, 3) != " - ") return std::nullopt;
    const auto start = parseDate(name.substr(0, kDate), f.card);
    const auto end = parseDate(name.substr(kDate + 3, kDate), f.card);
    const std::string rest = name.substr(2 * kDate + 3);
    if (!start || !end) return std::nullopt;
    if (!iequals(rest, ".crd") && !icontains(rest, "Closed")) return std::nullopt;
    // A start serial of 100 with an end of 106 passes and 107 fails, so a card spans 1 to 7 days.
    if (*end < *start || end->serial() - start->serial() > 6) return std::nullopt;
    return CardNameDates{*start, *end};
}

namespace {

using Problems = std::vector<std::string>;

// Three items give " and 2 more"; zero or one give an empty string.
std::string andMore(const std::vector<std::string>& v) {
    return v.size() > 1 ? fmt::format(" and {} more", v.size() - 1) : std::string();
}

// Every time entry must read as a time on its date; damage that still
// decodes to printable bytes shows here.
void checkEntries(const Card& card, const DateFormats& f, Problems& out) {
    std::string first;
    int count = 0;
    for (size_t r = 0; r < card.records.size(); ++r)
        for (int s = 0; s < kCardTimeSlots; ++s) {
            const std::string& entry = card.records[r].Entries[static_cast<size_t>(s)];
            const std::string& date = card.records[r].EntryDates[static_cast<size_t>(s)];
            if (trim(entry).empty() || entryDateTime(date, entry, f)) continue;
            // Only the first bad entry is named; with 3 bad entries the text reads "first and 2
            // more time entries ...".
            if (count++ == 0) first = fmt::format("records[{}].Entries[{}] (\"{}\" on \"{}\")", r, s, entry, date);
        }
    if (count == 1) out.push_back(first + " does not read as a time on its date");
    if (count > 1) out.push_back(fmt::format("{} and {} more time entries do not read as times on their dates", first, count - 1));
}

// Entries dated outside the card's days (the day after its last day may
// hold the OUT of a carried shift), and IN/OUT pairs longer than a day:
// both come from a mistyped date and make the totals meaningless.
void checkEntryDates(const Card& card, const DateFormats& f, Problems& out) {
    // Day dates run from DayDates[1] to DayDates[LastDayIndex + 1]; cardFileProblems checks that
    // LastDayIndex is 0 to 6 before calling this.
    const int last = card.header().LastDayIndex;
    const auto first = parseDate(card.header().DayDates[1], f.card);
    const auto final = parseDate(card.header().DayDates[static_cast<size_t>(last + 1)], f.card);
    // Unreadable first or last day dates end this check silently; checkDays reports them.
    if (!first || !final) return;
    std::vector<std::string> outside, long_;
    for (size_t r = 0; r < card.records.size(); ++r) {
        const CardRecord& rec = card.records[r];
        const auto when = [&](int slot) {
            return entryDateTime(rec.EntryDates[static_cast<size_t>(slot)], rec.Entries[static_cast<size_t>(slot)], f);
        };
        for (int day = 0; day <= last; ++day)
            for (int pos = 0; pos < 12; ++pos) {
                // Each day has 12 positions, and position p maps to timeSlot(p / 4, day, p % 4).
                // Each odd position is an OUT paired with the IN before it, so position 5 is
                // measured from position 4.
                const int slot = timeSlot(pos / 4, day, pos % 4);
                const auto t = when(slot);
                if (!t) continue;
                if (t->date < *first || final->addDays(1) < t->date)
                    outside.push_back(
                        fmt::format("records[{}].Entries[{}] (\"{}\")", r, slot, rec.EntryDates[static_cast<size_t>(slot)]));
                if (pos % 2 == 0) continue;
                const int inSlot = timeSlot((pos - 1) / 4, day, (pos - 1) % 4);
                const auto in = when(inSlot);
                if (in && t->stamp() - in->stamp() > 24 * 3600)
                    long_.push_back(fmt::format("records[{}].Entries[{}] to [{}]", r, inSlot, slot));
            }
    }
    if (!outside.empty()) out.push_back(fmt::format("{}{} dated outside the card's days", outside.front(), andMore(outside)));
    if (!long_.empty()) out.push_back(fmt::format("{}{}: IN and OUT more than 24 hours apart", long_.front(), andMore(long_)));
}

// The card's first and last days against the dates of its name.
void checkDays(const Card& card, const CardNameDates& dates, const DateFormats& f, Problems& out) {
    const CardRecord& h = card.header();
    const auto lastDay = static_cast<size_t>(h.LastDayIndex + 1);
    const auto first = parseDate(h.DayDates[1], f.card);
    const auto final = parseDate(h.DayDates[lastDay], f.card);
    if (!first || !final || *first != dates.start || *final != dates.end)
        out.push_back(fmt::format("its days run from \"{}\" to \"{}\", not the dates of its name", h.DayDates[1],
                                  h.DayDates[lastDay]));
}

}  // namespace

std::vector<std::string> cardFileProblems(std::string_view bytes, const std::string& name, const DateFormats& f) {
    Problems out;
    const auto dates = parseCardFileName(name, f);
    // A bad name is only noted. The content checks still run, but checkDays is skipped because
    // there are no name dates.
    if (!dates)
        out.push_back(fmt::format("the name does not parse as \"start - end.Crd\" with dates in the pattern {}", f.card));
    const auto size = static_cast<int64_t>(bytes.size());
    const auto record = static_cast<int64_t>(kCardRecordLength);
    if (size < record) {
        out.push_back(fmt::format("cannot be read: {} bytes, shorter than one {}-byte record", size, record));
        return out;
    }
    if (size > static_cast<int64_t>(kMaxCardBytes)) {
        out.push_back("damaged: far larger than a card");
        return out;
    }
    // A trailing partial record is noted, and decoding still goes ahead.
    if (size % record != 0) out.push_back(fmt::format("is {} bytes long, not a whole number of {}-byte records", size, record));
    const CardReadResult read = cardFromBytes(bytes);
    if (!read.card) {
        out.push_back("cannot be read");
        return out;
    }
    // A bad project count still yields a card, so the remaining checks run on it.
    if (read.error == CardReadError::BadProjectCount)
        out.push_back(fmt::format("ProjectCount {} is out of range: the file holds {} record(s), at most {}",
                                  read.storedProjectCount, size / record, kMaxProjects));
    const Card& card = *read.card;
    for (size_t i = 0; i < card.records.size(); ++i)
        if (trim(card.records[i].ProjectName).empty()) {
            // Stops at the first blank ProjectName, reported with its 1-based record number; no
            // text, index or date check after it runs.
            out.push_back(fmt::format("record {} has a blank ProjectName, so the card's texts stay scrambled", i + 1));
            return out;
        }
    const std::string bad = firstUnprintableText(card);
    if (!bad.empty()) out.push_back(bad + " does not decode to printable text");
    else checkEntries(card, f, out);
    const int last = card.header().LastDayIndex;
    // checkDays and checkEntryDates both index DayDates with LastDayIndex + 1, so an index outside
    // 0 to 6 stops here.
    if (last < 0 || last > 6) {
        out.push_back(fmt::format("LastDayIndex {} is out of range (0 to 6)", last));
        return out;
    }
    // Undecodable text skips the day and entry-date checks, but only after the index check has
    // run.
    if (!bad.empty()) return out;
    if (dates) checkDays(card, *dates, f, out);
    checkEntryDates(card, f, out);
    return out;
}

}  // namespace qvl

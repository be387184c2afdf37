/*
 * Indexes the day dates of one card folder's cards by date text and by lower-cased name, and keeps
 * the index in step as a run adds and removes cards. The constructor reads each card once:
 * readable cards give their DayDates texts, and unreadable ones give dates spelled out from their
 * names. put and remove are the only writers of the three maps, so every name in byDate_ and
 * byLowerName_ is a key of cards_, which meeting relies on.
 */
#include "cards/card_folder_dates.h"

#include <algorithm>

#include "store/files.h"
#include "store/text.h"

namespace qvl {

std::vector<std::string> cardDayTexts(const Card& card) {
    std::vector<std::string> out;
    // Index 0 is skipped; blank entries are dropped and the rest are trimmed.
    for (size_t k = 1; k < card.header().DayDates.size(); ++k) {
        std::string t = trim(card.header().DayDates[k]);
        if (!t.empty()) out.push_back(std::move(t));
    }
    return out;
}

namespace {

// The first and last dates of a card's name ("<first> - <last>.Crd").
std::optional<std::pair<Date, Date>> nameDates(const std::string& name, const DateFormats& f) {
    // The first date is the first 11 characters and the last date the 11 after " - ", searched
    // from position 10; a last date before the first rejects the name.
    if (name.size() < 11) return std::nullopt;
    const auto first = readCardDate(name.substr(0, 11), f);
    const size_t dash = name.find(" - ", 10);
    if (!first || dash == std::string::npos) return std::nullopt;
    const auto last = readCardDate(name.substr(dash + 3, 11), f);
    if (!last || *last < *first) return std::nullopt;
    return std::pair{*first, *last};
}

}  // namespace

CardFolderDates::CardFolderDates(std::string folder, const DateFormats& f, const Date& first, const Date& last)
    : folder_(std::move(folder)), f_(f) {
    for (const std::string& name : listMatching(folder_, "*.Crd")) {
        // A name whose dates cannot be parsed is not counted as outside, so that card is still
        // read.
        if (namedOutside(name, first, last)) continue;
        const std::string path = folder_ + "/" + name;
        const CardReadResult r = readCard(path);
        if (r.card) {
            put(name, {cardDayTexts(*r.card), true});
        } else if (fileExists(path)) {
            // A card that cannot be read may still hold the dates its name
            // gives; it is never settled or replaced by a new card.
            put(name, {datesFromName(name), false});
        }  // else removed since the listing
    }
}

bool CardFolderDates::namedOutside(const std::string& name, const Date& first, const Date& last) const {
    const auto dates = nameDates(name, f_);
    // A card is outside only if it ends before `first` or starts after `last`; a card touching
    // either end day is kept.
    return dates && (dates->second < first || last < dates->first);
}

std::vector<std::string> CardFolderDates::datesFromName(const std::string& name) const {
    std::vector<std::string> out;
    const auto dates = nameDates(name, f_);
    // A span of seven or more between the serials gives no dates: serials 100 and 106 give the
    // seven dates 100 to 106, while 100 and 107 give none. The dates are written in the pattern
    // f_.card.
    if (!dates || dates->second.serial() - dates->first.serial() >= 7) return out;
    for (Date d = dates->first; d <= dates->second; d = d.addDays(1)) out.push_back(formatDate(d, f_.card));
    return out;
}

void CardFolderDates::put(const std::string& name, Entry entry) {
    // Removing first makes putting a name again drop its old dates from byDate_, rather than
    // leaving them beside the new ones.
    remove(name);
    for (const std::string& d : entry.dates) byDate_[d].push_back(name);
    // One lower-cased key can hold several names that differ only in case.
    byLowerName_[lower(name)].push_back(name);
    cards_[name] = std::move(entry);
}

void CardFolderDates::add(const std::string& name, const Card& card) { put(name, {cardDayTexts(card), true}); }

void CardFolderDates::remove(const std::string& name) {
    const auto it = cards_.find(name);
    if (it == cards_.end()) return;
    auto drop = [&name](std::vector<std::string>& names) {
        // Emptied vectors stay in the maps; named and meeting treat an empty vector as no card.
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    };
    for (const std::string& d : it->second.dates) drop(byDate_[d]);
    drop(byLowerName_[lower(name)]);
    cards_.erase(it);
}

std::optional<std::string> CardFolderDates::named(const std::string& name) const {
    const auto it = byLowerName_.find(lower(name));
    // Of several names that differ only in case, the one put earliest is returned.
    if (it == byLowerName_.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

std::vector<CardFolderDates::Found> CardFolderDates::meeting(const std::vector<std::string>& dates,
                                                             const std::string& name) const {
    std::vector<std::string> names;
    for (const std::string& d : dates)
        if (const auto it = byDate_.find(d); it != byDate_.end()) names.insert(names.end(), it->second.begin(), it->second.end());
    if (const auto it = byLowerName_.find(lower(name)); it != byLowerName_.end())
        names.insert(names.end(), it->second.begin(), it->second.end());
    // Sorting and dropping repeats lists each card once, in name order, even when it holds several
    // of the dates and also carries the given name.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<Found> out;
    // at cannot throw here, because every indexed name is a key of cards_.
    for (const std::string& n : names) out.push_back({n, cards_.at(n).readable});
    return out;
}

}  // namespace qvl

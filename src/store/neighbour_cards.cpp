#include "store/neighbour_cards.h"

#include <unistd.h>

#include <unordered_map>

#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

namespace {

Notice writePermissionNotice() {
    return {neighbour_text::WritePermission, neighbour_text::WritePermissionTitle, Icon::Information};
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool unreadable(const std::string& path) { return ::access(path.c_str(), R_OK) != 0; }

// The first listed name containing a date text, without regard to case.
// A search of a few rounds scans the names; a long one (back through a
// folder with no earlier card) indexes every 11-character window of every
// name once, the length of a date in the card date pattern.
class NameIndex {
public:
    explicit NameIndex(const std::vector<std::string>& names) {
        lowered_.reserve(names.size());
        for (const std::string& n : names) lowered_.push_back(lower(n));
    }
    std::optional<size_t> find(const std::string& text) {
        const std::string l = lower(text);
        if (l.size() == kWindow && ++queries_ > kScanQueries) {
            if (first_.empty()) build();
            const auto it = first_.find(l);
            if (it == first_.end()) return std::nullopt;
            return it->second;
        }
        for (size_t i = 0; i < lowered_.size(); ++i)
            if (lowered_[i].find(l) != std::string::npos) return i;
        return std::nullopt;
    }

private:
    static constexpr size_t kWindow = 11;
    static constexpr int kScanQueries = 64;
    void build() {
        for (size_t i = 0; i < lowered_.size(); ++i)
            for (size_t p = 0; p + kWindow <= lowered_[i].size(); ++p)
                first_.try_emplace(lowered_[i].substr(p, kWindow), i);
    }
    std::vector<std::string> lowered_;
    std::unordered_map<std::string, size_t> first_;
    int queries_ = 0;
};

std::optional<Date> firstDayDate(const Card& card, const DateFormats& f) {
    return readCardDate(trim(card.header().DayDates[1]), f);
}

std::optional<Date> lastValidDate(const CardRecord& h, const DateFormats& f, int downTo) {
    for (int d = 10; d >= downTo; --d)
        if (auto date = readCardDate(h.DayDates[static_cast<size_t>(d)], f)) return date;
    return std::nullopt;
}

// The earliest date that any name holds as text in the card date pattern;
// a name holds a date only where 11 characters without "-" or "." read as
// one, so only those places are read.
std::optional<Date> earliestNamedDate(const std::vector<std::string>& names, const DateFormats& f) {
    constexpr size_t kDate = 11;
    std::optional<Date> earliest;
    for (const std::string& name : names) {
        for (size_t p = 0; p + kDate <= name.size(); ++p) {
            const std::string_view window(name.data() + p, kDate);
            if (window.find_first_of("-.") != std::string_view::npos || window.front() == ' ') continue;
            const auto d = parseDate(window, f.card);
            if (d && (!earliest || *d < *earliest)) earliest = d;
        }
    }
    return earliest;
}

}  // namespace

CardFolderListing::CardFolderListing(const std::string& cardFolder)
    : folder_(resolveCase(cardFolder)), names_(listMatching(folder_, "*.Crd")) {
    // Temporary files of a card being written by another station are never cards.
    std::erase_if(names_, [](const std::string& n) { return n.empty() || n[0] == '.'; });
    for (size_t i = 0; i < names_.size(); ++i) {
        const std::string& name = names_[i];
        // A card name: "start - end.Crd", the dash within 10..13.
        const size_t dash = name.find('-', 10);
        if (name.size() < 11 || dash == std::string::npos || dash > 13) continue;
        byStart_[lower(trim(std::string_view(name).substr(0, 11)))].push_back(i);
    }
}

std::vector<std::string> CardFolderListing::nextCandidates(const Card& card, const DateFormats& f) const {
    std::vector<std::string> out;
    const std::optional<Date> last = lastValidDate(card.header(), f, 1);
    if (!last) return out;
    const auto it = byStart_.find(lower(formatDate(last->addDays(1), f.card)));
    if (it == byStart_.end()) return out;
    for (size_t i : it->second) out.push_back(folder_ + "/" + names_[i]);
    return out;
}

std::optional<LoadedCard> findNextCard(const std::string& cardPath, const Card& card, const DateFormats& f) {
    const CardFolderListing listing(folderOf(cardPath));
    for (const std::string& path : listing.nextCandidates(card, f)) {
        CardReadResult r = readCard(path);
        if (r.card) return LoadedCard{path, std::move(*r.card)};
    }
    return std::nullopt;
}

PrevCardResult LoadPrevCard(const std::string& cardPath, const Card& card, const DateFormats& f) {
    PrevCardResult res;
    const std::string folder = resolveCase(folderOf(cardPath));
    if (folderExists(folder) && ::access(folder.c_str(), R_OK | X_OK) != 0) {
        res.error = writePermissionNotice();
        return res;
    }
    std::vector<std::string> names;
    for (std::string& name : listMatching(folder, "*.crd*"))
        if (!name.empty() && name[0] != '.') names.push_back(std::move(name));
    NameIndex index(names);
    std::optional<std::optional<Date>> earliest;  // read at the first round that misses

    std::optional<Date> from = firstDayDate(card, f);
    const int64_t missLimit = 7 * static_cast<int64_t>(names.size());
    int64_t misses = 0;
    int n = 1;
    while (n <= 6 && from) {
        // No name holds a date before the earliest one: every round from
        // here on would miss, so the search ends now instead of at its limit.
        if (earliest && (!*earliest || *from <= **earliest)) break;
        bool found = false;
        bool damaged = false;
        for (int k = 1; k <= 7 && !found; ++k) {
            const auto i = index.find(formatDate(from->addDays(-k), f.card));
            if (!i) continue;
            const std::string path = folder + "/" + names[*i];
            CardReadResult r = readCard(path);
            if (!r.card) {
                if (r.error == CardReadError::Missing && fileExists(path) && unreadable(path)) {
                    res.error = writePermissionNotice();
                    return res;
                }
                damaged = true;
                break;
            }
            from = firstDayDate(*r.card, f);
            res.cards.earlier.push_back({path, std::move(*r.card)});
            found = true;
        }
        if (damaged) break;
        if (found) {
            ++n;
            continue;
        }
        ++misses;
        if (!earliest) earliest = earliestNamedDate(names, f);
        if (n == 6 || misses > missLimit) break;
        from = from->addDays(-7);
    }

    res.cards.next = findNextCard(cardPath, card, f);
    return res;
}

}  // namespace qvl

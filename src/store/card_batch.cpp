/*
 * Lists the card files of each card folder in start-date order, and reads cards one after another
 * while keeping each card's next card, so a walk through a folder's cards in date order reads each
 * file once. Both rest on CardFolderListing: cardsInDateOrder makes one per folder, and
 * CardBatchReader keeps one per folder path.
 */
#include "store/card_batch.h"

#include <algorithm>

#include "store/files.h"

namespace qvl {

std::vector<CardInFolder> cardsInDateOrder(const std::string& cardsRoot, const DateFormats& f,
                                           const std::optional<Date>& first, const std::optional<Date>& last) {
    std::vector<CardInFolder> out;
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
            // A dated name needs 25 characters or more with " - " at 11: the start is characters
            // 0..10 and the end is 14..24. A name whose dates do not parse keeps both empty.
            if (name.size() >= 25 && name.compare(11, 3, " - ") == 0) {
                n.start = parseDate(std::string_view(name).substr(0, 11), f.card);
                n.end = parseDate(std::string_view(name).substr(14, 11), f.card);
            }
            // Only a card with both dates can be dropped: one that ends before `first` or starts
            // after `last`.
            if (n.start && n.end && ((first && *n.end < *first) || (last && *last < *n.start))) continue;
            cards.push_back(n);
        }
        // The stable sort keeps listing order among equal start dates and among undated names,
        // which go after the dated ones.
        std::stable_sort(cards.begin(), cards.end(), [](const Named& a, const Named& b) {
            if (a.start && b.start) return *a.start < *b.start;
            return a.start.has_value() && !b.start.has_value();
        });
        for (const Named& n : cards) out.push_back({folder, listing.folder() + "/" + *n.name});
    }
    return out;
}

CardReadResult CardBatchReader::read(const std::string& path) {
    CardReadResult res;
    // A path equal to the kept next card takes that card without reading the file again, and its
    // error stays None.
    if (next_ && next_->path == path) {
        res.card = std::move(next_->card);
    } else {
        res = readCard(path);
    }
    // The kept card is dropped before a new one is sought, so next() never shows a card found by
    // an earlier read.
    next_.reset();
    if (!res.card) return res;
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    // The first candidate that reads becomes the next card; candidates that cannot be read are
    // skipped.
    for (const std::string& candidate : listing(folder).nextCandidates(*res.card, f_)) {
        CardReadResult r = readCard(candidate);
        if (!r.card) continue;
        next_ = LoadedCard{candidate, std::move(*r.card)};
        break;
    }
    return res;
}

const CardFolderListing& CardBatchReader::listing(const std::string& cardFolder) {
    auto it = listings_.find(cardFolder);
    if (it == listings_.end()) it = listings_.emplace(cardFolder, CardFolderListing(cardFolder)).first;
    return it->second;
}

}  // namespace qvl

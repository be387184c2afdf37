// Reading many cards with their next cards, as totals over many cards need
// them: each card folder listed once, and a card read as the next card of
// the one before it not read again, so the cards of a folder taken in date
// order are each read once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/card.h"
#include "store/format.h"
#include "store/neighbour_cards.h"

namespace qvl {

// A card folder and one card of it, by name.
struct CardInFolder {
    std::string folder;  // the card folder's name under the cards folder
    std::string path;    // the card file
};

// Every "*.Crd" of the card folders under `cardsRoot`, folder by folder in
// name order and each folder's cards in the order of their start dates
// (names without dates last); with `first`/`last`, only cards whose name's
// dates meet those days (names without dates are kept).
std::vector<CardInFolder> cardsInDateOrder(const std::string& cardsRoot, const DateFormats& f,
                                           const std::optional<Date>& first = std::nullopt,
                                           const std::optional<Date>& last = std::nullopt);

class CardBatchReader {
public:
    explicit CardBatchReader(const DateFormats& f) : f_(f) {}

    // Reads the card at `path` and finds its next card (the card of its
    // folder that starts on the day after it ends). The card is nothing
    // when it cannot be read (`error` says why); `next()` is valid until
    // the following call.
    CardReadResult read(const std::string& path);
    const Card* next() const { return next_ ? &next_->card : nullptr; }
    // The listing of a card folder, made once and kept for `read`: a caller
    // that chooses cards from it lists each folder only once.
    const CardFolderListing& listing(const std::string& cardFolder);

private:
    const DateFormats f_;
    std::map<std::string, CardFolderListing> listings_;
    std::optional<LoadedCard> next_;  // kept: it is usually the next card asked for
};

}  // namespace qvl

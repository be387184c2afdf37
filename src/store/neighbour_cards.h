// The cards of the same employee beside a card: the previous card, up to
// six earlier cards and the next card, found by the dates in their names.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/card.h"
#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

// A card read from disk with the path it was read from.
struct LoadedCard {
    std::string path;
    Card card;
};

struct NeighbourCards {
    // Up to six earlier cards of the employee, newest first. The first one
    // is the previous card.
    std::vector<LoadedCard> earlier;
    // The card that starts on the day after the shown card's last date.
    std::optional<LoadedCard> next;

    const LoadedCard* previous() const { return earlier.empty() ? nullptr : &earlier.front(); }
};

struct PrevCardResult {
    NeighbourCards cards;
    // "Write Permission Denied" when the card folder or a card found in it
    // could not be read; the caller shows it in the message window.
    std::optional<Notice> error;
};

// Finds the cards beside the card `card` read from `cardPath`, in the same
// folder, without taking their locks.
//
// Earlier cards: files matching "*.crd*" in name order. Starting from the
// card's first date (`DayDates` 1), the seven days before it are tried
// newest first; the first file whose name contains one of them (in the card
// date pattern, any case) is the next earlier card, and the search goes on
// from that card's first date. A round of seven days without a match moves
// seven days back and tries again (for the sixth card a miss ends the
// search); after more misses than seven times the number of files the
// search ends. A card without a readable first date ends the search, and so
// does a file found that is not a card (shorter than one record).
//
// Next card: the card file ("*.Crd") whose name starts with the day after
// the card's last date.
//
// Files whose names begin with "." are the temporary files of a card being
// written by another station and are never taken for cards.
PrevCardResult LoadPrevCard(const std::string& cardPath, const Card& card, const DateFormats& f);

// The next card alone (as LoadPrevCard finds it).
std::optional<LoadedCard> findNextCard(const std::string& cardPath, const Card& card, const DateFormats& f);

// A card folder's "*.Crd" files listed once, for finding the next card of
// many of its cards.
class CardFolderListing {
public:
    explicit CardFolderListing(const std::string& cardFolder);
    const std::string& folder() const { return folder_; }
    const std::vector<std::string>& names() const { return names_; }
    // Paths of the cards that start on the day after the last date of
    // `card`, in listing order.
    std::vector<std::string> nextCandidates(const Card& card, const DateFormats& f) const;

private:
    std::string folder_;
    std::vector<std::string> names_;
    // Lower-case start date text ("start - end.Crd") to the names' places,
    // in listing order.
    std::unordered_map<std::string, std::vector<size_t>> byStart_;
};

namespace neighbour_text {
inline constexpr const char* WritePermissionTitle = "Write Permission Denied";
inline constexpr const char* WritePermission =
    "Permission to write data to the host/server computer has been denied.\n\n"
    "Workstations must have read/write permission to the host/server for QVL to function properly.\n\n"
    "Please contact management.";
}  // namespace neighbour_text

}  // namespace qvl

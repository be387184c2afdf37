// The day dates of every card in one employee's card folder, read once for
// a whole creation run and kept up to date as the run writes and deletes
// cards, so that finding the cards a new card shares dates with costs no
// reading of the folder again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/card.h"
#include "store/format.h"

namespace qvl {

class CardFolderDates {
public:
    // Lists the folder's "*.Crd" files (any case) and reads each once,
    // but for the cards whose names date them wholly outside `first` ..
    // `last` (the days of all the run's new cards): cards are named by
    // their first and last days, and the clock finds them by those names
    // too, so such a card cannot meet a card of the run.
    CardFolderDates(std::string folder, const DateFormats& f, const Date& first, const Date& last);

    const std::string& folder() const { return folder_; }

    struct Found {
        std::string name;
        bool readable = true;  // false: damaged or not readable; its dates come from its name
    };
    // The cards, in name order, holding one of `dates` (card date pattern
    // texts) or named `name` without regard to case (a file the new card
    // would replace).
    std::vector<Found> meeting(const std::vector<std::string>& dates, const std::string& name) const;

    // The name of the card named `name` without regard to case, if any.
    std::optional<std::string> named(const std::string& name) const;

    // A card written or removed by the run.
    void add(const std::string& name, const Card& card);
    void remove(const std::string& name);

private:
    struct Entry {
        std::vector<std::string> dates;
        bool readable = true;
    };
    std::string folder_;
    DateFormats f_;
    std::map<std::string, Entry> cards_;                               // by name, as the folder lists them
    std::unordered_map<std::string, std::vector<std::string>> byDate_;  // date text to names
    std::unordered_map<std::string, std::vector<std::string>> byLowerName_;

    void put(const std::string& name, Entry entry);
    std::vector<std::string> datesFromName(const std::string& name) const;
    bool namedOutside(const std::string& name, const Date& first, const Date& last) const;
};

// The texts of a card's days: non-blank `DayDates` 1..10, trimmed.
std::vector<std::string> cardDayTexts(const Card& card);

}  // namespace qvl
